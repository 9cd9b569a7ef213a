/** @file CCharacterCreateCourtierEffect.h The effect that brings a new man to the scope character's court: a courtier, an officer, a bastard or a defector. */
#pragma once

#include "script/CEventEffect.h"

#include <cstdint>
#include <string>

/// "create_courtier": a new man of the scope character's culture and religion, named
/// in Prepare, joins his country's court. The kind ("value") says as what; an
/// "enemy_defector" comes from the enemy of his country's first war, with that
/// enemy's culture, religion and capital, and is a plain courtier of his own people
/// at peace (the kind stays a defector's all the same).
class CCharacterCreateCourtierEffect : public CEventEffect {
public:
    /// "value" = any keyword: "bastard", "steward", "marshal", "spymaster",
    /// "chancellor", "chaplain", "enemy_defector", or any other for a plain courtier.
    int ReadField(CScriptReader& reader) override;
    void Prepare(const TQEventScope& scope) override;
    /// 444 to the character server, with a new id and a seed for the rest of him.
    void Execute(const TQEventScope& scope) override;
    /// "EE_CHAR_CREATE_BASTARD" or "EE_CHAR_CREATE_COURTIER" (his name, the scope
    /// character's name).
    void Describe(CEffectDescription& text, const TQEventScope& scope) override;

private:
    std::uint32_t kindToken_ = 0;
    std::string name_;
    std::uint32_t kindCode_ = 0;
    std::int32_t capitalId_ = 0;
    std::int32_t culture_ = 0;
    std::int32_t religion_ = 0;
};
