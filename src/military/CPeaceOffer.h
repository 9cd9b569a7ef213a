/** @file CPeaceOffer.h The terms on which one side of a war offers the other peace. */
#pragma once

#include "core/CSimpleScore.h"
#include "data/CList.h"
#include "data/CTQID.h"

#include <cstdint>
#include <memory>
#include <string>

class CCharacter;
class CClaim;
class CDate;
class CTQEvent;
class CWar;

/// Which claims each side sees enforced or gives up, and what gold, prestige and piety
/// the receiving side pays the offering side (negative amounts run the other way).
/// Titles change hands only through claims: every term names a claim by its id, and an
/// id that no longer names a claim is passed over wherever the terms are used.
class CPeaceOffer {
public:
    /// No war, no parties, no terms.
    CPeaceOffer() = default;
    /// The offer of one party of the war to the other: every list empty, no money.
    CPeaceOffer(const CWar* war, const CCharacter* offerer, const CCharacter* receiver);

    /// The offer a peace request event carries: its war, its money, its four id runs
    /// (offerer renounces, offerer gains, receiver renounces, receiver gains) and, when
    /// both countries exist, their rulers as the offering and receiving parties.
    static CPeaceOffer CPeaceOfferFromEvent(const CTQEvent& event);
    /// The peace request event of the type carrying the offer, with the request's id,
    /// its two country slots and its date, addressed to the receiver given.
    std::unique_ptr<CTQEvent> MakeRequestEvent(std::uint32_t type, const CTQID& addressee, const CTQID& request,
                                               std::int32_t sender, std::int32_t target, const CDate& date) const;
    /// Bytes the claim ids take in a request event: 8 for each id of the four lists.
    std::uint32_t GetPackedSize() const;

    /// Null when the war or the party no longer exists.
    CWar* GetPeaceOfferWar() const;
    CCharacter* GetOfferer() const;
    CCharacter* GetReceiver() const;
    const CTQID& GetWarId() const { return war_; }

    const CList<CTQID>& GetOffererGains() const { return offererGains_; }
    const CList<CTQID>& GetOffererRenounces() const { return offererRenounces_; }
    const CList<CTQID>& GetReceiverGains() const { return receiverGains_; }
    const CList<CTQID>& GetReceiverRenounces() const { return receiverRenounces_; }
    void AddOffererGains(const CClaim& claim);
    void AddOffererRenounces(const CClaim& claim);
    void AddReceiverRenounces(const CClaim& claim);
    void AddReceiverGains(const CTQID& claim);

    const CSimpleScore& GetMoney() const { return money_; }
    void SetMoney(const CSimpleScore& money) { money_ = money; }

    /// The war exists and goes on, its attacker and defender are the two parties, and
    /// neither party's country is "NONE".
    bool IsValid() const;
    /// Every claim the terms name that still exists is a claim of the realm of the side
    /// whose lists name it, on a title held in the other side's realm: what the host asks
    /// of terms a peer sends before it queues them.
    bool NamesOnlyClaimsBetweenTheSides() const;
    /// The receiving party pays no more gold than it has, nor the offering party when
    /// the gold runs the other way (none for a party in debt): the most any terms the
    /// game builds ask. Both parties must exist.
    bool IsMoneyWithinMeans() const;
    /// The worth of the terms to the offering party, in points of 500 gold; 0 when not
    /// valid.
    float GetPeaceOfferValue() const;
    /// How far the terms fall short of what the war score earns the offering party; the
    /// value alone when neither side holds a claim on the other or the value is not
    /// above 0; 0 without a war between the two countries.
    float GetPeaceOfferBalance() const;
    /// The terms for the peace message, naming both parties.
    std::string DescribeForMessage() const;
    /// The terms as the receiving party is asked them, in its own voice.
    std::string DescribeForReceiver() const;
    /// Carries the accepted terms out on every machine: claims given up and enforced,
    /// the settlement paid, the wars between the two realms ended with a truce, a realm
    /// left empty annexed. Nothing unless both parties exist, the terms are valid and
    /// the two countries are at war.
    void ApplyPeaceOffer() const;

private:
    /// All four lists are empty.
    bool HasNoClaims() const;

    CTQID war_;
    CTQID offerer_;
    CTQID receiver_;
    CList<CTQID> offererGains_;
    CList<CTQID> offererRenounces_;
    CList<CTQID> receiverGains_;
    CList<CTQID> receiverRenounces_;
    CSimpleScore money_;
};

/// Ends every war of A's country whose attacker, or else whose defender, is B or one of
/// B's vassals at any depth: the war leaves the war list and is deleted, the two
/// countries' war marks are cleared, both clear up their armies, and the two sides are
/// bound by a truce.
void EndWarsBetween(CCharacter& a, CCharacter& b);
