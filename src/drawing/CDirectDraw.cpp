/** @file CDirectDraw.cpp The display device wrapper: the primary surface, the off-screen surfaces and the cursor. */
#include "drawing/CDirectDraw.h"

#include "data/DebugLog.h"
#include "data/FatalError.h"
#include "drawing/CImageBase.h"
#include "drawing/CVideo.h"
#include "drawing/ReportDirectXError.h"

#include <algorithm>

using namespace Windows;

namespace {

// Wraps a DirectDraw device, from creating it and choosing a display mode to locking surfaces,
// drawing the cursor and flipping. Init obtains two interfaces to one device, makes a primary
// surface and collects the display modes; SetVideoMode later replaces that surface and records the
// new size. Locks of both the screen and the image surfaces go through one retry helper, but only
// the screen lock keeps its description in the object. DrawCursor and Flip share a flag that
// allows one cursor per frame, and it blocks drawing until the first Flip after Init.
constexpr const char* kSource = "WindowsSources/directdraw";
// The counts are total calls, the first one included, and the loops do not pause between them.
constexpr int kCreateTries = 20;
constexpr int kLevelTries = 20;
constexpr int kModeTries = 20;
constexpr int kFormatTries = 10;
constexpr int kSurfaceLockTries = 20;
constexpr int kScreenLockTries = 26;

/// Locks until it succeeds: a lost surface is restored and locked again; a surface
/// that is no surface, a bad call or no memory give up at once; anything else is
/// tried again, as often as allowed.
HRESULT LockWithRetries(IDirectDrawSurface7* surface, DDSURFACEDESC2& description, int tries)
{
    // Returned as it stands only if no try is allowed at all.
    HRESULT result = DDERR_INVALIDOBJECT;
    for (int attempt = 0; attempt < tries; ++attempt) {
        result = surface->Lock(nullptr, &description, DDLOCK_WAIT | DDLOCK_WRITEONLY, nullptr);
        if (result == DD_OK) {
            return result;
        }
        // Restoring uses up one of the tries, and its own result is not looked at: if it did not
        // help, the next Lock reports the loss again. A loss on the last try is returned to the
        // caller as DDERR_SURFACELOST.
        if (result == DDERR_SURFACELOST) {
            surface->Restore();
        } else if (result == DDERR_INVALIDOBJECT || result == DDERR_INVALIDPARAMS || result == DDERR_OUTOFMEMORY) {
            return result;
        }
    }
    return result;
}

} // namespace

CDirectDraw::~CDirectDraw()
{
    Release();
}

int CDirectDraw::Init(HWND window)
{
    // Counts the cursor as already drawn, so DrawCursor does nothing until Flip clears the flag.
    cursorDrawn_ = true;
    drawingSurface_ = nullptr;
    window_ = window;
    HRESULT result = DD_OK;
    for (int attempt = 0; attempt < kCreateTries; ++attempt) {
        void* object = nullptr;
        result = DirectDrawCreateEx(nullptr, &object, IID_IDirectDraw7, nullptr);
        if (result == DD_OK) {
            directDraw_ = static_cast<IDirectDraw7*>(object);
            break;
        }
    }
    if (directDraw_ == nullptr) {
        LogSaveDebug("Failed to create DirectDraw object! ");
        ReportDirectXError(kSource, __LINE__, result);
        return 0;
    }
    if (directDraw_->SetCooperativeLevel(window_, DDSCL_NORMAL) != DD_OK) {
        LogSaveDebug("Failed to set cooperative level! ");
        return 0;
    }
    // QueryInterface adds a reference of its own, so both pointers have to be released, as Release
    // does.
    void* second = nullptr;
    if (directDraw_->QueryInterface(IID_IDirectDraw2, &second) != DD_OK) {
        LogSaveDebug("Failed to create DirectDraw2 object! ");
        return 0;
    }
    directDraw2_ = static_cast<IDirectDraw2*>(second);
    CreateSurfaces();
    modes_.clear();
    // The lambda captures nothing, because DirectDraw takes a plain function pointer; the list
    // reaches it through the context argument instead. DDENUMRET_OK asks for the next mode.
    directDraw2_->EnumDisplayModes(0, nullptr, &modes_, [](DDSURFACEDESC2* mode, void* context) -> HRESULT {
        static_cast<std::vector<DDSURFACEDESC2>*>(context)->push_back(*mode);
        return DDENUMRET_OK;
    });
    return 1;
}

int CDirectDraw::SetCooperativeLevel()
{
    // The game runs in a window until the start-up settings can ask for the full screen.
    const DWORD level = DDSCL_NORMAL | DDSCL_NOWINDOWCHANGES;
    HRESULT result = DD_OK;
    for (int attempt = 0; attempt < kLevelTries; ++attempt) {
        result = directDraw_->SetCooperativeLevel(window_, level);
        if (result == DD_OK) {
            return 1;
        }
    }
    DebugMessage("Failed to SetCooperativeLevel! ");
    ReportDirectXError(kSource, __LINE__, result);
    return 0;
}

int CDirectDraw::SetVideoMode(std::int32_t width, std::int32_t height, std::int32_t bits)
{
    // The order matters: SetCooperativeLevel calls through directDraw_ without a check, and a
    // non-null directDraw2_ implies that Init has set directDraw_ too.
    if (directDraw2_ == nullptr || width <= 0 || height <= 0 || bits <= 0 || !SetCooperativeLevel()) {
        return 0;
    }
    // The old primary surface has to go first, since CreateSurfaces overwrites the pointer and its
    // reference would be lost.
    ReleaseDrawingSurface();
    HRESULT result = DD_OK;
    int attempt = 0;
    for (; attempt < kModeTries; ++attempt) {
        result = directDraw2_->SetDisplayMode(static_cast<DWORD>(width), static_cast<DWORD>(height),
                                              static_cast<DWORD>(bits), 0, 0);
        if (result == DD_OK) {
            break;
        }
    }
    // A success on the last try breaks out with attempt at 19, so 20 can only mean that every try
    // failed.
    if (attempt == kModeTries) {
        DebugMessage("Failed to set video mode! ");
        ReportDirectXError(kSource, __LINE__, result);
        return 0;
    }
    if (!CreateSurfaces()) {
        return 0;
    }
    // CreateSurfaces has just locked the new surface, so the description holds the size the device
    // really gave. DrawCursor clips against these two values.
    height_ = static_cast<std::int32_t>(surfaceDescription_.dwHeight);
    width_ = static_cast<std::int32_t>(surfaceDescription_.dwWidth);
    bitsPerPixel_ = bits;
    return 1;
}

int CDirectDraw::CreateSurfaces()
{
    // Starts from an empty description so that nothing of an earlier mode remains. Only the caps
    // are flagged as valid, because a primary surface takes its size and format from the display
    // mode.
    surfaceDescription_ = DDSURFACEDESC2{};
    surfaceDescription_.dwSize = sizeof(surfaceDescription_);
    surfaceDescription_.dwFlags = DDSD_CAPS;
    surfaceDescription_.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE;
    const HRESULT result = directDraw2_->CreateSurface(&surfaceDescription_, &drawingSurface_, nullptr);
    if (result != DD_OK) {
        drawingSurface_ = nullptr;
        DebugMessage("Failed to create primary surface! (code:%d)", result);
        ReportDirectXError(kSource, __LINE__, result);
        return 0;
    }
    DebugMessage(" Primary surface created ");
    pixelFormat_ = DDPIXELFORMAT{};
    pixelFormat_.dwSize = sizeof(pixelFormat_);
    int attempt = 0;
    while (attempt < kFormatTries && drawingSurface_->GetPixelFormat(&pixelFormat_) != DD_OK) {
        ++attempt;
    }
    if (attempt == kFormatTries) {
        DebugMessage("Failed to create get pixel format! ");
        return 0;
    }
    // A lock fills the description with the surface's size and pitch.
    if (!LockScreen()) {
        return 0;
    }
    // The lock was needed only for the description, so it is given back at once.
    UnlockScreen();
    return 1;
}

// The caller owns the surface returned, as no pointer to it is kept here. For an off-screen
// surface without a memory request, the description comes back with the memory kind last tried
// added to its caps.
IDirectDrawSurface7* CDirectDraw::CreateSurface(DDSURFACEDESC2& description)
{
    if (directDraw2_ == nullptr) {
        return nullptr;
    }
    IDirectDrawSurface7* surface = nullptr;
    const DWORD caps = description.ddsCaps.dwCaps;
    const std::uint32_t pixels = description.dwWidth * description.dwHeight;
    // Anything that is not a plain off-screen surface, or that asks for system memory itself, gets
    // a single try with its caps unchanged.
    if ((caps & DDSCAPS_OFFSCREENPLAIN) == 0 || (caps & DDSCAPS_SYSTEMMEMORY) != 0) {
        const HRESULT result = directDraw2_->CreateSurface(&description, &surface, nullptr);
        if (result != DD_OK) {
            ReportDirectXError(kSource, __LINE__, result);
            return nullptr;
        }
        if ((caps & DDSCAPS_SYSTEMMEMORY) != 0) {
            systemMemoryBytes_ += pixels;
        }
        return surface;
    }
    description.ddsCaps.dwCaps = caps | DDSCAPS_VIDEOMEMORY;
    if (directDraw2_->CreateSurface(&description, &surface, nullptr) == DD_OK) {
        videoMemoryBytes_ += pixels;
        return surface;
    }
    // Built from the saved caps, not the current ones, so the video memory flag of the failed try
    // is dropped. That first failure is not reported, since this second try may still succeed.
    description.ddsCaps.dwCaps = caps | DDSCAPS_SYSTEMMEMORY;
    const HRESULT result = directDraw2_->CreateSurface(&description, &surface, nullptr);
    if (result != DD_OK) {
        ReportDirectXError(kSource, __LINE__, result);
        return nullptr;
    }
    systemMemoryBytes_ += pixels;
    return surface;
}

std::uint8_t* CDirectDraw::LockSurface(IDirectDrawSurface7* surface)
{
    if (surface == nullptr) {
        return nullptr;
    }
    DDSURFACEDESC2 description;
    // DirectDraw checks dwSize and refuses a structure without the right value, which
    // LockWithRetries treats as final.
    description.dwSize = sizeof(description);
    surface->GetSurfaceDesc(&description);
    if (LockWithRetries(surface, description, kSurfaceLockTries) != DD_OK) {
        DebugMessage(" Surface lock failed! ");
        return nullptr;
    }
    // The address holds until UnlockSurface. The description is local, so a caller that needs the
    // pitch must get it elsewhere.
    return static_cast<std::uint8_t*>(description.lpSurface);
}

int CDirectDraw::UnlockSurface(IDirectDrawSurface7* surface)
{
    if (surface == nullptr || surface->Unlock(nullptr) != DD_OK) {
        DebugMessage(" Surface unlock failed! ");
        return 0;
    }
    return 1;
}

// Needs an existing primary surface, because the helper calls through the pointer unchecked. The
// address and pitch stay in surfaceDescription_ for GetSurfaceDescription.
int CDirectDraw::LockScreen()
{
    const HRESULT result = LockWithRetries(drawingSurface_, surfaceDescription_, kScreenLockTries);
    if (result != DD_OK) {
        ReportDirectXError(kSource, __LINE__, result);
        return 0;
    }
    return 1;
}

int CDirectDraw::UnlockScreen()
{
    return UnlockSurface(drawingSurface_);
}

int CDirectDraw::SetColorKey(IDirectDrawSurface7* surface)
{
    if (CVideo::GetPixelFormat() == CVideo::kFormatUnknown) {
        FatalError("Grafix mode is NOT supported");
    }
    if (surface == nullptr) {
        return 0;
    }
    DDCOLORKEY key;
    key.dwColorSpaceLowValue = CVideo::GetColorKey();
    // Equal low and high values make the key one single colour, not a range.
    key.dwColorSpaceHighValue = key.dwColorSpaceLowValue;
    if (surface->SetColorKey(DDCKEY_SRCBLT, &key) != DD_OK) {
        DebugMessage(" \nColor key failure!\n ");
        return 0;
    }
    return 1;
}

void CDirectDraw::DrawCursor(CImageBase& cursor, CImageBase& saveUnder)
{
    if (cursorDrawn_ || drawingSurface_ == nullptr || cursor.GetSurface() == nullptr) {
        return;
    }
    const CVideo::SCursorPosition mouse = CVideo::GetCursorPosition();
    // A mouse position left of or above the screen is moved to 0, so the left and top edges never
    // cut the cursor.
    LONG x = std::max(mouse.x, 0);
    LONG y = std::max(mouse.y, 0);
    // Cut at the mode's right and bottom edges, keeping at least one pixel on screen.
    LONG width = std::min<LONG>(cursor.GetWidth(), width_ - x);
    LONG height = std::min<LONG>(cursor.GetHeight(), height_ - y);
    // On a 640 wide mode, a 32 wide cursor at x 630 is cut to 10 columns. At x 640 nothing would
    // be left, so one column is drawn at x 639.
    if (width < 1) {
        width = 1;
        x = width_ - 1;
    }
    if (height < 1) {
        height = 1;
        y = height_ - 1;
    }
    cursorDrawn_ = true;
    // BltFast does not clip, so the rectangle must already lie inside the surface. Right and
    // bottom are exclusive.
    RECT covered{x, y, x + width, y + height};
    // The background has to be copied before the cursor is drawn, or the saved image would contain
    // the cursor itself. Without a save-under surface the cursor is still drawn.
    if (saveUnder.GetSurface() != nullptr) {
        saveUnder.GetSurface()->BltFast(0, 0, drawingSurface_, &covered, DDBLTFAST_WAIT);
    }
    RECT source{0, 0, width, height};
    drawingSurface_->BltFast(static_cast<DWORD>(x), static_cast<DWORD>(y), cursor.GetSurface(), &source,
                             DDBLTFAST_SRCCOLORKEY | DDBLTFAST_WAIT);
}

void CDirectDraw::Flip()
{
    if (drawingSurface_ != nullptr) {
        drawingSurface_->Flip(nullptr, DDFLIP_WAIT);
    }
    // Cleared even without a surface to flip, which lets DrawCursor work again for the next frame.
    cursorDrawn_ = false;
}

void CDirectDraw::ReleaseDrawingSurface()
{
    if (drawingSurface_ != nullptr) {
        drawingSurface_->Release();
        drawingSurface_ = nullptr;
    }
}

// Lets go of the surface before the interfaces that made it. Each pointer is set to null, so a
// repeated call, such as the destructor's after an explicit one, releases nothing twice.
void CDirectDraw::Release()
{
    modes_.clear();
    ReleaseDrawingSurface();
    if (directDraw2_ != nullptr) {
        directDraw2_->Release();
        directDraw2_ = nullptr;
        DebugMessage(" Directdraw2 released\n ");
    }
    if (directDraw_ != nullptr) {
        directDraw_->Release();
        directDraw_ = nullptr;
        DebugMessage(" Directdraw released\n ");
    }
}

std::vector<SModeRecord> CDirectDraw::ListModes() const
{
    std::vector<SModeRecord> records;
    for (const DDSURFACEDESC2& mode : modes_) {
        records.push_back({static_cast<std::int32_t>(mode.dwWidth), static_cast<std::int32_t>(mode.dwHeight),
                           static_cast<std::int32_t>(mode.ddpfPixelFormat.dwRGBBitCount)});
    }
    return records;
}

std::vector<SModeRecord> CDirectDraw::ListModesOfDepth(std::int32_t bits) const
{
    std::vector<SModeRecord> records = ListModes();
    // Filters the copy that ListModes built, so modes_ keeps every depth and the device's order is
    // preserved.
    std::erase_if(records, [bits](const SModeRecord& mode) { return mode.bitsPerPixel != bits; });
    return records;
}
