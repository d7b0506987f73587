#include "veskframework/Injection/VeskInjector.h"

namespace Vesk::inline Injection
{
const std::any* VeskInjector::Resolve(std::type_index fieldType, std::type_index sourceType, Retriever retrieve)
{
    if (const auto cached = _fieldTypeToObject.find(fieldType); cached != _fieldTypeToObject.end())
        return &cached->second;

    const auto source = _sources.find(sourceType);
    if (source == _sources.end())
        return nullptr;
    return &_fieldTypeToObject.emplace(fieldType, retrieve(source->second)).first->second;
}
}
