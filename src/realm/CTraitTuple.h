/** @file CTraitTuple.h A character's set of traits, with what the held traits add up to. */
#pragma once

#include "core/CSimpleScore.h"
#include "data/CLScripter.h"
#include "realm/CAttributeTuple.h"
#include "realm/TraitTable.h"

#include <bitset>

class CScriptReader;

/// Any subset of the 72 traits. Copied by value; owns nothing. The sums read the
/// records of the trait table.
///
/// Trait numbers arrive from other machines: outside 0..71 a test gives false and a
/// change does nothing.
class CTraitTuple : public CLScripter {
public:
    /// The empty set.
    CTraitTuple() = default;

    bool HasTrait(int index) const;
    void AddTrait(int index);
    void RemoveTrait(int index);

    /// The attributes of every held trait's record added up, in trait order.
    CAttributeTuple GetAttributeBonus() const;
    /// The periodic scores of the held traits' records added up.
    CSimpleScore GetPeriodicScore() const;
    /// How everybody regards a holder of this set: the opinion_of of the held traits.
    float GetGeneralOpinion() const;
    /// How a holder of this set regards a holder of the other: for every trait i held
    /// here, the entries j of record i's opinion over the traits j held there.
    float GetOpinionTowards(const CTraitTuple& other) const;

    /// One statement "keyword = yes" per held trait, in trait order. This is what a
    /// character writes under "traits".
    CLScript* Write() override;
    /// Reads statements "keyword = value" up to and including the block's "}": "yes"
    /// sets the trait, any other value leaves it as it was, so a block never clears a
    /// trait. A key that is no trait is fatal ("Unknown trait type"), as is the end of
    /// the file. This is how a character reads his "traits" block. Returns 0.
    virtual int Read(CScriptReader& reader);

    bool operator==(const CTraitTuple& other) const { return flags_ == other.flags_; }

private:
    std::bitset<kTraitCount> flags_;
};
