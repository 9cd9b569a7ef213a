/** @file CTQGenericButton.h A text button of any width, its picture composed from the piece sets. */
#pragma once

#include "widgets/CTQBtn.h"

#include <cstddef>
#include <cstdint>

class CFont;
class CImage;

/// A button whose four frames are composed of a left end, a centre tile repeated to the
/// width and a right end, with the caption drawn centred on each in that frame's colour.
/// The font's height chooses the piece set: more than 16 pixels the tall one, else the
/// small one. The picture is the button's own; the pieces are shared.
class CTQGenericButton : public CTQBtn {
public:
    /// Captions keep at most this many characters less one.
    static constexpr std::size_t kCaptionSize = 256;
    static constexpr const char* kDefaultFont = "gfx\\fonts\\proformaB12.bmp";

    /// No picture until Build.
    CTQGenericButton();
    /// Built at once; width 0 fits the caption.
    CTQGenericButton(const char* caption, CFont* font, std::int32_t width);
    /// Built in the default font with the id, at (x, y), drawn onto the surface; a
    /// negative x centres the button on -x.
    CTQGenericButton(const char* caption, std::int32_t id, std::int32_t x, std::int32_t y, std::int32_t width,
                     CImage* surface);
    ~CTQGenericButton() override;

    /// The caption: windows find a button by its text.
    const char* GetName() const override;

    /// Composes the picture anew for the caption in the font: width 0 fits the caption,
    /// any other is the frame's width, the centre tiles reaching at least to it. The
    /// button is reset (up, enabled, a push button).
    void Build(const char* caption, CFont* font, std::int32_t width);

private:
    char caption_[kCaptionSize] = {};
};
