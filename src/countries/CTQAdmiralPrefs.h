/** @file CTQAdmiralPrefs.h The provinces a computer player's admiral favours, and its "admiral" block. */
#pragma once

#include "countries/WENProvinceValue.h"
#include "data/CLScripter.h"

class CScriptReader;

/// The admiral's favoured provinces; none by default, and read by nobody yet.
class CTQAdmiralPrefs : public CLScripter {
public:
    /// Reads the block whose "{" the caller has taken, up to and including its "}": the
    /// "target" list; any other key is the fatal "ai-prefs : Unexpected field". 0.
    int Read(CScriptReader& reader);
    /// The "target" list.
    CLScript* Write() override;

    WENProvinceValueList target;
};
