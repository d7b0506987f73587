#pragma once

#include <concepts>

namespace VeskSaves
{
// Marks the root record of a save.
struct IVeskSaveModel
{
    bool operator==(const IVeskSaveModel&) const = default;
};

template <typename T>
concept SaveModel = std::derived_from<T, IVeskSaveModel>;
}
