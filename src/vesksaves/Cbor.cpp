#include "vesksaves/Cbor.h"

#include "vesksaves/SaveFormat.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <stdexcept>

namespace VeskSaves::Cbor
{
namespace
{
constexpr int MAX_DEPTH = 16;
constexpr int MAX_VALUES = 1 << 16;

// Maps that keep their order are searched from the start, so filling one takes quadratic time.
constexpr std::uint64_t MAX_MAP_KEYS = 1 << 10;

void Require(bool condition, const char* fault)
{
    if (!condition)
        throw std::runtime_error(fault);
}

// Walks the nesting of CBOR bytes without building anything. The parser recurses without a limit, even into the
// chunks of a string, where its callbacks cannot stop it, so the bounds have to be checked beforehand.
class BoundsCheck
{
public:
    explicit BoundsCheck(std::string_view bytes) : _rest(bytes) {}

    void SkipValue(int depth)
    {
        Require(depth <= MAX_DEPTH, "the data is nested too deeply");
        Require(++_values <= MAX_VALUES, "the data holds too many values");

        const auto head = static_cast<std::uint8_t>(Take(1).front());
        const auto major = static_cast<EMajor>(head >> 5);
        const std::optional<std::uint64_t> length = TakeArgument(head & 0x1F);
        const bool isString = major == EMajor::Bytes || major == EMajor::Text;

        Require(major != EMajor::Tag, "the data holds a tag");
        if (isString && length)
            Take(*length);
        else if (isString || major == EMajor::Array || major == EMajor::Map)
            SkipItems(length, major == EMajor::Map, depth + 1);
    }

private:
    enum class EMajor
    {
        Bytes = 2,
        Text,
        Array,
        Map,
        Tag,
    };

    void SkipItems(std::optional<std::uint64_t> count, bool arePairs, int depth)
    {
        for (std::uint64_t done = 0; count ? done < *count : !TryTakeBreak(); ++done)
        {
            SkipValue(depth);
            if (!arePairs)
                continue;
            Require(done < MAX_MAP_KEYS, "a map holds too many keys");
            SkipValue(depth);
        }
    }

    // Gives nothing for an indefinite length.
    std::optional<std::uint64_t> TakeArgument(int info)
    {
        if (info < 24)
            return info;
        if (info == 31)
            return std::nullopt;
        Require(info < 28, "the data is not CBOR");

        std::uint64_t argument = 0;
        for (const char byte : Take(1u << (info - 24)))
            argument = argument << 8 | static_cast<std::uint8_t>(byte);
        return argument;
    }

    bool TryTakeBreak()
    {
        if (!_rest.starts_with('\xFF'))
            return false;
        Take(1);
        return true;
    }

    std::string_view Take(std::uint64_t count)
    {
        Require(count <= _rest.size(), "the data is cut short");
        const std::string_view taken = _rest.substr(0, count);
        _rest.remove_prefix(count);
        return taken;
    }

    std::string_view _rest;
    int _values = 0;
};
}

std::string Write(const Value& value)
{
    std::string bytes;
    Value::to_cbor(value, bytes);
    return bytes;
}

Value Read(std::string_view bytes)
{
    Require(bytes.size() <= MAX_SAVE_SIZE, "the data is too large");
    BoundsCheck(bytes).SkipValue(0);
    return Value::from_cbor(bytes);
}
}
