/** @file CDropDown.cpp A one-line choice field: its lines, its two states and their parts, the choice and the input that opens and closes it. */
#include "widgets/CDropDown.h"

#include "core/ControllerTable.h"
#include "data/CNewText.h"
#include "drawing/CImage.h"
#include "events/CTQInputEvent.h"
#include "events/EventTypes.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "graphics/CImageNode.h"
#include "platform/win32/WinStrings.h"
#include "widgets/CSelectableListBoxString.h"
#include "widgets/CTQBtn.h"
#include "widgets/CTQSolidFrame.h"
#include "widgets/FrameOutline.h"

#include <algorithm>

namespace {

constexpr const char* kFontFile = "gfx\\fonts\\proforma12.bmp";
constexpr const char* kNoSelectionKey = "DROPDOWN_NO_SELECTION";
// The parts of the state not in use are moved here, far off the screen. HandleEvent offers events
// to the list and to both arrows in either state, so this position is what keeps the pointer from
// hitting a hidden one.
constexpr std::int32_t kParked = -1000;
/// The strip is the font's line and 2 pixels above and below it.
constexpr std::int32_t kStripMargin = 4;
/// The list stops short of the open frame's bottom by this much.
constexpr std::int32_t kListMargin = 10;
/// The list is narrower than the drop-down by the frame and the arrow's column.
constexpr std::int32_t kListInset = 24;
/// The lines are narrower than the strip by the frame and the arrow's column.
constexpr std::int32_t kLineInset = 20;
constexpr std::int32_t kListX = 4;
// This distance is fixed, while the strip's height follows the font: the list starts right below
// the strip when a line is 19 pixels high, as 19 + 4 = 23.
constexpr std::int32_t kListY = 23;
constexpr std::int32_t kTextX = 4;
constexpr std::int32_t kTextY = 2;
/// FitOpenHeight's least room beyond the list and its room beyond the lines.
constexpr std::int32_t kFitMinimumMargin = 16;
constexpr std::int32_t kFitLinesMargin = 8;
constexpr std::int32_t kListArrowStyle = 1;

struct SStyle {
    const char* arrow;
    std::int32_t outer;
    std::int32_t inner;
    std::uint16_t separator;
    std::uint16_t text;
};

// Any style other than kDarkStyle gets the standard look, so an unknown number does no harm.
SStyle StyleOf(std::int32_t style)
{
    if (style == CDropDown::kDarkStyle) {
        const std::uint16_t gold = CVideo::MakeColor(192, 168, 0);
        return {"gfx\\interface\\btn_dropdown_dark.bmp", gold, 0, gold, CVideo::MakeColor(160, 160, 160)};
    }
    return {"gfx\\interface\\btn_dropdown.bmp", CTQSolidFrame::kDefaultColour, CTQSolidFrame::kDefaultColour,
            FrameLineColour(), CVideo::MakeColor(0, 0, 0)};
}

/// The local player's identity, which the lines keep as their owner: his country's,
/// until he is an object of his own.
CTQID LocalPlayerIdentity()
{
    // With no local player the lines get a default identity as their owner.
    const std::int32_t slot = GetLocalPlayerSlot();
    return slot >= 0 ? CTQID{kCountryKind, slot} : CTQID{};
}

} // namespace

CDropDown::CDropDown(std::int32_t width, std::int32_t height, std::int32_t style)
    : font_(CFontDB::GetFont(GetFontDatabase(), kFontFile)), noSelectionText_(LookupText(kNoSelectionKey)),
      style_(style)
{
    const SStyle look = StyleOf(style);
    // Without a font the line height is 0. The strip is then only its margin of 4 pixels high, and
    // the division for the whole lines is skipped.
    const std::int32_t line = font_ != nullptr ? font_->GetLineHeight() : 0;
    // The closed frame has to be built first: StripHeight and StripWidth read their sizes from it,
    // and the list and the separator depend on them.
    closedFrame_ = std::make_unique<CTQSolidFrame>(width, line + kStripMargin, nullptr, look.outer, look.inner);
    openFrame_ = std::make_unique<CTQSolidFrame>(width, height, nullptr, look.outer, look.inner);
    closedArrow_ = std::make_unique<CTQBtn>(look.arrow, 0, -1);
    openArrow_ = std::make_unique<CTQBtn>(look.arrow, 0, -1);
    // The open height cut down to whole lines (no font: no lines).
    const std::int32_t wholeLines = line > 0 ? line * (height / line) : 0;
    // With lines of 14 pixels and a height of 100, wholeLines is 14 * 7 = 98. The strip takes 14 +
    // 4 = 18, which leaves the list 98 - 18 - 10 = 70 pixels.
    list_ = std::make_unique<CNewListBox>(width - kListInset, wholeLines - StripHeight() - kListMargin,
                                          kListArrowStyle, 0);
    DrawSeparator(look.separator);
    // Comes last because SetSurface passes the surface on to all five parts and needs each of them
    // to exist.
    SetSurface(CVideo::GetDrawingImage());
}

CDropDown::~CDropDown() = default;

std::int32_t CDropDown::StripHeight() const
{
    return closedFrame_->GetHeight();
}

std::int32_t CDropDown::StripWidth() const
{
    return closedFrame_->GetWidth();
}

// The line is drawn into the open frame's own image, on the last row of the strip. It is lost when
// the frame is replaced, so FitOpenHeight draws it again.
void CDropDown::DrawSeparator(std::uint16_t colour)
{
    CImageNode& image = *openFrame_->GetImage();
    image.SetPenColour(colour);
    image.DrawLine(0, StripHeight() - 1, openFrame_->GetWidth() - 1, StripHeight() - 1);
}

// Keeps a text from being listed twice, ignoring case. Labels count as well, so an entry cannot
// repeat the text of a label.
bool CDropDown::IsShown(const char* text) const
{
    for (CNewListBoxEntry* entry : *list_) {
        const auto* line = dynamic_cast<const CNewListBoxString*>(entry);
        if (line != nullptr && Windows::stricmp(line->GetShownText().c_str(), text) == 0) {
            return true;
        }
    }
    return false;
}

CNewListBox::EntryPosition CDropDown::AddEntry(const char* text, std::int32_t value, bool selectable)
{
    const char* shown = text != nullptr ? text : "";
    if (IsShown(shown)) {
        // A text already listed adds nothing: the earlier line keeps its value and the caller gets
        // an empty position.
        return {};
    }
    // Asked before the entry is added, while the list can still be empty. The first entry becomes
    // the choice at once, but not if a label was added ahead of it.
    const bool first = list_->GetCount() == 0;
    auto* entry = new CSelectableListBoxString(font_, shown, StripWidth() - kLineInset, value, LocalPlayerIdentity());
    // HandleEvent reads this number: a click on a line with 0 does not change the choice.
    entry->SetData(selectable ? 1 : 0);
    entry->SetInColour(false);
    entry->SetColour(StyleOf(style_).text);
    const CNewListBox::EntryPosition position = list_->AddEntry(entry);
    if (first) {
        selected_ = entry;
    }
    return position;
}

// A label is a plain line and not a CSelectableListBoxString, so SelectByValue passes over it. Its
// data of 0 keeps clicks from choosing it.
CNewListBox::EntryPosition CDropDown::AddLabel(const char* text)
{
    const char* shown = text != nullptr ? text : "";
    if (IsShown(shown)) {
        return {};
    }
    auto* label = new CNewListBoxString(font_, shown, StripWidth() - kLineInset, CVideo::MakeColor(128, 128, 128),
                                        false, false);
    label->SetData(0);
    return list_->AddEntry(label);
}

std::int32_t CDropDown::GetSelectedValue() const
{
    // An entry may itself have the value -1. GetSelectedText tells the cases apart, since it gives
    // null only when nothing is chosen.
    return selected_ != nullptr ? selected_->GetValue() : -1;
}

const char* CDropDown::GetSelectedText() const
{
    return selected_ != nullptr ? selected_->GetShownText().c_str() : nullptr;
}

// If several lines have the value, the last one wins; if none has it, the choice stays as it was.
// A line added as not selectable can still be chosen this way.
void CDropDown::SelectByValue(std::int32_t value)
{
    for (CNewListBoxEntry* entry : *list_) {
        auto* line = dynamic_cast<CSelectableListBoxString*>(entry);
        if (line != nullptr && line->GetValue() == value) {
            selected_ = line;
        }
    }
}

void CDropDown::FitOpenHeight(std::int32_t wanted)
{
    const std::int32_t least = list_->GetHeight() + kFitMinimumMargin;
    const std::int32_t most = list_->GetTotalHeight() + StripHeight() + kFitLinesMargin;
    // The upper limit is applied last and so wins when the two conflict. With least 86, most 56
    // and 100 wanted, the height becomes 56.
    const std::int32_t height = std::min(std::max(wanted, least), most);
    // The new frame knows neither the surface nor the separator, so both are supplied again below.
    openFrame_ = std::make_unique<CTQSolidFrame>(StripWidth(), height, nullptr);
    openFrame_->SetSurface(surface_);
    DrawSeparator(FrameLineColour());
}

// Places the parts of the present state at the given point and parks the others. A change of
// closed_ therefore shows only once this has run again.
void CDropDown::SetPosition(std::int32_t x, std::int32_t y)
{
    x_ = x;
    y_ = y;
    if (closed_ != 0) {
        closedFrame_->SetPosition(x, y);
        // Sets the arrow flush with the strip's right edge: at x 100, with a strip of 150 and an
        // arrow of 16, it stands at 234.
        closedArrow_->SetPosition(x + StripWidth() - closedArrow_->GetWidth(), y);
        openFrame_->SetPosition(kParked, kParked);
        openArrow_->SetPosition(kParked, kParked);
        list_->SetPosition(kParked, kParked);
        return;
    }
    closedFrame_->SetPosition(kParked, kParked);
    closedArrow_->SetPosition(kParked, kParked);
    openFrame_->SetPosition(x, y);
    openArrow_->SetPosition(x + StripWidth() - openArrow_->GetWidth(), y);
    list_->SetPosition(x + kListX, y + kListY);
}

void CDropDown::SetSurface(CImage* surface)
{
    surface_ = surface;
    closedArrow_->SetSurface(surface);
    openArrow_->SetSurface(surface);
    closedFrame_->SetSurface(surface);
    openFrame_->SetSurface(surface);
    list_->SetSurface(surface);
}

int CDropDown::Draw(std::int32_t)
{
    // Placing the parts before each drawing is what carries out a change of state, since
    // HandleEvent only sets closed_ and moves nothing.
    SetPosition(x_, y_);
    if (closed_ != 0) {
        closedFrame_->Draw(0);
        closedArrow_->Draw(0);
    } else {
        openFrame_->Draw(0);
        openArrow_->Draw(0);
        list_->Draw(0);
    }
    // The text needs both a font and a surface. Without them the frame and arrow have still been
    // drawn.
    if (font_ == nullptr || surface_ == nullptr) {
        return 0;
    }
    if (selected_ != nullptr) {
        font_->DrawText(selected_->GetShownText().c_str(), x_ + kTextX, y_ + kTextY, surface_,
                        CVideo::MakeColor(255, 255, 255), nullptr);
    } else {
        font_->DrawText(noSelectionText_.c_str(), x_ + kTextX, y_ + kTextY, surface_, CVideo::MakeColor(255, 0, 0),
                        nullptr);
    }
    return 0;
}

// The list is asked first, then the two arrows. The first answer that is not 0 ends the handling,
// so the test for the pointer outside the frame sees only events that none of them took.
int CDropDown::HandleEvent(CTQEvent* event)
{
    if (event == nullptr) {
        return 0;
    }
    if (const int answer = list_->HandleEvent(event); answer != 0) {
        CNewListBoxEntry* clicked = list_->GetClickedEntry();
        // Only a new choice that is allowed closes the list. A click on the current choice or on a
        // label leaves it open.
        if (clicked != nullptr && clicked != selected_ && clicked->GetData() != 0) {
            if (auto* line = dynamic_cast<CSelectableListBoxString*>(clicked)) {
                selected_ = line;
                closed_ = 1;
            }
        }
        return answer;
    }
    if (const int answer = closedArrow_->HandleEvent(event); answer != 0) {
        // The arrow can answer an event without having been released. The answer is passed on
        // either way, but the list opens only on the release.
        if (closedArrow_->WasReleased()) {
            closed_ = 0;
        }
        return answer;
    }
    if (const int answer = openArrow_->HandleEvent(event); answer != 0) {
        if (openArrow_->WasReleased()) {
            closed_ = 1;
        }
        return answer;
    }
    const std::uint32_t type = event->GetType();
    const bool pointer = (type >= CTQEVT_MOUSEMOVE && type <= CTQEVT_MOUSELBDOWN) || type == CTQEVT_MOUSELBHELD ||
                         type == CTQEVT_MOUSELBDOUBLECLICK;
    const auto* input = dynamic_cast<const CTQInputEvent*>(event);
    // Moves count as pointer events here, so leaving the open frame is enough to close it without
    // a click. The function still returns 0, which leaves the event unclaimed.
    if (closed_ == 0 && pointer && input != nullptr &&
        openFrame_->HitTest(input->Get(CTQInputEventData::x), input->Get(CTQInputEventData::y)) == 0) {
        closed_ = 1;
    }
    return 0;
}
