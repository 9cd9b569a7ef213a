/** @file CCharacterTriggerEffect.h The effect that sets off another scripted event for a related character. */
#pragma once

#include "data/CTQID.h"
#include "script/CEventEffect.h"

#include <cstdint>

/// "trigger": the scripted event of the id ("value") happens to the one "for" names,
/// with the seed of this scope. Without "for" it names nobody and does nothing.
class CCharacterTriggerEffect : public CEventEffect {
public:
    /// "value" = the scripted event's id, "for" = target keyword.
    int ReadField(CScriptReader& reader) override;
    /// The event's trigger (477), here and on every machine.
    void Execute(const TQEventScope& scope) override;
    /// "EE_TRIGGER_EVENT" (the event's name, the character's name).
    void Describe(CEffectDescription& text, const TQEventScope& scope) override;

private:
    std::int32_t eventId_ = 0;
    std::uint32_t target_ = 0;
    CTQID resolved_; ///< whom the target named when last described or executed
};
