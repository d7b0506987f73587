/*
 * Settles the offer that is being applied, in three steps per run: confirm or undo its opening,
 * try to take it on a command, or close it when its own screen was hidden. Each step looks at the
 * offer's state afresh, so one that ends the offer stops those after it. Taking and closing both
 * go through Finish, which clears the state and writes the signals.
 */
#include "Game/Features/FastOffers/Systems/FastOfferApplyEndSystem.h"

#include "Game/Contexts/ICtxForSystems.h"
#include "Game/Features/FastOffers/Systems/OfferScreenType.h"

namespace Game::inline Features::inline FastOffers::inline Systems
{
void FastOfferApplyEndSystem::Init(Vesk::IVeskSystemsInitData& initData)
{
    _ui = &ICtxForSystems::From(initData).Ui();
    _ordersScreen = &_ui->GetScreen<UiFastOfferOrdersScreen>();
}

void FastOfferApplyEndSystem::Run()
{
    Offer* offer = _fastOffersService->FindApplying();
    if (offer && offer->IsOpening())
        HandleOpening(*offer);
    // Read again because HandleOpening may have just undone the opening.
    if (offer && offer->IsApplying())
        HandleApply(*offer);
    // An offer taken a moment ago no longer passes, so hiding its screen in the same frame cannot
    // grant a gift twice.
    if (offer && offer->IsApplying())
        HandleCancel(*offer);
}

// The navigation has just dealt with the show command, which may have lost to another screen or to a hide command.
void FastOfferApplyEndSystem::HandleOpening(Offer& offer)
{
    if (_ui->GetScreen(GetOfferScreenType(offer.Config())).IsShown())
        offer.ConfirmOpening();
    else
        offer.UndoOpening();
}

void FastOfferApplyEndSystem::HandleApply(Offer& offer)
{
    if (_applyCmd->IsEmpty())
        return;

    const FastOfferApplyCmd& cmd = _applyCmd->GetAny();
    // The config is matched by address, not by id. A failed attempt leaves the offer open for
    // another try.
    if (cmd.Config == &offer.Config() && TryApply(offer, cmd.IsFromAd))
        Finish(offer);
}

// Only the offer's own screen counts: that of the previous offer may be closing as this one opens.
void FastOfferApplyEndSystem::HandleCancel(Offer& offer)
{
    for (const ScreenHiddenEv& ev : *_screenHiddenEv)
    {
        if (ev.ScreenType != GetOfferScreenType(offer.Config()))
            continue;

        // A free gift is the player's even when it is waved away.
        if (const auto* gift = dynamic_cast<const SimpleOffer*>(&offer))
            TryApplySimple(*gift, false);
        Finish(offer);
        // One match is enough: a second hidden event for this screen would finish the offer again.
        return;
    }
}

void FastOfferApplyEndSystem::Finish(Offer& offer)
{
    offer.SetApplying(false);
    _appliedEv->Add().Set(offer.Config());
    // A temporary trait that was just activated lives on, and FastOfferActivationEndSystem reports
    // its removal when its time is up.
    if (!offer.IsActive())
        _removedEv->Add().Set(offer.Config());
}

bool FastOfferApplyEndSystem::TryApply(Offer& offer, bool isFromAd)
{
    if (const auto* simple = dynamic_cast<const SimpleOffer*>(&offer))
        return TryApplySimple(*simple, isFromAd);
    if (const auto* details = dynamic_cast<const DetailsOffer*>(&offer))
        return TryApplyDetails(*details);
    if (const auto* orders = dynamic_cast<const OrdersOffer*>(&offer))
        return TryApplyOrders(*orders, isFromAd);
    // A reference cast, so a kind not handled above throws std::bad_cast.
    return TryApplyTempTrait(dynamic_cast<TempTraitOffer&>(offer), isFromAd);
}

bool FastOfferApplyEndSystem::TryApplySimple(const SimpleOffer& offer, bool isFromAd)
{
    // The flags must agree: an ad gift needs a watched ad, a free one must come without.
    // HandleCancel passes false, so closing an ad gift grants nothing.
    if (isFromAd != offer.IsAd())
        return false;

    Grant(offer.Rewards());
    return true;
}

bool FastOfferApplyEndSystem::TryApplyDetails(const DetailsOffer& offer)
{
    if (!TryPay(offer.CostMs()))
        return false;

    Grant(offer.Rewards());
    return true;
}

bool FastOfferApplyEndSystem::TryApplyOrders(const OrdersOffer& offer, bool isFromAd)
{
    // Any selection other than 1 counts as the second option.
    const bool isFirst = _ordersScreen->SelectedOption() == 1;
    if (isFromAd != (isFirst ? offer.IsOption1Ad() : offer.IsOption2Ad()))
        return false;

    const int orderId = isFirst ? offer.Option1OrderId() : offer.Option2OrderId();
    _ordersService->TakeOrder(orderId);
    _orderTakenEv->Add().Set(orderId);
    return true;
}

bool FastOfferApplyEndSystem::TryApplyTempTrait(TempTraitOffer& offer, bool isFromAd)
{
    if (isFromAd != offer.IsAd())
        return false;
    // Payment is the last check, so a refused attempt costs nothing.
    if (!offer.IsAd() && !TryPay(offer.CostMs()))
        return false;

    // Has to happen before Finish, which holds back the removal signal only for an active offer.
    offer.Activate();
    _activatedEv->Add().Set(offer.Config());
    _traitsService->UpdateValues(*_traitsChangedEv);
    return true;
}

bool FastOfferApplyEndSystem::TryPay(float costMs)
{
    // The whole balance may be spent: 100 against a cost of 100 passes and leaves 0.
    if (costMs > _moneyService->Ms())
        return false;

    _moneyService->ChangeMs(-costMs, ESource::FastOffer, *_msChangedEv);
    return true;
}

void FastOfferApplyEndSystem::Grant(const RewardList& rewards)
{
    for (const auto& reward : rewards)
        _rewardGrantCmd->AddNf().Set(reward, ESource::FastOffer, nullptr);
}
}
