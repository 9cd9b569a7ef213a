/** @file CTQAIFamily.cpp A computer country's family, friends and council: marriages, alliances and court offices. */
#include "ai/CAIStats.h"
#include "ai/CTQAI.h"

#include "core/ControllerTable.h"
#include "core/CountrySlots.h"
#include "core/TruncateToInt.h"
#include "countries/CPapacy.h"
#include "countries/MarriagePrestige.h"
#include "data/DebugLog.h"
#include "game/CTQGlobal.h"
#include "realm/CCharacter.h"
#include "realm/CultureTable.h"
#include "world/CProvince.h"
#include "world/ProvinceDistance.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <optional>

namespace {

/// The oldest bride worth asking for.
constexpr int kOldestBride = 42;
/// A ruler with more legitimate sons than this leaves the marrying to his kin.
constexpr int kEnoughSons = 2;
/// How far away, in hundreds of pixels, a kingdom, a duchy and a county look for allies.
constexpr float kKingdomReach = 25.0F;
constexpr float kDuchyReach = 15.0F;
constexpr float kCountyReach = 10.0F;
/// A sitting councillor's edge over a challenger, and a challenger's handicap against a
/// seat that is held, or when he would leave a seat of his own.
constexpr float kIncumbentBonus = 1.05F;
constexpr float kHeldSeatHandicap = 1.2F;
constexpr float kOtherSeatHandicap = 1000.0F;

bool IsComputerPlayed(const CTQCountry* country)
{
    return country != nullptr && country->IsAI() && !IsHumanController(GetCountryController(country->GetId().number));
}

bool HasLivingPartner(const CCharacter& character)
{
    return CCharacter::Find(character.GetFirstPartnerId()) != nullptr;
}

int CountLegitimateSons(const CCharacter& father)
{
    int sons = 0;
    for (const CRef<CCharacter>& reference : father.GetChildren()) {
        const CCharacter* child = reference.Get();
        if (child != nullptr && child->GetGender() == CCharacter::kMale && !child->HasTrait(CCharacter::kTraitBastard)) {
            ++sons;
        }
    }
    return sons;
}

bool IsPope(const CCharacter* character)
{
    const CPapacy* papacy = GetPapacy();
    return character != nullptr && papacy != nullptr && papacy->GetPope() == character;
}

bool HasFullAlliances(CCharacter& ruler)
{
    return static_cast<std::int32_t>(ruler.GetAllies().GetCount()) >= ruler.GetAllianceLimit();
}

float AttributeSum(const CCharacter& character)
{
    const CAttributeTuple a = character.GetAttributes();
    return a.GetFertility() + a.GetHealth() + a.GetMartial() + a.GetStewardship() + a.GetIntrigue()
        + a.GetDiplomacy();
}

} // namespace

CCharacter* CTQAI::ChooseGroom()
{
    CCharacter* ruler = GetRuler();
    if (ruler == nullptr) {
        return nullptr;
    }
    if (ruler->IsAdult() && !HasLivingPartner(*ruler) && CountLegitimateSons(*ruler) <= kEnoughSons) {
        return ruler;
    }
    // A partner who has died still counts here: a widower at court is not married off again.
    CCharacter* best = nullptr;
    float bestScore = 0.0F;
    // All pure: a courtier who could not beat the best so far, as most are no kin of the
    // ruler, is passed before his age and his marriages are looked at.
    for (CCharacter* courtier : GetCourtiers()) {
        const float score = ruler->IsParentOf(*courtier) ? 2.0F
            : courtier->IsParentOf(*ruler)               ? 0.5F
            : courtier->IsSiblingOf(*ruler)              ? 1.0F
                                                         : -1.0F;
        if (score > bestScore && courtier->IsAdult() && courtier->GetSpouses().IsEmpty()
            && IsComputerPlayed(courtier->GetCountry())) {
            bestScore = score;
            best = courtier;
        }
    }
    return best;
}

CTQAI::GroomView CTQAI::ViewGroom(const CCharacter& groom)
{
    const CCharacter* ruler = GetRuler();
    return {&groom, ruler != nullptr && groom.GetLiege() == ruler};
}

float CTQAI::GetBrideScore(const CCharacter& groom, const CCharacter& bride)
{
    return GetBrideScore(ViewGroom(groom), bride, bride.GetTopCountry() == GetTopLiege());
}

float CTQAI::GetBrideScore(const GroomView& view, const CCharacter& bride, bool ourRealm)
{
    const CCharacter& groom = *view.groom;
    float score = AttributeSum(bride) + static_cast<float>(Draw(8));
    if (GetCultureGroup(bride.GetCulture()) != GetCultureGroup(groom.GetCulture())) {
        score /= 5.0F;
    }
    if (ourRealm) {
        score *= 1.1F;
    }
    const int age = bride.GetAge();
    const int groomAge = groom.GetAge();
    score -= age > groomAge ? 20.0F : 0.0F;
    score -= age - groomAge > 10 ? 100.0F : 0.0F;
    score -= age > 40 ? 100.0F : 0.0F;
    score -= age > 30 ? 50.0F : 0.0F;
    score -= age > 25 ? 20.0F : 0.0F;
    score -= age < 17 ? 25.0F : 0.0F;
    if (age >= 17 && age <= 24) {
        score *= 3.0F;
    }
    const CCharacter* ruler = GetRuler();
    if (view.servesOurRuler && bride.GetCountry() == this) {
        score *= bride.IsSiblingOf(*ruler) ? 25.0F : 1.0F;
        score *= ruler->IsParentOf(bride) ? 2.0F : 1.0F;
    }
    float value = GetMarriageRulerPrestige(&groom, &bride);
    const float swapped = GetMarriageRulerPrestigeReversed(&groom, &bride);
    if (swapped > 0.0F) {
        value /= swapped;
    }
    score += value >= 1.0F ? 2.0F * value : 2.0F;
    score /= static_cast<float>(age);
    score /= age > 20 ? 10.0F : 1.0F;
    score /= age > 30 ? 100.0F : 1.0F;
    return score;
}

void CTQAI::DecideMarriages()
{
    CTQGlobal* global = GetGlobal();
    CCharacter* groom = ChooseGroom();
    if (global == nullptr || groom == nullptr) {
        return;
    }
    const GroomView view = ViewGroom(*groom);
    // The top liege of our realm and of each bride's, found at the first bride weighed:
    // the walk changes no realm, so what is found holds for the rest of it. Not sooner:
    // finding a top liege mends a ruler who is his own liege, and a walk that weighs
    // no bride asks for none.
    std::optional<const CTQCountry*> ourTop;
    // On the stack: a walk that filled two vectors of every slot spent more on them
    // than on most of its brides.
    std::array<const CTQCountry*, kCountrySlotCount> tops{};
    std::bitset<kCountrySlotCount> topFound;
    CCharacter* best = nullptr;
    float bestScore = 0.0F;
    // Every country walks the world's brides each month: those of the groom's faith and
    // age come kept for the day, and the walks of relations that CanMarry does go last.
    // The groom has no living partner (ChooseGroom takes none who has), so his own walk
    // is left out.
    for (CCharacter* bride : global->GetBridesOf(groom->GetReligion(), kOldestBride)) {
        CTQCountry* country = bride->GetCountry();
        if (country == nullptr || HasRequestWith(country) || WasContacted(country->GetId().number)
            || !CCharacter::CanMarryUnpartnered(*groom, *bride)) {
            continue;
        }
        const auto slot = static_cast<std::size_t>(country->GetId().number);
        if (slot < tops.size() && !topFound[slot]) {
            tops[slot] = country->GetTopLiege();
            topFound[slot] = true;
        }
        const CTQCountry* herTop = slot < tops.size() ? tops[slot] : country->GetTopLiege();
        if (!ourTop) {
            ourTop = GetTopLiege();
        }
        const float score = GetBrideScore(view, *bride, herTop == *ourTop);
        if (score > bestScore) {
            bestScore = score;
            best = bride;
        }
    }
    if (best == nullptr) {
        return;
    }
    CTQCountry& country = *best->GetCountry();
    global->RemoveBride(best);
    TraceLog("%s - MARRIAGE proposal to %s  (between %s and %s)", GetName(), country.GetName(), groom->GetName(),
             best->GetName());
    ++GetAIStats().sent[CAIStats::kMarriage];
    RequestOfferMarrige(country, *groom, *best);
    RememberContact(country.GetId().number);
}

float CTQAI::GetAllianceValue(CTQCountry& partner, float levy, float reach)
{
    CCharacter* ruler = GetRuler();
    CCharacter* theirs = partner.GetRuler();
    const std::int32_t slot = partner.GetId().number;
    // Every country weighs every other every ten days: the tests of plain figures go
    // before those that climb the realms' title chains.
    if (partner.GetLevyTotal() > 5.0F * levy || partner.GetLevyTotal() < levy / 10.0F || theirs == worstEnemy_
        || theirs == weakestEnemy_ || WasContacted(slot) || IsAlliedWith(slot) || IsAtWarWith(slot)
        || HasFullAlliances(*theirs) || partner.IsMongol() || IsPope(theirs) || !IsValidAlliancePartner(partner)
        || !CanOfferAlliance(partner)) {
        return 0.0F;
    }
    const CProvince* capital = GetCapital();
    const CProvince* theirCapital = partner.GetCapital();
    if (capital == nullptr || theirCapital == nullptr) {
        return 0.0F;
    }
    float value = partner.GetLevyTotal();
    value *= theirs->GetCulture() == ruler->GetCulture() ? 2.0F : 1.0F;
    value /= GetCultureGroup(theirs->GetCulture()) != GetCultureGroup(ruler->GetCulture()) ? 5.0F : 1.0F;
    if (theirs->IsOfOtherFaith(*ruler)) {
        if (!partner.IsIndependent() || theirCapital->GetRegionIndex() != capital->GetRegionIndex()) {
            return 0.0F;
        }
        value /= 10.0F;
    }
    const float distance = std::max(1.0F, GetProvinceDistance(*capital, *theirCapital));
    if (distance > reach) {
        return 0.0F;
    }
    value += levy / distance;
    value /= HasClaimOn(slot) ? 5.0F : 1.0F;
    return value;
}

void CTQAI::DecideAlliances()
{
    CCharacter* ruler = GetRuler();
    if (ruler == nullptr || HasFullAlliances(*ruler) || (!IsIndependent() && !ruler->IsLoyaltyBelowHalf()) || IsMongol()
        || IsPope(ruler)) {
        return;
    }
    const float levy = GetLevyTotal();
    const float reach = IsKingdom() ? kKingdomReach : IsDuchy() ? kDuchyReach : kCountyReach;
    CTQCountry* best = nullptr;
    float bestDraw = 0.0F;
    for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
        CTQCountry* partner = GetCountryAt(slot);
        if (partner == nullptr || partner == this || partner->GetRuler() == nullptr) {
            continue;
        }
        const float value = GetAllianceValue(*partner, levy, reach);
        if (!(value > 0.0F)) {
            continue;
        }
        float draw = 0.25F * value;
        if (const int spread = TruncateToInt(0.75F * value); spread > 1) {
            draw += static_cast<float>(Draw(spread));
        }
        if (draw > bestDraw && !HasRequestWith(partner)) {
            bestDraw = draw;
            best = partner;
        }
    }
    if (best != nullptr) {
        ++GetAIStats().sent[CAIStats::kAlliance];
        RequestOfferAlliance(*best);
        RememberContact(best->GetId().number);
    }
}

void CTQAI::DecideCourtPositions()
{
    constexpr std::int32_t kFirst = CCharacter::kChancellor;
    constexpr std::size_t kSeats = kCouncilSeats;
    const auto positionOf = [](std::size_t seat) { return kFirst + static_cast<std::int32_t>(seat); };
    std::array<CCharacter*, kSeats> sitting = {};
    std::array<CCharacter*, kSeats> chosen = {};
    // The chosen holders' own skills: nothing the walk does changes a skill, so each is
    // taken once, when its holder is chosen.
    std::array<float, kSeats> chosenSkill = {};
    std::array<float, kSeats> bestValue = {};
    for (std::size_t seat = 0; seat < kSeats; ++seat) {
        sitting[seat] = GetCouncillor(positionOf(seat));
        chosen[seat] = sitting[seat];
        chosenSkill[seat] = sitting[seat] != nullptr ? sitting[seat]->GetCourtPositionSkill(positionOf(seat)) : 0.0F;
    }
    for (CCharacter* courtier : GetCourtiers()) {
        if (!courtier->GetTitles().IsEmpty()) {
            continue;
        }
        static_assert(CCharacter::kOfficeCount == kSeats);
        const std::array<float, kSeats> skills = courtier->GetOfficeSkills();
        float best = -1.0F;
        std::size_t bestSeat = kSeats;
        for (std::size_t seat = 0; seat < kSeats; ++seat) {
            const std::int32_t position = positionOf(seat);
            float value = skills[seat];
            if (courtier->GetCourtPosition() == position) {
                value *= kIncumbentBonus;
            } else {
                const CCharacter* rival = chosen[seat];
                if (rival != nullptr && rival != courtier && chosenSkill[seat] > value) {
                    value = 0.0F;
                }
                value /= courtier->GetCourtPosition() != CCharacter::kCourtier ? kOtherSeatHandicap : 1.0F;
                value /= sitting[seat] != nullptr ? kHeldSeatHandicap : 1.0F;
            }
            if (value > best) {
                best = value;
                bestSeat = seat;
            }
        }
        if (bestSeat < kSeats && best > bestValue[bestSeat]) {
            bestValue[bestSeat] = best;
            chosen[bestSeat] = courtier;
            chosenSkill[bestSeat] = skills[bestSeat];
        }
    }
    for (std::size_t seat = 0; seat < kSeats; ++seat) {
        if (chosen[seat] != nullptr && chosen[seat] != sitting[seat]) {
            ++GetAIStats().courtPositionsFilled;
            chosen[seat]->ChangeCourtPosition(positionOf(seat));
        }
    }
}
