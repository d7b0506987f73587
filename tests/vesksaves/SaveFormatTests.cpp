/*
 * Checks the binary save format from both sides: records go out as CBOR maps of their described
 * fields and come back equal, and the reader refuses malformed, oversized or out-of-range input
 * with a reason. Readable inputs are given as JSON text and turned into CBOR by FromJson, while
 * shapes that JSON cannot express are spelled out as bytes. Car supplies the defaults that missing
 * fields fall back on.
 */
#include "vesksaves/SaveFormatImpl.h"

#include <boost/describe/class.hpp>
#include <gmock/gmock.h>

#include <bit>
#include <climits>
#include <cmath>
#include <set>

namespace VeskSaves
{
namespace
{
using namespace std::string_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

enum class EColor
{
    Red,
    Blue,
};

struct Wheel
{
    float Wear = 0;
    bool IsFlat = false;

    bool operator==(const Wheel&) const = default;
};
BOOST_DESCRIBE_STRUCT(Wheel, (), (Wear, IsFlat))

struct Car : IVeskSaveModel
{
    std::optional<std::string> Name;
    int Km = 7;
    float Fuel = 0;
    std::vector<Wheel> Wheels;
    std::set<EColor> Colors;

    bool operator==(const Car&) const = default;
};
BOOST_DESCRIBE_STRUCT(Car, (), (Name, Km, Fuel, Wheels, Colors))

using Format = SaveFormat<Car>;

std::string FromJson(const char* json)
{
    return Cbor::Write(Cbor::Value::parse(json));
}

std::string Repeat(const std::string& piece, int count)
{
    std::string bytes;
    for (int i = 0; i < count; ++i)
        bytes += piece;
    return bytes;
}

std::string MapOfManyKeys()
{
    auto map = Cbor::Value::object();
    for (int i = 0; i < 2000; ++i)
        map[std::to_string(i)] = 0;
    return Cbor::Write(map);
}

TEST(SaveFormat, WritesRecordsAsMapsOfTheirFieldsAndReadsThemBack)
{
    const Car car{.Name = "Жук", .Km = -3, .Fuel = 0.5f, .Wheels = {{0.25f, true}}, .Colors = {EColor::Blue}};

    const std::string bytes = Format::Encode(car);

    // 0.5 and 0.25 are exact in binary, so the dump shows them without extra digits. Keys follow
    // the described order, and Blue is stored as its number, 1.
    EXPECT_EQ(Cbor::Value::from_cbor(bytes).dump(),
              R"({"Name":"Жук","Km":-3,"Fuel":0.5,"Wheels":[{"Wear":0.25,"IsFlat":true}],"Colors":[1]})");
    EXPECT_EQ(Format::Decode(bytes), car);
    EXPECT_EQ(Format::Decode(Format::Encode({})), Car{});
}

TEST(SaveFormat, KeepsEveryBitOfAFloat)
{
    using Limits = std::numeric_limits<float>;
    // Bits are compared because -0.0f == 0.0f would hide a lost sign.
    for (const float fuel : {0.1f, -0.0f, 16777215.0f, Limits::denorm_min(), Limits::max(), Limits::lowest()})
        EXPECT_EQ(std::bit_cast<unsigned>(Format::Decode(Format::Encode({.Fuel = fuel}))->Fuel),
                  std::bit_cast<unsigned>(fuel));
}

TEST(SaveFormat, GivesMissingFieldsTheirDefaultsAndIgnoresUnknownOnes)
{
    // Colors is null and counts as missing, as does the absent Km, which stays 7. Fuel arrives as
    // a whole number, and the unknown Roof is skipped along with its nested content.
    EXPECT_EQ(Format::Decode(FromJson(R"({"Roof":[1,{"a":2}],"Fuel":3,"Colors":null,"Wheels":[{"IsFlat":true}]})")),
              (Car{.Km = 7, .Fuel = 3, .Wheels = {{.IsFlat = true}}}));
}

TEST(SaveFormat, ReadsAWholeNumberStoredAsAFloatIntoAnInteger)
{
    // 16777217 is 2^24 + 1, which a float cannot hold, so the value must not pass through one on
    // its way to the int.
    EXPECT_EQ(Format::Decode(FromJson(R"({"Km":16777217.0})")), Car{.Km = 16777217});
    EXPECT_EQ(Format::Decode(FromJson(R"({"Km":-2147483648.0})")), Car{.Km = INT_MIN});
}

TEST(SaveFormat, ReadsIndefiniteLengths)
{
    EXPECT_EQ(Format::Decode("\xBF\x7F\x61K\x61m\xFF\x05\xFF"), Car{.Km = 5});
}

TEST(SaveFormat, RefusesBadBytesAndSaysWhy)
{
    // Limits are tried just past the edge: 2147483648 is INT_MAX + 1, and 1e39 fits a double but
    // not a float. Half a million nested openings must be refused before recursion could use up
    // the stack. In the byte literals, the split before Fuel keeps F out of the hex escape, and
    // the s suffix keeps the final zero byte.
    const std::pair<std::string, const char*> cases[] = {
        {FromJson("[]"), "the root: expected a record"},
        {FromJson(R"({"Km":1.5})"), "Km: expected a 32-bit integer"},
        {FromJson(R"({"Km":2147483648})"), "Km: expected a 32-bit integer"},
        {FromJson(R"({"Km":-2147483649})"), "Km: expected a 32-bit integer"},
        {FromJson(R"({"Km":2147483648.0})"), "Km: expected a 32-bit integer"},
        {FromJson(R"({"Fuel":1e39})"), "Fuel: expected a finite number"},
        {"\xA1\x64"
         "Fuel\xF9\x7E\x00"s,
         "Fuel: expected a finite number"},
        {FromJson(R"({"Name":1})"), "Name: expected a text"},
        {FromJson(R"({"Wheels":{}})"), "Wheels: expected an array"},
        {FromJson(R"({"Wheels":[{"IsFlat":1}]})"), "IsFlat: expected a flag"},
        {FromJson("{}") + "more", "expected end of input"},
        {Repeat("\x81", 500'000), "nested too deeply"},
        {Repeat("\x7F", 500'000), "nested too deeply"},
        {Repeat("\xC6", 500'000), "holds a tag"},
        {"\x9B\x7F\xFF\xFF\xFF\xFF\xFF\xFF\xFF", "cut short"},
        {"\x7B\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", "cut short"},
        {"\x9F" + Repeat("\xA0", 500'000) + "\xFF", "too many values"},
        {MapOfManyKeys(), "too many keys"},
        {std::string(MAX_SAVE_SIZE + 1, 'x'), "too large"},
    };
    for (const auto& [bytes, reason] : cases)
        EXPECT_THAT([&] { Format::Decode(bytes); }, ThrowsMessage<std::exception>(HasSubstr(reason)));
}

TEST(SaveFormat, RefusesAFileCutAtAnyByte)
{
    const std::string bytes = Format::Encode({.Name = "Bean", .Km = 100'000, .Wheels = {{}, {}}});
    // Stops short of the full size, so each cut loses at least one byte; size 0 is an empty file.
    for (std::size_t size = 0; size < bytes.size(); ++size)
        EXPECT_THROW(Format::Decode(bytes.substr(0, size)), std::runtime_error) << size;
}

TEST(SaveFormat, RefusesToWriteWhatItCouldNotRead)
{
    EXPECT_THROW(Format::Encode({.Fuel = INFINITY}), std::runtime_error);
    EXPECT_THROW(Format::Encode({.Wheels = std::vector<Wheel>(20'000)}), std::runtime_error);
}
}
}
