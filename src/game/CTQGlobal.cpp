/** @file CTQGlobal.cpp The global game data: its block, its event handling and its daily and monthly passes. */
#include "game/CTQGlobal.h"

#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "core/SkipBlock.h"
#include "core/TagTable.h"
#include "countries/AvailableStrength.h"
#include "countries/CCrusade.h"
#include "countries/CPapacy.h"
#include "countries/CRelation.h"
#include "countries/CRelations.h"
#include "countries/CTQCountry.h"
#include "countries/GlobalWarList.h"
#include "countries/InstalledRequestQueue.h"
#include "data/CLString.h"
#include "data/CLSymbol.h"
#include "data/CScriptReader.h"
#include "data/CopyText.h"
#include "data/DebugLog.h"
#include "data/FatalError.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"
#include "events/CTQTimer.h"
#include "events/EventTypes.h"
#include "events/ScriptEvents.h"
#include "events/SystemReceivers.h"
#include "game/ChannelTable.h"
#include "military/CDivision.h"
#include "military/CTQCombatServer.h"
#include "military/CTQUnit.h"
#include "military/CTQUnitServer.h"
#include "military/CWar.h"
#include "realm/CCharacter.h"
#include "realm/CCharacterServer.h"
#include "realm/CTitle.h"
#include "realm/DeathMarks.h"
#include "realm/LivingCounts.h"
#include "realm/TitleTable.h"
#include "scenario/CTQScenarioInformation.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>

namespace {

/// The dead are kept this many days for their heirs' and the histories' sake.
constexpr std::int32_t kDaysDeadBeforePurge = 360;

CTQGlobal* g_global = nullptr;
/// Set when the game file's global block holds "desc", so the save writes it back.
std::uint32_t g_fantasyMarker = 0;
std::uint32_t g_verificationSwitch = 0;

/// A progress line of the save and the day step, written only while debugging.
void Progress(const char* line)
{
    if (IsDebugFlagSet()) {
        LogSaveDebug("%s", line);
    }
}

bool IsSlot(std::int32_t slot)
{
    return slot >= 0 && slot < kCountrySlotCount;
}

std::size_t Index(std::int32_t slot)
{
    return static_cast<std::size_t>(slot);
}

/// Calls the function with every country of the table, in slot order.
template <typename Function>
void ForEachCountry(Function function)
{
    for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
        if (CTQCountry* country = GetCountryAt(slot)) {
            function(*country);
        }
    }
}

/// The country's slot in the war tables; -1 for a country outside them.
std::int32_t SlotOf(const CTQCountry* country)
{
    if (country == nullptr || !IsSlot(country->GetId().number)) {
        return -1;
    }
    return country->GetId().number;
}

/// The holder of the title above the title; null when there is none.
const CCharacter* LiegeHolder(const CTitle* title)
{
    const CTitle* liegeTitle = title->GetLiegeTitle();
    return liegeTitle != nullptr ? liegeTitle->GetHolder() : nullptr;
}

/// The two sides' countries of a war that takes part in the war tables: both sides
/// present and at courts of the table. Otherwise both null.
std::pair<CTQCountry*, CTQCountry*> WarringCountries(const CWar& war)
{
    CTQCountry* attacker = CCharacter::CountryOf(war.GetAttacker());
    CTQCountry* defender = CCharacter::CountryOf(war.GetDefender());
    if (SlotOf(attacker) < 0 || SlotOf(defender) < 0) {
        return {nullptr, nullptr};
    }
    return {attacker, defender};
}

void AddLevy(CTQCountry& country, float levy)
{
    country.SetLevyTotal(country.GetLevyTotal() + levy);
    country.SetRealmLevyTotal(country.GetRealmLevyTotal() + levy);
}

/// Adds a province's levy to its owner and to every country up the liege chain of the
/// owner's ruler. A liege rules a country of his own, so a chain longer than the
/// country table has gone round in a circle: the walk stops there.
void AddLevyUpTheChain(CTQCountry& owner, float levy)
{
    AddLevy(owner, levy);
    const CCharacter* character = owner.GetRuler();
    for (std::int32_t step = 0; character != nullptr && step < kCountrySlotCount; ++step) {
        CCharacter* liege = character->GetLiege();
        if (liege == nullptr || liege == character) {
            return;
        }
        if (CTQCountry* country = liege->GetCountry()) {
            AddLevy(*country, levy);
        }
        character = liege;
    }
}

/// An unmarried adult woman at a real court.
bool IsBride(const CCharacter& character)
{
    if (character.GetGender() != CCharacter::kFemale || !character.IsAdult()) {
        return false;
    }
    const CTQID partner = character.GetFirstPartnerId();
    if (!(partner == CTQID{}) && CRef<CCharacter>(partner).Get() != nullptr) {
        return false;
    }
    const CTQCountry* country = character.GetCountry();
    return country != nullptr && IsRealCountryId(country->GetId().number);
}

/// A dead character whom nothing refers to any more and who died long enough ago.
bool IsForgotten(CCharacter& character, std::int32_t today)
{
    return !character.IsAlive() && !character.IsRuler() && character.GetTitles().IsEmpty() &&
           character.GetClaims().IsEmpty() && today - character.GetDeathDate().GetOrdinal() > kDaysDeadBeforePurge &&
           character.GetFather() == nullptr && character.GetMother() == nullptr &&
           character.GetChildren().IsEmpty() && character.GetSpouses().IsEmpty();
}

void VerifyCharacter(CCharacter& character)
{
    const CTQID id = character.GetId();
    if (!character.IsAlive()) {
        if (character.GetCommandedUnit() != nullptr) {
            FatalError("Dead character id(%d, %d) commands a regiment!", id.type, id.number);
        }
        return;
    }
    if (!character.IsRuler()) {
        return;
    }
    if (character.GetCourtPosition() > CCharacter::kCourtier) {
        FatalError("Ruler character id(%d, %d) has a court position!", id.type, id.number);
    }
    const CTitle* primary = character.GetPrimaryTitle();
    if (primary == nullptr) {
        return;
    }
    const CCharacter* liege = LiegeHolder(primary);
    for (const CTitle* title : character.GetTitles()) {
        const CCharacter* holder = LiegeHolder(title);
        if (holder != liege && holder != &character) {
            FatalError("Ruler character id(%d, %d) has multiple lieges!", id.type, id.number);
        }
    }
}

/// Calls the function with every division of every unit of every country with a real
/// id, in slot, unit and division order.
template <typename Function>
void ForEachRealDivision(Function function)
{
    ForEachCountry([&function](CTQCountry& country) {
        if (!IsRealCountryId(country.GetId().number)) {
            return;
        }
        for (const auto* unit = country.GetUnits().GetHead(); unit != nullptr; unit = unit->next) {
            if (unit->deleted != 0 || unit->data == nullptr) {
                continue;
            }
            for (const auto* division = unit->data->GetHead(); division != nullptr; division = division->next) {
                if (division->deleted == 0 && division->data != nullptr) {
                    function(country, *division->data);
                }
            }
        }
    });
}

/// Most lists of allies are empty: the look at the head spares the call.
void EmptyAllies(CCharacter& character)
{
    CList<CCharacter*>& allies = character.GetAllies();
    if (allies.GetHead() != nullptr) {
        allies.RemoveAll();
    }
}

#ifndef NDEBUG
/// The table kept from day to day must be the one a walk of every character the
/// list keeps would make, and the emptying through the alliances must leave no
/// character with allies: a fresh walk says so, or the run stops.
void CheckLivingTable(CIndexedList<CCharacter*>& characters, const std::vector<CCharacter*>& living, std::uint32_t women)
{
    std::vector<CCharacter*> fresh;
    std::uint32_t freshWomen = 0;
    characters.ForEachKept([&](CCharacter* character) {
        if (character->IsAlive() && !character->IsReservedCharacter()) {
            fresh.push_back(character);
            freshWomen += character->GetGender() == CCharacter::kFemale ? 1 : 0;
        }
    });
    if (fresh != living || freshWomen != women) {
        std::fprintf(stderr, "living table: %zu kept (%u women), a fresh walk finds %zu (%u women)\n", living.size(),
                     women, fresh.size(), freshWomen);
        std::abort();
    }
    for (const auto* node = characters.GetHead(); node != nullptr; node = node->next) {
        if (node->deleted == 0 && node->data->GetAllies().GetHead() != nullptr) {
            std::fprintf(stderr, "living table: (%u, %d) kept allies outside every alliance\n",
                         static_cast<unsigned>(node->data->GetId().type), static_cast<int>(node->data->GetId().number));
            std::abort();
        }
    }
}
#endif

/// The marks of a valid truce or alliance between its two parties in both countries,
/// and for an alliance each party in the other's allies.
void MarkRelation(const CRelation& relation, CCharacter* first, CCharacter* second)
{
    const std::uint32_t type = relation.GetType();
    if (type != CRelation::kTruce && type != CRelation::kAlliance) {
        return;
    }
    CTQCountry* firstCountry = CCharacter::CountryOf(first);
    CTQCountry* secondCountry = CCharacter::CountryOf(second);
    if (firstCountry != nullptr && secondCountry != nullptr) {
        if (type == CRelation::kTruce) {
            firstCountry->SetTruceWith(secondCountry->GetId().number);
            secondCountry->SetTruceWith(firstCountry->GetId().number);
        } else {
            firstCountry->SetAlliedWith(secondCountry->GetId().number);
            secondCountry->SetAlliedWith(firstCountry->GetId().number);
        }
    }
    if (type == CRelation::kAlliance && first != nullptr && second != nullptr) {
        first->GetAllies().AddTail(second);
        second->GetAllies().AddTail(first);
    }
}

/// The statement's value must open a block.
void ExpectBlock(const CScriptReader& reader)
{
    RequireBlock(reader, "No Left Curly");
}

} // namespace

CTQGlobal::CTQGlobal()
{
    for (std::size_t slot = 0; slot < ranking_.size(); ++slot) {
        ranking_[slot].slot = static_cast<std::uint32_t>(slot);
    }
}

CTQGlobal::~CTQGlobal()
{
    DeleteWars();
    SetScenarioInfo(nullptr);
}

void CTQGlobal::SetName(const char* name)
{
    CopyText(name_, name);
}

void CTQGlobal::SetScenarioInfo(std::unique_ptr<CTQScenarioInformation> info)
{
    if (scenarioInfo_ != nullptr) {
        scenarioInfo_->Release();
    }
    scenarioInfo_ = std::move(info);
}

void CTQGlobal::Init()
{
    // The first figure reads the looks of every army, so they are read once, at start-up.
    if (unitSprite_ == nullptr) {
        unitSprite_ = MakeSharedUnitSprite();
    }
    SetCharacterServer(nullptr);
    titleServer_ = nullptr;
    SetCombatServer(nullptr);
    SetUnitServer(nullptr);
    realmRequestHandler_ = nullptr;
    gameEventServer_ = nullptr;
    SetRequestQueue(nullptr);
    SetScenarioInfo(std::make_unique<CTQScenarioInformation>());
}

void CTQGlobal::SetCharacterServer(CCharacterServer* server)
{
    // Only a server held here was plugged in by it: without one the channel may be
    // someone else's.
    if (server == nullptr && characterServer_ != nullptr) {
        SetChannelHandler(HostChannel::Characters, nullptr);
        GetSystemReceivers().characters = nullptr;
    }
    characterServer_ = server;
    livingFollowed_ = nullptr;
    if (server == nullptr) {
        return;
    }
    SetChannelHandler(HostChannel::Characters, [](CTQEvent* event) {
        CCharacterServer* held = g_global != nullptr ? g_global->GetCharacterServer() : nullptr;
        return held != nullptr ? held->HandleEvent(event) : 0;
    });
    GetSystemReceivers().characters = [this](CTQEvent* event) {
        return SendEventToAllCharacters(event, GetLivingCharacters());
    };
}

void CTQGlobal::SetCombatServer(CTQCombatServer* server)
{
    if (server == nullptr && combatServer_ != nullptr) {
        SetChannelHandler(HostChannel::Combats, nullptr);
        SetInstalledCombatServer(nullptr);
    }
    combatServer_ = server;
    if (server == nullptr) {
        return;
    }
    SetChannelHandler(HostChannel::Combats, [](CTQEvent* event) {
        CTQCombatServer* held = g_global != nullptr ? g_global->GetCombatServer() : nullptr;
        return held != nullptr ? held->HandleEvent(event) : 0;
    });
    SetInstalledCombatServer(server);
}

void CTQGlobal::SetUnitServer(CTQUnitServer* server)
{
    if (server == nullptr && unitServer_ != nullptr) {
        SetChannelHandler(HostChannel::Units, nullptr);
        SetInstalledUnitServer(nullptr);
    }
    unitServer_ = server;
    if (server == nullptr) {
        return;
    }
    SetChannelHandler(HostChannel::Units, [](CTQEvent* event) {
        CTQUnitServer* held = g_global != nullptr ? g_global->GetUnitServer() : nullptr;
        return held != nullptr ? held->HandleEvent(event) : 0;
    });
    SetInstalledUnitServer(server);
}

void CTQGlobal::SetRequestQueue(CRequestQueue* queue)
{
    if (queue == nullptr && requestQueue_ != nullptr) {
        SetChannelHandler(HostChannel::RequestQueue, nullptr);
        SetInstalledRequestQueue(nullptr);
    }
    requestQueue_ = queue;
    if (queue == nullptr) {
        return;
    }
    SetChannelHandler(HostChannel::RequestQueue, [](CTQEvent* event) {
        CRequestQueue* held = g_global != nullptr ? g_global->GetRequestQueue() : nullptr;
        return held != nullptr ? RequestQueueHandleEvent(*held, event) : 0;
    });
    SetInstalledRequestQueue(queue);
}

void CTQGlobal::Release()
{
    FreeUnitSpriteSet();
    unitSprite_.reset();
    brides_.RemoveAll();
    ++bridesVersion_;
    SetScenarioInfo(nullptr);
}

CList<CWar*>& CTQGlobal::GetWars()
{
    NoteGlobalWarsChanged();
    return wars_;
}

void CTQGlobal::DeleteWars()
{
    wars_.Unlock();
    for (CWar* war : wars_) {
        delete war;
    }
    wars_.RemoveAll();
    NoteGlobalWarsChanged();
}

void CTQGlobal::DeleteListeners()
{
    listeners_.Unlock();
    for (CTQObj* listener : listeners_) {
        delete listener;
    }
    listeners_.RemoveAll();
}

int CTQGlobal::Read(CScriptReader& reader)
{
    g_fantasyMarker = 0;
    while (ReadBlockStatement(reader, "Globals : unexpected end of file")) {
        switch (reader.GetLhs().id) {
        case kw_desc:
            g_fantasyMarker = 1;
            if (reader.GetRhs().id == kTokenOpen) {
                SkipBlock(reader, "Globals : unexpected end of file");
            }
            break;
        case kw_startdate:
            ExpectBlock(reader);
            startDate_.Read(reader);
            if (CTQTimer* timer = GetTimer()) {
                timer->SetDate(startDate_);
            }
            break;
        case kw_enddate:
            ExpectBlock(reader);
            endDate_.Read(reader);
            break;
        case kw_war: {
            ExpectBlock(reader);
            auto* war = new CWar;
            wars_.AddTail(war);
            war->Read(reader);
            NoteGlobalWarsChanged();
            break;
        }
        case kw_flags:
            ExpectBlock(reader);
            flags_.Read(reader);
            break;
        case kw_papacy:
            ExpectBlock(reader);
            if (CPapacy* papacy = GetPapacy()) {
                papacy->Read(reader);
            } else {
                SkipBlock(reader, "Globals : unexpected end of file");
            }
            break;
        case kw_crusade:
            ExpectBlock(reader);
            if (CCrusade* crusade = GetCrusade()) {
                crusade->Read(reader);
            } else {
                SkipBlock(reader, "Globals : unexpected end of file");
            }
            break;
        default:
            reader.ScriptError("Globals : Unexpected field");
        }
    }
    return 0;
}

CLSList* CTQGlobal::Write()
{
    auto* block = new CLSList;
    CDate today = GetCurrentDate();
    block->Add(new CLSymbol(kw_startdate, today.Write()));
    block->Add(new CLSymbol(kw_enddate, endDate_.Write()));
    if (g_fantasyMarker != 0) {
        block->Add(new CLSymbol(kw_desc, new CLString("fantasy")));
    }
    Progress("Saving:   -top of global\n");

    for (const auto* node = wars_.GetHead(); node != nullptr; node = node->next) {
        CWar* war = node->data;
        if (node->deleted == 0 && war->GetAttacker() != nullptr && war->GetDefender() != nullptr) {
            block->Add(new CLSymbol(kw_war, war->Write()));
        }
    }
    Progress("Saving:   -wars written\n");

    block->Add(new CLSymbol(kw_flags, flags_.Write()));
    Progress("Saving:   -flags written\n");

    if (CPapacy* papacy = GetPapacy()) {
        block->Add(new CLSymbol(kw_papacy, papacy->Write()));
    }
    Progress("Saving:   -papacy written\n");

    if (CCrusade* crusade = GetCrusade()) {
        block->Add(new CLSymbol(kw_crusade, crusade->Write()));
    }
    Progress("Saving:   -crusades written\n");
    return block;
}

int CTQGlobal::HandleEvent(CTQEvent* event)
{
    switch (event->GetType()) {
    case CTQEVT_GAME_STARTED:
        RebuildLivingTable();
        RebuildRelationTables();
        UpdateMonthlyTables();
        UpdateRanking();
        UpdateWarTables();
        break;
    case CTQEVT_TIMER_DAY:
        RunDailyPhases();
        break;
    case CTQEVT_TIMER_MONTH:
        UpdateRanking();
        UpdateMonthlyTables();
        break;
    case CTQEVT_SET_FLAG:
    case CTQEVT_INC_FLAG:
        HandleFlagEvent(*event);
        break;
    default:
        break;
    }
    return listeners_.HandleEvent(event);
}

void CTQGlobal::HandleFlagEvent(const CTQEvent& event)
{
    // Read through a copy of the record: whatever class the event came as, a short
    // record reads as an empty name, which names no flag.
    const CTQFlagEvent flag(event);
    const std::string name(flag.Get(CTQFlagEventData::name));
    const std::int32_t value = flag.Get(CTQFlagEventData::value);
    if (event.GetType() == CTQEVT_SET_FLAG) {
        flags_.Set(name.c_str(), value);
    } else {
        flags_.AddTo(name.c_str(), value);
    }
}

void CTQGlobal::RunDailyPhases()
{
    struct Phase {
        const char* progress;
        void (CTQGlobal::*work)();
    };
    static constexpr Phase kPhases[] = {
        {"TimerDay: GLOBAL-Phase 1\n", &CTQGlobal::RebuildLivingTable},
        {"TimerDay: GLOBAL-Phase 2\n", &CTQGlobal::RebuildRelationTables},
        {"TimerDay: GLOBAL-Phase 3\n", &CTQGlobal::UpdateWarTables},
        {"TimerDay: GLOBAL-Phase 4\n", &CTQGlobal::VerifyGameState},
        {"TimerDay: GLOBAL-Phase 5\n", &CTQGlobal::KillEmptyDivisions},
        {"TimerDay: GLOBAL-Phase 6\n", nullptr},
    };
    for (const Phase& phase : kPhases) {
        Progress(phase.progress);
        if (phase.work != nullptr) {
            (this->*phase.work)();
        }
    }
}

void CTQGlobal::RebuildLivingTable()
{
    std::vector<CCharacter*> marks;
    const bool marksComplete = TakeDeathMarks(marks);
    if (characterServer_ == nullptr) {
        living_.clear();
        livingCount_ = 0;
        livingWomen_ = 0;
        livingFollowed_ = nullptr;
        return;
    }
    CIndexedList<CCharacter*>& characters = characterServer_->GetCharacters();
    // Only a death set or posted makes a kept character answer otherwise: on a day the
    // walk asks those alone and the newcomers, and touches no one else.
    if (livingFollowed_ != &characters || !marksComplete || !PatchLivingTable(characters, marks)) {
        living_.clear();
        tableWomen_ = 0;
        // The dead never live again: once the walk has seen a character dead and
        // emptied his allies, it leaves him out.
        characters.VisitKept([this](CCharacter* character, auto) {
            EmptyAllies(*character);
            return KeepLiving(character);
        });
        livingFollowed_ = &characters;
    }
    livingCount_ = static_cast<std::uint32_t>(living_.size());
    livingWomen_ = tableWomen_;
    // Allies come from alliances only, and an alliance leaves the list only in the
    // relation pass that follows this walk: the parties of the listed alliances are
    // all who can have allies since the last walk of everyone, so that the day's walk
    // reads no other list of allies.
    if (CRelations* relations = GetRelationList()) {
        relations->ForEachKept([](CRelation* relation) {
            if (relation->GetType() != CRelation::kAlliance) {
                return;
            }
            for (CCharacter* party : {relation->GetPrimary(), relation->GetSecondary()}) {
                if (party != nullptr) {
                    EmptyAllies(*party);
                }
            }
        });
    }
#ifndef NDEBUG
    CheckLivingTable(characters, living_, tableWomen_);
#endif
}

bool CTQGlobal::PatchLivingTable(CIndexedList<CCharacter*>& characters, std::span<CCharacter* const> marks)
{
    std::vector<CCharacter*> dead;
    const auto recheck = [&dead](CCharacter* character, auto) {
        if (character->IsAlive()) {
            return true;
        }
        dead.push_back(character);
        return false;
    };
    // The newcomers come behind the kept, as in a whole walk: those who die are taken
    // out below without moving the others.
    if (!characters.VisitChanged(marks, recheck, [this](CCharacter* character, auto) { return KeepLiving(character); })) {
        return false;
    }
    if (!dead.empty()) {
        std::sort(dead.begin(), dead.end(), std::less<>());
        std::erase_if(living_, [this, &dead](CCharacter* character) {
            if (!std::binary_search(dead.begin(), dead.end(), character, std::less<>())) {
                return false;
            }
            if (character->GetGender() == CCharacter::kFemale) {
                --tableWomen_;
            }
            return true;
        });
    }
    return true;
}

bool CTQGlobal::KeepLiving(CCharacter* character)
{
    if (!character->IsAlive()) {
        return false;
    }
    if (!character->IsReservedCharacter()) {
        AddLiving(character);
    }
    return true;
}

void CTQGlobal::AddLiving(CCharacter* character)
{
    // Beyond the table's room the living are only counted, so that the verification
    // sees the excess.
    living_.push_back(character);
    if (character->GetGender() == CCharacter::kFemale) {
        ++tableWomen_;
    }
}

void CTQGlobal::RebuildRelationTables()
{
    ForEachCountry([](CTQCountry& country) { country.ClearTruceAndAllianceMarks(); });
    CRelations* relations = GetRelationList();
    if (relations == nullptr) {
        return;
    }
    // A marriage marks nothing and stays listed when it ends: the pass looks at it
    // once. Truces and alliances it sees every day until they end.
    relations->VisitKept([relations](CRelation* relation, CList<CRelation*>::Position position) {
        if (relation->GetType() == CRelation::kMarriage) {
            return false;
        }
        CCharacter* primary = relation->GetPrimary();
        CCharacter* secondary = relation->GetSecondary();
        if (relation->IsValidBetween(primary, secondary)) {
            MarkRelation(*relation, primary, secondary);
            return true;
        }
        for (CCharacter* party : {primary, secondary}) {
            if (party != nullptr) {
                party->RemoveRelation(relation);
            }
        }
        relations->RemoveNode(position);
        delete relation;
        return false;
    });
}

void CTQGlobal::UpdateWarTables()
{
    warCount_.fill(0);
    availableStrength_.fill(0.0F);
    ForEachCountry([this](CTQCountry& country) {
        if (const std::int32_t slot = SlotOf(&country); slot >= 0) {
            availableStrength_[Index(slot)] = country.GetMilitaryStrength();
        }
        country.ClearWarMarks();
    });

    // Every mark was cleared above, so an ended war needs no clearing of its own:
    // clearing its two countries' marks here would also wipe those of a newer war
    // between the same two countries that came earlier in the list.
    wars_.Lock();
    for (auto* node = wars_.GetHead(); node != nullptr; node = node->next) {
        CWar* war = node->data;
        if (node->deleted != 0) {
            continue;
        }
        if (!war->IsActive()) {
            wars_.RemoveNode(CList<CWar*>::Position(node));
            NoteGlobalWarsChanged();
            delete war;
            continue;
        }
        const auto [attacker, defender] = WarringCountries(*war);
        if (attacker == nullptr) {
            continue;
        }
        attacker->SetAtWar(true);
        defender->SetAtWar(true);
        attacker->SetAtWarWith(SlotOf(defender), true);
        defender->SetAtWarWith(SlotOf(attacker), true);
        attacker->SetAtWarWithReligion(war->GetDefender()->GetReligion(), true);
        defender->SetAtWarWithReligion(war->GetAttacker()->GetReligion(), true);
        ++warCount_[Index(SlotOf(attacker))];
        ++warCount_[Index(SlotOf(defender))];
    }
    wars_.Unlock();

    // Each war binds as much of both sides as the weaker side can spend on it.
    for (CWar* war : wars_) {
        const auto [attacker, defender] = WarringCountries(*war);
        if (attacker == nullptr) {
            continue;
        }
        const std::size_t a = Index(SlotOf(attacker));
        const std::size_t d = Index(SlotOf(defender));
        const float bound = std::min(attacker->GetMilitaryStrength() / static_cast<float>(warCount_[a]),
                                     defender->GetMilitaryStrength() / static_cast<float>(warCount_[d]));
        availableStrength_[a] -= bound;
        availableStrength_[d] -= bound;
    }
}

void CTQGlobal::VerifyGameState()
{
    if (g_verificationSwitch == 0) {
        return;
    }
    if (livingCount_ > kLivingCapacity) {
        FatalError("Too many characters are alive!");
    }
    if (characterServer_ != nullptr) {
        for (const auto* node = characterServer_->GetCharacters().GetHead(); node != nullptr; node = node->next) {
            if (node->deleted == 0) {
                VerifyCharacter(*node->data);
            }
        }
    }
    ForEachRealDivision([](CTQCountry&, CDivision& division) {
        const CCharacter* commander = division.GetOwner();
        if (commander == nullptr || commander->IsReservedCharacter() || commander->GetCommandedUnit() == &division) {
            return;
        }
        FatalError("Regiment id(%d, %d) and Character id(%d, %d) mismatch, maybe one character leads multiple regiments!",
                   division.GetId().type, division.GetId().number, commander->GetId().type,
                   commander->GetId().number);
    });
}

void CTQGlobal::KillEmptyDivisions()
{
    if (!IsServer() || CDivision::CountBelowOneTroop() == 0) {
        return;
    }
    // Collected first: a kill runs at once and takes the division out of its unit.
    std::vector<std::pair<CTQCountry*, CDivision*>> empty;
    ForEachRealDivision([&empty](CTQCountry& country, CDivision& division) {
        if (division.IsBelowOneTroop()) {
            empty.emplace_back(&country, &division);
        }
    });
    for (const auto& [country, division] : empty) {
        country->PostKillDivisionEvent(division, 0, 0);
    }
}

void CTQGlobal::UpdateMonthlyTables()
{
    brides_.RemoveAll();
    ++bridesVersion_;
    for (CCharacter* character : GetLivingCharacters()) {
        if (IsBride(*character)) {
            brides_.AddTail(character);
        }
    }

    ForEachCountry([](CTQCountry& country) {
        country.SetLevyTotal(0.0F);
        country.SetRealmLevyTotal(0.0F);
    });
    for (std::int32_t id = 0; id < kProvinceCount; ++id) {
        const CProvince* province = GetProvince(id);
        if (province == nullptr) {
            break; // no map loaded, no provinces
        }
        if (CTQCountry* owner = province->GetOwner()) {
            AddLevyUpTheChain(*owner, province->GetLevyTotal());
        }
    }
    // A whole realm shares one figure.
    ForEachCountry([](CTQCountry& country) {
        if (!country.IsIndependent()) {
            country.SetRealmLevyTotal(country.GetTopLiege()->GetRealmLevyTotal());
        }
    });
}

void CTQGlobal::UpdateRanking()
{
    for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
        CTQCountry* country = GetCountryAt(slot);
        float power = -1.0F;
        if (country != nullptr && IsRealCountryId(country->GetId().number)) {
            power = country->GetRealmPower();
        }
        // A power that is no number would break the order of the sort.
        ranking_[Index(slot)] = RankingEntry{static_cast<std::uint32_t>(slot), std::isnan(power) ? -1.0F : power};
    }
    std::stable_sort(ranking_.begin(), ranking_.end(),
                     [](const RankingEntry& a, const RankingEntry& b) { return a.power > b.power; });
}

void CTQGlobal::PurgeDeadCharacters()
{
    if (characterServer_ == nullptr) {
        return;
    }
    const std::int32_t today = GetCurrentDate().GetOrdinal();
    CList<CCharacter*>& characters = characterServer_->GetCharacters();
    characters.Lock();
    for (auto* node = characters.GetHead(); node != nullptr; node = node->next) {
        CCharacter* character = node->data;
        if (node->deleted == 0 && IsForgotten(*character, today)) {
            characters.RemoveNode(CList<CCharacter*>::Position(node));
            ForgetHolder(*character);
            delete character;
        }
    }
    characters.Unlock();
}

std::uint16_t CTQGlobal::GetWarCount(std::int32_t slot) const
{
    return IsSlot(slot) ? warCount_[Index(slot)] : 0;
}

float CTQGlobal::GetAvailableStrength(std::int32_t slot) const
{
    return IsSlot(slot) ? availableStrength_[Index(slot)] : 0.0F;
}

std::span<CCharacter* const> CTQGlobal::GetLivingCharacters() const
{
    return std::span<CCharacter* const>(living_.data(), std::min(livingCount_, kLivingCapacity));
}

CTQGlobal* GetGlobal()
{
    return g_global;
}

CTQGlobal* CreateGlobal()
{
    DeleteGlobal();
    g_global = new CTQGlobal;
    // The values kept beside the global data start as at the start of the process.
    g_fantasyMarker = 0;
    g_verificationSwitch = 0;
    SetGameStartDate(&g_global->GetStartDate());
    GetSystemReceivers().global = [](CTQEvent* event) { return g_global != nullptr ? g_global->HandleEvent(event) : 0; };
    SetAvailableStrengthQuery([](std::int32_t slot) { return g_global->GetAvailableStrength(slot); });
    SetGlobalWarList(&g_global->GetWars());
    SetWarTablesUpdate([] { g_global->UpdateWarTables(); });
    SetLivingCountsQuery([] { return LivingCounts{g_global->GetLivingCount(), g_global->GetLivingWomen()}; });
    SetLivingWomanCounter([] { g_global->AddLivingWoman(); });
    return g_global;
}

void DeleteGlobal()
{
    if (g_global == nullptr) {
        return;
    }
    g_global->SetCharacterServer(nullptr);
    g_global->SetRequestQueue(nullptr);
    GetSystemReceivers().global = nullptr;
    SetAvailableStrengthQuery(nullptr);
    SetGlobalWarList(nullptr);
    SetWarTablesUpdate(nullptr);
    SetLivingCountsQuery(nullptr);
    SetLivingWomanCounter(nullptr);
    SetGameStartDate(nullptr);
    delete g_global;
    g_global = nullptr;
}

std::uint32_t GetVerificationSwitch()
{
    return g_verificationSwitch;
}

void SetVerificationSwitch(std::uint32_t on)
{
    g_verificationSwitch = on;
}
