/*
 * Drives the car with two prepared tweens, to the middle and off to the left, and shows the
 * washing by fading the dirt.
 */
#include "Game/World/WorldWashingCar.h"

#include "Game/Configs/ConfigsCtx.h"
#include "Game/Helpers/MiscExtensions.h"
#include "engine/scene/Node.h"

namespace Game::inline World
{
void WorldWashingCar::Init(ICtxForWorld& ctx)
{
    // Stored first, because PrepareDriveTo reads the duration through it.
    _configWashing = &ctx.Configs().Washing;
    _showTween = PrepareDriveTo(0);
    _hideTween = PrepareDriveTo(_refs.LeftPosX);
}

void WorldWashingCar::ShowCar()
{
    // Both tweens move the same x, so the other has to stop before the car is put at its start.
    _hideTween.Pause();
    _refs.CarTf.AnchoredPos.x = _refs.RightPosX;
    _showTween.Restart();
}

void WorldWashingCar::HideCar()
{
    _showTween.Pause();
    _refs.CarTf.AnchoredPos.x = 0;
    _hideTween.Restart();
}

void WorldWashingCar::SetRandomCarSprite()
{
    const Engine::Sprite& sprite = MiscExtensions::GetRandom(_configWashing->CarsSprites, GetFacilities().Random);
    _refs.CarSr.SetSprite(sprite);
    _refs.Mask.SetSprite(sprite);
}

void WorldWashingCar::SetProgress(float progress)
{
    // At a progress of 0.25 the dirt keeps an alpha of 0.75.
    _refs.DirtSr.SetColor({.A = 1 - progress});
}

Engine::Tween WorldWashingCar::PrepareDriveTo(float x) const
{
    return GetFacilities().Tweener.Prepare({Engine::Tweens::MoveX(_refs.CarTf, x, _configWashing->CarShowHideDur)});
}
}
