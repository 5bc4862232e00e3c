/*
 * Checks how the hostage and the archer die: what kills each of them, what takes their place, and
 * that a level reports its loss once at most. Each test places figures on the groundless level,
 * brings a hazard or an arrow to them and steps the scene until a figure is switched off or the
 * level is lost. It then looks at the ragdolls under the level, the hit effects under the hazard,
 * the level's current ShowHide and the count of logged losses. Most tests step on for a while
 * before counting, so that a late second report would show.
 */
#include <gtest/gtest.h>

#include <string>

#include "actors/charactor_collision.h"
#include "actors/girl.h"
#include "actors_fixture.h"

namespace game::test {
namespace {

using engine::Object;
using engine::Vec2;

// The box is 1.5 high and raised by 0.75, so the object's origin is at the feet and the top lies
// at y = 1.5, the height the contact check below expects. ShowHideLose names the object itself, so
// a loss is expected to select the ShowHide on this same object.
constexpr const char* ArcherHitBox = R"({"name": "HitBox", "layer": "Player", "components": [
    {"type": "Rigidbody2D", "bodyType": 1, "useFullKinematicContacts": true},
    {"type": "BoxCollider2D", "size": [0.6, 1.5], "offset": [0, 0.75]},
    {"type": "ShowHide"},
    {"type": "CharactorCollision", "_hitRagdoll": "Actors/ArcherRagdoll", "ShowHideLose": "."}]})";

class FigureTest : public ActorsFixture {
protected:
    // The hostage from her template, facing left, so the ragdoll's facing is seen to follow.
    Girl& PlaceGirl(Vec2 at) {
        Object* o = Spawn("Actors/Girl", at);
        o->GetTransform().SetLocalScale({-1, 1, 1});
        return *o->GetComponent<Girl>();
    }
    // The archer's hit box, with his figure as a separate object that a deadly blow hides.
    CharactorCollision& PlaceArcher(Vec2 at) {
        Object* o = Make(ArcherHitBox, level);
        o->GetTransform().SetPosition(at);
        auto& cc = *o->GetComponent<CharactorCollision>();
        archerFigure = scene->CreateObject("ArcherFigure", level);
        cc.hidesWhenDiedByBoom.push_back(archerFigure);
        return cc;
    }
    // A level object of the named kind: a static trigger area, or a solid block dropped from above.
    Object* Hazard(const std::string& kind, bool trigger, Vec2 at) {
        // The area has no rigid body and stays where it is put; the block has one and falls under
        // gravity.
        std::string body = trigger ? R"({"type": "BoxCollider2D", "isTrigger": true, "size": [1, 1]})"
                                   : R"({"type": "Rigidbody2D"}, {"type": "BoxCollider2D", "size": [0.4, 0.4]})";
        // `kind` is pasted in as a component type, so it must be the exact name of a behaviour
        // that the loader knows.
        Object* o = Make(R"({"name": "Hazard", "components": [)" + body + R"(, {"type": ")" + kind + R"("}]})", level);
        o->GetTransform().SetPosition(at);
        return o;
    }
    // Looks at direct children only and skips inactive effects; null means that none is showing.
    static Object* FxUnder(Object* parent) {
        for (Object* c : parent->Children())
            if (c->Name() == "FxHit" && c->ActiveSelf()) return c;
        return nullptr;
    }

    Object* archerFigure = nullptr;
};

// `kind` and `trigger` describe the hazard, and `kills` is the expected outcome for the chosen
// figure.
struct ContactCase {
    bool girl;
    const char* kind;
    bool trigger;
    bool kills;
};

std::string CaseName(const ::testing::TestParamInfo<ContactCase>& info) {
    const ContactCase& c = info.param;
    // The suffix keeps names unique, since the hostage meets Box both as an area and as a block.
    // gtest rejects duplicate names.
    return std::string(c.girl ? "Hostage_" : "Archer_") + c.kind + (c.trigger ? "_Trigger" : "_Collision");
}

class DeadlyContactTest : public FigureTest, public ::testing::WithParamInterface<ContactCase> {};

// Each figure's own kill list; anything else that touches it leaves it standing.
TEST_P(DeadlyContactTest, KillsOnlyWhatTheFigureListsAndLosesOnce) {
    const ContactCase& c = GetParam();
    engine::Component* figure = c.girl ? static_cast<engine::Component*>(&PlaceGirl({0, 0}))
                                       : static_cast<engine::Component*>(&PlaceArcher({0, 0}));
    Object& figureObj = figure->GetObject();
    // The trigger area overlaps the figure from the start; the block falls onto its head.
    Object* hazard = Hazard(c.kind, c.trigger, c.trigger ? Vec2{0.5f, 0.7f} : Vec2{0, 2.0f});
    // Stops as soon as the figure is switched off; a case that should not kill runs the full 1.5
    // s, time enough for the block to land.
    bool died = RunUntil([&] { return !figureObj.ActiveSelf(); }, 1.5f);

    const char* ragdollName = c.girl ? "GirlRagdoll" : "ArcherRagdoll";
    if (!c.kills) {
        EXPECT_FALSE(died);
        EXPECT_TRUE(LevelChildren(ragdollName).empty());
        EXPECT_EQ(Losses(), 0);
        EXPECT_FALSE(Lvl().IsLose());
        return;
    }
    ASSERT_TRUE(died);
    auto ragdolls = LevelChildren(ragdollName);
    ASSERT_EQ(ragdolls.size(), 1u);
    EXPECT_NEAR(ragdolls[0]->GetTransform().Position().x, 0, 1e-4);
    EXPECT_NEAR(ragdolls[0]->GetTransform().Position().y, 0, 1e-4);
    // The hostage was placed with x scale -1 and the archer with 1, and the ragdoll must take over
    // that sign.
    float expectedFacing = c.girl ? -1.0f : 1.0f;
    EXPECT_FLOAT_EQ(ragdolls[0]->GetTransform().LocalScale().x, expectedFacing);

    Object* fx = FxUnder(hazard);
    ASSERT_NE(fx, nullptr) << "the hit effect follows what struck the figure";
    Vec2 p = fx->GetTransform().Position().XY();
    if (c.trigger) {
        // The point of the area nearest to the figure's feet.
        EXPECT_NEAR(p.x, 0, 1e-3);
        // The area is centred at (0.5, 0.7) with side 1, so it spans x 0 to 1 and y 0.2 to 1.2.
        // The point nearest to the feet at (0, 0) is therefore (0, 0.2).
        EXPECT_NEAR(p.y, 0.2f, 1e-3);
    } else {
        EXPECT_NEAR(p.y, c.girl ? 1.4f : 1.5f, 0.05f) << "the first contact point, on top of the figure";
    }

    EXPECT_EQ(Lvl().CurrentShowHide(), figureObj.GetComponent<ShowHide>());
    EXPECT_TRUE(Lvl().IsLose());
    if (!c.girl) {
        EXPECT_FALSE(archerFigure->ActiveSelf());
    }
    // One more second with the hazard still present: neither a second loss nor a second ragdoll
    // may appear.
    Advance(1.0f);
    EXPECT_EQ(Losses(), 1);
    EXPECT_EQ(LevelChildren(ragdollName).size(), 1u);
}

// The two lists differ: LosePlace and TrapAxe kill the archer but not the hostage, while a Box
// area kills the hostage but not the archer.
INSTANTIATE_TEST_SUITE_P(
    Figures, DeadlyContactTest,
    ::testing::Values(ContactCase{true, "BoomCollision", true, true}, ContactCase{true, "Box", true, true},
                      ContactCase{true, "LosePlace", true, false}, ContactCase{true, "Box", false, true},
                      ContactCase{true, "TrapSpikes", false, true}, ContactCase{true, "TrapStone", false, true},
                      ContactCase{true, "TrapAxe", false, false}, ContactCase{false, "BoomCollision", true, true},
                      ContactCase{false, "LosePlace", true, true}, ContactCase{false, "Box", true, false},
                      ContactCase{false, "TrapAxe", false, true}, ContactCase{false, "TrapStone", false, true},
                      ContactCase{false, "TrapSpikes", false, true}),
    CaseName);

TEST_F(FigureTest, OneExplosionCatchingBothFiguresLosesOnce) {
    // The area spans x -1.25 to 2.75 and y -0.3 to 1.7, so it covers both figures, at x = 0 and x
    // = 1.5, from the start.
    Girl& girl = PlaceGirl({0, 0});
    CharactorCollision& archer = PlaceArcher({1.5f, 0});
    Object* boom = Make(R"({"name": "Boom", "position": [0.75, 0.7], "components": [
        {"type": "BoxCollider2D", "isTrigger": true, "size": [4, 2]}, {"type": "BoomCollision"}]})",
                        level);
    ASSERT_NE(boom, nullptr);
    Advance(0.1f);
    EXPECT_FALSE(girl.GetObject().ActiveSelf());
    EXPECT_FALSE(archer.GetObject().ActiveSelf());
    EXPECT_EQ(LevelChildren("GirlRagdoll").size(), 1u);
    EXPECT_EQ(LevelChildren("ArcherRagdoll").size(), 1u);
    int effects = 0;
    // Each match adds 1. Both effects hang under the one explosion, one for each figure struck.
    for (Object* c : boom->Children()) effects += c->Name() == "FxHit" && c->ActiveSelf();
    EXPECT_EQ(effects, 2);
    Advance(1.0f);
    EXPECT_EQ(Losses(), 1);
}

// A killer is known by the behaviour it carries, whether or not that behaviour is switched on.
TEST_F(FigureTest, AKillerWithItsBehaviourSwitchedOffStillKills) {
    Girl& girl = PlaceGirl({0, 0});
    Object* hazard = Hazard("TrapStone", false, {0, 2.0f});
    // Only the behaviour is switched off; the body and collider stay on, so the block still falls
    // and makes contact.
    for (const auto& c : hazard->Components())
        if (c->TypeName() == "TrapStone") c->SetEnabled(false);
    EXPECT_TRUE(RunUntil([&] { return !girl.GetObject().ActiveSelf(); }, 1.5f));
    Advance(0.5f);
    EXPECT_EQ(Losses(), 1);
}

// Once the level is decided, a deadly area still fells the archer, but reports nothing and
// leaves his figure and the level's lose set alone.
class DecidedLevelTest : public FigureTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DecidedLevelTest, DeathAfterTheLevelIsDecidedReportsNoLoss) {
    const bool wonFirst = GetParam();
    // The figures stand 6 units apart, so the stone dropped on the hostage cannot touch the
    // archer.
    Girl& girl = PlaceGirl({-3, 0});
    CharactorCollision& archer = PlaceArcher({3, 0});
    if (wonFirst) {
        Gc().DoWin();
    } else {
        Hazard("TrapStone", false, {-3, 2});
        ASSERT_TRUE(RunUntil([&] { return !girl.GetObject().ActiveSelf(); }, 1.5f));
    }
    // Taken after the level is decided and before the archer dies, to prove that his death does
    // not replace it.
    ShowHide* decided = Lvl().CurrentShowHide();
    Object* area = Make(R"({"name": "Pit", "components": [
        {"type": "BoxCollider2D", "isTrigger": true, "size": [1, 1]}, {"type": "LosePlace"}]})",
                        level);
    // Covers x 2.5 to 3.5 and y 0 to 1, over the lower part of the archer's box.
    area->GetTransform().SetPosition({3, 0.5f});
    ASSERT_TRUE(RunUntil([&] { return !archer.GetObject().ActiveSelf(); }, 0.5f));
    EXPECT_EQ(LevelChildren("ArcherRagdoll").size(), 1u);
    EXPECT_NE(FxUnder(area), nullptr);
    EXPECT_TRUE(archerFigure->ActiveSelf());
    EXPECT_EQ(Lvl().CurrentShowHide(), decided);
    Advance(1.0f);
    // After a win there is no loss at all; otherwise the single one is the hostage's own.
    EXPECT_EQ(Losses(), wonFirst ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Decided, DecidedLevelTest, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& p) {
    return std::string(p.param ? "AfterAWin" : "AfterTheHostageDied");
});

// The arrow reports the loss itself; her ragdoll takes her place only when she has one.
class ArrowThroughHostageTest : public FigureTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ArrowThroughHostageTest, LosesOnce) {
    const bool hasRagdoll = GetParam();
    Girl& girl = PlaceGirl({0, 0});
    // Clearing the reference leaves her with no ragdoll to spawn, though the arrow must still lose
    // the level.
    if (!hasRagdoll) girl._hitRagdoll = {};
    Object* hidden = scene->CreateObject("HiddenWhenDied", level);
    girl.hidesWhenDied.push_back(hidden);
    // Flies to the right at y = 0.7, about half her height, from 3 units to her left.
    ASSERT_NE(Shoot({-3, 0.7f}, {1, 0}), nullptr);
    ASSERT_TRUE(RunUntil([&] { return Lvl().IsLose(); }, 1.0f));
    EXPECT_EQ(girl.GetObject().ActiveSelf(), !hasRagdoll) << "without a ragdoll she stays in view";
    EXPECT_EQ(girl.IsRagdollSpawn, hasRagdoll);
    EXPECT_EQ(hidden->ActiveSelf(), !hasRagdoll) << "hidden together with her ragdoll's arrival";
    girl.SpawnLoseRagdoll();  // a second call, as a second contact would make
    Advance(1.0f);
    auto ragdolls = LevelChildren("GirlRagdoll");
    ASSERT_EQ(ragdolls.size(), hasRagdoll ? 1u : 0u);
    if (hasRagdoll) {
        EXPECT_NEAR(ragdolls[0]->GetTransform().Position().x, 0, 1e-4);
        EXPECT_FLOAT_EQ(ragdolls[0]->GetTransform().LocalScale().x, -1);
    }
    // Her ShowHide is selected with or without a ragdoll, so the lose set does not depend on the
    // spawn.
    EXPECT_EQ(Lvl().CurrentShowHide(), girl.GetObject().GetComponent<ShowHide>());
    EXPECT_EQ(Losses(), 1);
}

INSTANTIATE_TEST_SUITE_P(Hostage, ArrowThroughHostageTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) {
                             return std::string(p.param ? "WithARagdoll" : "WithoutARagdoll");
                         });

}  // namespace
}  // namespace game::test
