/*
 * Assembles the whole scene under one root: the cameras, the world, the canvas with its views, and
 * the overlays. What lies in front on the canvas follows from the order of the Build calls, as
 * each adds its nodes after the earlier ones. Two searches depend on that order as well: fly icon
 * targets are gathered once the views exist, and scaler items once the rest of the tree does, so
 * nodes added afterwards are not in those lists. BuildGameScene returns references to the parts
 * that the start-up needs.
 */
#include "Game/Scene/GameScene.h"

#include "Game/Configs/ConfigsCtx.h"
#include "Game/Globals/ScreenScaling/ScreenScaler.h"
#include "Game/Globals/ScreenScaling/ScreenScalerItems.h"
#include "Game/Scene/AreaScreen.h"
#include "Game/Scene/Frames.h"
#include "Game/Scene/NeedViews.h"
#include "Game/Scene/OfferViews.h"
#include "Game/Scene/OrdersScreens.h"
#include "Game/Scene/Panels.h"
#include "Game/Scene/ShopScreen.h"
#include "Game/Scene/StorageScreen.h"
#include "Game/Scene/Street.h"
#include "Game/UI/Common/FlyIcons/UiFlyIconTarget.h"
#include "Game/UI/Common/FlyIcons/UiFlyIconsAnimator.h"
#include "Game/UI/Common/Screen/UiScreenLocker.h"
#include "Game/UI/UiCtx.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/ScreenFitter.h"
#include "engine/world/Camera.h"
#include "veskdebugconsole/Console/ConsoleBuilder.h"

namespace Game::inline Scene
{
using namespace Theme;

namespace
{
constexpr float WIDEST_RATIO = ScreenScaler::WIDEST_RATIO;
constexpr float NARROWEST_RATIO = AScreenScalerItem::RATIO_9_20;
constexpr Engine::Vec2 FLY_ICON_SIZE{72, 72};

// Keeps a world unit about as long as a canvas unit on every shape of screen.
Engine::Camera& BuildMainCamera(Node& root)
{
    Node& node = root.AddChild("MainCamera");
    auto& camera = node.Add<Engine::Camera>(NAVY);
    // Half the canvas width divided by the screen's ratio of width to height gives half the height
    // in view. A narrower screen thus needs the larger size: for a canvas 1000 wide, a ratio of 1
    // gives 500 and a ratio of 0.5 gives 1000.
    node.Add<ScreenScalerItemCamera>({.RatioForMinSize = WIDEST_RATIO,
                                      .MinSize = CANVAS_WIDTH / 2 / WIDEST_RATIO,
                                      .RatioForMaxSize = NARROWEST_RATIO,
                                      .MaxSize = CANVAS_WIDTH / 2 / NARROWEST_RATIO});
    return camera;
}

// The part of the canvas between the side bars, and clear of notches.
Node& BuildSafeArea(Node& canvas)
{
    const float halfWidth = CANVAS_WIDTH / 2;
    // Both anchors lie on the middle line, so the area has no width of its own. Insets of minus
    // half the canvas width push its sides out to exactly CANVAS_WIDTH, however wide the screen
    // is.
    Node& area = canvas.AddChild(
        "SafeArea", Placement::Between(Anchor::BOTTOM, Anchor::TOP, {.Left = -halfWidth, .Right = -halfWidth}));
    area.Add<ScreenScalerItemRelativeSize>({.IsFromTop = true});
    area.Add<ScreenScalerItemRelativeSize>({.IsFromTop = false});
    return area;
}

// The order is the stacking. The panels follow the main screens, whose sheets tuck their lower
// corners under the bottom panel, and the dialogs follow the panels so that their covers block
// those too.
void BuildViews(Node& area, const ConfigsCtx& configs)
{
    // Over the world.
    BuildWashingPanel(area);
    BuildOfferIcons(area, configs);

    // The main screens.
    BuildOrdersActiveScreen(area);
    BuildOrdersPendedScreen(area);
    BuildStorageScreen(area);
    BuildShopScreen(area);

    // The panels that stay within reach.
    BuildNeedsPanel(area, configs.Needs);
    BuildTopPanel(area);
    BuildBotPanel(area);

    // Modal.
    BuildNeedScreen(area, configs.Needs);
    BuildAreaScreen(area);
    BuildOfferScreens(area);
}

UiFlyIconsAnimator& BuildFlyIcons(Node& canvas)
{
    const auto icon = [](const char* name) {
        // The factory keeps its own copy of the sprite, so it still works after this function has
        // returned. Each call adds a new icon to the parent it is given.
        return [sprite = Art(name)](Node& parent) -> Node& {
            return AddIcon(parent, Placement::Centered(FLY_ICON_SIZE), sprite).GetNode();
        };
    };
    Node& container = canvas.AddChild("FlyIcons");
    // FindAll sees just the targets that are on the canvas by now, so BuildViews has to run first.
    return container.Add<UiFlyIconsAnimator>({.IconsDesc = {{EFlyIconId::Ms, icon("icons/coin")},
                                                            {EFlyIconId::Mh, icon("icons/gem")},
                                                            {EFlyIconId::Detail, icon("icons/crate")}},
                                              .ContainerRt = container,
                                              .CachedTargets = canvas.FindAll<UiFlyIconTarget>()});
}

UiCtx& BuildUi(Node& canvas, const ConfigsCtx& configs)
{
    BuildViews(BuildSafeArea(canvas), configs);
    UiFlyIconsAnimator& flyIcons = BuildFlyIcons(canvas);
    // Invisible at alpha 0, yet still a target for the pointer. Coming after the views and the fly
    // icons, it lies over them all.
    auto& locker = AddCover(canvas, "Locker", WELL.WithAlpha(0)).Add<UiScreenLocker>();
    return canvas.Add<UiCtx>(
        {.Canvas = canvas.Add<Engine::Canvas>(), .ScreenLocker = locker, .FlyIconsAnimator = flyIcons});
}
}

GameScene BuildGameScene(Node& root, const ConfigsCtx& configs, const DocumentLinks& links)
{
    auto& backCamera = root.AddChild("BackCamera").Add<Engine::Camera>(WELL);
    Engine::Camera& mainCamera = BuildMainCamera(root);
    WorldCtx& world = BuildWorld(mainCamera.GetNode());

    Node& canvas = root.AddChild("Canvas");
    canvas.Add<Engine::ScreenFitter>(mainCamera, CANVAS_WIDTH);
    canvas.Add<Engine::Raycaster>();
    UiCtx& ui = BuildUi(canvas, configs);

    // A second safe area, added after the locker, so that a locked screen does not block the
    // splashes, the crash screen or the console.
    Node& overlays = BuildSafeArea(canvas);
    UiLoadingSplash& loadingSplash = BuildLoadingSplash(overlays);
    UiPrivacyPolicySplash& privacySplash = BuildPrivacySplash(overlays, links);
    BugCatcher& bugCatcher = BuildCrashScreen(overlays);
    VeskDebugConsole::BuildConsole(overlays, {.Button = Rounded(WHITE, 20), .OpenIcon = Art("icons/bug")});

    // Built last, so that FindAll reaches the items on the main camera and on both safe areas.
    auto& scaler = root.AddChild("ScreenScaler")
                       .Add<ScreenScaler>({.MainCamera = mainCamera,
                                           .BackCamera = backCamera,
                                           .MainCanvasRT = canvas,
                                           .Items = root.FindAll<AScreenScalerItem>()});
    return {scaler, ui, world, loadingSplash, privacySplash, bugCatcher};
}
}
