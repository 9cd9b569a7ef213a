/** @file SInheritance.h What an heir receives at a death: the realm's government, a score, and titles, claims and wars. */
#pragma once

#include "core/CSimpleScore.h"
#include "data/CList.h"
#include "data/CTQID.h"

#include <cstdint>

class CCharacter;
class CTitle;
class CTQEvent;

/// One heir's share of a dead ruler's estate: filled by the succession, carried to
/// every machine by the inherit event (442) and applied by the heir. The lists hold
/// ids in the order they were added; the record owns its list nodes and nothing else.
struct SInheritance {
    /// Each id takes this many bytes of the event's id area.
    static constexpr std::uint32_t kIdBytes = 8;
    /// The room of the summary text, its terminator included.
    static constexpr std::size_t kTextSize = 8192;

    /// Government 0 (feudal), no score, no ids.
    SInheritance() = default;
    /// The record an inherit event carries: government, score and the title, claim and
    /// war ids by the event's counts. The counts come from outside: ids beyond the
    /// entries the event holds are not read.
    explicit SInheritance(const CTQEvent& event);

    /// The government of the dead ruler's realm, which a new realm of the heir takes.
    std::uint32_t GetGovernment() const { return government_; }
    void SetGovernment(std::uint32_t government) { government_ = government; }
    CSimpleScore& GetScore() { return score_; }
    const CSimpleScore& GetScore() const { return score_; }
    /// Adds the score term by term.
    void AddScore(const CSimpleScore& score) { score_.Add(score); }
    CList<CTQID>& GetTitles() { return titles_; }
    CList<CTQID>& GetClaims() { return claims_; }
    CList<CTQID>& GetWars() { return wars_; }
    const CList<CTQID>& GetTitles() const { return titles_; }
    const CList<CTQID>& GetClaims() const { return claims_; }
    const CList<CTQID>& GetWars() const { return wars_; }
    void AddClaim(CTQID claim) { claims_.AddTail(claim); }
    void AddWar(CTQID war) { wars_.AddTail(war); }

    /// The room its ids take in the inherit event: 8 bytes for each title, claim and war.
    std::uint32_t GetIdBytes() const;
    /// Something to hand on: gold, prestige or piety above 0.01, or an id.
    bool IsWorthSending() const;

    /// Moves one county of the list (not empty) into the record: the last one whose
    /// province is its owner's capital; else the most valuable one under a title the
    /// record holds; else the most valuable one of all. Of equal values the first wins.
    void TakeBestCounty(CList<CTitle*>& counties);

    /// The summary the heir is shown: titles, claims and wars by name, each war by the
    /// opponent of the character given (the dead ruler, whose wars they still are), and
    /// the gold. Past 8191 characters it ends in eleven dots. The text lives in a buffer
    /// that the next call overwrites.
    const char* GetText(const CCharacter* character) const;

private:
    std::uint32_t government_ = 0;
    CSimpleScore score_;
    CList<CTQID> titles_;
    CList<CTQID> claims_;
    CList<CTQID> wars_;
};

/// Appends a title's id to the record's titles.
void InheritanceAddTitle(SInheritance& inheritance, CTQID title);
