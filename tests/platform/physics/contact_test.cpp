/*
 * Builds small scenes of boxes and balls, lets them run, and compares the contact reports that
 * probes recorded with the sequences and counts expected. Probes are attached before the scene
 * advances, so they hear a pair from its first enter. The cases go from plain trigger and
 * collision reports through layer filtering and settings loading to objects that are moved by
 * hand, switched off or destroyed while contacts are live. Layer names are set through static
 * calls and not through the world, so a test that changes them restores the defaults at its end.
 */
#include <nlohmann/json.hpp>

#include "physics_fixture.h"
#include "platform/engine/layers.h"
#include "platform/engine/object.h"

using namespace physics_test;

namespace {

// Collapses repeated stay reports so sequences read as enter, stay..., exit.
std::vector<std::string> Squeeze(const std::vector<std::string>& events) {
    // Any equal neighbours merge, not just stays, while a second enter after an exit remains
    // visible. Where the number of reports matters, the tests use the probe's Count instead.
    std::vector<std::string> out;
    for (auto& e : events)
        if (out.empty() || out.back() != e) out.push_back(e);
    return out;
}

}  // namespace

TEST_F(PhysicsTest, TriggerReportsEnterStayExitToBothSides) {
    Object* area = Box("Area", {0, 0}, {1, 1}, std::nullopt, true);
    Object* ball = Ball("Ball", {0, 2}, 0.25f, RigidbodyType2D::Dynamic);
    Rb(ball)->SetGravityScale(0);
    Rb(ball)->SetVelocity({0, -2});
    Probe* areaProbe = AddProbe(area);
    Probe* ballProbe = AddProbe(ball);
    // Without gravity the ball goes from y = 2 to y = -2 in this time. It overlaps the area from y
    // = 0.75 to y = -0.75 (half the box plus the radius), so the exit falls well inside the run.
    scene.RunFor(2);
    EXPECT_EQ(Squeeze(areaProbe->Events()),
              (std::vector<std::string>{"TriggerEnter Ball", "TriggerStay Ball", "TriggerExit Ball"}));
    EXPECT_EQ(Squeeze(ballProbe->Events()),
              (std::vector<std::string>{"TriggerEnter Area", "TriggerStay Area", "TriggerExit Area"}));
    // About 1.5 units inside at 2 units/s: some 37 steps of stay.
    EXPECT_GT(areaProbe->Count("TriggerStay Ball"), 30);
    EXPECT_NEAR(Rb(ball)->Velocity().y, -2.0f, 1e-5f) << "a trigger does not stop anything";
}

TEST_F(PhysicsTest, CollisionEnterCarriesContactPointNormalAndReachesBodyObject) {
    Object* ground = Box("Ground", {0, -0.5f}, {10, 1});
    Object* ball = scene.CreateObject("Ball");
    ball->GetTransform().SetPosition({1, 2});
    ball->AddComponent<physics::Rigidbody2D>();
    // The collider sits on a child without a body of its own, so it belongs to the ball's body.
    // The ground's reports name "Shape", the collider's object, not "Ball".
    Object* shape = scene.CreateObject("Shape", ball);
    shape->AddComponent<physics::CircleCollider2D>()->SetRadius(0.5f);
    Probe* groundProbe = AddProbe(ground);
    Probe* ballProbe = AddProbe(ball);
    Probe* shapeProbe = AddProbe(shape);
    // The ball's underside starts 1.5 above the ground and lands after about 0.55 s at roughly 5.4
    // units/s, which leaves most of a second for stay reports.
    scene.RunFor(1.5f);

    const Probe::Hit* hit = shapeProbe->First("CollisionEnter Ground");
    ASSERT_NE(hit, nullptr);
    // A circle on a flat top touches at one point, straight below its centre: x = 1 and the
    // ground's top at y = 0.
    EXPECT_EQ(hit->contacts, 1);
    EXPECT_NEAR(hit->point.x, 1.0f, 0.01f);
    EXPECT_NEAR(hit->point.y, 0.0f, 0.05f);
    EXPECT_NEAR(hit->normal.y, 1.0f, 1e-3f) << "the normal points from the other collider to this one";
    EXPECT_LT(hit->relativeVelocity.y, -4.0f) << "the speed it arrived with";
    EXPECT_EQ(ballProbe->Count("CollisionEnter Ground"), 1) << "the body's object hears its child's contacts";
    const Probe::Hit* back = groundProbe->First("CollisionEnter Shape");
    ASSERT_NE(back, nullptr);
    // Each side gets the normal from its own point of view, so the ground sees the opposite sign.
    EXPECT_NEAR(back->normal.y, -1.0f, 1e-3f);
    EXPECT_GT(groundProbe->Count("CollisionStay Shape"), 10);
    EXPECT_EQ(groundProbe->Count("CollisionExit Shape"), 0);
}

TEST_F(PhysicsTest, CollisionMatrixFromSettingsBlocksPair) {
    // Layers must be named before the settings load, because the pairs in the file refer to them
    // by name and an unknown name makes the pair bad.
    engine::Layers::SetName(8, "Enemy");
    engine::Layers::SetName(9, "Ground");
    engine::LogCapture log;
    auto settings = nlohmann::ordered_json::parse(R"({"version": 1, "collisions": {"ignore": [
        ["Enemy", "Ground"], ["Enemy", "NoSuchLayer"], "junk"]}})");
    // Bad pairs are logged, but the load still succeeds and the good pair next to them takes
    // effect.
    EXPECT_TRUE(world.LoadSettings(settings, "physics.json"));
    EXPECT_EQ(log.Count("PHYSICS: bad layer pair [\"Enemy\",\"NoSuchLayer\"] in physics.json"), 1);
    EXPECT_EQ(log.Count("PHYSICS: bad layer pair \"junk\" in physics.json"), 1);
    EXPECT_TRUE(world.GetIgnoreLayerCollision(8, 9));
    // Ignoring a pair works in both orders, and does not stop two objects of the same layer from
    // colliding.
    EXPECT_TRUE(world.GetIgnoreLayerCollision(9, 8));
    EXPECT_FALSE(world.GetIgnoreLayerCollision(8, 8));

    Object* ground = Box("Ground", {0, 0}, {10, 1});
    ground->SetLayer(9);
    Object* zombie = Box("Zombie", {0, 2}, {1, 1}, RigidbodyType2D::Dynamic);
    zombie->SetLayer(8);
    Object* crate = Box("Crate", {3, 2}, {1, 1}, RigidbodyType2D::Dynamic);  // Default layer
    Probe* probe = AddProbe(ground);
    scene.RunFor(1.5f);
    EXPECT_LT(zombie->GetTransform().Position().y, -2.0f) << "fell through";
    // The ground's top is at 0.5 and the crate's half height is 0.5, so it rests with its centre
    // at 1.0.
    EXPECT_NEAR(crate->GetTransform().Position().y, 1.0f, 0.02f) << "landed";
    EXPECT_EQ(probe->Count("CollisionEnter Zombie"), 0);
    EXPECT_EQ(probe->Count("CollisionEnter Crate"), 1);

    // Changing an object's layer at run time refilters its fixtures.
    crate->SetLayer(8);
    // The crate is already resting on the ground, so the new layer has to end a live contact, with
    // its exit report, and not just filter later ones.
    scene.RunFor(1.0f);
    EXPECT_LT(crate->GetTransform().Position().y, 0.0f);
    EXPECT_EQ(probe->Count("CollisionExit Crate"), 1);
    // Layer names outlive this test's world, so "Enemy" and "Ground" would otherwise leak into
    // later tests.
    engine::Layers::ResetToDefaults();
}

TEST_F(PhysicsTest, BrokenSettingsAreTaggedErrors) {
    engine::LogCapture log;
    // One key of the wrong type, one good and one unknown: the load as a whole fails, gravity
    // keeps its default, and the good key is applied all the same.
    auto doc = nlohmann::ordered_json::parse(R"({"gravity": "down", "queriesHitTriggers": false, "nope": 1})");
    EXPECT_FALSE(world.LoadSettings(doc, "physics.json"));
    EXPECT_TRUE(log.Contains("PHYSICS: 'gravity' in physics.json has the wrong type"));
    EXPECT_TRUE(log.Contains("PHYSICS: unknown key 'nope' in physics.json"));
    EXPECT_EQ(world.Gravity(), (Vec2{0, -9.81f}));
    EXPECT_FALSE(world.QueriesHitTriggers()) << "good keys still load";
    EXPECT_FALSE(world.LoadSettingsFile("no-such-dir/physics.json"));
    EXPECT_TRUE(log.Contains("PHYSICS: physics.json is missing"));
    // A folder opens as a stream and throws on the first read.
    EXPECT_FALSE(world.LoadSettingsFile(DD_ASSETS_DIR "/settings"));
    // The message carries only the last part of the path, as with "physics.json is missing" above.
    EXPECT_TRUE(log.Contains("PHYSICS: settings is a folder, not a file"));
    EXPECT_FALSE(engine::Layers::LoadFile(DD_ASSETS_DIR "/settings"));
    EXPECT_TRUE(log.Contains("LAYERS: settings is a folder, not a file"));
    EXPECT_TRUE(world.LoadSettingsFile(DD_ASSETS_DIR "/settings/physics.json"));
}

// A walker moved by setting its transform each frame, as the ray-cast mover does: Box2D makes no
// contact between it (kinematic) and a static trigger or a kinematic figure.
TEST_F(PhysicsTest, TranslationMovedKinematicActorReportsContacts) {
    for (bool full : {true, false}) {
        SCOPED_TRACE(full ? "full kinematic contacts" : "triggers only");
        Object* zombie = Box("Zombie", {0, 0}, {1, 1}, RigidbodyType2D::Kinematic);
        Rb(zombie)->SetUseFullKinematicContacts(full);
        Object* marker = Box("Marker", {2, 0}, {0.5f, 2}, std::nullopt, true);
        Object* girl = Box("Girl", {5, 0}, {1, 1}, RigidbodyType2D::Kinematic);
        Probe* zombieProbe = AddProbe(zombie);
        Probe* markerProbe = AddProbe(marker);
        Probe* girlProbe = AddProbe(girl);
        for (int frame = 0; frame < 120; ++frame) {
            Vec2 p = zombie->GetTransform().Position().XY();
            // Stops at x = 4, where the zombie's right edge (4 + 0.5) just meets the girl's left
            // edge (5 - 0.5). That is why the contact point is expected at x = 4.5.
            if (p.x < 4.0f) zombie->GetTransform().SetPosition({std::min(4.0f, p.x + 3.0f * Frame), 0});
            scene.Tick(Frame);
        }
        // The marker ends at x = 2.25, so the zombie has left it by x = 2.75, long before it
        // reaches the girl; the exit therefore comes before any collision. No collision exit is
        // expected, since the zombie stays against her.
        std::vector<std::string> expected{"TriggerEnter Marker", "TriggerStay Marker", "TriggerExit Marker"};
        if (full) expected.insert(expected.end(), {"CollisionEnter Girl", "CollisionStay Girl"});
        EXPECT_EQ(Squeeze(zombieProbe->Events()), expected);
        EXPECT_EQ(markerProbe->Count("TriggerEnter Zombie"), 1);
        EXPECT_EQ(girlProbe->Count("CollisionEnter Zombie"), full ? 1 : 0);
        if (full) {
            const Probe::Hit* hit = zombieProbe->First("CollisionEnter Girl");
            ASSERT_NE(hit, nullptr);
            EXPECT_GE(hit->contacts, 1);
            EXPECT_NEAR(hit->normal.x, -1.0f, 1e-3f);
            EXPECT_NEAR(hit->point.x, 4.5f, 0.03f);
        }
        // Both rounds share one world, so the first round's objects must be gone before the second
        // begins. Destruction takes effect with the tick, after which no pair may remain.
        for (Object* o : {zombie, marker, girl}) scene.Destroy(o);
        scene.Tick(Frame);
        EXPECT_EQ(world.ContactPairCount(), 0);
    }
}

TEST_F(PhysicsTest, DeactivatingObjectDisablesBodyAndReportsExitAtOnce) {
    Object* ground = Box("Ground", {0, -0.5f}, {10, 1});
    Object* area = Box("Area", {3, 0.5f}, {2, 2}, std::nullopt, true);
    Object* crate = Box("Crate", {0, 0.5f}, {1, 1}, RigidbodyType2D::Dynamic);
    // Starts inside the area, so its enter report comes without crossing an edge.
    Object* inArea = Box("Visitor", {3, 0.5f}, {0.5f, 0.5f}, RigidbodyType2D::Dynamic);
    Probe* groundProbe = AddProbe(ground);
    Probe* areaProbe = AddProbe(area);
    Probe* crateProbe = AddProbe(crate);
    scene.RunFor(0.5f);
    ASSERT_EQ(groundProbe->Count("CollisionEnter Crate"), 1);
    ASSERT_EQ(areaProbe->Count("TriggerEnter Visitor"), 1);

    crate->SetActive(false);
    inArea->SetActive(false);
    // No step runs between SetActive and these checks, so the exits have to be sent from within
    // the call itself.
    EXPECT_EQ(groundProbe->Count("CollisionExit Crate"), 1) << "before any further step";
    EXPECT_EQ(areaProbe->Count("TriggerExit Visitor"), 1);
    EXPECT_EQ(crateProbe->Count("CollisionExit Ground"), 0) << "an inactive object hears nothing";
    EXPECT_FALSE(Rb(crate)->Body()->IsEnabled());
    // This point is the crate's centre and nothing else covers it, so a hit would mean that
    // queries still see the disabled body.
    EXPECT_EQ(world.OverlapPoint({0, 0.5f}), nullptr);
    scene.RunFor(0.5f);
    int staysBefore = groundProbe->Count("CollisionStay Crate");
    scene.RunFor(0.2f);
    EXPECT_EQ(groundProbe->Count("CollisionStay Crate"), staysBefore) << "no reports while inactive";

    crate->SetActive(true);
    EXPECT_TRUE(Rb(crate)->Body()->IsEnabled());
    scene.RunFor(0.1f);
    // Deactivation ended the pair, so the contact begins anew with a second enter instead of
    // carrying on as a stay.
    EXPECT_EQ(groundProbe->Count("CollisionEnter Crate"), 2) << "touching again after reactivation";
}

TEST_F(PhysicsTest, ReceiverDestroyingAndDeactivatingDuringReportIsSafe) {
    Object* zombie = Box("Zombie", {2, 0}, {1, 1}, std::nullopt, true);
    Object* arrow = Ball("Arrow", {0, 0}, 0.1f, RigidbodyType2D::Dynamic, true);
    Rb(arrow)->SetGravityScale(0);
    Rb(arrow)->SetVelocity({10, 0});
    // Both arrows have the same speed and start at the same x, so they reach the zombie's left
    // edge in the same step. That leaves a second report pending while the handler for the first
    // destroys and deactivates objects.
    Object* other = Ball("Other", {0, 0.3f}, 0.1f, RigidbodyType2D::Dynamic, true);
    Rb(other)->SetGravityScale(0);
    Rb(other)->SetVelocity({10, 0});
    Probe* zombieProbe = AddProbe(zombie);
    // These references turn false once their object is destroyed, so they can be tested after the
    // run, when a raw pointer to the hit arrow would dangle.
    engine::Ref<Probe> arrowProbe = AddProbe(arrow);
    engine::Ref<Probe> otherProbe = AddProbe(other);
    engine::Ref<Object> arrowRef = arrow, otherRef = other;
    std::vector<std::string> journal;
    // One journal is shared by all three probes, so it shows every report they hear between them,
    // in order.
    zombieProbe->journal = arrowProbe->journal = otherProbe->journal = &journal;
    int bodies = world.BodyCount();
    zombieProbe->onTriggerEnter = [&](physics::Collider2D& c) {
        // Like a zombie that dies on the first hit: destroys what hit it and drops out at once.
        scene.Destroy(c.GetAttachedRigidbody() ? &c.GetAttachedRigidbody()->GetObject() : &c.GetObject());
        zombie->SetActive(false);
    };
    scene.RunFor(0.5f);
    EXPECT_EQ(zombieProbe->Count("TriggerEnter Arrow") + zombieProbe->Count("TriggerEnter Other"), 1);
    EXPECT_NE(bool(arrowRef), bool(otherRef)) << "exactly the one reported first is destroyed";
    // The arrow that is still alive was not the one hit, so the name is that of the other.
    std::string hitName = arrowRef ? "Other" : "Arrow";
    EXPECT_EQ(journal, (std::vector<std::string>{"Zombie: TriggerEnter " + hitName}))
        << "once destroyed, the hit one hears no report of its own";
    Probe* survivor = arrowProbe ? arrowProbe.Get() : otherProbe.Get();
    ASSERT_NE(survivor, nullptr);
    // The zombie left before the survivor's own enter went out: that pair ended unreported.
    EXPECT_EQ(survivor->Count("TriggerEnter Zombie"), 0);
    EXPECT_EQ(survivor->Count("TriggerExit Zombie"), 0);
    EXPECT_EQ(world.BodyCount(), bodies - 2) << "the destroyed body and the inactive zombie's static body";
    EXPECT_EQ(world.ContactPairCount(), 0);
}

// A level destroyed mid-frame keeps its objects until the frame ends; its arrow must neither fly
// on nor hit anything of the fresh level in the steps left in that frame.
TEST_F(PhysicsTest, ADestroyedTreeRunsNoPhysicsAndNoContactWhileItWaits) {
    Object* oldLevel = scene.CreateObject("OldLevel");
    // The arrow is a child of the level, and only the level is destroyed below, so the stop has to
    // reach down the tree.
    Object* arrow = Box("Arrow", {0, 0.5f}, {0.2f, 0.2f}, RigidbodyType2D::Dynamic, false, oldLevel);
    Rb(arrow)->SetGravityScale(0);
    Rb(arrow)->SetVelocity({0, -3});
    Probe* arrowProbe = AddProbe(arrow);
    Object* zombie = Box("Zombie", {0, -0.5f}, {0.6f, 0.6f}, std::nullopt, true);
    Probe* zombieProbe = AddProbe(zombie);
    // One step first, so the arrow's body is already in motion when its level is destroyed.
    Steps(1);
    scene.Destroy(oldLevel);
    engine::Vec2 at = arrow->GetTransform().Position().XY();
    // The rest of the frame: several fixed steps, the arrow would reach the zombie in the second.
    for (int i = 0; i < 6; ++i) world.FixedStep(scene, 0.02f);
    EXPECT_EQ(arrow->GetTransform().Position().XY(), at) << "the destroyed arrow moved on";
    EXPECT_TRUE(zombieProbe->hits.empty());
    EXPECT_TRUE(arrowProbe->hits.empty());
}
