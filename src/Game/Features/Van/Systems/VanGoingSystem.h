/*
 * Declares the system that finishes what the sending system starts: that one sets the countdown,
 * this one runs it down. On arrival it reports through three signals, for the storage counts, the
 * emptied cargo and the van's state.
 */
#pragma once

#include "Game/Features/Storage/StorageEvents.h"
#include "Game/Features/Storage/StorageService.h"
#include "Game/Features/Van/VanEvents.h"
#include "Game/Features/Van/VanService.h"
#include "engine/core/Time.h"
#include "veskframework/Systems/VeskSystem.h"

namespace Game::inline Features::inline Van::inline Systems
{
// Runs the van's trip and, at its end, moves the cargo into the storage.
class VanGoingSystem final : public Vesk::IVeskInitSystem, public Vesk::IVeskRunSystem
{
public:
    void Init(Vesk::IVeskSystemsInitData& initData) override;
    void Run() override;

private:
    Vesk::IVeskSignalWrite<StorageCountChangedEv>* _detailCountChangedEv = nullptr;
    Vesk::IVeskSignalWrite<VanStateChangedEv>* _vanStateChangedEv = nullptr;
    Vesk::IVeskSignalWrite<VanCargoChangedEv>* _vanCargoChangedEv = nullptr;
    VanService* _vanService = nullptr;
    StorageService* _storageService = nullptr;
    VESK_INJECT(VanGoingSystem, _detailCountChangedEv, _vanStateChangedEv, _vanCargoChangedEv, _vanService,
                _storageService);

    // Set by Init rather than injected, so Init must come before Run. Not owned.
    const Engine::Time* _time = nullptr;
};
}
