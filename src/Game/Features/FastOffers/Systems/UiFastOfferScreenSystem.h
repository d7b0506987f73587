#pragma once

#include "Game/Contexts/ICtxForSystems.h"
#include "Game/Features/FastOffers/FastOffersEvents.h"
#include "Game/Features/FastOffers/FastOffersService.h"
#include "Game/Features/Screens/ScreensCommands.h"
#include "Game/Features/Screens/ScreensEvents.h"
#include "Game/UI/UiCtx.h"
#include "veskframework/Systems/VeskSystem.h"

namespace Game::inline Features::inline FastOffers::inline Systems
{
// Fills one kind of offer screen when it is shown, and closes it when its offer ends.
// A subclass lists the fields for injection.
template <class TScreen, class TConfig, class TOffer>
class UiFastOfferScreenSystem : public Vesk::IVeskInitSystem, public Vesk::IVeskRunSystem
{
public:
    void Init(Vesk::IVeskSystemsInitData& initData) override
    {
        _screen = &ICtxForSystems::From(initData).Ui().GetScreen<TScreen>();
    }

    // Filling comes first, so that the end of the screen's previous offer does not close the new one.
    void Run() override
    {
        for (const ScreenShownEv& ev : *_screenShownEv)
            if (const ConfigFastOffer* config = ev.IsFastOffer<TScreen>())
                FillOrHide(*config);
        HideOn(*_removedEv);
    }

protected:
    virtual void Fill(const TConfig& config, const TOffer& offer) = 0;

    // Null while the screen is hidden, and once its offer was taken or a relocation discarded it.
    const TOffer* FindShownOffer() const
    {
        const ConfigFastOffer* config = _screen->Config();
        const bool isShown = _screen->IsShown() && config && _fastOffersService->IsApplying(*config);
        return isShown ? &_fastOffersService->GetOffer<TOffer>(*config) : nullptr;
    }

    template <class TEvent>
    void HideOn(Vesk::IVeskSignalRead<TEvent>& events)
    {
        for (const TEvent& ev : events)
            if (ev.Config == _screen->Config())
                Hide();
    }

    Vesk::IVeskSignalRead<ScreenShownEv>* _screenShownEv = nullptr;
    Vesk::IVeskSignalRead<FastOfferRemovedEv>* _removedEv = nullptr;
    Vesk::IVeskNfSignalWrite<ScreenHideCmd>* _screenHideCmd = nullptr;
    FastOffersService* _fastOffersService = nullptr;
    TScreen* _screen = nullptr;

private:
    void FillOrHide(const ConfigFastOffer& config)
    {
        if (!_fastOffersService->IsApplying(config))
            return Hide();
        Fill(dynamic_cast<const TConfig&>(config), _fastOffersService->GetOffer<TOffer>(config));
    }

    void Hide() { _screenHideCmd->AddNf().Set<TScreen>(); }
};
}
