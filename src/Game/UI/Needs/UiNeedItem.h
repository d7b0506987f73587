#pragma once

#include "Game/Configs/ENeed.h"
#include "Game/Contexts/ICtxForUi.h"
#include "Game/Features/Screens/ScreensCommands.h"
#include "Game/UI/Common/Buttons/UiButton.h"
#include "Game/UI/Common/ProgressBar/UiProgressBar.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "veskframework/Pools/VeskNfSignalPool.h"

namespace Game::inline UI::inline Needs
{
// The gauge of one need. Its filler tells how high the need is; its background does too while an offer is waiting.
class UiNeedItem : public Engine::Component
{
public:
    // The look of one range of values.
    struct Sprites
    {
        Engine::Sprite Bg;
        Engine::Sprite Filler;
    };

    struct Refs
    {
        ENeed Need{};
        Engine::Sprite BgNoOptionsSprite;
        Sprites High;
        // Each of the lower looks holds below its threshold.
        float ThresholdMedium = 0;
        Sprites Medium;
        float ThresholdLow = 0;
        Sprites Low;
        Engine::Image& BgImg;
        UiProgressBar& Bar;
        Engine::Image& FillerImg;
        Engine::Text& Text;
        // Opens the need's screen. An item may have none.
        UiButton* Btn = nullptr;
    };

    UiNeedItem(Engine::Node& node, Refs refs) : Component(node), _refs(std::move(refs)) {}

    void Init(ICtxForUi& ctx);
    void Set(float value, bool isAnyOptions);

private:
    const Sprites& GetSprites(float value) const;

    Refs _refs;
    Vesk::IVeskNfSignalWrite<ScreenShowCmd>* _screenShowCmd = nullptr;
};
}
