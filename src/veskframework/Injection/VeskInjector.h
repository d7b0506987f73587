#pragma once

#include "veskframework/Injection/VeskFieldSources.h"
#include "veskframework/Reflection/VeskDescribe.h"

#include <typeindex>
#include <unordered_map>

namespace Vesk::inline Injection
{
// Fills the fields that a class lists with VESK_INJECT. The sources keep one object for each field type, so all
// fields of a type share it.
class VeskInjector
{
public:
    // The object provides every field type whose VeskFieldSource names its class. The first of a class wins.
    template <class TSource>
    void AddSource(TSource& source)
    {
        _sources.try_emplace(typeid(TSource), &source);
    }

    // A field without a source keeps its value.
    template <class TTarget>
    void InjectInto(TTarget& target) const
    {
        VeskFieldsList::ForEach(target, [this](auto& field) { TryInjectIntoField(field); });
    }

private:
    template <class TField>
    void TryInjectIntoField(TField& field) const
    {
        using FieldSource = VeskFieldSource<TField>;
        if constexpr (requires { typename FieldSource::Source; })
        {
            using Source = typename FieldSource::Source;
            if (void* source = FindSource(typeid(Source)))
                field = FieldSource::Retrieve(*static_cast<Source*>(source));
        }
    }

    void* FindSource(std::type_index sourceType) const;

    std::unordered_map<std::type_index, void*> _sources;
};
}
