/** @file ActionPanel.h What the action panels share: the two sides an order is about, a text shown once in a box, the candidate row under the pointer. */
#pragma once

#include <cstdint>

class CCharacter;
class CImage;
class CNewListBox;
class CNewListBoxEntry;
class CTQCountry;
class CTQPlayer;

/// The local country and the viewed country with their rulers, read afresh from the
/// local player at each use; any of them may be null.
struct ActionSides {
    CTQPlayer* local = nullptr;
    CCharacter* ourRuler = nullptr;
    CTQCountry* viewed = nullptr;
    CCharacter* viewedRuler = nullptr;
};

ActionSides GetActionSides();

/// The text in a box of the size at (x, y), drawn once and discarded: lines in the
/// font's own drawing, starting in the colour, centred or from the left.
void DrawActionText(const char* text, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                    std::uint16_t colour, bool centred, CImage* surface);

/// The first row of the list, in list order, whose hit test holds the point; null for
/// none or without a list.
CNewListBoxEntry* FindEntryAt(const CNewListBox* list, std::int32_t x, std::int32_t y);
