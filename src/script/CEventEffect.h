/** @file CEventEffect.h The base of the effects of scripted events: reading, preparing, describing, executing, weighing. */
#pragma once

#include "core/TQEventScope.h"
#include "data/CReadOnly.h"
#include "script/CEffectDescription.h"

/// One change a scripted event makes. The scripted event calls, for one scope:
/// Prepare (after seeding the generator with the scope's seed; it may run again, so
/// it first resets what it resolves), then Describe on the machine that shows the
/// event, and Execute on the authoritative machine only; computer countries ask the
/// action lists for their weight. An effect never changes game state itself: Execute
/// posts game events, and checks again that what it needs still exists. Between
/// calls an effect keeps ids and indices, never pointers to game objects.
class CEventEffect : public CReadOnly {
public:
    virtual void Prepare(const TQEventScope& scope);
    virtual void Execute(const TQEventScope& scope) = 0;
    /// Appends the effect's text; nothing when it has nothing to say.
    virtual void Describe(CEffectDescription& text, const TQEventScope& scope) = 0;
    /// 0.0: only the effect lists weigh anything.
    virtual float GetWeight(const TQEventScope& scope) const;
};
