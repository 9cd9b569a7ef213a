/** @file CWar.h A war between two characters' countries: its parties, battles, score and peace offers. */
#pragma once

#include "core/CDate.h"
#include "core/CIdentity.h"
#include "core/CountrySlots.h"
#include "data/CLSList.h"
#include "data/CLScripter.h"
#include "data/CList.h"
#include "data/CTQID.h"

#include <cstdint>

class CBattleResult;
class CCharacter;
class CPeaceOffer;
class CScriptReader;
class CTQCountry;
class CTQEvent;

/// One war between two characters, the attacker and the defender, each standing for the
/// country he rules. The parties are kept by id and looked up when asked for, so a party
/// that died or left the game without an heir taking his place counts as absent. The war
/// keeps the battles fought in it and what its last peace offer was worth.
class CWar : public CLScripter, public CIdentity {
public:
    /// No parties, the zero start date: what a game file's "war" block fills in.
    CWar();
    /// A war declared today between the two characters.
    CWar(CTQID attacker, CTQID defender);
    /// Deletes the battle results; the identity leaves the registry.
    ~CWar() override;

    CWar(const CWar&) = delete;
    CWar& operator=(const CWar&) = delete;

    // ------------------------------------------------------------------ the game file
    /// Takes the war's block, its "{" already taken, up to and including its "}"; the
    /// start date is today's unless the block gives one. An unknown key is fatal. 0.
    int Read(CScriptReader& reader);
    /// The war's block: id, type, start date, parties and the battle results.
    CLSList* Write() override;

    /// Appends the battle result that event 480 carries; 0 for every event.
    int HandleEvent(CTQEvent* event) override;

    // ------------------------------------------------------------------ what it is
    /// Why it was declared: a liege defending his vassal, a call to arms of an ally, or
    /// neither.
    enum Type : std::int32_t { kOwnWar = 0, kDefendVassal = 1, kJoinAlly = 2 };
    std::int32_t GetType() const { return type_; }
    void SetType(std::int32_t type) { type_ = type; }

    const CDate& GetStartDate() const { return startDate_; }
    void SetStartDate(const CDate& date) { startDate_ = date; }
    /// Whole days from the start date to today.
    std::int32_t GetDaysSinceStart() const;

    CTQID GetAttackerId() const { return attacker_; }
    CTQID GetDefenderId() const { return defender_; }
    /// The party's character; null when the id names no character any more.
    CCharacter* GetAttacker() const;
    CCharacter* GetDefender() const;
    /// The side facing the character: the attacker when he defends, the defender when he
    /// attacks, else the attacker.
    CCharacter* GetOpponent(const CCharacter* character) const;

    /// The battles fought in the war, oldest first; the war owns them.
    const CList<CBattleResult*>& GetBattleResults() const { return battleResults_; }

    // ------------------------------------------------------------------ questions
    /// Whether either side controls a province that the other owns.
    bool HasOccupations() const;
    /// Whether nothing happened for 361 days or more (since the last battle, or since the
    /// start without one) and nobody occupies anything.
    bool IsStale() const;
    /// False when a party or his country is missing or the "NONE" slot, or both parties
    /// are one character or rule one country: such a war is over.
    bool IsActive() const;
    /// Whether the war is fought for the character: occupations, a battle, or a war of his
    /// liege against the same enemy that is underway for the liege.
    bool IsUnderway(const CCharacter* character) const;
    /// Whether a listed country slot holds a country ruled by the attacker.
    bool FindAlly(const CList<std::int32_t>& slots) const;
    /// Whether a listed country slot holds a country ruled by the defender.
    bool ListHoldsDefender(const CList<std::int32_t>& slots) const;
    /// The ids of the wars that the character's vassals fight against his opponent here.
    CList<CTQID> GetVassalWarsAgainstOpponent(CCharacter* character) const;
    /// The ids of the wars that the character's liege fights against his opponent here.
    CList<CTQID> GetLiegeWarsAgainstOpponent(const CCharacter* character) const;

    // ------------------------------------------------------------------ changes
    /// The new character takes the character's side: the defender's when he defends, else
    /// the attacker's when he attacks (null leaves the side empty); else nothing changes.
    void ReplaceParty(const CCharacter* character, const CCharacter* newCharacter);
    /// Exchanges the parties and every battle's sides.
    void SwapSides();
    /// Makes one war of two: the one begun first (of one day, this one) stays and takes
    /// the other's battles, the other's sides turned to match when the attackers differ;
    /// the other leaves the game's war list and is deleted. Returns the war that stays:
    /// this war may be the one deleted, so the caller must not touch it afterwards.
    CWar* Merge(CWar* other);
    /// Sends the battle to every machine as event 480, which appends it to the war.
    void PostBattleResult(const CBattleResult& result);

    // ------------------------------------------------------------------ score and peace
    /// How the war stands for the attacker, in points of peace value: battles,
    /// occupations, the loss of all land, and the lieges' wars against the same enemy.
    float GetWarScore() const;
    /// Every claim of the party's side on the opponent's titles gained, every claim of the
    /// opponent's side on the party's titles renounced, and all the opponent's gold.
    CPeaceOffer BuildTotalVictoryTerms(const CCharacter* party) const;
    /// One claim gained, else one of the opponent's renounced; no money.
    CPeaceOffer BuildMinorVictoryTerms(const CCharacter* party) const;
    /// Terms worth about the party's war score plus the offset, the rest paid in gold.
    CPeaceOffer BuildBalancedTerms(const CCharacter* party, float offset) const;
    /// The worth of the party's total victory, or of a vassal's against the same enemy.
    float GetTotalVictoryValue(CCharacter* party) const;
    /// The same for a minor victory.
    float GetMinorVictoryValue(CCharacter* party) const;

    /// The party's country asks the opponent's for peace, each with its own terms; all but
    /// the draw are not sent again while their worth and the battles are unchanged. True
    /// when a request went out.
    bool OfferPeaceAdmittingLoss(const CCharacter* party);
    bool OfferPeaceMinorVictory(const CCharacter* party);
    bool OfferPeaceTotalVictory(const CCharacter* party);
    bool OfferPeaceDraw(const CCharacter* party);

private:
    /// Lieges' and vassals' wars are weighed by the same operations, one step up or down
    /// the chain at a time. A chain of lieges longer than the country table has gone
    /// round in a circle: the walk stops there.
    static constexpr std::int32_t kMaxChainDepth = kCountrySlotCount;

    bool IsUnderway(const CCharacter* character, std::int32_t depth) const;
    float GetWarScore(std::int32_t depth) const;
    /// The worth of the terms that Build makes for the party, or of a vassal's war against
    /// the same enemy when that is worth more.
    float GetVictoryValue(CCharacter* party, CPeaceOffer (CWar::*build)(const CCharacter*) const,
                          std::int32_t depth) const;

    /// Appends a copy of the result.
    void AddBattleResult(const CBattleResult& result);
    /// Sends the terms unless their worth and the battles are those of the last offer
    /// (`always` sends them even so), and remembers them as the last offer; true when sent.
    bool SendOffer(const CCharacter* party, const CPeaceOffer& terms, const char* claim, bool always);

    std::int32_t type_ = kOwnWar;
    CDate startDate_;
    CTQID attacker_;
    CTQID defender_;
    CList<CBattleResult*> battleResults_;
    std::int32_t lastOfferBattleCount_ = -1; ///< battles when the last offer was sent
    float lastOfferValue_ = -999.0F;         ///< the worth of the last offer
};
