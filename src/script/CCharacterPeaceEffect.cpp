/** @file CCharacterPeaceEffect.cpp Peace with an enemy, made by a scripted event. */
#include "script/CCharacterPeaceEffect.h"

#include "core/CRef.h"
#include "core/GameRandom.h"
#include "countries/CTQCountry.h"
#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"
#include "realm/CCharacter.h"
#include "script/EffectText.h"
#include "script/EventScopeObjects.h"
#include "script/RealmRelations.h"

#include <vector>

namespace {

/// Whether the filter lets the enemy of the character through.
bool Passes(std::uint32_t filter, const CCharacter& character, const CCharacter& enemy)
{
    // Zero is what filter_ holds when the script gives no "value", so it has to let every enemy
    // through.
    switch (filter) {
    case 0:
        return true;
    case kw_same_religion:
        return enemy.GetReligion() == character.GetReligion();
    case kw_not_same_religion:
        return enemy.GetReligion() != character.GetReligion();
    default:
        return false;
    }
}

} // namespace

int CCharacterPeaceEffect::ReadField(CScriptReader& reader)
{
    if (reader.GetLhs().id != kw_value) {
        return CEventEffect::ReadField(reader);
    }
    filter_ = RequireValue(reader).id;
    return 0;
}

// Gathers the war enemies that pass the filter and draws one with the game's generator. The choice
// is kept in enemyId_, so that Execute and Describe speak of the same enemy instead of each
// drawing their own.
void CCharacterPeaceEffect::Prepare(const TQEventScope& scope)
{
    // Reset first, so that a character without a matching enemy does not make peace with the one
    // drawn last time.
    enemyId_ = CTQID{};
    const CCharacter* character = GetCharacter(scope);
    if (character == nullptr) {
        return;
    }
    std::vector<CTQID> candidates;
    for (const CCharacter* enemy : GetWarEnemies(*character)) {
        if (Passes(filter_, *character, *enemy)) {
            // The id is kept rather than the pointer, because the enemy is looked up again later
            // and may be gone by then.
            candidates.push_back(enemy->GetId());
        }
    }
    if (!candidates.empty()) {
        // The remainder turns the draw into a position: with 2 candidates a draw of 5 gives 5 % 2
        // = 1, the second enemy.
        enemyId_ = candidates[static_cast<std::size_t>(GameRand()) % candidates.size()];
    }
}

void CCharacterPeaceEffect::Execute(const TQEventScope& scope)
{
    CCharacter* character = GetCharacter(scope);
    const CCharacter* enemy = CRef<CCharacter>(enemyId_).Get();
    if (character != nullptr && enemy != nullptr) {
        character->PostSetPeaceEvent(*enemy);
    }
}

void CCharacterPeaceEffect::Describe(CEffectDescription& text, const TQEventScope& scope)
{
    const CCharacter* enemy = CRef<CCharacter>(enemyId_).Get();
    // The text names the country and not the man, so an enemy without a country adds no line.
    const CTQCountry* enemyCountry = enemy != nullptr ? enemy->GetCountry() : nullptr;
    if (GetCharacter(scope) != nullptr && enemyCountry != nullptr) {
        AppendEffectText(text, "EE_CHAR_PEACE", enemyCountry->GetName());
    }
}
