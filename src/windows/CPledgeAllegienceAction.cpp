/** @file CPledgeAllegienceAction.cpp Offering the local country as a vassal to the viewed country. */
#include "windows/CPledgeAllegienceAction.h"

#include "core/CSimpleScore.h"
#include "countries/CTQCountry.h"
#include "data/CNewText.h"
#include "data/FormatText.h"
#include "drawing/CVideo.h"
#include "realm/CCharacter.h"
#include "realm/CTitle.h"
#include "widgets/CNewListBox.h"
#include "widgets/CNewListBoxAdaptableDivider.h"
#include "windows/ActionPanel.h"
#include "windows/CTQPlayer.h"

#include <string>

namespace {

constexpr std::int32_t kDividerHeight = 16;

std::int32_t PrimaryRank(const CCharacter& ruler)
{
    // A ruler without a primary title compares as rank 0.
    const CTitle* primary = ruler.GetPrimaryTitle();
    return primary != nullptr ? primary->GetTierRank() : 0;
}

/// A copy: the title hands out every rank word in one buffer of its own.
std::string RankWord(const CCharacter& ruler)
{
    const CTitle* primary = ruler.GetPrimaryTitle();
    return primary != nullptr ? primary->GetHolderRankText(ruler) : "";
}

void AddDivider(CNewListBox& box)
{
    // The entry is handed to the box; nothing here deletes it.
    auto* divider = new CNewListBoxAdaptableDivider(kDividerHeight, &box);
    divider->SetColour(CVideo::MakeColor(255, 255, 255));
    box.AddEntry(divider);
}

} // namespace

CPledgeAllegienceAction::CPledgeAllegienceAction(const char* name, const char* description)
    : CSimpleAction(name, kIconFile, description)
{
}

bool CPledgeAllegienceAction::CanPerform()
{
    return IsAvailable();
}

bool CPledgeAllegienceAction::IsAvailable()
{
    const ActionSides sides = GetActionSides();
    // The null tests come first because the last one dereferences both countries. The rules of the
    // pledge itself are in CanPledgeAllegiance.
    return sides.local != nullptr && sides.viewed != nullptr && sides.local->CanPledgeAllegiance(*sides.viewed);
}

void CPledgeAllegienceAction::Perform()
{
    const ActionSides sides = GetActionSides();
    // The sides are fetched afresh, since the viewed country may have changed since the button was
    // last checked. IsAvailable is not asked again here.
    if (sides.local != nullptr && sides.viewed != nullptr) {
        sides.local->RequestPledgeAllegience(*sides.viewed);
    }
}

const char* CPledgeAllegienceAction::GetTooltip(std::int32_t, std::int32_t)
{
    // Null, the explanation or a list of reasons. The reasons are tested one by one and
    // independently of each other, so several can appear together, each ending in a line break.
    const ActionSides sides = GetActionSides();
    if (sides.viewed == nullptr || sides.ourRuler == nullptr) {
        return nullptr;
    }
    if (IsAvailable()) {
        return LookupText("IW_PLEDGE_IRO_EXPLAIN");
    }
    // The knight order, the pending request and the war have no text of their own.
    std::string reasons;
    // The viewed ruler must stand strictly higher. With ranks 2 and 2 the line appears, as 2 <= 2;
    // with 3 against our 2 it does not. Without a viewed ruler the test is skipped. Both rank
    // words are temporaries that live until the whole statement ends, so their c_str pointers hold
    // during the formatting.
    if (sides.viewedRuler != nullptr && PrimaryRank(*sides.viewedRuler) <= PrimaryRank(*sides.ourRuler)) {
        reasons += FormatText(LookupText("IW_PLEDGE_IRO_TIER_MISMATCH"), RankWord(*sides.ourRuler).c_str(),
                              RankWord(*sides.viewedRuler).c_str());
        reasons += '\n';
    }
    // Loyalty counts against the pledge: a ruler gets this line unless his loyalty is low.
    if (!sides.ourRuler->IsLowLoyalty()) {
        reasons += LookupText("IW_PLEDGE_IRO_TO_LOYAL");
        reasons += '\n';
    }
    const CSimpleScore cost = CTQCountry::GetPledgeAllegianceCost();
    // CanAfford is given the whole score, while the line names its prestige alone.
    if (!sides.ourRuler->CanAfford(cost)) {
        reasons += FormatText(LookupText("IW_PLEDGE_IRO_CANNOT_AFFORD"), static_cast<double>(cost.GetPrestige()));
        reasons += '\n';
    }
    // The string is local and would die on return, so Keep takes it over and supplies the pointer
    // that is handed out. With no reason found the text is empty, not null, unlike the early
    // return above.
    return Keep(std::move(reasons));
}

void CPledgeAllegienceAction::AddDetailLines(CNewListBox& box)
{
    const ActionSides sides = GetActionSides();
    // The local country is needed below for IsIndependent, so without it no line is added at all.
    if (sides.local == nullptr) {
        return;
    }
    const double prestige = CTQCountry::GetPledgeAllegianceCost().GetPrestige();
    // Without a viewed ruler the name is empty, but the cost line is still shown.
    const std::string viewedName = sides.viewedRuler != nullptr ? sides.viewedRuler->GetFullName() : std::string();
    AddDivider(box);
    box.AddText(FormatText(LookupText("IW_PLEDGEALLEGIENCE_COST"), prestige, viewedName.c_str()).c_str());
    const CCharacter* liege = sides.ourRuler != nullptr ? sides.ourRuler->GetLiege() : nullptr;
    // The country's independence decides whether the line appears; the ruler's liege only supplies
    // the name, which is empty when he has none.
    if (!sides.local->IsIndependent()) {
        const std::string liegeName = liege != nullptr ? liege->GetFullName() : std::string();
        AddDivider(box);
        box.AddText(FormatText(LookupText("IW_PLEDGEALLEGIENCE_TREACHERY"), liegeName.c_str()).c_str());
    }
}
