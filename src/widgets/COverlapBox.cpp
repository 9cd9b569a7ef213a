/** @file COverlapBox.cpp The fanned row of pictures: its layout, stacking, input and texts. */
#include "widgets/COverlapBox.h"

#include "events/CTQInputEvent.h"
#include "events/EventTypes.h"
#include "graphics/CImageNode.h"
#include "graphics/CSprite.h"
#include "widgets/CBoxEntry.h"

#include <algorithm>
#include <cmath>

namespace {

/// The widest space left between two pictures that fit side by side.
constexpr std::int32_t kMaxGap = 5;

} // namespace

// A null entry leaves both orders empty, and the other methods then find nothing to draw, hit or
// move.
COverlapBox::COverlapBox(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height, CBoxEntry* entry,
                         std::int32_t zoom, std::uint32_t rightToLeft)
    : width_(width), height_(height), x_(x), y_(y), rightToLeft_(rightToLeft)
{
    SetName("d");
    if (entry != nullptr) {
        Layout({entry}, zoom);
    }
}

COverlapBox::COverlapBox(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                         const CList<CBoxEntry*>& entries, std::int32_t zoom, std::uint32_t rightToLeft)
    : width_(width), height_(height), x_(x), y_(y), rightToLeft_(rightToLeft)
{
    SetName("d");
    std::vector<CBoxEntry*> placed;
    // Nodes flagged as deleted are still linked in the list, so they are passed over here. Nulls
    // are dropped as well because Layout calls GetDrawable on each entry it gets.
    for (const auto* node = entries.GetHead(); node != nullptr; node = node->next) {
        if (node->deleted == 0 && node->data != nullptr) {
            placed.push_back(node->data);
        }
    }
    Layout(placed, zoom);
}

COverlapBox::~COverlapBox()
{
    // Both orders hold the same pointers, so deleting through one of them frees each entry exactly
    // once.
    for (CBoxEntry* entry : display_) {
        delete entry;
    }
}

void COverlapBox::Layout(const std::vector<CBoxEntry*>& entries, std::int32_t zoom)
{
    // An entry with nothing to show (a portrait of nobody) would leave a hole in the row
    // and be drawn through null: it goes, and the row is spaced for the others.
    std::vector<CBoxEntry*> shown;
    for (CBoxEntry* entry : entries) {
        if (entry->GetDrawable() != nullptr) {
            shown.push_back(entry);
        } else {
            delete entry;
        }
    }
    const auto n = static_cast<std::int32_t>(shown.size());
    std::int32_t offset = rightToLeft_ != 0 ? width_ : 0;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        CSprite* drawable = shown[i]->GetDrawable();
        // Overlapping pictures show each other through their see-through pixels.
        if (CImageNode* image = drawable->GetImage()) {
            image->MarkKeyed();
        }
        // The zoom is set before the width is read, so that the spacing works with the size the
        // picture is shown at.
        drawable->SetZoom(zoom);
        const std::int32_t pictureWidth = drawable->GetWidth();
        if (rightToLeft_ != 0 && i == 0) {
            offset -= pictureWidth;
        }
        drawable->SetPosition(x_ + offset, y_);
        display_.push_back(shown[i]);
        layout_.push_back(shown[i]);
        // A lone picture needs no step, and n - 1 would divide by zero. Five pictures 60 wide in a
        // box of 200 give spare -100 and gap -25, so they start at 0, 35, 70, 105 and 140 and the
        // last ends at 200. Three pictures 50 wide leave 25 a gap, cut to 5. Rounding down matters
        // when the gap is negative: in a box of 199, -25.25 becomes -26, where -25 would push the
        // last picture a pixel past the edge.
        if (n != 1) {
            const double spare = static_cast<double>(width_) - static_cast<double>(n) * pictureWidth;
            const auto gap = std::min(static_cast<std::int32_t>(std::floor(spare / (n - 1))), kMaxGap);
            offset += rightToLeft_ != 0 ? -(pictureWidth + gap) : pictureWidth + gap;
        }
    }
}

int COverlapBox::HandleEvent(CTQEvent* event)
{
    if (event == nullptr) {
        return 0;
    }
    if (event->GetType() == CTQEVT_MOUSEMOVE) {
        if (const auto* input = dynamic_cast<const CTQInputEvent*>(event)) {
            const CPoint mouse{input->Get(CTQInputEventData::x), input->Get(CTQInputEventData::y)};
            // The search runs front first, so where two pictures overlap the one already in front
            // stays there and the stack does not flip back and forth.
            if (CBoxEntry* hovered = EntryAt(mouse)) {
                const auto at = std::find(layout_.begin(), layout_.end(), hovered);
                BringToFront(static_cast<std::size_t>(at - layout_.begin()));
            }
        }
    }
    for (CBoxEntry* entry : display_) {
        const int answer = entry->HandleEvent(event);
        // Remove erases from the vector this loop walks, which invalidates its iterators; the
        // return just below must leave the loop before another step is taken.
        if (answer == kBoxEntryGone) {
            Remove(entry);
        }
        if (answer != kBoxEntryNotMine) {
            return answer;
        }
    }
    return 0;
}

// Rebuilds the display order from the fixed layout order. With A B C D E placed and C hovered, the
// result is C B A D E. The position must be a valid index into layout_.
void COverlapBox::BringToFront(std::size_t hovered)
{
    display_.clear();
    display_.push_back(layout_[hovered]);
    // The test comes before the decrement, so the unsigned index stops at 0 instead of wrapping,
    // and hovering the first picture skips the loop.
    for (std::size_t i = hovered; i-- > 0;) {
        display_.push_back(layout_[i]);
    }
    for (std::size_t i = hovered + 1; i < layout_.size(); ++i) {
        display_.push_back(layout_[i]);
    }
}

int COverlapBox::Draw(std::int32_t pass)
{
    // Walking backwards paints the front picture last, over its neighbours.
    for (auto entry = display_.rbegin(); entry != display_.rend(); ++entry) {
        if (CSprite* drawable = (*entry)->GetDrawable()) {
            drawable->Draw(pass);
        }
    }
    return 0;
}

const char* COverlapBox::GetTooltip(CPoint point)
{
    CBoxEntry* entry = EntryAt(point);
    return entry != nullptr ? entry->GetTooltip(point) : nullptr;
}

const char* COverlapBox::GetDropDownText(CPoint point)
{
    CBoxEntry* entry = EntryAt(point);
    return entry != nullptr ? entry->GetDropDownText(point) : nullptr;
}

CBoxEntry* COverlapBox::EntryAt(CPoint point) const
{
    const auto hit = std::find_if(display_.begin(), display_.end(),
                                  [point](CBoxEntry* entry) { return entry->HitTest(point.x, point.y) != 0; });
    return hit != display_.end() ? *hit : nullptr;
}

bool COverlapBox::IsInside(std::int32_t x, std::int32_t y) const
{
    // This tests the whole rectangle, gaps and bare parts included, whereas EntryAt asks the
    // pictures themselves.
    return x >= x_ && x < x_ + width_ && y >= y_ && y < y_ + height_;
}

void COverlapBox::SetSurface(CImage* surface)
{
    surface_ = surface;
    for (CBoxEntry* entry : display_) {
        if (CSprite* drawable = entry->GetDrawable()) {
            drawable->SetSurface(surface);
        }
    }
}

void COverlapBox::SetPosition(std::int32_t x, std::int32_t y)
{
    // Pictures shift by the difference from the old corner, which keeps their spacing; x_ and y_
    // may therefore change only after the loop.
    for (CBoxEntry* entry : display_) {
        if (CSprite* drawable = entry->GetDrawable()) {
            drawable->Move(x - x_, y - y_);
        }
    }
    x_ = x;
    y_ = y;
}

// The entry must be in both orders, since erasing at end() is undefined. The remaining pictures
// keep their places and are not spaced anew.
void COverlapBox::Remove(CBoxEntry* entry)
{
    display_.erase(std::find(display_.begin(), display_.end(), entry));
    layout_.erase(std::find(layout_.begin(), layout_.end(), entry));
    delete entry;
}
