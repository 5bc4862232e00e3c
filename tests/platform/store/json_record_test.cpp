/*
 * Checks that a struct with a Fields function can be turned into one line of JSON and back without
 * loss. Promo is the sample record: the tests write it with JsonRecord::Write, read it with Read
 * or ReadInto, and compare the result as a whole or bit by bit. Reading bad text has to give no
 * record, leave an existing one as it was and log an error, which the tests observe through
 * engine::LogCapture.
 */
#include "platform/store/json_record.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>

#include "platform/engine/log.h"

namespace store {
namespace {

// Shaped like the cross-promotion's stored record, plus one field of each other kind.
struct Promo {
    // The initial values here are what Read leaves in a field whose key is missing from the text.
    int32_t ID = 0;
    std::string GameUrl;
    std::string videoUrl;
    std::string NameGame;
    float weight = 1.0f;
    bool seen = false;

    // The visitor v receives each JSON key with a pointer to its member. The order of these calls
    // is the order of the keys in the written text, and a member without a call would be neither
    // written nor read.
    template <class V>
    static void Fields(V& v) {
        v("ID", &Promo::ID);
        v("GameUrl", &Promo::GameUrl);
        v("videoUrl", &Promo::videoUrl);
        v("NameGame", &Promo::NameGame);
        v("weight", &Promo::weight);
        v("seen", &Promo::seen);
    }
    // Memberwise comparison treats -0.0f and 0.0f as equal and NaN as unequal to itself, so the
    // number tests below compare bits or use isnan instead.
    bool operator==(const Promo&) const = default;
};

TEST(JsonRecord, WritesCompactInFieldOrderAndReadsBack) {
    Promo promo{
        -12, "https://example.org/game?id=1&x=\"q\"", "http://example.org/clip.mp4", "Dash \xe2\x9c\x93\n", 0.1f, true};
    const std::string text = JsonRecord::Write(promo);
    // Quotes and the line break come out escaped, while slashes and the UTF-8 check mark stay as
    // they are. The check mark sits in an ordinary literal because a raw one does not take \x
    // escapes. The float 0.1f is written as 0.1, not with the digits of its double value.
    EXPECT_EQ(text, R"({"ID":-12,"GameUrl":"https://example.org/game?id=1&x=\"q\"",)"
                    R"("videoUrl":"http://example.org/clip.mp4","NameGame":"Dash )"
                    "\xe2\x9c\x93"
                    R"(\n","weight":0.1,"seen":true})");
    EXPECT_EQ(JsonRecord::Read<Promo>(text), promo);
}

TEST(JsonRecord, NumbersKeepTheirExactValues) {
    using F = std::numeric_limits<float>;
    // These are values that careless printing loses: a fraction without a finite binary form, the
    // sign of zero, the smallest and largest floats. The literal 16777217 has no float of its own
    // and becomes 16777216 before it is stored.
    for (float weight : {1.0f / 3.0f, -0.0f, F::min(), F::denorm_min(), F::max(), F::lowest(), 16777217.0f}) {
        Promo promo;
        promo.weight = weight;
        auto back = JsonRecord::Read<Promo>(JsonRecord::Write(promo));
        ASSERT_TRUE(back);
        EXPECT_EQ(std::bit_cast<uint32_t>(back->weight), std::bit_cast<uint32_t>(weight)) << weight;
    }
    for (int32_t id : {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()}) {
        Promo promo;
        promo.ID = id;
        EXPECT_EQ(JsonRecord::Read<Promo>(JsonRecord::Write(promo))->ID, id);
    }
    // JSON has no NaN: it is written as null and read back as NaN, never as an unreadable record.
    Promo nan;
    nan.weight = F::quiet_NaN();
    auto back = JsonRecord::Read<Promo>(JsonRecord::Write(nan));
    ASSERT_TRUE(back);
    EXPECT_TRUE(std::isnan(back->weight));
}

TEST(JsonRecord, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored) {
    // The capture shows that neither a missing nor an unknown key is worth a log line.
    engine::LogCapture log;
    auto promo = JsonRecord::Read<Promo>(R"({"NameGame":"Only name","extra":[1,2],"ID":5})");
    ASSERT_TRUE(promo);
    EXPECT_EQ(*promo, (Promo{5, "", "", "Only name", 1.0f, false}));
    EXPECT_EQ(JsonRecord::Read<Promo>("{}"), Promo{});

    Promo existing{9, "g", "v", "n", 2.0f, true};
    // ReadInto starts from the record it is given and not from the defaults: ID turns from 9 to 10
    // and the other fields keep their values.
    ASSERT_TRUE(JsonRecord::ReadInto(R"({"ID":10})", existing));
    EXPECT_EQ(existing, (Promo{10, "g", "v", "n", 2.0f, true}));
    EXPECT_TRUE(log.Lines().empty());
}

TEST(JsonRecord, BadTextGivesNoRecordAndOneErrorLine) {
    struct Bad {
        const char* text;
        const char* logged;
    };
    // The range cases lie just outside the type: 2147483648 is one more than the largest int32_t,
    // and 1e39 is above the largest float, about 3.4e38. Values are not converted between kinds,
    // so "3" is no integer and 1 is no boolean.
    const Bad cases[] = {
        {"", "JSON: cannot read record:"},
        {"{\"ID\":1", "JSON: cannot read record:"},
        {"not json", "JSON: cannot read record:"},
        {"[1,2]", "JSON: cannot read record: expected an object, got array"},
        {"null", "JSON: cannot read record: expected an object, got null"},
        {R"({"ID":"3"})", "JSON: cannot read record: field 'ID' must be an integer in range, got string"},
        {R"({"ID":1.5})", "field 'ID' must be an integer in range, got number"},
        {R"({"ID":2147483648})", "field 'ID' must be an integer in range"},
        {R"({"ID":true})", "field 'ID' must be an integer in range, got boolean"},
        {R"({"GameUrl":7})", "field 'GameUrl' must be a string, got number"},
        {R"({"weight":"1"})", "field 'weight' must be a number in range, got string"},
        {R"({"weight":1e39})", "field 'weight' must be a number in range"},
        {R"({"seen":1})", "field 'seen' must be a boolean, got number"},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.text);
        // A new capture for each case makes the count of one line apply to that case alone.
        engine::LogCapture log;
        EXPECT_FALSE(JsonRecord::Read<Promo>(bad.text));
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains(bad.logged)) << log.Lines()[0];
    }
}

TEST(JsonRecord, FailedReadLeavesTheRecordUntouched) {
    engine::LogCapture log;
    Promo existing{9, "g", "v", "n", 2.0f, true};
    // ID and NameGame are valid and only seen is wrong, so a reader that stored fields as it went
    // would leave a half-changed record.
    EXPECT_FALSE(JsonRecord::ReadInto(R"({"ID":10,"NameGame":"new","seen":"yes"})", existing));
    EXPECT_EQ(existing, (Promo{9, "g", "v", "n", 2.0f, true}));
}

TEST(JsonRecord, TextThatIsNotUtf8IsWrittenWithReplacementCharacters) {
    Promo promo;
    // The byte ff never occurs in UTF-8. It is written as U+FFFD, whose bytes are ef bf bd, so the
    // text read back differs from the one that was set.
    promo.NameGame = "bad \xff byte";
    const std::string text = JsonRecord::Write(promo);
    auto back = JsonRecord::Read<Promo>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->NameGame, "bad \xef\xbf\xbd byte");
}

}  // namespace
}  // namespace store
