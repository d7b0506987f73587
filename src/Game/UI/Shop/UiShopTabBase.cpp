/*
 * Switches a tab through its canvas shower; the node itself is made active in Init, after the
 * shower is set to hidden.
 */
#include "Game/UI/Shop/UiShopTabBase.h"

#include "engine/scene/Node.h"

namespace Game::inline UI::inline Shop
{
void UiShopTabBase::Init(ICtxForUi& ctx)
{
    _shower.SetShown(false);
    GetNode().SetActive(true);
    InitTab(ctx);
}

void UiShopTabBase::Show()
{
    OnPreShow();
    _shower.SetShown(true);
    _isShown = true;
}

void UiShopTabBase::Hide()
{
    OnPreHide();
    _shower.SetShown(false);
    _isShown = false;
}
}
