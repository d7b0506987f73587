/*
 * Drives the top panel: a tap on the area button asks for the area screen through a command, and
 * the area's progress appears as a bar and a percentage. The pulse loops until a later call
 * reports that the area change isn't ready.
 */
#include "Game/UI/TopPanel/UiTopPanel.h"

#include "Game/Helpers/StrHelper.h"
#include "Game/UI/Area/UiAreaScreen.h"
#include "veskframework/Pools/VeskPoolsContext.h"

namespace Game::inline UI::inline TopPanel
{
UiTopPanel::UiTopPanel(Engine::Node& node, Refs refs)
    : UiPanelBase(node, refs.Base), _refs(std::move(refs)), _areaPulseAnim(_refs.AreaPulseAnim)
{
}

void UiTopPanel::InitPanel(ICtxForUi& ctx)
{
    ctx.VeskPools().Get(_screenShowCmd);
    _refs.AreaBtn.UpdateOnClick([this] { _screenShowCmd->AddNf().Set<UiAreaScreen>(true); });
}

void UiTopPanel::SetAreaProgress(float progress, bool isAreaChangeReady)
{
    _refs.AreaProgressBar.SetWithoutAnim(progress);
    _refs.AreaProgressText.SetText(StrHelper::StrPercent(progress));
    if (isAreaChangeReady)
        _areaPulseAnim.BeginLoop(_refs.AreaPulseAnimInterval);
    else
        _areaPulseAnim.Stop();
}
}
