/** @file CProvinceEffectType.h One kind of temporary condition of a province and what it changes there. */
#pragma once

#include "data/CLScripter.h"
#include "realm/CModifier.h"

class CScriptReader;

/// A province effect (looted, a plague, poverty, revolt ...): the modifier it gives a
/// province while the province has it, neutral until the effect file names it. Types
/// come from the effect file alone and are never saved.
class CProvinceEffectType : public CLScripter {
public:
    /// The neutral type of effect 0..14.
    explicit CProvinceEffectType(int index) : index_(index) {}

    /// Types are not saved: no tree.
    CLScript* Write() override { return nullptr; }
    /// Reads the statements of the type's block and takes its "}": only "effects", a
    /// modifier block. Any other key is fatal, as is the end of the file.
    void Read(CScriptReader& reader);

    int GetIndex() const { return index_; }
    const CModifier& GetModifiers() const { return modifier_; }
    /// The display name; null for an index outside 0..14.
    const char* GetText() const;
    /// The display explanation; null for an index outside 0..14.
    const char* GetExplanationText() const;

private:
    int index_;
    CModifier modifier_;
};
