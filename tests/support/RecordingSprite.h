/** @file RecordingSprite.h The tests' sprites: the size read from a bitmap's header, and what was drawn into them. */
#pragma once

#include "data/ByteOrder.h"
#include "data/CFile.h"
#include "drawing/CSpriteHandle.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

/// A sprite that needs no display: one made from a bitmap file takes the picture's size
/// from the file's header (0 x 0 for a file that is missing or no bitmap) and keeps the
/// name, the palette and the frames it was given; drawing one into another keeps, in
/// the target, what was drawn with its position and zoom, in the order drawn.
class RecordingSprite : public CSpriteHandle {
public:
    struct Drawing {
        std::string name;
        std::int32_t x = 0;
        std::int32_t y = 0;
        std::int32_t zoom = 0;
        /// In the hidden colours of its palette.
        bool hidden = false;

        bool operator==(const Drawing&) const = default;
        friend void PrintTo(const Drawing& drawing, std::ostream* out)
        {
            *out << '"' << drawing.name << "\" at " << drawing.x << ", " << drawing.y << " zoom " << drawing.zoom
                 << (drawing.hidden ? " hidden" : "");
        }
    };

    RecordingSprite(Kind kind, const char* path) : kind_(kind), name_(path != nullptr ? path : "") { ReadSize(); }
    RecordingSprite(Kind kind, std::int32_t width, std::int32_t height, std::int32_t bits)
        : kind_(kind), width_(width), height_(height), depth_(bits)
    {
    }

    Kind GetKind() const { return kind_; }
    /// The depth of a blank sprite; 0 for one made from a file.
    std::int32_t GetDepth() const { return depth_; }
    const std::string& GetPaletteName() const { return paletteName_; }
    const std::vector<Drawing>& GetDrawings() const { return drawings_; }
    /// How often its picture was cleared.
    int GetClearCount() const { return clears_; }

    const char* GetImageName() const override { return name_.c_str(); }
    std::int32_t GetWidth() const override { return width_ / frameCount_ >> zoom_; }
    std::int32_t GetHeight() const override { return height_ >> zoom_; }
    std::int32_t GetFrameCount() const override { return frameCount_; }
    void SetFrameCount(std::int32_t count) override { frameCount_ = count < 1 ? 1 : count; }
    std::int32_t GetFrame() const override { return frame_; }
    void SetFrame(std::int32_t frame) override { frame_ = frame; }
    std::int32_t GetAnimationSpeed() const override { return speed_; }
    void SetAnimationSpeed(std::int32_t ticks) override { speed_ = ticks; }
    void Animate() override
    {
        if (speed_ > 0 && ++ticks_ >= speed_) {
            ticks_ = 0;
            frame_ = (frame_ + 1) % frameCount_;
        }
    }
    const CPalette* GetPalette() const override { return palette_; }
    void SetPalette(const CPalette* palette) override { palette_ = palette; }
    void SetPaletteName(const char* name) override { paletteName_ = name != nullptr ? name : ""; }
    void SetHiddenColours(bool hidden) override { hidden_ = hidden; }
    void SetPosition(std::int32_t x, std::int32_t y) override
    {
        x_ = x;
        y_ = y;
    }
    std::int32_t GetX() const override { return x_; }
    std::int32_t GetY() const override { return y_; }
    void SetZoom(std::int32_t zoom) override { zoom_ = zoom; }
    std::int32_t GetZoom() const override { return zoom_; }
    bool HitTest(std::int32_t x, std::int32_t y) override
    {
        return x >= x_ && x < x_ + GetWidth() && y >= y_ && y < y_ + GetHeight();
    }
    /// What was drawn into it goes with the picture.
    void Clear() override
    {
        drawings_.clear();
        ++clears_;
    }
    void DrawInto(CSpriteHandle& target) override
    {
        static_cast<RecordingSprite&>(target).drawings_.push_back({name_, x_, y_, zoom_, hidden_});
    }

private:
    void ReadSize()
    {
        CFile file(name_.c_str());
        std::uint8_t header[26]; // the file header and the info header up to the height
        if (!file.Read(header, sizeof(header), 1) || header[0] != 'B' || header[1] != 'M' || LoadU32(header + 14) < 40) {
            return;
        }
        const std::int32_t width = LoadI32(header + 18);
        const std::int32_t height = LoadI32(header + 22);
        if (width > 0 && height != 0 && height != INT32_MIN) {
            width_ = width;
            height_ = std::abs(height);
        }
    }

    Kind kind_;
    std::string name_;
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    std::int32_t depth_ = 0;
    std::string paletteName_;
    const CPalette* palette_ = nullptr;
    std::int32_t frameCount_ = 1;
    std::int32_t frame_ = 0;
    std::int32_t speed_ = 0;
    std::int32_t ticks_ = 0;
    std::int32_t x_ = 0;
    std::int32_t y_ = 0;
    std::int32_t zoom_ = 0;
    bool hidden_ = false;
    std::vector<Drawing> drawings_;
    int clears_ = 0;
};

/// The recording sprites as the maker while it lives; no maker afterwards.
class RecordingSprites {
public:
    RecordingSprites()
    {
        SetSpriteMaker({[](CSpriteHandle::Kind kind, const char* path) -> std::unique_ptr<CSpriteHandle> {
                            return std::make_unique<RecordingSprite>(kind, path);
                        },
                        [](CSpriteHandle::Kind kind, std::int32_t width, std::int32_t height,
                           std::int32_t bits) -> std::unique_ptr<CSpriteHandle> {
                            return std::make_unique<RecordingSprite>(kind, width, height, bits);
                        }});
    }
    ~RecordingSprites() { SetSpriteMaker({}); }
    RecordingSprites(const RecordingSprites&) = delete;
    RecordingSprites& operator=(const RecordingSprites&) = delete;
};

/// The recording sprite behind a handle, which a test made under RecordingSprites.
inline const RecordingSprite& Recorded(const CSpriteHandle& handle)
{
    return static_cast<const RecordingSprite&>(handle);
}
