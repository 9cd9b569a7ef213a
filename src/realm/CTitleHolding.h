/** @file CTitleHolding.h One tenure of a title: who held it from which date to which. */
#pragma once

#include "core/CDate.h"
#include "data/CLScripter.h"

class CCharacter;
class CScriptReader;

/// One tenure of a title, owned by its title. It lasts while its end date is all zero.
class CTitleHolding : public CLScripter {
public:
    /// A tenure of the holder (null for nobody) starting today, still open.
    explicit CTitleHolding(CCharacter* holder);

    /// The tenure has ended: its end date has a day, month or year.
    bool HasEnded() const { return end.day != 0 || end.month != 0 || end.year != 0; }

    /// "character", "startdate", and "enddate" only once the tenure has ended.
    CLScript* Write() override;
    /// Reads a "holder" block after its "{" up to its "}". A holder id that names no
    /// character leaves the holder null; any other key is a script error.
    int Read(CScriptReader& reader);

    CDate start;
    CDate end;
    CCharacter* holder; ///< not owned; null when the tenure names nobody
};

/// Holdings go in start-date order; one that starts on the same day as others goes
/// after them, so equal dates keep the order in which the tenures arrived.
struct CStartDateComparer {
    bool operator()(const CTitleHolding* newHolding, const CTitleHolding* holding) const
    {
        return holding->start > newHolding->start;
    }
};
