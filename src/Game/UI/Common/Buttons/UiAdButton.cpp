/*
 * Sends a rewarded-ad request when tapped and shows a spinner until the request's callback or
 * OnHide ends the loading. Whether the looping spinner tween plays doubles as the loading flag, so
 * no separate state is kept. Init must run first, since it fetches the two signals and prepares
 * that tween.
 */
#include "Game/UI/Common/Buttons/UiAdButton.h"

#include "Game/Configs/ConfigsCtx.h"
#include "engine/scene/Node.h"
#include "veskframework/Pools/VeskPoolsContext.h"

namespace Game::inline UI::inline Common::inline Buttons
{
namespace
{
constexpr float SPIN_DEGREES = -359;
constexpr float SPIN_DURATION = 1.5f;
}

UiAdButton::UiAdButton(Engine::Node& node, Refs refs)
    : UiButton(node, {refs.Image}), _refs(refs), _shakeAnim(refs.ShakeAnim)
{
}

void UiAdButton::Init(ICtxForUi& ctx)
{
    ctx.VeskPools().Get(_adRewardedStartCmd);
    ctx.VeskPools().Get(_adRewardedStopCmd);
    _tweenLoading = GetFacilities().Tweener.Prepare(
        {Engine::Tweens::RotateBy(_refs.LoadingGO, SPIN_DEGREES, SPIN_DURATION, Engine::EEase::Linear)});
    _tweenLoading.SetLooping(true);
    _shakeAnimInterval = ctx.Configs().Ux.AdButtonShakeInterval;
    UpdateOnClick([this] { OnTap(); });
    _refs.LoadingGO.SetActive(false);
}

void UiAdButton::OnShow()
{
    BeginShake();
}

void UiAdButton::OnHide()
{
    // A playing spinner means that the request is still open, so it is withdrawn. OnLoadingEnd
    // also starts the shake again, which is why the shake is stopped last.
    if (_tweenLoading.IsPlaying())
    {
        _adRewardedStopCmd->AddNf().Set(_adId);
        OnLoadingEnd();
    }
    _shakeAnim.Stop();
}

void UiAdButton::OnTap()
{
    if (_tweenLoading.IsPlaying())
        return;

    ShowLoading(true);
    _tweenLoading.Restart();
    _shakeAnim.Stop();
    _adRewardedStartCmd->AddNf().Set(_adId, [this] { OnLoadingEnd(); });
}

void UiAdButton::OnLoadingEnd()
{
    ShowLoading(false);
    _tweenLoading.Pause();
    BeginShake();
}

void UiAdButton::ShowLoading(bool isLoading)
{
    _refs.BodyGO.SetActive(!isLoading);
    _refs.LoadingGO.SetActive(isLoading);
}

void UiAdButton::BeginShake()
{
    if (_refs.WithShakeAnim)
        _shakeAnim.Begin(_shakeAnimInterval);
}
}
