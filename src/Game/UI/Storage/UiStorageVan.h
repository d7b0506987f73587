#pragma once

#include "Game/UI/Common/ShownSecs.h"
#include "Game/UI/Orders/UiVanBase.h"

namespace Game::inline UI::inline Storage
{
// The van block below the storage rows: the cargo while the van is parked, its road while it is going.
class UiStorageVan : public UiVanBase
{
public:
    struct Refs
    {
        UiVanBase::Refs Base;
        Engine::Node& StateIdleGO;
        Engine::LocalizedString CountLocStr;
        Engine::Text& CountText;
        Engine::Node& StateGoingGO;
        Engine::Node& PathLineRt;
        // Anchored to the left end of the line.
        Engine::Node& PathVanRt;
        Engine::LocalizedString GoingTimerLocStr;
        Engine::Text& GoingTimerText;
    };

    UiStorageVan(Engine::Node& node, Refs refs) : UiVanBase(node, refs.Base), _refs(std::move(refs)) {}

    void SetGoing(bool isGoing);
    void SetCargoCount(int curr, int max) { ShowCargoCount(_refs.CountText, _refs.CountLocStr, curr, max); }
    void SetGoingProgress(float pos, float secsLeft, bool isComingBack);

private:
    Refs _refs;
    ShownSecs _secsLeft;
};
}
