/** @file CImage.h The picture the drawing primitives work on: filters over rectangles and lines in a pen colour. */
#pragma once

#include "drawing/CImageBase.h"

#include <cstdint>
#include <functional>

/// A picture with a pen: the palette index drawn into 8-bit masks and the 16-bit colour
/// lines are drawn in, both set by the caller first.
class CImage : public CImageBase {
public:
    CImage() = default;
    CImage(const char* fileName, std::int32_t loadMode, std::int32_t encoded = 0)
        : CImageBase(fileName, loadMode, encoded)
    {
    }
    /// A blank picture.
    CImage(std::int32_t width, std::int32_t height, std::int32_t bits, std::int32_t loadMode)
        : CImageBase(width, height, bits, loadMode)
    {
    }

    /// Lightens every pixel through the shade table by the level, 0..31. The rectangle
    /// is held to the display, as the filters darken and lighten the screen.
    void ShadeRect(const Windows::RECT& rect, std::int32_t level);
    /// Darkens every pixel to half.
    void DarkenRect(const Windows::RECT& rect);
    /// Multiplies each channel by its factor, each channel at most its full value.
    void TintRect(const Windows::RECT& rect, float blueFactor, float greenFactor, float redFactor);
    /// A line in the pen colour; its end pixels are not drawn.
    void DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
    /// A line in the pen colour from end to end, its four neighbours of each pixel moved
    /// halfway toward the pen.
    void DrawSmoothLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
    /// Paints the colour-key area around the point, inside the outermost rows and columns.
    void FloodFill(std::int32_t x, std::int32_t y, std::uint16_t colour);

    std::uint8_t GetPenIndex() const { return penIndex_; }
    void SetPenIndex(std::uint8_t index) { penIndex_ = index; }
    std::uint16_t GetPenColour() const { return penColour_; }
    void SetPenColour(std::uint16_t colour) { penColour_ = colour; }

private:
    /// The rectangle held to the display and to the picture, left and right even: false
    /// when nothing is left.
    bool ClampToDisplay(const Windows::RECT& rect, Windows::RECT& clamped, std::int32_t margin) const;
    void SetPenPixel(std::uint8_t* pixels, std::int32_t x, std::int32_t y);
    /// The pixels DrawLine sets, in the order it steps.
    static void WalkLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                         const std::function<void(std::int32_t, std::int32_t)>& visit);
    void FloodFillFrom(std::uint8_t* pixels, std::int32_t x, std::int32_t y, std::uint16_t colour);

    std::uint8_t penIndex_ = 0;
    std::uint16_t penColour_ = 0;
};
