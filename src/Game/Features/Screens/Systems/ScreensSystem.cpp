/*
 * Run carries out the hide commands, then picks one show command by order and shows its screen.
 * _shownStack, _shownTypeToScreen and the list in ScreensService describe the same screens, so
 * Show and Hide update all three together. Show tests nothing itself and relies on the checks made
 * while the command was chosen.
 */
#include "Game/Features/Screens/Systems/ScreensSystem.h"

#include "Game/UI/UiCtx.h"

#include <algorithm>
#include <limits>

namespace Game::inline Features::inline Screens::inline Systems
{
namespace
{
constexpr int DEFAULT_SCREEN_ORDER = 49;
}

void ScreensSystem::Resume(Vesk::IVeskSystemsInitData& initData)
{
    _ui = &ICtxForSystems::From(initData).Ui();
}

void ScreensSystem::Run()
{
    // Hiding goes first, so a screen that leaves in this frame no longer stands in the way of a
    // new one.
    if (!_hideCmd->IsEmpty())
        HandleHideCmds();
    if (_showCmd->IsEmpty())
        return;

    if (const auto cmd = ChooseShowCmd())
        Show(*cmd);
    _showCmd->RemoveAll();
}

void ScreensSystem::Pause()
{
    // The top screen has nothing above it, so each pass hides just that one and the stack unwinds
    // from the top down.
    while (!_shownStack.empty())
        HideWithChildren(*_shownStack.back());
}

void ScreensSystem::HandleHideCmds()
{
    for (const ScreenHideCmd& cmd : *_hideCmd)
    {
        // A hide beats a show of the same type in the same frame, even when the screen isn't up.
        DropShowCmds(cmd.ScreenType);
        if (const auto shown = _shownTypeToScreen.find(cmd.ScreenType); shown != _shownTypeToScreen.end())
            HideWithChildren(*shown->second);
        _hideCmd->Remove();
    }
}

void ScreensSystem::DropShowCmds(std::type_index screenType)
{
    for (const ScreenShowCmd& cmd : *_showCmd)
        if (cmd.ScreenType == screenType)
            _showCmd->Remove();
}

// A copy, because a screen may write commands of its own while it is shown or hidden.
std::optional<ScreenShowCmd> ScreensSystem::ChooseShowCmd()
{
    // If nothing can be shown this is empty, which equals no command's type, so the loop finds
    // nothing.
    const auto screenType = ChooseScreenType();
    for (const ScreenShowCmd& cmd : *_showCmd)
        if (cmd.ScreenType == screenType)
            return cmd;
    return std::nullopt;
}

std::optional<std::type_index> ScreensSystem::ChooseScreenType()
{
    std::optional<std::type_index> best;
    int bestOrder = std::numeric_limits<int>::max();
    for (const ScreenShowCmd& cmd : *_showCmd)
    {
        // The strict comparison keeps the earlier of two equal orders. As _screensOrders is empty,
        // each type gets 49 and the first command that can be shown wins.
        if (const int order = GetOrder(cmd.ScreenType); order < bestOrder && CanShow(cmd))
        {
            best = cmd.ScreenType;
            bestOrder = order;
        }
    }
    return best;
}

bool ScreensSystem::CanShow(const ScreenShowCmd& cmd) const
{
    // A type may stand on the stack only once, because _shownTypeToScreen holds one screen per
    // type.
    if (_shownTypeToScreen.contains(cmd.ScreenType) || !_screensService->IsScreenAllowed(cmd.ScreenType))
        return false;
    if (cmd.CanHideCurrentScreen)
        return CanMakeRoomFor(cmd.ScreenType);
    return _shownStack.empty() || _shownStack.back()->CanBeParentOf(cmd.ScreenType);
}

bool ScreensSystem::CanMakeRoomFor(std::type_index screenType) const
{
    // Searches from the top down for a screen the new one may sit on. The parent test comes first,
    // so a screen that allows only direct hiding refuses just when it isn't a fitting parent
    // itself. If the top one is hideable and the next is a fitting parent, the answer is true at
    // the second. An empty stack also gives true.
    for (auto screen = _shownStack.rbegin(); screen != _shownStack.rend(); ++screen)
    {
        if ((*screen)->CanBeParentOf(screenType))
            return true;
        if ((*screen)->IsOnlyDirectHideAllowed())
            return false;
    }
    return true;
}

int ScreensSystem::GetOrder(std::type_index screenType) const
{
    const auto order = _screensOrders.find(screenType);
    return order == _screensOrders.end() ? DEFAULT_SCREEN_ORDER : order->second;
}

void ScreensSystem::Show(const ScreenShowCmd& cmd)
{
    UiScreenBase& screen = _ui->GetScreen(cmd.ScreenType);
    if (cmd.CanHideCurrentScreen)
        MakeRoomFor(cmd.ScreenType);

    // The records are filled before screen.Show(), so code that runs inside it already finds the
    // screen listed as shown.
    _shownStack.push_back(&screen);
    _shownTypeToScreen.emplace(cmd.ScreenType, &screen);
    _screensService->AddShownScreen(cmd.ScreenType);
    screen.Show();
    _shownEv->Add().Set(cmd.ScreenType, cmd.DataA, cmd.DataB);
}

void ScreensSystem::MakeRoomFor(std::type_index screenType)
{
    // Counts down because Hide erases from this vector, which then shifts only entries already
    // visited. A size of 3 visits 2, 1, 0, and an empty stack visits none.
    for (std::size_t i = _shownStack.size(); i-- > 0;)
        if (!_shownStack[i]->CanBeParentOf(screenType))
            Hide(*_shownStack[i]);
}

void ScreensSystem::HideWithChildren(UiScreenBase& screen)
{
    // Searches again after each child, since hiding changes the stack. If B is a child of A and C
    // a child of B, the order is C, B, A.
    while (UiScreenBase* child = FindLowestChild(screen))
        HideWithChildren(*child);
    Hide(screen);
}

// A screen that allows any other on top has no children.
UiScreenBase* ScreensSystem::FindLowestChild(const UiScreenBase& screen) const
{
    const auto* childTypes = screen.ChildScreens();
    if (!childTypes)
        return nullptr;

    // The screen must be on the stack, as stepping past end() is undefined. The callers take
    // theirs from the stack or the map.
    const auto above = std::next(std::ranges::find(_shownStack, &screen));
    const auto isChild = [childTypes](const UiScreenBase* other) { return childTypes->contains(typeid(*other)); };
    const auto child = std::find_if(above, _shownStack.end(), isChild);
    return child == _shownStack.end() ? nullptr : *child;
}

void ScreensSystem::Hide(UiScreenBase& screen)
{
    // This is the object's dynamic type, and it must equal the type the screen was shown under, or
    // its map entry would stay behind.
    const std::type_index type = typeid(screen);
    std::erase(_shownStack, &screen);
    _shownTypeToScreen.erase(type);
    _screensService->RemoveShownScreen(type);
    screen.Hide();
    _hiddenEv->Add().Set(type);
}
}
