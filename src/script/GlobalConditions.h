/** @file GlobalConditions.h The conditions that every scope kind takes: the year, the crusade, tags, titles and the game settings. */
#pragma once

#include "script/CIntCondition.h"

/// "year": the current game year is at least the value.
class CYearCondition : public CIntCondition {
public:
    bool Evaluate(const TQEventScope& scope) const override;
};

/// "crusade": the crusade is running.
class CCrusadeCondition : public CCondition {
public:
    bool Evaluate(const TQEventScope& scope) const override;
};

/// "target": the crusade's target province, running or not, is the value.
class CCrusadeTargetCondition : public CIntCondition {
public:
    bool Evaluate(const TQEventScope& scope) const override;
};

/// A value written as a tag, read as the id of its slot; an unknown tag gives 0.
class CTagCondition : public CIntCondition {
protected:
    std::int32_t ReadValue(CScriptReader& reader) const override;
};

/// "exists": the country slot of the tag holds a country.
class CTagExistsCondition : public CTagCondition {
public:
    bool Evaluate(const TQEventScope& scope) const override;
};

/// "title_exists": the title of the tag has a holder.
class CTitleExistsCondition : public CTagCondition {
public:
    bool Evaluate(const TQEventScope& scope) const override;
};

/// "aggressiveness": the settings' computer aggressiveness is at least the value.
class CAggressivenessCondition : public CIntCondition {
public:
    bool Evaluate(const TQEventScope& scope) const override;
};

/// "difficulty": the settings' difficulty is at least the value.
class CDifficultyCondition : public CIntCondition {
public:
    bool Evaluate(const TQEventScope& scope) const override;
};
