/** @file CTitle.h A title of the realm, as far as the verification of the rulers' lieges and the vacant counties read it, and the texts that name its holder and its realm. */
#pragma once

#include "core/CDate.h"
#include "core/CountrySlots.h"
#include "core/TagTable.h"
#include "data/CTQID.h"
#include "realm/CTier.h"

#include <cstdint>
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
    /// County up to index 999, duchy up to 1262, kingdom above, as the titles are made.
    const CTier* GetTier() const
    {
        if (id_.number <= kLastCounty) {
            return GetCountyTier();
        }
        return id_.number < kFirstRealm ? GetDuchyTier() : GetKingdomTier();
    }
    /// The province's name for a county, else the tag table's name of its index.
    const char* GetName() const { return GetIdName(id_.number); }

    // What names a title's holder and the realm it heads (CTitleNames.cpp). Each answer
    // lives in a buffer of the title module until the next call of the same operation;
    // the rank-of text and the full name share theirs.

    /// What the holder is called by this title: his country's government, his religion,
    /// culture and sex choose the rank's text.
    const char* GetHolderRankText(const CCharacter& holder) const;
    /// The rank's text and the text of "TIER_OF", e.g. "Duke of".
    const char* GetHolderRankOfText(const CCharacter& holder) const;
    /// The rank-of text and the title's name, e.g. "Duke of Aldmoor".
    const char* GetFullName(const CCharacter& holder) const;
    /// The realm's kind and the title's name, e.g. "Duchy Aldmoor"; without a kind of
    /// realm (a knight order, an ecclesiastical kingdom) a blank and the name.
    const char* GetRealmName(std::int32_t government, std::int32_t religion, std::int32_t culture) const;
    /// Its tenures, oldest first.
    std::vector<CTitleHolding>& GetHoldings() { return holdings_; }
    const std::vector<CTitleHolding>& GetHoldings() const { return holdings_; }

private:
    CTQID id_;
    CCharacter* holder_ = nullptr;
    CTitle* liegeTitle_ = nullptr;
    std::vector<CTitleHolding> holdings_;
};
