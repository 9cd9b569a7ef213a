/** @file SurfaceGoneHook.h What learns that a surface goes away: the devices' texture stages, which must forget it. */
#pragma once

#include <functional>

namespace Tarsk {

class IDirectDrawSurfaceImp7;

/// Called by every surface as it is destroyed, before its texture goes. The device code
/// installs it to take the surface out of every texture stage; until then nothing listens.
using SurfaceGoneHook = std::function<void(IDirectDrawSurfaceImp7& surface)>;

/// Installs the hook (an empty one: nobody listens) and returns the one it replaces.
SurfaceGoneHook SetSurfaceGoneHook(SurfaceGoneHook hook);
void NotifySurfaceGone(IDirectDrawSurfaceImp7& surface);

} // namespace Tarsk
