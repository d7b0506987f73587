#pragma once

#include "veskframework/Common/VeskTypeMap.h"
#include "veskframework/Services/VeskServiceBase.h"

namespace Vesk::inline Services
{
// Owns the one instance of each service class, created on first request.
class VeskServicesContext final : public IVeskServicesContext
{
public:
    explicit VeskServicesContext(IVeskServicesInitData& initData) : _initData(initData) {}

    // The one T, initialised.
    template <class T>
    T& Get()
    {
        T& service = Register<T>();
        EnsureInited(service);
        return service;
    }

    // Initialises the services that only a lazy handle has asked for. They may not ask for further ones.
    void FinalizeInit();

private:
    VeskServiceBase& GetOrAdd(std::type_index type, ServiceFactory create) override;
    void EnsureInited(VeskServiceBase& service) override;

    IVeskServicesInitData& _initData;
    VeskTypeMap<VeskServiceBase> _typeToService;
};
}
