/** @file CCharacterBirth.cpp Marriage and birth: who may marry, the wedding, the birth request and the child it makes. */
#include "realm/CCharacter.h"

#include "core/CountrySlots.h"
#include "core/GameRandom.h"
#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "core/WellKnownIds.h"
#include "countries/CRelation.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "countries/MarriagePrestige.h"
#include "data/CNewText.h"
#include "events/CharacterEvents.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "platform/win32/WinStrings.h"
#include "realm/CCharacterServer.h"
#include "realm/CDynasty.h"
#include "realm/CharacterMessages.h"
#include "realm/CharacterNames.h"
#include "realm/LivingCounts.h"
#include "realm/PortraitGenes.h"
#include "realm/ScriptedEventTrigger.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

// The scripted events of a ruler's wedding and of his eldest daughter's.
constexpr std::int32_t kRulerWeddingEvent = 1093;
constexpr std::int32_t kEldestDaughterWeddingEvent = 1094;

/// No boy is born while women are fewer than this share of the living, in percent.
constexpr std::uint64_t kLeastWomenPercent = 30;

/// A name equal to one of the father's children's is drawn again, this often at most.
constexpr int kNameDraws = 12;

// Inborn traits, by the day and the child's id.
constexpr int kTraitHunchback = 36;
constexpr int kTraitClubfooted = 37;
constexpr int kTraitLisp = 39;
constexpr int kTraitInbred = 41;
constexpr int kTraitHarelip = 42;

constexpr std::int32_t kBirthMessage = 33; ///< 33 the player's, 34 his realm's, 35 another's

// Only a ruler can be barred, and his country is read only once he is known to be one. A courtier
// of a bishopric or a knight order may still marry.
bool BarsMarriage(const CCharacter& character)
{
    if (!character.IsRuler()) {
        return false;
    }
    const std::int32_t government = character.GetCountry()->GetGovernment();
    return government == CTQCountry::kEcclesiastical || government == CTQCountry::kKnightOrder;
}

/// A float made a seed: truncated through 64 bits, its low 32 bits kept; not a number
/// or beyond 64 bits gives 0. The record's values come from another machine.
std::uint32_t SeedOf(float value)
{
    constexpr float kLimit = 9223372036854775808.0F; // 2^63, exact in a float
    // Converting a float that does not fit the integer type is undefined in C++, so such values
    // leave here. The bounds differ because -2^63 fits a signed 64-bit integer and 2^63 does not.
    if (std::isnan(value) || value >= kLimit || value < -kLimit) {
        return 0;
    }
    // Going through the signed type keeps negative values defined: -1.0 becomes 4294967295, and
    // 97768.9 becomes 97768.
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(static_cast<std::int64_t>(value)));
}

/// One of the father's children that resolve bears the name, in any case.
bool IsNameOfChild(const CCharacter& father, const char* name)
{
    for (const CRef<CCharacter>& reference : father.GetChildren()) {
        const CCharacter* child = reference.Get();
        if (child != nullptr && Windows::stricmp(child->GetName(), name) == 0) {
            return true;
        }
    }
    return false;
}

/// A parent's value, moved by up to one either way.
float NearParent(float parent)
{
    // A draw of 0 gives parent - 1 and one of 32767 gives parent + 1. A parent near zero can
    // therefore yield a negative value, which InitFromBirth clamps later.
    return parent - 1.0F + 2.0F * static_cast<float>(std::abs(Random())) / 32767.0F;
}

} // namespace

bool CCharacter::CanMarry(CCharacter& a, CCharacter& b)
{
    return CCharacter::Find(a.GetFirstPartnerId()) == nullptr && CanMarryUnpartnered(a, b);
}

// Tests everything except whether a already has a partner. That is left to the caller, as CanMarry
// does before coming here.
bool CCharacter::CanMarryUnpartnered(CCharacter& a, CCharacter& b)
{
    if (CCharacter::Find(b.GetFirstPartnerId()) != nullptr) {
        return false;
    }
    if (a.gender_ == b.gender_ || a.GetAge() < kAdultAge || b.GetAge() < kAdultAge) {
        return false;
    }
    // Only parent and child, and siblings, are too close; cousins of one dynasty pass and may have
    // an inbred child.
    if (a.IsParentOf(b) || b.IsParentOf(a) || a.IsSiblingOf(b)) {
        return false;
    }
    // Marry brings one spouse into the other's country, so one of two rulers would be taken out of
    // the realm he rules.
    if (a.IsRuler() && b.IsRuler()) {
        return false;
    }
    return !BarsMarriage(b) && !BarsMarriage(a);
}

// Carries out the wedding without asking CanMarry, so the caller must have done so. Prestige,
// relation and move are applied wherever this runs, while the scripted events are posted by the
// server alone.
void CCharacter::Marry(CCharacter& a, CCharacter& b)
{
    // Countries and rulers are taken before anything changes, because the move at the end gives
    // one spouse another country.
    CTQCountry* countryA = a.GetCountry();
    CTQCountry* countryB = b.GetCountry();
    CCharacter* ra = countryA != nullptr ? countryA->GetRuler() : nullptr;
    CCharacter* rb = countryB != nullptr ? countryB->GetRuler() : nullptr;

    a.score_.Add(CSimpleScore(0.0F, GetMarriageSpousePrestige(&a, &b), 0.0F));
    b.score_.Add(CSimpleScore(0.0F, GetMarriageSpousePrestigeReversed(&a, &b), 0.0F));
    if (ra != nullptr) {
        ra->score_.Add(CSimpleScore(0.0F, GetMarriageRulerPrestige(&a, &b), 0.0F));
    }
    // When both come from one court, ra and rb are the same ruler and he receives both awards.
    if (rb != nullptr) {
        rb->score_.Add(CSimpleScore(0.0F, GetMarriageRulerPrestigeReversed(&a, &b), 0.0F));
    }

    if (IsServer()) {
        // One event at most is posted here, even if both spouses belong to the same court; a's
        // ruler is looked at first.
        if (ra != nullptr && (&a == ra || &b == ra)) {
            PostTriggerEvent(kRulerWeddingEvent, *ra);
        } else if (rb != nullptr && (&a == rb || &b == rb)) {
            PostTriggerEvent(kRulerWeddingEvent, *rb);
        }
        CCharacter& wife = a.gender_ == kFemale ? a : b;
        CCharacter* father = wife.GetFather();
        if (father != nullptr && (father == ra || father == rb)) {
            // Starts at today and falls to the earliest birth date among the father's living
            // daughters. With daughters of 20 and 16 it ends at the birth date of the elder, so
            // the younger one's wedding posts nothing. Twins share the date and both qualify.
            CDate eldest = GetCurrentDate();
            for (const CRef<CCharacter>& reference : father->GetChildren()) {
                CCharacter* daughter = reference.Get();
                if (daughter != nullptr && daughter->gender_ == kFemale && daughter->IsAlive() &&
                    eldest > daughter->birthDate_) {
                    eldest = daughter->birthDate_;
                }
            }
            // Has to be asked before the marriage relation is made below, while her list of
            // spouses does not yet hold this husband.
            if (wife.birthDate_ == eldest && wife.GetSpouses().IsEmpty()) {
                PostTriggerEvent(kEldestDaughterWeddingEvent, *father);
            }
        }
    }

    a.FindOrCreateRelation(&b, CRelation::kMarriage);

    // A wife joins her husband's court, unless she is b and holds titles: then a comes to her.
    if (b.gender_ == kMale || !b.titles_.IsEmpty()) {
        a.SetCountry(countryB);
    } else {
        b.SetCountry(countryA);
    }
}

// Runs on the mother. Attributes, sex and culture are drawn here and travel in the event;
// InitFromBirth works out the name, portrait and inborn traits from the record when the event is
// handled.
void CCharacter::PostBirthEvent(CTQID fatherId)
{
    // Without a father the mother stands in for him; the birth then ends the pregnancy
    // without a child.
    const CCharacter* father = CCharacter::Find(fatherId);
    const CCharacter& sire = father != nullptr ? *father : *this;
    std::array<float, CAttributeTuple::kAttributeCount> values{};
    for (int i = 0; i < CAttributeTuple::kAttributeCount; ++i) {
        const int from = GameRand() % 100;
        float& value = values[static_cast<std::size_t>(i)];
        // Each attribute draws its own source: 0..44 the mother, 45..89 the father, 90..99 a fresh
        // value from 0 to 10 that owes nothing to either.
        if (from < 45) {
            value = NearParent(baseAttributes_.GetAttribute(i));
        } else if (from < 90) {
            value = NearParent(sire.baseAttributes_.GetAttribute(i));
        } else {
            value = 10.0F * static_cast<float>(std::abs(Random())) / 32767.0F;
        }
    }

    std::uint32_t sex = GameRand() % 2 == 0 ? kFemale : kMale;
    const LivingCounts counts = GetLivingCounts();
    // With 200 living the bound is 60: at 59 women the child is a girl whatever was drawn, at 60
    // the draw stands.
    if (counts.women < static_cast<std::uint64_t>(counts.living) * kLeastWomenPercent / 100) {
        sex = kFemale;
    }

    std::int32_t culture = sire.culture_;
    const int from = GameRand() % 100;
    // One in ten takes the mother's culture, one in ten that of her country's capital, and the
    // rest keep the father's.
    if (from < 10) {
        culture = culture_;
    } else if (from < 20) {
        // A missing realm or capital gives culture 0: the father's, as below.
        const CTQCountry* country = GetCountry();
        const CProvince* capital = country != nullptr ? country->GetCapital() : nullptr;
        culture = capital != nullptr ? capital->GetCulture() : 0;
    }
    // Catches a mother whose own culture is 0 as well as a missing capital.
    if (culture == 0) {
        culture = sire.culture_;
    }

    auto* birth = new CTQBirthEvent;
    birth->SetType(CTQEVT_BIRTH);
    birth->SetReceiver(kCharacterServerId);
    birth->Set(CTQBirthEventData::first, GetId());
    // The id is sent as it was given, even when it finds nobody; the mother standing in above is
    // never recorded as the father.
    birth->Set(CTQBirthEventData::second, fatherId);
    birth->Set(CTQBirthEventData::value, static_cast<std::uint32_t>(home_));
    birth->Set(CTQBirthEventData::date, GetCurrentDate());
    birth->Set(CTQBirthEventData::values, values);
    birth->Set(CTQBirthEventData::value2, sex);
    birth->Set(CTQBirthEventData::value3, static_cast<std::uint32_t>(sire.religion_));
    birth->Set(CTQBirthEventData::value4, static_cast<std::uint32_t>(culture));
    birth->Set(CTQBirthEventData::child, NewDynamicId());
    QueueEventOnServer(birth);
}

int CCharacter::OnBirth(CTQEvent* event)
{
    // Comes before the checks, so a birth refused below still ends the pregnancy. The father's id
    // is read after this call and has to survive it.
    ClearPregnancy();
    const CCharacter* father = CCharacter::Find(childsFatherId_);
    CCharacterServer* server = CCharacterServer::GetCurrent();
    const CTQBirthEvent record(*event);
    const CTQID id = record.Get(CTQBirthEventData::child);
    // The child's id comes from the host: one already taken would clash with its holder.
    if (father == nullptr || server == nullptr || id == kNullId || FindIdentity(id) != nullptr) {
        return 0;
    }
    auto child = std::make_unique<CCharacter>();
    // The id must be set before InitFromBirth, which reckons the inborn traits from it.
    child->SetId(id);
    child->InitFromBirth(record);
    CCharacter* born = child.release();
    server->AddCharacter(born);
    // A parent who can't be found is passed over; the child still keeps that parent's id.
    for (const CTQID parent : {born->motherId_, born->fatherId_}) {
        if (CCharacter* character = CCharacter::Find(parent)) {
            character->AddChild(born);
        }
    }

    const CCharacter* recordFather = born->GetFather();
    const bool girl = born->gender_ == kFemale;
    // The class is asked of the mother, not the child: class 0 gives message 33, class 2 gives 35.
    PostCharacterMessage(kBirthMessage + GetPlayerRelationClass(), realm_,
                         CharacterMessageTexts{"", recordFather != nullptr ? recordFather->GetName() : "", GetName(),
                                               LookupText(girl ? "FEMALE_CHILD" : "MALE_CHILD"),
                                               LookupText(girl ? "FEMALE_PRONOM" : "MALE_PRONOM"), born->GetName()});
    childsFatherId_ = kNullId;
    return 0;
}

void CCharacter::InitFromBirth(const CTQEvent& event)
{
    const CTQBirthEvent record(event);
    fatherId_ = record.Get(CTQBirthEventData::second);
    motherId_ = record.Get(CTQBirthEventData::first);
    birthProvince_ = ProvinceIdOrNone(record.Get(CTQBirthEventData::value));
    home_ = birthProvince_;
    birthDate_ = record.Get(CTQBirthEventData::date);
    gender_ = record.Get(CTQBirthEventData::value2);
    religion_ = static_cast<std::int32_t>(record.Get(CTQBirthEventData::value3));
    culture_ = static_cast<std::int32_t>(record.Get(CTQBirthEventData::value4));

    const auto values = record.Get(CTQBirthEventData::values);
    baseAttributes_ = CAttributeTuple(values[0], values[1], values[2], values[3], values[4], values[5]);
    // NearParent may have gone below zero: a parent's 0.4 with the lowest draw arrives as -0.6 and
    // becomes 0 here.
    baseAttributes_.ClampNonNegative();

    // Built from the record's raw values, not the clamped ones, so the same event gives the same
    // seed. Values of 5, 4, 6 and 3 give 5 + 68 + 28266 + 69429 = 97768.
    float seed = values[0];
    seed = seed + 17.0F * values[1];
    seed = seed + 4711.0F * values[2];
    seed = seed + 23143.0F * values[3];
    GameSrand(SeedOf(seed));

    // A name none of the father's children bears, in any case; the twelfth draw stands.
    const CCharacter* father = GetFather();
    const char* name = "";
    for (int draw = 0; draw < kNameDraws; ++draw) {
        name = GetRandomCharacterName(culture_, gender_);
        if (father == nullptr || !IsNameOfChild(*father, name)) {
            break;
        }
    }
    SetName(name);

    // The child belongs to the father's court and dynasty, not the mother's. Without a father he
    // goes to the empty slot and has no dynasty.
    CTQCountry* court = father != nullptr ? father->GetCountry() : GetCountryAt(kNoneSlot);
    SetCountry(court);
    dynastyId_ = father != nullptr ? father->dynastyId_ : kNullId;

    const CCharacter* mother = GetMother();
    float sum = 0.0F;
    for (int i = 0; i < CAttributeTuple::kAttributeCount; ++i) {
        sum += baseAttributes_.GetAttribute(i);
    }
    // The child's own genes stand in for a missing parent's. The seed is the whole part of the
    // clamped attributes' sum: 31.7 gives 31.
    InheritPortrait(dna_, father != nullptr ? father->dna_ : dna_, mother != nullptr ? mother->dna_ : dna_,
                    SeedOf(sum));

    // No random draw is made for these traits. Day 14 and id 1219 give 1233, which leaves 33 when
    // divided by 1200: a hunchback.
    const std::uint32_t k = static_cast<std::uint32_t>(GetCurrentDate().day) + static_cast<std::uint32_t>(GetId().number);
    static constexpr struct {
        std::uint32_t modulus;
        std::uint32_t remainder;
        int trait;
    } kInborn[] = {{1200, 33, kTraitHunchback}, {421, 97, kTraitClubfooted}, {978, 121, kTraitHarelip},
                   {300, 65, kTraitLisp}};
    for (const auto& inborn : kInborn) {
        if (k % inborn.modulus == inborn.remainder) {
            SetTrait(inborn.trait, true);
        }
    }
    // Two of every six values of k pass, so about a third of the children of one dynasty's couples
    // are inbred.
    if (k % 6 < 2 && father != nullptr && mother != nullptr && father->GetDynasty() == mother->GetDynasty()) {
        SetTrait(kTraitInbred, true);
    }
    // Comes last, when the base attributes and the traits are both settled.
    UpdateAttributes();
}
