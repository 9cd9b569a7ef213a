/** @file ScoreEffects.cpp A year's income, the posted change of a character's value and the text of piety. */
#include "script/ScoreEffects.h"

#include "core/WellKnownIds.h"
#include "countries/CTQCountry.h"
#include "events/CharacterEvents.h"
#include "events/EventPosting.h"
#include "realm/CCharacter.h"
#include "script/EffectText.h"

#include <algorithm>

float ScaledYearlyAmount(float monthly, float scale)
{
    return std::max(12.0F * monthly, 1.0F) * scale;
}

float MonthlyIncome(CTQCountry& country)
{
    float income = country.GetScutageIncome();
    income += country.GetCrownDutyBase();
    income += country.GetCensusTaxBase();
    income += country.GetTollsBase();
    return income;
}

void PostCharacterAmount(std::uint32_t type, float amount, CTQID character)
{
    auto* change = new CTQCharacterFloatEvent;
    change->SetType(type);
    change->SetReceiver(kCharacterServerId);
    change->Set(CTQCharacterFloatEventData::amount, amount);
    change->Set(CTQCharacterFloatEventData::character, character);
    QueueEventOnServer(change);
}

void DescribePiety(CEffectDescription& text, const CCharacter& character, float amount)
{
    const std::string name = character.GetFullName();
    if (amount > 0.0F) {
        AppendEffectText(text, "EE_CHAR_PIETY", name.c_str(), amount);
    } else {
        // Subtracted from zero, so that no piety at all reads as 0, not -0.
        AppendEffectText(text, "EE_CHAR_PIETY_LOSE", name.c_str(), 0.0F - amount);
    }
}
