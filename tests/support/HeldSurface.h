/** @file HeldSurface.h A surface held by a test and released, never deleted, when the test ends. */
#pragma once

#include "platform/ddraw/DirectDraw.h"

#include <memory>

template <typename T>
struct ReleasedSurface {
    void operator()(T* surface) const { surface->Release(); }
};
template <typename T>
using HeldSurface = std::unique_ptr<T, ReleasedSurface<T>>;

/// A description of the given size and pixel format flags (DDSD_PIXELFORMAT only when
/// bits is not 0).
inline Windows::DDSURFACEDESC2 SurfaceDescription(Windows::DWORD width, Windows::DWORD height, Windows::DWORD bits = 0,
                                                  Windows::DWORD formatFlags = Windows::DDPF_RGB,
                                                  Windows::DWORD redMask = 0)
{
    Windows::DDSURFACEDESC2 description;
    description.dwSize = sizeof(description);
    description.dwFlags = Windows::DDSD_CAPS | Windows::DDSD_WIDTH | Windows::DDSD_HEIGHT;
    description.dwWidth = width;
    description.dwHeight = height;
    if (bits != 0) {
        description.dwFlags |= Windows::DDSD_PIXELFORMAT;
        description.ddpfPixelFormat.dwSize = sizeof(description.ddpfPixelFormat);
        description.ddpfPixelFormat.dwFlags = formatFlags;
        description.ddpfPixelFormat.dwRGBBitCount = bits;
        description.ddpfPixelFormat.dwRBitMask = redMask;
    }
    return description;
}
