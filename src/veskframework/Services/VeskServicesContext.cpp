/*
 * Creates services on request and initialises them when needed, passing itself along so that a
 * service can reach others during its own initialisation.
 */
#include "veskframework/Services/VeskServicesContext.h"

#include <stdexcept>

namespace Vesk::inline Services
{
void VeskServicesContext::FinalizeInit()
{
    const auto& services = _typeToService.All();
    const std::size_t count = services.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        EnsureInited(*services[i]);
        // An InitImpl can add a service through GetLazy, and the loop, bound to the old count,
        // would not reach it.
        if (services.size() != count)
            throw std::logic_error("services were modified during enumeration");
    }
}

VeskServiceBase& VeskServicesContext::GetOrAdd(std::type_index type, ServiceFactory create)
{
    return _typeToService.GetOrAdd(type, create);
}

void VeskServicesContext::EnsureInited(VeskServiceBase& service)
{
    if (service._state != VeskServiceBase::EState::Inited)
        service.Init(_initData, *this);
}
}
