/** @file CAdvanceType.h One advance of the advance table: its place, weapon, armour, multipliers, siege bonus and lasting effects. */
#pragma once

#include "data/CLScripter.h"
#include "realm/CArmor.h"
#include "realm/CCombatMultiplier.h"
#include "realm/CModifier.h"
#include "realm/CWeapon.h"

#include <memory>

class CScriptReader;

/// The record of one advance, filled once from the advance file and read-only
/// afterwards. It owns its weapon, armour and multiplier; each may be absent.
class CAdvanceType : public CLScripter {
public:
    /// Advance `index`, in no group yet, with nothing but neutral lasting effects.
    explicit CAdvanceType(int index = 0);

    /// Advances are not saved: no tree.
    CLScript* Write() override { return nullptr; }
    /// Reads the advance's block after its "{" up to and including its "}": "weapon",
    /// "armor" and "combat_multiplier" each replace what the record had, "siege" and
    /// "lasting_effects" set theirs. An unknown key and the end of the file are
    /// script errors. Returns 0.
    virtual int Read(CScriptReader& reader);

    /// Gives the record its index and the ids of the group that lists it.
    void Place(int index, int groupId, int categoryId);

    int GetIndex() const { return index_; }
    int GetGroupId() const { return groupId_; }
    int GetCategoryId() const { return categoryId_; }
    const CWeapon* GetWeapon() const { return weapon_.get(); }
    const CArmor* GetArmor() const { return armor_.get(); }
    const CCombatMultiplier* GetCombatMultiplier() const { return combatMultiplier_.get(); }
    float GetSiege() const { return siege_; }
    const CModifier& GetLastingEffects() const { return lastingEffects_; }

    /// The text of "<KEYWORD>_NAME"; an index outside 0..149 asks for "NO_SUCH_ADVANCE_NAME".
    const char* GetName() const;
    /// What the advance gives, as lines of text: weapon, armour, multipliers, lasting
    /// effects, the improvements that need it and the siege bonus. One buffer shared by every advance, overwritten by the
    /// next call.
    const char* GetDescription() const;

private:
    int index_;
    int groupId_ = 0;
    int categoryId_ = 0;
    CModifier lastingEffects_;
    std::unique_ptr<CWeapon> weapon_;
    std::unique_ptr<CArmor> armor_;
    float siege_ = 0.0F;
    std::unique_ptr<CCombatMultiplier> combatMultiplier_;
};
