/** @file CMeanTimeToHappen.cpp Reading a mean time to happen and turning it into chances. */
#include "script/CMeanTimeToHappen.h"

#include "core/TruncateToInt.h"
#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "script/PollEventsDaily.h"

#include <algorithm>
#include <cmath>

namespace {

// Turns a scripted waiting time into chances. ReadField sums the units into whole days and
// collects the modifiers; GetProbability scales those days for one scope, while GetShortestDays
// gives a lower bound without looking at a scope.
constexpr float kDaysPerMonth = 30.0F;
constexpr float kDaysPerYear = 360.0F;
/// No event is tested more often than a quarter of this, unless the console says so.
constexpr float kShortestDays = 1440.0F;
constexpr float kShortestDaysPolledDaily = 4.0F;

} // namespace

int CMeanTimeToHappen::ReadField(CScriptReader& reader)
{
    switch (reader.GetLhs().id) {
    case kw_days:
        // The sum is cut to whole days at each statement, so fractions are lost, not carried:
        // "days" = 0.5 written twice leaves 0, while "months" = 1.5 gives 45.
        days_ = TruncateToInt(static_cast<float>(days_) + reader.FloatOf(reader.GetRhs().text));
        return 0;
    case kw_months:
        days_ = TruncateToInt(reader.FloatOf(reader.GetRhs().text) * kDaysPerMonth + static_cast<float>(days_));
        return 0;
    case kw_years:
        days_ = TruncateToInt(reader.FloatOf(reader.GetRhs().text) * kDaysPerYear + static_cast<float>(days_));
        return 0;
    case kw_modifier:
        modifiers_.push_back(CMTTHModifier::ReadBlock(reader, scopeKind_));
        return 0;
    default:
        return CReadOnly::ReadField(reader);
    }
}

float CMeanTimeToHappen::GetProbability(const TQEventScope& scope, std::int32_t n) const
{
    float m = static_cast<float>(days_);
    for (const auto& modifier : modifiers_) {
        if (modifier->Evaluate(scope)) {
            m *= modifier->GetFactor();
        }
    }
    // Keeps the division by m below away from zero; a factor of 0 that holds thus makes the event
    // certain.
    if (m <= 0.0F) {
        return 1.0F;
    }
    // The chance for one day is 1 - 0.5^(1/m). With m = 30 that is about 0.023, and n = 30 days
    // compound to 0.5, n = 60 to 0.75.
    const auto perDay = static_cast<float>(1.0 - std::exp(std::log(0.5) / static_cast<double>(m)));
    const float miss = 1.0F - perDay;
    return static_cast<float>(1.0 - std::exp(static_cast<double>(n) * std::log(static_cast<double>(miss))));
}

float CMeanTimeToHappen::GetShortestDays() const
{
    float m = static_cast<float>(days_);
    for (const auto& modifier : modifiers_) {
        // A factor above 1 may not apply, so it counts as 1: 3600 days with factors 0.5 and 2 give
        // 1800.
        m *= std::min(modifier->GetFactor(), 1.0F);
    }
    return std::max(m, GetPollEventsDaily() != 0 ? kShortestDaysPolledDaily : kShortestDays);
}
