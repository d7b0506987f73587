/*
 * Gives the techs tab its rows at initialization.
 */
#include "Game/UI/Shop/UiShopTabs.h"

#include "Game/Configs/ConfigsCtx.h"

namespace Game::inline UI::inline Shop
{
void UiShopTechsTab::InitTab(ICtxForUi& ctx)
{
    // Runs first because AddItem needs the context stored here.
    UiShopListTab::InitTab(ctx);
    for (const ConfigTech& tech : ctx.Configs().Techs.All)
        AddItem(tech);
}
}
