/** @file CRelation.h A marriage, truce or alliance between two characters, with its dates and its block. */
#pragma once

#include "core/CDate.h"
#include "data/CLScripter.h"
#include "data/CTQID.h"

#include <cstdint>

class CCharacter;
class CScriptReader;

/// Binds two characters by their ids: a marriage, a truce or an alliance, from its
/// start date until its end date (the zero date while it holds). The global relation
/// list owns it; each party lists it without owning it. The parties are found by id
/// on every use, so a relation outlives a party that is gone.
class CRelation : public CLScripter {
public:
    /// The kinds as the relations section names them: "marrige", "truce", "alliance".
    static constexpr std::uint32_t kMarriage = 0;
    static constexpr std::uint32_t kTruce = 1;
    static constexpr std::uint32_t kAlliance = 2;

    /// Begins today and holds.
    CRelation(std::uint32_t type, CTQID primary, CTQID secondary);

    std::uint32_t GetType() const { return type_; }
    CTQID GetPrimaryId() const { return primary_; }
    CTQID GetSecondaryId() const { return secondary_; }
    /// The character of each id; null when none carries it any more.
    CCharacter* GetPrimary() const;
    CCharacter* GetSecondary() const;
    /// The secondary character when the character is the primary one, else the primary.
    CCharacter* GetOther(const CCharacter* character) const;
    CDate GetStartDate() const { return startDate_; }
    const CDate& GetEndDate() const { return endDate_; }

    /// A marriage holds until it ends. A truce or an alliance holds only while, besides,
    /// both parties exist at the courts of two different countries, neither of them
    /// "NONE", and each holds a title; an alliance across top realms ends when either
    /// party is a vassal loyal to his liege.
    bool IsValid() const;
    /// IsValid for the parties its ids name now, as GetPrimary and GetSecondary give
    /// them: the daily pass over the relations looks them up once for all it does.
    bool IsValidBetween(CCharacter* primary, CCharacter* secondary) const;
    /// Ends a holding relation today; whether it held before.
    bool End();

    /// Reads a relation block after its "{" up to its "}": "primary", "secondary" (id
    /// blocks), "startdate" and "enddate" (date blocks); an end after today does not
    /// stand. Any other key is fatal.
    int Read(CScriptReader& reader);
    /// "primary", "secondary", "startdate", and "enddate" only once it has ended.
    CLScript* Write() override;

private:
    std::uint32_t type_;
    CTQID primary_;
    CTQID secondary_;
    CDate startDate_;
    CDate endDate_;
};
