/*
 * Compares the top panel, the bottom toggles, the gauges of the needs and the area screen with the
 * models and services behind them. Run checks the panels each time, but the need screen and the
 * area screen just while they are shown. It also remembers whether the area screen was hidden, so
 * that the next run can tell a screen that has just opened from one that was open already.
 */
#include "monkey/Checks.h"

#include "Game/Features/Area/AreaService.h"
#include "Game/Features/Needs/NeedsService.h"
#include "Game/Features/Stands/StandsService.h"
#include "Game/Helpers/StrHelper.h"
#include "Game/UI/Area/UiAreaScreen.h"
#include "Game/UI/BotPanel/UiBotPanel.h"
#include "Game/UI/Common/FlyIcons/UiFlyIconsAnimator.h"
#include "Game/UI/Needs/UiNeedScreen.h"
#include "Game/UI/Needs/UiNeedsPanel.h"
#include "Game/UI/Orders/UiOrdersActiveScreen.h"
#include "Game/UI/Orders/UiOrdersPendedScreen.h"
#include "Game/UI/Shop/UiShopScreen.h"
#include "Game/UI/Storage/UiStorageScreen.h"
#include "Game/UI/TopPanel/UiTopPanel.h"
#include "monkey/Shown.h"

namespace Testing
{
using namespace Game;
using StrHelper::StrPercent;
using StrNumbExtension::StrNumbStd;

namespace
{
// Each name serves twice: it finds the gauge on the needs panel, and it tells which need the need
// screen is showing.
constexpr std::pair<ENeed, const char*> GAUGES[]{
    {ENeed::Health, "Health"}, {ENeed::Mental, "Mental"}, {ENeed::Food, "Food"}};

void CheckTopPanel(const GameHarness& game)
{
    const Shown panel(game.Panel<UiTopPanel>());
    panel["AreaProgress"].ExpectTexts({StrPercent(game.Service<AreaService>().Progress())});
    // The area progress above is compared in every run, but the two money labels just when no icon
    // is in flight.
    if (!game.Ctx().Ui().FlyIconsAnimator().IsAllCompleted())
        return;

    panel["Ms"].ExpectTexts({StrNumbStd(game.Model().Ms)});
    panel["Mh"].ExpectTexts({std::to_string(game.Model().Mh)});
}

// The "Opened" part of a toggle must be seen exactly while its screen is shown, so both a missing
// and a leftover mark are faults.
void CheckToggles(const GameHarness& game)
{
    const auto& panel = game.Panel<UiBotPanel>();
    Shown(panel.ActiveOrders()).ExpectPart("Opened", game.Screen<UiOrdersActiveScreen>().IsShown());
    Shown(panel.PendedOrders()).ExpectPart("Opened", game.Screen<UiOrdersPendedScreen>().IsShown());
    Shown(panel.Storage()).ExpectPart("Opened", game.Screen<UiStorageScreen>().IsShown());
    Shown(panel.Shop()).ExpectPart("Opened", game.Screen<UiShopScreen>().IsShown());
}

void CheckNeedOption(const GameHarness& game, const Shown& row, const ConfigNeedOption& option)
{
    row.ExpectTexts({game.Facilities().Localization.Get(option.NameLocStr), StrNumbStd(option.CostMs)});
    // The button is expected even when the player can't pay; just its being enabled depends on the
    // money, and a price equal to the money is enough.
    row.ExpectButton("Buy", true, option.CostMs <= game.Model().Ms);
}

void CheckNeedScreen(const GameHarness& game, const Shown& screen, const Need& need)
{
    screen.ExpectTexts({StrPercent(need.Value())});
    screen.ExpectPart("Timer", !need.IsAnyOptions());
    // ExpectPart returns the expectation itself, so this branch runs just when the need has
    // options. The timer and the options exclude each other. "Option2" has no check of its own,
    // but looking it up throws if it isn't seen.
    if (screen.ExpectPart("Option1", need.IsAnyOptions()))
    {
        CheckNeedOption(game, screen["Option1"], need.Option1());
        CheckNeedOption(game, screen["Option2"], need.Option2());
    }
    else if (need.IsCooldownEnded())
        screen["Timer"].ExpectTexts({game.Facilities().Localization.Get({"need.no_offer"})});
    else
        screen["Timer"].ExpectTexts({StrHelper::StrTimeHMS(need.CooldownLeft())});
}

void CheckNeeds(const GameHarness& game)
{
    const Shown panel(game.Panel<UiNeedsPanel>());
    const auto& screen = game.Screen<UiNeedScreen>();
    for (const auto& [id, name] : GAUGES)
    {
        const Need& need = game.Service<NeedsService>().Get(id);
        panel[name].ExpectTexts({StrPercent(need.Value())});
        // One screen serves all three needs, so it is compared just with the need whose name is
        // found under its node.
        if (screen.IsShown() && TryFind(screen.GetNode(), name))
            CheckNeedScreen(game, Shown(screen), need);
    }
}

void CheckAreaScreen(const GameHarness& game, const Shown& screen, bool isJustOpened)
{
    const auto& area = game.Service<AreaService>();
    const auto& stands = game.Service<StandsService>();
    const bool isComplete =
        std::ranges::all_of(stands.AllConfigs(), [&](const ConfigStand* stand) { return stands.IsMaxLvl(*stand); });
    const float costMs = area.Config().NextAreaChangeCostMs;

    // "Relocate" and "Finish" both ask for every stand to be at its top level and differ in
    // whether a next area exists, so they are never expected together.
    if (screen.ExpectButton("Relocate", isComplete && area.HasNextArea(), costMs <= game.Model().Ms))
        screen["Relocate"].ExpectTexts({StrNumbStd(costMs)});
    // ExpectPart comes first so that "Finish" is checked in every run. The percentage is compared
    // just in the run that finds the screen newly opened, and not when "Finish" takes its place.
    if (!screen.ExpectPart("Finish", isComplete && !area.HasNextArea()) && isJustOpened)
        screen.ExpectTexts({StrPercent(area.Progress())});
}
}

void PanelsCheck::Run(const GameHarness& game)
{
    CheckTopPanel(game);
    CheckToggles(game);
    CheckNeeds(game);

    const auto& screen = game.Screen<UiAreaScreen>();
    if (screen.IsShown())
        CheckAreaScreen(game, Shown(screen), _wasAreaScreenHidden);
    // Set after the check, which needs the answer of the run before.
    _wasAreaScreenHidden = !screen.IsShown();
}
}
