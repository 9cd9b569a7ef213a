/** @file CCharacterDay.cpp A character's day: conception and pregnancy, a court for the homeless, clean claims, and the courtier who follows his family. */
#include "realm/CCharacter.h"

#include "core/CountrySlots.h"
#include "core/GameRandom.h"
#include "core/GameState.h"
#include "core/WellKnownIds.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "events/CharacterEvents.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "realm/CClaim.h"
#include "realm/CTitle.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The days between two of a character's checks; his id spreads them over the days.
constexpr std::uint32_t kClaimCheckDays = 7;
constexpr std::uint32_t kCourtCheckDays = 53;

/// A courtier this old or younger still follows his parents.
constexpr int kFollowParentsAge = 20;

// The court choice of the homeless: a court must score more than this.
constexpr float kCourtChoiceThreshold = 25.0F;
constexpr std::int32_t kCourtJitterRange = 20;
constexpr float kSameCultureScore = 90.0F;
constexpr float kSameReligionScore = 100.0F;
constexpr float kSameDynastyScore = 60.0F;
constexpr float kClaimedTitlePenalty = 25.0F;

// A woman conceives from 16 to 45; her fertility falls from 26 on.
constexpr int kFirstFertileAge = 16;
constexpr int kLastFertileAge = 45;
constexpr float kFertilityFloor = 0.001F;
constexpr float kFertilityCeiling = 10.0F;
constexpr float kHalfLifeBase = 900000.0F;
/// Above any chance to conceive: p is held at 10 at most, and 1 - 0.5^(10^4 / 900000)
/// is 0.0077.
constexpr double kHighestConceptionChance = 0.01;

// A pregnancy ends after its 240th day, surely after its 275th.
constexpr std::int32_t kEarlyBirthDay = 240;
constexpr std::int32_t kLateBirthDay = 265;
constexpr std::int32_t kLastBirthDay = 275;
constexpr float kBirthHealthMargin = 85.0F;

/// The check that runs every n days runs today for the id.
bool IsCheckDay(CTQID id, std::uint32_t days)
{
    const auto ordinal = static_cast<std::uint32_t>(GetCurrentDate().GetOrdinal());
    return (ordinal + static_cast<std::uint32_t>(id.number)) % days == 0;
}

/// A relative at whose court a courtier may live: alive, at a real court.
CTQCountry* HostCourt(CCharacter* host)
{
    if (host == nullptr || !host->IsAlive() || host->GetRealmIndex() == kNoneSlot) {
        return nullptr;
    }
    return host->GetCountry();
}

/// The fertility factor of a woman's age: each step down applies on top of the others.
float AgeFertility(float fertility, int age)
{
    static constexpr struct {
        int above;
        float factor;
    } kSteps[] = {{25, 0.9F}, {30, 0.85F}, {35, 0.8F}, {40, 0.5F}};
    for (const auto& step : kSteps) {
        if (age > step.above) {
            fertility *= step.factor;
        }
    }
    return fertility;
}

/// The title is the character's now.
bool IsHolderOf(const CCharacter& character, const CTitle* title)
{
    return title != nullptr && title->GetHolder() == &character;
}

/// The daily cleaning of his claims: those whose id finds nothing and those on a title
/// he holds go.
void DropHeldClaims(CCharacter& character)
{
    CList<CTQID>& claims = character.GetClaims();
    for (auto* node = claims.GetHead(); node != nullptr;) {
        auto* next = node->next;
        const CClaim* claim = GetClaimById(node->data);
        // A claim whose id finds nothing any more is gone: the id goes with it.
        if (claim == nullptr || IsHolderOf(character, claim->GetTitle())) {
            claims.RemoveNode(CList<CTQID>::Position(node));
        }
        node = next;
    }
}

/// The cleaning of a claims' check day: also each claim while another one of his is on
/// the same title. Each id is looked up once, not once more for every other claim of
/// his: his list as the check walks it is this table, and a claim taken out leaves it
/// unless the list is locked, when its node is only marked and still walked.
void DropHeldAndTwinClaims(CCharacter& character)
{
    struct Listed {
        CList<CTQID>::Node* node;
        const CClaim* claim;
        bool walked; ///< still in the list as a walk of it finds it
    };
    CList<CTQID>& claims = character.GetClaims();
    std::vector<Listed> listed;
    listed.reserve(claims.GetCount());
    for (auto* node = claims.GetHead(); node != nullptr; node = node->next) {
        listed.push_back(Listed{node, GetClaimById(node->data), true});
    }
    const auto drop = [&claims](Listed& entry) {
        claims.RemoveNode(CList<CTQID>::Position(entry.node));
        entry.walked = claims.IsLocked();
    };
    for (Listed& entry : listed) {
        if (entry.claim == nullptr || IsHolderOf(character, entry.claim->GetTitle())) {
            drop(entry);
            continue;
        }
        const CTitle* title = entry.claim->GetTitle();
        if (title == nullptr) {
            continue;
        }
        for (const Listed& other : listed) {
            if (other.walked && other.claim != nullptr && other.claim != entry.claim && other.claim->GetTitle() == title) {
                drop(entry);
                break;
            }
        }
    }
}

#ifndef NDEBUG
/// A day on which the cleaning of his claims is spared must be one on which it would
/// drop nothing: no claim gone, none on a title he holds, and on a check day of twins
/// no two claims on one title.
void CheckSparedClaims(const CCharacter& character, bool twins)
{
    const CList<CTQID>& claims = character.GetClaims();
    for (const auto* node = claims.GetHead(); node != nullptr; node = node->next) {
        const CClaim* claim = GetClaimById(node->data);
        bool dropped = claim == nullptr || IsHolderOf(character, claim->GetTitle());
        for (const auto* other = claims.GetHead(); twins && !dropped && other != nullptr; other = other->next) {
            const CClaim* twin = GetClaimById(other->data);
            dropped = twin != nullptr && twin != claim && claim->GetTitle() != nullptr && twin->GetTitle() == claim->GetTitle();
        }
        if (dropped) {
            std::fprintf(stderr, "claims: the spared cleaning of (%u, %d) would drop (%u, %d)\n",
                         static_cast<unsigned>(character.GetId().type), static_cast<int>(character.GetId().number),
                         static_cast<unsigned>(node->data.type), static_cast<int>(node->data.number));
            std::abort();
        }
    }
}
#endif

} // namespace

void CCharacter::CleanClaims()
{
    // His list, his titles and the claims it names change far more rarely than the
    // days pass: the walk, a fetch from memory for every claim, is spared on the days
    // on which it would find nothing to drop.
    if (IsCheckDay(GetId(), kClaimCheckDays)) {
        if (twinClaimsDue_) {
            DropHeldAndTwinClaims(*this);
            heldClaimsDue_ = false;
            twinClaimsDue_ = false;
            return;
        }
#ifndef NDEBUG
        CheckSparedClaims(*this, true);
#endif
        return;
    }
    if (heldClaimsDue_) {
        DropHeldClaims(*this);
        heldClaimsDue_ = false;
        return;
    }
#ifndef NDEBUG
    CheckSparedClaims(*this, false);
#endif
}

int CCharacter::TimerDay(CTQEvent*)
{
    if (IsServer() && IsAlive()) {
        CheckImpregnation();
        CheckPregnancy();
    }
    CTQCountry* none = GetCountryAt(kNoneSlot);
    if (GetCountry() == nullptr && none != nullptr) {
        SetCountry(none);
    }

    // His claims: none on a title he holds now, and, now and then, one per title.
    CleanClaims();

    if (!IsCheckDay(GetId(), kCourtCheckDays) || IsRuler() || courtPosition_ != kCourtier) {
        return 0;
    }

    // A courtier follows a spouse who has a place of her own, and a young one his parents.
    CTQCountry* target = nullptr;
    if (CCharacter* spouse = CCharacter::Find(GetFirstPartnerId())) {
        if (gender_ != kMale || !spouse->titles_.IsEmpty() || spouse->courtPosition_ != kCourtier) {
            target = HostCourt(spouse);
        }
    }
    if (target == nullptr && GetAge() <= kFollowParentsAge) {
        target = HostCourt(GetFather());
        if (target == nullptr) {
            target = HostCourt(GetMother());
        }
    }
    if (target != nullptr) {
        if (target != GetCountry()) {
            SetCountry(target);
        }
        return 0;
    }
    if (realm_ != kNoneSlot) {
        return 0;
    }

    // The homeless go to any living relative at a court, else to the best court.
    target = HostCourt(CCharacter::Find(GetFirstPartnerId()));
    if (target == nullptr) {
        target = HostCourt(GetFather());
    }
    if (target == nullptr) {
        target = HostCourt(GetMother());
    }
    for (auto* child = children_.GetHead(); target == nullptr && child != nullptr; child = child->next) {
        target = HostCourt(child->data.Get());
    }
    ChildList& siblings = GetSiblings();
    for (auto* sibling = siblings.GetHead(); target == nullptr && sibling != nullptr; sibling = sibling->next) {
        target = HostCourt(sibling->data.Get());
    }
    if (target == nullptr) {
        target = ChooseCourt();
    }
    if (target != nullptr) {
        SetCountry(target);
    }
    return 0;
}

CTQCountry* CCharacter::ChooseCourt()
{
    const CDynasty* dynasty = GetDynasty();
    const std::int32_t day = GetCurrentDate().day;
    float best = kCourtChoiceThreshold;
    CTQCountry* chosen = nullptr;
    for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
        CTQCountry* country = GetCountryAt(slot);
        const CCharacter* ruler = country != nullptr ? country->GetRuler() : nullptr;
        if (ruler == nullptr) {
            continue;
        }
        auto score = static_cast<float>((day + slot) % kCourtJitterRange -
                                        static_cast<std::int32_t>(country->GetCourtiers().GetCount()));
        if (ruler->culture_ == culture_) {
            score += kSameCultureScore;
        }
        if (ruler->religion_ == religion_) {
            score += kSameReligionScore;
        }
        if (ruler->GetDynasty() == dynasty) {
            score += kSameDynastyScore;
        }
        for (const CTQID& id : claims_) {
            const CClaim* claim = GetClaimById(id);
            if (claim != nullptr && ruler->titles_.Contains(claim->GetTitle())) {
                score -= kClaimedTitlePenalty;
            }
        }
        // Only a full court takes in the homeless.
        if (score > best && country->GetCourtVacancies() < 1) {
            best = score;
            chosen = country;
        }
    }
    return chosen;
}

std::optional<double> CCharacter::GetConceptionChance() const
{
    const CCharacter* husband = GetConceptionHusband();
    if (husband == nullptr) {
        return std::nullopt;
    }
    return GetConceptionChanceWith(*husband);
}

const CCharacter* CCharacter::GetConceptionHusband() const
{
    if (gender_ != kFemale || IsPregnant()) {
        return nullptr;
    }
    // Asked of every woman each day: her age settles most before her marriages are read.
    const int age = GetAge();
    if (age < kFirstFertileAge || age > kLastFertileAge) {
        return nullptr;
    }
    const CCharacter* husband = CCharacter::Find(GetFirstPartnerId());
    if (husband == nullptr) {
        return nullptr;
    }
    // A month at least after her last child.
    if (const auto* last = children_.GetTail()) {
        if (const CCharacter* child = last->data.Get()) {
            const CDate since = CDate::CDateDifference(GetCurrentDate(), child->GetBirthDate());
            if (since.year * CDate::kMonthsPerYear + since.month < 1) {
                return nullptr;
            }
        }
    }
    return husband;
}

double CCharacter::GetConceptionChanceWith(const CCharacter& husband) const
{
    const int age = GetAge();
    const float fertility = AgeFertility(baseAttributes_.GetFertility(), age);
    float p = std::min(fertility, husband.GetAttributes().GetFertility());
    if (p < kFertilityFloor) {
        p = kFertilityFloor;
    } else if (p > 0.5F) {
        if (age < 30) {
            p += static_cast<float>(5 - static_cast<std::int32_t>(children_.GetCount()));
        }
        p = std::min(p, kFertilityCeiling);
    }
    const float p2 = p * p;
    const float p3 = p2 * p;
    const float p4 = p3 * p;
    const float quotient = p4 / kHalfLifeBase;
    return 1.0 - std::exp(std::log(0.5) * static_cast<double>(quotient));
}

void CCharacter::CheckImpregnation()
{
    const CCharacter* husband = GetConceptionHusband();
    if (husband == nullptr) {
        return;
    }
    const double roll = std::abs(Random()) / 32767.0;
    // Most days' draws lie above any chance there is: those need not work hers out.
    if (roll >= kHighestConceptionChance) {
#ifndef NDEBUG
        if (const double chance = GetConceptionChanceWith(*husband); chance >= kHighestConceptionChance) {
            std::fprintf(stderr, "conception: a chance of %g passes the highest one\n", chance);
            std::abort();
        }
#endif
        return;
    }
    if (roll < GetConceptionChanceWith(*husband)) {
        auto* conception = new CTQImpregnationEvent;
        conception->SetType(CTQEVT_IMPREGNATION);
        conception->SetReceiver(kCharacterServerId);
        conception->Set(CTQImpregnationEventData::first, GetId());
        conception->Set(CTQImpregnationEventData::second, GetFirstPartnerId());
        conception->Set(CTQImpregnationEventData::date, GetCurrentDate());
        QueueEventOnServer(conception);
    }
}

void CCharacter::CheckPregnancy()
{
    if (gender_ != kFemale || !IsPregnant()) {
        return;
    }
    const std::int32_t days = GetCurrentDate().GetOrdinal() - impregnationDate_.GetOrdinal();
    const double early = (GameRand() % 10000) / 10000.0;
    const bool due = (days > kEarlyBirthDay && early < 0.01) || (days > kLateBirthDay && early < 0.15) ||
                     days > kLastBirthDay;
    const int roll = GameRand();
    if (!due) {
        return;
    }
    const auto children = static_cast<float>(children_.GetCount());
    if (static_cast<float>(roll % 100) + children <= attributes_.GetHealth() + kBirthHealthMargin) {
        const CCharacter* father = CCharacter::Find(childsFatherId_);
        PostBirthEvent(father != nullptr ? father->GetId() : kNullId);
    } else if (GameRand() % 2 == 1) {
        auto* miscarriage = new CTQIdEvent;
        miscarriage->SetType(CTQEVT_MISSCARRIGE);
        miscarriage->SetReceiver(kCharacterServerId);
        miscarriage->Set(CTQIdEventData::id, GetId());
        QueueEventOnServer(miscarriage);
    } else {
        PostDeathInChildbirthEvent();
    }
}
