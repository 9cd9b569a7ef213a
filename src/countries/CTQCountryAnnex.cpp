/** @file CTQCountryAnnex.cpp The end of a country: its land, court, wars, armies and pending events pass to its annexer or go. */
#include "countries/CTQCountry.h"

#include "core/CTQObjectList.h"
#include "core/GameState.h"
#include "core/TagTable.h"
#include "core/WellKnownIds.h"
#include "countries/CountryObjectList.h"
#include "countries/GlobalWarList.h"
#include "countries/LocalPlayerCountry.h"
#include "events/CScheduler.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/SessionEvents.h"
#include "military/CTQCombat.h"
#include "military/CTQCombatList.h"
#include "military/CTQUnit.h"
#include "military/CWar.h"
#include "realm/CCharacter.h"
#include "realm/CCharacterServer.h"
#include "realm/CTitle.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

/// How long a province taken by annexation keeps its first date ahead.
constexpr int kFirstDateYears = 3;

/// Set while an annexation runs: what it moves around would be walked by a second one.
bool g_annexing = false;

/// Clears the mark however the annexation ends.
class AnnexingMark {
public:
    AnnexingMark() { g_annexing = true; }
    ~AnnexingMark() { g_annexing = false; }
    AnnexingMark(const AnnexingMark&) = delete;
    AnnexingMark& operator=(const AnnexingMark&) = delete;
};

CTQCountry* OwnerOfHome(const CCharacter& character)
{
    const CProvince* home = FindProvince(character.GetHome());
    return home != nullptr ? home->GetOwner() : nullptr;
}

/// Ends every war the ruler fights, clearing the war marks of both sides' countries.
void EndWarsOf(const CCharacter& ruler)
{
    const CList<CWar*>* all = GetGlobalWarList();
    if (all == nullptr) {
        return;
    }
    const CList<CWar*> wars(*all);
    for (CWar* war : wars) {
        if (war->GetAttacker() != &ruler && war->GetDefender() != &ruler) {
            continue;
        }
        CTQCountry* attacker = CCharacter::CountryOf(war->GetAttacker());
        CTQCountry* defender = CCharacter::CountryOf(war->GetDefender());
        if (attacker != nullptr && defender != nullptr) {
            attacker->SetAtWarWith(defender->GetId().number, false);
            defender->SetAtWarWith(attacker->GetId().number, false);
        }
        RemoveGlobalWar(war, WarEnd::kAnnexation);
    }
}

#ifndef NDEBUG
/// The characters without a country found through the courts' index must be those a
/// walk of the whole list finds, in its order, or the run stops.
void CheckCourtless(CCharacterServer& server, const std::vector<CCharacter*>& courtless)
{
    std::vector<CCharacter*> fresh;
    for (CCharacter* character : server.GetCharacters()) {
        if (character->GetCountry() == nullptr) {
            fresh.push_back(character);
        }
    }
    if (fresh != courtless) {
        std::fprintf(stderr, "courts: %zu characters without a country through the index, a fresh walk finds %zu\n",
                     courtless.size(), fresh.size());
        std::abort();
    }
}
#endif

} // namespace

CTQCountry* CTQCountry::FindAnnexDestination(const CCharacter& character, const CTQCountry& annexed, const CTQCountry& annexer,
                            bool courtier)
{
    CTQCountry* const none = GetCountryAt(kNoneSlot);
    CTQCountry* destination = none;
    if (const CCharacter* father = character.GetFather(); father != nullptr && father->GetCountry() != &annexed) {
        destination = father->GetCountry();
    }
    if (const CCharacter* mother = character.GetMother(); mother != nullptr && destination == none) {
        destination = mother->GetCountry() != &annexed ? mother->GetCountry() : OwnerOfHome(character);
    }
    if (destination == none) {
        destination = OwnerOfHome(character);
    }
    if (destination == &annexed) {
        CTQCountry* owner = OwnerOfHome(character);
        destination = owner != nullptr ? owner->GetTopLiege() : nullptr;
    }
    if (destination == nullptr || destination == &annexed || destination == &annexer) {
        return none;
    }
    const CCharacter* ruler = destination->GetRuler();
    if (courtier && ruler != nullptr && ruler->GetReligion() != character.GetReligion()) {
        return none;
    }
    return destination;
}

void CTQCountry::Annex(std::int32_t slot, bool dateFlag)
{
    CTQCountry* const annexed = GetCountryAt(slot);
    if (slot == kRebelSlot || g_annexing || annexed == nullptr) {
        return;
    }
    const bool inherits = annexed->WillInherit();
    if (!ReleaseAnnexedRuler(*annexed, inherits)) {
        return;
    }
    if (!SendAwayCourt(*annexed, inherits)) {
        return;
    }
    const AnnexingMark mark;
    TakeOverDemesne(*annexed, dateFlag);
    const CList<std::int32_t> occupied(annexed->controlledProvinces_);
    for (const std::int32_t id : occupied) {
        CProvince* province = FindProvince(id);
        province->SetController(province->GetOwner());
    }
    annexed->DetachAI();
    for (CTQUnit* unit : annexed->units_) {
        if (CProvince* province = unit->GetProvince()) {
            province->RemoveUnit(unit);
        }
    }
    const bool player = annexed->IsLocalPlayer();
    if (!player && GetScheduler() != nullptr) {
        // Its waiting events, to it or from it, are left to drop when their turn comes.
        GetScheduler()->RemoveEventsOf(annexed->GetId());
    }
    for (std::int32_t other = 0; other < kCountrySlotCount; ++other) {
        CTQCountry* country = GetCountryAt(other);
        if (country == nullptr || country == annexed) {
            continue;
        }
        country->RefreshAfterWarChange(annexed != this);
        if (country->IsAI()) {
            country->DropRequestsFrom(slot);
        }
    }
    annexed->willInherit_ = 0;
    annexed->annexed_ = 1;
    if (player) {
        // The player's country stays until the game ends: the annexer has won it.
        auto winner = std::make_unique<CTQWinnerEvent>();
        winner->SetType(CTQEVT_GAME_WINNER);
        winner->SetReceiver(kSystemId);
        winner->Set(CTQWinnerEventData::country, GetId().number);
        ProcessAndDeleteEvent(winner.release());
    } else {
        RemoveAnnexed(*annexed);
    }
    RebuildAllVassals(0);
    if (CCharacterServer* server = CCharacterServer::GetCurrent(); server != nullptr && GetCountryAt(kNoneSlot) != nullptr) {
        // Those of the courts that are gone, the dead too, in list order: the index,
        // where the whole list would be walked.
        const std::vector<CCharacter*> courtless = server->GetCourts().WithoutCountry();
#ifndef NDEBUG
        CheckCourtless(*server, courtless);
#endif
        for (CCharacter* character : courtless) {
            // As in a walk of the list: one whom a move before him has seated is left.
            if (character->GetCountry() == nullptr) {
                character->SetCountry(GetCountryAt(kNoneSlot));
            }
        }
#ifndef NDEBUG
        // Nor may a move have unseated one the walk would have met later.
        CheckCourtless(*server, {});
#endif
    }
    if (annexed != this) {
        UpdateCapital();
        RequestRefresh();
    }
}

bool CTQCountry::ReleaseAnnexedRuler(CTQCountry& annexed, bool inherits)
{
    CCharacter* const ruler = annexed.ruler_;
    if (ruler == nullptr) {
        return true;
    }
    if (inherits) {
        ruler->SetCountry(this);
        return true;
    }
    // His titles run from the highest tier down: he gives up those above his counties,
    // and a ruler who still holds a county stays with his land.
    const CList<CTitle*> titles(ruler->GetTitles());
    for (CTitle* title : titles) {
        if (title->IsCounty()) {
            ruler->RebuildDemesne();
            return false;
        }
        title->SetHolder(nullptr);
        ruler->RemoveTitle(*title);
    }
    // His wars end while he still rules the annexed country, so that its enemies' war
    // marks against it clear with them.
    EndWarsOf(*ruler);
    ruler->SetCountry(FindAnnexDestination(*ruler, annexed, *this, false));
    return true;
}

bool CTQCountry::SendAwayCourt(CTQCountry& annexed, bool inherits)
{
    annexed.RebuildMembers();
    annexed.RebuildCourtiers();
    const CList<CCharacter*> courtiers(annexed.courtiers_);
    for (CCharacter* courtier : courtiers) {
        if (inherits) {
            // An heir's realm passes whole: its courtiers keep their titles.
            courtier->SetCountry(this);
            continue;
        }
        const CList<CTitle*> titles(courtier->GetTitles());
        for (CTitle* title : titles) {
            const CTitle* liege = title->GetLiegeTitle();
            if (liege != nullptr && annexed.IsId(static_cast<std::int32_t>(liege->GetIndex()))) {
                title->SetLiege(nullptr);
                title->SetHolder(nullptr);
                courtier->RemoveTitle(*title);
            }
        }
        if (courtier->GetCountry() != &annexed) {
            continue;
        }
        if (!courtier->GetTitles().IsEmpty()) {
            // A country annexing itself keeps going under a courtier who still holds land.
            if (&annexed == this) {
                SetRuler(courtier);
                return false;
            }
            continue;
        }
        courtier->SetCountry(FindAnnexDestination(*courtier, annexed, *this, true));
    }
    return true;
}

void CTQCountry::TakeOverDemesne(CTQCountry& annexed, bool dateFlag)
{
    const CList<std::int32_t> demesne(annexed.GetDemesne());
    for (const std::int32_t id : demesne) {
        CProvince* province = FindProvince(id);
        if (province == nullptr) {
            continue;
        }
        CTQCountry* controller = province->GetController();
        // A third country that occupies the province keeps it.
        CTQCountry* owner = controller != nullptr && IsRealCountryId(controller->GetId().number) && controller != &annexed
            ? controller
            : this;
        // The province changes hands before its county does: the hand-over compares the
        // new owner with the one the county still names.
        const bool changesHands = owner != province->GetOwner();
        province->ChangeOwner(owner);
        CTitle* county = province->GetCountyTitle();
        if (county != nullptr && changesHands && owner->GetRuler() != nullptr) {
            county->SetHolder(owner->GetRuler());
        }
        // What the annexed country still owns the annexer holds, unless rebels or its
        // own enemies hold it.
        controller = province->GetController();
        if (controller != this && province->GetOwner() == &annexed) {
            const bool rebels = (controller != nullptr && controller->IsId(kRebelSlot)) || IsId(kRebelSlot);
            if (!rebels && (controller == nullptr || !IsAtWarWith(controller->GetId().number))) {
                province->SetController(this);
            }
        }
        if (dateFlag && province->GetOwner() == this) {
            CDate first = GetCurrentDate();
            first.AddYears(kFirstDateYears);
            province->SetFirstDate(first);
        }
    }
}

void CTQCountry::RemoveAnnexed(CTQCountry& annexed)
{
    // Its armies go with it; the map no longer shows them.
    for (CTQUnit* unit : annexed.units_) {
        unit->SetBeingDeleted(true);
        unit->QuitCombat();
        delete unit;
    }
    annexed.units_.RemoveAll();
    // The battles its armies left list their sides' countries anew: the annexed
    // country fights in none of them any more.
    ForEachCombat([](CTQCombat& combat) { combat.RebuildCountries(); });
    SetCountryAt(annexed.GetId().number, nullptr);
    // What it still controls goes to the owner, asked once its slot is empty: a county
    // whose holder stays at its court would name the country itself, and a province
    // left controlled by a deleted country leads every later reader into freed memory.
    for (std::int32_t id = 1; id < kProvinceCount; ++id) {
        CProvince* province = FindProvince(id);
        if (province != nullptr && province->GetController() == &annexed) {
            province->SetController(province->GetOwner());
        }
    }
    // The player's windows keep the country they show from day to day.
    if (CTQCountry* local = LocalPlayerCountry()) {
        local->ForgetCountry(annexed);
    }
    if (CTQObjectList* list = GetCountryObjectList()) {
        // Inside the list's own walk the country may be the one running: the list
        // deletes it once the walk is over.
        list->RemoveAndDelete(&annexed);
    }
}
