#pragma once
// The shooter level, the one concrete level: turns the player's touch into aiming and firing each
// frame, decides the win when every listed zombie is dead, and runs the level's end sequence.

#include <string>
#include <vector>

#include "core/level.h"

namespace game {

class Charactor;
class Zombie;

class MainLevel : public Level {
public:
    // Designer fields.
    engine::Ref<Charactor> charactor;
    std::vector<engine::Ref<Zombie>> zombies;  // all must die for the win; others do not count
    // The hinted shots, found and stored by the level checker: aim angles in degrees, and the
    // seconds to wait before each shot (from the level's start, then from the shot before).
    std::vector<float> hintAngles;
    std::vector<float> hintWaits;
    // A hinted wait of the second or a later shot counts from this long after the shot before:
    // the time the level checker gives a shot's attack and arrow before the next press, and so
    // the time its hints were found with.
    static constexpr float ShotPause = 2.5f;
    // Seconds from the shot before (from the level's start for the first) to hinted shot `i`; 0
    // for a later shot with no wait of its own, which may come at once.
    float HintedWait(size_t i) const;
    // Each hinted shot's windows, as pairs in shot order: the aim angles that win, from and to,
    // and the waits that do (-1, -1 when any wait does). Older levels have none.
    std::vector<float> hintAimWindows;
    std::vector<float> hintTimeWindows;

    static void Fields(engine::FieldList<MainLevel>& f);

    // Run-time state.
    bool IsMousePressed = false;
    engine::Vec2 startPoint;
    engine::Vec3 endPoint;
    engine::Vec2 initialDirection;
    engine::Vec2 direction;
    bool IsShoot = false;
    int shotsFired = 0;  // the hint shows the next hinted shot

    void OnStart() override;
    void OnUpdate() override;
    void Win(Callback callback) override;
    void Lose(Callback callback) override;
    // Shows the whole stored solution (every shot's path, the next one marked, and each shot's
    // wait on the play screen) until the level ends; the marker moves on with every shot.
    void ShowHint() override;
    void HideHint() override;
    bool HintShown() const { return _hintShown; }
    bool HasHint() const override { return !hintAngles.empty(); }
    // "Hint: ▶1: wait 0.5 s · 2: now": the shots in order, each with its wait, the next one marked.
    std::string HintPlanText(size_t current) const;

    // Called by every zombie death.
    void CheckWin();
    // The point LineDist from the fire point at that angle.
    engine::Vec3 DirFromAngle(float angleInDegree) const;
    void Shoot();

private:
    void AimUpdate(engine::Vec2 d);
    void HideAim();
    void EndSequence(Callback callback);
    void DrawHintPlan();
    // The countdown ring of the next hinted shot, if it is a timed one.
    void UpdateCountdown();

    bool _hintShown = false;
    float _sinceShot = 0;  // since the level began, then since the latest shot: what a hinted wait counts
};

}  // namespace game
