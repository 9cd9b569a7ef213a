/** @file CCharacterCourtierDefectEffect.cpp Posting and describing a move to another court. */
#include "script/CCharacterCourtierDefectEffect.h"

#include "core/CountrySlots.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "events/CountryEvents.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "realm/CCharacter.h"
#include "script/EffectTargets.h"
#include "script/EffectText.h"
#include "script/EventScopeObjects.h"

namespace {

/// The country of whom the target names; null for no target and for nobody.
CTQCountry* TargetCountry(const TQEventScope& scope, std::uint32_t target)
{
    // A target of 0 was never read and is not resolved. A character who belongs to no country
    // gives null as well.
    const CCharacter* character = target != 0 ? GetEffectCharacter(scope, target) : nullptr;
    return character != nullptr ? character->GetCountry() : nullptr;
}

} // namespace

int CCharacterCourtierDefectEffect::ReadField(CScriptReader& reader)
{
    switch (reader.GetLhs().id) {
    // Both keys write the same field, so when a block has both, the later one counts.
    case kw_value:
    case kw_for:
        target_ = ReadTargetKeyword(reader);
        return 0;
    default:
        return CEventEffect::ReadField(reader);
    }
}

void CCharacterCourtierDefectEffect::Execute(const TQEventScope& scope)
{
    // The "NONE" slot is just the starting value: if the target resolves to a character with a
    // country, that country replaces it. For other targets the start is null, so an unresolved one
    // leaves no receiver and no event is posted.
    const CTQCountry* receiver = target_ == kw_none ? GetCountryAt(kNoneSlot) : nullptr;
    if (CTQCountry* country = TargetCountry(scope, target_)) {
        receiver = country;
    }
    const CCharacter* character = GetCharacter(scope);
    if (character == nullptr || receiver == nullptr) {
        return;
    }
    // The event is addressed to the moving character himself, and the destination travels as the
    // number of the country's id.
    auto* move = new CTQCountryEvent;
    move->SetType(CTQEVT_CHANGE_COUNTRY);
    move->SetReceiver(character->GetId());
    move->Set(CTQCountryEventData::country, receiver->GetId().number);
    move->Set(CTQCountryEventData::flag, true);
    QueueEventLocalAndNet(move);
}

void CCharacterCourtierDefectEffect::Describe(CEffectDescription& text, const TQEventScope& scope)
{
    const CCharacter* character = GetCharacter(scope);
    // The "NONE" slot is not consulted here, so the text depends on the target resolving to a
    // character with a country.
    const CTQCountry* country = TargetCountry(scope, target_);
    if (character != nullptr && country != nullptr) {
        AppendEffectText(text, "EE_CHAR_COURTIER_DEFECT", character->GetFullName().c_str(), country->GetName());
    }
}
