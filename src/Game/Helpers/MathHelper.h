#pragma once

#include "engine/core/Math.h"

#include <glm/vec3.hpp>

// Small helpers for vectors and floats.
namespace Game::inline Helpers::MathHelper
{
// Where a move ended, and whether that is its target.
struct Move
{
    Engine::Vec2 Position{};
    bool IsReached = false;
};

template <typename Vector>
Vector WithX(Vector vector, float x)
{
    vector.x = x;
    return vector;
}

template <typename Vector>
Vector WithY(Vector vector, float y)
{
    vector.y = y;
    return vector;
}

inline glm::vec3 WithZ(glm::vec3 vector, float z)
{
    vector.z = z;
    return vector;
}

Move MoveTowardExt(Engine::Vec2 from, Engine::Vec2 to, float stepDist);

// What to add to `from` to get at most stepDist nearer to `to`, without passing it.
Engine::Vec2 GetValidStepTo(Engine::Vec2 from, Engine::Vec2 to, float stepDist);

// Equal but for the least difference that floats can have.
bool IsSame(float a, float b);

float Min(float a, float b, float c, float d);
}
