#pragma once
// The shooter level, the one concrete level: turns the player's touch into aiming and firing each
// frame, decides the win when every listed zombie is dead, and runs the level's end sequence.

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
    // Draws the next hinted shot's path from the fire point on the hint line.
    void ShowHint() override;
    void HideHint() override;

    // Called by every zombie death.
    void CheckWin();
    // The point LineDist from the fire point at that angle.
    engine::Vec3 DirFromAngle(float angleInDegree) const;
    void Shoot();

private:
    void AimUpdate(engine::Vec2 d);
    void HideAim();
    void EndSequence(Callback callback);
};

}  // namespace game
