#pragma once

#include "veskframework/Services/IVeskServicesContext.h"
#include "veskframework/Services/IVeskServicesInitData.h"

namespace Vesk::inline Services
{
// A long-lived object that holds one area of state operations and is initialised exactly once.
class VeskServiceBase
{
public:
    VeskServiceBase(const VeskServiceBase&) = delete;
    VeskServiceBase& operator=(const VeskServiceBase&) = delete;
    virtual ~VeskServiceBase() = default;

protected:
    VeskServiceBase() = default;

    virtual void InitImpl(IVeskServicesInitData& initData, IVeskServicesContext& services) = 0;

private:
    friend class VeskServicesContext;

    enum class EState
    {
        None,
        Initing,
        Inited
    };

    void Init(IVeskServicesInitData& initData, IVeskServicesContext& container);

    EState _state = EState::None;
};
}
