#pragma once

#include "Game/Scene/Pieces.h"
#include "Game/UI/Common/Indicator/UiIndicator.h"
#include "Game/UI/Common/Layouts/UiVerticalAligner.h"
#include "Game/UI/Common/Screen/UiPanelBase.h"
#include "Game/UI/Common/Screen/UiScreenBase.h"
#include "Game/UI/Common/Scroll/UiScrollView.h"

// The large pieces that hold a screen together. Each adds a new last child to the given node.
namespace Game::inline Scene
{
// A main screen: it fills the room between the panels, has its title at the top left and stops the pointer.
struct Sheet
{
    Node& Root;
    Node& Header;
    Node& Body;
    Engine::Text& Title;
};

Sheet AddSheet(Node& layer, const std::string& name, const std::string& titleEntry);
UiButton& AddCloseButton(const Sheet& sheet);

// A modal card in the middle of a dimmed screen, with its title on a ribbon.
struct Dialog
{
    Node& Root;
    Node& Card;
    Engine::Text& Title;
};

Dialog AddDialog(Node& layer, const std::string& name, Engine::Vec2 cardSize, EButtonColor ribbonColor);
UiButton& AddCloseButton(const Dialog& dialog);

// A cover of one colour over the whole screen, which stops the pointer.
Node& AddCover(Node& parent, const std::string& name, Engine::Color color);

// A list that scrolls up and down. Its rows are children of Rows, placed with ListRow.
struct List
{
    UiScrollView& Scroll;
    UiVerticalAligner& Rows;
};

List AddList(Node& parent, const Placement& place, float space = Theme::GAP);
Placement ListRow(float height);

// Shows a picture and a friendly line in the middle of the list for as long as it has no rows.
void AddEmptyHint(const List& list, const Engine::Sprite& picture, const std::string& entry);

// Shows `hint` for as long as `container` has no active child.
void ShowWhileEmpty(Node& hint, const Node& container);

// The bouncing marker, on the top right corner of its parent.
UiIndicator& AddIndicator(Node& parent);

// What the bases of a screen and of a panel need, gathered from the finished view.
UiScreenBase::Refs ScreenBase(Node& view, const std::vector<const Node*>& nestedViews = {});
UiPanelBase::Refs PanelBase(Node& view, Engine::Vec2 hiddenOffset = {});
}
