#pragma once

#include "Game/Configs/ConfigArea.h"
#include "Game/Features/Area/AreaCommands.h"
#include "Game/Features/Screens/ScreensCommands.h"
#include "Game/UI/Common/Buttons/UiButtonExt.h"
#include "Game/UI/Common/Layouts/UiHorizontalAligner.h"
#include "Game/UI/Common/Layouts/UiTextSizer.h"
#include "Game/UI/Common/ProgressBar/UiProgressBar.h"
#include "Game/UI/Common/Screen/UiScreenBase.h"
#include "engine/canvas/Image.h"
#include "veskframework/Pools/VeskNfSignalPool.h"
#include "veskframework/Pools/VeskSignalPool.h"

namespace Game::inline UI::inline Area
{
// The current area, the next one, and the offer to move there.
class UiAreaScreen : public UiScreenBase
{
public:
    struct Refs
    {
        UiScreenBase::Refs Base;
        UiProgressBar& ProgressBar;
        Engine::Text& ProgressText;
        Engine::Image& CurrAreaImg;
        Engine::Image& NextAreaImg;
        UiButtonExt& RelocateBtn;
        UiHorizontalAligner& RelocateBtnAligner;
        UiTextSizer& RelocateText;
        UiTextSizer& RelocateCostText;
        UiHorizontalAligner& NotReadyAligner;
        UiTextSizer& NotReadyText;
        Engine::Node& HintGO;
        UiButton& CloseBtn;

        // What is shown while there is a next area, and what is shown in its place in the last one.
        Engine::Node& NextAreaGO;
        Engine::Node& LastAreaGO;

        // Once the last area is complete, the finish takes the place of all the rest.
        Engine::Node& FinishGO;
        Engine::Node& OngoingGO;
    };

    UiAreaScreen(Engine::Node& node, Refs refs) : UiScreenBase(node, refs.Base), _refs(std::move(refs)) {}

    // Throws std::out_of_range for a number beyond the last area.
    void SetArea(int currArea);
    void SetProgress(float progress);

    // Available means that every stand is complete, and ready that the money covers the price.
    void SetRelocateReady(bool isAvailable, bool isReady);

private:
    void InitScreen(ICtxForUi& ctx) override;
    void FreeScreen() override {}
    void OnPreShow() override {}
    void OnPreHide() override {}

    Refs _refs;
    Vesk::IVeskSignalWrite<AreaChangeCmd>* _areaChangeCmd = nullptr;
    Vesk::IVeskNfSignalWrite<ScreenHideCmd>* _screenHideCmd = nullptr;
    const ConfigAreas* _configAreas = nullptr;
    bool _hasNextArea = false;
};
}
