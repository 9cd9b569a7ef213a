/** @file CWar.cpp A war's parties, battles and block, and the questions other parts of the game ask of it. */
#include "military/CWar.h"

#include "core/CFileIdHold.h"
#include "core/CLID.h"
#include "core/CRef.h"
#include "core/CountrySlots.h"
#include "core/GameState.h"
#include "core/ReadIdentity.h"
#include "core/WellKnownIds.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "countries/GlobalWarList.h"
#include "data/CLLiteral.h"
#include "data/CLSymbol.h"
#include "data/CScriptReader.h"
#include "data/DebugLog.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"
#include "events/CombatEvents.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/SystemReceivers.h"
#include "military/CBattleResult.h"
#include "realm/CCharacter.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

#include <utility>

namespace {

// The id blocks inside the war's block are read with this text too, so a stray key in either is
// reported in the same words.
constexpr const char* kUnknownKey = "unknown lhs in scenario file (war)";
constexpr const char* kEndOfFile = "War : unexpected end of file";
/// A war in which nothing happens for longer than this is stale.
constexpr std::int32_t kStaleDays = 360;

/// Where the battle record lies in the record of event 480.
constexpr std::size_t kBattleOffset = CTQBattleResultEventData::battle.offset;

/// Whether the country controls a province that the other owns.
bool Occupies(CTQCountry& country, const CTQCountry* other)
{
    // The other country must not be null: it would match every province whose GetOwner() is null.
    // HasOccupations checks both countries before it asks. An id without a province is passed
    // over.
    for (const std::int32_t id : country.GetControlledProvinces()) {
        if (const CProvince* province = GetProvince(id); province != nullptr && province->GetOwner() == other) {
            return true;
        }
    }
    return false;
}

/// Whether a listed slot holds a country that the character rules.
bool ListHoldsRuler(const CList<std::int32_t>& slots, const CCharacter* ruler)
{
    // A missing party must match nothing: without this test, a listed country whose GetRuler() is
    // null would compare equal to him.
    if (ruler == nullptr) {
        return false;
    }
    for (const std::int32_t slot : slots) {
        if (const CTQCountry* country = GetCountryAt(slot); country != nullptr && country->GetRuler() == ruler) {
            return true;
        }
    }
    return false;
}

/// Appends to the list the ids of the wars of the ruler's country in which the ruler
/// faces the opponent.
void AddWarsAgainst(CList<CTQID>& ids, const CCharacter* ruler, const CCharacter* opponent)
{
    const CTQCountry* country = ruler != nullptr ? ruler->GetCountry() : nullptr;
    // Wars hang on the country, so they count as this character's own only while he is its ruler.
    if (country == nullptr || country->GetRuler() != ruler) {
        return;
    }
    for (const CWar* war : country->GetWars()) {
        // GetOpponent works out the other side of that particular war, so the ruler may be
        // attacker in one match and defender in the next.
        if (war->GetOpponent(ruler) == opponent) {
            ids.AddTail(war->GetId());
        }
    }
}

} // namespace

CWar::CWar() = default;

CWar::CWar(CTQID attacker, CTQID defender) : startDate_(GetCurrentDate()), attacker_(attacker), defender_(defender)
{
}

CWar::~CWar()
{
    // The list holds plain pointers, so each battle is deleted by hand. Merge empties the list of
    // the war it removes, which keeps the battles it moved from being deleted here.
    for (CBattleResult* result : battleResults_) {
        delete result;
    }
    battleResults_.RemoveAll();
}

int CWar::Read(CScriptReader& reader)
{
    // Set before the loop so that a start date in the block overrides it. Without it, a block that
    // gives none would keep the zero date, from which GetDaysSinceStart and IsStale count.
    startDate_ = GetCurrentDate();
    while (ReadBlockStatement(reader, kEndOfFile)) {
        switch (reader.GetLhs().id) {
        case kw_id:
            SetId(ReadIdBlock(reader, kUnknownKey));
            break;
        case kw_type:
            type_ = reader.IntegerOf<std::int32_t>(reader.GetRhs().text);
            break;
        case kw_startdate:
            RequireBlock(reader);
            startDate_.Read(reader);
            break;
        case kw_attacker:
            attacker_ = ReadIdBlock(reader, kUnknownKey);
            break;
        case kw_defender:
            defender_ = ReadIdBlock(reader, kUnknownKey);
            break;
        case kw_battle_result: {
            RequireBlock(reader);
            // A local is enough because AddBattleResult keeps its own copy. The braces of this
            // case are needed: without them the jump to the default label would cross the
            // initialisation of the result, which C++ forbids.
            CBattleResult result;
            result.Read(reader);
            AddBattleResult(result);
            break;
        }
        default:
            reader.ScriptError(kUnknownKey);
        }
    }
    // A war written without an id could never be found, inherited or ended.
    if (GetId() == kNullId) {
        AssignNewIdAfterFile(*this);
    }
    return 0;
}

CLSList* CWar::Write()
{
    // Asked once, so the three trace lines of one war appear together or not at all.
    const bool trace = IsDebugFlagSet();
    if (trace) {
        LogSaveDebug("Saving (war):   -line 1\n");
    }
    auto* block = new CLSList;
    block->Add(new CLSymbol(kw_id, new CLID(GetId())));
    block->Add(new CLSymbol(kw_type, new CLInteger(type_)));
    block->Add(new CLSymbol(kw_startdate, startDate_.Write()));
    block->Add(new CLSymbol(kw_attacker, new CLID(attacker_)));
    block->Add(new CLSymbol(kw_defender, new CLID(defender_)));
    if (trace) {
        LogSaveDebug("Saving (war):   -line 2\n");
    }
    // Written in list order, and Read appends in the order of the file, so the battle at the tail,
    // from which IsStale counts, is the same after loading.
    for (CBattleResult* result : battleResults_) {
        block->Add(new CLSymbol(kw_battle_result, result->Write()));
    }
    if (trace) {
        LogSaveDebug("Saving (war):   -line 3\n");
    }
    return block;
}

int CWar::HandleEvent(CTQEvent* event)
{
    // The size test comes before the bytes are touched: the record starts at kBattleOffset and
    // takes kRecordSize bytes, so a shorter event could be read past its end. Other event types
    // and events without data are ignored.
    if (event != nullptr && event->GetType() == CTQEVT_BATTLE_RESULT_EVENT && event->GetData() != nullptr
        && event->GetSize() >= kBattleOffset + CBattleResult::kRecordSize) {
        AddBattleResult(CBattleResult::LoadBytes(event->GetData() + kBattleOffset));
    }
    return 0;
}

void CWar::AddBattleResult(const CBattleResult& result)
{
    battleResults_.AddTail(new CBattleResult(result));
}

void CWar::PostBattleResult(const CBattleResult& result)
{
    // Nothing is appended here; the battle enters the list through HandleEvent. A caller that also
    // appended it would count it twice in the war score. The receiver is this war's id, so the war
    // must have its id by now, and the offset must be the one HandleEvent reads from.
    auto* event = new CTQBattleResultEvent;
    event->SetType(CTQEVT_BATTLE_RESULT_EVENT);
    event->SetReceiver(GetId());
    result.StoreBytes(event->GetData() + kBattleOffset);
    QueueEventLocalAndNet(event);
}

std::int32_t CWar::GetDaysSinceStart() const
{
    return GetCurrentDate().GetOrdinal() - startDate_.GetOrdinal();
}

CCharacter* CWar::GetAttacker() const
{
    return CRef<CCharacter>(attacker_).Get();
}

CCharacter* CWar::GetDefender() const
{
    return CRef<CCharacter>(defender_).Get();
}

CCharacter* CWar::GetOpponent(const CCharacter* character) const
{
    // Sides are compared by id, so this works even when the other side can't be found; the result
    // is then null, and callers must allow for it.
    if (character != nullptr && character->GetId() == defender_) {
        return GetAttacker();
    }
    if (character != nullptr && character->GetId() == attacker_) {
        return GetDefender();
    }
    return GetAttacker();
}

bool CWar::HasOccupations() const
{
    CTQCountry* attacker = CCharacter::CountryOf(GetAttacker());
    CTQCountry* defender = CCharacter::CountryOf(GetDefender());
    // Without both countries there is nobody to occupy or be occupied, and Occupies needs a real
    // country on each side.
    if (attacker == nullptr || defender == nullptr) {
        return false;
    }
    return Occupies(*attacker, defender) || Occupies(*defender, attacker);
}

bool CWar::IsStale() const
{
    // The clock restarts with the end of the battle at the tail of the list, so a war declared
    // long ago stays fresh while battles are added.
    const CDate& since = battleResults_.IsEmpty() ? startDate_ : battleResults_.GetTail()->data->end;
    // If that day has the ordinal 5000, the war is still fresh on day 5360 (360 days) and goes on
    // to the test below on day 5361. The occupations come last because finding them may walk all
    // provinces both countries control.
    if (GetCurrentDate().GetOrdinal() - since.GetOrdinal() <= kStaleDays) {
        return false;
    }
    return !HasOccupations();
}

bool CWar::IsActive() const
{
    const CCharacter* attacker = GetAttacker();
    const CCharacter* defender = GetDefender();
    const CTQCountry* attackerCountry = CCharacter::CountryOf(attacker);
    const CTQCountry* defenderCountry = CCharacter::CountryOf(defender);
    if (attackerCountry == nullptr || defenderCountry == nullptr) {
        return false;
    }
    // The "NONE" slot can hold a country object, so the null test above does not catch it.
    if (attackerCountry->GetId().number == kNoneSlot || defenderCountry->GetId().number == kNoneSlot) {
        return false;
    }
    return attacker != defender && attackerCountry != defenderCountry;
}

bool CWar::IsUnderway(const CCharacter* character) const
{
    return IsUnderway(character, 0);
}

bool CWar::IsUnderway(const CCharacter* character, std::int32_t depth) const
{
    // What this war shows by itself settles the question before any liege's war is looked up.
    if (HasOccupations() || !battleResults_.IsEmpty()) {
        return true;
    }
    const CCharacter* liege = character != nullptr ? character->GetLiege() : nullptr;
    // The depth is 0 for the character first asked about, 1 for his liege, 2 for the liege's
    // liege. Two characters who are each other's liege would recurse without end but for this
    // bound.
    if (liege == nullptr || depth >= kMaxChainDepth) {
        return false;
    }
    for (const CTQID id : GetLiegeWarsAgainstOpponent(character)) {
        // The liege's war is asked about the liege, not the character, so the next step climbs to
        // the liege's own liege. An id whose war is gone is skipped.
        if (const CWar* war = CRef<CWar>(id).Get(); war != nullptr && war->IsUnderway(liege, depth + 1)) {
            return true;
        }
    }
    return false;
}

bool CWar::FindAlly(const CList<std::int32_t>& slots) const
{
    return ListHoldsRuler(slots, GetAttacker());
}

bool CWar::ListHoldsDefender(const CList<std::int32_t>& slots) const
{
    return ListHoldsRuler(slots, GetDefender());
}

CList<CTQID> CWar::GetLiegeWarsAgainstOpponent(const CCharacter* character) const
{
    CList<CTQID> ids;
    const CCharacter* liege = character != nullptr ? character->GetLiege() : nullptr;
    if (liege != nullptr) {
        // The enemy is the one the character faces in this war; the liege may attack or defend
        // against him in his own.
        AddWarsAgainst(ids, liege, GetOpponent(character));
    }
    return ids;
}

CList<CTQID> CWar::GetVassalWarsAgainstOpponent(CCharacter* character) const
{
    CList<CTQID> ids;
    if (character == nullptr) {
        return ids;
    }
    const CCharacter* opponent = GetOpponent(character);
    // A vassal's reference may resolve to null; AddWarsAgainst then adds nothing.
    for (const CRef<CCharacter>& vassal : character->GetVassals()) {
        AddWarsAgainst(ids, vassal.Get(), opponent);
    }
    return ids;
}

void CWar::ReplaceParty(const CCharacter* character, const CCharacter* newCharacter)
{
    if (character == nullptr) {
        return;
    }
    // The empty id resolves to no character, so a war whose side is vacated this way is no longer
    // active.
    const CTQID id = newCharacter != nullptr ? newCharacter->GetId() : CTQID{};
    if (character->GetId() == defender_) {
        defender_ = id;
    } else if (character->GetId() == attacker_) {
        attacker_ = id;
    }
    NoteGlobalWarsChanged();
}

void CWar::SwapSides()
{
    std::swap(attacker_, defender_);
    NoteGlobalWarsChanged();
    // The battles must turn with the parties: GetWarScore adds up their scores as seen by the
    // attacker, so unturned ones would count for the wrong side.
    for (CBattleResult* result : battleResults_) {
        result->SwapSides();
    }
}

CWar* CWar::Merge(CWar* other)
{
    if (other == nullptr || other == this) {
        return this;
    }
    // If this war began on day 700 and the other on day 650, the other is kept and this one is
    // removed.
    CWar* kept = startDate_ > other->startDate_ ? other : this;
    CWar* removed = kept == this ? other : this;
    // Only the attackers are compared, so both wars must be between the same two characters for
    // the sides to match afterwards.
    if (removed->attacker_ != kept->attacker_) {
        removed->SwapSides();
    }
    for (CBattleResult* result : removed->battleResults_) {
        // The pointers move over without copying, so for a moment both wars list the same battles.
        kept->battleResults_.AddTail(result);
    }
    // This must come before the war is removed: its destructor deletes whatever it still lists,
    // and the kept war would be left with dangling pointers.
    removed->battleResults_.RemoveAll();
    // The removed war may be this one, so from here on only the local pointer to the kept war is
    // used.
    RemoveGlobalWar(removed, WarEnd::kMerged);
    return kept;
}
