/*
 * Keeps the copies of one template in two lists, those handed out and those waiting, and moves
 * them between the two. Init stores the container and has to run first, because handing out and
 * taking back do nothing without one. Active and ActiveLocal build a new copy when none is
 * waiting, so the total can grow past `count`. Returned copies join the back of the waiting list
 * and are taken from its front, so reuse goes round.
 */
#include "objects/pool_options.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/engine/json.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"

namespace game {

// A `count` of zero or less prepares nothing, and every copy is then built on demand.
void PoolOptions::Init(engine::Transform* parent) {
    _Container = parent;
    if (!_Container) return;
    for (int i = 0; i < count; ++i) {
        engine::Object* obj = CreateCopy(nullptr);
        if (!obj) return;  // the loader has said why; one line is enough
        obj->GetTransform().SetPosition({0, 0, 0});
        obj->GetTransform().SetRotation(0);
        obj->SetParent(&_Container->GetObject(), true);
        inactive.emplace_back(obj);
    }
}

engine::Object* PoolOptions::Active(engine::Vec3 pos, float ros) {
    if (!_Container) return nullptr;
    engine::Object* obj = TakeInactive();
    if (!obj) {
        obj = CreateCopy(nullptr);
        if (!obj) return nullptr;
        obj->GetTransform().SetPosition(pos);
        obj->GetTransform().SetRotation(ros);
        obj->SetParent(&_Container->GetObject(), true);
    } else {
        // A waiting copy already sits under the container, put there by Init or Deactive, so it
        // only needs placing.
        obj->GetTransform().SetPosition(pos);
        obj->GetTransform().SetRotation(ros);
    }
    active.emplace_back(obj);
    // Switched on last, so enable hooks find the copy placed and already listed in `active`.
    obj->SetActive(true);
    return obj;
}

engine::Object* PoolOptions::ActiveLocal(engine::Vec3 localPos, float localRos, engine::Object* parent) {
    if (!_Container) return nullptr;
    engine::Object* obj = TakeInactive();
    if (!obj) obj = CreateCopy(nullptr);
    if (!obj) return nullptr;
    obj->SetParent(parent, false);
    // Local values are relative to the parent, so they follow SetParent. The scale is reset
    // because a reused copy may carry another one.
    obj->GetTransform().SetLocalPosition(localPos);
    obj->GetTransform().SetLocalRotation(localRos);
    obj->GetTransform().SetLocalScale({1, 1, 1});
    active.emplace_back(obj);
    obj->SetActive(true);
    return obj;
}

// Call this only for a copy that is out: it joins `inactive` even when `active` does not hold it,
// so a second return would list it twice.
void PoolOptions::Deactive(engine::Object* obj) {
    if (!obj || !_Container) return;
    obj->SetParent(&_Container->GetObject(), true);
    obj->SetActive(false);
    auto it = std::find_if(active.begin(), active.end(), [obj](const auto& r) { return r.Get() == obj; });
    if (it != active.end()) active.erase(it);
    inactive.emplace_back(obj);
}

void PoolOptions::DeactiveAll() {
    // A copy destroyed while out is a dead handle: there is nothing left to take back.
    std::erase_if(active, [](const auto& r) { return !r; });
    // Deactive erases from `active`, so the loop walks a duplicate. It runs newest first: with A,
    // B, C out, they become ready as C, B, A.
    auto out = active;
    for (auto it = out.rbegin(); it != out.rend(); ++it) Deactive(it->Get());
}

bool PoolOptions::IsActive(const engine::Object* obj) const {
    if (!obj) return false;
    return std::any_of(active.begin(), active.end(), [obj](const auto& r) { return r.Get() == obj; });
}

engine::Object* PoolOptions::CreateCopy(engine::Object* parent) const {
    auto doc = engine::Resources::LoadJson(objTemplate.Path());
    if (!doc) return nullptr;
    // The flag is changed in a duplicate, so the loaded document keeps its own value.
    engine::Json inactiveDoc = *doc;
    if (inactiveDoc.contains("root") && inactiveDoc["root"].is_object()) inactiveDoc["root"]["active"] = false;
    engine::Object* obj = _Container->GetObject().GetScene().InstantiateJson(inactiveDoc, parent, objTemplate.Path());
    if (!obj) return nullptr;
    obj->SetActive(false);
    obj->SetName(objTemplate.Name());
    return obj;
}

engine::Object* PoolOptions::TakeInactive() {
    // Copies destroyed while waiting leave dead handles, which are dropped here until a live one
    // turns up.
    while (!inactive.empty()) {
        engine::Ref<engine::Object> front = inactive.front();
        inactive.erase(inactive.begin());
        if (front) return front.Get();
    }
    return nullptr;
}

}  // namespace game
