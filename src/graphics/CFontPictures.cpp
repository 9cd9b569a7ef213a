/** @file CFontPictures.cpp The pictures a font draws in place of a few characters' glyphs. */
#include "graphics/CFont.h"

#include "drawing/CImage.h"
#include "graphics/CSprite.h"

CFont::CFont() = default;
CFont::~CFont() = default;

void CFont::SetPictureGlyph(const char* fileName, unsigned char character)
{
    if (glyphs_ == nullptr) {
        return;
    }
    auto picture = std::make_unique<CSprite>(fileName);
    // Its own copy: a picture drawn into by nobody else.
    picture->ReloadImage();
    auto& glyph = (*glyphs_)[character];
    if (glyph == nullptr) {
        glyph = std::make_unique<SGlyph>();
    }
    glyph->width = static_cast<std::int16_t>(picture->GetWidth());
    pictures_[character] = std::move(picture);
}

void CFont::FreePictureGlyphs()
{
    for (auto& picture : pictures_) {
        picture.reset();
    }
}

const CSprite* CFont::GetPicture(unsigned char character) const
{
    return pictures_[character].get();
}

void CFont::DrawPicture(CSprite& picture, CImage& image, std::int32_t x, std::int32_t y)
{
    picture.SetSurface(&image);
    picture.SetPosition(x, y);
    picture.Draw(0);
}
