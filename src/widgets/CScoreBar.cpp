/** @file CScoreBar.cpp The gauge's frame, fill and number, painted into the screen at each drawing. */
#include "widgets/CScoreBar.h"

#include "drawing/CImage.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr std::uint16_t kNumberColour = 0xFFFF;

int Channel(std::uint32_t value)
{
    return static_cast<int>(std::min<std::uint32_t>(value, 255));
}

} // namespace

CScoreBar::CScoreBar(std::uint32_t maximum, std::uint32_t width, std::uint32_t red, std::uint32_t green,
                     std::uint32_t blue)
    : surface_(CVideo::GetDrawingImage()), maximum_(maximum), width_(width), red_(red), green_(green), blue_(blue),
      dark_(MakeColor(65, 65, 65)), light_(MakeColor(172, 172, 172))
{
    SetName("d");
}

int CScoreBar::Draw(std::int32_t)
{
    if (surface_ == nullptr) {
        return 0;
    }
    if (frame_ != 0) {
        DrawFrame();
    }
    DrawFill();
    if (showNumber_ != 0) {
        DrawNumber();
    }
    return 0;
}

void CScoreBar::DrawFrame()
{
    const std::int32_t x = static_cast<std::int32_t>(x_);
    const std::int32_t y = static_cast<std::int32_t>(y_);
    const std::int32_t w = static_cast<std::int32_t>(width_);
    const std::int32_t h = static_cast<std::int32_t>(height_);
    surface_->DarkenRect({x, y, x + w, y + h});
    const struct {
        std::uint16_t colour;
        std::int32_t x1, y1, x2, y2;
    } lines[] = {
        {light_, x - 2, y - 2, x + w + 1, y - 2},
        {dark_, x - 1, y - 1, x + w, y - 1},
        {light_, x + w + 1, y - 2, x + w + 1, y + h + 1},
        {dark_, x + w + 2, y - 2, x + w + 2, y + h + 2},
        // A level line leaves out its right end, which for the two bottom lines, drawn
        // leftward, is where they start: each starts a pixel further right so that the
        // corner it makes with its right edge closes.
        {light_, x + w + 2, y + h + 1, x, y + h + 1},
        {dark_, x + w + 3, y + h + 2, x - 1, y + h + 2},
        {light_, x - 2, y + h + 2, x - 2, y - 2},
        {dark_, x - 1, y + h + 2, x - 1, y - 1},
    };
    for (const auto& line : lines) {
        surface_->SetPenColour(line.colour);
        surface_->DrawLine(line.x1, line.y1, line.x2, line.y2);
    }
}

void CScoreBar::DrawFill()
{
    if (number_ <= 0 || maximum_ == 0 || value_ == 0) {
        return;
    }
    const float n = static_cast<float>(value_) / static_cast<float>(maximum_) * static_cast<float>(width_);
    const std::int64_t surfaceWidth = surface_->GetWidth();
    const std::int64_t surfaceHeight = surface_->GetHeight();
    if (!(n > 0.0F) || x_ >= surfaceWidth || y_ >= surfaceHeight || surface_->GetBytesPerPixel() != 2) {
        return;
    }
    // A value past the maximum would run the fill beyond the bar: it stops at the
    // surface's edges rather than write past them.
    std::int64_t columns = 0;
    while (columns < surfaceWidth - x_ && static_cast<float>(columns) < n) {
        ++columns;
    }
    const std::int64_t rows = std::min<std::int64_t>(std::int64_t{height_} + 1, surfaceHeight - y_);
    const std::uint16_t pixel = MakeColor(Channel(red_), Channel(green_), Channel(blue_));
    std::uint8_t* corner = surface_->LockAt(static_cast<std::int32_t>(x_), static_cast<std::int32_t>(y_));
    if (corner != nullptr) {
        const std::int64_t pitch = surface_->GetPitch();
        for (std::int64_t row = 0; row < rows; ++row) {
            for (std::int64_t column = 0; column < columns; ++column) {
                std::memcpy(corner + row * pitch + column * 2, &pixel, sizeof(pixel));
            }
        }
    }
    surface_->Unlock();
}

void CScoreBar::DrawNumber()
{
    CFont* font = CFontDB::GetFont(GetFontDatabase(), kNumberFont);
    if (font == nullptr) {
        return;
    }
    char text[16];
    std::snprintf(text, sizeof(text), "%d", number_);
    font->DrawTextCenteredInColor(text, static_cast<std::int32_t>(x_ + width_ / 2), static_cast<std::int32_t>(y_ + 1),
                                  surface_, kNumberColour, nullptr);
}
