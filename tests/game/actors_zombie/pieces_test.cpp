// Pieces knocked off zombies and what the ragdoll keeps of them: a piece takes its whole art, leaves
// exactly where and as it was drawn, falls off backwards through the zombie's box, and stays off the
// ragdoll; the boss dies into a ragdoll of its own.
#include <gtest/gtest.h>

#include <cmath>
#include <variant>

#include "actors/zombie.h"
#include "actors/zombie_movement.h"
#include "actors/zombie_ragdoll.h"
#include "platform/anim/skeleton.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "zombie_fixture.h"

namespace game {
namespace {

using engine::Object;
using engine::Vec2;

class PiecesTest : public test::ZombieTest {
protected:
    Object* Piece(const char* name) {
        for (Object* o : level->Children())
            if (o->Name() == name && !o->DestroyRequested()) return o;
        return nullptr;
    }
    // Only the front arm on hit 1, for the tests that need a single piece.
    Zombie* FacingZombie(float facing, int hitPoint) {
        Zombie* z = StandingZombie({0, 0}, hitPoint);
        z->GetTransform().SetFacing(facing);
        z->GetTransform().SetPosition(Vec2{1, 0});
        return z;
    }
};

// A point that pins an attachment down in its bone's space.
Vec2 Anchor(const anim::Attachment& a) {
    if (auto* c = std::get_if<anim::CircleShape>(&a.shape)) return {c->center.x, c->center.y};
    if (auto* c = std::get_if<anim::CapsuleShape>(&a.shape)) return {c->b.x, c->b.y};
    if (auto* p = std::get_if<anim::PolygonShape>(&a.shape)) return {p->points[1].x, p->points[1].y};
    auto& r = std::get<anim::RoundedRectShape>(a.shape);
    return {r.center.x + r.size.x / 2, r.center.y};
}

// The middle of an attachment's shape in its bone's space.
Vec2 Middle(const anim::Attachment& a) {
    if (auto* c = std::get_if<anim::CircleShape>(&a.shape)) return {c->center.x, c->center.y};
    if (auto* c = std::get_if<anim::CapsuleShape>(&a.shape)) return {(c->a.x + c->b.x) / 2, (c->a.y + c->b.y) / 2};
    if (auto* p = std::get_if<anim::PolygonShape>(&a.shape)) {
        Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
        for (auto q : p->points)
            lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)}, hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
        return (lo + hi) * 0.5f;
    }
    auto& r = std::get<anim::RoundedRectShape>(a.shape);
    return {r.center.x, r.center.y};
}

// Where a slot's attachment (and a second point of it) is drawn in the world.
std::pair<Vec2, Vec2> Drawn(const anim::SkeletonAnimation& figure, const anim::Slot& slot) {
    const anim::Attachment& a = *slot.GetAttachment();
    Vec2 p = Anchor(a);
    auto world = [&](Vec2 local) {
        anim::Vec2 w = slot.GetBone().LocalToWorld({local.x, local.y});
        return figure.GetTransform().TransformPoint({w.x, w.y});
    };
    return {world(p), world({p.x + 0.1f, p.y + 0.05f})};
}

TEST_F(PiecesTest, APieceLeavesWhereAndAsItWasDrawn) {
    struct Case {
        float facing;
        bool restPose;  // the rule is exact for a left-facing zombie when its bones lie level
        const char* slot;
        const char* piece;
        float tolerance = 2e-3f;
        const char* zombie = "Actors/Zombie";
    };
    const char* boss = "Actors/ZombieBoss";
    // Walking left the head keeps within a few degrees of level, so it leaves nearly as drawn.
    for (Case k :
         {Case{1, false, "armF", "ZombiePieceArm"}, Case{-1, true, "armF", "ZombiePieceArm"},
          Case{1, false, "head", "ZombiePieceHead"}, Case{-1, true, "head", "ZombiePieceHead"},
          Case{-1, false, "head", "ZombiePieceHead", 0.04f}, Case{1, false, "armB", "ZombiePieceArmBack"},
          Case{-1, true, "armB", "ZombiePieceArmBack"}, Case{1, false, "helmet", "ZombiePieceHelmet", 2e-3f, boss},
          Case{-1, true, "armor", "ZombiePieceArmor", 2e-3f, boss},
          Case{-1, true, "armF", "ZombieBossPieceArm", 2e-3f, boss},
          Case{1, false, "armB", "ZombieBossPieceArmBack", 2e-3f, boss}}) {
        SCOPED_TRACE(std::string(k.piece) + (k.facing > 0 ? " facing right" : " facing left"));
        Zombie* z = SpawnZombie(k.zombie, {1, 0});
        z->_isMove = false;
        z->_hitPoint = 3;
        z->GetTransform().SetFacing(k.facing);
        // This one piece on the first hit, so it leaves inside the Damage call.
        HitAttribute only;
        only.SlotToHide = k.slot;
        only.boneToSpawn = k.slot;
        only.objToSpawn = engine::ObjectTemplate(std::string("Actors/") + k.piece);
        z->_hitAttributes = {ZombieHitAttribute{1, {only}}};
        Advance(0.3f);  // somewhere in the walk cycle
        anim::Skeleton& pose = *z->SkeletonAnim->GetSkeleton();
        z->SkeletonAnim->State()->ClearTracks();
        if (k.restPose) pose.SetToSetupPose();
        pose.UpdateWorldTransform();
        // Where every slot is drawn on the zombie before the hit.
        std::vector<std::pair<std::string, std::pair<Vec2, Vec2>>> before;
        for (const anim::Slot& s : pose.Slots())
            if (s.GetAttachment()) before.push_back({s.Name(), Drawn(*z->SkeletonAnim, s)});
        z->Damage(1, ArrowInto(*z), true);
        Object* piece = Piece(k.piece);
        ASSERT_NE(piece, nullptr);
        auto* art = piece->GetComponent<anim::SkeletonAnimation>();
        art->GetSkeleton()->UpdateWorldTransform();
        int compared = 0;
        for (const anim::Slot& s : art->GetSkeleton()->Slots()) {
            auto it = std::find_if(before.begin(), before.end(), [&](auto& b) { return b.first == s.Name(); });
            ASSERT_NE(it, before.end()) << s.Name() << " was not drawn on the zombie";
            EXPECT_EQ(Shown(*z, s.Name().c_str()), nullptr) << s.Name() << " left the zombie with the piece";
            auto now = Drawn(*art, s);
            EXPECT_NEAR(now.first.x, it->second.first.x, k.tolerance) << s.Name();
            EXPECT_NEAR(now.first.y, it->second.first.y, k.tolerance) << s.Name();
            // The second point fixes the turn and the mirror: the same offset from the first.
            float turn = k.tolerance / 2;
            EXPECT_NEAR(now.second.x - now.first.x, it->second.second.x - it->second.first.x, turn) << s.Name();
            EXPECT_NEAR(now.second.y - now.first.y, it->second.second.y - it->second.first.y, turn) << s.Name();
            ++compared;
        }
        EXPECT_GE(compared, 1);
        // Its body spins about the middle of its art, not about the bone's end (looked at after a
        // step, which moves it 0.08: 4 units a second).
        Advance(0.02f);
        Vec2 middle = piece->GetComponent<physics::Collider2D>()->GetBounds().Center();
        art->GetSkeleton()->UpdateWorldTransform();
        const anim::Slot& main = *art->GetSkeleton()->FindSlot(k.slot);
        anim::Vec2 m = main.GetBone().LocalToWorld({Middle(*main.GetAttachment()).x, Middle(*main.GetAttachment()).y});
        Vec2 drawnMiddle = art->GetTransform().TransformPoint({m.x, m.y});
        EXPECT_LT((middle - drawnMiddle).Length(), 0.15f);
        scene->Destroy(&z->GetObject());
        scene->Destroy(piece);
        Advance(0.02f);
    }
}

TEST_F(PiecesTest, TheHeadTakesItsFaceAndTheArmItsSleeveAndWhatItHolds) {
    Zombie* z = StandingZombie({0, 0}, 3);
    z->Damage(1, ArrowInto(*z), true);  // the front arm
    Advance(0.1f);
    z->SkeletonAnim->SetAnimation("ready", true);  // the thrower's aim keys the held bone in
    Advance(0.5f);
    for (const char* slot : {"armF", "sleeveF", "heldBone"}) EXPECT_EQ(Shown(*z, slot), nullptr) << slot;
    EXPECT_NE(Shown(*z, "armB"), nullptr);
    z->Damage(1, ArrowInto(*z), true);  // the back arm, then the head
    Advance(0.3f);
    for (const char* slot :
         {"armB", "sleeveB", "head", "hair", "scar", "eyeB", "pupilB", "eyeF", "pupilF", "mouth", "teeth"})
        EXPECT_EQ(Shown(*z, slot), nullptr) << slot;
    EXPECT_NE(Shown(*z, "body"), nullptr);
    EXPECT_NE(Shown(*z, "legF"), nullptr);
}

// A piece is pushed for one step: (±100, 20) on half a unit of mass is 4 units a second, away from
// the way the zombie faces; the zombie's own box does not shove it.
TEST_F(PiecesTest, APieceFallsOffBackwardsAtTheSpeedOfItsPush) {
    for (float facing : {1.0f, -1.0f}) {
        SCOPED_TRACE(facing);
        Zombie* z = FacingZombie(facing, 2);
        z->Damage(1, ArrowInto(*z), true);
        Object* piece = Piece("ZombiePieceArm");
        ASSERT_NE(piece, nullptr);
        Advance(0.05f);
        Vec2 v = piece->GetComponent<physics::Rigidbody2D>()->Velocity();
        EXPECT_NEAR(v.x, -4.0f * facing, 0.5f);
        EXPECT_LT(std::fabs(v.y), 1.5f);
        scene->Destroy(piece);
        scene->Destroy(&z->GetObject());
        Advance(0.02f);
    }
}

TEST_F(PiecesTest, AWalkingZombieGoesThroughRagdollsAndPiecesInsteadOfPushingThem) {
    Object* ragdoll = scene->Instantiate("Actors/ZombieRagdoll", level);
    ragdoll->GetTransform().SetPosition(Vec2{2, 0});
    Object* piece = scene->Instantiate("Actors/ZombiePieceHead", level);
    piece->GetTransform().SetPosition(Vec2{3, 0.4f});
    Advance(1.5f);  // both come to rest on the floor
    Object* body = ragdoll->Find("Body");
    Vec2 ragdollAt = body->GetTransform().Position().XY(), pieceAt = piece->GetTransform().Position().XY();
    Zombie* z = SpawnZombie("Actors/Zombie", {0.5f, 0});
    z->_movement->MoveSpeed = 2;
    Advance(2.5f);
    EXPECT_GT(z->GetTransform().Position().x, 4.0f) << "it walked on through them";
    EXPECT_NEAR(body->GetTransform().Position().x, ragdollAt.x, 0.3f);
    EXPECT_NEAR(piece->GetTransform().Position().x, pieceAt.x, 0.3f);
}

TEST_F(PiecesTest, APieceShedStaysShedOnTheRagdoll) {
    struct Case {
        const char* zombie;
        int hitPoint, hitsBefore;
        const char* ragdoll;
        std::vector<const char*> gone, kept;
    };
    for (const Case& k :
         {Case{"Actors/Zombie", 3, 2, "ZombieRagdoll", {"ArmF", "ArmB", "Head"}, {"Body", "LegF", "LegB"}},
          Case{"Actors/Zombie", 1, 0, "ZombieRagdoll", {}, {"ArmF", "ArmB", "Head", "Body"}},
          Case{"Actors/ZombieBoss",
               5,
               3,
               "ZombieBossRagdoll",
               {"Head/Helmet", "Body/Armor", "ArmF"},
               {"Head", "Head/Art", "Body/Art", "ArmB"}},
          Case{"Actors/ZombieBoss", 5, 0, "ZombieBossRagdoll", {}, {"Head/Helmet", "Body/Armor", "ArmF"}}}) {
        SCOPED_TRACE(std::string(k.zombie) + " after " + std::to_string(k.hitsBefore) + " hits");
        Zombie* z = SpawnZombie(k.zombie, {0, 0});
        z->_isMove = false;
        z->_hitPoint = k.hitsBefore + 1;
        for (int i = 0; i < k.hitsBefore; ++i) z->Damage(1, ArrowInto(*z), true), Advance(0.3f);
        z->Damage(1, ArrowInto(*z), true);
        ASSERT_TRUE(z->Died());
        Object* ragdoll = Piece(k.ragdoll);
        ASSERT_NE(ragdoll, nullptr) << "the kind's own ragdoll";
        for (const char* part : k.gone) EXPECT_FALSE(ragdoll->Find(part)->ActiveSelf()) << part;
        for (const char* part : k.kept) EXPECT_TRUE(ragdoll->Find(part)->ActiveInHierarchy()) << part;
        scene->Destroy(ragdoll);
        Advance(0.02f);
    }
}

TEST_F(PiecesTest, TheBossRagdollIsTheBossSize) {
    Zombie* boss = SpawnZombie("Actors/ZombieBoss", {0, 0});
    boss->_isMove = false;
    boss->_hitPoint = 1;
    boss->Damage(1, ArrowInto(*boss), true);
    Object* ragdoll = Piece("ZombieBossRagdoll");
    ASSERT_NE(ragdoll, nullptr);
    EXPECT_EQ(Piece("ZombieRagdoll"), nullptr);
    // The boss's head sits at 1.35 times the zombie's height.
    EXPECT_NEAR(ragdoll->Find("Head")->GetTransform().Position().y, 1.77f * 1.35f, 0.05f);
    EXPECT_NE(ragdoll->Find("Head/Helmet"), nullptr);
}

// The two-hit zombie reads as one before it is shot: helmet and chest plate on, and the first hit
// knocks both off as pieces that only show (no body, no collider), flying away from its facing.
TEST_F(PiecesTest, TheTwoHitZombieWearsArmourThatItsFirstHitKnocksOff) {
    const char* armour[] = {"helmet", "armor"};
    const char* pieces[] = {"ZombieArmourHelmet", "ZombieArmourPlate"};
    for (ZombieType type : {ZombieType::Normal, ZombieType::Enemy2Hit}) {
        for (float facing : {1.0f, -1.0f}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(type)) + " facing " + std::to_string(facing));
            const bool twoHit = type == ZombieType::Enemy2Hit;
            Zombie* z = FacingZombie(facing, 2);
            z->type = type;
            Advance(0.3f);
            EXPECT_EQ(z->WearsArmour(), twoHit);
            for (const char* slot : armour) EXPECT_EQ(Shown(*z, slot) != nullptr, twoHit) << slot;
            for (const char* name : pieces) EXPECT_EQ(Piece(name), nullptr) << "nothing is shed before a hit";

            z->Damage(1, ArrowInto(*z), true);
            const Vec2 from = z->GetTransform().Position().XY();
            Advance(0.4f);
            EXPECT_FALSE(z->WearsArmour());
            for (const char* slot : armour) EXPECT_EQ(Shown(*z, slot), nullptr) << slot;
            for (const char* name : pieces) {
                Object* piece = Piece(name);
                EXPECT_EQ(piece != nullptr, twoHit) << name;
                if (!piece) continue;
                EXPECT_TRUE(piece->GetComponentsInChildren<physics::Collider2D>(true).empty()) << name;
                EXPECT_TRUE(piece->GetComponentsInChildren<physics::Rigidbody2D>(true).empty()) << name;
                const float away = (piece->GetTransform().Position().x - from.x) * -facing;
                EXPECT_GT(away, 0.3f) << name << " flies off backwards";
            }
            z->SkeletonAnim->SetAnimation("walk", true);  // no animation puts it back
            Advance(0.5f);
            for (const char* slot : armour) EXPECT_EQ(Shown(*z, slot), nullptr) << slot;
            Advance(1.5f);
            for (const char* name : pieces) EXPECT_EQ(Piece(name), nullptr) << name << " is taken away in time";
            scene->Destroy(&z->GetObject());
            for (Object* o : level->Children())
                if (o->Name().rfind("ZombiePiece", 0) == 0) scene->Destroy(o);
            Advance(0.02f);
        }
    }
}

}  // namespace
}  // namespace game
