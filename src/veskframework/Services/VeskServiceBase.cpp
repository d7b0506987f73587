/*
 * Takes a service through its single initialisation and uses the state to detect a cycle of
 * dependencies.
 */
#include "veskframework/Services/VeskServiceBase.h"

#include "veskframework/Common/VeskTypeName.h"

#include <stdexcept>

namespace Vesk::inline Services
{
void VeskServiceBase::Init(IVeskServicesInitData& initData, IVeskServicesContext& container)
{
    if (_state == EState::Inited)
        throw std::runtime_error("service " + TypeName(typeid(*this)) + " is already inited");
    if (_state == EState::Initing)
    {
        throw std::runtime_error("services " + TypeName(typeid(*this)) +
                                 " is already initing, perhaps, there is some cycling dependencies in init");
    }

    // Set before InitImpl, so that a dependency leading back here throws above instead of
    // recursing without end.
    _state = EState::Initing;
    InitImpl(initData, container);
    _state = EState::Inited;
}
}
