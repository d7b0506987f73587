#pragma once

#include <memory>
#include <stdexcept>
#include <typeindex>

namespace Vesk::inline Services
{
class VeskServiceBase;

template <class T>
class VeskServiceLazy;

// What a service sees of the other services: handles that resolve on first use.
class IVeskServicesContext
{
public:
    virtual ~IVeskServicesContext() = default;

    // Creates T if there is none yet, without initialising it.
    template <class T>
    VeskServiceLazy<T> GetLazy()
    {
        return VeskServiceLazy<T>(*this, Register<T>());
    }

protected:
    using ServiceFactory = std::unique_ptr<VeskServiceBase> (*)();

    template <class T>
    T& Register()
    {
        const ServiceFactory create = []() -> std::unique_ptr<VeskServiceBase> { return std::make_unique<T>(); };
        return static_cast<T&>(GetOrAdd(typeid(T), create));
    }

    virtual VeskServiceBase& GetOrAdd(std::type_index type, ServiceFactory create) = 0;
    virtual void EnsureInited(VeskServiceBase& service) = 0;

private:
    template <class T>
    friend class VeskServiceLazy;
};

// One service's link to another, which is initialised on first use. T may be only declared where the field is.
template <class T>
class VeskServiceLazy
{
public:
    VeskServiceLazy() = default;

    T& Get() const
    {
        if (!_isResolved) [[unlikely]]
            Resolve();
        return *_service;
    }

    T& operator*() const { return Get(); }
    T* operator->() const { return &Get(); }

private:
    friend IVeskServicesContext;

    VeskServiceLazy(IVeskServicesContext& context, T& service) : _context(&context), _service(&service) {}

    void Resolve() const
    {
        if (!_context)
            throw std::logic_error("lazy service is used before GetLazy");
        _context->EnsureInited(*_service);
        _isResolved = true;
    }

    IVeskServicesContext* _context = nullptr;
    T* _service = nullptr;
    mutable bool _isResolved = false;
};
}
