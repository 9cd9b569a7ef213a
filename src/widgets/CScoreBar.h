/** @file CScoreBar.h A horizontal gauge drawn straight into the screen: a filled run for a value, a bevelled frame and a number. */
#pragma once

#include "graphics/CDrawable.h"

#include <cstdint>

class CImage;

/// A gauge of a value against its maximum, width pixels long. It keeps no picture of its
/// own: each Draw paints it anew into the screen image, the frame first, so that the
/// fill and the number lie over the darkened inside. The number gates the fill: the run
/// is left out unless it is above 0. Takes no input.
class CScoreBar : public CDrawable {
public:
    static constexpr const char* kNumberFont = "gfx\\fonts\\proformaB12.bmp";

    /// A bar of the fill colour at (0, 0), 15 high, framed, showing the number 0.
    CScoreBar(std::uint32_t maximum, std::uint32_t width, std::uint32_t red, std::uint32_t green, std::uint32_t blue);

    /// Paints the bar into its own surface whatever the pass; 0.
    int Draw(std::int32_t pass) override;

    void SetPosition(std::uint32_t x, std::uint32_t y)
    {
        x_ = x;
        y_ = y;
    }
    /// The fill covers height + 1 rows.
    void SetHeight(std::uint32_t height) { height_ = height; }
    void SetFrame(bool frame) { frame_ = frame ? 1 : 0; }
    void SetShowNumber(bool show) { showNumber_ = show ? 1 : 0; }
    void SetValue(std::int32_t value) { value_ = value; }
    void SetNumber(std::int32_t number) { number_ = number; }

private:
    /// The inside at half brightness, then the eight lines of the bevel around it.
    void DrawFrame();
    /// value / maximum of the width, a column for every started pixel.
    void DrawFill();
    void DrawNumber();

    CImage* surface_;
    std::uint32_t maximum_;
    std::uint32_t width_;
    std::int32_t value_ = 0;
    std::int32_t number_ = 0;
    std::uint32_t red_;
    std::uint32_t green_;
    std::uint32_t blue_;
    std::uint32_t x_ = 0;
    std::uint32_t y_ = 0;
    std::uint32_t height_ = 15;
    std::uint32_t frame_ = 1;
    std::uint32_t showNumber_ = 1;
    std::uint16_t dark_;
    std::uint16_t light_;
};
