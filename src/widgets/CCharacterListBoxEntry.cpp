/** @file CCharacterListBoxEntry.cpp A character's line in a list box: the portrait composed for the draw, the two lines of text and the tooltip. */
#include "widgets/CCharacterListBoxEntry.h"

#include "core/CRef.h"
#include "drawing/CVideo.h"
#include "graphics/CFontDB.h"
#include "graphics/CPortrait.h"
#include "realm/CCharacter.h"
#include "realm/CTitle.h"

namespace {

/// A quarter of the portrait's side: 32 pixels.
constexpr std::int32_t kPortraitZoom = 2;
constexpr std::int32_t kPortraitX = 16;
constexpr std::int32_t kTextX = 56;
constexpr std::int32_t kSecondLineY = 12;

/// His primary title's full name, as he bears it; a landless character's court position.
const char* SecondLine(const CCharacter& character)
{
    if (const CTitle* title = character.GetPrimaryTitle()) {
        return title->GetFullName(character);
    }
    return GetCourtPositionName(character.GetCourtPosition());
}

void DrawLine(const char* fontFile, const char* text, std::int32_t x, std::int32_t y, CImage* surface,
              std::uint16_t colour)
{
    if (CFont* font = CFontDB::GetFont(GetFontDatabase(), fontFile)) {
        font->DrawText(text, x, y, surface, colour, nullptr);
    }
}

} // namespace

CCharacterListBoxEntry::CCharacterListBoxEntry(CCharacter* character)
    : id_(character != nullptr ? character->GetId() : CTQID{})
{
}

CCharacter* CCharacterListBoxEntry::GetCharacter() const
{
    return CRef<CCharacter>(id_).Get();
}

std::int32_t CCharacterListBoxEntry::GetHeight() const
{
    return kHeight;
}

std::int32_t CCharacterListBoxEntry::GetWidth() const
{
    return kWidth;
}

int CCharacterListBoxEntry::Draw(std::int32_t pass)
{
    colour_ = IsSelected() ? CVideo::MakeColor(240, 220, 176) : CVideo::MakeColor(255, 255, 255);
    CCharacter* character = GetCharacter();
    if (character == nullptr) {
        return 0;
    }
    {
        // Composed for this draw alone: the face, rank and state are always today's.
        CPortrait portrait(*character);
        portrait.SetZoom(kPortraitZoom);
        portrait.SetSurface(surface_);
        portrait.SetPosition(x_ + kPortraitX, y_);
        portrait.Draw(pass);
    }
    DrawLine(kNameFont, character->GetNameWithDynasty().c_str(), x_ + kTextX, y_, surface_, colour_);
    DrawLine(kLineFont, SecondLine(*character), x_ + kTextX, y_ + kSecondLineY, surface_, colour_);
    return 0;
}

const char* CCharacterListBoxEntry::GetTooltip(CPoint)
{
    CCharacter* character = GetCharacter();
    if (character == nullptr) {
        return nullptr;
    }
    tooltip_ = character->GetTooltipText();
    return tooltip_.c_str();
}

const char* CCharacterListBoxEntry::GetDropDownText(CPoint)
{
    return nullptr;
}
