#include "core/charactor.h"

#include <cmath>

#include "core/bullet.h"
#include "core/game_controller.h"
#include "core/main_level.h"
#include "core/prediction_manager.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"

namespace game {

engine::Vec3 Charactor::FirePointPosition() const {
    return firePoint ? firePoint->GetTransform().Position() : GetTransform().Position();
}

void Charactor::Reload() {
    DestroyBullet();
    engine::Object* arrow = GetScene().Instantiate(shootTemplate);
    if (!arrow) return;  // the template's error line says why
    Bullet* b = arrow->GetComponent<Bullet>();
    if (!b) {
        engine::Log::Error("ARCHER: the arrow template '" + shootTemplate + "' has no Bullet");
        GetScene().Destroy(arrow);
        return;
    }
    arrow->GetTransform().SetPosition(FirePointPosition());
    arrow->GetTransform().SetRotation(0);
    // Without a fire point the archer holds it: a loaded arrow must go when the level unloads.
    arrow->SetParent(firePoint ? firePoint.Get() : &GetObject(), true);
    bullet = b;
}

void Charactor::Rotate(engine::Vec2 direction) {
    if (!bullet) return;
    float angle = std::atan2(direction.y, direction.x) * engine::Rad2Deg;
    // Straight up and straight down still face right; the art is drawn facing right.
    float sign = angle >= -90.0f && angle <= 90.0f ? 1.0f : -1.0f;
    auto face = [sign](engine::Transform& t) {
        engine::Vec3 s = t.LocalScale();
        t.SetLocalScale({sign * std::fabs(s.x), s.y, 0});
    };
    face(GetTransform());
    engine::Transform& arrow = bullet->GetTransform();
    face(arrow);
    arrow.SetRotation(angle);
}

void Charactor::DestroyBullet() {
    if (bullet) GetScene().Destroy(&bullet->GetObject());
    bullet.Reset();
}

void Charactor::Stun() {
    IsStun = true;
    GetObject().SetActive(false);
    MainLevel* level = GameController::instance ? GameController::instance->CurrentMainLevel() : nullptr;
    if (!level || !level->IsShoot) DestroyBullet();
    if (PredictionManager::instance) PredictionManager::instance->HideLine();
    if (level) {
        level->IsShoot = false;
        level->IsMousePressed = false;
    }
}

}  // namespace game
