#pragma once

namespace VeskSaves
{
// Marks the root record of a save.
struct IVeskSaveModel
{
    bool operator==(const IVeskSaveModel&) const = default;
};
}
