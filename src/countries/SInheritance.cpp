/** @file SInheritance.cpp What an heir receives: the record from its event, the choice of counties and the summary. */
#include "countries/SInheritance.h"

#include "core/CCompositeScore.h"
#include "data/CNewText.h"
#include "events/CTQInheritEvent.h"
#include "military/CWar.h"
#include "realm/CCharacter.h"
#include "realm/CClaim.h"
#include "realm/CModifier.h"
#include "realm/CTitle.h"
#include "realm/TitleTable.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

/// What a county is worth to an heir: the prestige and gold of its province's income.
float CountyValue(const CTitle& county)
{
    // A county title's index doubles as the id of its province.
    const CProvince* province = GetProvince(static_cast<std::int32_t>(county.GetIndex()));
    if (province == nullptr) {
        // A county without a province still takes part in the choice, at value 0.
        return 0.0F;
    }
    const CSimpleScore total = GetProvinceStandsScore(province->GetModifier(), *province).GetTotal();
    return total.GetPrestige() + total.GetGold();
}

bool IsCapitalCounty(const CTitle& county)
{
    const CProvince* province = GetProvince(static_cast<std::int32_t>(county.GetIndex()));
    return province != nullptr && province->IsCapital();
}

/// The most valuable county of the list that passes the test; the first of equals.
template <class Test>
CTitle* MostValuable(const CList<CTitle*>& counties, Test test)
{
    CTitle* best = nullptr;
    float bestValue = 0.0F;
    for (CTitle* county : counties) {
        if (!test(*county)) {
            continue;
        }
        const float value = CountyValue(*county);
        // The null test lets in the first county that passes whatever its value, so counties worth
        // 0 or less can still be chosen. The strict comparison keeps the earlier of equals: values
        // 3, 5, 5 give the second county.
        if (best == nullptr || value > bestValue) {
            best = county;
            bestValue = value;
        }
    }
    return best;
}

/// The titles sorted by tier, highest first, equal tiers in their given order; ids that
/// name no title are left out.
CList<CTitle*> SortedByTier(const std::vector<CTitle*>& titles)
{
    std::vector<CTitle*> sorted;
    // Nulls go before the sort, because the comparison dereferences both titles.
    std::copy_if(titles.begin(), titles.end(), std::back_inserter(sorted), [](const CTitle* t) { return t != nullptr; });
    std::stable_sort(sorted.begin(), sorted.end(), [](const CTitle* a, const CTitle* b) { return CompareTitleTiers(*a, *b); });
    CList<CTitle*> list;
    for (CTitle* title : sorted) {
        list.AddTail(title);
    }
    return list;
}

/// The text of the key, then the names of the titles.
std::string NamedTitles(const char* key, const std::vector<CTitle*>& titles)
{
    return std::string(LookupText(key)) + " " + CCharacter::GetTitleNamesText(SortedByTier(titles));
}

/// The key's text between two blanks, as the summary joins its last names and its parts.
std::string AndText()
{
    return std::string(" ") + LookupText("MSG_AND") + " ";
}

} // namespace

SInheritance::SInheritance(const CTQEvent& event)
{
    using D = CTQInheritEventData;
    const CTQInheritEvent record(event);
    government_ = record.Get(D::government);
    score_ = record.Get(D::score);
    // The three counts come from the sender; the entry count bounds what is read.
    std::uint32_t remaining = record.Get(D::count);
    // One index runs on through all three lists, so the ids must lie in the event as titles, then
    // claims, then wars.
    std::uint32_t entry = 0;
    for (const auto& [count, list] : {std::pair{D::titles, &titles_}, std::pair{D::claims, &claims_},
                                      std::pair{D::wars, &wars_}}) {
        // Each list takes its own count or what is left of the total, whichever is less. With a
        // total of 5 and counts of 3, 4 and 2, the titles get 3 ids, the claims 2 and the wars
        // none.
        const std::uint32_t taken = std::min(record.Get(count), remaining);
        for (std::uint32_t i = 0; i < taken; ++i) {
            list->AddTail(record.Get(D::ids.At(entry++)));
        }
        remaining -= taken;
    }
}

std::uint32_t SInheritance::GetIdBytes() const
{
    return (titles_.GetCount() + claims_.GetCount() + wars_.GetCount()) * kIdBytes;
}

bool SInheritance::IsWorthSending() const
{
    constexpr float kLeast = 0.01F;
    // The amounts are compared with their sign, so a negative score alone does not count.
    return score_.GetGold() > kLeast || score_.GetPrestige() > kLeast || score_.GetPiety() > kLeast ||
           !titles_.IsEmpty() || !wars_.IsEmpty() || !claims_.IsEmpty();
}

// Each call moves one county, so repeated calls work through the list by preference. The second
// choice looks at the titles already in the record, so higher titles must be added before this is
// called for it to have any effect.
void SInheritance::TakeBestCounty(CList<CTitle*>& counties)
{
    CTitle* chosen = nullptr;
    for (CTitle* county : counties) {
        if (IsCapitalCounty(*county)) {
            chosen = county;
        }
    }
    if (chosen == nullptr) {
        chosen = MostValuable(counties, [this](const CTitle& county) {
            const CTitle* liege = county.GetLiegeTitle();
            return liege != nullptr && titles_.Contains(liege->GetId());
        });
    }
    if (chosen == nullptr) {
        chosen = MostValuable(counties, [](const CTitle&) { return true; });
    }
    // Only an empty list leaves no choice here; the record and the list then stay as they are.
    if (chosen == nullptr) {
        return;
    }
    titles_.AddTail(chosen->GetId());
    counties.Remove(chosen);
}

const char* SInheritance::GetText(const CCharacter* character) const
{
    // One buffer serves every record, so a caller that needs two summaries at once must copy the
    // first.
    static char buffer[kTextSize];
    constexpr std::size_t kLongest = kTextSize - 1;
    constexpr const char* kTail = "...........";

    std::vector<std::string> parts;
    if (!titles_.IsEmpty()) {
        std::vector<CTitle*> titles;
        for (const CTQID& id : titles_) {
            // An id that names no title gives null, which SortedByTier leaves out.
            titles.push_back(GetTitleById(id));
        }
        parts.push_back(NamedTitles("MSG_TITLES", titles));
    }
    if (!titles_.IsEmpty() && !claims_.IsEmpty()) {
        parts.emplace_back("; ");
    }
    if (!claims_.IsEmpty()) {
        std::vector<CTitle*> titles;
        for (const CTQID& id : claims_) {
            const CClaim* claim = GetClaimById(id);
            titles.push_back(claim != nullptr ? claim->GetTitle() : nullptr);
        }
        parts.push_back(NamedTitles("MSG_CLAIMS", titles));
    }
    if (!wars_.IsEmpty() && (!claims_.IsEmpty() || !titles_.IsEmpty())) {
        parts.emplace_back("; ");
    }
    if (!wars_.IsEmpty()) {
        std::string wars = std::string(LookupText("MSG_WARS")) + " ";
        std::uint32_t left = wars_.GetCount();
        for (const CTQID& id : wars_) {
            const CWar* war = CRef<CWar>(id).Get();
            const CCharacter* opponent = war != nullptr ? war->GetOpponent(character) : nullptr;
            wars += opponent != nullptr ? opponent->GetFullName() : "";
            --left;
            // The separator depends on how many wars are still to come. Three wars read "A, B and
            // C": 2 left gives a comma, 1 left the joining word, 0 left nothing.
            wars += left == 1 ? AndText() : left > 1 ? ", " : "";
        }
        parts.push_back(wars);
    }
    // The joining word needs something before it; a record without ids shows the gold alone.
    if (!titles_.IsEmpty() || !claims_.IsEmpty() || !wars_.IsEmpty()) {
        parts.push_back(AndText());
    }
    parts.push_back(std::to_string(static_cast<int>(score_.GetGold())) + " " + LookupText("SCOREGOLD"));

    std::string text;
    for (const std::string& part : parts) {
        // The loop stops only once the text is over the limit, so the check below can tell a text
        // to be cut from one that fits exactly.
        if (text.size() > kLongest) {
            break;
        }
        text += part;
    }
    if (text.size() > kLongest) {
        // 8191 less the 11 dots keeps 8180 characters; with the dots and the terminator the text
        // fills the 8192 bytes exactly.
        text.resize(kLongest - std::strlen(kTail));
        text += kTail;
    }
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return buffer;
}

void InheritanceAddTitle(SInheritance& inheritance, CTQID title)
{
    inheritance.GetTitles().AddTail(title);
}
