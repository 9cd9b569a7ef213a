/** @file CImageBase.cpp A picture on a display surface: made, loaded, locked and asked about. */
#include "drawing/CImageBase.h"

#include "data/CFile.h"
#include "data/DebugLog.h"
#include "drawing/CDirectDraw.h"
#include "drawing/ReportDirectXError.h"

#include <cstdio>
#include <cstring>

using namespace Windows;

namespace {

constexpr const char* kSource = "WindowsSources/imagebase";
/// Locks that fail for a moment are tried this often before the picture draws nothing.
constexpr int kLockTries = 20;
// Bounds the loop in RestoreSurface, so a surface that keeps refusing cannot hang the program.
constexpr int kRestoreTries = 64;

DDSURFACEDESC2 OffscreenDescription(std::int32_t width, std::int32_t height, DWORD caps)
{
    DDSURFACEDESC2 description;
    description.dwSize = sizeof(description);
    description.dwFlags = DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH;
    description.dwWidth = static_cast<DWORD>(width);
    description.dwHeight = static_cast<DWORD>(height);
    description.ddsCaps.dwCaps = caps;
    return description;
}

void DescribeFormat(DDSURFACEDESC2& description, DWORD bits)
{
    description.ddpfPixelFormat.dwSize = sizeof(description.ddpfPixelFormat);
    description.ddpfPixelFormat.dwFlags = DDPF_RGB;
    description.ddpfPixelFormat.dwRGBBitCount = bits;
}

// A missing device and a refused surface both come back as null, so callers need one test. The
// surface returned belongs to the picture that stores it, until ReleaseSurface.
IDirectDrawSurface7* CreateOnDevice(DDSURFACEDESC2& description)
{
    CDirectDraw* device = CVideo::GetDevice();
    return device != nullptr ? device->CreateSurface(description) : nullptr;
}

/// Locks with the wait and write-only flags, restoring a lost surface once.
bool LockForWriting(IDirectDrawSurface7* surface, DDSURFACEDESC2& description)
{
    // This lock bypasses lockCount_ and bits_, so it must be ended on the surface itself and not
    // through CImageBase::Unlock. Write-only suits callers that fill the picture without reading
    // it. The call puts the address and pitch into the description.
    HRESULT result = surface->Lock(nullptr, &description, DDLOCK_WAIT | DDLOCK_WRITEONLY, nullptr);
    if (result == DDERR_SURFACELOST) {
        surface->Restore();
        result = surface->Lock(nullptr, &description, DDLOCK_WAIT | DDLOCK_WRITEONLY, nullptr);
    }
    return result == DD_OK;
}

} // namespace

CImageBase::CImageBase()
{
}

// encoded_ is set before loading and LoadFile leaves it alone, whereas StartBlank resets it to 0.
CImageBase::CImageBase(const char* fileName, std::int32_t loadMode, std::int32_t encoded) : encoded_(encoded)
{
    LoadFile(fileName, loadMode);
}

CImageBase::CImageBase(std::int32_t width, std::int32_t height, std::int32_t bits, std::int32_t loadMode)
{
    // Comes before any surface is made, as CreateBlankSurface takes the height and the length of
    // the rows to clear from these fields.
    StartBlank(width, height, bits);
    switch (loadMode) {
    case 0:
        if (CreateBlankSurface(DDSCAPS_OFFSCREENPLAIN, width, bits)) {
            memoryKind_ = kOffscreen;
            break;
        }
        LoadToSystemSurface(kDummyFile);
        DebugMessage(" \nCImageBase FAILED to created sized surface \n");
        SetName(kDummyFile);
        break;
    case 1:
        // An 8-bit picture keeps two pixels in each 16-bit surface pixel; an odd width
        // takes one more so that its last byte has room.
        CreateBlankSurface(DDSCAPS_OFFSCREENPLAIN | DDSCAPS_SYSTEMMEMORY, bits == 8 ? (width + 1) / 2 : width, bits);
        memoryKind_ = kSystemMemory;
        break;
    case 2:
        // No surface is made for the screen; it arrives later through AttachSurface.
        memoryKind_ = kScreen;
        break;
    case 6:
        CreateBlankSurface(DDSCAPS_OFFSCREENPLAIN, width, bits);
        memoryKind_ = kOffscreenSoftware;
        break;
    default:
        break;
    }
}

CImageBase::~CImageBase()
{
    ReleaseSurface();
}

void CImageBase::ReleaseSurface()
{
    // Has to come before the pointer is cleared, since Unlock calls the surface.
    Unlock();
    // The screen image wraps the device's own surface, which the device releases.
    const CDirectDraw* device = GetDevice();
    // The kind can be changed through SetMemoryKind, so the pointer is also compared with the
    // device's drawing surface before it is released.
    if (surface_ != nullptr && memoryKind_ != kScreen && (device == nullptr || surface_ != device->GetDrawingSurface())) {
        surface_->Release();
    }
    // With the pointer cleared, a second call releases nothing, so loading and the destructor can
    // both call this.
    surface_ = nullptr;
}

void CImageBase::SetName(const char* name)
{
    // Names longer than 511 characters are cut to fit with the closing zero, and a null name
    // becomes an empty one.
    std::snprintf(name_, sizeof(name_), "%s", name != nullptr ? name : "");
}

void CImageBase::StartBlank(std::int32_t width, std::int32_t height, std::int32_t bits)
{
    SetName("sized image");
    opacity_ = 31;
    scrollX_ = 0;
    scrollY_ = 0;
    palette_ = GetGlobalPalette();
    paletteTable_ = kFullTable;
    encoded_ = 0;
    lockCount_ = 0;
    width_ = width;
    height_ = height;
    bitsPerPixel_ = bits;
    bytesPerPixel_ = bits / 8;
    // 8 bits give 256 colours and 16 give 65536. From 32 bits on the count is 0, because shifting
    // a 32-bit value by 32 is undefined.
    colourCount_ = bits < 32 ? 1U << bits : 0;
}

// The result tells whether a surface exists, not whether its pixels were cleared.
bool CImageBase::CreateBlankSurface(DWORD caps, std::int32_t surfaceWidth, std::int32_t bits)
{
    if (width_ <= 0 || height_ <= 0) {
        return false;
    }
    DDSURFACEDESC2 description = OffscreenDescription(surfaceWidth, height_, caps);
    if ((caps & DDSCAPS_SYSTEMMEMORY) != 0) {
        DescribeFormat(description, static_cast<DWORD>(bits));
    }
    surface_ = CreateOnDevice(description);
    if (surface_ == nullptr) {
        return false;
    }
    if (!LockForWriting(surface_, description)) {
        return true;
    }
    auto* row = static_cast<std::uint8_t*>(description.lpSurface);
    // Counts the picture's own bytes, 200 for 100 pixels of 16 bits. The surface's rows may be
    // longer, which is why the loop advances by lPitch.
    const auto rowBytes = static_cast<std::size_t>(width_) * static_cast<std::size_t>(bytesPerPixel_);
    for (std::int32_t y = 0; y < height_; ++y, row += description.lPitch) {
        std::memset(row, 0, rowBytes);
    }
    surface_->Unlock(nullptr);
    pitch_ = description.lPitch;
    return true;
}

void CImageBase::LoadFile(const char* fileName, std::int32_t loadMode)
{
    SetName(fileName);
    scrollX_ = 0;
    scrollY_ = 0;
    paletteTable_ = kFullTable;
    palette_ = GetGlobalPalette();
    switch (loadMode) {
    case 0:
        if (LoadToVideoSurface(fileName) || LoadToSystemSurface(fileName)) {
            return;
        }
        DebugMessage("\nVideoImage could not be allocated!!! \n");
        if (!LoadToVideoSurface(kDummyFile) && !LoadToSystemSurface(kDummyFile)) {
            DebugMessage("\nVideoImage could not be allocated!!! \n");
        }
        break;
    case 1:
        if (LoadToSystemSurface(fileName)) {
            return;
        }
        LoadToSystemSurface(kDummyFile);
        break;
    case 2:
        memoryKind_ = kScreen;
        return;
    default:
        return;
    }
    DebugMessage(" \nCImageBase FAILED to created surface %s \n", fileName);
    SetName(kDummyFile);
}

// Unlike LoadFile, this leaves the name, scroll offset and palette untouched and reports failure
// to the caller.
int CImageBase::Load(const char* fileName, std::int32_t loadMode)
{
    switch (loadMode) {
    case 0:
        return LoadToVideoSurface(fileName) || LoadToSystemSurface(fileName);
    case 1:
        return LoadToSystemSurface(fileName);
    case 2:
        memoryKind_ = kScreen;
        return 1;
    default:
        return 0;
    }
}

int CImageBase::LoadToVideoSurface(const char* fileName)
{
    CFile file(fileName);
    SBitmapInfoHeader header;
    // An unreadable header returns before ReleaseSurface, so the surface held until now stays. A
    // failure further down leaves the picture without one.
    if (!ReadHeader(file, header)) {
        return 0;
    }
    ReleaseSurface();
    // A bitmap's height is negative when its rows are stored top down, so -480 still asks for a
    // surface 480 high.
    DDSURFACEDESC2 description = OffscreenDescription(header.width, std::abs(header.height), DDSCAPS_OFFSCREENPLAIN);
    surface_ = CreateOnDevice(description);
    if (surface_ == nullptr) {
        return 0;
    }
    if (!LockForWriting(surface_, description)) {
        ReleaseSurface();
        return 0;
    }
    ReadPixels(file, static_cast<std::uint8_t*>(description.lpSurface), description.lPitch);
    surface_->Unlock(nullptr);
    // Set only after ReleaseSurface has run, which needs the old kind to tell whether the old
    // surface may be released.
    memoryKind_ = kOffscreen;
    return 1;
}

int CImageBase::LoadToSystemSurface(const char* fileName)
{
    CFile file(fileName);
    SBitmapInfoHeader header;
    if (!ReadHeader(file, header)) {
        return 0;
    }
    ReleaseSurface();
    // The size, depth and pitch are the file's and the surface's, taken as the pixels are read.
    DDSURFACEDESC2 description =
        OffscreenDescription(header.width, std::abs(header.height), DDSCAPS_OFFSCREENPLAIN | DDSCAPS_SYSTEMMEMORY);
    DescribeFormat(description, header.bitCount > 8 ? 16 : 8);
    surface_ = CreateOnDevice(description);
    if (surface_ == nullptr) {
        return 0;
    }
    std::uint8_t* pixels = Lock();
    if (pixels == nullptr) {
        ReleaseSurface();
        return 0;
    }
    surface_->GetSurfaceDesc(&description);
    // LockAt steps from row to row by pitch_, so it has to be the surface's own pitch.
    pitch_ = description.lPitch;
    ReadPixels(file, pixels, -1);
    Unlock();
    memoryKind_ = kSystemMemory;
    // Runs after Unlock because it locks for itself, and after ReadPixels because it searches the
    // finished picture.
    hasKey_ = HasColorKeyPixels();
    return 1;
}

std::uint8_t* CImageBase::Lock()
{
    // lockCount_ is a flag of 0 or 1. A second call while locked returns the same address and adds
    // nothing to be undone.
    if (lockCount_ != 0) {
        return bits_;
    }
    if (surface_ == nullptr) {
        return nullptr;
    }
    DDSURFACEDESC2 description;
    surface_->GetSurfaceDesc(&description);
    description.dwSize = sizeof(description);
    for (int attempt = 0; attempt < kLockTries; ++attempt) {
        // Without the wait flag a busy surface fails at once, and the loop tries again with no
        // pause between tries.
        const HRESULT result = surface_->Lock(nullptr, &description, 0, nullptr);
        if (result == DD_OK) {
            lockCount_ = 1;
            bits_ = static_cast<std::uint8_t*>(description.lpSurface);
            return bits_;
        }
        ReportDirectXError(kSource, __LINE__, result);
        if (result == DDERR_SURFACELOST) {
            // Restoring gives a lost surface its memory back but not its former pixels; the next
            // pass then locks it.
            surface_->Restore();
        } else if (result == DDERR_INVALIDOBJECT || result == DDERR_INVALIDPARAMS || result == DDERR_OUTOFMEMORY) {
            // Trying again would not cure these errors, so the remaining tries are skipped.
            break;
        }
    }
    DebugMessage(" Surface lock failed! ");
    return nullptr;
}

// The point is not checked against the size. With a pitch of 1600 and two bytes per pixel, (10, 3)
// lies 4820 bytes in. The lock stays held until the caller's Unlock.
std::uint8_t* CImageBase::LockAt(std::int32_t x, std::int32_t y)
{
    std::uint8_t* pixels = Lock();
    if (pixels == nullptr) {
        return nullptr;
    }
    return pixels + static_cast<std::ptrdiff_t>(y) * pitch_ + static_cast<std::ptrdiff_t>(x) * bytesPerPixel_;
}

// One call ends the lock however often Lock was called, and addresses handed out before are no
// longer valid.
void CImageBase::Unlock()
{
    if (lockCount_ == 0) {
        return;
    }
    if (surface_->Unlock(nullptr) != DD_OK) {
        DebugMessage(" Surface unlock failed! ");
    }
    // Cleared even when the surface reports an error, so the next Lock asks the surface anew.
    bits_ = nullptr;
    lockCount_ = 0;
}

// Goes through the device and leaves lockCount_ and bits_ alone, so Unlock does not end this lock:
// pair it with UnlockDirect.
std::uint8_t* CImageBase::LockDirect()
{
    CDirectDraw* device = GetDevice();
    if (device == nullptr) {
        return nullptr;
    }
    lockedDirectly_ = 1;
    return device->LockSurface(surface_);
}

void CImageBase::UnlockDirect()
{
    lockedDirectly_ = 0;
    if (CDirectDraw* device = GetDevice()) {
        device->UnlockSurface(surface_);
    }
}

void CImageBase::AttachSurface(IDirectDrawSurface7* surface, const DDSURFACEDESC2& description)
{
    // Any lock belongs to the old surface and must end before the pointer changes, or a later
    // Unlock would go to the new one.
    Unlock();
    surface_ = surface;
    pitch_ = description.lPitch;
}

void CImageBase::RestoreSurface()
{
    if (surface_ == nullptr) {
        return;
    }
    // The work is done in the condition, so the body is empty: it stops at the first success or
    // after 64 tries.
    for (int attempt = 0; attempt < kRestoreTries && surface_->Restore() != DD_OK; ++attempt) {
    }
    DebugMessage(" Image Restored\n");
}

void CImageBase::SetScrollOffset(std::int32_t x, std::int32_t y)
{
    scrollX_ = x;
    scrollY_ = y;
    // A move by nothing brings the new offset into range through the same wrapping.
    ScrollBy(0, 0);
}

void CImageBase::ScrollBy(std::int32_t dx, std::int32_t dy)
{
    // One step back into range, as the map scrolls by less than a picture at a time.
    const auto wrap = [](std::int32_t value, std::int32_t side) {
        // With a side of 100, 110 becomes 10 and -15 becomes 85, but 250 only comes down to 150.
        // Callers must therefore stay within one side of the range.
        if (value < 0) {
            return value + side;
        }
        return value >= side ? value - side : value;
    };
    scrollX_ = wrap(scrollX_ + dx, width_);
    scrollY_ = wrap(scrollY_ + dy, height_);
}

// Points outside the picture count as not transparent. The call ends any lock the caller holds, so
// an address from an earlier Lock must not be used after it.
int CImageBase::IsTransparentAt(std::int32_t x, std::int32_t y)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return 0;
    }
    const std::uint8_t* pixel = LockAt(x, y);
    int transparent = 0;
    if (pixel != nullptr && bytesPerPixel_ == 1) {
        transparent = *pixel <= 1;
    } else if (pixel != nullptr && bytesPerPixel_ == 2) {
        std::uint16_t value;
        std::memcpy(&value, pixel, sizeof(value));
        transparent = value == GetColorKey();
    }
    Unlock();
    return transparent;
}

int CImageBase::HasColorKeyPixels()
{
    if (bytesPerPixel_ != 2) {
        return 0;
    }
    const std::uint8_t* pixels = Lock();
    if (pixels == nullptr) {
        return 0;
    }
    // The pixels only: what lies in a row's end beyond them is no part of the picture.
    const std::uint16_t key = GetPixelFormat() == kRGB555 ? 0x03E0 : 0x07E0;
    for (std::int32_t y = 0; y < height_; ++y) {
        const std::uint8_t* row = pixels + static_cast<std::ptrdiff_t>(y) * pitch_;
        for (std::int32_t x = 0; x < width_; ++x) {
            std::uint16_t value;
            std::memcpy(&value, row + 2 * x, sizeof(value));
            if (value == key) {
                // The search stops at the first match, and this early way out has to release the
                // lock as well.
                Unlock();
                return 1;
            }
        }
    }
    Unlock();
    return 0;
}
