/** @file CTQAIMobilization.cpp How a computer country raises its levies and vassal hosts, and disbands them at peace. */
#include "ai/CAIStats.h"
#include "ai/CTQAI.h"

#include "core/CountrySlots.h"
#include "military/CDivision.h"
#include "military/CMilitaryComposition.h"
#include "military/CTQUnit.h"
#include "military/CWar.h"
#include "realm/CCharacter.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

/// What a target calls for when every levy must march.
constexpr std::int32_t kEveryLevy = 9999;
/// A levy is raised once its province has this share of its full strength again.
constexpr float kRaiseShare = 0.66F;
/// The least levy a steppe realm's province must have to be raised.
constexpr float kSteppeLevy = 500.0F;

} // namespace

// The result is a division count that DecideMobilization compares with what the country has. It is
// built in three ways: threats counted at peace, demesne size while only a vassal fights, and
// enemy strength in a war of its own.
std::int32_t CTQAI::GetDivisionTarget(bool& outnumbered)
{
    outnumbered = false;
    const std::int32_t self = GetId().number;
    const auto divisions = static_cast<std::int32_t>(GetUnits().CountDivisions());
    const CList<std::int32_t>& demesne = GetDemesne();
    if (!IsAtWar() && vassalAtWar_ == 0) {
        std::int32_t threatened = 0;
        for (const std::int32_t id : demesne) {
            CProvince* province = GetProvince(id);
            if (province == nullptr) {
                continue;
            }
            // A province occupied or under another's control counts once and its units are not
            // looked at. Otherwise each hostile unit counts, so three enemy armies in one province
            // add three. With no threat the sum is 0, which lets DecideMobilization disband.
            if (province->GetOccupied() > 0.0F || province->GetController() != this) {
                ++threatened;
                continue;
            }
            for (const CTQUnit* unit : province->GetUnits()) {
                const CTQCountry* owner = unit->GetOwnerCountry();
                threatened += owner != nullptr && owner->IsAtWarWith(self) ? 1 : 0;
            }
        }
        return threatened;
    }
    const auto provinces = static_cast<std::int32_t>(demesne.GetCount());
    // The base never falls below the divisions already standing: 5 provinces with 3 divisions give
    // 5, with 7 divisions they give 7.
    std::int32_t target = std::max(provinces, divisions);
    // One extra is asked for only when the divisions already match the provinces and strength is
    // low, so 5 provinces with 5 divisions give 6.
    target += GetAvailableStrength() < 1000.0F && divisions >= provinces ? 1 : 0;
    if (!IsAtWar()) {
        return target;
    }
    // A war with a steppe realm calls for every levy.
    if (IsAtWarWith(kGoldenHordeSlot) || IsAtWarWith(kIlkhanateSlot) || IsMongol()) {
        target += kEveryLevy;
    }
    // Troops are summed over the opponents of all wars, but one of their countries must be at war
    // with this one for the total to matter.
    if (IsIndependent() && !IsMongol()) {
        float enemyTroops = 0.0F;
        bool enemyFights = false;
        const CCharacter* ruler = GetRuler();
        for (CWar* war : GetWars()) {
            const CCharacter* enemy = war->GetOpponent(ruler);
            const CTQCountry* country = enemy != nullptr ? enemy->GetCountry() : nullptr;
            if (country != nullptr) {
                enemyTroops += country->GetUnits().GetTotalTroops();
                enemyFights = enemyFights || country->IsAtWarWith(self);
            }
        }
        if (!enemyFights) {
            // This replaces the sum instead of adding to it, so a steppe call made above is
            // dropped too, and DecideMobilization may then disband in the middle of a war.
            target = 0;
        } else if (GetUnits().GetTotalTroops() < 1.3F * enemyTroops) {
            // Against 10000 enemy troops anything below 13000 of our own lands here. The flag is
            // what later opens the way to the vassal hosts.
            target += kEveryLevy;
            outnumbered = true;
        }
    }
    return target;
}

void CTQAI::DisbandOneDivision()
{
    CDivision* chosen = nullptr;
    float best = 0.0F;
    for (CTQUnit* unit : GetUnits()) {
        const CProvince* province = unit->GetProvince();
        const bool abroad = province == nullptr || province->GetOwner() != this;
        for (CDivision* division : *unit) {
            const std::int32_t troops = division->GetTotalTroops();
            // Small divisions go first: 500 troops score 2, 2000 score 0.5. The test for more than
            // 1 avoids a division by zero and caps the score at 1000.
            float score = troops > 1 ? 1000.0F / static_cast<float>(troops) : 1000.0F;
            score /= division->IsMercenary() ? 100.0F : 1.0F;
            // The bonus is far above the cap of 1000, so a division outside the country's own land
            // goes before one at home, whatever their sizes.
            score += abroad ? 99999.0F : 0.0F;
            if (chosen == nullptr || score > best) {
                chosen = division;
                best = score;
            }
        }
    }
    if (chosen == nullptr) {
        return;
    }
    // The unit, its count and its id are read before the kill event, because neither pointer may
    // be used after it.
    CTQUnit* unit = chosen->GetUnit();
    const bool last = unit != nullptr && unit->GetDivisionCount() == 1;
    const CTQID unitId = unit != nullptr ? unit->GetId() : CTQID{};
    ++GetAIStats().divisionsDisbanded;
    PostKillDivisionEvent(chosen, 1, 0);
    // The kill runs at once; the army it emptied may be gone already.
    if (CTQUnit* emptied = last ? FindUnit(unitId) : nullptr) {
        PostRequestDisbandUnitEvent(*emptied);
    }
}

void CTQAI::DecideMobilization()
{
    bool outnumbered = false;
    const std::int32_t target = GetDivisionTarget(outnumbered);
    auto divisions = static_cast<std::int32_t>(GetUnits().CountDivisions());
    // One division goes per call, so an army shrinks step by step. At war this needs a target of
    // exactly 0.
    if (target < divisions && (target == 0 || !IsAtWar()) && !IsMongol()) {
        DisbandOneDivision();
        return;
    }
    if (target <= divisions) {
        return;
    }
    const bool mongol = IsMongol();
    // A copy: a raised levy may change the demesne's list on the way.
    const CList<std::int32_t> demesne = GetDemesne();
    for (const std::int32_t id : demesne) {
        // The count is a running tally raised with each posted event, not read again from the
        // units.
        if (divisions >= target) {
            break;
        }
        CProvince* province = GetProvince(id);
        if (province == nullptr || province->GetDivision() != nullptr) {
            continue;
        }
        const float current = static_cast<float>(province->GetCurrentRegimentSize().GetTotal());
        const float full = static_cast<float>(province->GetMaximumRegimentSize().GetTotal());
        if (mongol && current < kSteppeLevy) {
            continue;
        }
        // A province with almost no levy gets 0.5, which is below kRaiseShare, so it is passed
        // over without dividing by zero. With 700 of 1000 men the share is 0.7 and the levy may be
        // raised.
        const float share = full <= 1.0F ? 0.5F : current / full;
        if (share > kRaiseShare && CanMobilizeProvince(id)) {
            ++GetAIStats().leviesRaised;
            PostMobilizeProvinceEvent(id, 0);
            ++divisions;
        }
    }
    // Outnumbered is set only together with kEveryLevy, so from here on the target is at least
    // 9999 and in practice the vassals run out before the count reaches it.
    if (divisions >= target || !outnumbered || !IsAtWar()) {
        return;
    }
    // The most loyal vassals are asked first.
    constexpr std::array<std::pair<float, float>, 3> bands = {{{0.8F, 2.0F}, {0.6F, 0.8F}, {0.3F, 0.6F}}};
    const CTQCountryList vassals = GetVassals();
    for (const auto& [low, high] : bands) {
        for (const std::int32_t slot : vassals) {
            if (divisions >= target) {
                return;
            }
            CTQCountry* vassal = GetCountryAt(slot);
            const CCharacter* ruler = vassal != nullptr ? vassal->GetRuler() : nullptr;
            // The lower bound is excluded and the upper one included, so a loyalty of 0.8 belongs
            // to the second band and no vassal fits two. A vassal at 0.3 or less is not asked.
            if (ruler == nullptr || ruler->GetLoyalty() <= low || ruler->GetLoyalty() > high) {
                continue;
            }
            if (CanMobilizeHost(*vassal) && !vassal->IsAtWar() && !HasRequestWith(vassal)) {
                ++GetAIStats().sent[CAIStats::kHost];
                RequestMobilizeHost(*vassal, 1);
                // The host's size is not known yet, so one division per province of the vassal is
                // assumed.
                divisions += static_cast<std::int32_t>(vassal->GetDemesne().GetCount());
            }
        }
    }
}
