/** @file StandInDevice.cpp The display device that stands in until the OpenGL one: surfaces in memory, no window. */
#include "platform/ddraw/StandInDevice.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace Tarsk {

using namespace Windows;

namespace {

constexpr DWORD kBytesPerPixel = 2;
/// The desktop's mode before the game sets one.
constexpr DWORD kDesktopWidth = 1024;
constexpr DWORD kDesktopHeight = 768;
constexpr std::uint8_t kFreshByte = 0xA5;

std::uint32_t flipCount = 0;

struct SMode {
    DWORD width;
    DWORD height;
    DWORD bits;
};
/// In no particular order, as a display lists them.
constexpr SMode kModes[] = {{1024, 768, 16}, {640, 480, 32}, {1280, 1024, 16}, {640, 480, 16}, {800, 600, 16}};

/// Rows end beyond twice the width, as display memory does, so that code which takes the
/// width for the pitch draws visibly wrong.
LONG PitchOf(DWORD width)
{
    return static_cast<LONG>((width * kBytesPerPixel + 8 + 15) & ~15U);
}

DDPIXELFORMAT DisplayFormat()
{
    DDPIXELFORMAT format;
    format.dwSize = sizeof(format);
    format.dwFlags = DDPF_RGB;
    format.dwRGBBitCount = 16;
    if (GetStandInDeviceSwitches().rgb565) {
        format.dwRBitMask = 0xF800;
        format.dwGBitMask = 0x07E0;
    } else {
        format.dwRBitMask = 0x7C00;
        format.dwGBitMask = 0x03E0;
    }
    format.dwBBitMask = 0x001F;
    return format;
}

/// A surface of 16-bit pixels in memory, whatever format it was asked for.
class MemorySurface final : public IDirectDrawSurface7 {
public:
    MemorySurface(DWORD width, DWORD height, DWORD caps)
        : width_(width), height_(height), pitch_(PitchOf(width)), caps_(caps), format_(DisplayFormat())
    {
        // A new surface holds whatever its memory held, as display memory does; the row
        // ends hold pure green, so that a scan which strays past a row's pixels finds the
        // colour key there.
        pixels_.assign(static_cast<std::size_t>(pitch_) * height_, kFreshByte);
        const auto green = static_cast<std::uint16_t>(format_.dwGBitMask);
        for (DWORD y = 0; y < height_; ++y) {
            for (LONG at = static_cast<LONG>(width_ * kBytesPerPixel); at + 1 < pitch_; at += 2) {
                std::memcpy(&pixels_[y * static_cast<std::size_t>(pitch_) + static_cast<std::size_t>(at)], &green, 2);
            }
        }
    }

    HRESULT GetPixelFormat(DDPIXELFORMAT* format) override
    {
        if (format == nullptr) {
            return DDERR_INVALIDPARAMS;
        }
        *format = format_;
        return DD_OK;
    }

    HRESULT GetSurfaceDesc(DDSURFACEDESC2* description) override
    {
        if (description == nullptr) {
            return DDERR_INVALIDPARAMS;
        }
        description->dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT | DDSD_PIXELFORMAT;
        description->dwWidth = width_;
        description->dwHeight = height_;
        description->lPitch = pitch_;
        description->ddpfPixelFormat = format_;
        description->ddsCaps.dwCaps = caps_;
        return DD_OK;
    }

    HRESULT Lock(RECT*, DDSURFACEDESC2* description, DWORD, void*) override
    {
        if (description == nullptr) {
            return DDERR_INVALIDPARAMS;
        }
        if (lost_) {
            return DDERR_SURFACELOST;
        }
        if (GetStandInDeviceSwitches().busyLocks) {
            return DDERR_SURFACEBUSY;
        }
        GetSurfaceDesc(description);
        description->lpSurface = pixels_.data();
        return DD_OK;
    }

    HRESULT Unlock(RECT*) override { return DD_OK; }

    HRESULT Restore() override
    {
        lost_ = false;
        return DD_OK;
    }

    HRESULT SetColorKey(DWORD flags, DDCOLORKEY* key) override
    {
        if (flags != DDCKEY_SRCBLT || key == nullptr) {
            return DDERR_INVALIDPARAMS;
        }
        hasKey_ = true;
        key_ = static_cast<std::uint16_t>(key->dwColorSpaceLowValue);
        return DD_OK;
    }

    HRESULT BltFast(DWORD x, DWORD y, IDirectDrawSurface7* source, RECT* sourceRect, DWORD flags) override
    {
        auto* from = dynamic_cast<MemorySurface*>(source);
        if (from == nullptr) {
            return DDERR_INVALIDPARAMS;
        }
        if (lost_ || from->lost_) {
            return DDERR_SURFACELOST;
        }
        RECT rect{0, 0, static_cast<LONG>(from->width_), static_cast<LONG>(from->height_)};
        if (sourceRect != nullptr) {
            rect = *sourceRect;
        }
        rect.left = std::max<LONG>(rect.left, 0);
        rect.top = std::max<LONG>(rect.top, 0);
        rect.right = std::min<LONG>(rect.right, static_cast<LONG>(from->width_));
        rect.bottom = std::min<LONG>(rect.bottom, static_cast<LONG>(from->height_));
        // Cut at this surface's right and bottom edges.
        const LONG columns = std::min<LONG>(rect.right - rect.left, static_cast<LONG>(width_) - static_cast<LONG>(x));
        const LONG rows = std::min<LONG>(rect.bottom - rect.top, static_cast<LONG>(height_) - static_cast<LONG>(y));
        const bool keyed = (flags & DDBLTFAST_SRCCOLORKEY) != 0 && from->hasKey_;
        for (LONG row = 0; row < rows; ++row) {
            for (LONG column = 0; column < columns; ++column) {
                const std::uint16_t pixel = from->PixelAt(rect.left + column, rect.top + row);
                if (!keyed || pixel != from->key_) {
                    SetPixelAt(static_cast<LONG>(x) + column, static_cast<LONG>(y) + row, pixel);
                }
            }
        }
        return DD_OK;
    }

    HRESULT Flip(IDirectDrawSurface7*, DWORD) override
    {
        if ((caps_ & DDSCAPS_PRIMARYSURFACE) == 0) {
            return DDERR_INVALIDOBJECT;
        }
        // No window yet: what was drawn into the primary stays there to be looked at.
        ++flipCount;
        return DD_OK;
    }

    DWORD Release() override
    {
        const DWORD left = --references_;
        if (left == 0) {
            delete this;
        }
        return left;
    }

    void Lose() { lost_ = true; }

private:
    std::uint16_t PixelAt(LONG x, LONG y) const
    {
        std::uint16_t pixel;
        std::memcpy(&pixel, &pixels_[static_cast<std::size_t>(y * pitch_ + x * 2)], 2);
        return pixel;
    }
    void SetPixelAt(LONG x, LONG y, std::uint16_t pixel)
    {
        std::memcpy(&pixels_[static_cast<std::size_t>(y * pitch_ + x * 2)], &pixel, 2);
    }

    DWORD width_;
    DWORD height_;
    LONG pitch_;
    DWORD caps_;
    DDPIXELFORMAT format_;
    std::vector<std::uint8_t> pixels_;
    DWORD references_ = 1;
    bool lost_ = false;
    bool hasKey_ = false;
    std::uint16_t key_ = 0;
};

/// The DirectDraw object and its second interface in one, sharing one count.
class StandInDirectDraw final : public IDirectDraw7, public IDirectDraw2 {
public:
    HRESULT SetCooperativeLevel(HWND, DWORD flags) override
    {
        const DWORD windowed = DDSCL_NORMAL | DDSCL_NOWINDOWCHANGES;
        const DWORD fullScreen = DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN | DDSCL_ALLOWREBOOT;
        return flags == DDSCL_NORMAL || flags == windowed || flags == fullScreen ? DD_OK : DDERR_INVALIDPARAMS;
    }

    HRESULT QueryInterface(const IID& id, void** object) override
    {
        if (object == nullptr) {
            return DDERR_INVALIDPARAMS;
        }
        if (id == IID_IDirectDraw2) {
            *object = static_cast<IDirectDraw2*>(this);
        } else if (id == IID_IDirectDraw7) {
            *object = static_cast<IDirectDraw7*>(this);
        } else {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        ++references_;
        return DD_OK;
    }

    HRESULT CreateSurface(DDSURFACEDESC2* description, IDirectDrawSurface7** surface, void*) override
    {
        if (description == nullptr || surface == nullptr) {
            return DDERR_INVALIDPARAMS;
        }
        *surface = nullptr;
        const DWORD caps = description->ddsCaps.dwCaps;
        if ((caps & DDSCAPS_PRIMARYSURFACE) != 0) {
            *surface = new MemorySurface(width_, height_, caps);
            return DD_OK;
        }
        const DWORD sized = DDSD_WIDTH | DDSD_HEIGHT;
        if ((description->dwFlags & sized) != sized || description->dwWidth == 0 || description->dwHeight == 0
            || description->dwWidth > kMaxSide || description->dwHeight > kMaxSide) {
            return DDERR_INVALIDPARAMS;
        }
        if ((caps & DDSCAPS_VIDEOMEMORY) != 0 && GetStandInDeviceSwitches().noVideoMemory) {
            return DDERR_OUTOFVIDEOMEMORY;
        }
        *surface = new MemorySurface(description->dwWidth, description->dwHeight, caps);
        return DD_OK;
    }

    HRESULT EnumDisplayModes(DWORD, DDSURFACEDESC2*, void* context, LPDDENUMMODESCALLBACK2 callback) override
    {
        if (callback == nullptr) {
            return DDERR_INVALIDPARAMS;
        }
        for (const SMode& mode : kModes) {
            DDSURFACEDESC2 description;
            description.dwSize = sizeof(description);
            description.dwFlags = DDSD_WIDTH | DDSD_HEIGHT | DDSD_PIXELFORMAT;
            description.dwWidth = mode.width;
            description.dwHeight = mode.height;
            description.ddpfPixelFormat = DisplayFormat();
            description.ddpfPixelFormat.dwRGBBitCount = mode.bits;
            if (callback(&description, context) != DDENUMRET_OK) {
                break;
            }
        }
        return DD_OK;
    }

    HRESULT SetDisplayMode(DWORD width, DWORD height, DWORD bits, DWORD, DWORD) override
    {
        // A window takes any size; only the depth of the emulation is fixed.
        if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide || bits != 16) {
            return DDERR_INVALIDPARAMS;
        }
        width_ = width;
        height_ = height;
        return DD_OK;
    }

    DWORD Release() override
    {
        const DWORD left = --references_;
        if (left == 0) {
            delete this;
        }
        return left;
    }

private:
    static constexpr DWORD kMaxSide = 8192;

    DWORD width_ = kDesktopWidth;
    DWORD height_ = kDesktopHeight;
    DWORD references_ = 1;
};

} // namespace

StandInDeviceSwitches& GetStandInDeviceSwitches()
{
    static StandInDeviceSwitches switches;
    return switches;
}

void LoseSurface(IDirectDrawSurface7* surface)
{
    if (auto* memory = dynamic_cast<MemorySurface*>(surface)) {
        memory->Lose();
    }
}

std::uint32_t GetFlipCount()
{
    return flipCount;
}

} // namespace Tarsk

namespace Windows {

HRESULT DirectDrawCreateEx(void*, void** object, const IID& id, void*)
{
    if (object == nullptr) {
        return DDERR_INVALIDPARAMS;
    }
    *object = nullptr;
    if (id != IID_IDirectDraw7) {
        return E_NOINTERFACE;
    }
    if (Tarsk::GetStandInDeviceSwitches().refuseCreate) {
        return DDERR_OUTOFMEMORY;
    }
    *object = static_cast<IDirectDraw7*>(new Tarsk::StandInDirectDraw);
    return DD_OK;
}

} // namespace Windows
