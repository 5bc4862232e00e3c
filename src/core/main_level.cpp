/*
 * Each frame turns the pointer into a shot: a press reloads the archer and fixes a first
 * direction, holding shifts that direction by the drag, and a release starts the attack animation,
 * whose event time delays the arrow. The aim is handed to PredictionManager, which keeps the
 * computed path, and the shot reads its launch point and direction back from there. A shot count
 * and a clock since the latest shot drive the hint's marker, text and countdown. Win and lose each
 * run once and share one delayed ending.
 */
#include "core/main_level.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "actors/zombie.h"
#include "audio/sound_manager.h"
#include "core/bullet.h"
#include "core/charactor.h"
#include "core/game_controller.h"
#include "core/level_state.h"
#include "core/prediction_manager.h"
#include "core/utility.h"
#include "platform/engine/game_pause.h"
#include "platform/engine/log.h"
#include "platform/input/pointer_input.h"
#include "platform/render/camera.h"
#include "services/bridge.h"
#include "ui/ui_controller.h"

namespace game {
namespace {

// The level whose archer was last reported ready: the line comes once for each level played.
engine::Ref<MainLevel> readyReported;

}  // namespace

void MainLevel::OnStart() {
    direction = {};
}

void MainLevel::OnUpdate() {
    // The clock and the countdown run ahead of the early returns, so they depend neither on the UI
    // state nor on a camera being there.
    _sinceShot += Time().deltaTime;
    if (_hintShown) UpdateCountdown();
    UIController* ui = UIController::instance;
    if (!ui || ui->currentState != UIController::State::Play) return;
    // Under a full-screen ad nothing is aimed, and the archer is not ready for a press.
    if (engine::GamePause::Of(GetScene()).Paused()) return;
    if (IsWin() || IsLose() || !charactor) return;
    render::Camera* camera = render::Camera::Main(GetScene());
    if (!camera) return;
    const input::PointerInput& pointer = input::PointerInput::Of(GetScene());
    engine::Vec2 screen = pointer.Position();
    engine::Vec3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    Charactor& archer = *charactor;
    // Said once a level, when a press first reaches the archer (no fade covers the level): what
    // drives the window from outside waits for this line before it aims.
    if (readyReported.Get() != this && !archer.IsStun && !ui->Fading()) {
        readyReported = this;
        const int id = GameController::instance ? GameController::instance->currentLevelID : 0;
        engine::Log::Info("Ready to aim " + Bridge::LevelTag(id));
    }

    // A press starts an aim only off the UI. The two branches below need IsMousePressed, so a drag
    // that began on the UI neither aims nor fires.
    if (pointer.Down() && !IsMousePressed && !Utility::CheckTouchUI(GetScene()) && !archer.IsStun) {
        IsMousePressed = true;
        archer.Reload();
        for (auto& o : archer.onTouchOff)
            if (o) o->SetActive(false);
        for (auto& o : archer.onTouchShow)
            if (o) o->SetActive(true);
        if (ui->tutorialPopup) ui->tutorialPopup->OnClose();
        // Empties the line of the shot before; AimUpdate below fills it again within this same
        // frame.
        if (PredictionManager::instance) PredictionManager::instance->ResetLine();
        startPoint = world.XY();
        engine::Vec3 fire = archer.FirePointPosition();
        engine::Vec2 v = (startPoint - fire.XY()).Normalized();
        // The direction goes to an angle and back to a unit vector: a press straight above the
        // fire point gives 90 degrees, a point 3 units up, and so (0, 1).
        float angle = std::atan2(v.y, v.x) * engine::Rad2Deg;
        initialDirection = (DirFromAngle(angle) - fire).Normalized().XY();
        AimUpdate(initialDirection);
    } else if (pointer.Held() && IsMousePressed && !archer.IsStun) {
        // With a press direction of (1, 0) and a drag of (0, 1), the sum (1, 1) normalizes to
        // about (0.71, 0.71). With no drag the press direction stands.
        endPoint = world;
        // The press direction shifted by the drag distance in world units.
        direction = (endPoint.XY() + initialDirection - startPoint).Normalized();
        AimUpdate(direction);
    } else if (pointer.Up() && IsMousePressed && !archer.IsStun) {
        IsMousePressed = false;
        HideAim();
        // Stays 0 without an animation. Delay never runs its action inside this call, so the shot
        // still comes later, and Shoot tests the stun again because it may have begun meanwhile.
        float t = 0;
        if (archer.playerAnim) {
            archer.playerAnim->SetAnimation(archer.attackAnim, false);
            t = Utility::GetAnimationEventTime(archer.playerAnim.Get(), archer.attackAnim, "attack");
        }
        Utility::Delay(
            this, [this] { Shoot(); }, t);
        HideAim();
    }
}

// Needs a charactor, which OnUpdate has tested before any call.
void MainLevel::AimUpdate(engine::Vec2 d) {
    Charactor& archer = *charactor;
    if (archer.objRotate && archer.linePoint)
        archer.objRotate->GetTransform().SetPosition(archer.linePoint->GetTransform().Position() +
                                                     engine::Vec3{d.x, d.y, 0});
    archer.Rotate(d);
    // DirectionLine fills the line but activates only the marker; ActiveLine brings back the line
    // object that HideLine switched off after the last aim.
    if (PredictionManager* pm = PredictionManager::instance) {
        pm->DirectionLine(d, archer.firePoint ? archer.firePoint.Get() : &archer.GetObject());
        pm->ActiveLine();
    }
}

// Only switches objects off. The path and first direction stay in PredictionManager, where the
// delayed Shoot still needs them.
void MainLevel::HideAim() {
    if (PredictionManager* pm = PredictionManager::instance) {
        if (pm->target) pm->target->SetActive(false);
        pm->HideLine();
    }
}

// For 90 degrees the result is the fire point raised by 3 units. Without an archer the level's own
// position serves as the centre.
engine::Vec3 MainLevel::DirFromAngle(float angleInDegree) const {
    engine::Vec3 fire = charactor ? charactor->FirePointPosition() : GetTransform().Position();
    float a = angleInDegree * engine::Deg2Rad;
    return {fire.x + GlobalParameters::LineDist * std::cos(a), fire.y + GlobalParameters::LineDist * std::sin(a),
            fire.z};
}

void MainLevel::Shoot() {
    if (!charactor || charactor->IsStun || !charactor->bullet) return;
    Bullet& arrow = *charactor->bullet;
    arrow.GetObject().SetParent(&GetObject(), true);
    // The arrow leaves from the line's start along the first ray, the way the line's first leg
    // runs up to its first bounce.
    engine::Vec3 p0 = charactor->FirePointPosition();
    // Only the fallback when there is no computed path. The member changes on held frames alone,
    // while firstDirection is already set by the press.
    engine::Vec2 d = direction;
    if (PredictionManager* pm = PredictionManager::instance; pm && !pm->lineList.empty()) {
        p0 = pm->lineList[0];
        d = pm->firstDirection;
    }
    direction = d.Normalized();
    arrow.GetTransform().SetPosition(p0);
    arrow.MoveDirection = direction;
    arrow.StartMove({0, 0});
    // Lets go of the arrow now in flight, so another Shoot stops at the guard above until the
    // archer holds a bullet again.
    charactor->bullet.Reset();
    if (SoundManager::Instance) SoundManager::Instance->PlayAudioClip(SoundManager::Instance->shootBow);
    IsShoot = true;
    // Must rise before the plan is redrawn, as the count doubles as the index of the next hinted
    // shot: after the first shot it is 1, the second hint.
    ++shotsFired;
    _sinceShot = 0;
    if (_hintShown) DrawHintPlan();  // the marker moves on to the next shot
}

void MainLevel::ShowHint() {
    if (hintAngles.empty() || IsWin() || IsLose()) return;
    _hintShown = true;
    DrawHintPlan();
}

void MainLevel::DrawHintPlan() {
    PredictionManager* pm = PredictionManager::instance;
    if (!pm || !charactor || hintAngles.empty()) return;
    std::vector<engine::Vec2> directions;
    for (float angle : hintAngles) {
        const float a = angle * engine::Deg2Rad;
        directions.push_back({std::cos(a), std::sin(a)});
    }
    // Shots beyond the plan keep the last one marked: with 3 hints and 5 shots fired, min(5, 2)
    // gives 2. The empty test above keeps size() - 1 from wrapping round.
    const size_t current = std::min(static_cast<size_t>(shotsFired), hintAngles.size() - 1);
    engine::Object* from = charactor->firePoint ? charactor->firePoint.Get() : &charactor->GetObject();
    pm->DrawHintPlan(directions, current, from);
    UIController* ui = UIController::instance;
    if (ui && ui->gamePlay) ui->gamePlay->ShowHintPlan(HintPlanText(current));
}

// A stored wait of 0.5 gives 0.5 for the first shot but 2.5 + 0.5 = 3.0 for a later one. A
// missing, zero or negative wait gives 0, without the pause added.
float MainLevel::HintedWait(size_t i) const {
    const float wait = i < hintWaits.size() ? hintWaits[i] : 0.0f;
    if (i == 0 || wait <= 0) return std::max(wait, 0.0f);
    return ShotPause + wait;
}

void MainLevel::UpdateCountdown() {
    PredictionManager* pm = PredictionManager::instance;
    if (!pm || !charactor) return;
    const auto next = static_cast<size_t>(shotsFired);
    // Past the last hinted shot there is nothing left to count down to.
    const float wait = next < hintAngles.size() ? HintedWait(next) : 0.0f;
    engine::Object* from = charactor->firePoint ? charactor->firePoint.Get() : &charactor->GetObject();
    // A wait of 3.0 with 1.0 gone leaves 2.0. At zero or below the arc comes back empty and the
    // ring is hidden.
    pm->ShowCountdown(from, wait - _sinceShot, wait);
}

// With waits 0.5 and 0 and current 1, the first entry reads "1: wait 0.5 s" and the second,
// marked, "2: at once". Only a first shot without a wait reads "now".
std::string MainLevel::HintPlanText(size_t current) const {
    std::string text = "Hint:";
    for (size_t i = 0; i < hintAngles.size(); ++i) {
        const float wait = HintedWait(i);
        text += i ? "  \u00b7 " : " ";
        if (i == current) text += "\u25b6";
        text += std::to_string(i + 1) + ": ";
        if (wait > 0) {
            char seconds[32];
            std::snprintf(seconds, sizeof seconds, "wait %.1f s", static_cast<double>(wait));
            text += seconds;
        } else {
            text += i ? "at once" : "now";
        }
    }
    return text;
}

void MainLevel::HideHint() {
    _hintShown = false;
    if (PredictionManager* pm = PredictionManager::instance) pm->HideHint();
    UIController* ui = UIController::instance;
    if (ui && ui->gamePlay) ui->gamePlay->ShowHintPlan("");
}

// Null entries count as dead, and an empty list passes at once. The controller is looked up when
// the second is over, not now, so it may be gone by then.
void MainLevel::CheckWin() {
    for (auto& z : zombies)
        if (z && !z->Died()) return;
    Utility::Delay(
        this,
        [] {
            if (GameController::instance) GameController::instance->DoWin();
        },
        1.0f);
}

// The hint goes too, which also stops OnUpdate from redrawing the countdown. The wait is hosted by
// this level, so destroying the level first cancels the callback.
void MainLevel::EndSequence(Callback callback) {
    if (charactor) charactor->DestroyBullet();
    if (PredictionManager::instance) PredictionManager::instance->HideLine();
    HideHint();
    Utility::Delay(
        this,
        [callback] {
            if (callback) callback();
        },
        1.0f);
}

// The flag is set before anything else, so a repeated call changes nothing and its callback is
// dropped, not queued.
void MainLevel::Win(Callback callback) {
    if (_isWin) return;
    _isWin = true;
    if (showhideWin) showhideWin->ShowHideObjs();
    EndSequence(std::move(callback));
}

// Guarded by its own flag in the same way as Win, but the objects to switch come from
// CurrentShowHide.
void MainLevel::Lose(Callback callback) {
    if (_isLose) return;
    _isLose = true;
    if (ShowHide* s = CurrentShowHide()) s->ShowHideObjs();
    EndSequence(std::move(callback));
}

}  // namespace game
