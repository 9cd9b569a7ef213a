/** @file CProvinceEffectTuple.h The set of effects a province has. */
#pragma once

#include "data/CLScripter.h"
#include "world/ProvinceEffectTable.h"

#include <array>
#include <cstdint>

class CModifier;
class CScriptReader;

/// One flag per effect, 0 (absent) or 1 (present); all absent when made. Read from and
/// written to a province's block of scenario and save files. Copied by value.
///
/// Effect numbers arrive from other machines: outside 0..14 a flag reads 0 and a change
/// does nothing.
class CProvinceEffectTuple : public CLScripter {
public:
    CProvinceEffectTuple() = default;

    std::uint32_t Get(int index) const;
    void Set(int index);
    void Clear(int index);

    /// One statement "keyword = yes" per present effect, in effect order; an empty set
    /// writes an empty block.
    CLScript* Write() override;
    /// Reads statements "keyword = value" up to and including the block's "}": "yes"
    /// makes the effect present, any other value absent; effects the block does not
    /// name keep their flags. A key that is no effect is fatal ("Unknown "), as is the
    /// end of the file.
    void Read(CScriptReader& reader);

    /// The modifiers of the present effects combined into one object shared by every
    /// set: the result of the last call, until the next one.
    const CModifier& GetModifiers() const;

private:
    std::array<std::uint32_t, kProvinceEffectCount> flags_ = {};
};
