#pragma once

#include "Game/Contexts/ICtxForUi.h"
#include "Game/Features/Ads/AdsCommands.h"
#include "Game/UI/Common/Animations/UiShakeAnim.h"
#include "Game/UI/Common/Buttons/UiButton.h"
#include "veskframework/Pools/VeskNfSignalPool.h"

namespace Game::inline UI::inline Common::inline Buttons
{
// Asks for a rewarded ad and shows a spinner in place of its content until the request ends.
class UiAdButton : public UiButton
{
public:
    struct Refs
    {
        Engine::Image& Image;
        bool WithShakeAnim = false;
        Engine::Node& BodyGO;
        Engine::Node& LoadingGO;
        UiShakeAnim::Refs ShakeAnim;
    };

    UiAdButton(Engine::Node& node, Refs refs);

    virtual void Init(ICtxForUi& ctx);
    virtual void OnShow();

    // Withdraws a request that is still loading.
    virtual void OnHide();

    void SetAdId(EAdId id) { _adId = id; }

private:
    void OnTap();
    void OnLoadingEnd();
    void ShowLoading(bool isLoading);
    void BeginShake();

    Refs _refs;
    UiShakeAnim _shakeAnim;
    Vesk::IVeskNfSignalWrite<AdRewardedStartCmd>* _adRewardedStartCmd = nullptr;
    Vesk::IVeskNfSignalWrite<AdRewardedStopCmd>* _adRewardedStopCmd = nullptr;
    EAdId _adId = EAdId::FastOffer;
    Engine::Tween _tweenLoading;
    float _shakeAnimInterval = 0;
};
}
