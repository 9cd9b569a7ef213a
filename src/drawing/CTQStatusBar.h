/** @file CTQStatusBar.h A small bar on the map that fills to a percentage in a country's colour. */
#pragma once

#include <cstdint>

/// Stand-in until the map's status bars arrive: a bar of a size that keeps its style,
/// its map position, the percentage and the country tag it was last filled with, and
/// how often it was filled, where the real bar is a map sprite that repaints itself.
class CTQStatusBar {
public:
    CTQStatusBar(std::int32_t width, std::int32_t height, std::int32_t style)
        : width_(width), height_(height), style_(style)
    {
    }

    std::int32_t GetWidth() const { return width_; }
    std::int32_t GetHeight() const { return height_; }

    /// Fills the bar to the percentage in the colour of the tag.
    void SetProgress(std::int32_t percent, std::int32_t tag)
    {
        progress_ = percent;
        tag_ = tag;
        ++fills_;
    }
    std::int32_t GetProgress() const { return progress_; }
    std::int32_t GetTag() const { return tag_; }
    std::int32_t GetFillCount() const { return fills_; }
    std::int32_t GetStyle() const { return style_; }

    /// Places its top left corner at the map point.
    void SetMapPosition(std::int32_t x, std::int32_t y)
    {
        mapX_ = x;
        mapY_ = y;
    }
    std::int32_t GetMapX() const { return mapX_; }
    std::int32_t GetMapY() const { return mapY_; }
    /// The map point lies on the bar.
    bool HitTestMap(std::int32_t x, std::int32_t y) const
    {
        return x >= mapX_ && x < mapX_ + GetWidth() && y >= mapY_ && y < mapY_ + GetHeight();
    }

private:
    std::int32_t width_;
    std::int32_t height_;
    std::int32_t style_;
    std::int32_t progress_ = 0;
    std::int32_t tag_ = 0;
    std::int32_t fills_ = 0;
    std::int32_t mapX_ = 0;
    std::int32_t mapY_ = 0;
};
