#pragma once

#include "Game/Contexts/ICtxForServices.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "support/FixtureContent.h"
#include "support/SaveAt.h"
#include "veskframework/Services/VeskServicesContext.h"

#include <gmock/gmock.h>

namespace Game
{
// A random source that always lands at the same fraction of the range, which a seed cannot be made to do.
struct PinnedRandom final : Engine::IRandom
{
    int Int(int min, int max) override
    {
        return min + Engine::ToInt(static_cast<float>(std::max(max - 1 - min, 0)) * At);
    }
    float Float(float min, float max) override { return Engine::Lerp(min, max, At); }

    float At = 0;
};

// The services alone, over a save in the first area with both stands at level 1 and a full storage.
class ServicesRig : public testing::Test, private ICtxForServices
{
protected:
    template <typename T>
    T& Service()
    {
        return _services.Get<T>();
    }

    const ConfigDetailId& Detail(std::string_view raw) const { return *_content.Configs.FindDetailId(raw); }

    Content _content = LoadContent(SPANNER_ASSETS_DIR, Testing::FIXTURE_CONFIG_DIR);
    ModelsCtx _models = Testing::SaveAt(_content.Configs, {});
    ModelGame& _model = *_models.Game;
    mutable PinnedRandom _random;

private:
    const ConfigsCtx& Configs() const override { return _content.Configs; }
    ModelsCtx& Models() override { return _models; }
    bool IsNewGame() const override { return false; }
    Engine::IRandom& Random() const override { return _random; }

    Vesk::VeskServicesContext _services{*this};
};
}
