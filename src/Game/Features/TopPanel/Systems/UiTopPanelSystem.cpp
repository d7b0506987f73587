/*
 * Copies money and area progress to the top panel, once in full at start and then only the parts
 * whose signals arrived.
 */
#include "Game/Features/TopPanel/Systems/UiTopPanelSystem.h"

#include "Game/Contexts/ICtxForSystems.h"
#include "Game/UI/UiCtx.h"

namespace Game::inline Features::inline TopPanel::inline Systems
{
void UiTopPanelSystem::Init(Vesk::IVeskSystemsInitData& initData)
{
    _panel = &ICtxForSystems::From(initData).Ui().GetPanel<UiTopPanel>();
    // Set here because Run waits for a change.
    _panel->SetMs(_moneyService->Ms());
    _panel->SetMh(_moneyService->Mh());
    UpdateAreaProgress();
    _panel->Show(false);
}

void UiTopPanelSystem::Run()
{
    if (!_msChangedEv->IsEmpty())
        _panel->SetMs(_moneyService->Ms());
    if (!_mhChangedEv->IsEmpty())
        _panel->SetMh(_moneyService->Mh());
    if (!_areaProgressChangedEv->IsEmpty())
        UpdateAreaProgress();
}

void UiTopPanelSystem::UpdateAreaProgress()
{
    // With no next area the flag stays false, even when all stands are complete.
    const bool isAreaChangeReady = _areaService->HasNextArea() && _areaService->AreStandsComplete();
    _panel->SetAreaProgress(_areaService->Progress(), isAreaChangeReady);
}
}
