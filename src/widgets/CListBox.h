/** @file CListBox.h The message boxes' text list: a title, rows in two fonts, a scroll bar once the rows overflow, a click selection and a word-wrapping filler. */
#pragma once

#include "data/CTQID.h"
#include "graphics/CDrawable.h"
#include "graphics/CFont.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CImage;
class CTQBtn;

/// A title line over visible-rows text rows, the rows from the offset on. Once the rows
/// outnumber what fits, a scroll bar of two optional arrows, a track and a thumb shows
/// to the right. Rows marked selectable take clicks; the row under the pointer is lit.
class CListBox : public CDrawable {
public:
    /// The display list's layer of a box that draws itself.
    static constexpr std::int32_t kLayer = 8999;
    static constexpr std::int32_t kClickSample = 32;

    struct SRow {
        std::uint32_t value = 0;
        CTQID key;
        std::uint32_t selectable = 0;
        bool filled = false; ///< the box's first row is a blank one the first entry fills
        std::string text;
        std::string secondText;
    };

    /// The arrows only when their files are given, the thumb "menu\scrollbar_bar.bmp";
    /// a 4-pixel groove for the track. With inDisplayList the box draws itself in the
    /// display list. A missing font draws and measures nothing.
    CListBox(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t visibleRows, const char* title,
             CFont* fontA, CFont* fontB, const char* downArrow, const char* upArrow, bool inDisplayList);
    /// The same with the thumb's file (null: the default), always in the display list,
    /// a 1-pixel track.
    CListBox(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t visibleRows, const char* title,
             CFont* fontA, CFont* fontB, const char* downArrow, const char* upArrow, const char* thumb);
    ~CListBox() override;

    /// Fills the blank first row, or appends one; a row past what fits shows the scroll
    /// bar and scrolls to the end. No second text: the text again.
    void AddEntry(const char* text, std::uint32_t value, std::uint32_t selectable, const CTQID& key,
                  const char* secondText = nullptr);
    /// Breaks the text into rows as wide as the box, each starting with the prefix, left
    /// aligned in font B without selection; back to the top unless keepOffset.
    void AddWrappedText(const char* text, const char* prefix, bool keepOffset);
    /// The first row with the value (the key), if any, goes.
    void RemoveByValue(std::uint32_t value);
    void RemoveByKey(const CTQID& key);

    /// The image drawn on, for the box and its buttons.
    void SetSurface(CImage* surface);
    /// The title, the rows and the scroll bar on the surface: 0.
    int Draw(std::int32_t pass) override;
    /// The scroll bar, a click on a selectable row, the hover: 3 when taken, else 0.
    int HandleEvent(CTQEvent* event) override;

    void SetCentreTitle(bool centre) { centreTitle_ = centre ? 1 : 0; }
    /// Centred texts centre on the image's width, not the box's.
    void SetCentreOnImage(bool centre) { centreOnImage_ = centre ? 1 : 0; }
    void SetBarShift(std::int32_t shift) { barShift_ = shift; }
    /// Added to the scroll bar and to the hit tests: the box drawn on a window's image
    /// takes its input on the screen.
    void SetInputOffset(std::int32_t x, std::int32_t y)
    {
        xOffset_ = x;
        yOffset_ = y;
    }
    void SetVisible(bool visible) { visible_ = visible ? 1 : 0; }
    void SetEnabled(bool enabled) { enabled_ = enabled ? 1 : 0; }
    void SetCentredRows(bool centred) { centredRows_ = centred ? 1 : 0; }
    void SetSelectionShown(bool shown) { selectionShown_ = shown ? 1 : 0; }

    std::int32_t GetCount() const { return static_cast<std::int32_t>(rows_.size()); }
    const SRow& GetRow(std::int32_t index) const { return rows_.at(static_cast<std::size_t>(index)); }
    std::int32_t GetOffset() const { return offset_; }
    std::int32_t GetSelected() const { return selected_; }
    /// The selection as the current event found it.
    std::int32_t GetPreviousSelected() const { return previousSelected_; }
    std::int32_t GetHovered() const { return hovered_; }
    /// A row was double-clicked in this event.
    bool IsActivated() const { return activated_ != 0; }
    bool HasScrollBar() const { return scrollBar_ != 0; }
    CTQBtn* GetThumb() const { return thumb_.get(); }
    CTQBtn* GetUpArrow() const { return upArrow_.get(); }

private:
    CListBox(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t visibleRows, const char* title,
             CFont* fontA, CFont* fontB, const char* downArrow, const char* upArrow, const char* thumb,
             bool inDisplayList, bool thinTrack);

    /// The largest offset: 0 while the rows fit.
    std::int32_t LastOffset() const;
    /// Removes the row and keeps the offset within the rows left.
    void EraseRow(std::vector<SRow>::iterator row);
    std::int32_t ArrowX() const { return right_ + barShift_; }
    std::int32_t UpArrowTop() const;
    std::int32_t DownArrowTop() const { return bottom_ + 8; }
    std::int32_t UpArrowHeight() const;
    std::int32_t UpArrowWidth() const;
    std::int32_t TrackLength() const;
    /// The thumb's top for the offset, the up arrow's top given.
    std::int32_t ThumbTop(std::int32_t upTop, std::int32_t offset) const;
    /// The top of visible row i on the image.
    std::int32_t RowTop(std::int32_t i) const;
    /// The first visible row whose band holds y (and, for a click, that is selectable),
    /// counted from the offset; -1 for none.
    std::int32_t RowAt(std::int32_t y, bool selectableOnly) const;
    std::int32_t CentreX() const;
    void DrawTrack();
    std::string ShownText(const SRow& row, std::int32_t index) const;

    std::int32_t centreTitle_ = 0;
    std::int32_t centreOnImage_ = 0;
    std::int32_t activated_ = 0;
    std::int32_t thumbHeld_ = 0;
    std::int32_t barShift_ = 0;
    std::int32_t visible_ = 1;
    std::int32_t width_ = 0;
    CImage* surface_ = nullptr;
    std::int32_t enabled_ = 1;
    std::int32_t centredRows_ = 1;
    std::int32_t selectionShown_ = 1;
    std::int32_t scrollBar_ = 0;
    std::string title_;
    std::vector<SRow> rows_;
    CFont none_; ///< stands for a missing font
    CFont* fontA_ = nullptr;
    CFont* fontB_ = nullptr;
    std::int32_t visibleRows_ = 0;
    std::int32_t offset_ = 0;
    std::int32_t selected_ = -1;
    std::int32_t previousSelected_ = -1;
    std::int32_t hovered_ = -1;
    std::int32_t left_ = 0;
    std::int32_t titleY_ = 0;
    std::int32_t right_ = 0;
    std::int32_t bottom_ = 0;
    std::unique_ptr<CTQBtn> upArrow_;
    std::unique_ptr<CTQBtn> downArrow_;
    std::unique_ptr<CTQBtn> thumb_;
    std::int32_t xOffset_ = 0;
    std::int32_t yOffset_ = 0;
    std::int32_t rowHeight_ = 0;
    std::int32_t dragY_ = 0;
    std::int32_t grabOffset_ = 0;
    std::int32_t thinTrack_ = 0;
};
