#pragma once

#include "Game/Models/ModelGameStats.h"
#include "veskframework/Services/VeskServiceBase.h"

namespace Game::inline Features::inline GameStats
{
// The time played and the first steps done.
class GameStatsService final : public Vesk::VeskServiceBase
{
public:
    int SecsInGameFromInstall() const { return _model->SecsInGameFromInstall; }
    int SecsInRealFromInstall() const { return _model->SecsInRealFromInstall; }
    int SecsInGameFromAreaChange() const { return _model->SecsInGameFromAreaChange; }

    // Both saturate.
    void AddInGameSecs(int secs);
    void AddOfflineSecs(int secs);
    void ResetSecsInGameFromAreaChange() { _model->SecsInGameFromAreaChange = 0; }

    // True only the first time in a saved game.
    bool TryCompleteFirstStep(EGameStatsFirstStep step) { return _model->CompletedFirstSteps.insert(step).second; }

private:
    void InitImpl(Vesk::IVeskServicesInitData& initData, Vesk::IVeskServicesContext& services) override;

    ModelGameStats* _model = nullptr;
};
}
