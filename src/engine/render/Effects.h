#pragma once

#include "engine/render/Bitmap.h"

// What can be done to a picture between its file and the screen.
namespace Engine::Effects
{
// Multiplies the colour channels and leaves alpha alone.
void Tint(Bitmap& bitmap, Pixel tint);

// The mask is as large as the bitmap.
void Mask(Bitmap& bitmap, const Bitmap& mask);

// Whether a flare at this position touches the picture at all.
bool IsFlareInSight(float position);

// The bitmap holds `part` of a picture of size `whole`.
void Flare(Bitmap& bitmap, float position, PixelSize whole, const PixelRect& part);

// Gives `part` of the source grown to `whole`: the corners as they are, with `middle` stretched between them.
Bitmap StretchMiddle(const Bitmap& source, const PixelRect& middle, PixelSize whole, const PixelRect& part);
}
