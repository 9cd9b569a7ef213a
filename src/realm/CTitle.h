/** @file CTitle.h A county, duchy or kingdom: its tier, liege title, vassal titles, holders and claims. */
#pragma once

#include "data/CLScripter.h"
#include "core/CIdentity.h"
#include "data/CList.h"
#include "data/CSortedList.h"
#include "data/CTQID.h"
#include "realm/CTitleHolding.h"

#include <cstdint>

class CCharacter;
class CClaim;
class CScriptReader;
class CTier;
class CTQCountry;

/// A title that characters hold one after the other. Its index is also its country
/// slot: counties 0..999, duchies 1000..1262, kingdoms 1263..1422. The holder is the
/// holder of the last tenure while that lasts; the liege title follows the holder's
/// primary title. Title 0 stands for "no liege" everywhere: it is a county, so it
/// never outranks anything. The title owns its holdings and claims.
class CTitle : public CLScripter, public CIdentity {
public:
    using Holdings = CSortedList<CTitleHolding*, CStartDateComparer>;

    /// Title of the index with identity {11, index}, no liege, and the tier of its
    /// index range.
    explicit CTitle(std::uint32_t index);
    ~CTitle() override;
    CTitle(const CTitle&) = delete;
    CTitle& operator=(const CTitle&) = delete;

    std::uint32_t GetIndex() const { return index_; }
    std::uint32_t GetIdNumber() const { return static_cast<std::uint32_t>(GetId().number); }
    /// The province's name for a county, the tag table's name otherwise.
    const char* GetName() const;
    const CTier* GetTier() const { return tier_; }
    std::int32_t GetTierRank() const;
    float GetTierRankValue() const { return static_cast<float>(GetTierRank()); }
    bool IsHigherTier(const CTitle& other) const { return GetTierRank() > other.GetTierRank(); }
    bool IsCounty() const;
    bool IsDuchy() const;
    bool IsKingdom() const;
    /// The papacy and the three knightly orders' realms.
    bool IsChurchRealm() const;

    bool HasHoldings() const { return !holdings_.IsEmpty(); }
    Holdings& GetHoldings() { return holdings_; }
    /// The latest tenure; null without any.
    CTitleHolding* GetLastHolding() const
    {
        const auto* tail = holdings_.GetTail();
        return tail != nullptr ? tail->data : nullptr;
    }
    /// The holder of the last tenure while it lasts; null otherwise. Inline: every
    /// claim, province and realm asks its title's holder all day long.
    CCharacter* GetHolder() const
    {
        const CTitleHolding* last = GetLastHolding();
        return last != nullptr && !last->HasEnded() ? last->holder : nullptr;
    }
    /// The title at the liege index of the holder's primary title (of this title when he
    /// has none); title 0 when unheld.
    CTitle* GetLiegeTitle() const;
    /// The index of the liege title as stored; 0 for none.
    std::uint32_t GetLiegeIndex() const { return liege_; }
    /// The ids of the titles whose liege is this one.
    CList<CTQID>& GetVassals() { return vassals_; }
    CList<CClaim*>& GetClaims() { return claims_; }
    /// Drops the claim's entry; the claim itself stays the caller's.
    void RemoveClaim(CClaim* claim);

    /// A county is worth its province; a held duchy or kingdom 25 for each title its
    /// holder and his vassals' rulers hold; an unheld duchy 100, an unheld kingdom 250.
    float GetValue() const;
    float GetScaledValue() const { return GetValue() * 5.0F; }
    /// What the country makes of taking this held title.
    float GetClaimValue(const CTQCountry& country) const;
    /// The least GetClaimValue can be, known without valuing a county's land: a county
    /// of a province counts its province at the least a province is worth.
    float GetLeastClaimValue(const CTQCountry& country) const;
    /// What its holder loses with it: a tenth for an excommunicated holder.
    float GetLossValue() const;

    /// Gives the title to the character, or (null) leaves it unheld; tenures, lieges,
    /// vassal titles, claims, the county's province and both countries' vassals follow.
    void SetHolder(CCharacter* holder);
    /// Puts the title under the liege title (null for none); the vassal lists of its
    /// holder's country and of the old and new liege titles' holders' follow.
    void SetLiege(CTitle* liege);
    /// Places the titles one heir receives under each other around the lead title.
    static void ArrangeVassalTitles(CTitle& lead, CList<CTitle*>& titles);

    /// The "title" block: tag, tier, liege as a tag (also 0), the last tenure when it
    /// names a holder, every claim.
    CLScript* Write() override;
    /// Reads the rest of a "title" block after its tag, up to its "}".
    int Read(CScriptReader& reader);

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

private:
    /// Adds the tenure after every tenure that starts on or before its start.
    void InsertHolding(CTitleHolding* holding);
    /// SetLiege of every vassal title to what `liege` gives for it, then the purge of
    /// the entries removed meanwhile.
    template <typename LiegeOf>
    void MoveVassals(LiegeOf liege);
    /// The value as the country makes of it: by the kind of player and its setting, a
    /// tenth of it against an excommunicated holder to a catholic ruler.
    float ScaleClaim(float value, const CTQCountry& country) const;

    std::uint32_t index_;
    const CTier* tier_;
    std::uint32_t liege_ = 0;
    CList<CTQID> vassals_;
    Holdings holdings_;
    CList<CClaim*> claims_;
};
