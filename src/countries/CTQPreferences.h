/** @file CTQPreferences.h How a country's computer player is tuned, and the "ai-prefs" text form. */
#pragma once

#include "countries/CTQAdmiralPrefs.h"
#include "countries/CTQInvasionPrefs.h"
#include "countries/CTQPlanningPrefs.h"
#include "data/CLScripter.h"
#include "data/CList.h"
#include "data/CTQID.h"

#include <cstdint>

class CScriptReader;

/// The preferences every country carries from its making to its end. No AI file is
/// loaded into them, so every country plays with the defaults below; the text form
/// ("ai-prefs") reads and writes them all the same.
class CTQPreferences : public CLScripter {
public:
    /// Reads the statements up to the block's "}" (taken) or the end of the file: "war",
    /// "ferocity", the title tags of "influence" and "combat", the "invasion" and
    /// "admiral" blocks; the "garrison", "military", "front" and "construction" blocks
    /// are passed over. Any other key is the fatal "ai-prefs : Unexpected field". 0.
    int Read(CScriptReader& reader);
    /// "war", "ferocity", "combat", "influence", "admiral", "invasion", then the empty
    /// "garrison", "military", "front" and "construction" blocks.
    CLScript* Write() override;
    /// Empties its lists.
    void Clear();

    float weight = 1.0F;     ///< read by nobody
    CList<CTQID> firstIds;   ///< read by nobody
    CList<CTQID> secondIds;  ///< read by nobody
    std::uint32_t ferocity = 0;
    std::int32_t war = 50;
    /// How the king shares its armies among its fronts.
    float frontWeight = 4.0F;
    float share = 0.2F;      ///< read by nobody
    /// The least the king hands out to a requester.
    float handOutLimit = 0.1F;
    CTQInvasionPrefs invasion;
    CTQAdmiralPrefs admiral;
    CTQGarrisonPrefs garrison;
    CTQMilitaryPrefs military;
    WENFrontPrefs front;
    WENConstructionPrefs construction;
    /// Country ids.
    CList<std::int32_t> combat;
    CList<std::int32_t> influence;
};

/// The message of an unknown key in the preferences' text form.
constexpr const char* kPreferencesUnexpectedField = "ai-prefs : Unexpected field";
