/** @file StandInVideo.h The video on the stand-in device for one test, gone again afterwards. */
#pragma once

#include "drawing/CImage.h"
#include "drawing/CVideo.h"
#include "platform/ddraw/IDirectDrawImp7.h"
#include "platform/ddraw/StandInDevice.h"

#include <cstdint>
#include <cstring>

/// Makes the video on the stand-in device in a mode of the size (RGB555 unless asked
/// otherwise) and releases it, the device's switches, the real device and the pixel
/// format put back.
class StandInVideo {
public:
    StandInVideo(std::int32_t width, std::int32_t height, bool rgb565 = false)
        : previous_(CVideo::GetPixelFormat()), previousMaker_(Tarsk::SetDirectDrawMaker(Tarsk::MakeStandInDirectDraw))
    {
        Tarsk::GetStandInDeviceSwitches() = {};
        Tarsk::GetStandInDeviceSwitches().rgb565 = rgb565;
        CVideo::CVideoDevice(false);
        ok_ = CVideo::SetVideoMode(width, height, 16) != 0;
    }
    ~StandInVideo()
    {
        CVideo::Release();
        CVideo::SetCursorPositionHook(nullptr);
        CVideo::SetCursorReloadHook(nullptr);
        Tarsk::GetStandInDeviceSwitches() = {};
        Tarsk::SetDirectDrawMaker(previousMaker_);
        CVideo::SetPixelFormat(previous_);
    }
    StandInVideo(const StandInVideo&) = delete;
    StandInVideo& operator=(const StandInVideo&) = delete;

    bool Ok() const { return ok_; }

private:
    CVideo::PixelFormat previous_;
    Tarsk::DirectDrawMaker previousMaker_;
    bool ok_ = false;
};

/// The 16-bit pixel at (x, y) of a picture.
inline std::uint16_t PixelAt(CImageBase& image, std::int32_t x, std::int32_t y)
{
    std::uint16_t pixel = 0;
    if (const std::uint8_t* at = image.LockAt(x, y)) {
        std::memcpy(&pixel, at, sizeof(pixel));
    }
    image.Unlock();
    return pixel;
}

inline void SetPixelAt(CImageBase& image, std::int32_t x, std::int32_t y, std::uint16_t pixel)
{
    if (std::uint8_t* at = image.LockAt(x, y)) {
        std::memcpy(at, &pixel, sizeof(pixel));
    }
    image.Unlock();
}

/// The byte at (x, y) of an 8-bit picture.
inline std::uint8_t ByteAt(CImageBase& image, std::int32_t x, std::int32_t y)
{
    std::uint8_t value = 0;
    if (const std::uint8_t* at = image.LockAt(x, y)) {
        value = *at;
    }
    image.Unlock();
    return value;
}

inline void SetByteAt(CImageBase& image, std::int32_t x, std::int32_t y, std::uint8_t value)
{
    if (std::uint8_t* at = image.LockAt(x, y)) {
        *at = value;
    }
    image.Unlock();
}

/// Whether every row of the picture still ends in pure green beyond the pixels: nothing was
/// drawn past the picture's right edge. (The surfaces' rows end at their pixels unless
/// their texture is padded to powers of two; then there is nothing beyond to look at.)
inline bool RowEndsUntouched(CImageBase& image)
{
    const std::uint8_t* pixels = image.Lock();
    bool untouched = pixels != nullptr;
    const std::uint16_t green = CVideo::GetPixelFormat() == CVideo::kRGB565 ? 0x07E0 : 0x03E0;
    for (std::int32_t y = 0; untouched && y < image.GetHeight(); ++y) {
        const std::uint8_t* row = pixels + static_cast<std::ptrdiff_t>(y) * image.GetPitch();
        // An 8-bit picture fills only the first half of its 16-bit surface row.
        const std::int32_t used = image.GetBytesPerPixel() == 1 ? (image.GetWidth() + 1) / 2 * 2 : image.GetWidth() * 2;
        for (std::int32_t at = used; at + 1 < image.GetPitch(); at += 2) {
            std::uint16_t value;
            std::memcpy(&value, row + at, sizeof(value));
            untouched = untouched && value == green;
        }
    }
    image.Unlock();
    return untouched;
}
