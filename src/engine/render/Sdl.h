#pragma once

#include "engine/render/Bitmap.h"

#include <memory>
#include <string_view>

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

// Ownership and errors for SDL's objects, usable without SDL's headers.
namespace Engine::Sdl
{
// Frees each kind of object in its own way.
struct Deleter
{
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Window* window) const;
};

template <typename T>
using Ptr = std::unique_ptr<T, Deleter>;

// Throws "cannot <action>: <SDL's reason>".
[[noreturn]] void Fail(std::string_view action);

// Takes over what an SDL call has created, or throws if it has not.
template <typename T>
Ptr<T> Own(T* created, std::string_view action)
{
    if (!created)
        Fail(action);
    return Ptr<T>(created);
}

SDL_Rect ToRect(const PixelRect& rect);
Bitmap ToBitmap(const SDL_Surface& surface);

// The surface borrows the bitmap's pixels.
Ptr<SDL_Surface> SurfaceOver(Bitmap& bitmap);

// A texture that is blended, and filtered when stretched.
Ptr<SDL_Texture> Upload(SDL_Renderer& renderer, const Bitmap& bitmap);
}
