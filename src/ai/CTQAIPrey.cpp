/** @file CTQAIPrey.cpp A computer country's quieter harm to its enemies: titles grabbed with prestige, excommunications and plots. */
#include "ai/CAIStats.h"
#include "ai/CTQAI.h"

#include "core/ControllerTable.h"
#include "core/CountrySlots.h"
#include "core/TagTable.h"
#include "countries/SlotIndexes.h"
#include "realm/CCharacter.h"
#include "realm/CTitle.h"
#include "realm/ReligionTable.h"
#include "world/CProvince.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

/// The youngest a ruler's partner must be no older than to be worth a plot.
constexpr int kPartnerAgeLimit = 29;
/// A plot is tried when a draw of 0..99 is at most this.
constexpr int kPlotChance = 19;
/// The officials a plot may strike, in the order they are tried; the chaplain never.
constexpr std::array<std::int32_t, 4> kPlotOfficials = {CCharacter::kSpymaster, CCharacter::kMarshal,
                                                        CCharacter::kChancellor, CCharacter::kSteward};

bool HasChristianRuler(const CCharacter* character)
{
    return character != nullptr && IsChristian(character->GetReligion());
}

/// The other country borders it or keeps its capital in the region ("france" ...) of its capital.
bool IsNear(const CTQCountry& self, std::int32_t slot, const CTQCountry& other)
{
    if (self.BordersOn(slot)) {
        return true;
    }
    const CProvince* ours = self.GetCapital();
    const CProvince* theirs = other.GetCapital();
    return ours != nullptr && theirs != nullptr && ours->GetRegionIndex() == theirs->GetRegionIndex();
}

/// Every slot IsNear may answer true for, in slot order.
CSlotSet NearSlots(const CTQCountry& self)
{
    CSlotSet near = self.GetBorderSlots();
    if (const CProvince* ours = self.GetCapital()) {
        near |= GetCapitalRegionSlots(ours->GetRegionIndex());
    }
    return near;
}

} // namespace

void CTQAI::PreyOnEnemies()
{
    const CCharacter* ruler = GetRuler();
    if (!HasChristianRuler(ruler)) {
        return;
    }
    // Titles taken from fellow Christians while the infidel stands at the gate would
    // only weaken the faith's front.
    if (NearSlots(*this).AnyOf([this](std::int32_t slot) {
            const CTQCountry* country = GetCountryAt(slot);
            const CCharacter* other = country != nullptr ? country->GetRuler() : nullptr;
            return country != this && other != nullptr && other->GetReligion() == kReligionMuslim
                && IsNear(*this, slot, *country);
        })) {
        return;
    }
    float budget = ruler->GetScore().GetPrestige();
    // The enemies are often realms we fight: a realm walked again while nothing has been
    // grabbed, so nothing posted and nothing changed, would grab nothing again and leave
    // the budget as it is.
    std::vector<const CTQCountry*> walked;
    bool grabbed = false;
    const auto grabFrom = [&](const CTQCountry& country) {
        if (!grabbed && std::find(walked.begin(), walked.end(), &country) != walked.end()) {
            return;
        }
        walked.push_back(&country);
        grabbed = GrabTitles(country, budget) || grabbed;
    };
    GetAtWarSlots().ForEach([&](std::int32_t slot) {
        const CTQCountry* country = GetCountryAt(slot);
        if (country != nullptr && country != this && IsAtWarWith(slot) && HasChristianRuler(country->GetRuler())) {
            grabFrom(*country);
        }
    });
    for (const CCharacter* enemy : {weakestEnemy_, worstEnemy_}) {
        const CTQCountry* country = HasChristianRuler(enemy) ? CCharacter::CountryOf(enemy) : nullptr;
        if (country != nullptr) {
            grabFrom(*country);
        }
    }
}

float CTQAI::GrabTitlesFrom(const CTQCountry& target, float budget)
{
    GrabTitles(target, budget);
    return budget;
}

bool CTQAI::GrabTitles(const CTQCountry& target, float& budget)
{
    if (budget < 0.0F) {
        budget = -1.0F;
        return false;
    }
    CCharacter* ruler = GetRuler();
    CCharacter* holder = target.GetRuler();
    if (!IsRealCountryId(target.GetId().number) || ruler == nullptr || holder == nullptr) {
        return false;
    }
    bool grabbed = false;
    for (CTitle* title : holder->GetTitles()) {
        // The grab costs the title's claim value. The prestige of most rulers buys not even
        // the poorest county, which is known before the land is valued.
        if (title->GetLeastClaimValue(*this) > budget) {
            continue;
        }
        const float cost = -GetGrabTitleScore(*title).GetPrestige();
        if (ruler->HasClaimOn(*title) || cost > budget) {
            continue;
        }
        budget -= cost;
        grabbed = true;
        ++GetAIStats().titlesGrabbed;
        PostGrabTitleEvent(*ruler, *title);
    }
    return grabbed;
}

void CTQAI::ExcommunicateEnemies()
{
    // An enemy chosen both ways is excommunicated once: his trait arrives only with the
    // event, and the pope would pay for him twice.
    CCharacter* worst = worstEnemy_ != weakestEnemy_ ? worstEnemy_ : nullptr;
    for (CCharacter* enemy : {weakestEnemy_, worst}) {
        if (CCharacter::CountryOf(enemy) != nullptr && CanExcommunicate(*enemy)) {
            enemy->Excommunicate();
        }
    }
}

void CTQAI::DecideAssassinations()
{
    const std::int32_t plotter = GetLastPlotter();
    if (CTQCountry* revenge = plotter != 0 ? GetCountryAt(plotter) : nullptr; revenge != nullptr && revenge != this) {
        AssassinateIn(*revenge);
        return;
    }
    if (GetDifficultySetting() <= 2) {
        return;
    }
    NearSlots(*this).ForEach([this](std::int32_t slot) {
        CTQCountry* country = GetCountryAt(slot);
        if (GetCountryController(slot) == kComputerController || country == nullptr || country == this) {
            return;
        }
        if (country->GetPlotCount() > 1 && country->GetBadboy() >= 2.0F * GetBadboyLimit()
            && IsNear(*this, slot, *country) && !IsAlliedWith(slot) && country->GetTopLiege() != GetTopLiege()) {
            AssassinateIn(*country);
        }
    });
}

void CTQAI::AssassinateIn(CTQCountry& target)
{
    const auto tryPlot = [this](CCharacter* victim) {
        if (victim == nullptr || !CanAssassinate(*victim) || Draw(100) > kPlotChance) {
            return false;
        }
        PostAssassinateEvent(*victim);
        ClearLastPlotter();
        return true;
    };
    if (CCharacter* ruler = target.GetRuler()) {
        if (tryPlot(ruler)) {
            return;
        }
        CCharacter* partner = CRef<CCharacter>(ruler->GetFirstPartnerId()).Get();
        if (partner != nullptr && partner->GetAge() <= kPartnerAgeLimit && tryPlot(partner)) {
            return;
        }
        for (const CRef<CCharacter>& child : ruler->GetChildren()) {
            if (tryPlot(child.Get())) {
                return;
            }
        }
    }
    for (const std::int32_t office : kPlotOfficials) {
        if (tryPlot(target.GetCouncillor(office))) {
            return;
        }
    }
}
