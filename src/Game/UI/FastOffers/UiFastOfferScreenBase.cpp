/*
 * Runs what the offer screens share: the name, the price, the rewards and the buttons. InitScreen
 * fetches the command signals and wires the buttons, and a derived screen then fills itself
 * through SetConfig and the other setters. From then on a tap on the gift or purchase button sends
 * the stored config in an apply command.
 */
#include "Game/UI/FastOffers/UiFastOfferScreenBase.h"

#include "Game/UI/Common/Layouts/AlignedMoney.h"
#include "veskframework/Pools/VeskPoolsContext.h"

namespace Game::inline UI::inline FastOffers
{
namespace
{
void ShowAmount(const UiFastOfferScreenBase::RewardBlock& block, std::string amount)
{
    // A null GO marks a block that the screen lacks; its Text is null too and must not be touched.
    if (!block.GO)
        return;

    block.Text->SetText(std::move(amount));
    block.GO->SetActive(true);
}
}

// The item pool is built from _refs, so _refs must stay declared before it: members are
// constructed in the order of their declaration.
UiFastOfferScreenBase::UiFastOfferScreenBase(Engine::Node& node, Refs refs)
    : UiScreenBase(node, refs.Base), _refs(std::move(refs)),
      _detailsItems(_refs.PrefDetailItem, _refs.RewardsAligner.GetNode())
{
}

void UiFastOfferScreenBase::InitScreen(ICtxForUi& ctx)
{
    ctx.VeskPools().Get(_screenHideCmd);
    ctx.VeskPools().Get(_applyCmd);
    _detailsItems.Init(ctx);
    if (_refs.AdBtn)
        _refs.AdBtn->Init(ctx);

    SetAdId(EAdId::FastOffer);
    SetGiftBtnCb([this] { Apply(); });
    SetPurchaseBtnCb([this] { Apply(); });
    // By the time of a tap *this is a complete derived screen, so typeid gives that class and not
    // this base.
    for (UiButton* button : _refs.CloseBtns)
        button->UpdateOnClick([this] { _screenHideCmd->AddNf().Set(typeid(*this)); });
}

void UiFastOfferScreenBase::OnPreShow()
{
    if (_refs.AdBtn)
        _refs.AdBtn->OnShow();
}

void UiFastOfferScreenBase::OnPreHide()
{
    if (_refs.AdBtn)
        _refs.AdBtn->OnHide();
}

void UiFastOfferScreenBase::SetConfig(const ConfigFastOffer& config)
{
    // Only the address is kept, so the config must live as long as a tap can still send it.
    _config = &config;
    SetName(config.NameLocStr);
}

void UiFastOfferScreenBase::SetPurchaseCost(float costMs)
{
    SetAlignedMoney(_refs.PurchaseCostText, _refs.PurchaseCostAligner, costMs);
}

void UiFastOfferScreenBase::SetRewards(RewardsView rewards)
{
    // AddReward only shows blocks, so without this an amount from the previous offer would stay in
    // sight.
    for (Engine::Node* block : {_refs.RewardMs.GO, _refs.RewardMh.GO})
        if (block)
            block->SetActive(false);
    _detailsItems.Clear();

    for (const auto& reward : rewards)
        AddReward(*reward);
    // Comes last, when it is settled which blocks and items are shown.
    _refs.RewardsAligner.Align();
}

void UiFastOfferScreenBase::SetAdBtnVisible(bool isVisible)
{
    if (_refs.AdBtn)
        _refs.AdBtn->GetNode().SetActive(isVisible);
}

void UiFastOfferScreenBase::SetAdId(EAdId id)
{
    if (_refs.AdBtn)
        _refs.AdBtn->SetAdId(id);
}

void UiFastOfferScreenBase::Apply()
{
    // A screen that was shown for a discarded offer stays unfilled for the one frame before it closes.
    if (_config)
        _applyCmd->Add().Set(*_config, false);
}

void UiFastOfferScreenBase::AddReward(const RewardDesc& reward)
{
    // A block holds one amount: of two rewards of this kind, the later replaces the earlier.
    if (const auto* ms = dynamic_cast<const RewardDescMsFixed*>(&reward))
        return ShowAmount(_refs.RewardMs, StrNumbExtension::StrNumbStd(ms->Amount));
    if (const auto* mh = dynamic_cast<const RewardDescMhFixed*>(&reward))
        return ShowAmount(_refs.RewardMh, std::to_string(mh->Amount));

    const auto* details = dynamic_cast<const RewardDescDetailFixed*>(&reward);
    // A reward of another kind is passed over, as is a detail on a screen without the template.
    if (!details || !_refs.PrefDetailItem)
        return;

    UiDetailItem& item = _detailsItems.Add(details);
    item.Set(*details->DetailId);
    item.SetCount(details->Count);
    item.SetEnough(true);
}
}
