/*
 * Declares the panel that shows money and the area's progress. SetMs and SetMh forward to the
 * counters, which decide whether the text changes at once or waits for flying icons to finish.
 * InitPanel fetches the pool for the command that the area button writes.
 */
#pragma once

#include "Game/Features/Screens/ScreensCommands.h"
#include "Game/UI/Common/Animations/UiPulseAnim.h"
#include "Game/UI/Common/Buttons/UiButton.h"
#include "Game/UI/Common/ProgressBar/UiProgressBar.h"
#include "Game/UI/Common/Screen/UiPanelBase.h"
#include "Game/UI/TopPanel/UiTopPanelMoney.h"
#include "veskframework/Pools/VeskNfSignalPool.h"

namespace Game::inline UI::inline TopPanel
{
// The player's money, the area's progress and the way to the area screen.
class UiTopPanel : public UiPanelBase
{
public:
    struct Refs
    {
        UiPanelBase::Refs Base;
        UiTopPanelMs& MsText;
        UiTopPanelMh& MhText;
        UiButton& AreaBtn;
        UiProgressBar& AreaProgressBar;
        Engine::Text& AreaProgressText;
        UiPulseAnim::Refs AreaPulseAnim;
        float AreaPulseAnimInterval = 0;
    };

    UiTopPanel(Engine::Node& node, Refs refs);

    void SetMs(float ms) { _refs.MsText.Set(ms); }
    void SetMh(int mh) { _refs.MhText.Set(mh); }
    void SetAreaProgress(float progress, bool isAreaChangeReady);

private:
    void InitPanel(ICtxForUi& ctx) override;
    void OnPreShow() override {}
    void OnPreHide() override {}

    Refs _refs;
    // Declared after _refs because the constructor builds it from _refs.AreaPulseAnim, and members
    // are initialized in declaration order.
    UiPulseAnim _areaPulseAnim;
    Vesk::IVeskNfSignalWrite<ScreenShowCmd>* _screenShowCmd = nullptr;
};
}
