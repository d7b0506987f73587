#pragma once

#include "vesksaves/IVeskSaveModel.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace VeskSaves
{
constexpr std::size_t MAX_SAVE_SIZE = 1 << 20;

// The bytes of a save: plain CBOR, in which a record is a map keyed by its field names. Both directions throw on
// failure. One source file for each root type includes SaveFormatImpl.h and instantiates this class.
template <SaveModel T>
struct SaveFormat
{
    // Refuses a model that could not be read back.
    static std::string Encode(const T& model);

    // Gives nothing for a file that holds a null. A field that is missing or null keeps its default, and an unknown
    // one is ignored.
    static std::optional<T> Decode(std::string_view bytes);
};
}
