/** @file CGameLogEntry.cpp A line of the history band: its word wrap, its drawing and the clicks on it. */
#include "windows/CGameLogEntry.h"

#include "events/CTQInputEvent.h"
#include "events/EventTypes.h"
#include "graphics/CFont.h"
#include "graphics/CSprite.h"
#include "widgets/CHistoryLog.h"
#include "widgets/CInterface.h"
#include "widgets/CMessageProp.h"
#include "widgets/IndentedWrap.h"
#include "widgets/MessageTypeTable.h"
#include "world/CGameMapBase.h"
#include "world/MapDisplay.h"
#include "world/MapLoader.h"

// An entry is itself the list of its wrapped text lines, with room for an icon in the kTextIndent
// pixels left of them. The text is wrapped once, here, to the width less that indent; height, hit
// test and drawing all follow from the resulting lines. The font is kept as a plain pointer and
// used at each drawing, so it must outlive the entry. Clicks inside the entry's rectangle go by
// messageType_ for the settings dialog and by record_ for the place on the map.
CGameLogEntry::CGameLogEntry(CFont* font, const char* text, const char* icon, std::int32_t width, std::uint32_t value)
    : value_(value), lineWidth_(width - kTextIndent), font_(font)
{
    SetIcon(icon);
    for (const std::string& line : WrapIndented(font_, text, lineWidth_)) {
        AddTail(line);
    }
}

CGameLogEntry::~CGameLogEntry() = default;

// Each line takes the font's height and one pixel of spacing, the same step Draw uses: three lines
// of a 12 pixel font make 39. The two must change together, or clicks would miss the drawn text.
std::int32_t CGameLogEntry::GetHeight() const
{
    const std::int32_t lineHeight = font_ != nullptr ? font_->GetLineHeight() : 0;
    return static_cast<std::int32_t>(GetCount()) * (lineHeight + 1);
}

// The width of the text alone; Contains adds the icon's indent back to cover the whole entry.
std::int32_t CGameLogEntry::GetWidth() const
{
    return lineWidth_;
}

bool CGameLogEntry::Contains(std::int32_t px, std::int32_t py) const
{
    return y_ <= py && py <= y_ + GetHeight() && x_ <= px && px <= x_ + lineWidth_ + kTextIndent;
}

int CGameLogEntry::HandleEvent(CTQEvent* event)
{
    // Only input events carry a pointer position, so any other event is turned away before x and y
    // are read.
    const auto* input = dynamic_cast<const CTQInputEvent*>(event);
    if (input == nullptr) {
        return 0;
    }
    const std::uint32_t type = input->GetType();
    if (type != CTQEVT_MOUSERBUP && type != CTQEVT_MOUSELBUP && type != CTQEVT_MOUSELBDOUBLECLICK) {
        return 0;
    }
    if (!Contains(input->Get(CTQInputEventData::x), input->Get(CTQInputEventData::y))) {
        return 0;
    }
    if (type == CTQEVT_MOUSERBUP) {
        OpenProperties(CPoint{input->Get(CTQInputEventData::x), input->Get(CTQInputEventData::y)});
    } else if (type == CTQEVT_MOUSELBDOUBLECLICK) {
        CentreMapOnRecord();
    }
    // A single left release inside the entry is reported as taken too, though it sets off nothing
    // here.
    return kTaken;
}

void CGameLogEntry::OpenProperties(CPoint at) const
{
    // A line of no message type (a chat or speed line) has no settings to open; nor one
    // whose type the table does not know.
    if (messageType_ < 0 || static_cast<std::size_t>(messageType_) >= kMessageTypeCount || GetInterface() == nullptr) {
        return;
    }
    // The interface's windows own the dialog from its making.
    new CMessageProp(static_cast<std::uint32_t>(messageType_), at);
}

void CGameLogEntry::CentreMapOnRecord() const
{
    // Entries without a record, or whose record names no province, leave the map where it is.
    if (record_ == nullptr || record_->provinceId == CHistoryLog::kNone) {
        return;
    }
    const CProvince::Point centre = GetProvinceCenter(record_->provinceId);
    CGameMapBase::CenterMapOn(centre.x, centre.y);
    InvalidateMap();
}

int CGameLogEntry::Draw(std::int32_t /*pass*/)
{
    std::uint16_t colour = MakeColor(240, 220, 176);
    // Being selected is not enough for the white colour: the record must also name a province or a
    // map mode.
    const bool leads = record_ != nullptr &&
                       (record_->provinceId != CHistoryLog::kNone || record_->mapMode != CHistoryLog::kNone);
    if (IsSelected() && leads) {
        colour = MakeColor(255, 255, 255);
    }
    if (icon_ != nullptr) {
        // The surface and place are passed on at each drawing, so the icon follows the entry when
        // either changes.
        icon_->SetSurface(surface_);
        icon_->SetPosition(x_, y_ + 1);
        icon_->Draw(0);
    }
    if (font_ == nullptr || surface_ == nullptr) {
        return 0;
    }
    const std::int32_t step = font_->GetLineHeight() + 1;
    std::int32_t y = y_;
    // The cast picks the base class whose elements are the entry's own text lines.
    for (const std::string& line : static_cast<CList<std::string>&>(*this)) {
        font_->DrawText(line.c_str(), x_ + kTextIndent, y, surface_, colour, nullptr);
        y += step;
    }
    return 0;
}

void CGameLogEntry::SetIcon(const char* file)
{
    // The old icon goes first, so a null file leaves the entry without one.
    icon_.reset();
    if (file != nullptr) {
        icon_ = std::make_unique<CSprite>(file);
    }
}
