/** @file StandInDevice.cpp The display device of the image tests: surfaces in memory, no window. */
#include "platform/ddraw/StandInDevice.h"

#include "platform/ddraw/IDirectDrawClipperImp.h"
#include "platform/ddraw/IDirectDrawCompressedSurfaceImp7.h"
#include "platform/ddraw/IDirectDrawStandardSurfaceImp7.h"

namespace Tarsk {

using namespace Windows;

namespace {

/// The desktop's mode before the game sets one.
constexpr DWORD kDesktopWidth = 1024;
constexpr DWORD kDesktopHeight = 768;

// One count for all primary surfaces of the process; nothing here sets it back to zero, so compare
// it before and after.
std::uint32_t flipCount = 0;

struct SMode {
    DWORD width;
    DWORD height;
    DWORD bits;
};
/// In no particular order, as a display lists them.
constexpr SMode kModes[] = {{1024, 768, 16}, {640, 480, 32}, {1280, 1024, 16}, {640, 480, 16}, {800, 600, 16}};

// Both layouts have 16 bits. RGB565 gives green six bits (0x07E0) and puts red at bit 11; the
// other gives green five (0x03E0), puts red at bit 10 and leaves the top bit unused. The switch is
// read at each call, so a change shows in the next format asked for.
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

/// A standard surface with what the image tests switch: locks that fail for a moment,
/// a surface that loses its memory until restored, and the primary's flips counted.
class StandInSurface final : public IDirectDrawStandardSurfaceImp7 {
public:
    explicit StandInSurface(bool primary) : primary_(primary) {}

    HRESULT Lock(RECT* rect, DDSURFACEDESC2* description, DWORD flags, HANDLE event) override
    {
        // Loss is tested before busyness, so a surface that is both answers DDERR_SURFACELOST,
        // which tells the caller to restore and not merely to try again.
        if (lost_) {
            return DDERR_SURFACELOST;
        }
        if (GetStandInDeviceSwitches().busyLocks) {
            return DDERR_SURFACEBUSY;
        }
        return IDirectDrawStandardSurfaceImp7::Lock(rect, description, flags, event);
    }

    // Only ends the lost state; the pixels are not touched here.
    HRESULT Restore() override
    {
        lost_ = false;
        return DD_OK;
    }

    // Only the primary's flips are counted, and its target and flags are ignored; other surfaces
    // keep the standard behaviour.
    HRESULT Flip(IDirectDrawSurface7* target, DWORD flags) override
    {
        if (!primary_) {
            return IDirectDrawStandardSurfaceImp7::Flip(target, flags);
        }
        // No window yet: what was drawn into the primary stays there to be looked at.
        ++flipCount;
        return DD_OK;
    }

    void Lose() { lost_ = true; }

private:
    // Being private, it rules out a direct delete or a surface on the stack: surfaces end through
    // their reference count.
    ~StandInSurface() override = default;

    bool primary_;
    bool lost_ = false;
};

/// A description's surface: compressed when it asks for that, else standard; in RGB565
/// every standard surface takes the display's format, whatever it asked for.
IDirectDrawSurface7* MakeSurface(const DDSURFACEDESC2& asked, bool primary)
{
    // The primary skips the compressed attempt, as it has to be a StandInSurface for its flips to
    // be counted.
    if (!primary) {
        auto* compressed = new IDirectDrawCompressedSurfaceImp7;
        // The compressed kind decides by itself whether the description suits it; a refusal
        // releases the trial object and falls through to a standard surface. A surface returned
        // here is no StandInSurface, so busyLocks and LoseSurface do not reach it.
        if (compressed->InitSurface(nullptr, &asked) == DD_OK) {
            return compressed;
        }
        compressed->Release();
    }
    // Works on a copy, so the caller's description keeps the format it asked for.
    DDSURFACEDESC2 description = asked;
    if (GetStandInDeviceSwitches().rgb565) {
        description.dwFlags |= DDSD_PIXELFORMAT;
        description.ddpfPixelFormat = DisplayFormat();
    }
    auto* surface = new StandInSurface(primary);
    surface->InitSurface(nullptr, &description);
    return surface;
}

/// The DirectDraw object and its second interface in one, sharing one count.
class StandInDirectDraw final : public IDirectDraw7, public IDirectDraw2 {
public:
    HRESULT SetCooperativeLevel(HWND, DWORD flags) override
    {
        const DWORD windowed = DDSCL_NORMAL | DDSCL_NOWINDOWCHANGES;
        const DWORD fullScreen = DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN | DDSCL_ALLOWREBOOT;
        // The flags must equal one of three exact combinations: exclusive and full screen without
        // DDSCL_ALLOWREBOOT is refused, for example.
        return flags == DDSCL_NORMAL || flags == windowed || flags == fullScreen ? DD_OK : DDERR_INVALIDPARAMS;
    }

    // Each interface is a separate base with its own address inside the object, so the pointer
    // must be cast to the matching base before it becomes a void pointer. Any other id clears the
    // result and leaves the count alone.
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

    HRESULT CreateClipper(DWORD, IDirectDrawClipper** clipper, void*) override
    {
        if (clipper == nullptr) {
            return DDERR_INVALIDPARAMS;
        }
        *clipper = new IDirectDrawClipperImp();
        return DD_OK;
    }

    // The result is cleared as soon as the arguments are known to be there, so every later failure
    // leaves the caller with a null surface.
    HRESULT CreateSurface(DDSURFACEDESC2* description, IDirectDrawSurface7** surface, void*) override
    {
        if (description == nullptr || surface == nullptr) {
            return DDERR_INVALIDPARAMS;
        }
        *surface = nullptr;
        const DWORD caps = description->ddsCaps.dwCaps;
        if ((caps & DDSCAPS_PRIMARYSURFACE) != 0) {
            // Whatever size was asked for, the primary gets the size of the mode at this moment:
            // 1024 by 768 at first, 800 by 600 after SetDisplayMode(800, 600, 16). Set the mode
            // before making the primary.
            DDSURFACEDESC2 primary = *description;
            primary.dwFlags |= DDSD_WIDTH | DDSD_HEIGHT;
            primary.dwWidth = width_;
            primary.dwHeight = height_;
            *surface = MakeSurface(primary, true);
            return DD_OK;
        }
        const DWORD sized = DDSD_WIDTH | DDSD_HEIGHT;
        // Both size flags must be present, since the fields count only when flagged. Sides from 1
        // to 8192 pass; 0 and 8193 do not.
        if ((description->dwFlags & sized) != sized || description->dwWidth == 0 || description->dwHeight == 0
            || description->dwWidth > kMaxSide || description->dwHeight > kMaxSide) {
            return DDERR_INVALIDPARAMS;
        }
        // Only surfaces that ask for video memory by name fail here, so a caller can try again
        // without that flag and succeed. The primary was made above and is not affected.
        if ((caps & DDSCAPS_VIDEOMEMORY) != 0 && GetStandInDeviceSwitches().noVideoMemory) {
            return DDERR_OUTOFVIDEOMEMORY;
        }
        *surface = MakeSurface(*description, false);
        return DD_OK;
    }

    HRESULT EnumDisplayModes(DWORD, DDSURFACEDESC2*, void* context, LPDDENUMMODESCALLBACK2 callback) override
    {
        if (callback == nullptr) {
            return DDERR_INVALIDPARAMS;
        }
        for (const SMode& mode : kModes) {
            // Made anew for each mode, so a callback that changes its description does not spoil
            // the next one.
            DDSURFACEDESC2 description;
            description.dwSize = sizeof(description);
            description.dwFlags = DDSD_WIDTH | DDSD_HEIGHT | DDSD_PIXELFORMAT;
            description.dwWidth = mode.width;
            description.dwHeight = mode.height;
            description.ddpfPixelFormat = DisplayFormat();
            description.ddpfPixelFormat.dwRGBBitCount = mode.bits;
            // Any other answer ends the listing early, which still counts as success.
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
        // Only remembered for the next primary surface; those already made keep their size.
        width_ = width;
        height_ = height;
        return DD_OK;
    }

    // The count starts at 1 for the creator: a QueryInterface makes it 2, and the second Release
    // brings it to 0 and deletes the object. The value is kept in a local because no member may be
    // read after the delete.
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

// The switches are one shared object that is read at each use, so a test can turn them on and off
// between calls.
StandInDeviceSwitches& GetStandInDeviceSwitches()
{
    static StandInDeviceSwitches switches;
    return switches;
}

void LoseSurface(IDirectDrawSurface7* surface)
{
    // The cast gives null for a null pointer and for surfaces of another kind, such as compressed
    // ones, which are then left alone.
    if (auto* standIn = dynamic_cast<StandInSurface*>(surface)) {
        standIn->Lose();
    }
}

std::uint32_t GetFlipCount()
{
    return flipCount;
}

// Callers must expect null, as that is how a refused creation shows. Otherwise they own the first
// reference and give it up with Release.
IDirectDraw7* MakeStandInDirectDraw()
{
    if (GetStandInDeviceSwitches().refuseCreate) {
        return nullptr;
    }
    return new StandInDirectDraw;
}

} // namespace Tarsk
