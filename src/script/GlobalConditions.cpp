/** @file GlobalConditions.cpp The tests that every scope kind takes. */
#include "script/GlobalConditions.h"

#include "core/CConfig.h"
#include "core/GameState.h"
#include "countries/CCrusade.h"
#include "countries/CountryTable.h"
#include "realm/CTitle.h"
#include "realm/TitleTable.h"
#include "script/ConditionValues.h"

// Answers questions about the game as a whole, so no Evaluate here reads its scope argument. Each
// asks for the current global state when it is called, and where that comes as a pointer, null
// makes the test false. The two existence tests share the tag reading of CTagCondition and look
// the resulting number up in different tables.
bool CYearCondition::Evaluate(const TQEventScope&) const
{
    return GetCurrentDate().year >= GetValue();
}

bool CCrusadeCondition::Evaluate(const TQEventScope&) const
{
    const CCrusade* crusade = GetCrusade();
    return crusade != nullptr && crusade->IsActive();
}

bool CCrusadeTargetCondition::Evaluate(const TQEventScope&) const
{
    const CCrusade* crusade = GetCrusade();
    return crusade != nullptr && crusade->GetTarget() == GetValue();
}

std::int32_t CTagCondition::ReadValue(CScriptReader& reader) const
{
    return ReadTagValue(reader);
}

bool CTagExistsCondition::Evaluate(const TQEventScope&) const
{
    // An unknown tag was read as 0, so the slot asked for is then slot 0.
    return GetCountryAt(GetValue()) != nullptr;
}

bool CTitleExistsCondition::Evaluate(const TQEventScope&) const
{
    const CTitle* title = LookupTitle(GetValue());
    // A title found in the table but held by nobody counts as not existing.
    return title != nullptr && title->GetHolder() != nullptr;
}

bool CAggressivenessCondition::Evaluate(const TQEventScope&) const
{
    const CConfig* config = GetConfig();
    // With a setting of 2, the values 2 and below pass and 3 fails.
    return config != nullptr && config->GetBlock().GetAiAggressiveness() >= GetValue();
}

bool CDifficultyCondition::Evaluate(const TQEventScope&) const
{
    const CConfig* config = GetConfig();
    return config != nullptr && config->GetBlock().GetDifficulty() >= GetValue();
}
