/** @file CPlayerEntry.h One row of the multiplayer pages' player list: a name and the player's country or transfer. */
#pragma once

#include "widgets/CNewListBoxEntry.h"

#include <cstdint>
#include <string>

class CFont;

/// The player's name on the left, cut to the name column, and on the right his
/// country, the text that he has none, or, on the host page while the game file is sent
/// to him, how far it has got. A release on the row marks it (drawn shaded) for the
/// host page's ban; only the page clears the mark.
class CPlayerEntry : public CNewListBoxEntry {
public:
    /// A name that runs past this many pixels is cut and ends in "...".
    static constexpr std::int32_t kNameColumn = 215;
    /// The row's width: the right column ends here, and the mark shades this far.
    static constexpr std::int32_t kRowWidth = 216;
    /// A click counts this far past the end of the shown name.
    static constexpr std::int32_t kClickMargin = 20;

    CPlayerEntry(CFont* font, const char* name, std::int32_t slot);
    ~CPlayerEntry() override;

    /// A left-button release on the row marks it; 0 always, so the list goes on.
    int HandleEvent(CTQEvent* event) override;
    int Draw(std::int32_t pass) override;
    /// The font's line height.
    std::int32_t GetHeight() const override;
    /// The shown name's width in the font.
    std::int32_t GetWidth() const override;
    /// From the row's corner to its height and its width plus the margin, edges included.
    bool HitTest(std::int32_t x, std::int32_t y) const override;

    std::int32_t GetSlot() const { return slot_; }
    bool IsMarked() const { return marked_ != 0; }
    void SetMarked(bool marked) { marked_ = marked ? 1 : 0; }
    const std::string& GetFullName() const { return name_; }
    const std::string& GetShownName() const { return shownName_; }

private:
    /// The right column's text and colour.
    void DrawRightColumn();

    std::int32_t slot_;
    CFont* font_;
    std::uint32_t marked_ = 0;
    std::string name_;
    std::string shownName_;
};
