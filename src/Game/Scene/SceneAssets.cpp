/*
 * Lists the picture names and text keys that are written out in code and checks that the assets
 * contain them. Pictures come first: each name becomes a path through Theme::Art and goes to
 * CheckPicture. After that each key is looked up in the English texts. The first missing key ends
 * the check with an exception, so one run reports one missing text.
 */
#include "Game/Scene/SceneAssets.h"

#include "Game/Configs/Loading/ContentError.h"
#include "Game/Configs/Loading/PictureFiles.h"
#include "Game/Scene/Theme.h"
#include "engine/locales/Localization.h"

namespace Game::inline Scene
{
namespace
{
// A test fails for a shipped picture or text that is neither listed here nor named by the configuration.
// clang-format off
constexpr const char* PICTURES[] = {
    "app_icon",
    "areas/finish",
    "icons/ad", "icons/alert", "icons/arrow", "icons/bolt", "icons/bug", "icons/chart", "icons/check",
    "icons/clipboard", "icons/clock", "icons/close", "icons/coin", "icons/crate", "icons/factory", "icons/food",
    "icons/gauge", "icons/gem", "icons/health", "icons/home", "icons/lift", "icons/lock", "icons/mechanic",
    "icons/megaphone", "icons/mental", "icons/pin", "icons/shelf", "icons/shield", "icons/shop", "icons/spanner",
    "icons/spinner", "icons/sponge", "icons/staff", "icons/star", "icons/star_empty", "icons/tap", "icons/toolbox",
    "icons/van", "icons/warehouse",
    "offers/boost", "offers/details", "offers/gift", "offers/orders",
    "ui/button_amber", "ui/button_blue", "ui/button_coral", "ui/button_dark", "ui/button_green", "ui/button_grey",
    "ui/button_navy", "ui/button_teal", "ui/button_violet", "ui/card", "ui/rays", "ui/ring", "ui/round",
    "world/bubble", "world/car_shadow", "world/dirt", "world/foam", "world/garage",
};

// These are the exact keys that builders pass as entries, such as "shop.max" for the mark in a
// shop row. The check below sees only this list, so a key that is added to or renamed in a builder
// has to change here too.
constexpr const char* TEXTS[] = {
    "area.finish", "area.finish_note", "area.goal", "area.here", "area.hint", "area.keeps", "area.last_note",
    "area.loses", "area.next", "area.not_ready", "area.progress", "area.relocate", "area.title",
    "lvl_short",
    "need.food.buff_off", "need.food.buff_on", "need.food.delta", "need.food.head_off", "need.food.head_on",
    "need.food.name", "need.food.timer", "need.health.buff_off", "need.health.buff_on", "need.health.delta",
    "need.health.head_off", "need.health.head_on", "need.health.name", "need.health.timer", "need.mental.buff_off",
    "need.mental.buff_on", "need.mental.delta", "need.mental.head_off", "need.mental.head_on", "need.mental.name",
    "need.mental.timer", "need.no_offer",
    "offers.boost_note", "offers.buy", "offers.details_note", "offers.discount", "offers.gift_note",
    "offers.orders_note", "offers.take_gift", "offers.take_order", "offers.watch_ad",
    "orders.active_empty", "orders.active_title", "orders.cancel", "orders.load_van", "orders.pended_empty",
    "orders.pended_title", "orders.repair", "orders.repairing", "orders.slots_free", "orders.staff", "orders.take",
    "orders.wait_van",
    "shop.build", "shop.empty", "shop.max", "shop.not_built", "shop.raise", "shop.stands", "shop.techs", "shop.title",
    "shop.upgrades",
    "splash.accept", "splash.consent", "splash.name", "splash.policy", "splash.terms", "splash.welcome",
    "storage.add", "storage.in_storage", "storage.mode_max", "storage.title", "storage.to_add",
    "toggle.merge", "toggle.orders", "toggle.repairs", "toggle.shop", "toggle.storage",
    "van.cargo", "van.clear", "van.empty", "van.going", "van.send",
    "washing.tap",
};
// clang-format on
}

// Does nothing but read, and returns normally only when both loops have run to their end. The
// locale must already be loaded, because its Texts are searched as they stand; the folder serves
// to find the pictures and to name the locale file in the error.
void CheckSceneAssets(const std::string& assetsFolder, const Engine::Locale& english)
{
    // Taking the path from Theme::Art means that the check looks for the same file that a builder
    // gets for that name.
    for (const char* name : PICTURES)
        CheckPicture(assetsFolder, std::string(Theme::Art(name).Path()), {assetsFolder});

    // The other languages have the keys of English.
    for (const char* entry : TEXTS)
        if (!english.Texts.contains(entry))
            throw ContentError({assetsFolder + "/locales/en.json", entry}, "is missing");
}
}
