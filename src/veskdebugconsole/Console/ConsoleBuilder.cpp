#include "veskdebugconsole/Console/ConsoleBuilder.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Node.h"

#include <functional>

namespace VeskDebugConsole::inline Console
{
namespace
{
using Engine::Insets;
using Engine::Node;
using Engine::Placement;
using Engine::Sprite;

constexpr float GAP = 12;
constexpr float FONT_SIZE = 28;
constexpr float BUTTON_HEIGHT = 88;
constexpr float TAB_BUTTON_WIDTH = 200;
constexpr float SHARE_BUTTON_WIDTH = 280;

// The window opens around its button, which leaves the game's counters above it in sight.
constexpr float OPEN_BUTTON_TOP = 420;
constexpr float WINDOW_TOP = OPEN_BUTTON_TOP - GAP;

constexpr Engine::Color BUTTON_COLOR = Engine::Color::FromRgb(0x46506A);
constexpr Engine::Color CURRENT_TAB_COLOR = Engine::Color::FromRgb(0x2F74DB);

Engine::Button& AddButton(Node& node, const Sprite& sprite)
{
    return node.Add<Engine::Button>(node.Add<Engine::Image>(sprite, BUTTON_COLOR));
}

Engine::Text& AddLabel(Node& button)
{
    const Engine::TextStyle style{.Size = FONT_SIZE + 4, .MinSize = FONT_SIZE - 8};
    return button.AddChild("Label", Placement::Fill(Insets::All(GAP / 2))).Add<Engine::Text>(style);
}

Engine::Button& BuildTabButton(const Sprite& sprite, Node& parent)
{
    Node& node = parent.AddChild("TabButton");
    AddLabel(node);
    return AddButton(node, sprite);
}

VeskConsoleActionButton& BuildActionButton(const Sprite& sprite, Node& parent)
{
    Node& node = parent.AddChild("ActionButton");
    return node.Add<VeskConsoleActionButton>({.Text = AddLabel(node), .Button = AddButton(node, sprite)});
}

VeskConsoleTab& BuildActionTab(const Sprite& sprite, Node& parent)
{
    Node& node = parent.AddChild("Tab");
    return node.Add<VeskConsoleTab>({
        .TemplateActionButton = std::bind_front(BuildActionButton, sprite),
        .ActionsButtonsHolder = node,
        .ActionsButtonsGrid = node.Add<VeskConsoleGrid>(Engine::Vec2{}, GAP),
    });
}

VeskConsoleTabLogs& BuildLogsTab(Node& parent, const Sprite& sprite)
{
    Node& node = parent.AddChild("vesk_console_tab_Logs");
    Node& view = node.AddChild("LogView", Placement::Fill({.Bottom = BUTTON_HEIGHT + GAP}));
    view.Add<Engine::RectMask>();
    Node& share = node.AddChild("ShareButton",
                                Placement::At(Engine::Anchor::BOTTOM_RIGHT, {}, {SHARE_BUTTON_WIDTH, BUTTON_HEIGHT}));
    AddLabel(share).SetText("Share log file");
    return node.Add<VeskConsoleTabLogs>(
        {.Text = view.Add<VeskConsoleLogView>(), .ShareFileButton = AddButton(share, sprite)});
}

VeskConsoleTabsHolder& BuildTabsHolder(Node& window, Node& tabs, const Sprite& sprite)
{
    Node& bar = window.AddChild("TabBar", Placement::Top(BUTTON_HEIGHT, {BUTTON_HEIGHT + 2 * GAP, GAP, GAP}));
    bar.Add<VeskConsoleGrid>(Engine::Vec2{TAB_BUTTON_WIDTH, BUTTON_HEIGHT}, GAP);
    return window.Add<VeskConsoleTabsHolder>({
        .TemplateTabButton = std::bind_front(BuildTabButton, sprite),
        .TabsButtonsHolder = bar,
        .TemplateTab = std::bind_front(BuildActionTab, sprite),
        .TabsHolder = tabs,
        .ColorIdle = BUTTON_COLOR,
        .ColorCurrent = CURRENT_TAB_COLOR,
    });
}

Engine::Button& BuildOpenButton(Node& parent, const ConsoleSprites& sprites)
{
    Node& node = parent.AddChild(
        "OpenButton", Placement::At(Engine::Anchor::TOP_LEFT, {GAP, -OPEN_BUTTON_TOP}, Engine::Vec2(BUTTON_HEIGHT)));
    node.AddChild("Icon", Placement::Fill(Insets::All(GAP))).Add<Engine::Image>(sprites.OpenIcon).SetKeepsAspect(true);
    return AddButton(node, sprites.Button);
}
}

VeskConsole& BuildConsole(Node& parent, const ConsoleSprites& sprites)
{
    Node& node = parent.AddChild("Console");
    node.Add<Engine::Raycaster>();

    Node& window = node.AddChild("Window", Placement::Fill({.Top = WINDOW_TOP}));
    Engine::Image& background = window.Add<Engine::Image>(Sprite::Solid());
    background.SetHitTarget(true);
    window.SetActive(false);

    Node& tabs = window.AddChild("Tabs", Placement::Fill({GAP, BUTTON_HEIGHT + 3 * GAP, GAP, GAP}));
    return node.Add<VeskConsole>({
        .LogsFontSize = FONT_SIZE,
        .TabsHolder = BuildTabsHolder(window, tabs, sprites.Button),
        .TabLogs = BuildLogsTab(tabs, sprites.Button),
        .WindowImage = background,
        .OpenButton = BuildOpenButton(node, sprites),
        .HotKeysHandler = node.Add<VeskConsoleHotKeysHandler>(),
    });
}
}
