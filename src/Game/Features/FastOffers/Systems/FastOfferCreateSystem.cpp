/*
 * Runs the countdown to the next offer. When it ends, the service picks a config, and that offer
 * is put on offer for the configured duration and announced.
 */
#include "Game/Features/FastOffers/Systems/FastOfferCreateSystem.h"

#include "Game/Configs/ConfigsCtx.h"
#include "Game/Contexts/ICtxForSystems.h"
#include "Game/Globals/Debugging/ELogTag.h"
#include "veskdebugconsole/Logger/VeskLogger.h"

namespace Game::inline Features::inline FastOffers::inline Systems
{
void FastOfferCreateSystem::Init(Vesk::IVeskSystemsInitData& initData)
{
    auto& ctx = ICtxForSystems::From(initData);
    _time = &ctx.Time();
    _configFastOffers = &ctx.Configs().FastOffers;
}

void FastOfferCreateSystem::Run()
{
    if (!_fastOffersService->TryPopSecsBeforeNextOffer(_time->Delta()))
        return;

    const ConfigFastOffer* config = _fastOffersService->GetNextConfig();
    // No offer could be picked, and the next try waits until the countdown ends again.
    if (!config)
    {
        VeskDebugConsole::VeskLogger::Info(ELogTag::FastOffers, "failed to create");
        return;
    }

    // State before signal: UiFastOfferIconSystem reads the state when it handles the event.
    _fastOffersService->GetOffer(*config).SetOffering(_configFastOffers->FastOffersDuration);
    _createdEv->Add().Set(*config);
    VeskDebugConsole::VeskLogger::Info(ELogTag::FastOffers, config->Id + " created");
}
}
