#pragma once

namespace TamrelModules::inline Analytics::inline Sdks
{
// The social network's SDK, which only has to be started.
class ISocialSdk
{
public:
    virtual ~ISocialSdk() = default;

    virtual void Init() = 0;
};
}
