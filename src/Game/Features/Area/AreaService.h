#pragma once

#include "Game/Configs/ConfigArea.h"
#include "Game/Models/ModelGame.h"
#include "veskframework/Services/VeskServiceBase.h"

namespace Game::inline Features::inline Area
{
// The area in which the business lives, and how far it is developed.
class AreaService final : public Vesk::VeskServiceBase
{
public:
    int Area() const { return _model->Area; }
    const ConfigArea& Config() const { return _configAreas->Areas.at(Area()); }

    // Null in the last area.
    const ConfigArea* NextConfig() const;
    bool HasNextArea() const { return NextConfig() != nullptr; }
    bool AreStandsComplete() const;

    // Whether there is a next area, every stand is complete, and that much soft money covers the price.
    bool CanRelocate(float ms) const;
    void ToNextArea();

    // Each from 0 to 1. The overall progress is the larger of the other two.
    float Progress() const { return _progress; }
    float ProgressStands() const { return _progressStands; }
    float ProgressMs() const { return _progressMs; }
    void SetProgress(float progress, float progressStands, float progressMs);

    // What went into the area's stands so far, and what completing them all costs.
    float MsSpentTotal() const { return _msSpentTotal; }
    float MsReqTotal() const { return _msReqTotal; }
    void SetMsSpentTotal(float ms) { _msSpentTotal = ms; }
    void SetMsReqTotal(float msReq) { _msReqTotal = msReq; }

private:
    void InitImpl(Vesk::IVeskServicesInitData& initData, Vesk::IVeskServicesContext& services) override;

    const ConfigAreas* _configAreas = nullptr;
    ModelArea* _model = nullptr;
    float _progress = 0;
    float _progressStands = 0;
    float _progressMs = 0;
    float _msSpentTotal = 0;
    float _msReqTotal = 0;
};
}
