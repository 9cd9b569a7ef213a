/** @file CTQAITitles.cpp A computer country's titles and vassals: grants, bishoprics, revocations, usurpations, claims and pledges. */
#include "ai/CAIStats.h"
#include "ai/CTQAI.h"

#include "core/CountrySlots.h"
#include "realm/CCharacter.h"
#include "realm/CTitle.h"
#include "realm/ReligionTable.h"
#include "realm/TitleTable.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

#include <algorithm>
#include <vector>

namespace {

/// Below this demesne efficiency the ruler holds more than he can govern well.
constexpr float kCrowdedDemesne = 0.9F;
/// Vassals whose rulers are on average less loyal than this are not provoked further.
constexpr float kRestlessVassals = 0.8F;
/// A holder at least this much stronger than the realm keeps his title.
constexpr float kUsurpStrengthLimit = 1.5F;
/// A country people play is worth a pledge only while its badboy stays within a tenth
/// of the limit.
constexpr float kPledgeBadboyShare = 0.1F;
/// The title index of "NONE", never claimed.
constexpr auto kNoneTitle = static_cast<std::uint32_t>(kNoneSlot);

/// The first son of the ruler, in his child list's order, who is a grown man at the
/// country's court without a realm of his own; with the flag also of the ruler's faith.
CCharacter* FindSuitableSon(const CTQCountry& country, const CCharacter& ruler, bool sameReligion)
{
    for (const CRef<CCharacter>& child : ruler.GetChildren()) {
        CCharacter* son = child.Get();
        if (son != nullptr && son->GetGender() == CCharacter::kMale && son->IsAlive() && son->IsAdult()
            && !son->IsRuler() && son->GetCountry() == &country
            && (!sameReligion || son->GetReligion() == ruler.GetReligion())) {
            return son;
        }
    }
    return nullptr;
}

// Being a product, it is zero when either part is zero, and the callers accept only scores above
// zero. Stewardship 10 with loyalty 0.5 gives 5.
float StewardLoyalty(const CCharacter& character)
{
    return character.GetAttributes().GetStewardship() * character.GetLoyalty();
}

bool Contains(const std::vector<CTitle*>& titles, const CTitle* title)
{
    return std::find(titles.begin(), titles.end(), title) != titles.end();
}

/// The ruler of a Christian realm; null for any other.
CCharacter* ChristianRuler(const CTQCountry& country)
{
    CCharacter* ruler = country.GetRuler();
    return ruler != nullptr && IsChristian(ruler->GetReligion()) ? ruler : nullptr;
}

/// The provinces of the demesne that the map has, in the demesne's order.
std::vector<const CProvince*> DemesneProvinces(const CTQCountry& country)
{
    std::vector<const CProvince*> provinces;
    for (const std::int32_t id : country.GetDemesne()) {
        if (const CProvince* province = FindProvince(id)) {
            provinces.push_back(province);
        }
    }
    return provinces;
}

} // namespace

// Gives away at most one duchy per call. Only the first duchy in the ruler's title list is
// considered, and when that is his primary title nothing is granted.
void CTQAI::DecideGrants()
{
    CCharacter* ruler = GetRuler();
    if (ruler == nullptr) {
        return;
    }
    const CTitle* first = nullptr;
    for (const CTitle* title : ruler->GetTitles()) {
        if (title->IsDuchy()) {
            first = title;
            break;
        }
    }
    if (first == nullptr || first == ruler->GetPrimaryTitle()) {
        return;
    }
    const CTitle& duchy = *first;
    CCharacter* recipient = nullptr;
    float best = 0.0F;
    for (const std::int32_t slot : GetVassals()) {
        const CTQCountry* vassal = GetCountryAt(slot);
        CCharacter* other = vassal != nullptr ? vassal->GetRuler() : nullptr;
        if (other == nullptr || !vassal->IsCounty() || !other->IsAlive() || other->GetReligion() != ruler->GetReligion()) {
            continue;
        }
        const CProvince* capital = vassal->GetCapital();
        // Title indexes and the duchy ids of provinces share one numbering, so this keeps only
        // counts whose capital lies inside the duchy being granted.
        if (capital == nullptr || capital->GetDuchyId() != static_cast<std::int32_t>(duchy.GetIndex())) {
            continue;
        }
        // A child of the ruler with stewardship 6 and loyalty 0.5 scores 3 times 5, which is 15,
        // and beats a stranger with 12 and 0.9, who scores 10.8.
        const float score = StewardLoyalty(*other) * (ruler->IsParentOf(*other) ? 5.0F : 1.0F);
        if (score > best) {
            best = score;
            recipient = other;
        }
    }
    if (recipient != nullptr) {
        ++GetAIStats().titlesGranted;
        PostGrantTitleEvent(*recipient, duchy);
    }
}

// With a single province there is nothing to spare, so the answer is no. Beyond that, either an
// overfull demesne or a grown son without land is reason enough. The son's faith is ignored here,
// while DecideBishoprics insists on it and otherwise turns to the courtiers.
bool CTQAI::WantsBishopric()
{
    const CCharacter* ruler = GetRuler();
    if (ruler == nullptr || GetDemesne().GetCount() <= 1) {
        return false;
    }
    return GetDemesneFactor(0.0F) < kCrowdedDemesne || FindSuitableSon(*this, *ruler, false) != nullptr;
}

void CTQAI::DecideBishoprics()
{
    CCharacter* ruler = GetRuler();
    if (ruler == nullptr) {
        return;
    }
    CCharacter* recipient = FindSuitableSon(*this, *ruler, true);
    if (recipient == nullptr) {
        float best = 0.0F;
        for (CCharacter* courtier : GetCourtiers()) {
            if (courtier->GetReligion() != ruler->GetReligion() || !courtier->IsAlive()) {
                continue;
            }
            const auto held = static_cast<float>(courtier->GetTitles().GetCount());
            // Landless courtiers are strongly favoured. From a base of 5, no title gives 50, one
            // title 0.5 and two titles 0.25. The zero case is split off because the other branch
            // divides by the count.
            const float score = held == 0.0F ? StewardLoyalty(*courtier) * 10.0F : StewardLoyalty(*courtier) / (held * 10.0F);
            if (score > best) {
                best = score;
                recipient = courtier;
            }
        }
    }
    if (recipient == nullptr) {
        return;
    }
    const CProvince* capital = GetCapital();
    const CTitle* capitalCounty = capital != nullptr ? capital->GetCountyTitle() : nullptr;
    CTitle* county = nullptr;
    float poorest = 0.0F;
    for (CTitle* title : ruler->GetTitles()) {
        // The capital's county is never given away, and the grant must be allowed for this very
        // recipient, which is why he is chosen before the county.
        if (!title->IsCounty() || title == capitalCounty || !CanGrantTitle(*title, *recipient)) {
            continue;
        }
        const CProvince* province = FindProvince(static_cast<std::int32_t>(title->GetIndex()));
        // The poorest county wins: an economy of 4 scores 4, one of 9 scores 2. The added 1 avoids
        // a division by zero, and a county without a province on the map counts as an economy of
        // 0.
        const float score = 20.0F / ((province != nullptr ? province->GetEconomy() : 0.0F) + 1.0F);
        if (county == nullptr || score > poorest) {
            poorest = score;
            county = title;
        }
    }
    if (county == nullptr) {
        return;
    }
    ++GetAIStats().titlesGranted;
    // The recipient decides the form: one who can be bishop gets a bishopric, another the plain
    // county. Both count as a granted title.
    if (recipient->CanBeBishop()) {
        PostCreateBishopryEvent(*county, *recipient);
    } else {
        PostGrantTitleEvent(*recipient, *county);
    }
}

// The tests run from strongest to weakest, and the first that applies decides. DecideRevocations
// picks the vassal and relies on the caller to have asked this first.
bool CTQAI::WantsToRevoke()
{
    CCharacter* ruler = GetRuler();
    if (ruler == nullptr) {
        return false;
    }
    const std::uint32_t demesne = GetDemesne().GetCount();
    // A ruler without any demesne wants land even at war and however restless his vassals are, so
    // this comes before the refusals.
    if (demesne == 0) {
        return true;
    }
    // A ruler who already holds more than he governs well would gain nothing from another title.
    if (IsAtWar() || GetDemesneFactor(0.0F) < kCrowdedDemesne) {
        return false;
    }
    float loyalty = 0.0F;
    std::uint32_t rulers = 0;
    for (const std::int32_t slot : GetVassals()) {
        const CTQCountry* vassal = GetCountryAt(slot);
        if (const CCharacter* other = vassal != nullptr ? vassal->GetRuler() : nullptr) {
            loyalty += other->GetLoyalty();
            ++rulers;
        }
    }
    // Loyalties of 0.9 and 0.6 average 0.75 and stop the revocation. Vassals without a ruler are
    // left out of the average, and with none counted the division is skipped.
    if (rulers > 0 && loyalty / static_cast<float>(rulers) < kRestlessVassals) {
        return false;
    }
    // WantsBishopric refuses at this size, so a one-province ruler with a landless son must first
    // win a second county.
    if (demesne <= 1 && FindSuitableSon(*this, *ruler, false) != nullptr) {
        return true;
    }
    for (const CRef<CCharacter>& vassal : ruler->GetVassals()) {
        if (vassal.Get() != nullptr && vassal.Get()->IsVeryLowLoyalty()) {
            return true;
        }
    }
    return false;
}

// Scores each vassal and asks for one title of the highest. Since the best starts at 0, a score of
// zero or below can never be chosen.
void CTQAI::DecideRevocations()
{
    CCharacter* ruler = GetRuler();
    if (ruler == nullptr) {
        return;
    }
    const auto& vassals = ruler->GetVassals();
    const bool several = vassals.GetCount() > 1;
    CCharacter* chosen = nullptr;
    float best = 0.0F;
    for (const CRef<CCharacter>& ref : vassals) {
        CCharacter* vassal = ref.Get();
        const CTQCountry* country = vassal != nullptr ? vassal->GetCountry() : nullptr;
        if (country == nullptr) {
            continue;
        }
        // Weak and disloyal vassals score high. At loyalty 0.5, a strength ratio of 0.5 gives 20
        // times 0.51, or 10.2, while a ratio of 2 gives 2.55. Using 1.01 keeps a vassal of loyalty
        // 1.0 slightly above zero, so he can still be picked when no one else is.
        float score = (10.0F / GetOwnStrengthRatio(*vassal)) * (1.01F - vassal->GetLoyalty());
        score *= vassal->IsVeryLowLoyalty() ? 10.0F : 1.0F;
        // Zero shuts out the ruler's own children, because only a score above the best so far is
        // taken.
        score = ruler->IsParentOf(*vassal) ? 0.0F : score;
        // A person's vassal among several is left alone: he would feel it most.
        score = several && !country->IsAI() ? -1.0F : score;
        if (score > best) {
            best = score;
            chosen = vassal;
        }
    }
    if (chosen == nullptr || chosen->GetTitles().IsEmpty()) {
        return;
    }
    // The last title in the list is tried first and the first one as a fallback. The emptiness
    // test above is what makes reading either end possible.
    CTitle* title = chosen->GetTitles().GetTail()->data;
    if (!CanRevokeTitle(*title)) {
        title = chosen->GetTitles().GetHead()->data;
    }
    // Checked again because the title may have been swapped for the head, which can be just as
    // impossible to revoke.
    if (CanRevokeTitle(*title)) {
        ++GetAIStats().sent[CAIStats::kRevoke];
        RequestRevokeTitle(*title);
    }
}

// Gathers the candidates first and tests the right to usurp afterwards, so a title shared by
// several provinces is examined once. At most one is usurped per call.
void CTQAI::DecideUsurpations()
{
    CCharacter* ruler = ChristianRuler(*this);
    if (ruler == nullptr) {
        return;
    }
    std::vector<CTitle*> candidates;
    for (const CProvince* province : DemesneProvinces(*this)) {
        CTitle* title = nullptr;
        // Title ids serve as country slots too. When a country stands in the kingdom's slot, only
        // the kingdom is considered for this province; the duchy is looked at only when there is
        // none.
        if (GetCountryAt(province->GetKingdomId()) != nullptr) {
            title = LookupTitle(province->GetKingdomId());
        } else if (GetCountryAt(province->GetDuchyId()) != nullptr) {
            title = LookupTitle(province->GetDuchyId());
        }
        const CCharacter* holder = title != nullptr ? title->GetHolder() : nullptr;
        // Titles held by the ruler himself or by a direct vassal are left alone, as are those he
        // already has a claim on.
        if (holder == nullptr || holder == ruler || holder->GetLiege() == ruler || ruler->HasClaimOn(*title)
            || ruler->GetTitles().Contains(title) || Contains(candidates, title)) {
            continue;
        }
        candidates.push_back(title);
    }
    for (CTitle* title : candidates) {
        // The holder's strength is a few figures, the right to usurp a count of the
        // title's provinces: both pure, the cheap one goes first.
        if (GetOwnStrengthRatio(*title->GetHolder()) < kUsurpStrengthLimit && CanUsurpTitle(*ruler, *title)) {
            ++GetAIStats().titlesUsurped;
            PostUsurpTitleEvent(*ruler, *title);
            return;
        }
    }
}

// Unlike usurpation, this looks only at titles that nobody holds. The first claimable one is taken
// and the rest wait for a later call.
void CTQAI::DecideClaims()
{
    CCharacter* ruler = ChristianRuler(*this);
    if (ruler == nullptr) {
        return;
    }
    std::vector<CTitle*> candidates;
    for (const CProvince* province : DemesneProvinces(*this)) {
        // The province must still be owned by this country, not merely be listed in its demesne.
        if (province->GetOwner() != this) {
            continue;
        }
        // The duchy is listed before the kingdom, so for a given province the smaller title is
        // tried first.
        for (const std::int32_t index : {province->GetDuchyId(), province->GetKingdomId()}) {
            CTitle* title = LookupTitle(index);
            if (title != nullptr && title->GetHolder() == nullptr && !Contains(candidates, title)) {
                candidates.push_back(title);
            }
        }
    }
    for (CTitle* title : candidates) {
        // Index 0 and the none title can be found by the lookup, so they have to be ruled out
        // here.
        if (title->GetIndex() != 0 && title->GetIndex() != kNoneTitle && CanClaimTitle(*ruler, *title)) {
            ++GetAIStats().titlesClaimed;
            PostClaimTitleEvent(*ruler, *title);
            return;
        }
    }
}

// Only a ruler without a liege and below the rank of king seeks one, and the holder of a church
// realm does not.
void CTQAI::DecidePledge()
{
    const CCharacter* ruler = GetRuler();
    const CProvince* capital = GetCapital();
    if (ruler == nullptr || capital == nullptr || ruler->HasLiege() || IsKingdom()) {
        return;
    }
    if (const CTitle* primary = ruler->GetPrimaryTitle(); primary != nullptr && primary->IsChurchRealm()) {
        return;
    }
    // Returns true only when a request was sent, which tells the caller whether to try the next
    // title.
    const auto pledgeTo = [this](std::int32_t index) {
        const CTitle* title = LookupTitle(index);
        CCharacter* holder = title != nullptr ? title->GetHolder() : nullptr;
        const CTQCountry* country = holder != nullptr ? holder->GetCountry() : nullptr;
        if (country == nullptr || !IsWorthPledgingTo(*holder, *title)) {
            return false;
        }
        ++GetAIStats().sent[CAIStats::kPledge];
        RequestPledgeAllegience(*country);
        return true;
    };
    // A county asks the holder of its duchy first and turns to the kingdom only if that fails. A
    // duchy goes straight to the kingdom.
    if (IsCounty() && pledgeTo(capital->GetDuchyId())) {
        return;
    }
    pledgeTo(capital->GetKingdomId());
}

bool CTQAI::IsWorthPledgingTo(CCharacter& holder, const CTitle& title)
{
    const CCharacter* ruler = GetRuler();
    const CTQCountry* country = holder.GetCountry();
    if (ruler == nullptr || country == nullptr) {
        return false;
    }
    const std::int32_t slot = country->GetId().number;
    if (HasTruceWith(slot) || ruler->HasClaimOn(title) || IsAtWarWith(slot) || holder.GetReligion() != ruler->GetReligion()) {
        return false;
    }
    // This applies to countries people play only: with a limit of 50, a badboy above 5 rules them
    // out.
    if (!country->IsAI() && country->GetBadboy() > kPledgeBadboyShare * GetBadboyLimit()) {
        return false;
    }
    float prestige = holder.GetScore().GetPrestige();
    // A foreign culture halves the holder's prestige. Someone with 300 then counts as 150 and does
    // not attract a ruler with 200, though he would if they shared a culture. Equal prestige is
    // not enough.
    prestige /= holder.GetCulture() != ruler->GetCulture() ? 2.0F : 1.0F;
    return prestige > ruler->GetScore().GetPrestige();
}
