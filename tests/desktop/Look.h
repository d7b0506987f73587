#pragma once

#include "engine/render/Bitmap.h"
#include "support/GameHarness.h"

namespace Desktop
{
// Where on the screen a thing is and what it looks like, as learnt from a game that runs inside the test.
struct Look
{
    // The whole of a node on the canvas.
    static Look Of(const Testing::GameHarness& game, Engine::Node& node);

    // The first words on or below the node: the part of a button that does not depend on chance.
    static Look OfCaption(const Testing::GameHarness& game, Engine::Node& node);

    // Lets a little of the background shine through, but tells one digit from another and a grey button from a green.
    bool Matches(const Engine::Bitmap& seen) const;

    std::string Name;
    Engine::PixelRect Area;
    Engine::Bitmap Picture;
};
}
