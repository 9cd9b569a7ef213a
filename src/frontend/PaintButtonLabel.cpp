/** @file PaintButtonLabel.cpp The label of a front-end button in the four colours of its frames. */
#include "frontend/PaintButtonLabel.h"

#include "data/CNewText.h"
#include "drawing/CVideo.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "graphics/CImageNode.h"
#include "widgets/CTQBtn.h"

namespace {

// Paints a button's label straight into its picture, once for each frame, so the text becomes part
// of the image and is not drawn separately afterwards. Painting again adds to what is there, since
// nothing is erased first.
constexpr const char* kButtonFont = "gfx\\fonts\\proformaB12.bmp";

} // namespace

void PaintButtonLabel(const char* key, CTQBtn& button, CFont* font)
{
    if (font == nullptr) {
        font = CFontDB::GetFont(GetFontDatabase(), kButtonFont);
    }
    CImageNode* picture = button.GetImage();
    // Without a font or a picture the button simply stays unlabelled.
    if (font == nullptr || picture == nullptr) {
        return;
    }
    const std::uint16_t heading = CVideo::MakeColor(240, 220, 176);
    const std::uint16_t colours[CTQBtn::kFrames] = {CVideo::MakeColor(255, 255, 255), heading, heading,
                                                    CVideo::MakeColor(128, 128, 128)};
    const char* text = LookupText(key);
    const std::int32_t frameWidth = picture->GetWidth() / CTQBtn::kFrames;
    const std::int32_t y = (picture->GetHeight() - font->GetLineHeight()) / 2;
    for (std::int32_t k = 0; k < CTQBtn::kFrames; ++k) {
        // The centre of frame k: a picture 400 wide has frames of 100, so the texts are centred on
        // 50, 150, 250 and 350.
        font->DrawTextCenteredInColor(text, frameWidth / 2 + k * frameWidth, y, picture, colours[k], nullptr);
    }
}
