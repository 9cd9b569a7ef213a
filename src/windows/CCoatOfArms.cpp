/** @file CCoatOfArms.cpp A country's arms as a clickable picture. */
#include "windows/CCoatOfArms.h"

#include "core/TagTable.h"
#include "drawing/CPaletteDB.h"
#include "graphics/CImageNode.h"
#include "graphics/CSprite.h"

#include <string>

namespace {

// Makes a button whose picture is painted once, in the constructor, from the bitmap named after
// the country's tag; the culture and religion are merely stored.
constexpr std::int32_t kBits = 16;

} // namespace

CCoatOfArms::CCoatOfArms(std::int32_t country, std::int32_t culture, std::int32_t religion)
    : CTQBtn(kSize, kSize, kBits), country_(country), culture_(culture), religion_(religion)
{
    SetFrameCount(1);
    SetSound(kPressSound);
    // Without an image to paint on, the button stays but gets no arms.
    CImageNode* image = GetImage();
    if (image == nullptr) {
        return;
    }
    const std::string file = std::string("gfx\\coa\\") + GetTagFromId(country) + ".bmp";
    // A local sprite is enough: it paints into the button's image, which keeps the pixels after
    // the sprite is gone.
    CSprite arms;
    arms.LoadImage(file.c_str());
    arms.SetPalette(::GetPalette("coa.bmp"));
    arms.SetSurface(image);
    arms.SetClipRect({0, 0, kSize, kSize});
    arms.SetPosition(0, 0);
    arms.Draw(0);
}
