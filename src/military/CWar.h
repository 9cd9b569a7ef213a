/** @file CWar.h A war between two characters' countries, as the global data keeps, reads and saves it. */
#pragma once

#include "data/CLSList.h"
#include "data/CLScripter.h"

class CCharacter;
class CScriptReader;

/// Stand-in until the wars arrive: the attacking and the defending character and
/// whether the war still goes on, set directly. Its block is taken whole and its
/// content is not kept yet, so it saves an empty block.
class CWar : public CLScripter {
public:
    CWar() = default;

    /// Takes the war's block, its "{" already taken, up to and including its "}". 0.
    int Read(CScriptReader& reader);
    /// The war's block.
    CLSList* Write() override;

    bool IsActive() const { return active_; }
    void SetActive(bool active) { active_ = active; }
    /// Null when the side is missing.
    CCharacter* GetAttacker() const { return attacker_; }
    CCharacter* GetDefender() const { return defender_; }
    void SetSides(CCharacter* attacker, CCharacter* defender)
    {
        attacker_ = attacker;
        defender_ = defender;
    }

    // What the country's checks ask of a war.
    /// The side facing the character: the attacker when he defends, the defender when he
    /// attacks, else the attacker.
    CCharacter* GetOpponent(const CCharacter* character) const
    {
        return character != nullptr && character == attacker_ ? defender_ : attacker_;
    }

private:
    bool active_ = true;
    CCharacter* attacker_ = nullptr;
    CCharacter* defender_ = nullptr;
};
