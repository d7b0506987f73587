/*
 * Holds the widgets of one offer row and the index that a tap on it sends. The widgets are kept as
 * references, so they have to outlive the row.
 */
#pragma once

#include "Game/Configs/ConfigNeeds.h"
#include "Game/Contexts/ICtxForUi.h"
#include "Game/Features/Needs/NeedsCommands.h"
#include "Game/UI/Common/Buttons/UiButtonExt.h"
#include "Game/UI/Common/Layouts/UiHorizontalAligner.h"
#include "Game/UI/Common/Layouts/UiTextSizer.h"
#include "engine/canvas/Text.h"
#include "veskframework/Pools/VeskSignalPool.h"

namespace Game::inline UI::inline Needs
{
// One paid way to raise a need: its name, its effects and its price.
class UiNeedOption : public Engine::Component
{
public:
    struct Refs
    {
        Engine::LocalizedString HealthDeltaLocStr;
        Engine::LocalizedString MentalDeltaLocStr;
        Engine::LocalizedString FoodDeltaLocStr;
        Engine::Text& NameText;
        UiTextSizer& CostText;
        UiHorizontalAligner& CostAligner;
        Engine::Text& Effect1Text;
        Engine::Text& Effect2Text;
        UiButtonExt& Btn;
    };

    UiNeedOption(Engine::Node& node, Refs refs) : Component(node), _refs(std::move(refs)) {}

    void Init(ICtxForUi& ctx);
    void Set(const ConfigNeedOption& config, int optionIdx);
    // Changes the button alone, so the offer stays readable while it cannot be bought.
    void SetReady(bool isReady) { _refs.Btn.SetEnabled(isReady); }

private:
    std::string GetEffectStr(float delta, ENeed need) const;
    std::string GetDeltaStr(ENeed need) const;

    Refs _refs;
    // Fetched by Init before the click handler that uses it is bound.
    Vesk::IVeskSignalWrite<NeedOptionApplyCmd>* _applyCmd = nullptr;
    // Zero until the first Set, so Set has to come before a tap can stand for the offer in sight.
    int _optionIdx = 0;
};
}
