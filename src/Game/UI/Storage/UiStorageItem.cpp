/*
 * Draws a detail kind's row, with the stored, van and addable counts as three cumulative bars on
 * one track. Each bar begins at the left end, so SetBar returns where its filler ends and the next
 * count's text starts there.
 */
#include "Game/UI/Storage/UiStorageItem.h"

#include "Game/Configs/ConfigsCtx.h"
#include "Game/UI/Common/Layouts/AlignedMoney.h"
#include "engine/scene/Node.h"

namespace Game::inline UI::inline Storage
{
namespace
{
// The count goes on the stretch of the filler that the bar before leaves in sight. Returns where the filler ends.
float SetBar(const UiStorageItem::BarGroup& group, float progress, std::string count, float start)
{
    group.Bar.SetWithoutAnim(progress);
    group.CountText.SetText(std::move(count));
    // Read after the progress is set, because the filler's size follows from it.
    const float end = group.FillerRt.Size().x;
    group.CountTextRt.AnchoredPos.x = start;
    group.CountTextRt.SizeDelta.x = end - start;
    return end;
}
}

void UiStorageItem::Init(ICtxForUi& ctx, const ConfigDetailId& id, std::function<void()> cbAdd)
{
    _refs.IconImg.SetSprite(ctx.Configs().Ux.Details.GetSprite(id));
    _refs.AddBtn.UpdateOnClick(std::move(cbAdd));
}

void UiStorageItem::SetCount(int inStorage, int inVan, int addReady, float addReadyCostMs, int countMax)
{
    const auto share = [countMax](std::int64_t count) {
        return static_cast<float>(count) / static_cast<float>(countMax);
    };
    // Summed in 64 bits, so large counts can't overflow.
    const std::int64_t owned = std::int64_t{inStorage} + inVan;
    const float storageEnd = SetBar(_refs.InStorageGroup, share(inStorage), std::to_string(inStorage), 0);
    // With 20 stored, 10 in the van, 30 addable and a maximum of 100, the bars reach 0.2, 0.3 and
    // 0.6.
    const float vanEnd = SetBar(_refs.InVanGroup, share(owned), std::to_string(inVan), storageEnd);
    SetBar(_refs.AddReadyGroup, share(owned + addReady), '+' + std::to_string(addReady), vanEnd);

    SetAlignedMoney(_refs.AddReadyCostText, _refs.AddReadyCostAligner, addReadyCostMs);
    _refs.AddBtn.SetEnabled(addReady > 0);
    // With nothing to add the label still names a count of 1.
    _refs.AddReadyCountFullLocStr.SetVariable("count", std::to_string(std::max(addReady, 1)));
    _refs.AddReadyCountFullText.SetLocalized(_refs.AddReadyCountFullLocStr);
}
}
