/** @file CCurrentGamesListEntry.h A game of the lobby's games list: its name cut to the column, shaded while chosen. */
#pragma once

#include "widgets/CNewListBoxEntry.h"

#include <cstdint>
#include <string>

class CFont;

/// One announced game. Its data word is the game's id; its selected flag marks the game
/// the player chose by a click, and is left alone by the pointer passing over it.
class CCurrentGamesListEntry : public CNewListBoxEntry {
public:
    static constexpr const char* kFontFile = "gfx\\fonts\\proforma12.bmp";
    /// The widest a name is shown before it ends in "...".
    static constexpr std::int32_t kLongestShown = 149;
    /// The shaded band of the chosen game.
    static constexpr std::int32_t kShadeWidth = 130;
    static constexpr std::int32_t kShadeLevel = 20;
    /// How far right of the text a click still hits the entry.
    static constexpr std::int32_t kHitMargin = 20;

    CCurrentGamesListEntry(const char* name, std::uint32_t gameId);
    ~CCurrentGamesListEntry() override;

    /// A left-button release inside the entry marks it chosen; 0 whatever the event.
    int HandleEvent(CTQEvent* event) override;
    /// The band when chosen, then the shown name in white, unclipped.
    int Draw(std::int32_t pass) override;
    std::int32_t GetHeight() const override;
    /// The shown name's pixel width, colour escapes skipped.
    std::int32_t GetWidth() const override;
    /// The hover marks nothing: the flag is the player's choice.
    void Select(std::int32_t boxWidth) override;
    void Deselect() override;
    /// From the left edge to 20 past the text, top to bottom edge, edges included.
    bool HitTest(std::int32_t x, std::int32_t y) const override;

    void SetChosen(bool chosen) { selected_ = chosen ? 1 : 0; }
    const std::string& GetFullName() const { return fullName_; }
    const std::string& GetShownName() const { return shownName_; }

    /// The name as the column shows it: whole while its advances stay within 149 pixels,
    /// else cut before the first character that goes past and ended by "...".
    static std::string ShownName(const CFont* font, const char* name);

private:
    std::string fullName_;
    std::string shownName_;
    CFont* font_ = nullptr;
};
