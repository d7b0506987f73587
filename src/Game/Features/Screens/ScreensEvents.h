#pragma once

#include "Game/Configs/ENeed.h"
#include "Game/Configs/Offers/ConfigFastOffer.h"
#include "Game/Helpers/VariantData.h"
#include "veskframework/Pools/VeskEntries.h"

#include <optional>
#include <typeindex>

namespace Game::inline Features::inline Screens::inline Events
{
// A screen was shown in this frame.
class ScreenShownEv : public Vesk::IVeskEntrySignal
{
public:
    void Set(std::type_index screenType, VariantData dataA, VariantData dataB)
    {
        ScreenType = screenType;
        _dataA = std::move(dataA);
        _dataB = std::move(dataB);
    }

    template <typename T>
    bool Is() const
    {
        return ScreenType == typeid(T);
    }

    // The need that the need screen was shown for; empty for another screen.
    std::optional<ENeed> IsNeed() const;

    // The offer that the screen T was shown for; null for another screen. Throws std::bad_cast for another payload.
    template <typename T>
    const ConfigFastOffer* IsFastOffer() const
    {
        return Is<T>() && _dataA.Ref.has_value() ? std::any_cast<const ConfigFastOffer*>(_dataA.Ref) : nullptr;
    }

    std::type_index ScreenType = typeid(void);

private:
    VariantData _dataA;
    VariantData _dataB;
};

// A screen was hidden in this frame.
struct ScreenHiddenEv : Vesk::IVeskEntrySignal
{
    void Set(std::type_index type) { ScreenType = type; }

    template <typename T>
    bool Is() const
    {
        return ScreenType == typeid(T);
    }

    std::type_index ScreenType = typeid(void);
};
}
