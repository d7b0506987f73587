#pragma once

#include "Game/Helpers/StrNumbExtension.h"
#include "Game/UI/Common/Layouts/UiHorizontalAligner.h"
#include "Game/UI/Common/Layouts/UiTextSizer.h"
#include "engine/canvas/Text.h"

namespace Game::inline UI::inline Common::inline Layouts
{
// Shows an amount of money in a row whose other items make way for it.
inline void SetAlignedMoney(UiTextSizer& text, UiHorizontalAligner& row, float amount)
{
    text.Text().SetText(StrNumbExtension::StrNumbStd(amount));
    text.Resize();
    row.Align();
}
}
