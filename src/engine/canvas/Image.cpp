/*
 * Turns an image into a single draw command, or none when it lacks a sprite or area.
 */
#include "engine/canvas/Image.h"

#include "engine/canvas/Material.h"
#include "engine/scene/DrawCommand.h"

namespace Engine
{
void Image::Draw(const View& view, DrawList& commands) const
{
    if (!_sprite || view.Area.IsEmpty())
        return;

    DrawCommand command = DrawCommand::In(view);
    // Channels multiply, so an alpha of 0.5 in both gives 0.25.
    command.Tint = GetColor() * _sprite.Tint();
    command.Picture = _sprite;
    command.KeepsAspect = _keepsAspect;
    if (view.Mask)
        command.Mask = *view.Mask;
    if (_material)
        command.FlarePosition = _material->GetFloat(Material::FLARE_POSITION);
    AddIfVisible(commands, std::move(command));
}
}
