/** @file CCharacterCreation.cpp Characters made in play: courtiers of a kind, bastards, cousins and the anonymous soldier. */
#include "realm/CCharacter.h"

#include "core/CountrySlots.h"
#include "core/GameRandom.h"
#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "core/WellKnownIds.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "data/CNewText.h"
#include "events/CharacterEvents.h"
#include "realm/CCharacterServer.h"
#include "realm/CDynasty.h"
#include "realm/CTitle.h"
#include "realm/CharacterNames.h"
#include "realm/PortraitGenes.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

namespace {

// The kinds of made character whose row differs from the default.
constexpr std::uint32_t kBastardKind = 7;
constexpr std::uint32_t kClaimantKind = 6;

/// The attribute draws of a kind: each a range lowest..highest.
struct AttributeRange {
    int lowest;
    int highest;
};

/// A row of the kinds' table. A trait of -1 is drawn from 0..24 (the default kind);
/// any other pair gives its odd trait to an odd draw and its even one to an even draw.
struct KindRow {
    std::array<AttributeRange, CAttributeTuple::kAttributeCount> attributes;
    std::array<int, 2> first;  ///< trait of an odd draw, trait of an even draw
    std::array<int, 2> second; ///< the same for the second trait
    int educationLine;         ///< the first trait of the line; -1: drawn
};

constexpr AttributeRange kHealthy{4, 7};

/// Kinds 1..5 (stewardship, martial, intrigue, diplomacy, church), then the default.
constexpr std::array<KindRow, 6> kKinds = {{
    {{{{1, 6}, {2, 8}, {1, 6}, {4, 7}, kHealthy, kHealthy}}, {6, 7}, {10, 11}, 65},
    {{{{4, 7}, {1, 6}, {1, 6}, {2, 8}, kHealthy, kHealthy}}, {24, 25}, {18, 19}, 57},
    {{{{1, 6}, {2, 8}, {4, 7}, {1, 6}, kHealthy, kHealthy}}, {9, 8}, {22, 23}, 53},
    {{{{1, 6}, {4, 7}, {2, 8}, {1, 6}, kHealthy, kHealthy}}, {9, 8}, {5, 4}, 61},
    {{{{1, 8}, {1, 8}, {1, 8}, {1, 8}, kHealthy, kHealthy}}, {0, 1}, {16, 17}, 49},
    {{{{1, 8}, {1, 8}, {1, 8}, {1, 8}, kHealthy, kHealthy}}, {-1, -1}, {-1, -1}, -1},
}};

constexpr int kDrawnTraits = 25; ///< the default kind draws its traits from 0..24
constexpr int kPersonalityTraits = 26;
constexpr int kFirstDrawnEducationLine = 53;
constexpr int kEducationLineStep = 4;

constexpr int kChildlessAge = 14; ///< older than this, a made character is educated
constexpr int kChasteLustfulAge = 18;
constexpr int kTraitChaste = 0;
constexpr int kTraitLustful = 1;

// Claimants.
constexpr int kLeastClaimChance = 10;

// Cousins.
constexpr int kCousinFirstAge = 17;
constexpr int kCousinAges = 10;
constexpr float kCousinLeastFertility = 4.0F;
constexpr float kCousinPrestige = -50.0F;
constexpr std::array<int, 5> kCousinEducation = {49, 57, 53, 61, 65};

constexpr float kSoldierAttribute = 4.0F;

int Draw(AttributeRange range)
{
    return GameRand() % (range.highest - range.lowest + 1) + range.lowest;
}

/// The trait of a parity draw.
int DrawTrait(const std::array<int, 2>& pair)
{
    return GameRand() % 2 == 1 ? pair[0] : pair[1];
}

/// The education level of one draw: 3 for one in ten, 2 for four, 1 for four, 0 for one.
int DrawEducationLevel()
{
    const int d = GameRand() % 10;
    return d == 9 ? 3 : d >= 5 ? 2 : d >= 1 ? 1 : 0;
}

/// Today, so many whole years back.
CDate YearsAgo(int years)
{
    return CDate::CDateDifference(GetCurrentDate(), CDate(0, 0, years));
}

std::int32_t CapitalOf(const CTQCountry* country)
{
    const CProvince* capital = country != nullptr ? country->GetCapital() : nullptr;
    return capital != nullptr ? capital->GetProvinceId() : 0;
}

} // namespace

int CCharacter::SeparatePersonalityTrait(int first, int second)
{
    if (first / 2 != second / 2) {
        return second;
    }
    if (second % 2 == 0) {
        return second == 0 ? kPersonalityTraits - 1 : second - 1;
    }
    return second == kPersonalityTraits - 1 ? 0 : second + 1;
}

int CCharacter::OnCharacterCreation(CTQEvent* event)
{
    const CTQCharacterCreationEvent record(*event);
    const CTQID id = record.Get(CTQCharacterCreationEventData::character);
    CCharacterServer* server = CCharacterServer::GetCurrent();
    // The new id comes from another machine: one already taken would clash with its holder.
    if (server == nullptr || id == kNullId || FindIdentity(id) != nullptr) {
        return 0;
    }
    auto character = std::make_unique<CCharacter>();
    character->SetId(id);
    character->InitFromCreation(record);
    server->AddCharacter(character.release());
    return 0;
}

void CCharacter::InitFromCreation(const CTQEvent& event)
{
    using D = CTQCharacterCreationEventData;
    const CTQCharacterCreationEvent record(event);
    const auto values = record.Get(D::values); // province, sex, kind, religion, culture
    gender_ = values[1];
    religion_ = static_cast<std::int32_t>(values[3]);
    culture_ = static_cast<std::int32_t>(values[4]);
    birthProvince_ = ProvinceIdOrNone(values[0]);

    // A country number outside the table names an empty slot: the court of no country.
    const std::int32_t slot = record.Get(D::country).number;
    CTQCountry* court = GetCountryAt(slot);
    if (court != nullptr) {
        home_ = CapitalOf(court);
    } else {
        court = GetCountryAt(kNoneSlot);
    }

    GameSrand(record.Get(D::seed));
    const std::string given(record.Get(D::name));
    SetName(given.empty() ? GetRandomCharacterName(culture_, gender_) : given.c_str());
    const int age = gender_ == kFemale ? Draw({15, 39}) : Draw({15, 54});
    birthDate_ = YearsAgo(age);
    SetCountry(court);
    InheritDna();
    const int level = DrawEducationLevel();
    const CDynasty* dynasty = GetRandomLocalDynasty(birthProvince_);
    dynastyId_ = dynasty != nullptr ? dynasty->GetId() : kNullId;

    const std::uint32_t kind = values[2];
    if (kind == kBastardKind) {
        InitAsBastard(record.Get(D::parent), court);
        UpdateAttributes();
        return;
    }
    const KindRow& row = kKinds[kind >= 1 && kind <= 5 ? kind - 1 : kKinds.size() - 1];
    for (int i = 0; i < CAttributeTuple::kAttributeCount; ++i) {
        baseAttributes_.SetAttribute(i, static_cast<float>(Draw(row.attributes[static_cast<std::size_t>(i)])));
    }
    int first = 0;
    int second = 0;
    int line = row.educationLine;
    if (line < 0) {
        first = GameRand() % kDrawnTraits;
        second = GameRand() % kDrawnTraits;
        line = kFirstDrawnEducationLine + kEducationLineStep * (GameRand() % 4);
    } else {
        first = DrawTrait(row.first);
        second = DrawTrait(row.second);
    }
    if (age > kChildlessAge) {
        GainTrait(line + level);
    }
    GainTrait(first);
    GainTrait(SeparatePersonalityTrait(first, second));
    if (age < kChasteLustfulAge) {
        LoseTrait(kTraitLustful);
        LoseTrait(kTraitChaste);
    }

    if (kind == kClaimantKind && IsServer()) {
        const CProvince* birthplace = FindProvince(birthProvince_);
        const CTQCountry* owner = birthplace != nullptr ? birthplace->GetOwner() : nullptr;
        CCharacter* ruler = owner != nullptr ? owner->GetRuler() : nullptr;
        if (ruler != nullptr) {
            std::int32_t title = owner->GetId().number;
            const int chance = std::max(100 - static_cast<int>(ruler->titles_.GetCount()), kLeastClaimChance);
            for (const CTitle* held : ruler->titles_) {
                if (GameRand() % 100 < chance) {
                    title = static_cast<std::int32_t>(held->GetIdNumber());
                }
            }
            PostCreateClaimEvent(title);
        }
    }
    UpdateAttributes();
}

void CCharacter::InitAsBastard(CTQID parentId, const CTQCountry* court)
{
    birthDate_ = GetCurrentDate();
    CCharacter* parent = CRef<CCharacter>(parentId).Get();
    if (parent == nullptr && court != nullptr) {
        parent = court->GetRuler();
    }
    if (parent == nullptr) {
        return;
    }
    char drawn[kDnaSize];
    std::memcpy(drawn, dna_, sizeof drawn);
    InheritPortrait(dna_, parent->dna_, drawn, static_cast<std::uint32_t>(GameRand()));
    if (parent->gender_ == kMale) {
        fatherId_ = parent->GetId();
    } else {
        motherId_ = parent->GetId();
    }
    parent->AddChild(this);
    GainTrait(kTraitBastard);
    dynastyId_ = parent->dynastyId_;

    // Half the parent's gift, and a little of his own the less the parent had.
    baseAttributes_ = CAttributeTuple();
    for (int i = 0; i < CAttributeTuple::kAttributeCount; ++i) {
        const float inherited = parent->attributes_.GetAttribute(i) * 0.5F;
        int spread = 5 - static_cast<int>(std::lround(inherited));
        if (spread < 2) {
            spread = 1;
        }
        baseAttributes_.SetAttribute(i, inherited + static_cast<float>(GameRand() % spread));
    }
}

CCharacter* CCharacter::CreateCousin(CCharacter& ruler, CTQID id, std::uint32_t seed)
{
    CCharacterServer* server = CCharacterServer::GetCurrent();
    if (server == nullptr || id == kNullId || FindIdentity(id) != nullptr) {
        return nullptr;
    }
    auto cousin = std::make_unique<CCharacter>();
    cousin->SetId(id);
    cousin->InitAsCousin(ruler, seed);
    server->AddCharacter(cousin.get());
    return cousin.release();
}

void CCharacter::InitAsCousin(const CCharacter& ruler, std::uint32_t seed)
{
    birthProvince_ = ruler.birthProvince_;
    CTQCountry* court = ruler.GetCountry();
    home_ = CapitalOf(court);
    religion_ = ruler.religion_;
    culture_ = ruler.culture_;
    gender_ = kMale;

    GameSrand(seed);
    birthDate_ = YearsAgo(kCousinFirstAge + GameRand() % kCousinAges);

    // A lesser man than the ruler, but fertile enough to carry the line on.
    for (int i = 0; i < CAttributeTuple::kAttributeCount; ++i) {
        const float v = ruler.baseAttributes_.GetAttribute(i);
        baseAttributes_.SetAttribute(i, v > 7.0F ? v - 3.0F : v > 5.0F ? v - 2.0F : v > 2.0F ? v - 1.0F : v);
    }
    if (baseAttributes_.GetFertility() < kCousinLeastFertility) {
        baseAttributes_.SetAttribute(CAttributeTuple::kFertility, kCousinLeastFertility);
    }
    SetTrait(kCousinEducation[static_cast<std::size_t>(GameRand() % 5)], true);
    score_.Add(CSimpleScore(0.0F, kCousinPrestige, 0.0F));
    SetName(GetRandomCharacterName(culture_, kMale));

    char relative[kDnaSize] = {};
    for (std::size_t digit = 0; digit < kDnaDigits; digit += 2) {
        relative[digit] = static_cast<char>('0' + GameRand() % 10);
        relative[digit + 1] = relative[digit];
    }
    const auto portraitSeed = static_cast<std::uint32_t>(GameRand());
    InheritPortrait(dna_, ruler.dna_, relative, portraitSeed);

    SetCountry(court);
    dynastyId_ = ruler.dynastyId_;
    UpdateAttributes();
}

std::unique_ptr<CCharacter> CCharacter::CreateAnonymousSoldier()
{
    auto soldier = std::make_unique<CCharacter>();
    soldier->SetId(kDefaultCharacterId);
    soldier->gender_ = kMale;
    soldier->SetBaseAttributes(CAttributeTuple(kSoldierAttribute, kSoldierAttribute, kSoldierAttribute,
                                               kSoldierAttribute, kSoldierAttribute, 0.0F));
    soldier->SetName(LookupText("NAME_ANONYMOUS_SOLDIER"));
    return soldier;
}
