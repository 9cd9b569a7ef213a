/** @file CTraitFloatTuple.h One number per trait: how a holder of one trait regards holders of each other trait. */
#pragma once

#include "data/CLScripter.h"
#include "realm/TraitTable.h"

#include <array>

class CScriptReader;

/// 72 floats, one per trait, all 0.0 at first. Trait numbers outside 0..71 read 0.0
/// and change nothing.
class CTraitFloatTuple : public CLScripter {
public:
    CTraitFloatTuple() = default;

    float GetValue(int index) const;
    void SetValue(int index, float value);

    /// One statement "keyword = value" per entry that is not zero, in trait order;
    /// values within 0.0001 of zero count as zero.
    CLScript* Write() override;
    /// Reads statements "keyword = number" up to and including the block's "}". A key
    /// that is no trait is fatal ("Unknown trait type"), as is the end of the file;
    /// a value that is no number reads 0. Returns 0.
    virtual int Read(CScriptReader& reader);

private:
    std::array<float, kTraitCount> values_ = {};
};
