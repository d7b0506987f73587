/*
 * Finds a registered source by class; null makes the injector skip the field.
 */
#include "veskframework/Injection/VeskInjector.h"

namespace Vesk::inline Injection
{
void* VeskInjector::FindSource(std::type_index sourceType) const
{
    const auto source = _sources.find(sourceType);
    return source == _sources.end() ? nullptr : source->second;
}
}
