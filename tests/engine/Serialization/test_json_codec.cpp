/*
 * Pins down how C++ values become JSON text and how that text is read back into them. The sample
 * structs list their members once, in a VisitFields template, and the visitor passed in decides
 * whether a member is written or read. Json::Read fills an existing object, so what the object
 * held beforehand matters to several tests. Settings can keep default values in the output or hand
 * a type over to a converter, and errors are judged by the field path in their message.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Serialization/Json.h"
#include "Engine/Serialization/TypeName.h"

namespace {

using Engine::JsonError;
using Engine::JsonSettings;
using Engine::JsonValue;
namespace Json = Engine::Json;

// The value 1 is skipped, so the 2 expected in the output must be the enumerator's number and not
// its position.
enum class Kind { None = 0, Fast = 2 };

struct Inner {
    int level = 0;
    std::string label;
    template <class V> void VisitFields(V& v) {
        v.Field("level", level);
        v.Field("label", label);
    }
};

struct BaseRecord {
    int id = 0;
    template <class V> void VisitFields(V& v) { v.Field("id", id); }
};

// Holds one member for each kind of value the codec is tested with. The order of the Field calls
// is the order in the written text, which several tests compare exactly.
struct Record : BaseRecord {
    static constexpr std::string_view kTypeName = "Tests.Sample.Record";
    int count = 0;
    bool flag = false;
    Kind kind = Kind::None;
    float ratio = 0;
    double exact = 0;
    std::uint8_t small = 0;
    std::int64_t big = 0;
    std::string name;
    std::vector<int> numbers;
    std::vector<Inner> inners;
    Inner inner;
    std::optional<int> maybe;
    std::shared_ptr<Inner> pointer;
    Engine::Vector3 position{0, 0, 0};
    Engine::Color tint;
    // Not passed to Field below, so the codec neither writes nor reads it.
    int derivedNotVisited = 0;

    template <class V> void VisitFields(V& v) {
        // Puts id ahead of this struct's own members. Without the call, id would be missing from
        // the JSON in both directions.
        BaseRecord::VisitFields(v);
        v.Field("count", count);
        v.Field("flag", flag);
        v.Field("kind", kind);
        v.Field("ratio", ratio);
        v.Field("exact", exact);
        v.Field("small", small);
        v.Field("big", big);
        v.Field("name", name);
        v.Field("numbers", numbers);
        v.Field("inners", inners);
        v.Field("inner", inner);
        v.Field("maybe", maybe);
        v.Field("pointer", pointer);
        v.Field("position", position);
        v.Field("tint", tint);
    }
};

TEST(JsonCodec, TypeNames) {
    EXPECT_EQ(Engine::TypeName<Record>(), "Tests.Sample.Record");
    // The simple name is what follows the last dot.
    EXPECT_EQ(Engine::SimpleTypeName<Record>(), "Record");
}

// Zero numbers, false, a zero enum and empty pointers or optionals are left out. The rule also
// works inside a struct: inner loses its level but keeps its empty label. Vector3 and Color are
// written in full, zeros included.
TEST(JsonCodec, DefaultsAreLeftOutButStringsVectorsAndStructsStay) {
    Record r;
    EXPECT_EQ(Json::Write(r),
              R"({"name":"","numbers":[],"inners":[],"inner":{"label":""},)"
              R"("position":{"x":0.0,"y":0.0,"z":0.0},"tint":{"r":0.0,"g":0.0,"b":0.0,"a":1.0}})");
}

TEST(JsonCodec, WithoutSkippingDefaultsZerosAreWrittenButEmptyOptionalsAreNot) {
    Record r;
    JsonSettings settings;
    // Brings back the zeros, but an empty optional or pointer still gets no member, not even a
    // null.
    settings.skipDefaults = false;
    JsonValue json = Json::ToJson(r, settings);
    EXPECT_EQ(json["count"], 0);
    EXPECT_EQ(json["flag"], false);
    EXPECT_EQ(json["kind"], 0);
    EXPECT_FALSE(json.contains("maybe"));
    EXPECT_FALSE(json.contains("pointer"));
}

TEST(JsonCodec, MembersInDeclarationOrderBaseFirst) {
    Record r;
    r.id = 1;
    r.count = 2;
    r.kind = Kind::Fast;
    const std::string text = Json::Write(r);
    // rfind with position 0 can match only at the very start, so this is a starts-with check. flag
    // is still false and therefore missing between count and kind.
    EXPECT_EQ(text.rfind(R"({"id":1,"count":2,"kind":2,"name":"")", 0), 0u) << text;
}

TEST(JsonCodec, RoundTripOfEverySupportedKind) {
    Record r;
    r.id = -5;
    r.count = 7;
    r.flag = true;
    r.kind = Kind::Fast;
    r.ratio = 0.1f;
    r.exact = 2.5;
    // 255 and INT64_MIN sit at the edge of their types, so a detour through a narrower type or
    // through double limits would show.
    r.small = 255;
    r.big = INT64_MIN;
    r.name = "Ünïcode \"quoted\"";
    r.numbers = {3, 0, -1};
    r.inners = {{1, "a"}, {2, "b"}};
    r.inner = {9, "in"};
    // A present zero is not an empty optional. If it were dropped as a default, back.maybe would
    // come back empty.
    r.maybe = 0;
    r.pointer = std::make_shared<Inner>(Inner{4, "p"});
    r.position = {1.5f, -2, 3};
    // The zero alpha differs from the default of 1, so leaving it out would change the colour on
    // reading.
    r.tint = {0.25f, 0.5f, 0.75f, 0};

    const std::string text = Json::Write(r);
    // Widened to double, 0.1f would print as 0.10000000149011612; the text must be the short form
    // that still reads back as the same float.
    EXPECT_NE(text.find(R"("ratio":0.1,)"), std::string::npos) << text;

    Record back;
    Json::Read(text, back);
    EXPECT_EQ(back.id, -5);
    EXPECT_EQ(back.count, 7);
    EXPECT_TRUE(back.flag);
    EXPECT_EQ(back.kind, Kind::Fast);
    EXPECT_EQ(back.ratio, 0.1f);
    EXPECT_EQ(back.exact, 2.5);
    EXPECT_EQ(back.small, 255);
    EXPECT_EQ(back.big, INT64_MIN);
    EXPECT_EQ(back.name, r.name);
    EXPECT_EQ(back.numbers, r.numbers);
    ASSERT_EQ(back.inners.size(), 2u);
    EXPECT_EQ(back.inners[1].label, "b");
    EXPECT_EQ(back.inner.level, 9);
    EXPECT_EQ(back.maybe, std::optional<int>(0));
    ASSERT_TRUE(back.pointer);
    EXPECT_EQ(back.pointer->level, 4);
    EXPECT_EQ(back.position, r.position);
    EXPECT_EQ(back.tint, r.tint);
}

TEST(JsonCodec, AbsentMembersKeepTheirValueAndUnknownOnesAreIgnored) {
    Record r;
    r.count = 3;
    r.name = "kept";
    r.numbers = {1, 2};
    r.position = {1, 2, 3};
    // Only y is given, so position goes from (1, 2, 3) to (1, 9, 3): a nested struct is merged,
    // not replaced. The unknown member is skipped together with its array.
    Json::Read(R"({"id":4,"unknown":[1,2],"position":{"y":9}})", r);
    EXPECT_EQ(r.id, 4);
    EXPECT_EQ(r.count, 3);
    EXPECT_EQ(r.name, "kept");
    EXPECT_EQ(r.numbers, (std::vector<int>{1, 2}));
    EXPECT_EQ(r.position, Engine::Vector3(1, 9, 3));
}

TEST(JsonCodec, ReadVectorsReplaceAndNullsEmpty) {
    Record r;
    r.numbers = {1, 2};
    r.maybe = 3;
    r.pointer = std::make_shared<Inner>();
    // A vector is replaced as a whole, so {1, 2} read from [5] becomes {5}. An explicit null
    // empties an optional or pointer, whereas an absent member would leave it alone.
    Json::Read(R"({"numbers":[5],"maybe":null,"pointer":null})", r);
    EXPECT_EQ(r.numbers, std::vector<int>{5});
    EXPECT_FALSE(r.maybe);
    EXPECT_FALSE(r.pointer);
}

TEST(JsonCodec, IntegralFloatTokensReadIntoIntegers) {
    Record r;
    // 4.0 and 1e2 are floating-point tokens, accepted because their values are whole; 4.5 is
    // refused in the next test.
    Json::Read(R"({"count":4.0,"small":1e2})", r);
    EXPECT_EQ(r.count, 4);
    EXPECT_EQ(r.small, 100);
}

TEST(JsonCodec, BadTextAndMistypedFieldsThrowNamingTheField) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // 3000000000 is above the int limit of 2147483647, and -1 is below the range of uint8_t, so
    // both must be refused and not wrapped. Indexes count from 0: in inners the empty first
    // element is fine and the error belongs to inners[1]. The first two texts fail before any
    // field is reached, so no field is named.
    const Case cases[] = {
        {"{\"count\":", "unreadable JSON"},
        {"[1]", "expected an object"},
        {R"({"count":"3"})", "field 'count': expected an integer"},
        {R"({"count":4.5})", "field 'count'"},
        {R"({"count":3000000000})", "field 'count': integer out of range"},
        {R"({"small":-1})", "field 'small': integer out of range"},
        {R"({"flag":1})", "field 'flag'"},
        {R"({"name":5})", "field 'name': expected a string"},
        {R"({"numbers":[1,"a"]})", "field 'numbers[1]'"},
        {R"({"inners":[{},{"level":true}]})", "field 'inners[1].level'"},
        {R"({"inner":{"label":[]}})", "field 'inner.label'"},
        {R"({"position":{"z":"far"}})", "field 'position.z'"},
        {R"({"inner":3})", "field 'inner': expected an object"},
    };
    for (const Case& c : cases) {
        Record r;
        try {
            Json::Read(c.text, r);
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const JsonError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << c.text << " -> " << e.what();
        }
    }
}

// Writes an Inner as "level:label" text.
class InnerAsText : public Engine::JsonConverter<Inner> {
public:
    // Counts reads that start without an existing value; mutable because ReadJson is const.
    mutable int freshReads = 0;

protected:
    // A null value stands for an empty pointer and is written as "none".
    void WriteJson(JsonValue& out, const Inner* value) const override {
        out = value ? std::to_string(value->level) + ":" + value->label : "none";
    }
    // A string is split at its first colon: "3:c" gives level 3 and label "c". The text before the
    // colon must start with a number, since std::stoi throws otherwise. Any token that isn't a
    // string leaves the existing value as it was, or gives a default Inner if there is none.
    Inner ReadJson(const JsonValue& token, const Inner* existing) const override {
        if (!existing) ++freshReads;
        if (!token.is_string()) return existing ? *existing : Inner{};
        const std::string text = token.get<std::string>();
        const auto colon = text.find(':');
        return Inner{std::stoi(text.substr(0, colon)), text.substr(colon + 1)};
    }
};

// Reaches Inner in three ways: directly, through pointers in a vector and through a single
// pointer. One converter for Inner has to serve them all.
struct Holder {
    Inner one;
    std::vector<std::shared_ptr<Inner>> many;
    std::shared_ptr<Inner> single;
    template <class V> void VisitFields(V& v) {
        v.Field("one", one);
        v.Field("many", many);
        v.Field("single", single);
    }
};

TEST(JsonCodec, ConvertersComeFirstForMembersAndElements) {
    auto converter = std::make_shared<InnerAsText>();
    JsonSettings settings;
    // The test keeps its own pointer to the converter so that it can read freshReads at the end.
    settings.converters.push_back(converter);

    Holder h;
    h.many = {std::make_shared<Inner>(Inner{2, "b"}), nullptr};
    EXPECT_EQ(Json::Write(h, settings), R"({"one":"0:","many":["2:b","none"]})");

    Holder back;
    back.one = {5, "old"};
    // The 7 is not a string, so one keeps {5, "old"}. "3:c" and "8:s" fill new objects, which
    // makes the two fresh reads.
    Json::Read(R"({"one":7,"many":["3:c"],"single":"8:s"})", back, settings);
    EXPECT_EQ(back.one.level, 5) << "the converter kept the existing value";
    ASSERT_EQ(back.many.size(), 1u);
    EXPECT_EQ(back.many[0]->label, "c");
    ASSERT_TRUE(back.single);
    EXPECT_EQ(back.single->level, 8);
    EXPECT_EQ(converter->freshReads, 2) << "new pointer targets have no existing value";
}

}  // namespace
