#pragma once

#include "veskframework/Injection/VeskFieldSources.h"
#include "veskframework/Reflection/VeskDescribe.h"

#include <any>
#include <typeindex>
#include <unordered_map>

namespace Vesk::inline Injection
{
// Fills the fields that a class lists with VESK_INJECT. Each field type is resolved once and its value shared.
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
    void InjectInto(TTarget& target)
    {
        VeskFieldsList::ForEach(target, [this](auto& field) { TryInjectIntoField(field); });
    }

private:
    using Retriever = std::any (*)(void* source);

    template <class TField>
    void TryInjectIntoField(TField& field)
    {
        using FieldSource = VeskFieldSource<TField>;
        if constexpr (requires { typename FieldSource::Source; })
        {
            using Source = typename FieldSource::Source;
            const Retriever retrieve = [](void* source) {
                return std::any(FieldSource::Retrieve(*static_cast<Source*>(source)));
            };
            if (const std::any* value = Resolve(typeid(TField), typeid(Source), retrieve))
                field = std::any_cast<TField>(*value);
        }
    }

    const std::any* Resolve(std::type_index fieldType, std::type_index sourceType, Retriever retrieve);

    std::unordered_map<std::type_index, void*> _sources;
    std::unordered_map<std::type_index, std::any> _fieldTypeToObject;
};
}
