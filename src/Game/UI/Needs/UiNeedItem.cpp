/*
 * Shows a need's value as a bar, a percentage and a look chosen by range, and asks for the need's
 * screen when its button is tapped.
 */
#include "Game/UI/Needs/UiNeedItem.h"

#include "Game/Helpers/StrHelper.h"
#include "veskframework/Pools/VeskPoolsContext.h"

namespace Game::inline UI::inline Needs
{
void UiNeedItem::Init(ICtxForUi& ctx)
{
    ctx.VeskPools().Get(_screenShowCmd);
    if (_refs.Btn)
        _refs.Btn->UpdateOnClick([this] { _screenShowCmd->AddNf().SetNeed(_refs.Need); });
}

void UiNeedItem::Set(float value, bool isAnyOptions)
{
    const Sprites& sprites = GetSprites(value);
    _refs.Bar.SetWithoutAnim(value);
    _refs.Text.SetText(StrHelper::StrPercent(value));
    _refs.FillerImg.SetSprite(sprites.Filler);
    // Without options the background no longer depends on the value, while the filler still does.
    _refs.BgImg.SetSprite(isAnyOptions ? sprites.Bg : _refs.BgNoOptionsSprite);
}

const UiNeedItem::Sprites& UiNeedItem::GetSprites(float value) const
{
    // The lower threshold is tested first, and neither belongs to the range below it: with 0.3 and
    // 0.6, a value of 0.3 is medium and 0.6 is high.
    if (value < _refs.ThresholdLow)
        return _refs.Low;
    return value < _refs.ThresholdMedium ? _refs.Medium : _refs.High;
}
}
