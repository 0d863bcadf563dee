/*
 * Gives SDL objects owners that free each one with the function that belongs to it.
 */
#pragma once

#include <SDL.h>

#include <memory>

namespace mervaline {

// The function is part of the type, so a handle stores nothing but the pointer. A null pointer is
// never passed to it.
template <auto Free>
struct FreeWith {
  void operator()(auto* object) const { Free(object); }
};

// Owns an SDL object.
template <typename T, auto Free>
using Handle = std::unique_ptr<T, FreeWith<Free>>;

using SurfaceHandle = Handle<SDL_Surface, SDL_FreeSurface>;
using TextureHandle = Handle<SDL_Texture, SDL_DestroyTexture>;
using RendererHandle = Handle<SDL_Renderer, SDL_DestroyRenderer>;

}  // namespace mervaline
