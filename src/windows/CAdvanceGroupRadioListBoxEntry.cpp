/** @file CAdvanceGroupRadioListBoxEntry.cpp A row of the advances tab. */
#include "windows/CAdvanceGroupRadioListBoxEntry.h"

#include "countries/CTQCountry.h"
#include "graphics/CFont.h"
#include "realm/AdvanceTable.h"
#include "realm/CAdvanceType.h"
#include "realm/CAdvanceTypeGroup.h"
#include "world/CProvince.h"

#include <algorithm>

namespace {

/// One frame for each count from none to all five of a group.
constexpr std::int32_t kCounterFrames = 6;

} // namespace

// The group's id becomes the base entry's value. The row keeps no pointer to the group, and
// drawing looks it up again through GetValue().
CAdvanceGroupRadioListBoxEntry::CAdvanceGroupRadioListBoxEntry(CTQPlayer& player, std::int32_t category,
                                                               std::int32_t groupId)
    : CRadioListBoxEntry(player, category, groupId), counter_("gfx\\interface\\tech_counter.bmp")
{
    counter_.SetFrameCount(kCounterFrames);
}

CAdvanceGroupRadioListBoxEntry::~CAdvanceGroupRadioListBoxEntry() = default;

bool CAdvanceGroupRadioListBoxEntry::CapitalHas(const CTQCountry& country, const CAdvanceType* advance)
{
    const CProvince* capital = country.GetCapital();
    // Only the capital's province counts: an advance known elsewhere in the country is still
    // reported as missing.
    return capital != nullptr && advance != nullptr && capital->GetAdvances().HasAdvance(advance->GetIndex());
}

std::int32_t CAdvanceGroupRadioListBoxEntry::CountKnown(const CTQCountry& country, std::int32_t groupId)
{
    std::int32_t known = 0;
    for (int index = 0; index < kAdvanceCount; ++index) {
        const CAdvanceType* advance = GetAdvanceType(index);
        // The group is compared first, so the capital is consulted only for the group's own
        // advances.
        if (advance->GetGroupId() == groupId && CapitalHas(country, advance)) {
            ++known;
        }
    }
    return known;
}

// The count is also the frame number: three known advances show frame 3, while seven would be held
// at frame 5. An id without a group still gets its counter, but neither seal nor name.
void CAdvanceGroupRadioListBoxEntry::DrawContent(CImage* surface, std::int32_t x, std::int32_t y,
                                                 const CTQCountry& country, CFont* font, std::uint16_t colour)
{
    const CAdvanceTypeGroup* group = GetAdvanceTypeGroup(GetValue());
    if (group != nullptr && country.IsFocusAdvance(group)) {
        GetMiniSeal().SetSurface(surface);
        GetMiniSeal().SetPosition(x, y);
        GetMiniSeal().Draw(0);
    }
    // A group file giving more than five advances to one id still shows a counter frame.
    counter_.SetFrame(std::min(CountKnown(country, GetValue()), kCounterFrames - 1));
    counter_.SetSurface(surface);
    counter_.SetPosition(x + 16, y);
    counter_.Draw(0);
    // A row can be drawn without a font, which leaves out just the name.
    if (group != nullptr && font != nullptr) {
        font->DrawText(group->GetName(), x + 28, y, surface, colour, nullptr);
    }
}
