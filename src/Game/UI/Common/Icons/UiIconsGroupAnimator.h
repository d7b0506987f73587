#pragma once

#include "engine/tweens/Tween.h"

#include <vector>

namespace Game::inline UI::inline Common::inline Icons
{
class UiIcon;

// Stacks the shown icons, and slides them to their places whenever the stack changes.
class UiIconsGroupAnimator
{
public:
    struct Refs
    {
        // Where a new icon starts, and the first place of the stack.
        Engine::Vec2 AppearPos{};
        Engine::Vec2 StartPos{};
        // 1 stacks upwards and -1 downwards.
        float Side = 0;
        float SpaceBetween = 0;
        float MoveDur = 0;
    };

    explicit UiIconsGroupAnimator(Refs refs) : _refs(refs) {}

    void ShowIcon(UiIcon& icon, bool isOnTop = false);
    void HideIcon(UiIcon& icon, bool isImmediately);
    bool IsShown(const UiIcon& icon) const;

    // Hides every icon at once.
    void Free();

private:
    void UpdatePlaces();

    Refs _refs;
    std::vector<UiIcon*> _shownIcons;
    std::vector<Engine::Tween> _iconsMoveTweens;
};
}
