/** @file CTQLosses.h The troops a country lost by disbanding, in battle and to attrition, as its scenario block names them. */
#pragma once

#include "data/CLScripter.h"

class CScriptReader;

/// A country's record of losses. It keeps nothing: a scenario may give its block, which
/// is taken whole and dropped, and it writes an empty block.
class CTQLosses : public CLScripter {
public:
    /// Takes the block after its "{" up to and including its "}", nested blocks
    /// included; the end of the file inside it is a script error. 0.
    int Read(CScriptReader& reader);
    /// The empty block.
    CLScript* Write() override;
};
