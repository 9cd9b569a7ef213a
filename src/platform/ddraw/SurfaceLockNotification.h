/** @file SurfaceLockNotification.h What a native bitmap tells its surface around drawing into it. */
#pragma once

#include "platform/win32/WinTypes.h"

namespace Tarsk {

/// A surface that wants to push its pending pixels before drawing starts and to upload
/// what drawing changed afterwards.
class SurfaceLockNotification {
public:
    virtual void WillDraw() = 0;
    /// changed: the area drawing changed, in the bitmap's coordinates.
    virtual void DidDraw(const Windows::RECT& changed) = 0;

protected:
    ~SurfaceLockNotification() = default;
};

} // namespace Tarsk
