#pragma once

#include "Game/Configs/Rewards/RewardDesc.h"
#include "Game/Features/FastOffers/FastOffersCommands.h"
#include "Game/Features/Screens/ScreensCommands.h"
#include "Game/UI/Common/Buttons/UiAdButton.h"
#include "Game/UI/Common/Buttons/UiButtonExt.h"
#include "Game/UI/Common/Layouts/UiHorizontalAligner.h"
#include "Game/UI/Common/Layouts/UiTextSizer.h"
#include "Game/UI/Common/Screen/UiScreenBase.h"
#include "Game/UI/Orders/ItemsPool.h"
#include "Game/UI/Orders/UiDetailItem.h"
#include "veskframework/Pools/VeskSignalPool.h"

#include <memory>
#include <span>

namespace Game::inline UI::inline FastOffers
{
// What the screens of all offers have: a name, rewards, and the buttons that take the offer or close it.
class UiFastOfferScreenBase : public UiScreenBase
{
public:
    using RewardsView = std::span<const std::shared_ptr<const RewardDesc>>;

    // An amount of a currency. Both are null on a screen that never shows one.
    struct RewardBlock
    {
        Engine::Node* GO = nullptr;
        Engine::Text* Text = nullptr;
    };

    // A screen may lack the reward blocks, the detail template and the ad button.
    struct Refs
    {
        UiScreenBase::Refs Base;
        UiHorizontalAligner& RewardsAligner;
        RewardBlock RewardMs;
        RewardBlock RewardMh;
        Engine::Template<UiDetailItem> PrefDetailItem;
        UiButton& GiftBtn;
        UiButtonExt& PurchaseBtn;
        UiTextSizer& PurchaseCostText;
        UiHorizontalAligner& PurchaseCostAligner;
        UiAdButton* AdBtn = nullptr;
        Engine::Text& NameText;
        std::vector<UiButton*> CloseBtns;
    };

    UiFastOfferScreenBase(Engine::Node& node, Refs refs);

    // The offer that the screen was last filled with, or null.
    const ConfigFastOffer* Config() const { return _config; }

    void SetPurchaseReady(bool isReady) { _refs.PurchaseBtn.SetEnabled(isReady); }

protected:
    void InitScreen(ICtxForUi& ctx) override;
    void FreeScreen() override {}
    void OnPreShow() override;
    void OnPreHide() override;

    // Names the offer, and makes it the one that the gift and purchase buttons take.
    void SetConfig(const ConfigFastOffer& config);
    void SetName(const Engine::LocalizedString& name) { _refs.NameText.SetLocalized(name); }
    void SetPurchaseCost(float costMs);
    void SetRewards(RewardsView rewards);

    void SetGiftBtnVisible(bool isVisible) { _refs.GiftBtn.GetNode().SetActive(isVisible); }
    void SetPurchaseBtnVisible(bool isVisible) { _refs.PurchaseBtn.GetNode().SetActive(isVisible); }
    void SetAdBtnVisible(bool isVisible);
    void SetGiftBtnCb(std::function<void()> cb) { _refs.GiftBtn.UpdateOnClick(std::move(cb)); }
    void SetPurchaseBtnCb(std::function<void()> cb) { _refs.PurchaseBtn.UpdateOnClick(std::move(cb)); }
    void SetAdId(EAdId id);

private:
    void Apply();
    void AddReward(const RewardDesc& reward);

    Refs _refs;
    Vesk::IVeskNfSignalWrite<ScreenHideCmd>* _screenHideCmd = nullptr;
    Vesk::IVeskSignalWrite<FastOfferApplyCmd>* _applyCmd = nullptr;
    ItemsPool<const RewardDesc*, UiDetailItem> _detailsItems;
    const ConfigFastOffer* _config = nullptr;
};
}
