/** @file CTitle.h A title of the realm, as far as the verification of the rulers' lieges and the vacant counties read it. */
#pragma once

#include "core/CDate.h"
#include "data/CTQID.h"

#include <cstdint>
#include <string>
#include <vector>

class CCharacter;

/// One tenure of a title: from its start to its end date (all zero while it lasts),
/// held by the character of an id.
struct CTitleHolding {
    CDate start;
    CDate end;
    CTQID holder; ///< the null id when the tenure names nobody

    /// The tenure has ended: its end date has a day, month or year.
    bool HasEnded() const { return end.day != 0 || end.month != 0 || end.year != 0; }
};

/// Stand-in until the titles arrive: the current holder, the liege title, the realm
/// name and the tenures in start-date order. The real title derives the holder and the liege from
/// its holdings and its holder's primary title; until then they are set directly.
class CTitle {
public:
    /// Its identity {11, index}; set directly here, as the real title registers it.
    CTQID GetId() const { return id_; }
    void SetId(CTQID id) { id_ = id; }
    /// The character holding it now; null when unheld.
    CCharacter* GetHolder() const { return holder_; }
    void SetHolder(CCharacter* holder) { holder_ = holder; }
    /// The title above it; null until one is set (the real title answers title 0).
    CTitle* GetLiegeTitle() const { return liegeTitle_; }
    void SetLiegeTitle(CTitle* liegeTitle) { liegeTitle_ = liegeTitle; }
    /// The name of the realm it heads under the government, religion and culture; here
    /// the name set for it whatever those are, empty until set.
    const char* GetRealmName(std::int32_t, std::uint32_t, std::uint32_t) const { return realmName_.c_str(); }
    void SetRealmName(const char* name) { realmName_ = name != nullptr ? name : ""; }
    /// Its tenures, oldest first.
    std::vector<CTitleHolding>& GetHoldings() { return holdings_; }
    const std::vector<CTitleHolding>& GetHoldings() const { return holdings_; }

private:
    CTQID id_;
    CCharacter* holder_ = nullptr;
    CTitle* liegeTitle_ = nullptr;
    std::string realmName_;
    std::vector<CTitleHolding> holdings_;
};
