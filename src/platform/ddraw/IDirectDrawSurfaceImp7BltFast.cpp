/** @file IDirectDrawSurfaceImp7BltFast.cpp The software fast blit every surface shares: the cursor's copies. */
#include "platform/ddraw/IDirectDrawSurfaceImp7.h"

#include "platform/shell/TarskAssert.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace Tarsk {

using namespace Windows;

namespace {

// Moves a rectangle of pixels between two surfaces, or within one, by locking them and copying row
// by row in memory. Two local descriptions carry everything: GetSurfaceDesc fills them first, then
// the locks supply the pixel pointers, and the cutting, the colour key choice and the row copy all
// read from them. Rows go either through the keyed copy or through a plain memmove. Once the locks
// were asked for, the unlocks follow even when there was nothing to copy.
constexpr std::size_t kPixelBytes = 2;

// Rows are stepped by the pitch and not by the width, so padded rows work: with a pitch of 1280,
// pixel (3, 2) lies 2 * 1280 + 3 * 2 = 2566 bytes in.
std::uint8_t* PixelOf(const DDSURFACEDESC2& description, std::int64_t x, std::int64_t y)
{
    return static_cast<std::uint8_t*>(description.lpSurface) + y * description.lPitch
           + x * static_cast<std::int64_t>(kPixelBytes);
}

// Pixels go through memcpy, so neither row has to be aligned for 16-bit access.
void CopyKeyedRow(std::uint8_t* to, const std::uint8_t* from, std::int64_t pixels, std::uint16_t key)
{
    for (std::int64_t i = 0; i < pixels; ++i, to += kPixelBytes, from += kPixelBytes) {
        std::uint16_t pixel;
        std::memcpy(&pixel, from, kPixelBytes);
        if (pixel != key) {
            std::memcpy(to, &pixel, kPixelBytes);
        }
    }
}

} // namespace

HRESULT IDirectDrawSurfaceImp7::BltFast(DWORD x, DWORD y, IDirectDrawSurface7* source, RECT* sourceRect, DWORD flags)
{
    if (sourceRect == nullptr) {
        ReportAssert("rectFrom", __FILE__, __LINE__);
        return 0;
    }
    std::int64_t width = static_cast<std::int64_t>(sourceRect->right) - sourceRect->left;
    std::int64_t height = static_cast<std::int64_t>(sourceRect->bottom) - sourceRect->top;
    // An empty rectangle ends here, before any lock is taken. A negative extent passes this test,
    // but the copy loop then runs no row for it.
    if (width == 0 || height == 0) {
        return 0;
    }
    if ((flags & DDBLTFAST_DESTCOLORKEY) != 0) {
        ReportAssert("!(dwFlags & DDBLTFAST_DESTCOLORKEY)", __FILE__, __LINE__);
    }
    const bool fromOther = source != this;
    DDSURFACEDESC2 to;
    // The size must be set before the call: GetSurfaceDesc copies no more bytes than the caller's
    // size allows.
    to.dwSize = sizeof(to);
    DDSURFACEDESC2 from;
    from.dwSize = sizeof(from);
    GetSurfaceDesc(&to);
    if (source != nullptr) {
        source->GetSurfaceDesc(&from);
    }
    // The locks hand out the pixels: a surface locked for the first time has them only now.
    Lock(nullptr, &to, DDLOCK_WAIT | DDLOCK_WRITEONLY, nullptr);
    if (fromOther && source != nullptr) {
        source->Lock(nullptr, &from, DDLOCK_WAIT | DDLOCK_READONLY, nullptr);
    }
    // Within one surface a single lock serves both sides, so its description is copied only after
    // that lock has filled in the pixel pointer.
    if (!fromOther) {
        from = to;
    }
    bool havePixels = true;
    if (to.lpSurface == nullptr) {
        ReportAssert("dest", __FILE__, __LINE__);
        havePixels = false;
    }
    if (from.lpSurface == nullptr) {
        ReportAssert("src", __FILE__, __LINE__);
        havePixels = false;
    }
    if (havePixels) {
        // A copy 64 pixels wide at x = 600 on a surface 640 wide keeps 40. A start beyond the edge
        // gives a negative width, which the loop condition turns into no copy.
        width = std::min<std::int64_t>(width, static_cast<std::int64_t>(to.dwWidth) - x);
        height = std::min<std::int64_t>(height, static_cast<std::int64_t>(to.dwHeight) - y);
        DDCOLORKEY key;
        // The description flag is tested before GetColorKey because the base version asserts when
        // the key was never set.
        const bool keyed = (flags & DDBLTFAST_SRCCOLORKEY) != 0 && (from.dwFlags & DDSD_CKSRCBLT) != 0
                           && source->GetColorKey(DDCKEY_SRCBLT, &key) == 0;
        for (std::int64_t row = 0; row < height && width > 0; ++row) {
            std::uint8_t* target = PixelOf(to, x, static_cast<std::int64_t>(y) + row);
            const std::uint8_t* pixels = PixelOf(from, sourceRect->left, sourceRect->top + row);
            if (keyed) {
                CopyKeyedRow(target, pixels, width, static_cast<std::uint16_t>(key.dwColorSpaceLowValue));
            } else {
                // Source and target may be parts of the same row when a surface copies onto
                // itself, which memcpy does not allow.
                std::memmove(target, pixels, static_cast<std::size_t>(width) * kPixelBytes);
            }
        }
    }
    Unlock(nullptr);
    if (fromOther && source != nullptr) {
        source->Unlock(nullptr);
    }
    return 0;
}

} // namespace Tarsk
