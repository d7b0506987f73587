#include "Game/Scene/Panels.h"

#include "Game/Scene/Frames.h"
#include "Game/UI/BotPanel/UiBotPanel.h"
#include "Game/UI/Common/FlyIcons/UiFlyIconSimpleTarget.h"
#include "Game/UI/Merge/UiMergeScreen.h"

namespace Game::inline Scene
{
using namespace Theme;

namespace
{
constexpr int TOGGLES_COUNT = 5;
constexpr float TOGGLES_GAP = 12;
constexpr Engine::Vec2 TOGGLE_SIZE{198, 168};

void AddStrip(Node& panel, Insets bleed)
{
    AddImage(panel, Placement::Fill(bleed), Engine::Sprite::Solid().Tinted(NAVY)).SetHitTarget(true);
}

Node& AddToggleLook(Node& face, const std::string& icon, float iconSize, const std::string& entry, Color color)
{
    AddIcon(face, Placement::Centered(Engine::Vec2(iconSize), {0, 22}), Art(icon));
    AddLabel(face, Placement::Bottom(46, {.Left = 10, .Right = 10, .Bottom = 8}), {.Size = 32, .Color = color}, entry);
    return face;
}

// The button itself is the idle look; the other two are laid over it.
UiBotPanelToggle& BuildToggle(Node& panel, int slot, const std::string& name, const std::string& icon,
                              const std::string& entry)
{
    const float x = static_cast<float>(slot - TOGGLES_COUNT / 2) * (TOGGLE_SIZE.x + TOGGLES_GAP);
    UiButton& button = AddButton(panel, name, Placement::Centered(TOGGLE_SIZE, {x, 0}), EButtonColor::Navy);
    Node& toggle = button.GetNode();
    Engine::Image& close = AddButtonBody(toggle, "Opened", Placement::Fill(), EButtonColor::Coral);
    Engine::Image& locked = AddButtonBody(toggle, "Locked", Placement::Fill(), EButtonColor::Dark);
    AddToggleLook(FaceOf(button), icon, 90, entry, WHITE);
    AddToggleLook(FaceOf(close), "icons/close", 60, entry, WHITE);
    AddToggleLook(FaceOf(locked), "icons/lock", 72, entry, MIST);
    return toggle.Add<UiBotPanelToggle>({.IdleGO = FaceOf(button),
                                         .CloseGO = close.GetNode(),
                                         .LockedGO = locked.GetNode(),
                                         .Btn = button,
                                         .Indicator = AddIndicator(toggle)});
}
}

void BuildBotPanel(Node& layer)
{
    Node& mergeScreen = layer.AddChild("MergeScreen");
    mergeScreen.Add<UiMergeScreen>(ScreenBase(mergeScreen));

    Node& panel = layer.AddChild("BotPanel", Placement::Bottom(BOT_PANEL_HEIGHT));
    AddStrip(panel, {.Bottom = -BLEED});
    auto& active = BuildToggle(panel, 0, "ActiveOrdersToggle", "icons/toolbox", "toggle.repairs");
    auto& pended = BuildToggle(panel, 1, "PendedOrdersToggle", "icons/clipboard", "toggle.orders");
    auto& storage = BuildToggle(panel, 2, "StorageToggle", "icons/warehouse", "toggle.storage");
    auto& shop = BuildToggle(panel, 3, "ShopToggle", "icons/shop", "toggle.shop");
    auto& merge = BuildToggle(panel, 4, "MergeToggle", "icons/lift", "toggle.merge");
    storage.GetNode().Add<UiFlyIconSimpleTarget>({.Id = EFlyIconTargetId::BotDetail, .Rt = storage.GetNode()});

    panel.Add<UiBotPanel>({.Base = PanelBase(panel, {0, -BOT_PANEL_HEIGHT - BLEED}),
                           .ActiveOrdersToggle = active,
                           .PendedOrdersToggle = pended,
                           .StorageToggle = storage,
                           .ShopToggle = shop,
                           .MergeToggle = merge});
}
}
