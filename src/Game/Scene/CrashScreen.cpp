/*
 * Builds the screen that shows a crash: a picture, a message and a trace below them.
 * BuildCrashScreen returns the BugCatcher that holds both labels, and leaves the screen switched
 * off, so it must be activated to be seen.
 */
#include "Game/Scene/CrashScreen.h"

#include "Game/Globals/Debugging/BugCatcher.h"
#include "Game/Scene/Frames.h"
#include "engine/canvas/Canvas.h"

namespace Game::inline Scene
{
using namespace Theme;

BugCatcher& BuildCrashScreen(Node& layer)
{
    Node& screen = layer.AddChild("CrashScreen");
    screen.SetActive(false);
    AddCover(screen, "Cover", NAVY);
    AddIcon(screen, Placement::At(Anchor::TOP, {0, -100}, {220, 220}), Art("icons/bug"));
    Engine::Text& info =
        AddLabel(screen, Placement::Top(260, {.Left = 60, .Top = 340, .Right = 60}), {.Size = 44, .IsWrapping = true});

    // A trace of any length is cut off at the bottom; the log has all of it.
    Node& well = AddPlate(screen, Placement::Fill({MARGIN, 630, MARGIN, MARGIN}), WELL, 32);
    Node& clipped = well.AddChild("Trace", Placement::Fill(Insets::All(MARGIN)));
    clipped.Add<Engine::RectMask>();
    // The label is far taller than the well and anchored at its top, so a long wrapped trace runs
    // down past the mask while its first lines stay in view.
    Engine::Text& stack = AddLabel(clipped, Placement::Top(100'000),
                                   {.Size = MIN_FONT_SIZE,
                                    .Color = MIST,
                                    .Alignment = Anchor::TOP_LEFT,
                                    .IsWrapping = true,
                                    .Weight = Engine::EFontWeight::Medium});
    return screen.Add<BugCatcher>({.InfoText = info, .StackText = stack});
}
}
