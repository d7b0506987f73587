#pragma once

#include "Game/Configs/ConfigDetailId.h"
#include "Game/Contexts/ICtxForUi.h"
#include "Game/UI/Common/Buttons/UiButtonExt.h"
#include "Game/UI/Common/Layouts/UiHorizontalAligner.h"
#include "Game/UI/Common/Layouts/UiTextSizer.h"
#include "Game/UI/Common/ProgressBar/UiProgressBar.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"

#include <functional>

namespace Game::inline UI::inline Storage
{
// The row of a detail kind: what is stored, what is in the van and what a tap would add, side by side on one track.
class UiStorageItem : public Engine::Component
{
public:
    // One of the track's three bars, which all start at its left end and lie on top of one another.
    struct BarGroup
    {
        UiProgressBar& Bar;
        Engine::Node& FillerRt;
        Engine::Text& CountText;
        // Anchored like the filler.
        Engine::Node& CountTextRt;
    };

    struct Refs
    {
        // Has the variable "count".
        Engine::LocalizedString AddReadyCountFullLocStr;
        Engine::Image& IconImg;
        BarGroup InStorageGroup;
        BarGroup InVanGroup;
        BarGroup AddReadyGroup;
        UiButtonExt& AddBtn;
        UiTextSizer& AddReadyCostText;
        UiHorizontalAligner& AddReadyCostAligner;
        Engine::Text& AddReadyCountFullText;
    };

    UiStorageItem(Engine::Node& node, Refs refs) : Component(node), _refs(std::move(refs)) {}

    void Init(ICtxForUi& ctx, const ConfigDetailId& id, std::function<void()> cbAdd);
    void SetCount(int inStorage, int inVan, int addReady, float addReadyCostMs, int countMax);

private:
    Refs _refs;
};
}
