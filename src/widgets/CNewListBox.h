/** @file CNewListBox.h The scrolling list of the game's windows: rows of any height, word-wrapped text, a scroll bar with arrows, track and thumb. */
#pragma once

#include "data/CList.h"
#include "data/CTQID.h"
#include "graphics/CDrawable.h"
#include "widgets/CInputable.h"
#include "widgets/CNewListBoxEntry.h"
#include "widgets/CTQBtn.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class CFont;
class CImage;
class CSelectableListBoxString;

/// A column of entries, owned by the box, with a scroll bar to the right of the entry
/// area. It scrolls by whole entries, wraps text into lines, marks the entry under the
/// pointer and reports the entry clicked (clickedEntry, polled by the owner right after
/// the event, and OnEntryClicked, which derived boxes override). While the entries fit
/// the scroll bar is neither drawn nor handled.
class CNewListBox : public CList<CNewListBoxEntry*>, public CDrawable, public CInputable {
public:
    using EntryNode = CList<CNewListBoxEntry*>::Node;
    using EntryPosition = CList<CNewListBoxEntry*>::Position;

    static constexpr const char* kFontFile = "gfx\\fonts\\proforma12.bmp";
    static constexpr std::int32_t kTrackColumns = 17;

    /// The track's look and place: one colour per pixel column (the first is the key,
    /// never drawn), its centre column, top and length.
    struct SScrollBar {
        std::array<std::uint16_t, kTrackColumns> colours{};
        std::int32_t centreX = 0;
        std::int32_t top = 0;
        std::int32_t length = 0;
    };

    /// An entry area of the size at (0, 0); arrow style 1 takes the arrows and thumb
    /// without shadow. AddScrollingText keeps the top in view up to followLimit entries.
    CNewListBox(std::int32_t width, std::int32_t height, std::int32_t arrowStyle, std::int32_t followLimit);
    ~CNewListBox() override;
    CNewListBox(const CNewListBox&) = delete;
    CNewListBox& operator=(const CNewListBox&) = delete;

    /// 3 when the box took the event, else what an entry answered, else 0.
    int HandleEvent(CTQEvent* event) override;
    /// Scroll bar when scrollable, then the visible entries, on the box's surface.
    int Draw(std::int32_t pass) override;
    /// Remembers the entry as clickedEntry; derived boxes act on it.
    virtual void OnEntryClicked(CNewListBoxEntry* entry);
    /// Moves the entry area and lays the scroll bar out just right of it.
    virtual void SetPosition(std::int32_t x, std::int32_t y);
    /// The same as HandleEvent.
    int HandleInput(CTQEvent* event) override;

    /// Lays the scroll bar out again, dx further right.
    void ShiftScrollBar(std::int32_t dx);
    /// For the box, its three buttons and every entry present.
    void SetSurface(CImage* surface);
    void ScrollToTop();
    /// The entry (one of the box's own) becomes the first one shown.
    void SetFirstVisible(EntryNode* node);
    void ScrollUp();
    void ScrollDown();
    /// firstVisible becomes the entry holding the pixel row at that fraction of the
    /// scrollable height; nothing changes for a negative offset or past the end.
    void ScrollToFraction(float fraction);
    using CList<CNewListBoxEntry*>::Contains;
    /// The point lies in the entry area.
    bool Contains(std::int32_t px, std::int32_t py) const;
    std::int32_t GetTotalHeight() const;
    /// An entry starts at or below the bottom edge, counted from firstVisible.
    bool HasMoreBelow() const;
    /// Scrolled away from the top, or more below.
    bool IsScrollable() const;
    /// The height above firstVisible over the height that does not fit; 0 while all fits.
    float GetScrollFraction() const;

    /// Word-wraps the text into lines in the current colour; a colour switched on by an
    /// escape carries on to the next lines. A "\n" ends a line; an empty one is kept only
    /// while SetKeepEmptyLines is on. The view goes to the top.
    void AddText(const char* text);
    void AddTextWithColour(const char* text, std::uint16_t colour);
    /// Word-wraps the text into lines appended at the end, keeping the end in view once
    /// the box holds more than followLimit entries.
    void AddScrollingText(const char* text, std::uint16_t colour);
    /// Appends a selectable line as wide as the box.
    EntryPosition AddSelectableString(const char* text, std::int32_t value, bool enabled, CTQID owner);
    /// Appends the entry, which the box then owns, on the box's surface.
    EntryPosition AddEntry(CNewListBoxEntry* entry);
    /// Deletes every entry and empties the list.
    void DeleteEntries();

    CNewListBoxEntry* GetClickedEntry() const { return clickedEntry_; }
    void SetClickedEntry(CNewListBoxEntry* entry) { clickedEntry_ = entry; }
    EntryNode* GetFirstVisible() const { return firstVisible_; }
    std::int32_t GetX() const { return x_; }
    std::int32_t GetY() const { return y_; }
    std::int32_t GetWidth() const { return width_; }
    std::int32_t GetHeight() const { return height_; }
    std::int32_t GetScrollRight() const { return scrollRight_; }
    CTQBtn& GetUpArrow() { return *upArrow_; }
    CTQBtn& GetDownArrow() { return *downArrow_; }
    CTQBtn& GetThumb() { return *thumb_; }
    const SScrollBar& GetScrollBar() const { return *scrollBar_; }
    CImage* GetSurface() const { return surface_; }
    CFont* GetFont() const { return font_; }
    void SetFont(CFont* font) { font_ = font; }
    std::uint16_t GetColour() const { return colour_; }
    void SetColour(std::uint16_t colour) { colour_ = colour; }
    bool IsCentred() const { return centred_ != 0; }
    void SetCentred(bool centred) { centred_ = centred ? 1 : 0; }
    bool IsInColour() const { return inColour_ != 0; }
    void SetInColour(bool inColour) { inColour_ = inColour ? 1 : 0; }
    bool IsClearClickOnRelease() const { return clearClickOnRelease_ != 0; }
    void SetClearClickOnRelease(bool clear) { clearClickOnRelease_ = clear ? 1 : 0; }
    bool IsKeepingEmptyLines() const { return keepEmptyLines_ != 0; }
    /// On: the added texts keep the empty lines between their line ends ("a\n\nb" is
    /// three lines); off, as made, they leave them out.
    void SetKeepEmptyLines(bool keep) { keepEmptyLines_ = keep ? 1 : 0; }
    std::int32_t GetRowOffset() const { return rowOffset_; }
    void SetRowOffset(std::int32_t offset) { rowOffset_ = offset; }
    bool IsDragging() const { return dragging_ != 0; }
    std::int32_t GetFollowLimit() const { return followLimit_; }

protected:
    /// The input of the scroll bar: 3 when it took the event, -1 when it went on to the
    /// entries.
    int HandleScrollBar(CTQEvent* event);
    /// The input of the visible entries.
    int HandleEntries(CTQEvent* event);

private:
    /// firstVisible, or the first entry while it is unset.
    EntryNode* Top() const;
    void LayOut(std::int32_t scrollRight);
    /// How far the thumb's top can travel down the track.
    std::int32_t ThumbRange() const;
    void PlaceThumb();
    void DrawTrack();
    /// The thumb follows the pointer, and the view the thumb.
    void Drag(std::int32_t pointerY);
    bool OnTrack(std::int32_t px, std::int32_t py) const;
    /// Scrolls a box height's worth of entries.
    void Page(void (CNewListBox::*scroll)());
    void WrapText(const char* text, bool scrolling);
    /// Appends the line as a row; an empty one only when evenEmpty.
    void EmitLine(std::string& line, bool scrolling, bool evenEmpty);

    CNewListBoxEntry* clickedEntry_ = nullptr;
    std::int32_t height_;
    std::int32_t width_;
    std::int32_t x_ = 0;
    std::int32_t y_ = 0;
    std::int32_t scrollRight_ = 0;
    EntryNode* firstVisible_ = nullptr;
    std::unique_ptr<CTQBtn> upArrow_;
    std::unique_ptr<CTQBtn> downArrow_;
    std::unique_ptr<CTQBtn> thumb_;
    CImage* surface_ = nullptr;
    std::unique_ptr<SScrollBar> scrollBar_;
    CFont* font_ = nullptr;
    std::uint16_t colour_ = 0;
    std::int32_t centred_ = 0;
    std::int32_t inColour_ = 1;
    std::int32_t clearClickOnRelease_ = 1;
    std::int32_t rowOffset_ = 0;
    std::int32_t keepEmptyLines_ = 0;
    std::int32_t dragging_ = 0;
    std::int32_t dragOffset_ = 0;
    std::int32_t followLimit_;
};
