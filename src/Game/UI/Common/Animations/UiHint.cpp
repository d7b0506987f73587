/*
 * Shows a text that fades in, stays for a while, fades out and hides itself. One tween is prepared
 * at the first launch and restarted by later ones.
 */
#include "Game/UI/Common/Animations/UiHint.h"

#include "engine/scene/Node.h"

namespace Game::inline UI::inline Common::inline Animations
{
namespace
{
constexpr float FADE_DURATION = 0.4166667f;
}

void UiHint::Init()
{
    GetNode().SetActive(false);
}

void UiHint::Launch(std::string newText)
{
    // Made transparent before the node is activated, so that the text doesn't flash up ahead of
    // the fade.
    _refs.Text.SetColor(_refs.Text.GetColor().WithAlpha(0));
    _refs.Text.SetText(std::move(newText));
    _refs.Text.GetNode().SetActive(true);
    if (!_fadeTween)
        _fadeTween = PrepareFade();
    _fadeTween.Restart();
}

void UiHint::Hide()
{
    _fadeTween.Complete();
    _refs.Text.GetNode().SetActive(false);
}

Engine::Tween UiHint::PrepareFade()
{
    // With a Duration of 2 the whole run takes about 2.83 seconds.
    return GetFacilities().Tweener.Prepare({
        Engine::Tweens::Fade(_refs.Text, 1, FADE_DURATION),
        Engine::Tweens::Wait(_refs.Duration),
        Engine::Tweens::Fade(_refs.Text, 0, FADE_DURATION),
        Engine::Tweens::Call([this] { _refs.Text.GetNode().SetActive(false); }),
    });
}
}
