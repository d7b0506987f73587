#pragma once

#include "Game/Configs/ENeed.h"
#include "Game/Configs/Offers/ConfigFastOffer.h"
#include "Game/Helpers/VariantData.h"
#include "veskframework/Pools/VeskEntries.h"

#include <typeindex>

namespace Game::inline Features::inline Screens::inline Commands
{
// Asks for a screen. The payloads come back in its ScreenShownEv.
struct ScreenShowCmd : Vesk::IVeskEntryNfSignal
{
    void Set(std::type_index screenType, bool canHideCurrentScreen)
    {
        ScreenType = screenType;
        CanHideCurrentScreen = canHideCurrentScreen;
    }

    template <typename T>
    void Set(bool canHideCurrentScreen)
    {
        Set(typeid(T), canHideCurrentScreen);
    }

    void SetNeed(ENeed need);

    void SetFastOffer(std::type_index screenType, const ConfigFastOffer& config)
    {
        Set(screenType, true);
        DataA = {.Ref = &config};
    }

    template <typename T>
    void SetFastOffer(const ConfigFastOffer& config)
    {
        SetFastOffer(typeid(T), config);
    }

    std::type_index ScreenType = typeid(void);
    VariantData DataA;
    VariantData DataB;
    bool CanHideCurrentScreen = false;
};

// Asks to close a screen. It wins over a ScreenShowCmd for that screen in the same frame.
struct ScreenHideCmd : Vesk::IVeskEntryNfSignal
{
    void Set(std::type_index screenType) { ScreenType = screenType; }

    template <typename T>
    void Set()
    {
        Set(typeid(T));
    }

    std::type_index ScreenType = typeid(void);
};
}
