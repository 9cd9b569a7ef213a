/** @file CProvinceImprovementTuple.h A set of province improvements: what a province has, or what an improvement needs or forbids. */
#pragma once

#include "data/CLScripter.h"
#include "world/ProvinceImprovementTable.h"

#include <cstdint>

class CModifier;
class CScriptReader;

/// One flag per improvement, 0 (absent) or 1 (present); all absent when made. Read from
/// and written to a province's block of scenario and save files and the improvement
/// files. Copied by value.
///
/// Improvement numbers arrive from other machines: outside 0..43 a flag reads 0 and a
/// change does nothing.
class CProvinceImprovementTuple : public CLScripter {
public:
    CProvinceImprovementTuple() = default;

    std::uint32_t Get(int index) const;
    void Set(int index);
    void Clear(int index);
    /// Sets every flag that the other set has.
    void Add(const CProvinceImprovementTuple& other);
    /// True when this set has every improvement of the other; the empty set is in every set.
    bool ContainsAll(const CProvinceImprovementTuple& other) const;

    /// One statement "keyword = yes" per present improvement, in improvement order; an
    /// empty set writes an empty block.
    CLScript* Write() override;
    /// Reads statements "keyword = value" up to and including the block's "}": "yes"
    /// makes the improvement present, any other value absent; improvements the block
    /// does not name keep their flags. A key that is no improvement is fatal
    /// ("Unknown "), as is the end of the file.
    void Read(CScriptReader& reader);

    /// The lasting effects of the present improvements combined into one object shared
    /// by every set: the result of the last call, until the next one.
    const CModifier& GetModifiers() const;

private:
    /// Bit i is improvement i's flag: whether a set holds another is asked for each
    /// improvement type of many provinces a day, and a mask answers it in one step.
    std::uint64_t flags_ = 0;
};

static_assert(kProvinceImprovementCount <= 64, "a set of province improvements keeps its flags in one 64-bit mask");
