/** @file ArmyWindowParts.h What the army windows share: their two fonts, their texts and pictures placed on the screen, and the armies and divisions they look up by identity. */
#pragma once

#include "data/CTQID.h"

#include <cstdint>
#include <memory>
#include <string>

class CDivision;
class CCharacter;
class CFont;
class COverlapBox;
class CSprite;
class CTQUnit;

/// The small and the bold font of the army windows' texts.
constexpr const char* kArmyFont = "gfx\\fonts\\proforma12.bmp";
constexpr const char* kArmyBoldFont = "gfx\\fonts\\proformaB12.bmp";

/// The army lists of the army windows: as wide as the window less this margin, this high.
constexpr std::int32_t kArmyListMargin = 56;
constexpr std::int32_t kArmyListHeight = 278;
/// The portraits: the window's 64 pixels square at half size, a row's 32 at a quarter.
constexpr std::int32_t kWindowPortraitSide = 64;
constexpr std::int32_t kRowPortraitSide = 32;

/// Where a text stands against its point.
enum class ArmyTextAlign : std::uint8_t { kLeft, kCentre, kRight };

/// The font of the file; null while it is not loaded.
CFont* ArmyWindowFont(const char* file);
/// The text in white on the screen in the font of the file; nothing without the font.
void DrawArmyText(const char* file, const char* text, std::int32_t x, std::int32_t y,
                  ArmyTextAlign align = ArmyTextAlign::kLeft);
/// The sprite drawn on the screen with its top left at the point.
void DrawArmySprite(CSprite& sprite, std::int32_t x, std::int32_t y);
/// The box drawn on the screen with its top left at the point.
void DrawArmyBox(COverlapBox& box, std::int32_t x, std::int32_t y);
/// A box of the character's portrait (none: an empty one) at the point, a window's or a
/// row's by its side.
std::unique_ptr<COverlapBox> MakeArmyPortrait(const CCharacter* character, std::int32_t x, std::int32_t y,
                                              std::int32_t side);
/// The commander's tooltip kept in the buffer; null without a commander.
const char* CommanderTooltip(CCharacter* commander, std::string& buffer);
/// The army or division under the identity; null when it is gone. The windows hold
/// identities only and ask again each time, so a removed one is noticed at once.
CTQUnit* FindArmy(CTQID id);
CDivision* FindArmyDivision(CTQID id);
