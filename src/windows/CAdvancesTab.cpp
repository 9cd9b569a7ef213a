/** @file CAdvancesTab.cpp The realm window's advances tab. */
#include "windows/CAdvancesTab.h"

#include "data/CNewText.h"
#include "data/FormatText.h"
#include "events/CTQEvent.h"
#include "events/CTQInputEvent.h"
#include "events/EventTypes.h"
#include "realm/AdvanceTable.h"
#include "realm/CAdvanceType.h"
#include "realm/CAdvanceTypeGroup.h"
#include "windows/CAdvanceGroupRadioListBoxEntry.h"
#include "windows/CRadioListBox.h"
#include "windows/CTQPlayer.h"
#include "world/MapModeRecord.h"

namespace {

// Lets the player pick an advance group from a list and one of its advances from a picture strip.
// A click in HandleEvent only records the column in chosenAdvance_; the next Draw notices the
// difference through SelectionChanged and loads the matching picture. Prepare, Apply and the
// tooltips start from the same selected group, and what is known is decided by the realm's
// capital. Hit tests use the place Draw last gave the strip.
constexpr std::int32_t kGroupListWidth = 172;
constexpr std::int32_t kGroupListHeight = 132;
constexpr std::int32_t kChosenFrame = 0;
constexpr std::int32_t kUnknownFrame = 1;

} // namespace

CAdvancesTab::CAdvancesTab(CTQPlayer& player)
    : CRealmTab(player, kGroupListWidth, kGroupListHeight), strip_(GetAdvancePicture(nullptr)),
      overlay_("gfx\\interface\\tech_overlay.bmp")
{
    // Frame 0 marks the chosen column and frame 1 covers an unknown advance, so one sprite serves
    // both by switching frames.
    overlay_.SetFrameCount(2);
    // A click anywhere on the strip picks its column, whatever the picture shows there.
    strip_.SetWholeBox(true);
    for (const CAdvanceTypeGroup* group : GetAdvanceTypeGroups()) {
        GetRadioList().AddEntry(new CAdvanceGroupRadioListBoxEntry(player, group->GetCategory(), group->GetId()));
    }
}

CAdvancesTab::~CAdvancesTab() = default;

CAdvanceTypeGroup* CAdvancesTab::SelectedGroup() const
{
    const CRadioListBoxEntry* selected = GetSelection();
    return selected != nullptr ? GetAdvanceTypeGroup(selected->GetValue()) : nullptr;
}

std::int32_t CAdvancesTab::ColumnAt(std::int32_t x, std::int32_t y)
{
    // The strip must be hit before the column is computed, since integer division rounds towards
    // zero: a point 20 pixels left of it would give -20 / 36 = 0, the first column.
    if (SelectedGroup() == nullptr || strip_.HitTest(x, y) == 0) {
        return -1;
    }
    // A picture wider than the five advances has columns that stand for none.
    const std::int32_t column = (x - strip_.GetX()) / kColumnWidth;
    // A point 80 pixels into the strip gives 80 / 36 = 2; one at 190 gives 5, past the last
    // position, and so -1.
    return column < CAdvanceTypeGroup::kPositions ? column : -1;
}

int CAdvancesTab::HandleEvent(CTQEvent* event)
{
    const auto* input = dynamic_cast<const CTQInputEvent*>(event);
    if (input != nullptr && event->GetType() == CTQEVT_MOUSELBUP) {
        const std::int32_t column = ColumnAt(input->Get(CTQInputEventData::x), input->Get(CTQInputEventData::y));
        if (column >= 0) {
            chosenAdvance_ = column;
        }
    }
    // The base sees the event even when the strip was clicked, and its result alone is returned.
    return CRealmTab::HandleEvent(event);
}

void CAdvancesTab::Prepare()
{
    const CAdvanceTypeGroup* group = SelectedGroup();
    const CAdvanceType* advance = group != nullptr ? group->GetAdvance(chosenAdvance_) : nullptr;
    // Without a group, or with no advance at the chosen position, the texts set before stay as
    // they are.
    if (advance != nullptr) {
        SetTexts(advance->GetName(), advance->GetDescription());
    }
}

bool CAdvancesTab::SelectionChanged()
{
    // Asking uses the change up. If advance and group changed together, this call reports the
    // advance and returns before ValueChanged is asked, leaving the group's change for a later
    // call.
    if (chosenAdvance_ != shownAdvance_) {
        shownAdvance_ = chosenAdvance_;
        return true;
    }
    return ValueChanged();
}

void CAdvancesTab::Draw(CImage* surface, std::int32_t x, std::int32_t y)
{
    CRealmTab::Draw(surface, x, y);
    const CAdvanceTypeGroup* group = SelectedGroup();
    // Leaving before SelectionChanged is asked keeps a pending change for the first draw that has
    // a group.
    if (group == nullptr) {
        return;
    }
    if (SelectionChanged()) {
        strip_.LoadImage(GetAdvancePicture(group->GetAdvance(chosenAdvance_)));
    }
    strip_.SetSurface(surface);
    strip_.SetPosition(x + 28, y + 324);
    strip_.Draw(0);
    const CTQCountry& realm = RealmOf(GetPlayer());
    overlay_.SetSurface(surface);
    for (std::int32_t i = 0; i < CAdvanceTypeGroup::kPositions; ++i) {
        overlay_.SetPosition(x + 28 + kColumnWidth * i, y + 324);
        // The mark is drawn before the cover, so a chosen advance the capital lacks shows both,
        // with the cover on top. Column 2 starts at x + 28 + 72.
        if (i == chosenAdvance_) {
            overlay_.SetFrame(kChosenFrame);
            overlay_.Draw(0);
        }
        if (!CAdvanceGroupRadioListBoxEntry::CapitalHas(realm, group->GetAdvance(i))) {
            overlay_.SetFrame(kUnknownFrame);
            overlay_.Draw(0);
        }
    }
    CTQPlayer& player = GetPlayer();
    // The player remembers the group last shown, so the map is switched once for a new group and
    // not again at every draw.
    if (player.GetShownAdvanceGroup() != group->GetId()) {
        player.SetShownAdvanceGroup(group->GetId());
        ShowOnMap(kMapModeAdvance);
    }
}

void CAdvancesTab::Apply()
{
    if (const CAdvanceTypeGroup* group = SelectedGroup()) {
        RealmOf(GetPlayer()).PostSetDevelopmentFocusEvent(*group);
    }
}

std::string CAdvancesTab::KnownLine(const CAdvanceTypeGroup& group, std::int32_t position)
{
    const CAdvanceType* advance = group.GetAdvance(position);
    const bool known = CAdvanceGroupRadioListBoxEntry::CapitalHas(RealmOf(GetPlayer()), advance);
    // An empty position gives an empty name and counts as not known.
    return FormatText(LookupText("ISKNOWN"), advance != nullptr ? advance->GetName() : "",
                      LookupText(known ? "KNOWN" : "NOTKNOWN"));
}

const char* CAdvancesTab::GetCursorTooltip(std::int32_t x, std::int32_t y)
{
    if (const std::int32_t column = ColumnAt(x, y); column >= 0) {
        // A column of 0 or more implies a selected group, so the dereference holds. The text stays
        // in text_ because the caller gets a bare pointer, valid until the next tooltip or
        // drop-down text replaces it.
        text_ = KnownLine(*SelectedGroup(), column);
        return text_.c_str();
    }
    for (const CNewListBoxEntry* row : GetRadioList()) {
        if (!row->HitTest(x, y)) {
            continue;
        }
        const CAdvanceTypeGroup* group = GetAdvanceTypeGroup(static_cast<const CRadioListBoxEntry*>(row)->GetValue());
        if (group == nullptr) {
            return nullptr;
        }
        text_.clear();
        for (std::int32_t i = 0; i < CAdvanceTypeGroup::kPositions; ++i) {
            text_ += KnownLine(*group, i) + "\n";
        }
        return text_.c_str();
    }
    return nullptr;
}

const char* CAdvancesTab::GetCursorDropDown(std::int32_t x, std::int32_t y)
{
    if (ColumnAt(x, y) < 0) {
        return nullptr;
    }
    const CAdvanceTypeGroup& group = *SelectedGroup();
    std::int32_t known = 0;
    for (std::int32_t i = 0; i < CAdvanceTypeGroup::kPositions; ++i) {
        // Counts the five positions of the strip, unlike the row's counter, which goes through the
        // whole advance table.
        known += CAdvanceGroupRadioListBoxEntry::CapitalHas(RealmOf(GetPlayer()), group.GetAdvance(i)) ? 1 : 0;
    }
    text_ = FormatText(LookupText("TOTALKNOWN"), known);
    return text_.c_str();
}
