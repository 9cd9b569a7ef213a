/** @file CCharacterQueries.cpp What the rest of the game asks a character: family, realm and liege, titles, prices and faith. */
#include "realm/CCharacter.h"

#include "core/ControllerTable.h"
#include "core/CountrySlots.h"
#include "core/GameRandom.h"
#include "core/GameState.h"
#include "data/RefillList.h"
#include "countries/CPapacy.h"
#include "countries/CTQCountry.h"
#include "countries/GlobalWarList.h"
#include "countries/LocalPlayerCountry.h"
#include "military/CWar.h"
#include "realm/CDynasty.h"
#include "realm/CTier.h"
#include "realm/CTitle.h"
#include "realm/HeirList.h"
#include "realm/ReligionTable.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

namespace {

constexpr int kHeirSearchDepth = 10;
// Years of 360 days: 7199 days give 19.99 and so age 19, 7200 give age 20.
constexpr float kDaysPerAgeYear = 360.0F;

// One count for all characters. SetBirthDate and SetReligion both raise it, even when the new
// value equals the old, so two equal readings mean that neither setter ran in between.
std::uint64_t g_faithAndBirthChanges = 0;

constexpr int kTraitDetachedPriest = 49;
constexpr int kTraitMartialCleric = 50;
constexpr int kTraitScholarlyTheologian = 51;
constexpr int kTraitMastermindTheologian = 52;

/// The existing vassal countries of the country whose ruler's primary title passes.
template <typename Test>
int CountVassalRulers(CTQCountry* country, Test test)
{
    // Callers pass GetCountry() without a test, so a character without a country has to count as
    // zero here.
    if (country == nullptr) {
        return 0;
    }
    int count = 0;
    for (const std::int32_t slot : country->GetVassals()) {
        const CTQCountry* vassal = GetCountryAt(slot);
        // An empty slot, a country without a ruler and a ruler without a primary title are each
        // left out of the count.
        const CCharacter* ruler = vassal != nullptr ? vassal->GetRuler() : nullptr;
        const CTitle* primary = ruler != nullptr ? ruler->GetPrimaryTitle() : nullptr;
        if (primary != nullptr && test(*primary)) {
            ++count;
        }
    }
    return count;
}

/// The titles of the list that pass.
template <typename Test>
int CountTitles(const CList<CTitle*>& titles, Test test)
{
    int count = 0;
    for (const CTitle* title : titles) {
        if (test(*title)) {
            ++count;
        }
    }
    return count;
}

} // namespace

// Counties are passed over and stay in the list. Since the chosen title is removed, repeated calls
// hand out the rest from the highest rank down: ranks 2, 3, 3 come out as the first 3, the second
// 3, then 2, then null. Among equals the earliest in the list wins, because only a strictly higher
// rank replaces it.
CTitle* TakeHighestTitle(CList<CTitle*>& titles)
{
    CTitle* highest = nullptr;
    for (CTitle* title : titles) {
        if (!title->IsCounty() && (highest == nullptr || CompareTitleTiers(*title, *highest))) {
            highest = title;
        }
    }
    if (highest != nullptr) {
        titles.Remove(highest);
    }
    return highest;
}

// Strictly higher: two titles of equal rank give false both ways round. TakeHighestTitle and
// IsLiegeOf both rely on this for ties.
bool CompareTitleTiers(const CTitle& a, const CTitle& b)
{
    return a.GetTierRank() > b.GetTierRank();
}

// ------------------------------------------------ family and person

CDynasty* CCharacter::GetDynasty() const
{
    return CRef<CDynasty>(dynastyId_).Get();
}

bool CCharacter::IsParentOf(const CCharacter& child) const
{
    return GetId() == child.fatherId_ || GetId() == child.motherId_;
}

// One shared parent is enough, so half-siblings count. An unknown parent matches nobody. Unlike
// GetSiblings, this does not leave out the character himself: asked about himself, he is his own
// sibling if either parent is known.
bool CCharacter::IsSiblingOf(const CCharacter& other) const
{
    const CCharacter* father = GetFather();
    if (father != nullptr && father == other.GetFather()) {
        return true;
    }
    const CCharacter* mother = GetMother();
    return mother != nullptr && mother == other.GetMother();
}

// The list is a member that is emptied and filled again on each call, so a reference kept from an
// earlier call shows the newest answer.
CCharacter::ChildList& CCharacter::GetSiblings()
{
    siblings_.RemoveAll();
    const CRef<CCharacter> self(this);
    const CCharacter* father = GetFather();
    if (father != nullptr) {
        for (const CRef<CCharacter>& child : father->GetChildren()) {
            if (!(child == self)) {
                siblings_.Insert(child);
            }
        }
    }
    if (const CCharacter* mother = GetMother()) {
        for (const CRef<CCharacter>& child : mother->GetChildren()) {
            // Full siblings stand in both parents' lists. Those already taken from the father are
            // skipped here, which leaves the mother's children by others; without a father all of
            // hers go in.
            if (!(child == self) && (father == nullptr || !father->GetChildren().Contains(child))) {
                siblings_.Insert(child);
            }
        }
    }
    return siblings_;
}

// Each digit is decided by itself. With both parents known, 9 in 100 digits are random and the
// others come from mother or father with equal chance. If either parent is missing, every digit is
// random, and the known parent passes nothing on.
void CCharacter::InheritDna()
{
    const CCharacter* father = GetFather();
    const CCharacter* mother = GetMother();
    for (std::size_t position = 0; position < kDnaDigits; ++position) {
        if (father == nullptr || mother == nullptr) {
            dna_[position] = static_cast<char>('0' + GameRand() % 10);
        } else if (GameRand() % 100 >= 91) {
            // Both branches with two parents draw exactly twice for a digit, the branch without
            // them once. Another number or order of draws would change what later callers of
            // GameRand get.
            dna_[position] = static_cast<char>('0' + GameRand() % 10);
        } else {
            dna_[position] = GameRand() % 10 > 4 ? mother->dna_[position] : father->dna_[position];
        }
    }
}

void CCharacter::SetBirthDate(const CDate& birthDate)
{
    birthDate_ = birthDate;
    ++g_faithAndBirthChanges;
}

void CCharacter::SetReligion(std::int32_t religion)
{
    religion_ = religion;
    ++g_faithAndBirthChanges;
}

std::uint64_t CCharacter::CountFaithAndBirthChanges()
{
    return g_faithAndBirthChanges;
}

int CCharacter::GetAge() const
{
    return AgeOfBirthOrdinal(birthDate_.GetOrdinal());
}

// Works on the bare ordinal, so an age can be had without a character at hand. Flooring matters
// for a birth date still to come: one day ahead gives -1, where a plain cast would give 0.
int CCharacter::AgeOfBirthOrdinal(std::int32_t birthOrdinal)
{
    const auto days = static_cast<float>(GetCurrentDate().GetOrdinal() - birthOrdinal);
    return static_cast<int>(std::floor(days / kDaysPerAgeYear));
}

// ------------------------------------------------ realm, liege and court

CCharacter* CCharacter::WalkToLiege() const
{
    // The liege is not stored here but read from the titles: he is whoever holds the title above
    // the primary one. The answer is null without a primary title, without a title above it, or
    // when that one has no holder.
    const CTitle* primary = GetPrimaryTitle();
    const CTitle* liegeTitle = primary != nullptr ? primary->GetLiegeTitle() : nullptr;
    return liegeTitle != nullptr ? liegeTitle->GetHolder() : nullptr;
}

// Every title he holds moves, not just the primary one. A null liege, or one without a primary
// title, leaves all of them with no title above.
void CCharacter::SetLiege(CCharacter* liege)
{
    CTitle* above = liege != nullptr ? liege->GetPrimaryTitle() : nullptr;
    // A title that changes liege may leave his list meanwhile (a county given to his
    // own liege's holder keeps its place here): walk a copy.
    const CList<CTitle*> titles(titles_);
    for (CTitle* title : titles) {
        title->SetLiege(above);
    }
}

CTQCountry* CCharacter::GetTopCountry() const
{
    CTQCountry* country = GetCountry();
    return country != nullptr ? country->GetTopLiege() : nullptr;
}

bool CCharacter::IsEcclesiasticalRuler() const
{
    // IsRuler is asked first because the country is used without a null test.
    return IsRuler() && GetCountry()->GetGovernment() == CTQCountry::kEcclesiastical;
}

bool CCharacter::IsPapalController() const
{
    const CPapacy* papacy = GetPapacy();
    return papacy != nullptr && papacy->GetController() == this;
}

const CList<CWar*>& CCharacter::GetWars() const
{
    // Never written, so readers on any thread may share it.
    static const CList<CWar*> none;
    // A ruler's answer is his country's own list rather than a copy, so it follows later changes
    // to that list.
    return IsRuler() ? GetCountry()->GetWars() : none;
}

CList<CRef<CCharacter>> CCharacter::GetHeirs() const
{
    CPapacy* papacy = GetPapacy();
    // The pope's heirs come from the papacy; everyone else's are searched for from his country.
    if (papacy != nullptr && papacy->GetPope() == this) {
        return papacy->GetPopeHeirs();
    }
    return BuildHeirList(GetCountry(), *this, kHeirSearchDepth);
}

// Refilled on each call, like the siblings. A vassal country without a ruler still adds an entry,
// so callers must test each reference before use, and the size of the list can exceed the number
// of living rulers in it.
CList<CRef<CCharacter>>& CCharacter::GetVassals()
{
    vassalRulers_.RemoveAll();
    if (IsRuler()) {
        for (const std::int32_t slot : GetCountry()->GetVassals()) {
            if (const CTQCountry* vassal = GetCountryAt(slot)) {
                vassalRulers_.AddTail(CRef<CCharacter>(vassal->GetRuler()));
            }
        }
    }
    return vassalRulers_;
}

int CCharacter::GetDukeVassalCount() const
{
    return CountVassalRulers(GetCountry(), [](const CTitle& title) { return title.IsDuchy(); });
}

int CCharacter::GetCountVassalCount() const
{
    return CountVassalRulers(GetCountry(), [](const CTitle& title) { return title.IsCounty(); });
}

// True for a liege at any height, not only the direct one, and for the character himself. With a
// count under a duke under a king, the king's question about the count meets the duke first, then
// the king, and answers true.
bool CCharacter::IsLiegeOf(const CCharacter& other) const
{
    if (&other == this) {
        return true;
    }
    const CTitle* mine = GetPrimaryTitle();
    const CTitle* theirs = other.GetPrimaryTitle();
    // These cheap tests spare the walk: characters under different top countries cannot be linked,
    // nor can a lower rank stand above a higher one. Equal ranks go on to the walk.
    if (mine == nullptr || theirs == nullptr || GetTopCountry() != other.GetTopCountry()) {
        return false;
    }
    if (CompareTitleTiers(*theirs, *mine)) {
        return false;
    }
    // A liege chain that comes round again (a bad save) would be walked for ever.
    std::vector<const CCharacter*> met{&other};
    for (const CCharacter* current = &other;;) {
        const CCharacter* liege = current->GetLiege();
        if (liege == this) {
            return true;
        }
        if (liege == nullptr || std::find(met.begin(), met.end(), liege) != met.end()) {
            return false;
        }
        met.push_back(liege);
        current = liege;
    }
}

// 0 is the local player's ruler or his first partner, 1 anyone under the same top liege, 2
// everybody else, including those without a country and everyone when there is no local country.
int CCharacter::GetPlayerRelationClass() const
{
    CTQCountry* local = LocalPlayerCountry();
    const CCharacter* ruler = local != nullptr ? local->GetRuler() : nullptr;
    // An unmarried ruler's first partner is the empty id, so a character whose own id is empty
    // must be kept from matching it.
    if (ruler != nullptr && (ruler == this || (!(GetId() == CTQID{}) && ruler->GetFirstPartnerId() == GetId()))) {
        return 0;
    }
    const CTQCountry* top = GetTopCountry();
    return top != nullptr && local != nullptr && top == local->GetTopLiege() ? 1 : 2;
}

// ------------------------------------------------ titles

void CCharacter::RebuildDemesne()
{
    // Made again for every ruler each day, the list mostly comes out as it was.
    RefillList(demesne_, titles_, [](const CTitle* title) {
        return title->IsCounty() ? std::optional(static_cast<std::int32_t>(title->GetIdNumber())) : std::nullopt;
    });
}

int CCharacter::GetKingdomCount() const
{
    return CountTitles(titles_, [](const CTitle& title) { return title.IsKingdom(); });
}

int CCharacter::GetDuchyCount() const
{
    return CountTitles(titles_, [](const CTitle& title) { return title.IsDuchy(); });
}

int CCharacter::GetTitleRankSum() const
{
    int sum = 0;
    for (const CTitle* title : titles_) {
        sum += title->GetTierRank();
    }
    return sum;
}

// Only titles and vassals of the fitting rank count. Two kingdoms and four duke vassals give 5*2 +
// 3*4 = 22; three duchies and five count vassals give 3*3 + 5 = 14. Any other primary title is
// worth 1, none 0.
float CCharacter::GetRankValue() const
{
    const CTitle* primary = GetPrimaryTitle();
    if (primary == nullptr) {
        return 0.0F;
    }
    if (primary->IsKingdom()) {
        return static_cast<float>(5 * GetKingdomCount() + 3 * GetDukeVassalCount());
    }
    if (primary->IsDuchy()) {
        return static_cast<float>(3 * GetDuchyCount() + GetCountVassalCount());
    }
    return 1.0F;
}

// ------------------------------------------------ score, traits and prices

bool CCharacter::CanAfford(const CScore& cost) const
{
    // A price of zero or less is always met, even by a score in debt: with prestige at -50 a cost
    // of gold alone can still be paid.
    const auto short_of = [](float need, float have) { return need > 0.0F && need > have; };
    return !short_of(cost.GetGold(), score_.GetGold()) && !short_of(cost.GetPrestige(), score_.GetPrestige()) &&
           !short_of(cost.GetPiety(), score_.GetPiety());
}

// Not symmetric: his traits judge the other's, and the other's general opinion is added. The sum
// is shifted so that 0 gives 0.5 and 30 gives 0.8; below -50 or above 50 it is held at 0 or 1.
float CCharacter::GetTraitOpinionOf(const CCharacter& other) const
{
    const float opinion =
        (traits_.GetOpinionTowards(other.traits_) + other.traits_.GetGeneralOpinion() + 50.0F) / 100.0F;
    return std::clamp(opinion, 0.0F, 1.0F);
}

// Piety 200, three titles and two vassals give 200 + 30 + 24 = 254, or 25.4 for a heretic. Piety
// below 1 counts as 1, so debt never lowers the price. Not const, because GetVassals refills its
// list.
float CCharacter::GetExcommunicationCost()
{
    const float cost = std::max(1.0F, score_.GetPiety()) + 10.0F * static_cast<float>(titles_.GetCount()) +
                       12.0F * static_cast<float>(GetVassals().GetCount());
    return HasTrait(CCharacter::kTraitHeretic) ? cost / 10.0F : cost;
}

float CCharacter::GetPowerRating()
{
    // Base martial, not the attributes_ value that the assassination price uses. Martial 8,
    // prestige 300, four demesne provinces and two vassals give 8 + 3 + 40 + 24 = 75.
    float rating = baseAttributes_.GetMartial() + score_.GetPrestige() / 100.0F;
    if (IsRuler()) {
        rating += 10.0F * static_cast<float>(GetCountry()->GetDemesne().GetCount()) +
                  12.0F * static_cast<float>(GetVassals().GetCount());
    }
    return rating;
}

// An untitled, unmarried son of a duchy's ruler who holds a court office and has martial 5 costs
// 10 + 50 + 100 + 20 = 180 gold. Exposure leaves the gold as it is and adds 100 to each of the
// other two amounts.
CSimpleScore CCharacter::GetAssassinationCost(bool exposed) const
{
    const CTitle* primary = GetPrimaryTitle();
    // Someone without a title is priced by his first partner's primary title. The charge per title
    // below still counts only his own.
    if (primary == nullptr) {
        const CCharacter* spouse = CRef<CCharacter>(GetFirstPartnerId()).Get();
        primary = spouse != nullptr ? spouse->GetPrimaryTitle() : nullptr;
    }
    float gold = primary != nullptr ? 5.0F * primary->GetTierRankValue() + 10.0F : 10.0F;
    gold += 2.0F * static_cast<float>(titles_.GetCount());

    const CTQCountry* country = GetCountry();
    const CTier* tier = country != nullptr ? country->GetTier() : nullptr;
    // In a kingdom or duchy the extras for the ruler's child, the ruler and the office holder are
    // five times as dear; the title and martial parts are not scaled.
    const float m = tier != nullptr && (tier->IsKingdom() || tier->IsDuchy()) ? 5.0F : 1.0F;
    const CCharacter* father = GetFather();
    if (father != nullptr && country != nullptr && country->GetRuler() == father) {
        gold += 10.0F * m;
    }
    if (IsRuler()) {
        gold += 5.0F * m;
    }
    if (courtPosition_ != kCourtier) {
        gold += 20.0F * m;
    }
    gold += 4.0F * attributes_.GetMartial();
    return exposed ? CSimpleScore(gold, 100.0F, 100.0F) : CSimpleScore(gold, 0.0F, 0.0F);
}

// ------------------------------------------------ religion

bool CCharacter::HasClericalEducation() const
{
    // The first three traits count in any faith, the last only for a Christian.
    return HasTrait(kTraitDetachedPriest) || HasTrait(kTraitMartialCleric) || HasTrait(kTraitScholarlyTheologian) ||
           (HasTrait(kTraitMastermindTheologian) && IsChristian(religion_));
}

bool CCharacter::CanBeBishop() const
{
    const CTQCountry* country = GetCountry();
    const CCharacter* ruler = country != nullptr ? country->GetRuler() : nullptr;
    // The faith must be exactly the ruler's, not merely Christian too. Without a country or ruler
    // this test falls away and the others decide.
    if (ruler != nullptr && ruler->religion_ != religion_) {
        return false;
    }
    return HasClericalEducation() && gender_ == kMale && IsChristian(religion_);
}
