/** @file CTQCountryLaws.cpp When a country may change its laws, what a change costs its vassals and estates, and the preview the realm window shows. */
#include "countries/CTQCountry.h"

#include "core/FormatDate.h"
#include "core/GameState.h"
#include "data/CNewText.h"
#include "data/FormatText.h"
#include "events/CountryEvents.h"
#include "realm/CCharacter.h"
#include "realm/CLawType.h"
#include "realm/CStandsTuple.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

#include <array>
#include <cstddef>
#include <string>

namespace {

// The three law groups that carry a date. Their numbers are also the indices into lawDates_, so
// they must stay contiguous from 0, and a new dated group needs a larger array as well as a wider
// IsDatedGroup.
constexpr std::int32_t kSuccessionGroup = 0;
constexpr std::int32_t kAuthorityGroup = 1;
constexpr std::int32_t kChurchGroup = 2;

/// The group of law 0..14; none for any other number.
std::int32_t GroupOf(int law)
{
    const CLawType* type = GetLawType(law);
    return type != nullptr ? type->GetGroup() : CLawType::kNoGroup;
}

// Guards every use of lawDates_ in this file; a group outside 0..2 has no slot there.
bool IsDatedGroup(std::int32_t group)
{
    return group >= kSuccessionGroup && group <= kChurchGroup;
}

/// The prestige and piety of moving from one church law (row) to another (column),
/// both 11..14.
constexpr std::array<std::array<std::array<float, 2>, 4>, 4> kChurchLawCosts = {{
    {{{0.0F, 0.0F}, {100.0F, 25.0F}, {50.0F, 25.0F}, {200.0F, 0.0F}}},
    {{{25.0F, 100.0F}, {0.0F, 0.0F}, {25.0F, 50.0F}, {50.0F, 25.0F}}},
    {{{25.0F, 50.0F}, {50.0F, 25.0F}, {0.0F, 0.0F}, {100.0F, 25.0F}}},
    {{{0.0F, 200.0F}, {25.0F, 50.0F}, {25.0F, 100.0F}, {0.0F, 0.0F}}},
}};

/// The law of group 1 that a change to `law` gives up, tested in the order that decides
/// the change's effect; 0 for none (re-enacting the law in force gives nothing up).
int AuthorityLawGivenUp(const CLawTuple& laws, int law)
{
    // The first held law that differs from the new one wins, so the order matters if several are
    // held. Going from feudal contract to popular law gives up feudal contract; enacting popular
    // law while only popular law is held returns 0.
    for (int held : {kRoyalPrerogativeLaw, kFeudalContractLaw, kTraditionalCustomLaw, kPopularLaw}) {
        if (law != held && laws.GetLaw(held)) {
            return held;
        }
    }
    return 0;
}

/// Adds the change to the estates of every province of a copy of the demesne.
void ChangeDemesneEstates(const CList<std::int32_t>& demesne, const CStandsTuple& change)
{
    // Walking a copy keeps the loop independent of changes to the demesne list while AddLoyalty
    // runs.
    const CList<std::int32_t> copy = demesne;
    for (const std::int32_t id : copy) {
        if (CProvince* province = FindProvince(id)) {
            province->AddLoyalty(change);
        }
    }
}

} // namespace

CDate CTQCountry::GetLawDate(std::int32_t group) const
{
    return IsDatedGroup(group) ? lawDates_[static_cast<std::size_t>(group)] : CDate();
}

void CTQCountry::SetLawDate(std::int32_t group, const CDate& date)
{
    if (IsDatedGroup(group)) {
        lawDates_[static_cast<std::size_t>(group)] = date;
    }
}

// The wait belongs to the group, not to the single law: enacting one law holds back the others of
// its group too. A succession law enacted in 1100 frees its group in 1120, an authority or church
// law in 1105. A law without a dated group gets a default date.
CDate CTQCountry::GetNextLawChangeDate(int law) const
{
    const std::int32_t group = GroupOf(law);
    if (!IsDatedGroup(group)) {
        return CDate();
    }
    CDate next = GetLawDate(group);
    next.AddYears(group == kSuccessionGroup ? 20 : 5);
    return next;
}

// The comparison is strict, so the change is already allowed on the very day the wait ends.
bool CTQCountry::CanChangeLaw(int law) const
{
    return !(GetNextLawChangeDate(law) > GetCurrentDate());
}

// Gives the cost as positive amounts to be lost, with gold 0. Moving from law 11 to law 14 reads
// row 0, column 3: 200 prestige and no piety; the way back reads row 3, column 0: 200 piety and no
// prestige. The cost is zero for a law outside the church group, for the law already held, and
// when no church law is held.
CSimpleScore CTQCountry::GetChurchLawChangeCost(int law) const
{
    if (law < kRegalSupremacyLaw || law > kChurchSupremacyLaw) {
        return CSimpleScore();
    }
    for (int current = kRegalSupremacyLaw; current <= kChurchSupremacyLaw; ++current) {
        if (HasLaw(current)) {
            const auto& cost = kChurchLawCosts[static_cast<std::size_t>(current - kRegalSupremacyLaw)]
                                              [static_cast<std::size_t>(law - kRegalSupremacyLaw)];
            return CSimpleScore(0.0F, cost[0], cost[1]);
        }
    }
    return CSimpleScore();
}

// The pointer leads into one static string shared by all countries, so it must be used or copied
// before the next call. A change that is still barred gives only the date it becomes possible; a
// law with no effect to report gives an empty string.
const char* CTQCountry::GetLawChangeEffectText(int law) const
{
    static std::string text;
    text.clear();
    const CDate next = GetNextLawChangeDate(law);
    if (next > GetCurrentDate()) {
        char date[kFormattedDateSize];
        FormatDate(date, sizeof(date), next);
        text = FormatText(LookupText("IW_REALM_CANNOT_CHANGE_LAW_YET"), static_cast<const char*>(date));
        return text.c_str();
    }
    switch (GroupOf(law)) {
    case kSuccessionGroup:
        text = std::string(LookupText("IW_REALM_SUCCESSION_LAW_CHANGE_EFFECT")) + "\n";
        break;
    case kAuthorityGroup: {
        // Indexed by distance from kRoyalPrerogativeLaw, so the keys must keep the numeric order
        // of the four authority laws, and each must match the penalty OnInstituteLaw applies for
        // that law.
        static constexpr const char* kGivenUpKeys[] = {
            "IW_REALM_ANTAGONIZE_SONS", "IW_REALM_ANTAGONIZE_VASSALS", "IW_REALM_ANTAGONIZE_ALL_MODERATLY",
            "IW_REALM_ANTAGONIZE_BURGERS_AND_PEASANTS"};
        const int givenUp = AuthorityLawGivenUp(laws_, law);
        if (givenUp != 0) {
            text = std::string(LookupText(kGivenUpKeys[givenUp - kRoyalPrerogativeLaw])) + "\n";
        }
        break;
    }
    case kChurchGroup: {
        const CSimpleScore cost = GetChurchLawChangeCost(law);
        // The threshold leaves out zero costs: a move from 11 to 12 shows both lines, 100 prestige
        // and 25 piety, while 11 to 14 shows prestige alone.
        if (cost.GetPrestige() > 0.001F) {
            text += FormatText(LookupText("IW_REALM_PRESTIGE_LOST"), static_cast<double>(cost.GetPrestige())) + "\n";
        }
        if (cost.GetPiety() > 0.001F) {
            text += FormatText(LookupText("IW_REALM_PIETY_LOST"), static_cast<double>(cost.GetPiety())) + "\n";
        }
        break;
    }
    default:
        break;
    }
    return text.c_str();
}

// Restarts the group's wait, applies the loyalty penalties, clamps the rates and only then puts
// the law in force. A church law takes neither penalty branch, so it changes no loyalty here.
int CTQCountry::OnInstituteLaw(CTQEvent* event)
{
    // The law's number comes from another machine and indexes the law table.
    const int law = CTQIntCountryEvent(*event).Get(CTQIntCountryEventData::value);
    if (!IsLawIndex(law)) {
        return 3;
    }
    const CLawTuple oldLaws = laws_;
    const CCharacter* const ruler = ruler_;
    const std::int32_t group = GroupOf(law);
    // Happens even when the law is already in force, so enacting it again restarts the wait.
    SetLawDate(group, GetCurrentDate());

    // Reaches only the rulers of this country's own vassals, not vassals of vassals; empty slots
    // and countries without a ruler are passed over.
    const auto eachVassalRuler = [this](const auto& action) {
        for (const std::int32_t slot : GetVassals()) {
            const CTQCountry* vassal = GetCountryAt(slot);
            if (vassal != nullptr && vassal->GetRuler() != nullptr) {
                action(*vassal->GetRuler());
            }
        }
    };
    if (group == kSuccessionGroup) {
        eachVassalRuler([](CCharacter& vassal) { vassal.AddLoyalty(-0.5F); });
        ChangeDemesneEstates(GetDemesne(), CStandsTuple(0.0F, 0.0F, -0.2F, -0.2F));
    } else if (group == kAuthorityGroup) {
        // The penalty depends on the law given up, not on the one gained: replacing feudal
        // contract costs 0.2 loyalty with every vassal ruler, whichever law follows.
        switch (AuthorityLawGivenUp(oldLaws, law)) {
        case kRoyalPrerogativeLaw:
            eachVassalRuler([ruler](CCharacter& vassal) {
                // Without the null test, a country with no ruler would match every vassal whose
                // father or mother is unknown.
                if (ruler != nullptr && (vassal.GetFather() == ruler || vassal.GetMother() == ruler)) {
                    vassal.AddLoyalty(-0.3F);
                }
            });
            break;
        case kFeudalContractLaw:
            eachVassalRuler([](CCharacter& vassal) { vassal.AddLoyalty(-0.2F); });
            break;
        case kTraditionalCustomLaw:
            ChangeDemesneEstates(GetDemesne(), CStandsTuple(-0.1F, -0.1F, -0.1F, -0.1F));
            break;
        case kPopularLaw:
            ChangeDemesneEstates(GetDemesne(), CStandsTuple(-0.2F, -0.2F, 0.0F, 0.0F));
            break;
        default:
            break;
        }
    }
    // The rates follow the laws they were set under; the new law's bounds apply from
    // the next daily clamp.
    ClampBudgetRates();
    laws_.SetLaw(law);
    return 3;
}
