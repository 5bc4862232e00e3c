/*
 * Plays a click as two chained scale tweens guarded by one flag. ButtonClick sets isAnimRun,
 * scales the object away from its current size and back, and clears the flag only when the second
 * tween ends. The listeners run through Invoke, either with the click or after that end.
 */
#include "ui/base_button.h"

#include "audio/sound_manager.h"
#include "platform/engine/log.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/button.h"

namespace game {

void BaseButton::Awake() {
    if (auto* b = GetObject().GetComponent<gui::Button>()) b->AddListener([this] { ButtonClick(); });
}

void BaseButton::Wire(engine::Object* button, std::function<void()> action, const char* owner) {
    if (!button) {
        engine::Log::Error(std::string("UI: a button of ") + owner + " is not set");
        return;
    }
    if (auto* base = button->GetComponent<BaseButton>())
        base->AddListener(std::move(action));
    else if (auto* b = button->GetComponent<gui::Button>())
        b->AddListener(std::move(action));
    else
        engine::Log::Error(std::string("UI: ") + button->Name() + " of " + owner + " is no button");
}

void BaseButton::Invoke() {
    // Walks a copy, since an action may add a listener to this button and so reallocate the vector
    // being iterated.
    auto actions = _completedAnimCallback;
    for (auto& a : actions)
        if (a) a();
}

void BaseButton::ButtonClick() {
    if (isAnimRun) return;
    if (isSound && SoundManager::Instance) SoundManager::Instance->PlayAudioClip(SoundManager::Instance->mainButton);
    isAnimRun = true;
    auto& t = GetTransform();
    const engine::Vec3 s = t.LocalScale();
    const float k = percentScale / 100.0f;
    auto& tweens = tween::TweenSystem::Of(GetScene());
    engine::Ref<BaseButton> self = this;
    // Read once per click, so a change to the field during the punch can't run the actions twice
    // or skip them.
    const bool atOnce = invokeAtOnce;
    tweens.ScaleTo(GetObject(), {s.x * k, s.y * k, 0}, PunchSeconds).OnComplete([self, s, atOnce] {
        if (!self) return;
        tween::TweenSystem::Of(self->GetScene()).ScaleTo(self->GetObject(), s, PunchSeconds).OnComplete([self, atOnce] {
            if (!self) return;
            self->isAnimRun = false;
            if (!atOnce) self->Invoke();
        });
    });
    if (atOnce) Invoke();
}

}  // namespace game
