/** @file CCharacter.cpp The character's life, family, standing and court. */
#include "realm/CCharacter.h"

#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "core/CountrySlots.h"
#include "core/TagTable.h"
#include "core/WellKnownIds.h"
#include "countries/CTQCountry.h"
#include "countries/SInheritance.h"
#include "data/CNewText.h"
#include "events/CTQInheritEvent.h"
#include "events/CharacterEvents.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/IdLists.h"
#include "realm/CClaim.h"
#include "realm/CDynasty.h"
#include "realm/CTitle.h"
#include "realm/CharacterMessages.h"
#include "realm/CharacterNames.h"
#include "realm/CultureTable.h"
#include "realm/DeathMarks.h"
#include "realm/LiegeChains.h"
#include "realm/ReligionTable.h"

#include <array>
#include <climits>
#include <span>
#include <vector>

namespace {

/// The rebels' leader is a norseman of the first province.
constexpr std::int32_t kRebelLeaderCulture = 46;
constexpr std::int32_t kRebelLeaderProvince = 1;

/// What a son's birth ordinal is lowered by before it is compared with a daughter's.
constexpr std::int32_t kSonPrecedenceDays = 10000;

// Copies the linked list into contiguous memory, which the spans in PostInheritEvent need.
std::vector<CTQID> IdsOf(const CList<CTQID>& list)
{
    std::vector<CTQID> ids;
    for (const CTQID& id : list) {
        ids.push_back(id);
    }
    return ids;
}

/// The age key of a reference; the youngest possible when it finds nobody.
std::int32_t AgeKey(const CRef<CCharacter>& reference)
{
    const CCharacter* character = reference.Get();
    if (character == nullptr) {
        // The largest key puts an unresolved reference behind every character found.
        return INT32_MAX;
    }
    const std::int32_t ordinal = character->GetBirthDate().GetOrdinal();
    // A smaller key counts as older. A son born on day 20000 gets key 10000 and precedes a
    // daughter born on day 15000, but not one born on day 9000: sons go first unless the daughter
    // is more than 10000 days older.
    return character->GetGender() == CCharacter::kMale ? ordinal - kSonPrecedenceDays : ordinal;
}

} // namespace

bool AgeComparer::operator()(const CRef<CCharacter>& newcomer, const CRef<CCharacter>& entry) const
{
    // True when the entry already listed ranks as younger than the newcomer. Equal keys give
    // false, which keeps the ordering strict.
    return AgeKey(entry) > AgeKey(newcomer);
}

const char* GetCourtPositionName(std::int32_t position)
{
    static constexpr std::array<const char*, 7> kKeys = {"NOTATCOURT", "COURTIER", "CHANCELLOR", "STEWARD",
                                                         "MARSHAL",    "SPYMASTER", "CHAPLAIN"};
    // The position indexes the key table, so anything outside 0..6 gets an empty text instead of a
    // lookup.
    if (position < 0 || position >= static_cast<std::int32_t>(kKeys.size())) {
        return "";
    }
    return LookupText(kKeys[static_cast<std::size_t>(position)]);
}

CCharacter* CCharacter::Find(CTQID id)
{
    return CRef<CCharacter>(id).Get();
}

CTQCountry* CCharacter::CountryOf(const CCharacter* character)
{
    return character != nullptr ? character->GetCountry() : nullptr;
}

std::string CCharacter::FullNameOf(const CCharacter* character)
{
    return character != nullptr ? character->GetFullName() : std::string();
}

CCharacter* CCharacter::GetDefaultCharacter()
{
    return CRef<CCharacter>(kDefaultCharacterId).Get();
}

CCharacter::CCharacter() = default;

CCharacter::~CCharacter()
{
    // Must run while his country can still be found, since the council seat is cleared through it
    // and would otherwise keep pointing at him.
    LeaveCourtPosition();
    // The court lists name him without owning him: they must not keep a dead pointer.
    if (CTQCountry* country = GetCountry()) {
        country->RemoveCharacter(this);
    }
    // Nor the server's courts.
    if (courtPlace_.index != nullptr) {
        courtPlace_.index->Leave(*this);
    }
}

void CCharacter::InitRebelLeader()
{
    birthProvince_ = kRebelLeaderProvince;
    religion_ = kReligionCatholic;
    culture_ = kRebelLeaderCulture;
    home_ = 0;
    gender_ = kMale;
    // The name is drawn by culture and gender, so both are set above; the dynasty likewise needs
    // the birth province.
    SetName(GetRandomCharacterName(culture_, gender_));
    const CDynasty* dynasty = GetRandomLocalDynasty(birthProvince_);
    // A province without a local dynasty leaves him with the null id.
    dynastyId_ = dynasty != nullptr ? dynasty->GetId() : kNullId;
}

bool CCharacter::IsAlive()
{
    // The default date stands for "not dead". A death date still in the future is reset to it, so
    // this query can change the character and is not const.
    if (deathDate_ > GetCurrentDate()) {
        deathDate_ = CDate();
    }
    // The mark first: it is seldom set, and asking the session is a call.
    if (deathPosted_ != 0 && IsServer()) {
        // On the server a death that has been posted counts at once, before the death date is set.
        return false;
    }
    return deathDate_ == CDate();
}

void CCharacter::SetDeathDate(const CDate& deathDate)
{
    deathDate_ = deathDate;
    // Called after the date is stored, so that the note is taken with the new date in place.
    NoteDeathMark(this);
}

bool CCharacter::IsReservedCharacter() const
{
    return GetId() == kDefaultCharacterId || GetId() == kRebelLeaderId;
}

bool CCharacter::IsAdult() const
{
    return CDate::CDateDifference(GetCurrentDate(), birthDate_).year >= kAdultAge;
}

bool CCharacter::IsPregnant() const
{
    return !(impregnationDate_ == CDate());
}

void CCharacter::GainTrait(int trait)
{
    traits_.AddTrait(trait);
    // attributes_ is a stored sum of base and trait bonuses, so every change of traits has to be
    // followed by this or the getters keep the old values.
    UpdateAttributes();
}

void CCharacter::LoseTrait(int trait)
{
    traits_.RemoveTrait(trait);
    UpdateAttributes();
}

float CCharacter::AddBaseAttribute(int attribute, float amount)
{
    const float value = baseAttributes_.GetAttribute(attribute) + amount;
    baseAttributes_.SetAttribute(attribute, value);
    UpdateAttributes();
    // The new base value, neither clamped nor including traits. For an index that is no attribute
    // nothing is stored and the amount itself comes back.
    return value;
}

// Changes the trait set only; unlike GainTrait and LoseTrait it leaves the attributes as they are
// until UpdateAttributes next runs.
void CCharacter::SetTrait(int trait, bool has)
{
    if (has) {
        traits_.AddTrait(trait);
    } else {
        traits_.RemoveTrait(trait);
    }
}

bool CCharacter::CanLeadTroops()
{
    return IsAdult() && gender_ == kMale && IsAlive() && !HasTrait(kTraitWarInvalid) &&
           !HasTrait(kTraitPlagueInfested) && !HasTrait(kTraitLeper) && !HasTrait(kTraitPneumonia);
}

void CCharacter::SetBaseAttributes(const CAttributeTuple& attributes)
{
    baseAttributes_ = attributes;
    UpdateAttributes();
}

void CCharacter::UpdateAttributes()
{
    // Rebuilt from the base each time, never adjusted in place, so clamping loses nothing: base 3
    // with a bonus of -5 shows 0, and losing that trait brings back 3.
    attributes_ = CAttributeTuple(baseAttributes_, traits_.GetAttributeBonus());
    attributes_.ClampNonNegative();
}

// Moves him between courts in a fixed order: titles, council seat, old list, new list, and realm_
// last. GetCountry must go on finding the old country until he has left it.
void CCharacter::SetCountry(CTQCountry* country)
{
    const std::int32_t slot = country != nullptr ? country->GetId().number : 0;
    if (slot == kNoneSlot) {
        // SetHolder(null) ends the holding before it would take the title from its
        // holder, so he gives each title up himself.
        const CList<CTitle*> titles(titles_);
        // Walks a copy, because RemoveTitle takes nodes out of titles_ during the loop.
        for (CTitle* title : titles) {
            title->SetHolder(nullptr);
            RemoveTitle(*title);
        }
    }
    // Only a real move costs him his office; setting the country he is already in keeps it.
    if (realm_ != slot) {
        LeaveCourtPosition();
    }
    if (CTQCountry* present = GetCountry()) {
        present->RemoveCharacter(this);
    }
    if (country != nullptr) {
        country->AddCharacter(this);
    }
    if (realm_ != slot) {
        courtPosition_ = kCourtier;
    }
    MoveToSlot(slot);
}

// Changes the slot alone: no country's character list, council seat or title is touched, unlike
// SetCountry.
void CCharacter::SetRealmIndex(std::int32_t slot)
{
    MoveToSlot(slot);
}

void CCharacter::MoveToSlot(std::int32_t slot)
{
    // The court index needs the slot he came from, which the next line overwrites.
    const std::int32_t from = realm_;
    realm_ = slot;
    NoteLiegeChainChanged();
    if (courtPlace_.index != nullptr) {
        courtPlace_.index->Move(*this, from);
    }
}

bool CCharacter::IsRuler() const
{
    const CTQCountry* country = GetCountry();
    return country != nullptr && country->GetRuler() == this;
}

void CCharacter::LeaveCourtPosition()
{
    CTQCountry* country = GetCountry();
    // The seat is cleared only if it is he who sits there, so a successor already appointed is not
    // removed. His own position falls back to courtier in either case.
    if (country != nullptr && country->GetCouncillor(courtPosition_) == this) {
        country->SetCouncillor(courtPosition_, nullptr);
    }
    courtPosition_ = kCourtier;
}

void CCharacter::SetLoyalty(float loyalty)
{
    // Held within 0..1: 1.3 is stored as 1.0 and -0.2 as 0.
    loyalty_ = loyalty < 0.0F ? 0.0F : (loyalty > 1.0F ? 1.0F : loyalty);
}

void CCharacter::AddScore(const CScore& score)
{
    score_.Add(score.GetTotal());
}

CTitle* CCharacter::GetPrimaryTitle() const
{
    // The head of the list is the primary title by definition; AddTitle keeps that order, and a
    // character without titles gives null.
    const auto* head = titles_.GetHead();
    return head != nullptr ? head->data : nullptr;
}

CDivision* CCharacter::GetCommandedUnit() const
{
    // The default character and the rebel leader never have a commanded unit: the setter ignores
    // them and this reports null.
    return IsReservedCharacter() ? nullptr : commandedUnit_;
}

void CCharacter::SetCommandedUnit(CDivision* division)
{
    if (!IsReservedCharacter()) {
        commandedUnit_ = division;
    }
}

void CCharacter::AddTitle(CTitle& title)
{
    // A claim of his may be on it.
    NoteClaimsChanged();
    // A title holder holds no court office.
    LeaveCourtPosition();
    // The present primary title keeps its place unless the newcomer outranks it. With a primary of
    // rank 2, a new title of rank 3 goes in front and becomes primary; another of rank 2 does not,
    // as the old primary is put back at the head below.
    CTitle* keep = GetPrimaryTitle();
    if (keep != nullptr && keep->GetTierRank() < title.GetTierRank()) {
        keep = nullptr;
    }
    CList<CTitle*>::Position before;
    // Finds the first title of lower rank, so that the new one goes in before it and the list
    // stays ordered from high to low behind the head.
    for (auto* node = titles_.GetHead(); node != nullptr; node = node->next) {
        if (node->data->GetTierRank() < title.GetTierRank()) {
            before = CList<CTitle*>::Position(node);
            break;
        }
    }
    titles_.InsertBefore(&title, before);
    if (keep != nullptr) {
        titles_.Remove(keep);
        titles_.AddHead(keep);
    }
    NoteLiegeChainChanged();
    // Counties are also listed by id number in demesne_; RemoveTitle undoes this, and the two
    // lists must change together.
    if (title.IsCounty()) {
        demesne_.AddTail(static_cast<std::int32_t>(title.GetIdNumber()));
    }
}

void CCharacter::RemoveTitle(CTitle& title)
{
    // Only his own lists change; the title's holder is the caller's business, as in SetCountry. If
    // this was the primary title, the next in the list takes over.
    titles_.Remove(&title);
    NoteLiegeChainChanged();
    if (title.IsCounty()) {
        demesne_.Remove(static_cast<std::int32_t>(title.GetIdNumber()));
    }
}

void CCharacter::AddClaim(const CClaim& claim)
{
    const CTitle* title = claim.GetTitle();
    // He needs no claim to a title he already holds, and below, a second claim to the same title
    // is dropped too. A claim without a title skips both tests and is added without a message.
    if (title != nullptr && title->GetHolder() == this) {
        return;
    }
    if (title != nullptr && HasClaimOn(*title)) {
        return;
    }
    claims_.AddTail(claim.GetId());
    NoteClaimsChanged();
    CTQCountry* country = GetCountry();
    // Announced only during a running game and only to the local player whose country he belongs
    // to.
    if (title != nullptr && IsGameRunning() && IsRealCountryId(realm_) && country != nullptr &&
        country->IsLocalPlayer()) {
        // His full name waits for the character texts: his given name stands for it.
        PostCharacterMessage(kNewClaimMessage, realm_, "", GetFullName().c_str(), title->GetFullName(*this));
    }
}

bool CCharacter::HasClaimOn(const CTitle& title) const
{
    for (const CTQID& id : claims_) {
        const CClaim* claim = GetClaimById(id);
        // Compares titles, not claim ids, so two different claims to one title count as the same.
        // An id that finds no claim is passed over.
        if (claim != nullptr && claim->GetTitle() == &title) {
            return true;
        }
    }
    return false;
}

void CCharacter::RemoveClaim(const CClaim& claim)
{
    claims_.Remove(claim.GetId());
}

void CCharacter::PostInheritEvent(CTQID previousHolder, const SInheritance& inheritance)
{
    using D = CTQInheritEventData;
    // These vectors own the ids that the spans below merely point into, so they must live until
    // the last event is built.
    const std::vector<CTQID> titles = IdsOf(inheritance.GetTitles());
    const std::vector<CTQID> claims = IdsOf(inheritance.GetClaims());
    const std::vector<CTQID> wars = IdsOf(inheritance.GetWars());
    // More ids than one message carries go as several whole inheritances, the score
    // with the first: each applies on its own, and none is cut on the way.
    std::array<std::span<const CTQID>, 3> rest{titles, claims, wars};
    CSimpleScore score = inheritance.GetScore();
    // The body runs at least once, so an inheritance without any ids still sends its government
    // and score.
    do {
        const IdListCounts<3> part = IdListsThatFit(rest, D::kIdsPerMessage);
        std::array<std::span<const CTQID>, 3> ids;
        for (std::size_t list = 0; list < rest.size(); ++list) {
            // Takes the front of each list for this event and leaves the remainder for the next.
            // If five titles are left and three fit, this event carries three and the following
            // one the other two.
            ids[list] = rest[list].first(part.taken[list]);
            rest[list] = rest[list].subspan(part.taken[list]);
        }
        ProcessEventOnServer(new CTQInheritEvent(CTQEVT_INHERIT, kCharacterServerId, GetId(), previousHolder,
                                                 inheritance.GetGovernment(), score, ids));
        // Cleared after the first event so that the heir is credited once; the government, in
        // contrast, goes with every part.
        score = CSimpleScore();
    } while (!rest[0].empty() || !rest[1].empty() || !rest[2].empty());
}
