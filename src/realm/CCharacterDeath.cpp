/** @file CCharacterDeath.cpp A character's death on every machine, and the succession the authoritative machine decides. */
#include "realm/CCharacter.h"

#include "core/CountrySlots.h"
#include "core/GameRandom.h"
#include "core/GameState.h"
#include "core/TagTable.h"
#include "countries/CPapacy.h"
#include "countries/CRelation.h"
#include "countries/CTQCountry.h"
#include "countries/SInheritance.h"
#include "events/CharacterEvents.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "military/CDivision.h"
#include "military/CWar.h"
#include "realm/CLawTuple.h"
#include "realm/CTitle.h"
#include "realm/CharacterMessages.h"
#include "realm/DeathMarks.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr std::int32_t kChildbirthDeathMessage = 36;

// The laws the succession reads, by index.
constexpr int kSalicGavelkindLaw = 4;
constexpr int kSemisalicGavelkindLaw = 5;
constexpr int kRegalSupremacyLaw = 11;

/// The chance in percent that the papal candidate follows a churchman, by the
/// investiture law in force: regal supremacy, monastic supremacy, ecclesiastical
/// balance, church supremacy.
constexpr std::array<int, 4> kPapalCandidateChance{20, 70, 50, 100};
/// The claims on the dead ruler's primary title given to his younger heirs in a feudal
/// realm, by the succession law in force, laws 0..6.
constexpr std::array<int, 7> kYoungerHeirClaims{4, 3, 4, 3, 1, 0, 1};

/// The day of the most recent titled death this machine processed; one such death a
/// day, the others wait.
CDate g_lastTitledDeath;

using HeirList = CList<CRef<CCharacter>>;

int PapalCandidateChance(const CLawTuple& laws)
{
    for (std::size_t i = 0; i < kPapalCandidateChance.size(); ++i) {
        if (laws.GetLaw(kRegalSupremacyLaw + static_cast<int>(i))) {
            return kPapalCandidateChance[i];
        }
    }
    return 0;
}

int YoungerHeirClaims(const CLawTuple& laws)
{
    int claims = 0;
    for (std::size_t law = 0; law < kYoungerHeirClaims.size(); ++law) {
        if (laws.GetLaw(static_cast<int>(law))) {
            claims = kYoungerHeirClaims[law];
        }
    }
    return claims;
}

/// A churchman's heirs are clerics who rule nothing and are men; the papal candidate may
/// come before them all, by chance and the investiture law, and follows where none is left.
void ChooseChurchHeirs(const CCharacter& dead, const CLawTuple& laws, HeirList& heirs)
{
    HeirList clerics;
    for (const CRef<CCharacter>& reference : heirs) {
        const CCharacter* heir = reference.Get();
        if (heir != nullptr && heir->HasClericalEducation() && !heir->IsRuler() &&
            heir->GetGender() != CCharacter::kFemale) {
            clerics.AddTail(reference);
        }
    }
    heirs = clerics;
    const int roll = GameRand();
    const bool catholic = dead.GetReligion() == kReligionCatholic;
    const int chance = catholic ? PapalCandidateChance(laws) : 0;
    CPapacy* papacy = GetPapacy();
    const CRef<CCharacter> candidate(papacy != nullptr ? papacy->ElectPope() : CTQID{});
    if (candidate.Get() == nullptr) {
        return;
    }
    if (roll % 100 < chance || (heirs.IsEmpty() && catholic)) {
        heirs.RemoveAll();
        heirs.AddTail(candidate);
    }
}

bool IsOfDynasty(const CCharacter* heir, const CCharacter& dead)
{
    return heir != nullptr && heir->GetDynasty() == dead.GetDynasty();
}

/// Rules a country that a person plays.
bool RulesPlayedCountry(const CCharacter& character)
{
    return character.IsRuler() && !character.GetCountry()->IsAI();
}

/// The successor: the first heir when of the dead ruler's dynasty, else the first heir
/// of that dynasty who rules no country a person plays, else the first heir (a realm
/// whose line has died out still passes to its heir); null for none.
CCharacter* ChooseSuccessor(const CCharacter& dead, const HeirList& heirs)
{
    if (heirs.IsEmpty()) {
        return nullptr;
    }
    CCharacter* first = heirs.GetHead()->data.Get();
    if (first == nullptr ? dead.GetDynasty() == nullptr : IsOfDynasty(first, dead)) {
        return first;
    }
    for (const CRef<CCharacter>& reference : heirs) {
        CCharacter* heir = reference.Get();
        if (IsOfDynasty(heir, dead) && !RulesPlayedCountry(*heir)) {
            return heir;
        }
    }
    return first;
}

void InstallSuccessor(CTQCountry& realm, const CCharacter& successor)
{
    if (successor.IsRuler()) {
        auto* willInherit = new CTQGenericEvent;
        willInherit->SetType(CTQEVT_SET_WILLINHERIT);
        willInherit->SetReceiver(successor.GetCountry()->GetId());
        ProcessEventLocalAndNet(willInherit);
    }
    realm.PostNewRulerEvent(successor);
}

/// The authoritative machine's share-out of a dead member of a real realm: the records
/// of his heirs, the realm's new ruler when he ruled it, and the younger heirs' claims.
void DecideSuccession(CCharacter& dead, CTQCountry& realm)
{
    const CLawTuple laws = realm.GetLaws();
    HeirList heirs = dead.GetHeirs();
    const bool rules = realm.GetRuler() == &dead;
    CPapacy* papacy = GetPapacy();
    if (rules && realm.GetGovernment() == CTQCountry::kEcclesiastical &&
        (papacy == nullptr || papacy->GetPope() != &dead)) {
        ChooseChurchHeirs(dead, laws, heirs);
    }
    bool cousinMade = false;
    if (rules && heirs.IsEmpty()) {
        heirs.AddTail(CRef<CCharacter>(realm.PostCreateRandomCousinEvent()));
        cousinMade = true;
    }

    // One share for each son when the land is divided, at most one for each county.
    std::uint32_t sons = 0;
    if (laws.GetLaw(kSalicGavelkindLaw) || laws.GetLaw(kSemisalicGavelkindLaw)) {
        for (const CRef<CCharacter>& reference : heirs) {
            const CCharacter* heir = reference.Get();
            sons += heir != nullptr && heir->GetGender() == CCharacter::kMale && dead.IsParentOf(*heir) ? 1 : 0;
        }
    }
    std::uint32_t counties = 0;
    for (const CTitle* title : dead.GetTitles()) {
        counties += title->IsCounty() ? 1 : 0;
    }
    const std::size_t shares = std::max<std::uint32_t>(1, std::min(sons, counties));
    std::vector<SInheritance> records(shares);
    // Only the gold is handed on; his prestige and piety stay his. The gold leaves him
    // as each heir takes his share (`OnInherit`), on every machine: taken here, on the
    // host alone, a client's dead would keep it and the two saves part ways.
    const CSimpleScore share(dead.GetScore().GetGold() * (1.0F / static_cast<float>(shares)), 0.0F, 0.0F);
    for (SInheritance& record : records) {
        record.SetGovernment(static_cast<std::uint32_t>(realm.GetGovernment()));
        record.AddScore(share);
    }
    std::size_t next = 0;
    for (const CTQID& claim : dead.GetClaims()) {
        records[next++ % shares].AddClaim(claim);
    }
    if (rules) {
        for (const CWar* war : realm.GetWars()) {
            records[0].AddWar(war->GetId());
        }
    }
    CList<CTitle*> titles(dead.GetTitles());
    next = 0;
    while (CTitle* title = TakeHighestTitle(titles)) {
        InheritanceAddTitle(records[next++ % shares], title->GetId());
    }
    for (next = 0; !titles.IsEmpty(); ++next) {
        records[next % shares].TakeBestCounty(titles);
    }

    if (rules) {
        CCharacter* successor = ChooseSuccessor(dead, heirs);
        // A successor who rules a country a person plays keeps it: only a cousin made
        // for the purpose or a computer's ruler is taken from his realm.
        if (successor != nullptr && (cousinMade || !RulesPlayedCountry(*successor))) {
            InstallSuccessor(realm, *successor);
        }
    }

    std::size_t index = 0;
    for (const CRef<CCharacter>& reference : heirs) {
        if (index >= shares) {
            break;
        }
        CCharacter* heir = reference.Get();
        if (heir != nullptr && records[index].IsWorthSending()) {
            heir->PostInheritEvent(dead.GetId(), records[index]);
        }
        ++index;
    }

    const CTitle* primary = dead.GetPrimaryTitle();
    const int claims = realm.GetGovernment() == CTQCountry::kFeudal ? YoungerHeirClaims(laws) : 0;
    if (heirs.GetCount() < 2 || primary == nullptr || claims == 0) {
        return;
    }
    int given = 0;
    for (auto* node = heirs.GetHead()->next; node != nullptr && given < claims; node = node->next, ++given) {
        if (CCharacter* heir = node->data.Get()) {
            heir->PostCreateClaimEvent(static_cast<std::int32_t>(primary->GetIndex()));
        }
    }
}

} // namespace

void CCharacter::ResetLastTitledDeath()
{
    g_lastTitledDeath = CDate();
}

int CCharacter::OnDeath(CTQEvent* event)
{
    Die(CTQDeathEvent(*event).Get(CTQDeathEventData::date));
    return 0;
}

int CCharacter::OnDeathInChildbirth()
{
    Die(GetCurrentDate());
    const CTQCountry* country = GetCountry();
    if (country != nullptr && country->IsLocalPlayer()) {
        PostCharacterMessage(kChildbirthDeathMessage, realm_, "", GetName(), nullptr);
    }
    return 0;
}

void CCharacter::Die(const CDate& date)
{
    if (IsReservedCharacter()) {
        return;
    }
    const CDate& today = GetCurrentDate();
    if (!titles_.IsEmpty()) {
        if (today == g_lastTitledDeath) {
            CDate tomorrow = today;
            tomorrow.AddDays(1);
            auto* death = new CTQDeathEvent;
            death->SetType(CTQEVT_DEATH);
            death->SetReceiver(GetId());
            death->Set(CTQDeathEventData::character, GetId());
            death->Set(CTQDeathEventData::date, tomorrow);
            QueueEventAtDate(death, tomorrow);
            return;
        }
        g_lastTitledDeath = today;
    }
    if (CDivision* division = GetCommandedUnit()) {
        division->SetCommander(nullptr);
        ClearCommandedUnit();
    }
    LeaveCourtPosition();
    deathDate_ = date;
    NoteDeathMark(this);
    impregnationDate_ = CDate();
    for (CRelation* relation : relations_) {
        relation->End();
    }
    CTQCountry* realm = GetCountry();
    if (realm != nullptr && IsRealCountryId(realm_)) {
        if (CTitle* primary = GetPrimaryTitle()) {
            CTitle::ArrangeVassalTitles(*primary, titles_);
        }
        if (IsServer()) {
            DecideSuccession(*this, *realm);
        }
    }
    if (CPapacy* papacy = GetPapacy(); papacy != nullptr && papacy->GetController() == this) {
        papacy->UpdateController();
    }
    if (realm != nullptr) {
        realm->RemoveCharacter(this);
    }
}

