/** @file CSprite.cpp The size of a sprite, read from its bitmap's header, and what is drawn into it. */
#include "drawing/CSprite.h"

#include "data/ByteOrder.h"
#include "data/CFile.h"

#include <cstdlib>

namespace {

constexpr std::size_t kHeaderSize = 26;     ///< the file header and the info header up to the height
constexpr std::uint32_t kInfoHeaderSize = 40;

} // namespace

CSprite::CSprite(const char* path) : name_(path != nullptr ? path : "")
{
    CFile file(name_.c_str());
    std::uint8_t header[kHeaderSize];
    if (!file.Read(header, sizeof(header), 1) || header[0] != 'B' || header[1] != 'M'
        || LoadU32(header + 14) < kInfoHeaderSize) {
        return;
    }
    const std::int32_t width = LoadI32(header + 18);
    const std::int32_t height = LoadI32(header + 22);
    // A negative height marks rows stored top down; the picture is as high either way.
    if (width <= 0 || height == 0 || height == INT32_MIN) {
        return;
    }
    width_ = width;
    height_ = std::abs(height);
}

void CSprite::Draw()
{
    if (target_ != nullptr) {
        target_->drawings_.push_back({name_, x_, y_, zoom_});
    }
}

bool CSprite::Contains(std::int32_t x, std::int32_t y) const
{
    return x >= x_ && x < x_ + width_ && y >= y_ && y < y_ + height_;
}

void CSprite::Animate()
{
    if (animationSpeed_ <= 0 || frameCount_ <= 0) {
        return;
    }
    if (++ticks_ < animationSpeed_) {
        return;
    }
    ticks_ = 0;
    frame_ = (frame_ + 1) % frameCount_;
}
