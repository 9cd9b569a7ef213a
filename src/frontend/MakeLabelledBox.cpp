/** @file MakeLabelledBox.cpp The framed box of the connection pages with its heading painted in. */
#include "frontend/MakeLabelledBox.h"

#include "data/CNewText.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "graphics/CImageNode.h"
#include "graphics/CSprite.h"

namespace {

constexpr std::int32_t kCentreX = 512;
constexpr std::uint16_t kWhite = 0xFFFF;

} // namespace

std::unique_ptr<CSprite> MakeLabelledBox(const char* file, std::int32_t y, const char* key, const char* font,
                                         std::int32_t textY)
{
    auto box = std::make_unique<CSprite>(file);
    // The heading is painted into the picture, so the box needs a copy of its own: the
    // cached picture is shared with every other sprite of the file.
    box->ReloadImage();
    box->SetPosition(kCentreX - box->GetWidth() / 2, y);
    CFont* heading = CFontDB::GetFont(GetFontDatabase(), font);
    if (CImageNode* picture = box->GetImage(); picture != nullptr && heading != nullptr) {
        heading->DrawTextCentered(LookupText(key), box->GetWidth() / 2, textY, picture, kWhite, nullptr);
    }
    return box;
}
