/*
 * Counts overlapping requests so that the splash stays up until the last of them is hidden, either
 * directly or after a delay.
 */
#include "Game/UI/Splashes/UiLoadingSplash.h"

#include "Game/Helpers/StrHelper.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Node.h"
#include "engine/tasks/Scheduler.h"

namespace Game::inline UI::inline Splashes
{
void UiLoadingSplash::Show()
{
    ++_showCounter;
    GetNode().SetActive(true);
}

void UiLoadingSplash::Hide()
{
    // Clamped at 0 so that a Hide too many can't cancel the next Show.
    _showCounter = std::max(_showCounter - 1, 0);
    if (_showCounter == 0)
        GetNode().SetActive(false);
}

void UiLoadingSplash::StartDelayedHide(float delay)
{
    // Finished tasks are dropped here, which keeps the list from growing with each call.
    std::erase_if(_delayedHides, [](const Engine::Task<>& task) { return task.IsDone(); });
    _delayedHides.push_back(GetFacilities().Scheduler.Watch(CrDelayedHide(delay)));
}

void UiLoadingSplash::SetProgress(float progress)
{
    _refs.InfoText.SetText(StrHelper::StrPercent(progress));
}

Engine::Task<> UiLoadingSplash::CrDelayedHide(float delay)
{
    co_await GetFacilities().Scheduler.Delay(delay);
    Hide();
}
}
