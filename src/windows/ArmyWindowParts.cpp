/** @file ArmyWindowParts.cpp The army windows' shared drawing and look-ups. */
#include "windows/ArmyWindowParts.h"

#include "core/IdRegistries.h"
#include "countries/CTQCountry.h"
#include "drawing/CVideo.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "graphics/CSprite.h"
#include "military/CDivision.h"
#include "realm/CCharacter.h"
#include "widgets/CCharacterBoxEntry.h"
#include "widgets/COverlapBox.h"

// Gives the army windows stateless helpers for drawing and for finding objects. The drawing
// helpers fetch the current drawing image at each call, so callers pass only positions.
CFont* ArmyWindowFont(const char* file)
{
    return CFontDB::GetFont(GetFontDatabase(), file);
}

void DrawArmyText(const char* file, const char* text, std::int32_t x, std::int32_t y, ArmyTextAlign align)
{
    CFont* font = ArmyWindowFont(file);
    CImage* screen = CVideo::GetDrawingImage();
    if (font == nullptr || screen == nullptr || text == nullptr) {
        return;
    }
    const std::uint16_t white = CVideo::MakeColor(255, 255, 255);
    switch (align) {
    case ArmyTextAlign::kLeft:
        font->DrawText(text, x, y, screen, white, nullptr);
        break;
    case ArmyTextAlign::kCentre:
        font->DrawTextCentered(text, x, y, screen, white, nullptr);
        break;
    case ArmyTextAlign::kRight:
        font->DrawTextRight(text, x, y, screen, white, nullptr);
        break;
    }
}

void DrawArmySprite(CSprite& sprite, std::int32_t x, std::int32_t y)
{
    sprite.SetSurface(CVideo::GetDrawingImage());
    sprite.SetPosition(x, y);
    sprite.Draw(0);
}

void DrawArmyBox(COverlapBox& box, std::int32_t x, std::int32_t y)
{
    box.SetSurface(CVideo::GetDrawingImage());
    box.SetPosition(x, y);
    box.Draw(0);
}

std::unique_ptr<COverlapBox> MakeArmyPortrait(const CCharacter* character, std::int32_t x, std::int32_t y,
                                              std::int32_t side)
{
    // The zoom counts halvings: 1 is half size, 2 a quarter. Only a side of exactly 32 gets the
    // quarter; 64 or another side gets the half. Thus 64 at half and 32 at a quarter both span 128
    // pixels of the full picture.
    constexpr std::int32_t kHalfSize = 1;
    constexpr std::int32_t kQuarterSize = 2;
    const CTQID id = character != nullptr ? character->GetId() : CTQID{};
    return std::make_unique<COverlapBox>(x, y, side, side, new CCharacterBoxEntry(id),
                                         side == kRowPortraitSide ? kQuarterSize : kHalfSize, 0);
}

const char* CommanderTooltip(CCharacter* commander, std::string& buffer)
{
    if (commander == nullptr) {
        return nullptr;
    }
    // The returned pointer leads into the caller's buffer, so it is valid until that string
    // changes or goes away. Without a commander the buffer keeps its old text.
    buffer = commander->GetTooltipText();
    return buffer.c_str();
}

CTQUnit* FindArmy(CTQID id)
{
    return CTQCountry::FindUnit(id);
}

CDivision* FindArmyDivision(CTQID id)
{
    // The look-up yields objects of more than one kind, so an identity that belongs to something
    // other than a division also gives null.
    return dynamic_cast<CDivision*>(FindDynamicObject(id));
}
