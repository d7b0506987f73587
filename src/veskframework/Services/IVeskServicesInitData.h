#pragma once

namespace Vesk::inline Services
{
// The object handed to every service's InitImpl, which casts it to the view it expects.
class IVeskServicesInitData
{
public:
    virtual ~IVeskServicesInitData() = default;
};
}
