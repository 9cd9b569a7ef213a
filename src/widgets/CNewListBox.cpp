/** @file CNewListBox.cpp The new list box: its scroll bar's layout and drawing, scrolling, word wrap and input. */
#include "widgets/CNewListBox.h"

#include "drawing/CImage.h"
#include "events/CTQInputEvent.h"
#include "events/EventTypes.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "widgets/CInput.h"
#include "widgets/CNewListBoxString.h"
#include "widgets/CSelectableListBoxString.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

/// The scroll buttons and the thumb of the two arrow styles.
struct SArrowFiles {
    const char* up;
    const char* down;
    const char* thumb;
};
constexpr SArrowFiles kPlainArrows{"gfx\\interface\\btn_pil_up.bmp", "gfx\\interface\\btn_pil_down.bmp",
                                   "gfx\\interface\\btn_slider.bmp"};
constexpr SArrowFiles kNoShadowArrows{"GFX\\interface\\btn_pil_up_noshadow.bmp",
                                      "GFX\\interface\\btn_pil_down_noshadow.bmp",
                                      "GFX\\interface\\btn_slider_noshadow.bmp"};
// Any other style number gets the plain arrows.
constexpr std::int32_t kNoShadowStyle = 1;
// A place far off the screen for entries that are scrolled out of view.
constexpr std::int32_t kParked = -1000;

/// The track's columns, left to right; the first is the key colour and stays undrawn.
CNewListBox::SScrollBar TrackLook()
{
    CNewListBox::SScrollBar bar;
    bar.colours[0] = CVideo::MakeColor(0, 255, 0);
    bar.colours[1] = CVideo::MakeColor(0, 0, 0);
    bar.colours[2] = CVideo::MakeColor(70, 60, 50);
    for (std::size_t i = 3; i < 14; ++i) {
        bar.colours[i] = CVideo::MakeColor(90, 80, 60);
    }
    bar.colours[14] = CVideo::MakeColor(125, 96, 68);
    bar.colours[15] = CVideo::MakeColor(146, 100, 50);
    bar.colours[16] = CVideo::MakeColor(0, 0, 0);
    return bar;
}

std::int32_t TextWidth(const CFont* font, const std::string& text)
{
    // Without a font every width is 0, so in a box of positive width the text breaks at line ends
    // alone.
    return font != nullptr ? font->GetTextWidth(text.c_str()) : 0;
}

} // namespace

// The three buttons have to exist before SetSurface and SetPosition, which both use them without a
// check. The font is borrowed from the font database and is not deleted here.
CNewListBox::CNewListBox(std::int32_t width, std::int32_t height, std::int32_t arrowStyle, std::int32_t followLimit)
    : height_(height), width_(width), scrollBar_(std::make_unique<SScrollBar>(TrackLook())),
      followLimit_(followLimit)
{
    const SArrowFiles& files = arrowStyle == kNoShadowStyle ? kNoShadowArrows : kPlainArrows;
    upArrow_ = std::make_unique<CTQBtn>(files.up, 0, -1);
    downArrow_ = std::make_unique<CTQBtn>(files.down, 0, -1);
    thumb_ = std::make_unique<CTQBtn>(files.thumb, 0, -1);
    SetSurface(CVideo::GetDrawingImage());
    SetPosition(0, 0);
    font_ = CFontDB::GetFont(GetFontDatabase(), kFontFile);
}

CNewListBox::~CNewListBox()
{
    DeleteEntries();
}

// The box owns its entries. Both pointers into the list are cleared along with it, since they
// would otherwise lead to deleted entries.
void CNewListBox::DeleteEntries()
{
    for (CNewListBoxEntry* entry : *this) {
        delete entry;
    }
    RemoveAll();
    firstVisible_ = nullptr;
    clickedEntry_ = nullptr;
}

// A null firstVisible_ means the view starts at the head, so an empty box gives null here and
// callers check for it.
CNewListBox::EntryNode* CNewListBox::Top() const
{
    return firstVisible_ != nullptr ? firstVisible_ : const_cast<EntryNode*>(GetHead());
}

void CNewListBox::SetPosition(std::int32_t x, std::int32_t y)
{
    x_ = x;
    y_ = y;
    // The bar stands to the right of the text, outside width_: at x 10 with width 200 and an arrow
    // 16 wide, its right edge is 226. This also undoes an earlier ShiftScrollBar.
    LayOut(x + width_ + upArrow_->GetWidth());
}

void CNewListBox::ShiftScrollBar(std::int32_t dx)
{
    LayOut(scrollRight_ + dx);
}

// The whole bar hangs on its right edge, and the order matters: the arrows first, then the track
// between them, then the thumb on the track. With y_ 100, a height of 80 and arrows 16 high, the
// down arrow is at 164, and the track starts at 116 and is 48 long.
void CNewListBox::LayOut(std::int32_t scrollRight)
{
    scrollRight_ = scrollRight;
    upArrow_->SetPosition(scrollRight - upArrow_->GetWidth(), y_);
    downArrow_->SetPosition(scrollRight - downArrow_->GetWidth(), y_ + height_ - downArrow_->GetHeight());
    scrollBar_->centreX = upArrow_->GetX() + upArrow_->GetWidth() / 2 - 2;
    scrollBar_->top = upArrow_->GetY() + upArrow_->GetHeight();
    scrollBar_->length = downArrow_->GetY() - scrollBar_->top;
    PlaceThumb();
}

// How far the thumb's top can travel; zero or less when the track is no longer than the thumb.
std::int32_t CNewListBox::ThumbRange() const
{
    return scrollBar_->length - thumb_->GetHeight();
}

void CNewListBox::PlaceThumb()
{
    const float offset = GetScrollFraction() * static_cast<float>(ThumbRange());
    thumb_->SetPosition(scrollRight_ - thumb_->GetWidth(), scrollBar_->top + static_cast<std::int32_t>(offset));
}

void CNewListBox::SetSurface(CImage* surface)
{
    surface_ = surface;
    upArrow_->SetSurface(surface);
    downArrow_->SetSurface(surface);
    thumb_->SetSurface(surface);
    // Entries added later get the surface in AddEntry.
    for (CNewListBoxEntry* entry : *this) {
        entry->SetSurface(surface);
    }
}

void CNewListBox::ScrollToTop()
{
    firstVisible_ = GetHead();
}

// The node must belong to this list, or be null for the head.
void CNewListBox::SetFirstVisible(EntryNode* node)
{
    firstVisible_ = node;
    PlaceThumb();
}

void CNewListBox::ScrollUp()
{
    // At the first entry the view is already where re-aligning on the top would put it.
    EntryNode* top = Top();
    if (top != nullptr && top->prev != nullptr) {
        firstVisible_ = top->prev;
    }
    PlaceThumb();
}

void CNewListBox::ScrollDown()
{
    EntryNode* top = Top();
    // Asked before the view moves. While an entry still starts below the box, the view steps by
    // one entry; otherwise it lines up on the end.
    const bool more = HasMoreBelow();
    if (more && top->next != nullptr) {
        firstVisible_ = top->next;
    } else if (!more) {
        ScrollToFraction(1.0F);
    }
    PlaceThumb();
}

// Turns a share of the hidden height into a first entry, so the view lands on whole entries. Ten
// entries of 12 in a box of 50 hide 70 pixels; at 1.0 five entries use up 60 and the sixth takes
// the remainder below 0, so it becomes the top.
void CNewListBox::ScrollToFraction(float fraction)
{
    const auto offset = static_cast<std::int32_t>(static_cast<float>(GetTotalHeight() - height_) * fraction);
    // The entries are shorter than the box, so there is nothing to scroll and the view stays.
    if (offset < 0) {
        return;
    }
    std::int32_t remainder = offset;
    for (EntryNode* node = GetHead(); node != nullptr; node = node->next) {
        remainder -= node->data->GetHeight();
        if (remainder < 0) {
            firstVisible_ = node;
            return;
        }
    }
}

bool CNewListBox::Contains(std::int32_t px, std::int32_t py) const
{
    // The left and top edges belong to the box, the right and bottom ones do not; the scroll bar
    // lies outside.
    return px - x_ >= 0 && px - x_ < width_ && py - y_ >= 0 && py - y_ < height_;
}

std::int32_t CNewListBox::GetTotalHeight() const
{
    std::int32_t total = 0;
    for (const CNewListBoxEntry* entry : *this) {
        total += entry->GetHeight();
    }
    return total;
}

// An entry counts as below when its top is at or past the box's height; one that merely sticks out
// counts as shown, as in Draw. In a box of 50 with entries of 12, the fifth starts at 48 and is
// shown, and a sixth at 60 gives true.
bool CNewListBox::HasMoreBelow() const
{
    std::int32_t top = 0;
    for (const EntryNode* node = Top(); node != nullptr; node = node->next) {
        if (top >= height_) {
            return true;
        }
        top += node->data->GetHeight();
    }
    return false;
}

bool CNewListBox::IsScrollable() const
{
    // A view moved off the head keeps its bar even with nothing below, so that there is a way back
    // up.
    return Top() != GetHead() || HasMoreBelow();
}

float CNewListBox::GetScrollFraction() const
{
    std::int32_t above = 0;
    const EntryNode* top = Top();
    for (const EntryNode* node = GetHead(); node != nullptr && node != top; node = node->next) {
        above += node->data->GetHeight();
    }
    const std::int32_t total = GetTotalHeight();
    // This keeps the division below from a zero or negative divisor. With 60 pixels above, 120 in
    // total and a box of 50, the result is 60 / 70, about 0.86.
    if (total <= height_) {
        return 0.0F;
    }
    return static_cast<float>(above) / static_cast<float>(total - height_);
}

int CNewListBox::Draw(std::int32_t pass)
{
    if (IsScrollable()) {
        upArrow_->Draw(pass);
        downArrow_->Draw(pass);
        DrawTrack();
        thumb_->Draw(pass);
    }
    // Entries above the view would keep their places from an earlier draw and could still be hit
    // there, so all are parked before those from the top on are placed again.
    for (CNewListBoxEntry* entry : *this) {
        entry->SetPosition(kParked, kParked);
    }
    std::int32_t y = y_;
    for (EntryNode* node = Top(); node != nullptr; node = node->next) {
        CNewListBoxEntry* entry = node->data;
        entry->SetPosition(x_, y + rowOffset_);
        // An entry that starts inside the box is drawn even if it ends below it. Those further
        // down get their place but are not drawn.
        if (y < y_ + height_) {
            entry->Draw(pass);
        }
        y += entry->GetHeight();
    }
    return 0;
}

void CNewListBox::DrawTrack()
{
    // The colours are 16-bit values, so a surface of any other depth gets no track.
    if (surface_ == nullptr || surface_->GetBytesPerPixel() != 2) {
        return;
    }
    std::uint8_t* pixels = surface_->Lock();
    if (pixels == nullptr) {
        return;
    }
    const SScrollBar& bar = *scrollBar_;
    const std::uint16_t key = bar.colours[0];
    // The track is clipped by hand, because the pixels are written straight to memory: rows below
    // the surface end the loop, and rows above it and columns beside it are skipped.
    for (std::int32_t row = 0; row < bar.length && bar.top + row < surface_->GetHeight(); ++row) {
        const std::int32_t y = bar.top + row;
        if (y < 0) {
            continue;
        }
        std::uint8_t* line = pixels + static_cast<std::ptrdiff_t>(y) * surface_->GetPitch();
        for (std::int32_t column = 0; column < kTrackColumns; ++column) {
            const std::int32_t x = bar.centreX - kTrackColumns / 2 + column;
            const std::uint16_t colour = bar.colours[static_cast<std::size_t>(column)];
            if (colour == key || x < 0 || x >= surface_->GetWidth()) {
                continue;
            }
            // The line is a byte pointer, so the two bytes are copied rather than written through
            // a 16-bit pointer.
            std::memcpy(line + static_cast<std::ptrdiff_t>(x) * 2, &colour, sizeof colour);
        }
    }
    surface_->Unlock();
}

void CNewListBox::OnEntryClicked(CNewListBoxEntry* entry)
{
    clickedEntry_ = entry;
}

int CNewListBox::HandleInput(CTQEvent* event)
{
    return HandleEvent(event);
}

// The scroll bar is asked before the entries, and a negative answer from it means that the entries
// may have the event.
int CNewListBox::HandleEvent(CTQEvent* event)
{
    if (firstVisible_ == nullptr) {
        firstVisible_ = GetHead();
    }
    if (event == nullptr) {
        return 0;
    }
    if (event->GetType() == CTQEVT_MOUSELBUP) {
        if (clearClickOnRelease_ != 0) {
            clickedEntry_ = nullptr;
        }
        // A release anywhere lets go of the thumb, even with the pointer far from it.
        // HandleScrollBar then knows the end of a drag by dragging_, not by the thumb being down.
        thumb_->SetUp();
    }
    if (IsScrollable()) {
        const int result = HandleScrollBar(event);
        if (result >= 0) {
            return result;
        }
    }
    return HandleEntries(event);
}

int CNewListBox::HandleScrollBar(CTQEvent* event)
{
    const std::uint32_t type = event->GetType();
    const auto* input = dynamic_cast<const CTQInputEvent*>(event);
    const std::int32_t px = input != nullptr ? input->Get(CTQInputEventData::x) : 0;
    const std::int32_t py = input != nullptr ? input->Get(CTQInputEventData::y) : 0;
    const int thumbResult = thumb_->HandleEvent(event);
    if (thumb_->IsDown() && type == CTQEVT_MOUSELBDOWN) {
        // Keeps the grip where the thumb was caught: a thumb at 140 pressed at 146 gives -6, so a
        // pointer at 176 later puts it at 170, within the track's limits.
        dragOffset_ = thumb_->GetY() - py;
        return kTaken;
    }
    if (thumb_->IsDown() && type == CTQEVT_MOUSELBHELD) {
        Drag(py);
        return kTaken;
    }
    // The release that ends a drag is taken here, or it could page the track or click the entry
    // under the pointer.
    if (dragging_ != 0 && type == CTQEVT_MOUSELBUP) {
        dragging_ = 0;
        return kTaken;
    }
    if (thumbResult != 0) {
        return thumbResult;
    }
    const int upResult = upArrow_->HandleEvent(event);
    // The scrolling comes before the return below, since the press that scrolls may also be the
    // event the arrow takes.
    if (upArrow_->WasPressed()) {
        ScrollUp();
    }
    if (upResult != 0) {
        return upResult;
    }
    const int downResult = downArrow_->HandleEvent(event);
    if (downArrow_->WasPressed()) {
        ScrollDown();
    }
    if (downResult != 0) {
        return downResult;
    }
    if (type == CTQEVT_MOUSEWHEEL && input != nullptr && Contains(px, py)) {
        // Read as signed, so that a negative turn scrolls down.
        if (static_cast<std::int32_t>(input->Get(CTQInputEventData::param)) > 0) {
            ScrollUp();
        } else {
            ScrollDown();
        }
        return kTaken;
    }
    // A click above the thumb pages up and one below it pages down; on the thumb's own rows
    // nothing moves.
    if (type == CTQEVT_MOUSELBUP && OnTrack(px, py) && IsScrollable()) {
        if (py < thumb_->GetY()) {
            Page(&CNewListBox::ScrollUp);
        } else if (py > thumb_->GetY() + thumb_->GetHeight()) {
            Page(&CNewListBox::ScrollDown);
        }
    }
    return -1;
}

void CNewListBox::Drag(std::int32_t pointerY)
{
    const std::int32_t range = ThumbRange();
    // The upper limit is applied first and 0 last, so a negative range still gives 0. With the
    // track at 116, a range of 30, an offset of -6 and the pointer at 140, the top is 18 and the
    // fraction 0.6.
    const std::int32_t top = std::max(std::min(pointerY + dragOffset_ - scrollBar_->top, range), 0);
    // A track no longer than the thumb leaves nowhere to drag to: the top it is.
    const float fraction = range > 0 ? static_cast<float>(top) / static_cast<float>(range) : 0.0F;
    ScrollToFraction(fraction);
    // The thumb follows the pointer by pixels while the view jumps by entries; PlaceThumb would
    // snap it to the first entry's place.
    thumb_->SetPosition(thumb_->GetX(),
                        scrollBar_->top + static_cast<std::int32_t>(fraction * static_cast<float>(range)));
    dragging_ = 1;
}

bool CNewListBox::OnTrack(std::int32_t px, std::int32_t py) const
{
    const std::int32_t dx = px - scrollBar_->centreX;
    const std::int32_t dy = py - scrollBar_->top;
    return dx >= -4 && dx <= 20 && dy >= 0 && dy < scrollBar_->length;
}

void CNewListBox::Page(void (CNewListBox::*scroll)())
{
    // A page is the box's height in entries; an entry kind without height would make it
    // endless, so the paging also ends where the view stops moving.
    std::int32_t budget = height_;
    // In a box of 50 with entries of 12 the budget runs 38, 26, 14, 2, -10, so a page is five
    // entries if the list is long enough.
    while (budget > 0) {
        const EntryNode* before = Top();
        (this->*scroll)();
        const EntryNode* after = Top();
        if (after == nullptr || after == before) {
            return;
        }
        budget -= after->data->GetHeight();
    }
}

// Walks the entries in view from the top, and the first that takes the event ends the walk.
int CNewListBox::HandleEntries(CTQEvent* event)
{
    const std::uint32_t type = event->GetType();
    const auto* input = dynamic_cast<const CTQInputEvent*>(event);
    std::int32_t y = y_;
    for (EntryNode* node = Top(); node != nullptr && y < y_ + height_; node = node->next) {
        CNewListBoxEntry* entry = node->data;
        // Placed again as in Draw, because the view may have scrolled since and the hit tests
        // below depend on the place.
        entry->SetPosition(x_, y + rowOffset_);
        const int result = entry->HandleEvent(event);
        if (result != 0) {
            return result;
        }
        if (type == CTQEVT_MOUSELBUP && input != nullptr &&
            entry->HitTest(input->Get(CTQInputEventData::x), input->Get(CTQInputEventData::y))) {
            OnEntryClicked(entry);
            return kTaken;
        }
        if (type == CTQEVT_TIMER_TICK_LOOP) {
            // The highlight is worked out anew on each tick: it is taken off first and given back
            // if the pointer is on the entry.
            entry->Deselect();
            const CPoint pointer = CInput::GetMousePosition();
            if (entry->HitTest(pointer.x, pointer.y)) {
                entry->Select(width_);
            }
        }
        y += entry->GetHeight();
    }
    return 0;
}

void CNewListBox::AddText(const char* text)
{
    WrapText(text, false);
    // Plain text leaves the view at its start, wherever it was scrolled before.
    firstVisible_ = GetHead();
}

void CNewListBox::AddTextWithColour(const char* text, std::uint16_t colour)
{
    colour_ = colour;
    AddText(text);
}

void CNewListBox::AddScrollingText(const char* text, std::uint16_t colour)
{
    colour_ = colour;
    WrapText(text, true);
    // Up to followLimit_ entries the view stays at the head; beyond that it follows the newest
    // line. The signed comparison keeps a negative limit from turning into a huge one.
    if (static_cast<std::int64_t>(GetCount()) <= followLimit_) {
        firstVisible_ = GetHead();
    }
}

void CNewListBox::WrapText(const char* text, bool scrolling)
{
    std::string line;
    std::string word;
    const auto appendWord = [&]() {
        // The sum must stay below the width: a line of 70 and a word of 30 do not fit in 100. A
        // word's trailing space counts, and a word wider than the box is not split but starts a
        // line of its own.
        if (TextWidth(font_, word) + TextWidth(font_, line) < width_) {
            line += word;
        } else {
            // Nothing is emitted when the line is still empty, so an overlong first word leaves no
            // blank line above it.
            EmitLine(line, scrolling, false);
            line = word;
        }
        word.clear();
    };
    for (const char* at = text != nullptr ? text : ""; *at != '\0'; ++at) {
        if (*at == ' ') {
            word += ' ';
            appendWord();
        } else if (*at == '\n' || *at == '\r') {
            // "\r\n" is one line end, so that it makes no empty line.
            if (*at == '\r' && at[1] == '\n') {
                ++at;
            }
            // The word before the line end has had no space to flush it, so it joins the line
            // first.
            appendWord();
            EmitLine(line, scrolling, keepEmptyLines_ != 0);
        } else {
            word += *at;
        }
    }
    // The last word and line have no end mark of their own; after a final line end both are empty
    // and add nothing.
    appendWord();
    EmitLine(line, scrolling, false);
}

void CNewListBox::EmitLine(std::string& line, bool scrolling, bool evenEmpty)
{
    if (line.empty() && !evenEmpty) {
        return;
    }
    auto* entry = new CNewListBoxString(font_, line.c_str(), width_, colour_, centred_ != 0,
                                        scrolling || inColour_ != 0);
    AddEntry(entry);
    if (scrolling) {
        // The new entry is already the tail, so the old top has a next one. ScrollDown then steps
        // once more or lines up on the end.
        if (firstVisible_ != nullptr) {
            firstVisible_ = firstVisible_->next;
        }
        ScrollDown();
    } else if (font_ != nullptr) {
        // A colour change inside the text carries over to the next wrapped line.
        colour_ = font_->GetColourAtEnd(line.c_str(), colour_);
    }
    // The caller goes on filling the same string, so it is emptied once its text has been used.
    line.clear();
}

CNewListBox::EntryPosition CNewListBox::AddSelectableString(const char* text, std::int32_t value, bool enabled,
                                                            CTQID owner)
{
    auto* entry = new CSelectableListBoxString(font_, text, width_, value, owner);
    entry->SetEnabled(enabled);
    return AddEntry(entry);
}

// The entry must not be null and belongs to the box from here on; DeleteEntries deletes it. The
// view does not move, and the position returned is that of the new tail.
CNewListBox::EntryPosition CNewListBox::AddEntry(CNewListBoxEntry* entry)
{
    entry->SetSurface(surface_);
    AddTail(entry);
    return EntryPosition(GetTail());
}
