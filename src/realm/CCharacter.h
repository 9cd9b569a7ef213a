/** @file CCharacter.h A person of the game world, as far as the global data's daily and monthly passes read him. */
#pragma once

#include "core/CDate.h"
#include "core/CIdentity.h"
#include "core/CSimpleScore.h"
#include "data/CList.h"
#include "data/CTQID.h"
#include "realm/CAttributeTuple.h"

#include <bitset>
#include <cstdint>

class CClaim;
class CDivision;
class CRelation;
class CTitle;
class CTQCountry;
struct SInheritance;

/// Stand-in until the characters arrive: the fields and answers that the global data's
/// passes, its verification and its purge of the dead read and write, what a province
/// asks of a leader for its troops, and what the provinces read of a ruler or a
/// commander and give him. The real character reads them from his block and keeps them
/// through his own events, his traits in a trait tuple; until then they are set
/// directly. The lists hold pointers they do not own.
class CCharacter : public CIdentity {
public:
    static constexpr std::uint32_t kMale = 0;
    static constexpr std::uint32_t kFemale = 1;
    /// Court positions above this one are council seats.
    static constexpr std::uint32_t kCourtier = 1;
    /// Years of age from which a character counts as adult.
    static constexpr int kAdultAge = 16;
    static constexpr int kTraitCount = 72;
    // The traits that keep a man from leading troops.
    static constexpr int kTraitPlagueInfested = 29;
    static constexpr int kTraitLeper = 30;
    static constexpr int kTraitPneumonia = 31;
    static constexpr int kTraitWarInvalid = 69;

    /// The character registered under the default character's id: the reserved
    /// character who leads troops when nobody else can; null when none is registered.
    static CCharacter* GetDefaultCharacter();

    CCharacter() = default;

    bool IsAlive() const { return alive_; }
    /// Ends his life on the date, for good: the daily walk of the living leaves the
    /// dead out once it has seen them dead.
    void SetDead(const CDate& deathDate)
    {
        alive_ = false;
        deathDate_ = deathDate;
    }
    const CDate& GetDeathDate() const { return deathDate_; }

    /// One of the two characters the game keeps for itself (the anonymous soldier ...).
    bool IsReservedCharacter() const { return reserved_; }
    void SetReserved(bool reserved) { reserved_ = reserved; }

    std::uint32_t GetGender() const { return gender_; }
    void SetGender(std::uint32_t gender) { gender_ = gender; }
    void SetBirthDate(const CDate& birthDate) { birthDate_ = birthDate; }
    /// At least 16 whole years old today.
    bool IsAdult() const;

    /// Trait 0..71; false for any other number.
    bool HasTrait(int trait) const;
    /// Numbers outside 0..71 are ignored.
    void SetTrait(int trait, bool has);
    /// An adult living man whom no sickness or wound keeps from the field.
    bool CanLead() const;

    /// His court; null when he is at none.
    CTQCountry* GetCountry() const { return country_; }
    void SetCountry(CTQCountry* country) { country_ = country; }
    /// Religion 0..4.
    std::uint32_t GetReligion() const { return religion_; }
    void SetReligion(std::uint32_t religion) { religion_ = religion; }
    /// Culture 0..49.
    std::uint32_t GetCulture() const { return culture_; }
    void SetCulture(std::uint32_t culture) { culture_ = culture; }
    /// 0 not at court, 1 courtier, 2..6 the council seats.
    std::uint32_t GetCourtPosition() const { return courtPosition_; }
    void SetCourtPosition(std::uint32_t position) { courtPosition_ = position; }
    bool IsRuler() const { return ruler_; }
    void SetRuler(bool ruler) { ruler_ = ruler; }
    /// Null when he has none.
    CCharacter* GetLiege() const { return liege_; }
    void SetLiege(CCharacter* liege) { liege_ = liege; }

    /// His highest title: here the first one listed; null when he holds none.
    CTitle* GetPrimaryTitle() const;
    CList<CTitle*>& GetTitles() { return titles_; }
    CList<CTQID>& GetClaims() { return claims_; }

    // His titles and claims, as the titles keep them in step.
    /// Lists the title after every title of its tier or higher; a title of a higher
    /// tier than his primary one becomes primary, any other leaves the primary first.
    void AddTitle(CTitle& title);
    void RemoveTitle(CTitle& title);
    /// Keeps the claim's id unless he holds its title or claims it already.
    void AddClaim(const CClaim& claim);
    void RemoveClaim(const CClaim& claim);
    /// The division he commands; null when none.
    CDivision* GetCommandedUnit() const { return commandedUnit_; }
    void SetCommandedUnit(CDivision* division) { commandedUnit_ = division; }
    /// He leads a unit.
    bool IsCommanding() const { return commandedUnit_ != nullptr; }

    /// The id of the other party of his first valid marriage; the null id when none.
    CTQID GetFirstPartnerId() const { return firstPartnerId_; }
    void SetFirstPartnerId(CTQID id) { firstPartnerId_ = id; }
    CTQID GetFatherId() const { return fatherId_; }
    CTQID GetMotherId() const { return motherId_; }
    void SetParentIds(CTQID father, CTQID mother)
    {
        fatherId_ = father;
        motherId_ = mother;
    }
    CList<CCharacter*>& GetChildren() { return children_; }

    /// Emptied by the daily rebuild of the living table and refilled from the alliances,
    /// and only from them: that rebuild finds the dead with allies among the parties
    /// of the alliances.
    CList<CCharacter*>& GetAllies() { return allies_; }
    /// The relations he is a party of.
    CList<CRelation*>& GetRelations() { return relations_; }
    /// Rebuilds and returns the other parties of his relations.
    CList<CCharacter*>& GetRelatedCharacters();

    // What the provinces read and give: attributes, score, inheritance.
    /// His attributes; set directly here.
    CAttributeTuple GetAttributes() const { return attributes_; }
    void SetAttributes(const CAttributeTuple& attributes) { attributes_ = attributes; }
    /// His gold, prestige and piety.
    const CSimpleScore& GetScore() const { return score_; }
    /// Adds gold, prestige and piety to his score.
    void AddScore(const CSimpleScore& score) { score_.Add(score); }
    /// Asks the character server that he, as heir, receives the record's titles, the
    /// previous holder named by his id: the inherit event (442) to {2, 10}, run on the
    /// authoritative machine within this step.
    void PostInheritEvent(CTQID previousHolder, const SInheritance& inheritance);

private:
    // What the daily walk of the living reads, side by side.
    bool alive_ = true;
    bool reserved_ = false;
    bool ruler_ = false;
    std::uint32_t gender_ = kMale;
    CList<CCharacter*> allies_;

    std::uint32_t religion_ = 0;
    std::uint32_t culture_ = 0;
    std::uint32_t courtPosition_ = 0;
    CDate birthDate_;
    CDate deathDate_;
    std::bitset<kTraitCount> traits_;
    CTQCountry* country_ = nullptr;
    CCharacter* liege_ = nullptr;
    CDivision* commandedUnit_ = nullptr;
    CTQID firstPartnerId_;
    CTQID fatherId_;
    CTQID motherId_;
    CList<CTitle*> titles_;
    CList<CTQID> claims_;
    CList<CCharacter*> children_;
    CList<CRelation*> relations_;
    CList<CCharacter*> related_;
    CAttributeTuple attributes_;
    CSimpleScore score_;
};
