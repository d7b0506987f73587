/*
 * Shows a stand in the shop and turns a tap on its button into a purchase command. Init binds the
 * row to one stand, and SetLvl redraws the rest from the values it is given. Level 0 means the
 * stand is not built, which swaps the level parts for a not-built mark.
 */
#include "Game/UI/Shop/UiStandItem.h"

#include "Game/Configs/ConfigsCtx.h"
#include "Game/Helpers/StrHelper.h"
#include "engine/scene/Node.h"
#include "veskframework/Pools/VeskPoolsContext.h"

namespace Game::inline UI::inline Shop
{
void UiStandItem::Init(ICtxForUi& ctx, const ConfigStand& stand)
{
    ctx.VeskPools().Get(_purchaseCmd);
    _stand = &stand;
    _base.PictureImg.SetSprite(ctx.Configs().Ux.Details.GetSprite(*stand.DetailId));
    _base.NameText.SetLocalized(stand.NameLocStr);
    _base.PurchaseBtn.UpdateOnClick([this] { _purchaseCmd->Add().Set(*_stand); });
}

void UiStandItem::SetLvl(int star, int lvl, float starProgress, float incomeMult, std::optional<float> nextLvlCostMs)
{
    // With star 2 the images at 0 and 1 are active and the others inactive.
    for (int i = 0; i < std::ssize(_refs.StarsImgs); ++i)
        _refs.StarsImgs[i]->SetSprite(i < star ? _refs.StarActiveSprite : _refs.StarInactiveSprite);

    SetBuilt(lvl > 0);
    ShowLvl(lvl, starProgress);
    // A multiplier of 1.25 is passed on as 0.25, and 1 as 0.
    _refs.IncomeMultText.SetText(StrHelper::StrPercentSigned(incomeMult - 1));
    ShowCost(nextLvlCostMs ? std::optional(StrNumbExtension::StrNumbStd(*nextLvlCostMs)) : std::nullopt);
}

void UiStandItem::SetBuilt(bool isBuilt)
{
    _base.LvlText.GetNode().SetActive(isBuilt);
    _base.LvlBar.GetNode().SetActive(isBuilt);
    _base.PurchaseText.SetLocalized(isBuilt ? _refs.RaiseLocStr : _refs.BuildLocStr);
    _refs.IncomeMultText.GetNode().SetActive(isBuilt);
    _refs.NotBuiltGO.SetActive(!isBuilt);
}
}
