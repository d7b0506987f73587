/*
 * Draws a detail's picture and its count. Init has to come before Set, which finds the sprite
 * through the config pointer stored there.
 */
#include "Game/UI/Orders/UiDetailItem.h"

#include "Game/Configs/ConfigsCtx.h"

namespace Game::inline UI::inline Orders
{
void UiDetailItem::Init(ICtxForUi& ctx)
{
    _configUxDetails = &ctx.Configs().Ux.Details;
}

void UiDetailItem::Set(const ConfigDetailId& id)
{
    _refs.DetailImg.SetSprite(_configUxDetails->GetSprite(id));
}

void UiDetailItem::SetCount(int count)
{
    _refs.CountText.SetText(std::to_string(count));
}

void UiDetailItem::SetEnough(bool isEnough)
{
    _refs.CountText.SetColor(isEnough ? _refs.CountEnoughColor : _refs.CountNotEnoughColor);
}
}
