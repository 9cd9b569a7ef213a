/** @file NativeBitmap.h The device context a surface lends: a drawing target laid over the surface's pixels. */
#pragma once

#include "platform/ddraw/SurfaceLockNotification.h"
#include "platform/win32/WinTypes.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Tarsk {

/// The pixel layout a bitmap is asked for.
struct NativeBitmapFormat {
    std::uint32_t bitsPerPixel = 0; ///< 16 or 32
    std::uint32_t alpha = 0;
};

/// Where drawing goes: rows of pixels, the surface's own or memory of the world's.
struct OffscreenWorld {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint32_t depth = 0; ///< bits per pixel
    std::uint32_t rowBytes = 0;
    std::uint8_t* pixels = nullptr;
    std::vector<std::uint8_t> ownPixels; ///< the world's memory when it was given none
};

/// The drawing target that drawing goes to now; none outside a drawing bracket.
const OffscreenWorld* GetCurrentWorld();

/// A drawing target over a surface's pixels, and the brackets around drawing into it that
/// tell the surface (only the outermost bracket switches the target and tells).
class NativeBitmap {
public:
    NativeBitmap() = default;
    ~NativeBitmap() { Release(); }
    NativeBitmap(const NativeBitmap&) = delete;
    NativeBitmap& operator=(const NativeBitmap&) = delete;

    /// Lays the world over pixels (none: memory of its own) with rows of rowBytes (0: the
    /// width's pixels). Throws osExcept for 16 bits with alpha, a depth other than 16 and
    /// 32, and a size that the world's 16-bit bounds cannot hold.
    void Create(std::int32_t width, std::int32_t height, NativeBitmapFormat format, std::uint32_t rowBytes,
                void* pixels);
    void SetLockNotification(SurfaceLockNotification* notification) { notification_ = notification; }
    /// Starts a drawing bracket: the outermost tells the surface and makes the world current.
    void BeginDrawing();
    /// Ends one: the outermost puts the previous target back and tells the surface what
    /// changed, the whole bitmap when no rectangle is given.
    void EndDrawing(const Windows::RECT* changed);
    /// Disposes of the world.
    void Release() { world_.reset(); }

    const OffscreenWorld* GetWorld() const { return world_.get(); }

private:
    std::int32_t lockCount_ = 0;
    SurfaceLockNotification* notification_ = nullptr;
    std::unique_ptr<OffscreenWorld> world_;
    const OffscreenWorld* savedWorld_ = nullptr; ///< the target current before the bracket
};

} // namespace Tarsk
