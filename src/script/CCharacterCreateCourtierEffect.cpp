/** @file CCharacterCreateCourtierEffect.cpp Preparing, posting and describing a new courtier. */
#include "script/CCharacterCreateCourtierEffect.h"

#include "core/GameRandom.h"
#include "core/IdRegistries.h"
#include "core/WellKnownIds.h"
#include "countries/CTQCountry.h"
#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"
#include "events/CharacterEvents.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "realm/CCharacter.h"
#include "realm/CharacterNames.h"
#include "script/EffectText.h"
#include "script/EventScopeObjects.h"
#include "script/RealmRelations.h"

#include <iterator>

namespace {

/// The kind of courtier the character server makes for the keyword.
std::uint32_t KindCode(std::uint32_t keyword)
{
    // These codes are not the council positions used by the office effects: a steward is 1 here
    // but position 3 there. Keywords not listed, and a kind never read, give 0.
    switch (keyword) {
    case kw_bastard:
        return 7;
    case kw_steward:
        return 1;
    case kw_marshal:
        return 2;
    case kw_spymaster:
        return 3;
    case kw_chancellor:
        return 4;
    case kw_chaplain:
        return 5;
    case kw_enemy_defector:
        return 6;
    default:
        return 0;
    }
}

/// The other side of the first war of his country; null at peace.
const CCharacter* FirstEnemy(const CCharacter& character)
{
    // The list is a local copy, but the pointer returned is to the character, not into the list.
    const std::vector<CCharacter*> enemies = GetWarEnemies(character);
    return enemies.empty() ? nullptr : enemies.front();
}

std::int32_t CapitalOf(const CTQCountry* country)
{
    return country != nullptr ? country->GetCapitalId() : 0;
}

} // namespace

int CCharacterCreateCourtierEffect::ReadField(CScriptReader& reader)
{
    if (reader.GetLhs().id == kw_value) {
        // The keyword itself is kept, not its code, because Prepare and Describe both compare
        // against it.
        kindToken_ = RequireValue(reader).id;
        return 0;
    }
    return CEventEffect::ReadField(reader);
}

// Has to run before Describe and Execute: it draws the random name once and stores it, so the
// courtier described is the one created. Drawing it in either of them would give two different
// names.
void CCharacterCreateCourtierEffect::Prepare(const TQEventScope& scope)
{
    // Clears what an earlier run left, so a scope without a character does not keep the old name.
    name_.clear();
    kindCode_ = KindCode(kindToken_);
    const CCharacter* character = GetCharacter(scope);
    if (character == nullptr) {
        capitalId_ = 0;
        culture_ = 0;
        religion_ = 0;
        return;
    }
    culture_ = character->GetCulture();
    religion_ = character->GetReligion();
    // The character's own country, culture and religion are the starting values; a defector's
    // enemy overrides them.
    capitalId_ = CapitalOf(GetCountry(scope));
    if (kindToken_ == kw_enemy_defector) {
        // At peace there is no enemy, so a defector falls through to a name from the character's
        // own culture, though his kind code stays 6.
        if (const CCharacter* enemy = FirstEnemy(*character)) {
            name_ = GetRandomCharacterName(enemy->GetCulture(), CCharacter::kMale);
            capitalId_ = CapitalOf(enemy->GetCountry());
            culture_ = enemy->GetCulture();
            religion_ = enemy->GetReligion();
            return;
        }
    }
    name_ = GetRandomCharacterName(culture_, CCharacter::kMale);
}

void CCharacterCreateCourtierEffect::Execute(const TQEventScope& scope)
{
    const CCharacter* character = GetCharacter(scope);
    if (character == nullptr) {
        return;
    }
    const CTQCountry* country = GetCountry(scope);
    // The id and the seed are drawn once here and carried in the event.
    const CTQID id = NewDynamicId();
    const auto seed = static_cast<std::uint32_t>(GameRand());

    using D = CTQCharacterCreationEventData;
    auto* create = new CTQCharacterCreationEvent;
    create->SetType(CTQEVT_CHARACTER_CREATION);
    create->SetReceiver(kCharacterServerId);
    create->Set(D::country, country != nullptr ? country->GetId() : kNullId);
    create->Set(D::seed, seed);
    // The position in this array is the index in the event's values, so the order must not change:
    // capital, sex, kind, religion, culture. For a bastard, index 2 holds 7.
    const std::uint32_t values[] = {static_cast<std::uint32_t>(capitalId_), CCharacter::kMale, kindCode_,
                                    static_cast<std::uint32_t>(religion_), static_cast<std::uint32_t>(culture_)};
    for (std::size_t i = 0; i < std::size(values); ++i) {
        create->Set(D::values.At(i), values[i]);
    }
    create->Set(D::character, id);
    create->Set(D::parent, character->GetId());
    create->Set(D::name, std::string_view(name_));
    QueueEventOnServer(create);
}

void CCharacterCreateCourtierEffect::Describe(CEffectDescription& text, const TQEventScope& scope)
{
    if (const CCharacter* character = GetCharacter(scope)) {
        // Bastards have a text of their own; the other kinds, defectors included, share the
        // courtier text.
        AppendEffectText(text, kindToken_ == kw_bastard ? "EE_CHAR_CREATE_BASTARD" : "EE_CHAR_CREATE_COURTIER",
                         name_.c_str(), character->GetFullName().c_str());
    }
}
