/** @file CCharacterEvents.cpp The character's event dispatch and the handlers that are his own so far. */
#include "realm/CCharacter.h"

#include "core/CharacterValueCounts.h"
#include "core/IdRegistries.h"
#include "core/TagTable.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "events/CTQEvent.h"
#include "events/CharacterEvents.h"
#include "events/CountryEvents.h"
#include "events/EventTypes.h"
#include "events/TitleEvents.h"
#include "realm/CClaim.h"
#include "realm/CTitle.h"
#include "realm/CTraitType.h"
#include "realm/CharacterMessages.h"
#include "realm/TitleTable.h"
#include "realm/TraitTable.h"

#include <algorithm>

namespace {

// The messages of a character's life.
constexpr std::int32_t kPregnantMessage = 30; ///< 30 the player's, 31 his realm's, 32 another's
constexpr std::int32_t kMiscarriageMessage = 37;
constexpr std::int32_t kTraitGainedMessage = 38;
constexpr std::int32_t kTraitLostMessage = 39;

/// A message of his country; the texts that a message takes fewer of are null.
void PostMessage(std::int32_t type, const CCharacter& character, const char* second, const char* third)
{
    // The empty first text is fixed here, so callers fill only the second and third places; the
    // realm index comes from the character himself.
    PostCharacterMessage(type, character.GetRealmIndex(), "", second, third);
}

/// His realm is a real country played at this machine.
bool IsOfLocalRealm(const CCharacter& character)
{
    // The null test has to come first, since the country's id and player flag are read through the
    // pointer. A character without a country counts as not local, and his trait messages that
    // depend on this test are not posted.
    const CTQCountry* country = character.GetCountry();
    return country != nullptr && IsRealCountryId(country->GetId().number) && country->IsLocalPlayer();
}

// Gives an empty text, not null, for a number without a trait type, so the result can go straight
// into a message.
const char* TraitName(int trait)
{
    const CTraitType* type = GetTraitType(trait);
    return type != nullptr ? type->GetName() : "";
}

} // namespace

// Score changes are sorted out before the switch, so a type that IsCharacterScoreType accepts
// never reaches the cases below. The result is the handler's own; a type with no case here is
// ignored and gives 0.
int CCharacter::HandleEvent(CTQEvent* event)
{
    if (IsCharacterScoreType(event->GetType())) {
        return OnScoreChange(event);
    }
    switch (event->GetType()) {
    case CTQEVT_TIMER_DAY:
        return TimerDay(event);
    case CTQEVT_CHANGE_COURT_POS:
        return OnChangeCourtPosition(CTQChangeCourtPosEvent(*event).Get(CTQChangeCourtPosEventData::position));
    case CTQEVT_CHANGE_COUNTRY: {
        // The index comes from the event, from another machine perhaps: a slot outside
        // the table names no country, as an empty one does.
        CTQCountry* country = GetCountryAt(CTQCountryEvent(*event).Get(CTQCountryEventData::country));
        if (country != nullptr) {
            SetCountry(country);
        }
        return 0;
    }
    case CTQEVT_IMPREGNATION:
        return OnImpregnation(event);
    case CTQEVT_BIRTH:
        return OnBirth(event);
    case CTQEVT_DEATH:
        return OnDeath(event);
    case CTQEVT_INDEPENDENCE:
        return OnIndependence();
    case CTQEVT_SET_CHAR_RELIGION:
        return OnSetReligion(event);
    case CTQEVT_ADD_TRAIT:
        return OnAddTrait(event);
    case CTQEVT_REMOVE_TRAIT:
        return OnRemoveTrait(event);
    case CTQEVT_INHERIT:
        // The whole event is handed on because OnInherit reads two things from it: the dead
        // ruler's id and the SInheritance record with titles, wars, claims and score.
        return OnInherit(event);
    case CTQEVT_CHARACTER_CREATION:
        return OnCharacterCreation(event);
    case CTQEVT_CREATECLAIM:
        return OnCreateClaim(event);
    case CTQEVT_MISSCARRIGE:
        return OnMiscarriage();
    case CTQEVT_DEATH_CHILDBIRTH:
        return OnDeathInChildbirth();
    case CTQEVT_SET_PEACE:
        return OnSetPeace(event);
    default:
        return 0;
    }
}

int CCharacter::OnCreateClaim(CTQEvent* event)
{
    using D = CTQCreateClaimEventData;
    const CTQCreateClaimEvent record(*event);
    // The title index and the claim's id come from another machine: an index outside
    // the table names nothing, and an id already taken would clash with its holder.
    const std::int32_t index = record.Get(D::title);
    const CTitle* title = LookupTitle(index);
    const CTQID id = record.Get(D::claim);
    if (title == nullptr || HasClaimOn(*title) || FindIdentity(id) != nullptr) {
        return 0;
    }
    // The cast cannot wrap a negative index, because LookupTitle has already found a title for it.
    // The event's id is set before Register, so the claim is registered under that id.
    auto* claim = new CClaim(static_cast<std::uint32_t>(index), GetId());
    claim->SetId(id);
    claim->Register();
    return 0;
}

int CCharacter::OnSetReligion(CTQEvent* event)
{
    const std::int32_t religion = CTQCharacterReligionEvent(*event).Get(CTQCharacterReligionEventData::religion);
    // Religions 0..5 only: another machine may send anything.
    if (IsReligionIndex(religion)) {
        SetReligion(religion);
    }
    return 0;
}

int CCharacter::OnIndependence()
{
    // With no liege, IsLowLoyalty and IsLoyaltyBelowHalf hold whatever his loyalty number is,
    // while IsHighLoyalty and IsVeryLowLoyalty do not.
    SetLiege(nullptr);
    return 0;
}

int CCharacter::OnImpregnation(CTQEvent* event)
{
    // A second impregnation during a pregnancy is dropped, so the first date and father stand.
    if (IsPregnant()) {
        return 0;
    }
    const CTQImpregnationEvent record(*event);
    impregnationDate_ = record.Get(CTQImpregnationEventData::date);
    childsFatherId_ = record.Get(CTQImpregnationEventData::second);
    // The father's id is stored even when it no longer leads to a character; only the message then
    // shows an empty name for him.
    const CCharacter* father = CRef<CCharacter>(childsFatherId_).Get();
    // The relation class is added to the base number: class 0 gives 30, class 2 gives 32.
    PostMessage(kPregnantMessage + GetPlayerRelationClass(), *this, father != nullptr ? father->GetName() : "",
                GetName());
    return 0;
}

// Each amount is a signed change, not a new value. CSimpleScore takes gold, prestige and piety in
// that order, so each score case fills one place and leaves the other two at zero.
int CCharacter::OnScoreChange(CTQEvent* event)
{
    const float amount = CTQCharacterFloatEvent(*event).Get(CTQCharacterFloatEventData::amount);
    switch (event->GetType()) {
    case CTQEVT_PRESTIGE:
        score_.Add(CSimpleScore(0.0F, amount, 0.0F));
        break;
    case CTQEVT_MARTIAL:
    case CTQEVT_DIPLOMACY:
    case CTQEVT_INTRIGUE:
    case CTQEVT_STEWARDSHIP:
    case CTQEVT_HEALTH:
    case CTQEVT_FERTILITY:
        // The attribute index is the distance from CTQEVT_MARTIAL, which itself gives 0. This
        // needs the six event numbers to run in the same order as the attributes; renumbering one
        // would change the wrong attribute.
        AddBaseAttribute(static_cast<int>(event->GetType() - CTQEVT_MARTIAL), amount);
        break;
    case CTQEVT_LOYALTY:
        // Loyalty is counted in fractions: 0.05 here is what the loyalty texts show as 5.
        AddLoyalty(amount);
        break;
    case kBadboyChangeType:
        if (CTQCountry* country = GetCountry()) {
            // Held at zero or above: 2 with a change of -5 becomes 0, not -3. The reputation term
            // in a vassal's loyalty is the negative of this value over its limit, so a negative
            // value would turn that penalty into a gain.
            country->SetBadboy(std::max(0.0F, country->GetBadboy() + amount));
        }
        break;
    case CTQEVT_PIETY:
        score_.Add(CSimpleScore(0.0F, 0.0F, amount));
        break;
    case CTQEVT_GOLD:
        score_.Add(CSimpleScore(amount, 0.0F, 0.0F));
        break;
    default:
        break;
    }
    return 0;
}

int CCharacter::OnAddTrait(CTQEvent* event)
{
    const int trait = CTQCharacterTraitEvent(*event).Get(CTQCharacterTraitEventData::trait);
    const CTraitType* type = GetTraitType(trait);
    // A trait number from another machine that names no trait changes nothing.
    if (!IsTraitIndex(trait)) {
        return 0;
    }
    // The loop tests a copy, so the losses it causes in his traits do not alter what it is still
    // walking through.
    const CTraitTuple held = traits_;
    for (int other = 0; other < kTraitCount && type != nullptr; ++other) {
        if (held.HasTrait(other) && type->GetAntithesis().HasTrait(other)) {
            LoseTrait(other);
            PostMessage(kTraitLostMessage, *this, GetFullName().c_str(), TraitName(other));
        }
    }
    // Opposed traits are removed first, so he does not hold both at once. A valid number whose
    // type is null skips that loop, yet the trait is still gained.
    GainTrait(trait);
    if (IsOfLocalRealm(*this)) {
        PostMessage(kTraitGainedMessage, *this, GetFullName().c_str(), TraitName(trait));
    }
    return 0;
}

int CCharacter::OnRemoveTrait(CTQEvent* event)
{
    const int trait = CTQCharacterTraitEvent(*event).Get(CTQCharacterTraitEventData::trait);
    if (!IsTraitIndex(trait)) {
        return 0;
    }
    LoseTrait(trait);
    if (IsOfLocalRealm(*this)) {
        // The name comes from the trait table, not from his own traits, so it can still be found
        // after the loss.
        PostMessage(kTraitLostMessage, *this, GetFullName().c_str(), TraitName(trait));
    }
    return 0;
}

int CCharacter::OnMiscarriage()
{
    ClearPregnancy();
    // The father's id goes back to its default together with the pregnancy, so no later reader
    // finds the father of a lost child.
    childsFatherId_ = CTQID{};
    const CTQCountry* country = GetCountry();
    if (country != nullptr && country->IsLocalPlayer()) {
        PostMessage(kMiscarriageMessage, *this, GetName(), nullptr);
    }
    return 0;
}
