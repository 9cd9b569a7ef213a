/** @file CFrontCredits.h The credits page: the lines of db/credits.txt rising up a 640 x 480 screen. */
#pragma once

#include "frontend/CFrontEndPageBase.h"

#include <array>
#include <cstdint>
#include <memory>

class CFont;
class CNewListBox;
class CNewListBoxEntry;
class CSprite;

/// Switches the display to 640 x 480 while it lives and scrolls the credits a pixel a
/// frame from the bottom edge; after the last row one blank row passes and the list
/// starts again. Any key or left-button release goes back.
class CFrontCredits : public CFrontEndPageBase {
public:
    static constexpr std::int32_t kPageId = 12;
    static constexpr const char* kCreditsFile = "db/credits.txt";
    static constexpr const char* kPageFont = "gfx\\fonts\\proforma12.bmp";
    static constexpr const char* kBackFile = "gfx\\interface\\frontend\\credits\\back.bmp";
    static constexpr const char* kBarFile = "gfx\\interface\\frontend\\credits\\bar.bmp";
    static constexpr std::int32_t kSlots = 40;
    static constexpr std::int32_t kWidth = 640;
    static constexpr std::int32_t kHeight = 480;
    static constexpr std::int32_t kTextWidth = 620;
    static constexpr std::int32_t kTextHeight = 460;

    /// The page with the background; reads the credits and fills every slot with the
    /// blank row.
    explicit CFrontCredits(const char* background);
    /// Restores the display and the window frames.
    ~CFrontCredits() override;

    /// A key or left-button release goes back (1) with the display at 1024 x 768; the
    /// frame's tick moves the rows a pixel; 0 for the rest.
    int HandleEvent(CTQEvent* event) override;
    /// Black, the back picture, the rows of the slots, the two bars. 0.
    int Draw(std::int32_t pass) override;
    std::int32_t GetPageId() const override { return kPageId; }
    /// The main menu, though the page only ever goes back.
    std::int32_t GetNextPage() const override { return 0; }

    /// The rows the credits file gave.
    CNewListBox& GetText() const { return *text_; }
    /// The row of slot 0..39 (39 the newest).
    CNewListBoxEntry* GetSlot(std::int32_t slot) const { return slots_.at(static_cast<std::size_t>(slot)); }
    const CNewListBoxEntry* GetBlankRow() const { return blank_.get(); }
    std::int32_t GetCountdown() const { return countdown_; }

private:
    /// Adds the file's lines up to "-END" or its end; nothing when it is missing.
    void ReadCredits();
    /// A new row at the bottom, every slot one up.
    void AdvanceRow();

    std::unique_ptr<CNewListBox> text_;
    CFont* font_;
    std::array<CNewListBoxEntry*, kSlots> slots_{};
    std::unique_ptr<CNewListBoxEntry> blank_;
    std::int32_t countdown_ = 0;
    std::int32_t next_ = 0;
    std::unique_ptr<CSprite> topBar_;
    std::unique_ptr<CSprite> bottomBar_;
    std::unique_ptr<CSprite> back_;
};
