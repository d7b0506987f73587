/*
 * Advances the time limit of the offers not yet opened, and announces and logs each one that
 * expires.
 */
#include "Game/Features/FastOffers/Systems/FastOfferTimeoutSystem.h"

#include "Game/Contexts/ICtxForSystems.h"
#include "Game/Globals/Debugging/ELogTag.h"
#include "veskdebugconsole/Logger/VeskLogger.h"

namespace Game::inline Features::inline FastOffers::inline Systems
{
void FastOfferTimeoutSystem::Init(Vesk::IVeskSystemsInitData& initData)
{
    _time = &ICtxForSystems::From(initData).Time();
}

void FastOfferTimeoutSystem::Run()
{
    for (const auto& offer : _fastOffersService->Offers())
    {
        // The state is checked first, so time is taken only from offers in the offering state.
        if (!offer->IsOffering() || !offer->TryTimeoutOffering(_time->Delta()))
            continue;

        _removedEv->Add().Set(offer->Config());
        VeskDebugConsole::VeskLogger::Info(ELogTag::FastOffers, offer->Config().Id + " timeout");
    }
}
}
