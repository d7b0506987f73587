/*
 * Shows the current area beside the next one and turns button taps into commands. InitScreen must
 * come first, since it fetches the command pools and the configs that the rest uses. SetArea must
 * precede SetRelocateReady, which relies on the _hasNextArea it stores.
 */
#include "Game/UI/Area/UiAreaScreen.h"

#include "Game/Configs/ConfigsCtx.h"
#include "Game/Helpers/StrHelper.h"
#include "Game/UI/Common/Layouts/AlignedMoney.h"
#include "engine/scene/Node.h"
#include "veskframework/Pools/VeskPoolsContext.h"

namespace Game::inline UI::inline Area
{
void UiAreaScreen::InitScreen(ICtxForUi& ctx)
{
    ctx.VeskPools().Get(_areaChangeCmd);
    ctx.VeskPools().Get(_screenHideCmd);
    _configAreas = &ctx.Configs().Areas;

    _refs.RelocateText.Resize();
    _refs.NotReadyText.Resize();
    _refs.NotReadyAligner.Align();
    _refs.RelocateBtn.UpdateOnClick([this] { _areaChangeCmd->Add(); });
    _refs.CloseBtn.UpdateOnClick([this] { _screenHideCmd->AddNf().Set<UiAreaScreen>(); });
}

void UiAreaScreen::SetArea(int currArea)
{
    const ConfigArea& area = _configAreas->Areas.at(currArea);
    _hasNextArea = _configAreas->Has(currArea + 1);
    _refs.NextAreaGO.SetActive(_hasNextArea);
    _refs.LastAreaGO.SetActive(!_hasNextArea);
    _refs.CurrAreaImg.SetSprite(area.AreaSprite);
    // The index is used only after Has confirmed it. In the last area an empty sprite replaces the
    // one from before.
    _refs.NextAreaImg.SetSprite(_hasNextArea ? _configAreas->Areas[currArea + 1].AreaSprite : Engine::Sprite());
    SetAlignedMoney(_refs.RelocateCostText, _refs.RelocateBtnAligner, area.NextAreaChangeCostMs);
}

void UiAreaScreen::SetProgress(float progress)
{
    _refs.ProgressBar.SetWithoutAnim(progress);
    _refs.ProgressText.SetText(StrHelper::StrPercent(progress));
}

void UiAreaScreen::SetRelocateReady(bool isAvailable, bool isReady)
{
    // In the last area the button stays hidden whatever the flags say. Elsewhere isAvailable shows
    // it and isReady only enables it.
    _refs.RelocateBtn.GetNode().SetActive(_hasNextArea && isAvailable);
    _refs.RelocateBtn.SetEnabled(isReady);
    _refs.NotReadyAligner.GetNode().SetActive(!isAvailable);
    _refs.HintGO.SetActive(!isAvailable);

    // Being in the last area is not enough: while isAvailable is false, the ongoing view and the
    // hint remain.
    const bool isFinished = !_hasNextArea && isAvailable;
    _refs.FinishGO.SetActive(isFinished);
    _refs.OngoingGO.SetActive(!isFinished);
}
}
