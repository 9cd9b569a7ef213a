/** @file IDirectDrawImp7.cpp The DirectDraw object: display modes through the game window, and the surfaces of each description. */
#include "platform/ddraw/IDirectDrawImp7.h"

#include "platform/ddraw/DisplayState.h"
#include "platform/ddraw/IDirect3DDeviceImp7.h"
#include "platform/ddraw/IDirect3DImp7.h"
#include "platform/ddraw/IDirectDrawClipperImp.h"
#include "platform/ddraw/IDirectDrawCompressedSurfaceImp7.h"
#include "platform/ddraw/IDirectDrawFrontSurfaceImp7.h"
#include "platform/ddraw/IDirectDrawGLSurfaceImp7.h"
#include "platform/ddraw/IDirectDrawStandardSurfaceImp7.h"
#include "platform/shell/GameWindowWrapper.h"
#include "platform/shell/StartupSettings.h"

#include <utility>

namespace Tarsk {

using namespace Windows;

namespace {

/// The window's size when the game asks for its screen before it has set a mode.
constexpr DWORD kFirstWidth = 800;
// Used together with the width: if either side of the description is 0, both are replaced, so 1024
// x 0 becomes 800 x 600.
constexpr DWORD kFirstHeight = 600;

/// The screen stays 16-bit whatever the display has; only the display's depth is told.
struct SReportedFormat {
    std::int32_t bits;
    DWORD flags;
    DWORD red, green, blue, alpha; ///< channel widths, not masks
};
constexpr SReportedFormat kReportedFormats[] = {
    {16, DDPF_RGB, 5, 6, 5, 0},
    {32, DDPF_ALPHAPIXELS | DDPF_RGB, 8, 8, 8, 8},
    {8, DDPF_ALPHAPIXELS | DDPF_RGB, 3, 2, 0, 0},
};

// Null for a depth outside the table, such as 24, which makes EnumDisplayModes fail without
// calling back.
const SReportedFormat* ReportedFormatOf(std::int32_t bits)
{
    for (const SReportedFormat& format : kReportedFormats) {
        if (format.bits == bits) {
            return &format;
        }
    }
    return nullptr;
}

/// A description the compressed kind refuses becomes a standard surface.
IDirectDrawSurfaceImp7* MakeMemorySurface(IDirectDrawImp7* owner, const DDSURFACEDESC2& description)
{
    // Tried first because its InitSurface does the choosing: it refuses a format other than DXT1,
    // and blocks whose size passes 32 bits.
    auto* compressed = new IDirectDrawCompressedSurfaceImp7;
    if (compressed->InitSurface(owner, &description) == DD_OK) {
        return compressed;
    }
    // The refused surface still has the count of 1 from new, and its destructor is protected, so
    // Release is the way to destroy it.
    compressed->Release();
    auto* standard = new IDirectDrawStandardSurfaceImp7;
    standard->InitSurface(owner, &description);
    return standard;
}

DirectDrawMaker& InstalledMaker()
{
    // A static inside the function is ready at its first use, even from another file's static
    // initialiser. The reference lets SetDirectDrawMaker write to it.
    static DirectDrawMaker maker = nullptr;
    return maker;
}

} // namespace

IDirectDrawImp7::~IDirectDrawImp7()
{
    // These are the surfaces EnumDisplayModes made for its callbacks, each held by the one
    // reference from its creation.
    for (IDirectDrawSurface7* surface : modeSurfaces_) {
        surface->Release();
    }
}

HRESULT IDirectDrawImp7::QueryInterface(const IID& id, void** object)
{
    if (object == nullptr) {
        return kDXFailure;
    }
    // The caller gets a new object with its own count, not another view of this one; display state
    // is still common, as it comes from GetDisplayState. The cast to the interface comes before
    // the conversion to void*, because with several bases the interface's address can differ from
    // the object's.
    if (id == IID_IDirectDraw2) {
        *object = static_cast<IDirectDraw2*>(new IDirectDrawImp7);
        return DD_OK;
    }
    if (id == IID_IDirect3D7) {
        *object = static_cast<IDirect3D7*>(new IDirect3DImp7);
        return DD_OK;
    }
    return kDXFailure;
}

std::uint32_t IDirectDrawImp7::Release()
{
    return IUnknownImp::Release();
}

HRESULT IDirectDrawImp7::CreateClipper(DWORD, IDirectDrawClipper** clipper, void*)
{
    if (clipper == nullptr) {
        return kDXFailure;
    }
    *clipper = new IDirectDrawClipperImp();
    return 0;
}

HRESULT IDirectDrawImp7::SetCooperativeLevel(HWND, DWORD flags)
{
    // Only recorded here. The next SetDisplayMode compares it with the applied value and reopens
    // the window on a difference, even at an unchanged size. The field holds the flag's bit, not 0
    // or 1.
    GetDisplayState().fullScreenRequest = flags & DDSCL_FULLSCREEN;
    return DD_OK;
}

HRESULT IDirectDrawImp7::CreateSurface(DDSURFACEDESC2* description, IDirectDrawSurface7** surface, void*)
{
    if (description == nullptr || surface == nullptr) {
        return kDXFailure;
    }
    // Without DDSD_CAPS the capability field is not valid, so it counts as 0 and the description
    // leads to a memory surface.
    const DWORD caps = (description->dwFlags & DDSD_CAPS) != 0 ? description->ddsCaps.dwCaps : 0;
    IDirectDrawSurfaceImp7* made = nullptr;
    // The order decides between combined bits: a depth buffer in video memory has both
    // DDSCAPS_ZBUFFER and DDSCAPS_VIDEOMEMORY and must not become a surface that draws blits on
    // screen.
    if ((caps & DDSCAPS_ZBUFFER) != 0) {
        made = new IDirectDrawSurfaceImp7;
        made->InitSurface(this, description);
    } else if ((caps & DDSCAPS_PRIMARYSURFACE) != 0) {
        const DisplayState& display = GetDisplayState();
        // The first primary surface brings the window and the device with it when no mode was set.
        // The sizes are written into the caller's description, which InitSurface then reads.
        if (display.modeSet == 0) {
            if (description->dwWidth == 0 || description->dwHeight == 0) {
                description->dwWidth = kFirstWidth;
                description->dwHeight = kFirstHeight;
            }
            SetDisplayMode(description->dwWidth, description->dwHeight, 16, 0, 0);
        } else if (description->dwWidth == 0 || description->dwHeight == 0) {
            description->dwWidth = display.width;
            description->dwHeight = display.height;
        }
        made = new IDirectDrawFrontSurfaceImp7;
        made->InitSurface(this, description);
    } else if ((caps & DDSCAPS_VIDEOMEMORY) != 0) {
        // The constructor calls InitSurface itself, hence no call here, unlike the other kinds.
        made = new IDirectDrawGLSurfaceImp7(this, description);
    } else {
        made = MakeMemorySurface(this, *description);
    }
    *surface = made;
    return DD_OK;
}

HRESULT IDirectDrawImp7::EnumDisplayModes(DWORD, DDSURFACEDESC2* pattern, void* context,
                                          LPDDENUMMODESCALLBACK2 callback)
{
    const std::optional<DisplayMode> mode = QueryCurrentDisplayMode();
    // An unknown current mode and a depth missing from the table both end as null and share one
    // failure.
    const SReportedFormat* format = mode ? ReportedFormatOf(mode->bitsPerPixel) : nullptr;
    if (format == nullptr) {
        return kDXFailure;
    }
    DDSURFACEDESC2 description;
    description.dwSize = sizeof(DDSURFACEDESC2);
    description.dwBackBufferCount = 1;
    description.dwWidth = static_cast<DWORD>(mode->width);
    description.dwHeight = static_cast<DWORD>(mode->height);
    description.dwRefreshRate = static_cast<DWORD>(mode->refreshRate);
    DDPIXELFORMAT& pixels = description.ddpfPixelFormat;
    pixels.dwSize = sizeof(DDPIXELFORMAT);
    pixels.dwFlags = format->flags;
    pixels.dwRGBBitCount = static_cast<DWORD>(format->bits);
    // A 16-bit display yields 5, 6, 5 and 0 in these mask fields, so a callback must read them as
    // bit counts.
    pixels.dwRBitMask = format->red;
    pixels.dwGBitMask = format->green;
    pixels.dwBBitMask = format->blue;
    pixels.dwRGBAlphaBitMask = format->alpha;
    // A surface from the pattern is only passed through and stays the caller's. Otherwise each
    // call makes another one and keeps it until this object goes, so the callback's pointer
    // outlives the call.
    if (pattern != nullptr && pattern->lpSurface != nullptr) {
        description.lpSurface = pattern->lpSurface;
    } else {
        IDirectDrawSurface7* surface = nullptr;
        CreateSurface(&description, &surface, nullptr);
        modeSurfaces_.push_back(surface);
        description.lpSurface = surface;
    }
    if (callback != nullptr) {
        // There is one mode to tell, so the callback runs once and its answer is not needed.
        callback(&description, context);
    }
    return DD_OK;
}

HRESULT IDirectDrawImp7::SetDisplayMode(DWORD width, DWORD height, DWORD bits, DWORD, DWORD)
{
    DisplayState& display = GetDisplayState();
    // The depth is left out of the test: a call that changes only the bits does nothing. Passing
    // this test rebuilds the window, the hidden surface and the device.
    if (width == display.width && height == display.height && display.fullScreenRequest == display.fullScreenApplied) {
        return DD_OK;
    }
    // Without a window wrapper the rest still runs, so a device and a recorded mode exist all the
    // same. With one, the window is opened before the main context is fetched below.
    if (GameWindowWrapper* wrapper = GetWindowWrapper()) {
        wrapper->Open(0, static_cast<int>(width), static_cast<int>(height), static_cast<int>(bits),
                      display.fullScreenRequest != 0, 0, true, 0, RunningStartupSettings().stretchedVideo);
    }
    DDSURFACEDESC2 description;
    description.dwSize = sizeof(DDSURFACEDESC2);
    description.dwFlags = DDSD_CAPS;
    description.dwHeight = height;
    description.dwWidth = width;
    description.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE;
    // Made directly, not through CreateSurface: modeSet may still be 0 here, and a primary
    // description would then call SetDisplayMode again without end.
    auto* hidden = new IDirectDrawStandardSurfaceImp7;
    hidden->InitSurface(this, &description);
    GLContextRef mainContext;
    GetMainContextRef(mainContext);
    hidden->SetRenderContext(mainContext);
    // The device draws into the hidden surface, so the two are replaced together.
    ReplaceCurrentDevice(new IDirect3DDeviceImp7(hidden), hidden);
    hidden->Lock(nullptr, nullptr, 0, nullptr);
    hidden->Unlock(nullptr);
    // Written only now that the device exists; from here on, a call with the same size and
    // full-screen request stops at the first test.
    display.modeSet = 1;
    display.fullScreenApplied = display.fullScreenRequest;
    display.height = height;
    display.width = width;
    return DD_OK;
}

DirectDrawMaker SetDirectDrawMaker(DirectDrawMaker maker)
{
    // The previous maker is returned so that a caller can put it back; null brings back the
    // built-in IDirectDrawImp7.
    return std::exchange(InstalledMaker(), maker);
}

} // namespace Tarsk

namespace Windows {

HRESULT DirectDrawCreateEx(void*, void** object, const IID& id, void*)
{
    // The sole interface made here is IDirectDraw7; IDirectDraw2 and IDirect3D7 are reached
    // through the object's QueryInterface.
    if (object == nullptr || id != IID_IDirectDraw7) {
        return Tarsk::kDXFailure;
    }
    const Tarsk::DirectDrawMaker maker = Tarsk::InstalledMaker();
    // Held as IDirectDraw7* before it goes into the void*, so the caller gets the address of that
    // interface. The null test below is for an installed maker that declines, since a plain new
    // throws instead of returning null.
    IDirectDraw7* made = maker != nullptr ? maker() : new Tarsk::IDirectDrawImp7;
    if (made == nullptr) {
        return Tarsk::kDXFailure;
    }
    *object = made;
    return DD_OK;
}

} // namespace Windows
