#pragma once

#include "Game/Configs/Offers/ConfigFastOfferKinds.h"
#include "Game/UI/FastOffers/UiFastOfferScreenBase.h"
#include "Game/UI/Orders/UiOrderItem.h"

namespace Game::inline UI::inline FastOffers
{
// Shows two special orders, of which the player picks one.
class UiFastOfferOrdersScreen final : public UiFastOfferScreenBase
{
public:
    // An order's card, the button that selects it, its highlight, and its mark for an option that asks for an ad.
    struct Option
    {
        UiOrderItem& Item;
        UiButton& Btn;
        Engine::Node& HlGO;
        Engine::Node& AdGO;
    };

    struct Refs
    {
        UiFastOfferScreenBase::Refs Base;
        Option Option1;
        Option Option2;
    };

    UiFastOfferOrdersScreen(Engine::Node& node, Refs refs)
        : UiFastOfferScreenBase(node, refs.Base), _refs(std::move(refs))
    {
    }

    UiOrderItem& Option1Item() const { return _refs.Option1.Item; }
    UiOrderItem& Option2Item() const { return _refs.Option2.Item; }

    // 1 or 2 once the screen is filled.
    int SelectedOption() const { return _selectedOption; }

    void Set(const ConfigFastOfferOrders& config, bool isOption1Ad, bool isOption2Ad);
    void SelectOption(int option);

private:
    void InitScreen(ICtxForUi& ctx) override;

    Refs _refs;
    bool _isOption1Ad = false;
    bool _isOption2Ad = false;
    int _selectedOption = 0;
};
}
