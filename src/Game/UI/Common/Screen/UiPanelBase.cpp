/*
 * Runs the panel's hook, has the shower slide or switch the canvases, then records the state. Init
 * has to come first, as it gives the shower its holder.
 */
#include "Game/UI/Common/Screen/UiPanelBase.h"

#include "engine/scene/Node.h"

namespace Game::inline UI::inline Common::inline Screen
{
void UiPanelBase::Init(ICtxForUi& ctx)
{
    _shower.Init(GetNode());
    _shower.SetShown(false);
    GetNode().SetActive(true);
    InitPanel(ctx);
}

void UiPanelBase::Show(bool isAnim)
{
    OnPreShow();
    SetShown(true, isAnim);
}

void UiPanelBase::Hide(bool isAnim)
{
    OnPreHide();
    SetShown(false, isAnim);
}

void UiPanelBase::SetShown(bool isOn, bool isAnim)
{
    if (isAnim)
        _shower.SetShownAnimated(isOn);
    else
        _shower.SetShownAtOnce(isOn);
    // Turns false as soon as a slide out begins, while the canvases are still on.
    _isShown = isOn;
}
}
