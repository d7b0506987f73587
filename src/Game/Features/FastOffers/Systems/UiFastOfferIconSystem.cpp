/*
 * Keeps the icons on the right panel in step with the offers. The created and removed signals only
 * say which icon to look at, while the offer's current state decides whether it shows. Timers are
 * refreshed last, after the icons have been updated.
 */
#include "Game/Features/FastOffers/Systems/UiFastOfferIconSystem.h"

#include "Game/Contexts/ICtxForSystems.h"
#include "Game/UI/FastOffers/UiFastOfferTimerIcon.h"
#include "Game/UI/UiCtx.h"

namespace Game::inline Features::inline FastOffers::inline Systems
{
void UiFastOfferIconSystem::Init(Vesk::IVeskSystemsInitData& initData)
{
    _panel = &ICtxForSystems::From(initData).Ui().GetPanel<UiIconsRightPanel>();
    _panel->Show(false);
}

void UiFastOfferIconSystem::Run()
{
    // The frame's other events still count: they come after the relocation, so they are about the new area's offers.
    if (!_areaChangedEv->IsEmpty())
        _panel->HideAllImmediate();

    for (const FastOfferCreatedEv& ev : *_createdEv)
        UpdateIcon(*ev.Config);
    // The icon goes only if the offer is idle by now, so one offered again in the same frame keeps
    // it.
    for (const FastOfferRemovedEv& ev : *_removedEv)
        UpdateIcon(*ev.Config);

    for (const FastOfferActivatedEv& ev : *_activatedEv)
        if (auto* icon = _panel->TryGetShown<UiFastOfferTimerIcon>(ev.Config->Id))
            icon->SetTimerVisible();
    // Needed on each run, as no signal tells that the time left has changed.
    UpdateTimers();
}

void UiFastOfferIconSystem::UpdateIcon(const ConfigFastOffer& config)
{
    const Offer& offer = _fastOffersService->GetOffer(config);
    // Any one state is enough, which keeps the icon from the first offering through the open
    // screen to the running boost.
    if (offer.IsOffering() || offer.IsApplying() || offer.IsActive())
        _panel->Show(config.Id, *config.IconId);
    else
        _panel->Hide(config.Id);
}

void UiFastOfferIconSystem::UpdateTimers()
{
    for (const auto& offer : _fastOffersService->Offers())
    {
        if (!offer->IsActive())
            continue;
        if (auto* icon = _panel->TryGetShown<UiFastOfferTimerIcon>(offer->Config().Id))
            icon->SetTimer(offer->ActiveSecsLeft());
    }
}
}
