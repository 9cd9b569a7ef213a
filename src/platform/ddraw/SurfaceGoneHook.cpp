/** @file SurfaceGoneHook.cpp What learns that a surface goes away. */
#include "platform/ddraw/SurfaceGoneHook.h"

#include <utility>

namespace Tarsk {

namespace {

SurfaceGoneHook& InstalledHook()
{
    static SurfaceGoneHook hook;
    return hook;
}

} // namespace

SurfaceGoneHook SetSurfaceGoneHook(SurfaceGoneHook hook)
{
    return std::exchange(InstalledHook(), std::move(hook));
}

void NotifySurfaceGone(IDirectDrawSurfaceImp7& surface)
{
    if (const SurfaceGoneHook& hook = InstalledHook()) {
        hook(surface);
    }
}

} // namespace Tarsk
