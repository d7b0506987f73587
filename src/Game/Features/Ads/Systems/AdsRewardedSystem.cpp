/*
 * Keeps at most one ad request at a time. Run takes starts before stops, so a stop in the same
 * pass still withdraws its request before it can count as watched.
 */
#include "Game/Features/Ads/Systems/AdsRewardedSystem.h"

#include <utility>

namespace Game::inline Features::inline Ads::inline Systems
{
namespace
{
// Takes a copy, because a callback that asks for another ad may move the command that holds it.
void Call(std::function<void()> callback)
{
    if (callback)
        callback();
}
}

void AdsRewardedSystem::Run()
{
    for (const AdRewardedStartCmd& cmd : *_startCmd)
        Start(cmd);

    for (const AdRewardedStopCmd& cmd : *_stopCmd)
    {
        if (cmd.Id == _processingId)
            End();
    }

    if (_processingId)
    {
        _watchedEv->Add().Set(*_processingId, false);
        End();
    }
}

void AdsRewardedSystem::Start(const AdRewardedStartCmd& cmd)
{
    if (_processingId)
    {
        // Another request is in progress, so this one is dropped, but its caller still learns that
        // it ended.
        Call(cmd.CbVisualLoadingEnd);
        return;
    }

    _processingId = cmd.Id;
    _processingCbVisualLoadingEnd = cmd.CbVisualLoadingEnd;
}

void AdsRewardedSystem::End()
{
    // Both members are cleared before the call, so the callback finds no request in progress.
    _processingId.reset();
    Call(std::exchange(_processingCbVisualLoadingEnd, nullptr));
}
}
