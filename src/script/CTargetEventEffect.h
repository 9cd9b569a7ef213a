/** @file CTargetEventEffect.h The base of the effects whose value names a person: "value" = target keyword. */
#pragma once

#include "script/CEventEffect.h"

#include <cstdint>

/// An effect on someone that "value" names by a target keyword; 0, the scope's own
/// character, unless read.
class CTargetEventEffect : public CEventEffect {
public:
    /// "value" = target keyword; a plain word is taken too and names nobody.
    int ReadField(CScriptReader& reader) override;

    std::uint32_t GetTarget() const { return target_; }

protected:
    void SetTarget(std::uint32_t target) { target_ = target; }

private:
    std::uint32_t target_ = 0;
};
