/** @file CTQCountryDay.cpp The country's day: rates, war dates, strength and realm counters, its armies' day, the filling of courts and the computer rulers' debts. */
#include "countries/CTQCountry.h"

#include "core/ControllerTable.h"
#include "core/CountrySlots.h"
#include "core/GameRandom.h"
#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "core/TagTable.h"
#include "core/WellKnownIds.h"
#include "countries/CPapacy.h"
#include "data/DebugLog.h"
#include "events/CharacterEvents.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/ForwardEventToList.h"
#include "events/SystemReceivers.h"
#include "military/CDivision.h"
#include "military/CMilitaryComposition.h"
#include "military/CTQUnit.h"
#include "realm/CCharacter.h"
#include "realm/LivingCounts.h"
#include "realm/ReligionTable.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

#include <array>
#include <cstddef>
#include <iterator>

namespace {

void TracePhase(const CTQCountry& country, char phase)
{
    if (IsDebugFlagSet()) {
        LogSaveDebug("TimerDay: %s - phase %c\n", country.GetName(), phase);
    }
}

/// One of the provinces of the list is coastal.
bool ControlsCoast(CTQCountry& country)
{
    for (const std::int32_t id : country.GetControlledProvinces()) {
        const CProvince* province = FindProvince(id);
        if (province != nullptr && province->IsCoastal()) {
            return true;
        }
    }
    return false;
}

/// The papacy's court keeps to men unless it has enough of them: a country of the pope's
/// controller, or the papal realm, whose courtiers are less than 51 % men (counted, not
/// a rounded share). An empty court is not strict.
bool IsStrictCourt(CTQCountry& country)
{
    const CPapacy* papacy = GetPapacy();
    const CCharacter* controller = papacy != nullptr ? papacy->GetController() : nullptr;
    const bool papal = country.IsId(kPapalSlot) || (controller != nullptr && controller->GetCountry() == &country);
    if (!papal) {
        return false;
    }
    std::size_t courtiers = 0;
    std::size_t men = 0;
    for (const CCharacter* courtier : country.GetCourtiers()) {
        ++courtiers;
        if (courtier->GetGender() == CCharacter::kMale) {
            ++men;
        }
    }
    return courtiers > 0 && men * 100 < courtiers * 51;
}

/// The last character of the pool of one of the two cultures (and a man for a strict
/// court); null when none fits.
CCharacter* FindCourtier(CList<CCharacter*>& pool, std::int32_t culture, std::int32_t capitalCulture, bool strict)
{
    CCharacter* found = nullptr;
    for (auto* node = pool.GetHead(); node != nullptr; node = node->next) {
        CCharacter* candidate = node->data;
        if (node->deleted != 0 || (candidate->GetCulture() != culture && candidate->GetCulture() != capitalCulture)) {
            continue;
        }
        if (!strict || candidate->GetGender() == CCharacter::kMale) {
            found = candidate;
        }
    }
    return found;
}

/// Asks the character server for a new character at the court: its sex and kind are
/// drawn here, then its id and the seed every machine draws it from.
void PostCourtCharacter(const CTQCountry& court)
{
    const LivingCounts counts = GetLivingCounts();
    const std::uint32_t gender = CTQCountry::ChooseCourtGender(GameRand() % 100, counts.living, counts.women);
    if (gender == CCharacter::kFemale) {
        CountNewLivingWoman();
    }
    const std::uint32_t kind = CTQCountry::ChooseCourtKind(gender, GameRand() % 100);
    const CTQID id = NewDynamicId();
    const auto seed = static_cast<std::uint32_t>(GameRand());

    using D = CTQCharacterCreationEventData;
    const CCharacter& ruler = *court.GetRuler();
    auto* create = new CTQCharacterCreationEvent;
    create->SetType(CTQEVT_CHARACTER_CREATION);
    create->SetReceiver(kCharacterServerId);
    create->Set(D::country, court.GetId());
    create->Set(D::seed, seed);
    const std::uint32_t values[] = {static_cast<std::uint32_t>(court.GetCapitalId()), gender, kind,
                                    static_cast<std::uint32_t>(ruler.GetReligion()),
                                    static_cast<std::uint32_t>(ruler.GetCulture())};
    for (std::size_t i = 0; i < std::size(values); ++i) {
        create->Set(D::values.At(i), values[i]);
    }
    create->Set(D::character, id);
    // The machine names itself by no id of its own: the null id, which nothing answers.
    create->Set(D::parent, kNullId);
    QueueEventOnServer(create);
}

} // namespace

int CTQCountry::TimerDay(CTQEvent* event)
{
    TracePhase(*this, 'a');
    ClampBudgetRates();
    (IsAtWar() ? lastWar_ : lastPeace_) = GetCurrentDate();
    if (ruler_ != nullptr) {
        ruler_->RebuildDemesne();
    }

    TracePhase(*this, 'b');
    UpdateMilitaryStrength();
    CountHeathenDemesne();
    UpdateRealmFlag();

    TracePhase(*this, 'c');
    ForwardEventToUnits(event);

    TracePhase(*this, 'd');
    FillCourts();

    TracePhase(*this, 'e');
    ClearComputerDebt();
    return 0;
}

int CTQCountry::ForwardEventToUnits(CTQEvent* event)
{
    const std::uint32_t type = event->GetType();
    switch (type) {
    case CTQEVT_TIMER_MONTH:
    case CTQEVT_TIMER_YEAR:
    case CTQEVT_REFRESHWINDOWS:
    case CTQEVT_GAME_STARTED:
        return static_cast<int>(type);
    default:
        return ForwardEventToList(units_, event);
    }
}

void CTQCountry::UpdateMilitaryStrength()
{
    float strength = 0.0F;
    for (CTQUnit* unit : units_) {
        for (const CDivision* division : *unit) {
            const CMilitaryComposition troops = division->GetComposition();
            std::array<float, kTroopTypeCount> attack{};
            std::array<float, kTroopTypeCount> defence{};
            division->GetAttackAndDefence(attack, defence);
            for (int type = 0; type < kTroopTypeCount; ++type) {
                const auto slot = static_cast<std::size_t>(type);
                strength += static_cast<float>(troops.GetCount(type)) * attack[slot] * defence[slot];
            }
        }
    }
    militaryStrength_ = strength;
}

void CTQCountry::CountHeathenDemesne()
{
    heathenCount_ = 0;
    if (ruler_ == nullptr || ruler_->GetReligion() < 0 || ruler_->GetReligion() > kReligionOrthodox) {
        return;
    }
    for (const std::int32_t id : ruler_->GetDemesne()) {
        const CProvince* province = FindProvince(id);
        if (province != nullptr && province->GetReligion() > kReligionOrthodox) {
            ++heathenCount_;
        }
    }
}

void CTQCountry::UpdateRealmFlag()
{
    realmCoastal_ = 0;
    CTQCountry* top = GetTopLiege();
    if (ControlsCoast(*top)) {
        realmCoastal_ = 1;
        return;
    }
    for (const std::int32_t slot : top->GetVassals()) {
        CTQCountry* vassal = GetCountryAt(slot);
        if (vassal == nullptr) {
            continue;
        }
        if (ControlsCoast(*vassal)) {
            realmCoastal_ = 1;
            return;
        }
        for (const std::int32_t subSlot : vassal->GetVassals()) {
            CTQCountry* subVassal = GetCountryAt(subSlot);
            if (subVassal != nullptr && ControlsCoast(*subVassal)) {
                realmCoastal_ = 1;
                return;
            }
        }
    }
}

void CTQCountry::FillCourts()
{
    if (!IsId(kNoneSlot)) {
        return;
    }
    for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
        CTQCountry* court = GetCountryAt(slot);
        if (court == nullptr || !IsRealCountryId(slot) || court->ruler_ == nullptr) {
            continue;
        }
        // Most courts are full: what would choose their newcomers is read only for the
        // others.
        std::int32_t vacancies = court->GetCourtVacancies();
        if (vacancies <= 0) {
            continue;
        }
        const std::int32_t culture = court->ruler_->GetCulture();
        const CProvince* capital = court->GetCapital();
        const std::int32_t capitalCulture = capital != nullptr ? capital->GetCulture() : culture;
        const bool strict = IsStrictCourt(*court);
        while (vacancies > 0 && !members_.IsEmpty()) {
            CCharacter* found = FindCourtier(members_, culture, capitalCulture, strict);
            if (found == nullptr) {
                break;
            }
            // Out of the pool first: he leaves it whatever his own record says.
            RemoveCharacter(found);
            found->SetCountry(court);
            --vacancies;
        }
        for (; IsServer() && vacancies > 0; --vacancies) {
            PostCourtCharacter(*court);
        }
    }
}

std::uint32_t CTQCountry::ChooseCourtGender(int roll, std::uint32_t living, std::uint32_t women)
{
    if (roll > 60) {
        return CCharacter::kFemale;
    }
    return women < living / 2 ? CCharacter::kFemale : CCharacter::kMale;
}

std::uint32_t CTQCountry::ChooseCourtKind(std::uint32_t gender, int roll)
{
    struct Band {
        int last; ///< the highest roll of the band
        std::uint32_t kind;
    };
    static constexpr Band kMen[] = {{19, 2}, {39, 3}, {59, 4}, {79, 5}, {99, 1}};
    static constexpr Band kWomen[] = {{24, 5}, {54, 3}, {74, 4}, {99, 1}};
    const auto pick = [roll](const auto& bands) {
        for (const Band& band : bands) {
            if (roll <= band.last) {
                return band.kind;
            }
        }
        return bands[std::size(bands) - 1].kind;
    };
    return gender == CCharacter::kFemale ? pick(kWomen) : pick(kMen);
}

void CTQCountry::ClearComputerDebt()
{
    if (ruler_ == nullptr || GetCountryController(GetId().number) != kComputerController) {
        return;
    }
    const float gold = GetRulerScore().GetGold();
    if (gold < 0.0F) {
        ruler_->AddScore(CSimpleScore(-gold, 0.0F, 0.0F));
    }
}
