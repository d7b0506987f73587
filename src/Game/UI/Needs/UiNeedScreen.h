#pragma once

#include "Game/UI/Common/Screen/UiScreenBase.h"
#include "Game/UI/Common/ShownSecs.h"
#include "Game/UI/Needs/UiNeedItem.h"
#include "Game/UI/Needs/UiNeedOption.h"

namespace Game::inline UI::inline Needs
{
// One need in full: its value, its buff, and the options on offer or the reason why there are none.
class UiNeedScreen : public UiScreenBase
{
public:
    enum class EState
    {
        // No offer until the cooldown ends.
        Timer,
        // No offer and no cooldown.
        NoOptions,
        Options,
    };

    // What differs from need to need.
    struct NeedGroup
    {
        UiNeedItem& Item;
        Engine::LocalizedString HeadBuffOnLocStr;
        Engine::LocalizedString HeadBuffOffLocStr;
        Engine::LocalizedString TimerLocStr;
        Engine::LocalizedString BuffOnLocStr;
        Engine::LocalizedString BuffOffLocStr;
    };

    struct Refs
    {
        UiScreenBase::Refs Base;
        NeedGroup HealthGroup;
        NeedGroup MentalGroup;
        NeedGroup FoodGroup;
        Engine::LocalizedString TimerOffLocStr;
        Engine::Text& TimerText;
        UiNeedOption& Option1;
        UiNeedOption& Option2;
        Engine::Text& HeadText;
        Engine::Text& BuffText;
        UiButton& CloseBtn;
    };

    UiNeedScreen(Engine::Node& node, Refs refs) : UiScreenBase(node, refs.Base), _refs(std::move(refs)) {}

    UiNeedOption& Option1() const { return _refs.Option1; }
    UiNeedOption& Option2() const { return _refs.Option2; }

    // Chooses the need that the other setters are about.
    void Set(ENeed need);
    void SetValue(float value, bool isAnyOptions) { GetGroup(_need).Item.Set(value, isAnyOptions); }
    void SetBuffOn(bool isOn);
    void SetState(EState state);
    void SetTimer(float secs);

private:
    void InitScreen(ICtxForUi& ctx) override;
    void FreeScreen() override {}
    void OnPreShow() override {}
    void OnPreHide() override {}

    const NeedGroup& GetGroup(ENeed need) const;

    Refs _refs;
    Vesk::IVeskNfSignalWrite<ScreenHideCmd>* _screenHideCmd = nullptr;
    ENeed _need{};
    ShownSecs _shownSecs;
};
}
