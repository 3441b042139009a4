/*
 * Checks how described structs turn into JSON text and back. Row and Sample hold a range of member
 * kinds, the tests compare the exact stored text, and FaultOf turns a reading error into a string
 * so that its path and reason can be checked.
 */
#include "core/json/json.h"

#include <gmock/gmock.h>

#include "core/json/ordered_map.h"
#include "core/time/date_time.h"

namespace Zuvo {
namespace {

// The values leave a gap and one is negative, so writing a position instead of the value would
// show.
enum class Kind { None = -1, Rare = 2 };
BOOST_DESCRIBE_ENUM(Kind, None, Rare)

struct Row {
    // Not zero, so a reader that clears a missing or null member is caught.
    int amount = 7;
    Kind kind = Kind::None;

    // Reading a Row consults this check once the members are filled: an amount of 13 in entry a
    // yields "rows.a: unlucky".
    std::string FindFault() const { return amount == 13 ? "unlucky" : ""; }
};
BOOST_DESCRIBE_STRUCT(Row, (), (amount, kind))

struct Sample {
    std::string name;
    float share = 0;
    double whole = 0;
    std::vector<bool> flags;
    std::array<int, 2> pair{};
    OrderedMap<Row> rows;
    std::optional<std::vector<int>> unset;
    DateTime when;
    TimeSpan offset;
};
BOOST_DESCRIBE_STRUCT(Sample, (), (name, share, whole, flags, pair, rows, unset, when, offset))

std::string FaultOf(const std::string& text, Json::Reading reading) {
    try {
        Json::FromText<Sample>(text, reading);
    } catch (const Json::Error& error) {
        return error.what();
    }
    return "";
}

TEST(Json, WritesAndReadsTheStoredForm) {
    Sample sample{.name = "Zoë \"Z\"", .share = 0.1f, .whole = 1, .flags = {true, false}, .pair = {-1, 72}};
    // z goes in before a, and the text must keep that order rather than sort the keys.
    sample.rows["z"] = {1, Kind::Rare};
    sample.rows["a"] = {};
    sample.offset = TimeSpan::FromHours(5.5);
    const std::string text =
        R"({"name":"Zoë \"Z\"","share":0.1,"whole":1.0,"flags":[true,false],)"
        R"("pair":[-1,72],"rows":{"z":{"amount":1,"kind":2},"a":{"amount":7,"kind":-1}},)"
        R"("unset":null,"when":"0001-01-01T00:00:00","offset":"05:30:00"})";

    EXPECT_EQ(Utility::SerializeObject(sample), text);
    EXPECT_EQ(Utility::SerializeObject(Utility::DeserializeObject<Sample>(text)), text);
    // The plain form writes an unset vector as an empty list, where the stored form has null.
    EXPECT_THAT(Utility::SerializePlainRecord(sample), testing::HasSubstr(R"("unset":[])"));
}

TEST(Json, MissingNullAndUnknownMembersAreTolerated) {
    const auto row = Utility::DeserializeObject<Row>(R"({"later":[1],"amount":null,"kind":"Rare"})");
    EXPECT_EQ(row.amount, 7);
    EXPECT_EQ(row.kind, Kind::Rare);
    EXPECT_FALSE(Utility::DeserializeObject<std::optional<Row>>(""));
    EXPECT_FALSE(Utility::DeserializeObject<std::optional<Row>>("null"));
}

TEST(Json, AFaultNamesItsEntry) {
    // Even lenient reading refuses these. 4294967296 is 2^32, one past the largest unsigned 32-bit
    // number, and the 100,000 brackets must end in an error rather than exhaust the stack.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"rows":{"a":{"amount":"1"}}})", "rows.a.amount: expected a whole number"},
        {R"({"rows":{"a":{"amount":4294967296}}})", "rows.a.amount: the number is out of range"},
        {R"({"rows":{"a":{"amount":13}}})", "rows.a: unlucky"},
        {R"({"rows":{"a":{"kind":"Epic"}}})", "rows.a.kind: unknown name 'Epic'"},
        {R"({"flags":[true,1]})", "flags[1]: expected true or false"},
        {R"({"pair":[1]})", "pair: expected 2 entries"},
        {R"({"when":"soon"})", "when: expected a date"},
        {R"({"name":)", "line 1"},
        {"null", "no value"},
        {std::string(100'000, '['), "nested too deeply"},
    };
    for (const auto& [text, fault] : cases)
        EXPECT_THAT(FaultOf(text, Json::Reading::Lenient), testing::HasSubstr(fault));
    EXPECT_EQ(FaultOf(R"({"nmae":""})", Json::Reading::Strict), "nmae: unknown entry");
}

}  // namespace
}  // namespace Zuvo
