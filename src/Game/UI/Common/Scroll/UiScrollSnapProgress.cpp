#include "Game/UI/Common/Scroll/UiScrollSnapProgress.h"

namespace Game::inline UI::inline Common::inline Scroll
{
void UiScrollSnapProgress::OnContentPosChanged()
{
    const int step = NearestStep();
    if (step == _currStep)
        return;

    SetStepSprite(_currStep, _refs.SpriteIdle);
    SetStepSprite(step, _refs.SpriteCurr);
    _currStep = step;
}

void UiScrollSnapProgress::InitImpl()
{
    for (Engine::Image* image : _refs.StepsImgs)
        image->SetSprite(_refs.SpriteIdle);
    _currStep = 0;
    SetStepSprite(_currStep, _refs.SpriteCurr);
    OnContentPosChanged();
}

// A list that is stretched past an end can stand on a page that has no dot.
void UiScrollSnapProgress::SetStepSprite(int step, const Engine::Sprite& sprite)
{
    if (step >= 0 && step < std::ssize(_refs.StepsImgs))
        _refs.StepsImgs[step]->SetSprite(sprite);
}
}
