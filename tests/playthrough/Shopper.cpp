/*
 * Picks one purchase at a time for the simulated player and makes it by tapping through the game's
 * screens. The Try methods return true once they have acted, and false if nothing suitable can be
 * paid for. The choice is made from the services' data, and the shop is opened only for an item
 * already known to be affordable. Purchases end in TapBuy, which reports the coins spent to the
 * timeline.
 */
#include "playthrough/Shopper.h"

#include "Game/UI/Area/UiAreaScreen.h"
#include "Game/UI/Shop/UiShopScreen.h"

#include <fmt/format.h>

namespace Testing
{
using namespace Game;

namespace
{
// A new stand or an upgrade is worth saving for: it is bought when a stand level costs this share of its price.
constexpr float NOVELTY_SHARE = 0.4f;

// An upgrade that costs more of what is left to spend in the area comes too late to pay.
constexpr float MAX_UPGRADE_SHARE = 0.08f;

// The item that is not at its top level and has the lowest price, or null. An empty price rules an item out.
template <typename Seller, typename Price>
auto FindCheapest(const Seller& seller, const Price& priceOf)
{
    typename std::remove_cvref_t<decltype(seller.AllConfigs())>::value_type cheapest = nullptr;
    std::optional<float> lowest;
    for (const auto* item : seller.AllConfigs())
    {
        // A top-level item gets its empty price here, so priceOf is not asked for the cost of a
        // level that does not exist.
        const std::optional<float> price = seller.IsMaxLvl(*item) ? std::optional<float>() : priceOf(*item);
        if (price && (!lowest || *price < *lowest))
        {
            cheapest = item;
            lowest = price;
        }
    }
    return cheapest;
}
}

bool Shopper::TryBuyWithCoins(float reserveMs)
{
    const auto tryBuy = [&](const auto& seller, const auto* item) {
        const bool canBuy = item && seller.GetNextLvlCostMs(*item) + reserveMs <= _business.Money.Ms();
        if (canBuy)
            Buy(*item);
        return canBuy;
    };

    const ConfigStand* stand = ChooseStand();
    const ConfigUpgrade* upgrade = ChooseUpgrade();
    // There is no second choice: if the preferred item is too dear, nothing is bought and the
    // coins add up for it. An unbuilt stand at 1000 feels like 400, so it beats a next level at
    // 450 even while the money is short. On a tie the stand wins.
    if (upgrade && (!stand || GetFeltPrice(*upgrade) < GetFeltPrice(*stand)))
        return tryBuy(_business.Upgrades, upgrade);
    return tryBuy(_business.Stands, stand);
}

bool Shopper::TryImproveWashing(float neededMs)
{
    const UpgradesService& upgrades = _business.Upgrades;
    for (const ConfigUpgrade* upgrade : upgrades.AllConfigs())
    {
        if (upgrade->Trait != ETrait::WashingIncome || upgrades.IsMaxLvl(*upgrade))
            continue;
        // The price must be in hand and no more than what is still missing. With 100 coins and 160
        // needed, the limit is min(100, 60) = 60.
        if (upgrades.GetNextLvlCostMs(*upgrade) <= std::min(_business.Money.Ms(), neededMs - _business.Money.Ms()))
        {
            Buy(*upgrade);
            return true;
        }
    }
    return false;
}

bool Shopper::TryBuyTech()
{
    const TechsService& techs = _business.Techs;
    const ConfigTech* tech = FindCheapest(techs, [&](const ConfigTech& item) {
        return Wants(item) ? std::optional(static_cast<float>(techs.GetNextLvlCostMh(item))) : std::nullopt;
    });
    // If the cheapest wanted tech is out of reach, so are the others.
    if (!tech || techs.GetNextLvlCostMh(*tech) > _business.Money.Mh())
        return false;

    // Techs are paid for in Mh, so the cost in coins is 0 and the area's earnings are not changed
    // by it.
    TapBuy(OpenTab(EShopTabId::Techs, "TechsTab").Techs().GetItem(*tech), 0);
    _timeline.Note(fmt::format("tech {} {}", tech->Id, techs.GetLvl(*tech)));
    return true;
}

bool Shopper::TryRelocate()
{
    if (!_business.Area.CanRelocate(_business.Money.Ms()))
        return false;

    _hands.TapAndLook(&Find(_hands.Open<UiAreaScreen>("Area").GetNode(), "Relocate"));
    return true;
}

bool Shopper::Wants(const ConfigTraitBonus& bonus) const
{
    if (!_habits.Repairs)
        return bonus.Trait == ETrait::WashingIncome;

    const bool isForStaff = bonus.Trait == ETrait::StaffCount || bonus.Trait == ETrait::RepairSpeedStaff;
    // A bonus tied to a detail counts only if the storage keeps that detail; one without a detail
    // passes.
    const bool isUseless = bonus.DetailId && !_business.Storage.IsKept(*bonus.DetailId);
    return !isUseless && (_habits.HiresStaff || !isForStaff);
}

const ConfigStand* Shopper::ChooseStand() const
{
    if (!_habits.Repairs)
        return nullptr;
    return FindCheapest(_business.Stands, [this](const ConfigStand& stand) { return GetFeltPrice(stand); });
}

const ConfigUpgrade* Shopper::ChooseUpgrade() const
{
    const float maxCostMs = _business.MsLeftToSpend() * MAX_UPGRADE_SHARE;
    return FindCheapest(_business.Upgrades, [&](const ConfigUpgrade& upgrade) {
        // The cap applies to the real cost, not to the felt price: with 10000 left to spend, an
        // upgrade may cost up to 800.
        const bool isWorthIt = Wants(upgrade) && _business.Upgrades.GetNextLvlCostMs(upgrade) <= maxCostMs;
        return isWorthIt ? std::optional(GetFeltPrice(upgrade)) : std::nullopt;
    });
}

float Shopper::GetFeltPrice(const ConfigStand& stand) const
{
    return _business.Stands.GetNextLvlCostMs(stand) * (_business.Stands.IsBuilt(stand) ? 1 : NOVELTY_SHARE);
}

float Shopper::GetFeltPrice(const ConfigUpgrade& upgrade) const
{
    return _business.Upgrades.GetNextLvlCostMs(upgrade) * NOVELTY_SHARE;
}

void Shopper::Buy(const ConfigStand& stand)
{
    const StandsService& stands = _business.Stands;
    // The cost is an argument, so it is read before the tap; afterwards the same call would give
    // the price of the following level.
    TapBuy(OpenTab(EShopTabId::Stands, "StandsTab").Stands().GetItem(stand), stands.GetNextLvlCostMs(stand));
    if (stands.GetLvl(stand) == 1)
        _timeline.Note("stand " + stand.DetailId->Raw);
}

void Shopper::Buy(const ConfigUpgrade& upgrade)
{
    const UpgradesService& upgrades = _business.Upgrades;
    TapBuy(OpenTab(EShopTabId::Upgrades, "UpgradesTab").Upgrades().GetItem(upgrade),
           upgrades.GetNextLvlCostMs(upgrade));
    _timeline.Note(fmt::format("upgrade {} {}", upgrade.Id, upgrades.GetLvl(upgrade)));
}

const UiShopScreen& Shopper::OpenTab(EShopTabId id, std::string_view buttonName)
{
    const auto& shop = _hands.Open<UiShopScreen>("ShopToggle");
    if (shop.CurrTabId() != id)
        _hands.TapAndLook(&Find(shop.GetNode(), buttonName));
    return shop;
}

void Shopper::TapBuy(const Engine::Component& item, float costMs)
{
    // The callers have already compared the price with the money, so a refused tap means that the
    // screen and the services disagree.
    if (!_hands.Tap(item, "Purchase"))
        throw std::runtime_error("an affordable item cannot be bought: " + PathOf(item.GetNode()));
    _timeline.NotePurchase(costMs);
}
}
