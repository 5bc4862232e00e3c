/*
 * Loads JSON templates into a scene and checks what comes out: objects, field values, references,
 * and the error lines for bad data. Walker plays the part of a game component: the registry maps
 * the type name in the JSON to it, and its Fields list tells the loader which keys fill which
 * members before Awake runs. The tests build a document, instantiate it and look at the result and
 * often the captured log, since bad values are reported there and leave defaults behind.
 * TemplateFilesTest adds files in a temporary resource root, where templates can include one
 * another.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/field_codec.h"
#include "platform/engine/log.h"
#include "platform/engine/registry.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"

using namespace engine;

namespace {

// A plain struct, not a component, with a Fields list of its own, so a Walker can hold it as one
// nested JSON object.
struct Pair {
    std::vector<Ref<Object>> show;
    float weight = 1;
    static void Fields(FieldList<Pair>& f) { f.Add("show", &Pair::show).Add("weight", &Pair::weight); }
};

enum class Kind { First, Second, Third };
// Names stand in the order of the enumerators' values, since a document may give either: "Second"
// is index 1. Reordering one without the other changes what a name loads as.
constexpr std::array<std::string_view, 3> EnumNames(Kind) {
    return {"First", "Second", "Third"};
}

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
    Kind kind = Kind::First;
    // Not in Fields, so no document can set it; -1 means Awake has not run.
    int awakeHits = -1;
    static void Fields(FieldList<Walker>& f) {
        f.Include<Base>();
        f.Add("speed", &Walker::speed).Add("clip", &Walker::clip).Add("tint", &Walker::tint);
        f.Add("target", &Walker::target).Add("buddy", &Walker::buddy).Add("pair", &Walker::pair);
        f.Add("kind", &Walker::kind);
        f.Alias("velocity", "speed");
    }

protected:
    void Awake() override { awakeHits = hits; }  // fields are in place before Awake
};

Json Doc(const char* text) {
    return Json::parse(text);
}

class TemplateTest : public ::testing::Test {
protected:
    void SetUp() override { Registry::Instance().Register<Walker>("Walker"); }
    Scene scene;
    LogCapture log;
};

}  // namespace

TEST_F(TemplateTest, GoodDataLoadsWithReferencesInsideTheTree) {
    // Reference paths are followed from the template's root, here Z: Body/Head goes two levels
    // down, a dot is the root itself, and null is an empty reference that still takes its place in
    // the list.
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
    // Hex 80 in the alpha place is 128 of 255.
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
    // One line each for the text in hits, the list in speed, the unknown key bogus, the target
    // that resolves to nothing and the unknown type. The object and its Walker are built all the
    // same.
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
    // One reference leaves the copied tree and one points at its root, so both rules of copying
    // show: the first stays, the second moves to the copy.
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

namespace {

// Template files in a folder of their own, as the assets folder holds them.
class TemplateFilesTest : public TemplateTest {
protected:
    // The test's name in the folder keeps tests of this fixture apart when they run side by side.
    // The resource root is shared by the process, so the old one is kept for TearDown.
    void SetUp() override {
        TemplateTest::SetUp();
        _dir = std::filesystem::temp_directory_path() /
               ("dd_templates_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(_dir / "objects");
        _previousRoot = Resources::Root();
        Resources::SetRoot(_dir);
    }
    void TearDown() override {
        Resources::SetRoot(_previousRoot);
        std::filesystem::remove_all(_dir);
    }
    // Wraps a root object in a versioned document; one written as Bomb is then found as
    // Objects/Bomb. The unnamed stream closes at the end of the statement, so the file is complete
    // on return.
    void Write(const std::string& name, const std::string& root) {
        std::ofstream(_dir / "objects" / (name + ".json")) << R"({"version": 1, "root": )" << root << "}";
    }
    std::filesystem::path _dir, _previousRoot;
};

std::vector<std::string> ChildNames(const Object* o) {
    std::vector<std::string> out;
    for (size_t i = 0; i < o->ChildCount(); ++i) out.push_back(o->Child(i)->Name());
    return out;
}

}  // namespace

TEST_F(TemplateFilesTest, ChildrenOfAnInstanceChangeTheTemplatesChildrenByName) {
    // Radius names its target as Radius/Fuse although the component sits on Radius: paths start at
    // the template's root, Bomb.
    Write("Bomb", R"({"name": "Bomb", "components": [{"type": "Walker", "hits": 7}], "children": [
        {"name": "Radius", "components": [{"type": "Walker", "speed": 1, "target": "Radius/Fuse"}],
         "children": [{"name": "Fuse", "position": [1, 0]}]},
        {"name": "Flash", "active": false}]})");
    // Children of an entry that has a template are matched to the template's by name and change
    // them. An entry adds a child instead if it says new or names a template itself, as Spark and
    // Inner do.
    auto level = Doc(R"({"version": 1, "root": {"name": "Level", "children": [
        {"template": "Objects/Bomb", "name": "Bomb1", "position": [3, 0],
         "children": [
            {"name": "Radius", "components": [{"type": "Walker", "speed": 4}],
             "children": [{"name": "Fuse", "rotation": 90}, {"name": "Glow", "new": true}]},
            {"name": "Spark", "new": true, "children": [{"name": "Ember"}]},
            {"template": "Objects/Bomb", "name": "Inner"}]}]}})");
    Object* root = scene.InstantiateJson(level, nullptr, "level");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    Object* bomb = root->Find("Bomb1");
    ASSERT_NE(bomb, nullptr);
    // The template's own children keep their order and the added ones follow in the order of the
    // document.
    EXPECT_EQ(ChildNames(bomb), (std::vector<std::string>{"Radius", "Flash", "Spark", "Inner"}));
    EXPECT_EQ(bomb->GetComponent<Walker>()->hits, 7) << "what the entry does not name stays the template's";
    Object* radius = bomb->Find("Radius");
    auto* w = radius->GetComponent<Walker>();
    EXPECT_FLOAT_EQ(w->speed, 4) << "the child's component changed by type";
    EXPECT_EQ(radius->Components().size(), 1u);
    EXPECT_EQ(ChildNames(radius), (std::vector<std::string>{"Fuse", "Glow"}));
    Object* fuse = radius->Find("Fuse");
    EXPECT_FLOAT_EQ(fuse->GetTransform().LocalRotation(), 90) << "grandchildren change too";
    EXPECT_FLOAT_EQ(fuse->GetTransform().LocalPosition().x, 1);
    EXPECT_EQ(w->target.Get(), fuse) << "the template's own reference still holds";
    EXPECT_NE(bomb->Find("Spark/Ember"), nullptr) << "inside a new child every entry is new";
    EXPECT_EQ(bomb->Find("Inner")->ChildCount(), 2u) << "an entry naming its own template is a new instance";
}

TEST_F(TemplateFilesTest, ChangingAChildTheTemplateLacksIsAnErrorLine) {
    Write("Bomb", R"({"name": "Bomb", "children": [{"name": "Radius"}]})");
    struct Case {
        const char* children;
        const char* line;
    };
    // In turn: a misspelt name, no name, the same child twice, and an unknown grandchild. Each
    // must leave one line and the list of children untouched.
    const Case cases[] = {
        {R"([{"name": "Radious", "position": [1, 0]}])", "'Bomb' has no child 'Radious' to change"},
        {R"([{"position": [1, 0]}])", "names no child of the template to change"},
        {R"([{"name": "Radius", "rotation": 5}, {"name": "Radius", "rotation": 9}])",
         "child 'Radius' of 'Bomb' is changed twice"},
        {R"([{"name": "Radius", "children": [{"name": "Nothing"}]}])", "'Radius' has no child 'Nothing' to change"},
    };
    for (const Case& c : cases) {
        log.Clear();
        std::string text = std::string(R"({"version": 1, "root": {"template": "Objects/Bomb", "children": )");
        auto doc = Doc((text + c.children + "}}").c_str());
        Object* bomb = scene.InstantiateJson(doc, nullptr, "level");
        ASSERT_NE(bomb, nullptr) << c.children;
        EXPECT_EQ(log.Lines().size(), 1u) << c.children;
        EXPECT_TRUE(log.Contains(c.line)) << c.children << "\n" << (log.Lines().empty() ? "" : log.Lines()[0]);
        EXPECT_EQ(ChildNames(bomb), (std::vector<std::string>{"Radius"})) << "nothing added: " << c.children;
        scene.DestroyImmediate(bomb);
    }
}

TEST_F(TemplateFilesTest, ATemplateThatIncludesItselfIsOneErrorLineAndNoInstance) {
    // Selfish places itself three times, and still one line is expected. Ping comes back to itself
    // by way of Pong, and there below a plain child, Ball, so the check has to reach through both
    // files and levels.
    Write("Selfish", R"({"name": "S", "children": [{"template": "Objects/Selfish"}, {"template": "Objects/Selfish"},
        {"template": "Objects/Selfish"}]})");
    Write("Ping", R"({"name": "Ping", "children": [{"template": "Objects/Pong"}]})");
    Write("Pong", R"({"name": "Pong", "children": [{"name": "Ball", "children": [{"template": "Objects/Ping"}]}]})");
    for (const char* path : {"Objects/Selfish", "Objects/Ping"}) {
        log.Clear();
        size_t roots = scene.Roots().size();
        EXPECT_EQ(scene.Instantiate(path), nullptr) << path;
        EXPECT_EQ(log.Lines().size(), 1u) << path;
        EXPECT_TRUE(log.Contains("includes itself")) << path;
        // An unchanged count shows that no half-built object is left among the roots.
        EXPECT_EQ(scene.Roots().size(), roots) << path;
    }
    // A level that places a cyclic template loads the rest, without that entry.
    log.Clear();
    auto level = Doc(R"({"version": 1, "root": {"name": "Level", "children": [
        {"name": "Before"}, {"template": "Objects/Ping"}, {"name": "After"}]}})");
    Object* root = scene.InstantiateJson(level, nullptr, "level");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"Before", "After"}));
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("Objects/Ping > Objects/Pong > Objects/Ping"));
}

TEST_F(TemplateTest, AComponentTypeListedTwiceIsAnErrorLine) {
    // The second entry's list of references used to replace the first's while its fix-ups were
    // pending: a use after free.
    auto doc = Doc(R"({"version": 1, "root": {"name": "Z", "children": [{"name": "Body"}], "components": [
        {"type": "Walker", "hits": 4, "pair": {"show": ["Body"]}},
        {"type": "Walker", "hits": 9, "pair": {"show": ["Body", "Body", "Body", "Body"]}}]}})");
    Object* z = scene.InstantiateJson(doc, nullptr, "twice");
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->GetComponents<Walker>().size(), 1u);
    auto* w = z->GetComponent<Walker>();
    // The first entry wins whole: 4 hits and one reference, with nothing taken from the second.
    EXPECT_EQ(w->hits, 4);
    ASSERT_EQ(w->pair.show.size(), 1u);
    EXPECT_EQ(w->pair.show[0].Get(), z->Find("Body"));
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("component type 'Walker' is listed twice on 'Z'"));
}

TEST_F(TemplateTest, EnumFieldsTakeNamesOrNumbersInRange) {
    struct Case {
        const char* value;
        Kind expected;
        bool error;
    };
    // Kind has the values 0 to 2. 42 and -1 lie outside, 1.5 is no whole number and "second"
    // differs in case, so all four are reported and leave the default First.
    const Case cases[] = {
        {"2", Kind::Third, false}, {R"("Second")", Kind::Second, false}, {"42", Kind::First, true},
        {"-1", Kind::First, true}, {R"("second")", Kind::First, true},   {"1.5", Kind::First, true},
    };
    for (const Case& c : cases) {
        log.Clear();
        auto doc = Doc(
            (std::string(R"({"version": 1, "root": {"components": [{"type": "Walker", "kind": )") + c.value + "}]}}")
                .c_str());
        Object* z = scene.InstantiateJson(doc, nullptr, "enum");
        ASSERT_NE(z, nullptr);
        EXPECT_EQ(z->GetComponent<Walker>()->kind, c.expected) << c.value;
        EXPECT_EQ(log.Lines().size(), c.error ? 1u : 0u) << c.value;
        SaveContext save;
        // A value read by name is still written as a number: Second comes out as 1.
        EXPECT_EQ(FieldsOf<Walker>().Write(*z->GetComponent<Walker>(), save)["kind"], static_cast<int>(c.expected))
            << "dumps keep numbers";
    }
}

TEST_F(TemplateTest, NumbersBeyondTheWorldBoxAreErrorLines) {
    // 1e39 is beyond a float's largest value, about 3.4e38; 20000, 1e5 and -3e7 fit in a float, so
    // they are caught by the engine's own limits. Each case breaks one number and expects one line
    // and the default.
    const char* cases[] = {
        R"("position": [1e39, 0])",
        R"("position": [20000, 0])",
        R"("rotation": 1e39)",
        R"("scale": [1e5, 1])",
        R"("components": [{"type": "Walker", "speed": 1e39}])",
        R"("components": [{"type": "Walker", "speed": -3e7}])",
    };
    for (const char* c : cases) {
        log.Clear();
        auto doc = Doc((std::string(R"({"version": 1, "root": {"name": "Z", )") + c + "}}").c_str());
        Object* z = scene.InstantiateJson(doc, nullptr, "far");
        ASSERT_NE(z, nullptr) << c;
        EXPECT_EQ(log.Lines().size(), 1u) << c;
        Transform& t = z->GetTransform();
        EXPECT_EQ(t.LocalPosition().x, 0) << c;
        EXPECT_EQ(t.LocalRotation(), 0) << c;
        EXPECT_EQ(t.LocalScale().x, 1) << c;
        if (auto* w = z->GetComponent<Walker>()) {
            EXPECT_FLOAT_EQ(w->speed, 1.5f) << c;
        }
    }
}

namespace {

// Two levels of square brackets around an empty inner give [[]]; with 0 levels just inner is left.
std::string Nested(int levels, const char* open, const char* inner, const char* close) {
    std::string out;
    for (int i = 0; i < levels; ++i) out += open;
    out += inner;
    for (int i = 0; i < levels; ++i) out += close;
    return out;
}

}  // namespace

TEST_F(TemplateTest, DeepNestingIsAnErrorLineWithAShortPreview) {
    // Deep enough to show the cap, shallow enough for the JSON parser under the sanitizers.
    const int levels = 1500;
    std::string deepChildren =
        R"({"version": 1, "root": )" + Nested(levels, R"({"name": "N", "children": [)", "{}", "]}") + "}";
    // Parsed here and passed in directly, the document does not meet the file loader's limit of
    // 512, which would refuse it: 1500 levels of an object and a list each make 3000. An object
    // still comes back, with one line for the whole cut-off part.
    Object* deep = scene.InstantiateJson(Json::parse(deepChildren), nullptr, "deep");
    ASSERT_NE(deep, nullptr);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("objects nest deeper than"));

    log.Clear();
    std::string deepValue = R"({"version": 1, "root": {"name": "Z", "bogus": )" + Nested(levels, "[", "", "]") +
                            R"(, "components": [{"type": "Walker", "clip": [[[[1]]]]}]}})";
    ASSERT_NE(scene.InstantiateJson(Json::parse(deepValue), nullptr, "deep"), nullptr);
    ASSERT_EQ(log.Lines().size(), 2u);
    // One line is for the unknown key and one for the list given as clip. The length check proves
    // that 1500 brackets are not printed in full; a nested list can appear as its item count
    // instead.
    for (auto& line : log.Lines()) EXPECT_LT(line.size(), 160u) << line;
    EXPECT_TRUE(log.Contains("[1 items]"));
}

TEST_F(TemplateFilesTest, AFolderOrAFileTooDeepForTheParserIsAnErrorLine) {
    std::filesystem::create_directories(_dir / "objects" / "Crate.json");
    EXPECT_EQ(scene.Instantiate("Objects/Crate"), nullptr);
    EXPECT_TRUE(log.Contains("RESOURCES: Objects/Crate is a folder, not a file"));
    EXPECT_FALSE(scene.LoadSceneFile("Objects/Crate"));
    // 300 KB of nested children: the parser itself would run off the stack.
    Write("Deep", Nested(10000, R"({"name": "N", "children": [)", "{}", "]}"));
    EXPECT_EQ(scene.Instantiate("Objects/Deep"), nullptr);
    EXPECT_TRUE(log.Contains("RESOURCES: Objects/Deep nests deeper than 512 lists or objects"));
    // 600 brackets would break the limit of 512 if counted. The escaped quote after them must not
    // be taken for the end of the string, or the two brackets behind it would be read as
    // structure.
    Write("Quoted", R"({"name": ")" + std::string(600, '[') + R"(\"[["})");
    EXPECT_NE(scene.Instantiate("Objects/Quoted"), nullptr) << "brackets in strings do not count";
}
