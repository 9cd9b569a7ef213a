/** @file CMeanTimeToHappen.h The mean time to happen of a scripted event and the chance it gives per test. */
#pragma once

#include "core/TQEventScope.h"
#include "data/CReadOnly.h"
#include "script/CMTTHModifier.h"

#include <cstdint>
#include <memory>
#include <vector>

/// The days after which an event has had an even chance to happen for a scope, read
/// from "mean_time_to_happen" = { ... }: "days", "months" (30 days) and "years" (360
/// days) add up in the order written, each step truncated toward zero, and every
/// "modifier" multiplies the time for the scopes its conditions hold for.
class CMeanTimeToHappen : public CReadOnly {
public:
    explicit CMeanTimeToHappen(std::int32_t scopeKind) : scopeKind_(scopeKind) {}

    int ReadField(CScriptReader& reader) override;

    /// The chance that the event happens for the scope within n days: 1 - 0.5^(n/m),
    /// m being the days times the factor of every modifier that holds; 1.0 when m is
    /// 0 or less.
    float GetProbability(const TQEventScope& scope, std::int32_t n) const;
    /// The shortest time any scope can have: the days times every factor below 1,
    /// conditions untested, but never below 1440 days (4 while pollEventsDaily is set).
    float GetShortestDays() const;

    std::int32_t GetDays() const { return days_; }

private:
    std::int32_t scopeKind_;
    std::int32_t days_ = 0;
    std::vector<std::unique_ptr<CMTTHModifier>> modifiers_;
};
