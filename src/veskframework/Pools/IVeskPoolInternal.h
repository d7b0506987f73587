#pragma once

namespace Vesk::inline Pools
{
// The registry's view of any pool.
class IVeskPoolInternal
{
public:
    IVeskPoolInternal() = default;
    IVeskPoolInternal(const IVeskPoolInternal&) = delete;
    IVeskPoolInternal& operator=(const IVeskPoolInternal&) = delete;
    virtual ~IVeskPoolInternal() = default;

    virtual void OnNextFrame() = 0;
    virtual void Clear() = 0;

    // False while OnNextFrame would change nothing, which is so for most pools in most frames.
    bool NeedsNextFrame() const { return _needsNextFrame; }

protected:
    bool _needsNextFrame = false;
};
}
