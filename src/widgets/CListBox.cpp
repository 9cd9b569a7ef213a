/** @file CListBox.cpp The message boxes' text list: its rows, word wrap, drawing and input. */
#include "widgets/CListBox.h"

#include "drawing/CImage.h"
#include "events/CTQInputEvent.h"
#include "events/EventTypes.h"
#include "graphics/CDisplayList.h"
#include "graphics/TextEscapes.h"
#include "widgets/CInput.h"
#include "widgets/CTQBtn.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// Lays out a titled list of text rows on an image and turns input into scrolling, hovering and
// selection. AddEntry and AddWrappedText fill rows_, and offset_ picks the first row in view, on
// which the drawing, the hit tests and the thumb's place depend. Draw works in the image's
// coordinates, while HandleEvent adds xOffset_ and yOffset_ to put the same buttons on the screen,
// so both position the buttons before using them. selected_ and hovered_ count from the first row
// of the list, not from the first in view.
constexpr const char* kDefaultThumb = "gfx\\interface\\menu\\scrollbar_bar.bmp";
constexpr const char* kTitleColour = "%777";
constexpr const char* kTitleInk = "%000";
constexpr const char* kLitPrefix = "%777";
constexpr const char* kSelectablePrefix = "%057";
constexpr const char* kPlainPrefix = "%333";
/// The rows start this far below the title's line.
constexpr std::int32_t kRowsGap = 10;

std::unique_ptr<CTQBtn> MakeButton(const char* file, CImage* surface)
{
    auto button = std::make_unique<CTQBtn>(file, 0, -1);
    button->SetSurface(surface);
    return button;
}

/// What the wrap measures a character at: its glyph's advance, or the font's default.
std::int32_t CharWidth(const CFont& font, unsigned char c)
{
    const CFont::SGlyph* glyph = font.GetGlyph(c);
    return glyph != nullptr ? glyph->width : font.GetBitmapWidth();
}

bool StartsWithEscape(const std::string& text)
{
    // The length test lets ShownText cut the escape off with substr, which throws when the start
    // lies past the end.
    return text.size() >= kColourEscapeLength &&
           (text[0] == '%' || static_cast<unsigned char>(text[0]) == kSectionSign);
}

} // namespace

CListBox::CListBox(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t visibleRows, const char* title,
                   CFont* fontA, CFont* fontB, const char* downArrow, const char* upArrow, bool inDisplayList)
    : CListBox(x, y, width, visibleRows, title, fontA, fontB, downArrow, upArrow, nullptr, inDisplayList, false)
{
}

CListBox::CListBox(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t visibleRows, const char* title,
                   CFont* fontA, CFont* fontB, const char* downArrow, const char* upArrow, const char* thumb)
    : CListBox(x, y, width, visibleRows, title, fontA, fontB, downArrow, upArrow, thumb, true, true)
{
}

// Both public constructors end here. rows_ starts with one unfilled row, which AddEntry
// overwrites, and a null font is replaced by none_, so fontA_ and fontB_ can be used without a
// null test.
CListBox::CListBox(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t visibleRows, const char* title,
                   CFont* fontA, CFont* fontB, const char* downArrow, const char* upArrow, const char* thumb,
                   bool inDisplayList, bool thinTrack)
    : width_(width), surface_(CVideo::GetDrawingImage()), title_(std::string(kTitleColour) + (title != nullptr ? title : "")),
      rows_(1), fontA_(fontA != nullptr ? fontA : &none_), fontB_(fontB != nullptr ? fontB : &none_),
      visibleRows_(visibleRows), thinTrack_(thinTrack ? 1 : 0)
{
    rowHeight_ = fontB_->GetLineHeight();
    left_ = x;
    titleY_ = y + rowHeight_;
    right_ = x + width;
    // With y 100, 10 rows and a font B line of 15, titleY_ is 115 and bottom_ is 100 + 150 + 10 =
    // 260.
    bottom_ = y + visibleRows * rowHeight_ + kRowsGap;
    if (upArrow != nullptr) {
        upArrow_ = MakeButton(upArrow, surface_);
    }
    if (downArrow != nullptr) {
        downArrow_ = MakeButton(downArrow, surface_);
    }
    thumb_ = MakeButton(thumb != nullptr ? thumb : kDefaultThumb, surface_);
    if (inDisplayList) {
        if (CDisplayList* list = GetDisplayList()) {
            list->Add(this, kLayer, 0);
        }
    }
}

CListBox::~CListBox()
{
    // The list was handed a raw pointer to this box, so the entry has to go before the box does.
    if (CDisplayList* list = GetDisplayList()) {
        list->Remove(this);
    }
}

void CListBox::AddEntry(const char* text, std::uint32_t value, std::uint32_t selectable, const CTQID& key,
                        const char* secondText)
{
    const std::string shown = text != nullptr ? text : "";
    SRow row{value, key, selectable, true, shown, secondText != nullptr ? std::string(secondText) : shown};
    // Filling the blank row leaves the count as it was, so the scroll state needs no update. The
    // empty test covers a list whose rows were all removed.
    if (!rows_.empty() && !rows_.front().filled) {
        rows_.front() = std::move(row);
        return;
    }
    rows_.push_back(std::move(row));
    // With 10 visible rows the 11th sets scrollBar_ and gives an offset of 1. Removing rows later
    // does not hide the bar again.
    if (GetCount() == visibleRows_ + 1) {
        scrollBar_ = 1;
    }
    if (GetCount() > visibleRows_) {
        offset_ = GetCount() - visibleRows_;
    }
    // Ends a thumb drag; otherwise the next event would set offset_ back from dragY_.
    thumbHeld_ = 0;
}

// Gathers characters into word and finished words into line, and adds a row when the measured
// width passes width_. The rows follow those already in the list. With glyphs 10 wide and a box of
// 60, "the cat sat" becomes "the ", "cat " and "sat ": the last letter of "cat" brings the line to
// 70, so "the " is added and "cat" is carried over with a width of 30.
void CListBox::AddWrappedText(const char* text, const char* prefix, bool keepOffset)
{
    centredRows_ = 0;
    selectionShown_ = 0;
    const std::string start = prefix != nullptr ? prefix : "";
    std::string line = start;
    std::string word;
    std::int32_t lineWidth = 0;
    std::int32_t wordWidth = 0; // of the word since the line's last space: what a carried word takes along
    std::int32_t words = 0;
    const auto addRow = [this](const std::string& row) { AddEntry(row.c_str(), 0, 1, CTQID{}); };
    TextCursor at(text != nullptr ? text : "");
    while (!at.AtEnd()) {
        const unsigned char c = at.Peek();
        // A backslash followed by the letter n breaks the line too, and takes up two characters.
        if (c == '\r' || c == '\n' || (c == '\\' && at.Peek(1) == 'n')) {
            at.Skip(c == '\\' ? 2 : 1);
            addRow(line + word);
            word.clear();
            lineWidth = 0;
            words = 0;
            line = start;
            continue;
        }
        // An escape joins the word without adding width, so it moves to the next row together with
        // the word it stands in.
        if (c == '%' || c == kSectionSign) {
            for (std::size_t i = 0; i < kColourEscapeLength && !at.AtEnd(); ++i) {
                word += static_cast<char>(at.Peek());
                at.Skip(1);
            }
            continue;
        }
        at.Skip(1);
        const std::int32_t advance = CharWidth(*fontB_, c);
        lineWidth += advance;
        // A space adds to the width but does not break the line itself; the next visible character
        // does if it no longer fits.
        if (c == ' ') {
            line += word + ' ';
            word.clear();
            wordWidth = 0;
            ++words;
            continue;
        }
        if (lineWidth <= width_) {
            word += static_cast<char>(c);
            wordWidth += advance;
            continue;
        }
        if (words == 0) {
            // A word wider than the box: what fitted stands alone, the rest goes on.
            addRow(start + word);
            word.assign(1, static_cast<char>(c));
            wordWidth = advance;
        } else {
            addRow(line);
            line = start;
            word += static_cast<char>(c);
            wordWidth += advance;
            words = 0;
        }
        // The new row already holds the carried word, so its width starts from there and not from
        // 0.
        lineWidth = wordWidth;
    }
    if (!word.empty()) {
        line += word + ' ';
    }
    // A prefix alone makes the line non-empty, so an empty or null text still adds one row with a
    // prefix and none without.
    if (!line.empty()) {
        addRow(line);
    }
    // AddEntry scrolls to the end once the rows overflow, so this brings the view back to the top.
    // With keepOffset the view stays where AddEntry left it.
    if (!keepOffset) {
        offset_ = 0;
    }
}

void CListBox::RemoveByValue(std::uint32_t value)
{
    const auto row = std::find_if(rows_.begin(), rows_.end(), [value](const SRow& r) { return r.value == value; });
    if (row != rows_.end()) {
        EraseRow(row);
    }
}

void CListBox::RemoveByKey(const CTQID& key)
{
    const auto row = std::find_if(rows_.begin(), rows_.end(), [&key](const SRow& r) { return r.key == key; });
    if (row != rows_.end()) {
        EraseRow(row);
    }
}

void CListBox::EraseRow(std::vector<SRow>::iterator row)
{
    // With 12 rows, 10 in view and an offset of 2, erasing one row brings the last offset, and so
    // offset_, down to 1.
    rows_.erase(row);
    // Fewer rows than the offset reached would leave rows above the view that fit.
    offset_ = std::min(offset_, LastOffset());
}

std::int32_t CListBox::LastOffset() const
{
    return std::max(GetCount() - visibleRows_, 0);
}

void CListBox::SetSurface(CImage* surface)
{
    surface_ = surface;
    for (CTQBtn* button : {upArrow_.get(), downArrow_.get(), thumb_.get()}) {
        if (button != nullptr) {
            button->SetSurface(surface);
        }
    }
}

std::int32_t CListBox::UpArrowTop() const
{
    return titleY_ + fontA_->GetLineHeight();
}

std::int32_t CListBox::UpArrowHeight() const
{
    return upArrow_ != nullptr ? upArrow_->GetHeight() : 0;
}

std::int32_t CListBox::UpArrowWidth() const
{
    return upArrow_ != nullptr ? upArrow_->GetWidth() : 0;
}

std::int32_t CListBox::TrackLength() const
{
    // Runs from the up arrow's lower edge to the down arrow's top, and is negative when the box is
    // too short for both.
    return DownArrowTop() - UpArrowTop() - UpArrowHeight();
}

std::int32_t CListBox::ThumbTop(std::int32_t upTop, std::int32_t offset) const
{
    // While the rows fit there is nothing to step through: the thumb stays at the top.
    const std::int64_t hidden = GetCount() - visibleRows_;
    // The step is the pixels per row in 16.16 fixed point, held in 64 bits to give the shift and
    // the product room. A track of 122 over 4 hidden rows makes 30.5 pixels a row, so offset 3
    // puts the thumb 91 pixels down.
    const std::int64_t step = hidden > 0 ? (static_cast<std::int64_t>(TrackLength()) << 16) / hidden : 0;
    return upTop + UpArrowHeight() / 2 + static_cast<std::int32_t>((offset * step) >> 16);
}

std::int32_t CListBox::RowTop(std::int32_t i) const
{
    return titleY_ + fontA_->GetLineHeight() + kRowsGap + i * rowHeight_;
}

std::int32_t CListBox::RowAt(std::int32_t y, bool selectableOnly) const
{
    for (std::int32_t i = 0; i < visibleRows_ && offset_ + i < GetCount(); ++i) {
        const std::int32_t top = RowTop(i) + yOffset_;
        // Both edges count, so neighbouring rows share a line of pixels and the upper one wins.
        // With tops at 140 and 155 and a height of 15, y 155 gives row 0, or row 1 when
        // selectableOnly rules row 0 out.
        if (y < top || y > top + rowHeight_) {
            continue;
        }
        if (!selectableOnly || GetRow(offset_ + i).selectable != 0) {
            return i;
        }
    }
    return -1;
}

std::int32_t CListBox::CentreX() const
{
    if (centreOnImage_ != 0 && surface_ != nullptr) {
        return surface_->GetWidth() / 2;
    }
    return left_ + (right_ - left_) / 2;
}

// Writes 16-bit pixels straight into the surface, which must have that depth. Rows and columns are
// held to the image's size, so a bar partly outside it is drawn only where it lies inside.
void CListBox::DrawTrack()
{
    if (surface_ == nullptr) {
        return;
    }
    const std::array<std::uint16_t, 4> groove = {CVideo::MakeColor(255, 255, 255), CVideo::MakeColor(78, 78, 78),
                                                  CVideo::MakeColor(162, 162, 162), CVideo::MakeColor(35, 35, 35)};
    const std::uint16_t line = CVideo::MakeColor(255, 255, 222);
    const std::int32_t centre = ArrowX() + UpArrowWidth() / 2;
    // With the arrow at 300 and 16 wide, the groove's four columns run from 307 to 310, and the
    // thin track is column 308 alone.
    const std::int32_t first = thinTrack_ != 0 ? centre : centre - 1;
    const std::int32_t columns = thinTrack_ != 0 ? 1 : static_cast<std::int32_t>(groove.size());
    const std::int32_t top = std::max(UpArrowTop() + UpArrowHeight(), 0);
    const std::int32_t end = std::min(DownArrowTop(), surface_->GetHeight());
    for (std::int32_t y = top; y < end; ++y) {
        for (std::int32_t i = 0; i < columns; ++i) {
            const std::int32_t x = first + i;
            if (x < 0 || x >= surface_->GetWidth()) {
                continue;
            }
            if (std::uint8_t* at = surface_->LockAt(x, y)) {
                const std::uint16_t colour = thinTrack_ != 0 ? line : groove[static_cast<std::size_t>(i)];
                std::memcpy(at, &colour, sizeof(colour));
            }
        }
    }
    surface_->Unlock();
}

std::string CListBox::ShownText(const SRow& row, std::int32_t index) const
{
    if (selectionShown_ == 0) {
        return kPlainPrefix + row.text;
    }
    // The row's own leading escape is dropped here, which leaves the lit prefix alone in front;
    // other rows keep theirs behind the prefix.
    if (index == selected_ || index == hovered_) {
        return kLitPrefix + (StartsWithEscape(row.text) ? row.text.substr(kColourEscapeLength) : row.text);
    }
    return (row.selectable != 0 ? kSelectablePrefix : kPlainPrefix) + row.text;
}

int CListBox::Draw(std::int32_t)
{
    if (visible_ == 0 || enabled_ == 0 || surface_ == nullptr) {
        return 0;
    }
    if (scrollBar_ != 0) {
        DrawTrack();
        if (upArrow_ != nullptr) {
            upArrow_->SetPosition(ArrowX(), UpArrowTop());
            upArrow_->Draw(0);
        }
        if (downArrow_ != nullptr) {
            downArrow_->SetPosition(ArrowX(), DownArrowTop());
            downArrow_->Draw(0);
        }
        // HandleEvent leaves the buttons at screen positions, so they are placed anew for the
        // image. The thumb is drawn where offset_ puts it, not at dragY_, so during a drag it
        // moves in steps of a row.
        thumb_->SetPosition(ArrowX(), ThumbTop(UpArrowTop(), offset_));
        thumb_->Draw(0);
    }
    const std::string title = kTitleInk + title_;
    if (centreTitle_ != 0) {
        fontA_->DrawTextCentered(title.c_str(), CentreX(), titleY_, surface_, 0, nullptr);
    } else {
        fontA_->DrawText(title.c_str(), left_, titleY_, surface_, 0, nullptr);
    }
    for (std::int32_t i = 0; i < visibleRows_ && offset_ + i < GetCount(); ++i) {
        const SRow& row = GetRow(offset_ + i);
        if (!row.filled) {
            continue;
        }
        const std::string text = ShownText(row, offset_ + i);
        // The wrap measures in font B, so wrapped rows match their measured width only while
        // centring is off, as AddWrappedText leaves it.
        if (centredRows_ != 0) {
            fontA_->DrawTextCentered(text.c_str(), CentreX(), RowTop(i), surface_, 0, nullptr);
        } else {
            fontB_->DrawText(text.c_str(), left_, RowTop(i), surface_, 0, nullptr);
        }
    }
    return 0;
}

int CListBox::HandleEvent(CTQEvent* event)
{
    if (event == nullptr) {
        return 0;
    }
    const std::uint32_t type = event->GetType();
    const auto* input = dynamic_cast<const CTQInputEvent*>(event);
    const std::int32_t px = input != nullptr ? input->Get(CTQInputEventData::x) : 0;
    const std::int32_t py = input != nullptr ? input->Get(CTQInputEventData::y) : 0;
    if (scrollBar_ != 0) {
        const std::int32_t arrowX = ArrowX() + xOffset_;
        const std::int32_t upTop = UpArrowTop() + yOffset_;
        const std::int32_t downTop = DownArrowTop() + yOffset_;
        const std::int32_t upHeight = UpArrowHeight();
        if (upArrow_ != nullptr) {
            upArrow_->SetPosition(arrowX, upTop);
        }
        if (downArrow_ != nullptr) {
            downArrow_->SetPosition(arrowX, downTop);
        }
        // dragY_ comes from an earlier event, so a drag moves the rows on the event after it. A
        // release still applies the last position here before the drag is ended further down.
        if (thumbHeld_ != 0) {
            thumb_->SetPosition(arrowX, dragY_);
            std::int32_t offset = 0;
            for (std::int32_t i = 0; i <= LastOffset(); ++i) {
                // Keeps the largest offset whose thumb top is not below dragY_. With tops at 138,
                // 168, 199 and 229, a dragY_ of 200 gives offset 2.
                if (ThumbTop(upTop, i) <= dragY_) {
                    offset = i;
                }
            }
            offset_ = offset;
        } else {
            thumb_->SetPosition(arrowX, ThumbTop(upTop, offset_));
        }
        // The buttons must get the event before their IsDown and WasPressed are read below.
        for (CTQBtn* button : {upArrow_.get(), downArrow_.get(), thumb_.get()}) {
            if (button != nullptr) {
                button->HandleEvent(event);
            }
        }
        if (type == CTQEVT_MOUSELBDOWN) {
            if (thumb_->IsDown()) {
                // Remembers where on the thumb it was grabbed, so that a drag does not make its
                // top jump to the pointer.
                grabOffset_ = py - thumb_->GetY();
                return kTaken;
            }
            const std::int32_t arrowWidth = UpArrowWidth();
            // A press on the middle half of the arrow's width, between the arrows, sends the thumb
            // to the pointer: an arrow at 300 and 16 wide takes x from 304 to 312.
            if (px >= arrowX + arrowWidth / 4 && px <= arrowX + 3 * arrowWidth / 4 && py >= upTop + upHeight &&
                py < downTop) {
                thumbHeld_ = 1;
                dragY_ = py;
                return kTaken;
            }
        }
        if (type == CTQEVT_MOUSEWHEEL && input != nullptr && px > left_ && px < right_ && py > titleY_ && py < bottom_) {
            const auto turn = static_cast<std::int32_t>(input->Get(CTQInputEventData::param));
            offset_ = std::clamp(offset_ + turn, 0, LastOffset());
            return kTaken;
        }
        if (type == CTQEVT_MOUSELBHELD && thumb_->IsDown()) {
            for (CTQBtn* arrow : {upArrow_.get(), downArrow_.get()}) {
                if (arrow != nullptr) {
                    arrow->SetUp();
                }
            }
            const std::int32_t highest = upTop + upHeight / 2;
            // std::clamp needs a lower bound that is not above the upper one, and TrackLength can
            // be negative.
            dragY_ = std::clamp(py - grabOffset_, highest, std::max(highest, highest + TrackLength()));
            thumbHeld_ = 1;
            return kTaken;
        }
    }
    activated_ = 0;
    // Kept before a click changes selected_, so that a caller can compare the two.
    previousSelected_ = selected_;
    if (type == CTQEVT_MOUSELBUP || type == CTQEVT_KEYUP) {
        thumbHeld_ = 0;
        thumb_->SetUp();
    }
    if (scrollBar_ != 0) {
        if (upArrow_ != nullptr && upArrow_->WasPressed()) {
            offset_ = offset_ > 0 ? offset_ - 1 : offset_;
            // Without this the next event would compute offset_ from dragY_ and undo the step.
            thumbHeld_ = 0;
        }
        if (downArrow_ != nullptr && downArrow_->WasPressed()) {
            offset_ = offset_ < LastOffset() ? offset_ + 1 : offset_;
            thumbHeld_ = 0;
        }
    }
    if (selectionShown_ == 0 || rows_.empty()) {
        return 0;
    }
    if (type == CTQEVT_MOUSELBUP || type == CTQEVT_MOUSELBDOUBLECLICK) {
        const std::int32_t i = px >= left_ + xOffset_ && px <= right_ + xOffset_ ? RowAt(py, true) : -1;
        if (i >= 0) {
            activated_ = type == CTQEVT_MOUSELBDOUBLECLICK ? 1 : 0;
            CTQBtn::Play(kClickSample);
            // With an offset of 5, a click on the third row in view (i = 2) selects row 7, and
            // later scrolling leaves that index alone.
            selected_ = offset_ + i;
            return kTaken;
        }
    }
    hovered_ = -1;
    // The pointer's position is asked for directly, since the event may be one that carries none.
    // The hover also takes rows that are not selectable.
    const CPoint mouse = CInput::GetMousePosition();
    if (mouse.x >= left_ + xOffset_ && mouse.x <= right_ + xOffset_) {
        const std::int32_t i = RowAt(mouse.y, false);
        hovered_ = i >= 0 ? offset_ + i : -1;
    }
    return 0;
}
