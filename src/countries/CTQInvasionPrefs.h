/** @file CTQInvasionPrefs.h How a computer player weighs the targets of an invasion, and its "invasion" block. */
#pragma once

#include "countries/WENProvinceValue.h"
#include "data/CLScripter.h"

class CScriptReader;

/// The weights of an invasion target's qualities, all 1.0, and the provinces the player
/// favours, none by default.
class CTQInvasionPrefs : public CLScripter {
public:
    /// Reads the block whose "{" the caller has taken, up to and including its "}": the
    /// nine weights by their names and the "target" list; any other key is the fatal
    /// "ai-prefs : Unexpected field". 0.
    int Read(CScriptReader& reader);
    /// The nine weights in order, then the "target" list.
    CLScript* Write() override;

    float base = 1.0F;
    float random = 1.0F;
    float coastal = 1.0F;
    float beach = 1.0F;
    float distance = 1.0F;
    float pocket = 1.0F;
    float island = 1.0F;
    float enemy = 1.0F;
    float adjacentenemy = 1.0F;
    WENProvinceValueList target;
};
