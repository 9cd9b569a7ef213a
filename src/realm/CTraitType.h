/** @file CTraitType.h One trait of the trait table: what it displaces, how it sways opinions, what it gives. */
#pragma once

#include "core/CSimpleScore.h"
#include "realm/CAttributeTuple.h"
#include "realm/CTraitFloatTuple.h"
#include "realm/CTraitTuple.h"

class CScriptReader;

/// The record of one trait, filled once from the trait file and read-only afterwards.
/// A trait the file says nothing of displaces nothing, sways nobody and gives nothing.
class CTraitType {
public:
    /// Trait `index` with its defaults.
    explicit CTraitType(int index = 0) : index_(index) {}

    int GetIndex() const { return index_; }
    /// The traits a character loses when he gains this one.
    const CTraitTuple& GetAntithesis() const { return antithesis_; }
    /// Read and kept; no rule of the game asks for it.
    const CTraitTuple& GetTerminates() const { return terminates_; }
    /// Entry j: how a holder of this trait regards a holder of trait j.
    const CTraitFloatTuple& GetOpinion() const { return opinion_; }
    /// How everybody regards a holder of this trait.
    float GetOpinionOf() const { return opinionOf_; }
    const CAttributeTuple& GetAttributes() const { return attributes_; }
    const CSimpleScore& GetPeriodicScore() const { return periodicScore_; }

    /// The text of "TRAIT_NAME_" and the trait's suffix (the prefix alone outside 0..71).
    const char* GetName() const;
    /// The text of "TRAIT_DESC_" and the suffix, every "%%" made "%": one buffer shared
    /// by every trait, overwritten by the next call.
    const char* GetDescription() const;

    /// Reads the trait's block after its "{" up to and including its "}". The sets add
    /// to what a block before gave, the other keys overwrite it. An unknown key and the
    /// end of the file are script errors. Returns 0.
    int Read(CScriptReader& reader);

private:
    int index_ = 0;
    CTraitTuple antithesis_;
    CTraitTuple terminates_;
    CTraitFloatTuple opinion_;
    float opinionOf_ = 0.0F;
    CAttributeTuple attributes_;
    CSimpleScore periodicScore_{0.0F, 0.0F, 0.0F};
};
