#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Engine
{
// Keeps a handler subscribed to an event for as long as it lives. Either side may go first.
class [[nodiscard]] Subscription
{
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<void> handler) : _handler(std::move(handler)) {}
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription&&) = default;

    void Reset() { _handler.reset(); }

private:
    std::shared_ptr<void> _handler;
};

// Calls its handlers in the order in which they subscribed. For the frame-loop thread only.
template <typename... Args>
class Event
{
public:
    using Handler = std::function<void(Args...)>;

    Subscription Subscribe(Handler handler)
    {
        std::erase_if(_handlers, [](const auto& weak) { return weak.expired(); });
        auto shared = std::make_shared<Handler>(std::move(handler));
        _handlers.push_back(shared);
        return Subscription(std::move(shared));
    }

    void Raise(Args... args) const
    {
        // A copy, because a handler may subscribe another or destroy the event's owner.
        const auto handlers = _handlers;
        for (const auto& weak : handlers)
            if (const auto handler = weak.lock())
                (*handler)(args...);
    }

private:
    std::vector<std::weak_ptr<Handler>> _handlers;
};
}
