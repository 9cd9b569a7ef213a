/** @file CImageBaseRunLength.cpp Coding a strip of 8-bit frames as runs of transparent, shadow and coloured pixels. */
#include "drawing/CImageBase.h"

#include <algorithm>

namespace {

constexpr std::uint8_t kShadowCode = 0x40;
constexpr std::uint8_t kRunCode = 0x80;
constexpr std::uint8_t kLiteralCode = 0xC0;
constexpr std::int32_t kMostLiterals = 62;
constexpr std::int32_t kMostFollowing = 62; ///< pixels after the first of a run

/// Codes one row of a frame; no code reaches past its end.
void EncodeRow(const std::uint8_t* row, std::int32_t width, CImageBase::SFrame& frame)
{
    const std::int32_t last = width - 1;
    std::int32_t x = 0;
    while (x < width) {
        std::int32_t literals = 0;
        if (x != last) {
            // A literal group stops before a pixel that starts a run, so the last pixel
            // of a row is never one of them.
            for (std::int32_t q = x; row[q] != row[q + 1] && row[q] > 1;) {
                ++literals;
                ++q;
                if (q == last || literals == kMostLiterals) {
                    break;
                }
            }
        }
        if (literals > 0) {
            frame.data.push_back(static_cast<std::uint8_t>(kLiteralCode + literals));
            frame.data.insert(frame.data.end(), row + x, row + x + literals);
            x += literals;
        } else {
            const std::uint8_t value = row[x];
            std::int32_t length = 1;
            while (x + length < width && length <= kMostFollowing && row[x + length] == value) {
                ++length;
            }
            if (value == 0) {
                frame.data.push_back(static_cast<std::uint8_t>(length));
            } else if (value == 1) {
                frame.data.push_back(static_cast<std::uint8_t>(kShadowCode + length));
            } else {
                frame.data.push_back(static_cast<std::uint8_t>(kRunCode + length));
                frame.data.push_back(value);
            }
            x += length;
        }
        ++frame.codeCount;
    }
}

} // namespace

int CImageBase::EncodeFrames(std::int32_t frameCount)
{
    if (bytesPerPixel_ != 1 || frameSet_ != nullptr) {
        return 0;
    }
    // No count divides the strip into nothing, so too few frames count as one.
    frameCount = std::max(frameCount, 1);
    auto frames = std::make_unique<SFrameSet>();
    frames->frameCount = static_cast<std::int16_t>(frameCount);
    frames->frameWidth = static_cast<std::int16_t>(width_ / frameCount);
    frames->frameHeight = static_cast<std::int16_t>(height_);
    frames->frames.resize(static_cast<std::size_t>(frameCount));
    const std::uint8_t* pixels = Lock();
    if (pixels != nullptr && frames->frameWidth > 0) {
        for (std::int32_t f = 0; f < frameCount; ++f) {
            SFrame& frame = frames->frames[static_cast<std::size_t>(f)];
            for (std::int32_t y = 0; y < height_; ++y) {
                EncodeRow(pixels + static_cast<std::ptrdiff_t>(y) * pitch_ + f * frames->frameWidth, frames->frameWidth,
                          frame);
            }
            frame.data.shrink_to_fit();
        }
    }
    FreePixels();
    encoded_ = 1;
    ReleaseSurface(); // unlocked on the way
    frameSet_ = std::move(frames);
    return 1;
}
