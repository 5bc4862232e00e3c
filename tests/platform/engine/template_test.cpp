#include <gtest/gtest.h>

#include "platform/engine/log.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"

using namespace engine;

namespace {

struct Pair {
    std::vector<Ref<Object>> show;
    float weight = 1;
    static void Fields(FieldList<Pair>& f) { f.Add("show", &Pair::show).Add("weight", &Pair::weight); }
};

class Base : public Component {
public:
    int hits = 3;
    static void Fields(FieldList<Base>& f) { f.Add("hits", &Base::hits); }
};

class Walker : public Base {
public:
    float speed = 1.5f;
    std::string clip = "none";
    Color tint;
    Ref<Object> target;
    Ref<Walker> buddy;
    Pair pair;
    int awakeHits = -1;
    static void Fields(FieldList<Walker>& f) {
        f.Include<Base>();
        f.Add("speed", &Walker::speed).Add("clip", &Walker::clip).Add("tint", &Walker::tint);
        f.Add("target", &Walker::target).Add("buddy", &Walker::buddy).Add("pair", &Walker::pair);
        f.Alias("velocity", "speed");
    }

protected:
    void Awake() override { awakeHits = hits; }  // fields are in place before Awake
};

Json Doc(const char* text) { return Json::parse(text); }

class TemplateTest : public ::testing::Test {
protected:
    void SetUp() override { Registry::Instance().Register<Walker>("Walker"); }
    Scene scene;
    LogCapture log;
};

}  // namespace

TEST_F(TemplateTest, GoodDataLoadsWithReferencesInsideTheTree) {
    auto doc = Doc(R"({"version": 1, "root": {"name": "Z", "position": [1, 2],
        "components": [{"type": "Walker", "hits": 5, "velocity": 2.5, "tint": "#ff000080",
                        "target": "Body/Head", "buddy": ".", "pair": {"show": ["Body", null]}}],
        "children": [{"name": "Body", "active": false, "children": [{"name": "Head"}]}]}})");
    Object* z = scene.InstantiateJson(doc, nullptr, "test");
    ASSERT_NE(z, nullptr);
    auto* w = z->GetComponent<Walker>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->hits, 5);
    EXPECT_EQ(w->awakeHits, 5);
    EXPECT_FLOAT_EQ(w->speed, 2.5f) << "old key read through its alias";
    EXPECT_EQ(w->clip, "none") << "missing key keeps the default";
    EXPECT_NEAR(w->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(w->target.Get(), z->Find("Body/Head"));
    EXPECT_EQ(w->buddy.Get(), w);
    ASSERT_EQ(w->pair.show.size(), 2u);
    EXPECT_EQ(w->pair.show[0].Get(), z->Find("Body"));
    EXPECT_FALSE(w->pair.show[1]);
    EXPECT_FALSE(z->Find("Body")->ActiveSelf());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(TemplateTest, WrongTypesAndUnknownsAreErrorLinesNotCrashes) {
    auto doc = Doc(R"({"version": 1, "root": {"name": "Z", "components": [
        {"type": "Walker", "hits": "many", "speed": [1], "bogus": 1, "target": "Nowhere"},
        {"type": "NoSuchType"}]}})");
    Object* z = scene.InstantiateJson(doc, nullptr, "broken");
    ASSERT_NE(z, nullptr);
    auto* w = z->GetComponent<Walker>();
    EXPECT_EQ(w->hits, 3);
    EXPECT_FLOAT_EQ(w->speed, 1.5f);
    EXPECT_EQ(log.Lines().size(), 5u);
    EXPECT_TRUE(log.Contains("TEMPLATE: broken"));

    EXPECT_EQ(scene.InstantiateJson(Doc(R"({"root": {}})"), nullptr, "nover"), nullptr);
    EXPECT_TRUE(log.Contains("missing \"version\""));
}

TEST_F(TemplateTest, CopiesRemapReferencesIntoTheCopy) {
    auto doc = Doc(R"({"version": 1, "root": {"name": "Z", "components": [
        {"type": "Walker", "target": "Head", "buddy": "."}], "children": [{"name": "Head"}]}})");
    Object* outside = scene.CreateObject("Outside");
    Object* z = scene.InstantiateJson(doc, nullptr, "t");
    z->GetComponent<Walker>()->pair.show = {outside, z};
    z->GetTransform().SetPosition({3, 4, 0});
    Object* copy = scene.Instantiate(*z);
    auto* w = copy->GetComponent<Walker>();
    EXPECT_EQ(w->target.Get(), copy->Find("Head"));
    EXPECT_EQ(w->buddy.Get(), w);
    EXPECT_EQ(w->pair.show[0].Get(), outside) << "outside references stay";
    EXPECT_EQ(w->pair.show[1].Get(), copy);
    EXPECT_FLOAT_EQ(copy->GetTransform().Position().x, 3);
}
