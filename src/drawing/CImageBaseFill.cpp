/** @file CImageBaseFill.cpp Filling a picture, or a rectangle of it, with one value. */
#include "drawing/CImageBase.h"

#include <algorithm>
#include <cstring>

void CImageBase::Fill(std::uint16_t colour)
{
    std::uint8_t* pixels = Lock();
    if (pixels != nullptr) {
        for (std::int32_t y = 0; y < height_; ++y) {
            std::uint8_t* row = pixels + static_cast<std::ptrdiff_t>(y) * pitch_;
            for (std::int32_t x = 0; x < width_; ++x) {
                std::memcpy(row + 2 * x, &colour, sizeof(colour));
            }
        }
        // A picture cleared to the key is drawn into before it is shown (a blank
        // sprite): the keyed copy must test its pixels, or the key shows where no
        // layer came.
        if (bytesPerPixel_ == 2 && colour == GetColorKey()) {
            hasKey_ = 1;
        }
    }
    Unlock();
}

void CImageBase::FillBytes(std::uint8_t value)
{
    std::uint8_t* pixels = Lock();
    if (pixels != nullptr) {
        for (std::int32_t y = 0; y < height_; ++y) {
            std::memset(pixels + static_cast<std::ptrdiff_t>(y) * pitch_, value, static_cast<std::size_t>(width_));
        }
    }
    Unlock();
}

void CImageBase::Clear()
{
    if (bytesPerPixel_ == 1) {
        FillBytes(0);
    } else {
        Fill(GetColorKey());
    }
}

void CImageBase::ClearRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
{
    // Both corners are part of the rectangle; what lies outside the picture is not.
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, width_ - 1);
    bottom = std::min(bottom, height_ - 1);
    if (left > right || top > bottom) {
        return;
    }
    std::uint8_t* corner = LockAt(left, top);
    if (corner != nullptr) {
        const auto bytes = static_cast<std::size_t>((right - left + 1) * bytesPerPixel_);
        for (std::int32_t y = 0; y <= bottom - top; ++y) {
            std::memset(corner + static_cast<std::ptrdiff_t>(y) * pitch_, 0, bytes);
        }
    }
    Unlock();
}
