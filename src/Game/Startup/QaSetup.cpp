/*
 * Registers the testers' actions in the debug console, each with a key, and carries them out. The
 * console's callbacks lead to the public methods, which first check the state of the game and then
 * act on the services or the engine's clock. Setup needs the console to be in the scene already.
 */
#include "Game/Startup/QaSetup.h"

#include "Game/Features/FastOffers/FastOffersService.h"
#include "Game/Features/Money/MoneyEvents.h"
#include "Game/Features/Money/MoneyService.h"
#include "Game/Globals/Debugging/BugCatcher.h"
#include "Game/Startup/GameCtx.h"
#include "Game/Startup/VeskCtx.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "veskdebugconsole/Console/VeskConsole.h"
#include "veskdebugconsole/Console/VeskConsoleTab.h"

namespace Game::inline Startup
{
namespace
{
constexpr float GIFT_MS = 500;
constexpr int GIFT_MH = 100;
constexpr float SECS_LEFT_BEFORE_OFFER = 0.1f;
}

void QaSetup::Setup()
{
    using Engine::EKey;
    // at(0) throws std::out_of_range when the scene has no console.
    auto& console = *GetNode().GetScene().Root().FindAll<VeskDebugConsole::VeskConsole>().at(0);
    console.Init();
    // The callbacks capture this, so the component must live for as long as the console can call
    // them.
    console.AddTab("Actions")
        .AddAction("+money", EKey::M, [this] { AddMoneyAll(); })
        .AddAction("time x1", EKey::Alpha1, [this] { ChangeTimeScale(1); })
        .AddAction("time x5", EKey::Alpha5, [this] { ChangeTimeScale(5); })
        .AddAction("fast offer", EKey::F, [this] { CreateNextFastOffer(); });
}

void QaSetup::AddMoneyAll()
{
    if (!IsGameRunning())
        return;

    auto& money = _ctx.Vesk().Services().Get<MoneyService>();
    money.ChangeMs(GIFT_MS, ESource::Qa, _ctx.VeskPools().GetSignalWrite<MsChangedEv>());
    money.ChangeMh(GIFT_MH, ESource::Qa, _ctx.VeskPools().GetSignalWrite<MhChangedEv>());
}

void QaSetup::CreateNextFastOffer()
{
    if (!IsGameRunning())
        return;

    auto& offers = _ctx.Vesk().Services().Get<FastOffersService>();
    // Takes off all but a tenth of a second: with 40 seconds left it pops 39.9, and the offer then
    // comes by the normal countdown.
    offers.TryPopSecsBeforeNextOffer(offers.SecsBeforeNextOffer() - SECS_LEFT_BEFORE_OFFER);
}

void QaSetup::ChangeTimeScale(float scale)
{
    // Needs no active features group, so the time scale can be changed before the game runs.
    if (!_bugCatcher.IsShown())
        GetFacilities().Time.SetScale(scale);
}

bool QaSetup::IsGameRunning() const
{
    return _ctx.Vesk().ActiveFeaturesGroupId().has_value() && !_bugCatcher.IsShown();
}
}
