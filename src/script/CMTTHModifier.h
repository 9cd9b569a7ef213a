/** @file CMTTHModifier.h A modifier of a mean time to happen or of an action's weight: a factor applied while its conditions hold. */
#pragma once

#include "script/CAndCondition.h"

#include <cstdint>
#include <memory>

/// An "and" list with a "factor" (1.0 unless read; a word that is no number reads
/// as 0). Every other field goes to the list's reader.
class CMTTHModifier : public CAndCondition {
public:
    using CAndCondition::CAndCondition;

    /// The modifier of the scope kind read from the block of the statement just read
    /// ("modifier" = { ... }), up to and including its "}"; a value that is no block
    /// is a script error.
    static std::unique_ptr<CMTTHModifier> ReadBlock(CScriptReader& reader, std::int32_t scopeKind);

    int ReadField(CScriptReader& reader) override;

    float GetFactor() const { return factor_; }

private:
    float factor_ = 1.0F;
};
