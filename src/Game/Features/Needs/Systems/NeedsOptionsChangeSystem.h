/*
 * Watches needs, soft money and screens, and announces each new offer. Its timing state lives in
 * the needs, so it holds only injected pools, a service and the clock. Init must fetch the clock
 * before the first Run.
 */
#pragma once

#include "Game/Features/Money/MoneyEvents.h"
#include "Game/Features/Needs/NeedsEvents.h"
#include "Game/Features/Needs/NeedsService.h"
#include "Game/Features/Screens/ScreensEvents.h"
#include "engine/core/Time.h"
#include "veskframework/Systems/VeskSystem.h"

namespace Game::inline Features::inline Needs::inline Systems
{
// Keeps two options on offer for each need that has some that fit, and renews them after they were seen.
class NeedsOptionsChangeSystem final : public Vesk::IVeskInitSystem, public Vesk::IVeskRunSystem
{
public:
    void Init(Vesk::IVeskSystemsInitData& initData) override;
    void Run() override;

private:
    // Leaves the old offer and sends no event when fewer than two options fit.
    void TryOffer(ENeed id);
    // Waiting means no offer and no cooldown running.
    void TryOfferIfWaiting(ENeed id);
    void OnOptionsSeen(ENeed id);

    Vesk::IVeskSignalRead<NeedChangedEv>* _needChangedEv = nullptr;
    Vesk::IVeskSignalRead<MsChangedEv>* _msChangedEv = nullptr;
    Vesk::IVeskSignalRead<ScreenShownEv>* _screenShownEv = nullptr;
    Vesk::IVeskSignalWrite<NeedOptionsChangedEv>* _optionsChangedEv = nullptr;
    NeedsService* _needsService = nullptr;
    VESK_INJECT(NeedsOptionsChangeSystem, _needChangedEv, _msChangedEv, _screenShownEv, _optionsChangedEv,
                _needsService);

    const Engine::Time* _time = nullptr;
};
}
