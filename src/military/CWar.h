/** @file CWar.h A war between two characters' countries, as the global data keeps, reads and saves it. */
#pragma once

#include "core/CDate.h"
#include "core/CIdentity.h"
#include "data/CLSList.h"
#include "data/CLScripter.h"

#include <cstdint>

class CCharacter;
class CScriptReader;

/// Stand-in until the wars arrive: the attacking and the defending character, whether
/// the war still goes on and whether it is underway, the day it began, its type, and the id under which events and
/// inheritances find it (a war made in play registers the dynamic id it is given). Its
/// block is taken whole and its content is not kept yet, so it saves an empty block.
class CWar : public CLScripter, public CIdentity {
public:
    /// Begins today, without sides or id.
    CWar();

    /// Takes the war's block, its "{" already taken, up to and including its "}". 0.
    int Read(CScriptReader& reader);
    /// The war's block.
    CLSList* Write() override;

    /// Why it was declared: a liege defending his vassal, a call to arms of an ally, or
    /// neither.
    enum Type : std::int32_t { kOwnWar = 0, kDefendVassal = 1, kJoinAlly = 2 };
    std::int32_t GetType() const { return type_; }
    void SetType(std::int32_t type) { type_ = type; }

    bool IsActive() const { return active_; }
    void SetActive(bool active) { active_ = active; }
    const CDate& GetStartDate() const { return startDate_; }
    void SetStartDate(const CDate& date) { startDate_ = date; }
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

    /// Whether the war is underway for the character: fought, held, or carried on by his
    /// liege. Stand-in: set directly, false for a new war.
    bool IsUnderway(const CCharacter*) const { return underway_; }
    void SetUnderway(bool underway) { underway_ = underway; }

    // What an heir's inheritance does to a war.
    /// The successor takes the old character's side: the defender's when the old one
    /// defends, else the attacker's when he attacks (null leaves the side empty).
    void ReplaceParticipant(const CCharacter* old, CCharacter* successor);
    /// Makes one war of two: the one begun first (of one day, the first given) stays,
    /// the other leaves the game's war list and is deleted. Returns the war that stays.
    /// A stand-in war keeps no battles or other content to move over.
    static CWar* Merge(CWar* first, CWar* second);

private:
    bool active_ = true;
    bool underway_ = false;
    std::int32_t type_ = kOwnWar;
    CDate startDate_;
    CCharacter* attacker_ = nullptr;
    CCharacter* defender_ = nullptr;
};
