/** @file IDirectDrawStandardSurfaceImp7.cpp The standard surface's memory, locks, whole-surface copy, fills and device context. */
#include "platform/ddraw/IDirectDrawStandardSurfaceImp7.h"

#include "platform/shell/LogChannel.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <limits>
#include <new>

namespace Tarsk {

using namespace Windows;

namespace {

// Turns a surface description into lockable memory and fills, copies or draws in it. The first
// Lock picks the OpenGL formats through ChooseGLPixelFormat and allocates through MakePixels;
// later ones reuse what these stored. Blt and the rectangle fills reach the pixels through the
// same Lock and Unlock, so their changes also set dirty_, which the upload code reads. GetDC
// instead lays a bitmap over the pixels and takes no lock. Lock has to come before anything that
// needs pixels_, pitch_ or bytesPerPixel_, since all of them are empty or zero until then.
TARSK_FILE_LOG_CHANNEL(codeLog);

constexpr std::uint32_t kGL_RGBA = 0x1908;
constexpr std::uint32_t kGL_BGRA = 0x80E1;
constexpr std::uint32_t kGL_RGB5_A1 = 0x8057;
constexpr std::uint32_t kGL_RGB8 = 0x8051;
constexpr std::uint32_t kGL_UNSIGNED_SHORT_4_4_4_4_REV = 0x8365;
constexpr std::uint32_t kGL_UNSIGNED_SHORT_1_5_5_5_REV = 0x8366;
constexpr std::uint32_t kGL_UNSIGNED_INT_8_8_8_8 = 0x8035;

/// The red mask that makes a 16-bit surface ARGB4444; every other one is RGB555.
constexpr DWORD kRed4444 = 0x0F00;

} // namespace

HRESULT IDirectDrawStandardSurfaceImp7::InitSurface(IDirectDrawImp7* owner, const DDSURFACEDESC2* description)
{
    const HRESULT result = IDirectDrawSurfaceImp7::InitSurface(owner, description);
    if (result != 0) {
        return result;
    }
    if ((mDesc.dwFlags & DDSD_PIXELFORMAT) == 0) {
        // The display code reads the masks to choose its pixel mode and knows no zero
        // masks: the surface tells the RGB555 it uploads as.
        mDesc.dwFlags |= DDSD_PIXELFORMAT;
        mDesc.ddpfPixelFormat.dwSize = sizeof(DDPIXELFORMAT);
        // Without the RGB flag ChooseGLPixelFormat would refuse the format, and the first Lock
        // would fail.
        mDesc.ddpfPixelFormat.dwFlags |= DDPF_RGB;
        mDesc.ddpfPixelFormat.dwRGBBitCount = 16;
        mDesc.ddpfPixelFormat.dwRBitMask = 0x7C00;
        mDesc.ddpfPixelFormat.dwGBitMask = 0x03E0;
        mDesc.ddpfPixelFormat.dwBBitMask = 0x001F;
    }
    return 0;
}

// Depths round up to whole bytes: 15 bits give (15 + 7) / 8 = 2, while 24 bits give 3 and are
// refused. Only the red mask tells the two 16-bit layouts apart; green and blue are not looked at.
bool IDirectDrawStandardSurfaceImp7::ChooseGLPixelFormat()
{
    const DDPIXELFORMAT& format = mDesc.ddpfPixelFormat;
    if ((mDesc.dwFlags & DDSD_PIXELFORMAT) == 0 || (format.dwFlags & DDPF_RGB) == 0) {
        return false;
    }
    const std::uint32_t bytes = (format.dwRGBBitCount + 7) / 8;
    if (bytes == 2) {
        internalFormat_ = format.dwRBitMask == kRed4444 ? kGL_RGBA : kGL_RGB5_A1;
        format_ = kGL_BGRA;
        // The REV types count from the low bit, so with BGRA blue lies lowest and red just below
        // alpha, which is where mask 0x7C00 or 0x0F00 has it.
        type_ = format.dwRBitMask == kRed4444 ? kGL_UNSIGNED_SHORT_4_4_4_4_REV : kGL_UNSIGNED_SHORT_1_5_5_5_REV;
    } else if (bytes == 4) {
        internalFormat_ = (format.dwFlags & DDPF_ALPHAPIXELS) != 0 ? kGL_RGBA : kGL_RGB8;
        format_ = kGL_RGBA;
        type_ = kGL_UNSIGNED_INT_8_8_8_8;
    } else {
        return false;
    }
    // Set only on success: a refused format leaves it 0, and the next Lock tries again.
    bytesPerPixel_ = bytes;
    return true;
}

// Each part is made only if it is still missing, so repeated Locks change neither size, pitch nor
// address. Callers must have set bytesPerPixel_ first, as a 0 there makes the byte count 0 and
// fails.
bool IDirectDrawStandardSurfaceImp7::MakePixels()
{
    constexpr DWORD kLargestSide = std::numeric_limits<std::int32_t>::max();
    if (textureWidth_ == 0 || textureHeight_ == 0) {
        // ChooseStorage takes signed sides, so a larger unsigned one would turn negative in the
        // cast.
        if (mDesc.dwWidth < 1 || mDesc.dwHeight < 1 || mDesc.dwWidth > kLargestSide || mDesc.dwHeight > kLargestSide) {
            return false;
        }
        std::int32_t width = 0;
        std::int32_t height = 0;
        ChooseStorage(static_cast<std::int32_t>(mDesc.dwWidth), static_cast<std::int32_t>(mDesc.dwHeight), width,
                      height);
        textureWidth_ = static_cast<std::uint32_t>(width);
        textureHeight_ = static_cast<std::uint32_t>(height);
    }
    // Worked out in 64 bits because 32 could wrap: 4 bytes by 2^30 pixels is 2^32, which would
    // become 0. For 2 bytes, 1024 by 512, the pitch is 2048 and the total 1048576.
    const std::uint64_t pitch = static_cast<std::uint64_t>(bytesPerPixel_) * textureWidth_;
    const std::uint64_t bytes = pitch * textureHeight_;
    if (bytes == 0 || pitch > static_cast<std::uint64_t>(std::numeric_limits<LONG>::max())) {
        return false;
    }
    if (pitch_ == 0) {
        pitch_ = static_cast<std::uint32_t>(pitch);
        mDesc.lPitch = static_cast<LONG>(pitch_);
    }
    if (pixels_.empty()) {
        try {
            pixels_.assign(static_cast<std::size_t>(bytes), 0);
        } catch (const std::bad_alloc&) {
            return false;
        } catch (const std::length_error&) {
            return false;
        }
    }
    return true;
}

// Rectangle, flags and event are ignored. Every failure returns before the count goes up, so a
// failed Lock owes no Unlock.
HRESULT IDirectDrawStandardSurfaceImp7::Lock(RECT*, DDSURFACEDESC2* description, DWORD, HANDLE)
{
    if (lockCount_ != 0) {
        return kDXFailure;
    }
    // Pending drawing must land in the pixels before the caller reads or writes them; a later
    // read-back would overwrite the caller's changes.
    FinishOffscreenRendering();
    if (bytesPerPixel_ == 0 && !ChooseGLPixelFormat()) {
        return kDXFailure;
    }
    if (!MakePixels()) {
        return kDXFailure;
    }
    // Stored before GetSurfaceDesc runs, so that the description handed back can carry the
    // address.
    mDesc.lpSurface = pixels_.data();
    if (description != nullptr) {
        GetSurfaceDesc(description);
    }
    ++lockCount_;
    return 0;
}

HRESULT IDirectDrawStandardSurfaceImp7::Unlock(RECT*)
{
    dirty_ = true;
    // An Unlock without a Lock takes the count to -1. It goes back to 0 because Lock accepts no
    // other value.
    if (--lockCount_ < 0) {
        lockCount_ = 0;
        return kDXFailure;
    }
    return 0;
}

HRESULT IDirectDrawStandardSurfaceImp7::Blt(RECT* destinationRect, IDirectDrawSurface7* source, RECT*, DWORD,
                                            DDBLTFX* effects)
{
    if (source == nullptr || destinationRect != nullptr || effects != nullptr) {
        return kDXFailure;
    }
    DDSURFACEDESC2 from;
    from.dwSize = sizeof(from);
    // Both surfaces stay locked during the copy, and every way out from here on releases the
    // source.
    HRESULT result = source->Lock(nullptr, &from, 0, nullptr);
    if (result != 0) {
        return result;
    }
    DDSURFACEDESC2 to;
    to.dwSize = sizeof(to);
    result = Lock(nullptr, &to, 0, nullptr);
    // A surface copied onto itself ends here, since the first Lock already holds it.
    if (result != 0) {
        source->Unlock(nullptr);
        return result;
    }
    const std::size_t rows = std::min(from.dwHeight, to.dwHeight);
    if (from.lpSurface != nullptr && to.lpSurface != nullptr && from.lPitch > 0 && to.lPitch > 0) {
        // With equal pitches the rows lie alike in both, so one copy covers them, padding
        // included. Bytes are copied as they are, without converting between pixel formats.
        if (from.lPitch == to.lPitch) {
            std::memcpy(to.lpSurface, from.lpSurface, rows * static_cast<std::size_t>(to.lPitch));
        } else {
            // With pitches 2048 and 1024, each row copies 1024 bytes and then steps by its own
            // surface's pitch.
            const auto rowBytes = static_cast<std::size_t>(std::min(from.lPitch, to.lPitch));
            for (std::size_t row = 0; row < rows; ++row) {
                std::memcpy(static_cast<std::uint8_t*>(to.lpSurface) + row * static_cast<std::size_t>(to.lPitch),
                            static_cast<const std::uint8_t*>(from.lpSurface)
                                + row * static_cast<std::size_t>(from.lPitch),
                            rowBytes);
            }
        }
    }
    source->Unlock(nullptr);
    Unlock(nullptr);
    return 0;
}

// The bitmap draws straight into pixels_ and is kept for later calls. Before the first Lock it is
// created with a null pointer and pitch 0.
HRESULT IDirectDrawStandardSurfaceImp7::GetDC(HDC* context)
{
    if (context == nullptr) {
        return kDXFailure;
    }
    if (nativeBitmap_.GetWorld() == nullptr) {
        try {
            nativeBitmap_.Create(static_cast<std::int32_t>(std::min<DWORD>(mDesc.dwWidth, INT32_MAX)),
                                 static_cast<std::int32_t>(std::min<DWORD>(mDesc.dwHeight, INT32_MAX)), {16, 0},
                                 pitch_, pixels_.empty() ? nullptr : pixels_.data());
        } catch (const std::exception& error) {
            if (codeLog.IsOn(LogChannel::Level::Error)) {
                codeLog.ReportException("ERROR", error);
            }
            return kDXFailure;
        }
    }
    *context = &nativeBitmap_;
    return 0;
}

void IDirectDrawStandardSurfaceImp7::ApplyToRect(std::uint16_t colour, const RECT* rect, bool exclusive)
{
    if (rect == nullptr) {
        return;
    }
    // Cut to the surface, so that a rectangle beyond it cannot write past the pixels.
    const LONG left = std::max<LONG>(rect->left, 0);
    const LONG top = std::max<LONG>(rect->top, 0);
    // Compared in 64 bits, so a negative right edge stays negative instead of becoming a huge
    // unsigned number, and the test below rejects it.
    const LONG right = static_cast<LONG>(std::min<std::int64_t>(rect->right, mDesc.dwWidth));
    const LONG bottom = static_cast<LONG>(std::min<std::int64_t>(rect->bottom, mDesc.dwHeight));
    if (right - left < 1 || bottom - top < 1) {
        return;
    }
    Lock(nullptr, nullptr, 0, nullptr);
    if (bytesPerPixel_ == 2 && mDesc.lpSurface != nullptr) {
        // The colour fills both halves: 0x7C00 becomes 0x7C007C00. For left 3 and right 8, words
        // is 5 / 2 = 2, so columns 3 to 6 change and column 7 does not.
        const std::uint32_t word = static_cast<std::uint32_t>(colour) | static_cast<std::uint32_t>(colour) << 16;
        const LONG words = (right - left) / 2;
        for (LONG y = top; y < bottom; ++y) {
            std::uint8_t* at = static_cast<std::uint8_t*>(mDesc.lpSurface) + static_cast<std::ptrdiff_t>(y) * mDesc.lPitch
                               + static_cast<std::ptrdiff_t>(left) * 2;
            for (LONG i = 0; i < words; ++i, at += 4) {
                std::uint32_t value = word;
                if (exclusive) {
                    // An odd left edge puts the address on a 2-byte boundary only, so the word is
                    // moved with memcpy rather than through a 32-bit pointer.
                    std::memcpy(&value, at, 4);
                    value ^= word;
                }
                std::memcpy(at, &value, 4);
            }
        }
    }
    Unlock(nullptr);
}

void IDirectDrawStandardSurfaceImp7::FillRect(std::uint16_t colour, const RECT* rect)
{
    ApplyToRect(colour, rect, false);
}

// Applying the same colour and rectangle twice restores the pixels.
void IDirectDrawStandardSurfaceImp7::XorRect(std::uint16_t colour, const RECT* rect)
{
    ApplyToRect(colour, rect, true);
}

void IDirectDrawStandardSurfaceImp7::FillSurface(std::uint16_t colour)
{
    const RECT whole{0, 0, static_cast<LONG>(std::min<DWORD>(mDesc.dwWidth, INT32_MAX)),
                     static_cast<LONG>(std::min<DWORD>(mDesc.dwHeight, INT32_MAX))};
    FillRect(colour, &whole);
}

} // namespace Tarsk
