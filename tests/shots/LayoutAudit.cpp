/*
 * Checks the nodes in view for text and buttons that are badly sized or placed. A walk over the
 * seen nodes reports faults of single nodes and collects a claim for each tappable button and each
 * run of text. When all claims are in, they are compared in pairs for overlaps. Bounds are
 * compared in world space after clipping by masks, so parts scrolled out of sight do not collide.
 */
#include "shots/LayoutAudit.h"

#include "Game/Scene/Theme.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "support/Sight.h"

namespace Testing
{
using Engine::Node;
using Engine::Rect;

namespace
{
constexpr float SLACK_PIXELS = 0.5f;

// Something that claims a part of the screen. Only claims of one view can be in each other's way.
struct Claim
{
    const Node* Owner;
    const Node* View;
    Rect Bounds;
    std::string Name;
};

// The screen, panel or splash that the node belongs to.
const Node* ViewOf(const Node& node)
{
    // Climbs to the direct child of SafeArea; a node outside it ends up with its topmost ancestor.
    const Node* view = &node;
    while (view->Parent() && view->Parent()->Name != "SafeArea")
        view = view->Parent();
    return view;
}

Rect Clipped(const Node& node, Rect bounds)
{
    // Every mask above the node narrows the bounds, while a mask on the node itself is ignored.
    for (const Node* above = node.Parent(); above; above = above->Parent())
        if (above->Find<Engine::RectMask>())
            bounds = above->WorldBounds().Intersection(bounds);
    return bounds;
}

// The nearest card, plate or button that the node is written on.
const Node* BackgroundOf(const Node& node)
{
    for (const Node* above = node.Parent(); above; above = above->Parent())
        if (const auto* image = above->Find<Engine::Image>(); image && image->GetSprite())
            return above;
    return nullptr;
}

void AuditText(const Node& node, const Engine::Text& text, std::vector<Claim>& claims, std::vector<std::string>& faults)
{
    const std::string name = PathOf(node) + " \"" + text.GetText().substr(0, 60) + '"';
    if (!text.GetText().empty() && !text.Layout().Fits)
        faults.push_back(name + " does not fit");

    for (const Engine::TextRun& run : text.Layout().Runs)
    {
        // The height is taken as 0.72 of the font size, so a run of size 50 claims 36 units and
        // the empty space around the letters does not count as an overlap.
        const Rect ink =
            node.WorldTransform().Bounds({node.LocalRect().Min + run.Origin, {run.Width, run.Size * 0.72f}});
        const Node* background = BackgroundOf(node);
        // Only the width is compared. Text that is clipped away entirely is not reported.
        if (background && background->WorldBounds().Intersection(ink).Size.x < ink.Size.x - SLACK_PIXELS &&
            !Clipped(node, ink).IsEmpty())
            faults.push_back(name + " sticks out of its background");
        if (run.Size < Game::Theme::MIN_FONT_SIZE)
            faults.push_back(name + " is too small");
        claims.push_back({&node, ViewOf(node), Clipped(node, ink), name});
    }
}

void AuditButton(const Node& node, std::vector<Claim>& claims, std::vector<std::string>& faults)
{
    // The small tolerance keeps rounding from failing a button of exactly the minimum size.
    if (std::min(node.Size().x, node.Size().y) < Game::Theme::MIN_TAP_SIZE - 0.01f)
        faults.push_back(PathOf(node) + " is too small to tap");
    claims.push_back({&node, ViewOf(node), Clipped(node, node.WorldBounds()), PathOf(node)});
}

bool IsWithin(const Node* node, const Node* other)
{
    return node && (node == other || IsWithin(node->Parent(), other));
}

void AuditOverlaps(const std::vector<Claim>& claims, std::vector<std::string>& faults)
{
    for (auto a = claims.begin(); a != claims.end(); ++a)
        for (auto b = a + 1; b != claims.end(); ++b)
        {
            const Engine::Vec2 shared = a->Bounds.Intersection(b->Bounds).Size;
            // The overlap must exceed the slack in both directions, so touching edges pass. A
            // claim inside an earlier one's node is expected, like a label on its button, and so
            // are runs of the same node. This works in one direction: an ancestor's claim has to
            // come before its descendants' claims.
            if (a->View == b->View && std::min(shared.x, shared.y) > SLACK_PIXELS && !IsWithin(b->Owner, a->Owner))
                faults.push_back(a->Name + " runs into " + b->Name);
        }
}

// A chip that only shows something has a button that nobody can hit.
bool IsTapTarget(const Node& node)
{
    const auto* button = node.Find<Engine::Button>();
    return button && button->GetImage().IsHitTarget();
}
}

std::vector<std::string> AuditLayout(Node& root)
{
    std::vector<std::string> faults;
    std::vector<Claim> claims;

    // The screens behind the splash are not set up yet.
    const Node* splash = TryFind(root, "LoadingSplash");
    for (const Node* node : SeenNodes(splash ? *splash->Parent() : root))
    {
        if (IsTapTarget(*node))
            AuditButton(*node, claims, faults);
        if (const auto* text = node->Find<Engine::Text>())
            AuditText(*node, *text, claims, faults);
    }
    AuditOverlaps(claims, faults);
    return faults;
}
}
