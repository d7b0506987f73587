#pragma once

#include "engine/core/Event.h"

#include <mutex>

namespace Engine
{
// An event that any thread may subscribe to or leave. No lock is held while its handlers run.
template <typename... Args>
class SharedEvent
{
public:
    Subscription Subscribe(typename Event<Args...>::Handler handler)
    {
        const std::scoped_lock lock(_mutex);
        return _event.Subscribe(std::move(handler));
    }

    void Clear()
    {
        const std::scoped_lock lock(_mutex);
        _event = {};
    }

    void Raise(Args... args) const { Snapshot().Raise(args...); }

private:
    Event<Args...> Snapshot() const
    {
        const std::scoped_lock lock(_mutex);
        return _event;
    }

    mutable std::mutex _mutex;
    Event<Args...> _event;
};
}
