#pragma once

#include "veskframework/Injection/VeskInjector.h"
#include "veskframework/Reflection/VeskReflection.h"
#include "veskframework/Systems/IVeskSystem.h"

#include <memory>
#include <vector>

namespace Vesk::inline Context
{
// A system together with what the framework knows about its class.
struct VeskFeatureSystem
{
    std::unique_ptr<IVeskSystem> Object;
    VeskReflection::SystemType Type;
    void (*Inject)(VeskInjector& injector, IVeskSystem& object);
};

// Owns a bundle of systems in a fixed order. A subclass lists them in its constructor with AddSystems.
class VeskFeatureBase
{
public:
    virtual ~VeskFeatureBase() = default;

    const std::vector<VeskFeatureSystem>& Systems() const { return _systems; }

protected:
    VeskFeatureBase() = default;

    template <class... TSystems>
    void AddSystems()
    {
        (AddSystem<TSystems>(), ...);
    }

private:
    template <class TSystem>
    void AddSystem()
    {
        auto object = std::make_unique<TSystem>();
        VeskReflection::SystemType type = VeskReflection::DescribeSystem(*object);
        _systems.push_back({std::move(object), std::move(type), &InjectInto<TSystem>});
    }

    template <class TSystem>
    static void InjectInto(VeskInjector& injector, IVeskSystem& object)
    {
        injector.InjectInto(dynamic_cast<TSystem&>(object));
    }

    std::vector<VeskFeatureSystem> _systems;
};

using VeskFeatures = std::vector<std::unique_ptr<VeskFeatureBase>>;

template <class... TFeatures>
VeskFeatures MakeFeatures()
{
    VeskFeatures features;
    (features.push_back(std::make_unique<TFeatures>()), ...);
    return features;
}
}
