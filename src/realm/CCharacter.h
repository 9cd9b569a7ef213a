/** @file CCharacter.h A person of the game world: family, standing, possessions and the events that change him. */
#pragma once

#include "core/CDate.h"
#include "core/CIdentity.h"
#include "core/CRef.h"
#include "core/CSimpleScore.h"
#include "countries/CountryTable.h"
#include "data/CLScripter.h"
#include "data/CList.h"
#include "data/CSortedList.h"
#include "data/CTQID.h"
#include "realm/CAttributeTuple.h"
#include "realm/CCourtIndex.h"
#include "realm/PortraitGenes.h"
#include "realm/ReligionTable.h"
#include "realm/CTraitTuple.h"
#include "realm/LiegeChains.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class CCharacter;
class CClaim;
class CDivision;
class CDynasty;
class CLiegeHeirs;
class CRelation;
class CScore;
class CScriptReader;
class CTitle;
class CTQCountry;
class CTQEvent;
class CWar;
struct SInheritance;

/// Orders children and siblings: sons before daughters unless a daughter is more than
/// 10000 days older, the elder first within one sex. A newcomer goes after every entry
/// of an equal key, so equal keys keep their arrival order; a reference that no longer
/// resolves counts as the youngest of all.
struct AgeComparer {
    bool operator()(const CRef<CCharacter>& newcomer, const CRef<CCharacter>& entry) const;
};

/// The text of a court position 0..6 ("NOTATCOURT" ... "CHAPLAIN"); the empty text for
/// any other value.
const char* GetCourtPositionName(std::int32_t position);

/// The text of his loyalty band, from "LOYALTY_0" below 0.1 to "LOYALTY_9" at 1.0.
const char* GetLoyaltyText(const CCharacter& character);

/// Takes the highest title above county tier out of the list (the first of equals) and
/// returns it; null when the list holds only counties.
CTitle* TakeHighestTitle(CList<CTitle*>& titles);
/// The first title is of a higher tier than the second.
bool CompareTitleTiers(const CTitle& a, const CTitle& b);

/// One person: a ruler, a courtier, a child, the rebels' leader or the anonymous soldier.
/// He lives in the character server's list, stays there after his death (the death date
/// tells it), and takes the events addressed to his id through his HandleEvent. His
/// lists hold references or pointers to objects that others own.
///
/// His liege is the holder of his primary title's liege title.
class CCharacter : public CLScripter, public CIdentity {
public:
    static constexpr std::uint32_t kMale = 0;
    static constexpr std::uint32_t kFemale = 1;
    // Court positions; 2..6 are the council offices of his country.
    static constexpr std::int32_t kNotAtCourt = 0;
    static constexpr std::int32_t kCourtier = 1;
    static constexpr std::int32_t kChancellor = 2;
    static constexpr std::int32_t kSteward = 3;
    static constexpr std::int32_t kMarshal = 4;
    static constexpr std::int32_t kSpymaster = 5;
    static constexpr std::int32_t kChaplain = 6;
    /// Years of age from which a character counts as adult.
    static constexpr int kAdultAge = 16;
    // The traits that keep a man from leading troops.
    static constexpr int kTraitPlagueInfested = 29;
    static constexpr int kTraitLeper = 30;
    static constexpr int kTraitPneumonia = 31;
    static constexpr int kTraitWarInvalid = 69;
    // The traits that bar a character from the succession.
    static constexpr int kTraitBastard = 45;
    static constexpr int kTraitExcommunicated = 70;
    /// The trait of a Christian who left the church's teaching.
    static constexpr int kTraitHeretic = 27;
    // The traits that the computer players weigh in war and in the choice of enemies.
    static constexpr int kTraitMerciful = 12;
    static constexpr int kTraitCruel = 13;
    static constexpr int kTraitZealous = 16;
    static constexpr int kTraitSceptical = 17;
    static constexpr int kTraitWise = 18;
    static constexpr int kTraitReckless = 19;
    static constexpr int kTraitValorous = 24;
    static constexpr int kTraitCoward = 25;
    static constexpr int kTraitSchizophrenic = 34;
    static constexpr int kTraitManiac = 35;
    /// Room of the portrait genes: 14 digits, a terminator and what a longer text leaves.
    static constexpr std::size_t kDnaSize = 32;
    static constexpr std::size_t kDnaDigits = kPortraitDigits;

    /// The character registered under the default character's id: the reserved
    /// character who leads troops when nobody else can; null when none is registered.
    static CCharacter* GetDefaultCharacter();
    /// The character registered under the id; null when it names nobody.
    static CCharacter* Find(CTQID id);
    /// The country the character is at; null for no character.
    static CTQCountry* CountryOf(const CCharacter* character);
    /// The character's full name; empty for no character.
    static std::string FullNameOf(const CCharacter* character);

    /// The null id, a male catholic courtier of culture 0 at no court, born and dead on
    /// the zero date, with loyalty 1.0 and the default portrait genes.
    CCharacter();
    /// Leaves his court office and his country's court lists; the lists let go of their
    /// entries, owning none.
    ~CCharacter() override;

    // The character section of scenarios and saves.
    /// Reads the statements of a character block whose "{" the caller has taken, up to
    /// its "}", then recomputes the effective attributes; 0. An unknown key and the end
    /// of the file inside the block are script errors.
    int Read(CScriptReader& reader);
    CLScript* Write() override;

    /// Hands the event to the handler of its type; 0 for a type he has none for.
    int HandleEvent(CTQEvent* event) override;

    /// The rebels' ruler, already given his reserved id and sent to the rebels' court:
    /// a man of culture 46 born in province 1, catholic, without a home, named from
    /// his culture's men's names and of a dynasty of province 1.
    void InitRebelLeader();

    // Life.
    /// Alive while his death date is the zero date. A death date after today does not
    /// stand and is cleared; on the authoritative machine a posted death counts at once.
    bool IsAlive();
    const CDate& GetDeathDate() const { return deathDate_; }
    void SetDeathDate(const CDate& deathDate);
    /// Asks the character server for his death today. The authoritative machine holds
    /// him dead from now on, before the event runs.
    void PostDeathEvent();
    /// Asks for his death in childbirth; held dead at once as PostDeathEvent does.
    void PostDeathInChildbirthEvent();
    /// Asks for a claim of his on the title of the index, under a new id drawn now.
    void PostCreateClaimEvent(std::int32_t title);
    /// Asks that he be excommunicated and that the pope, when there is one, pay the
    /// excommunication's cost in prestige.
    void Excommunicate();
    /// Asks that his excommunication be lifted.
    void RevokeExcommunication();
    /// Asks for peace between him and the other character.
    void PostSetPeaceEvent(const CCharacter& other);
    /// One of the two characters the game keeps for itself: the anonymous soldier and
    /// the rebels' ruler.
    bool IsReservedCharacter() const;

    std::uint32_t GetGender() const { return gender_; }
    void SetGender(std::uint32_t gender) { gender_ = gender; }
    const CDate& GetBirthDate() const { return birthDate_; }
    void SetBirthDate(const CDate& birthDate);
    /// At least 16 whole years old today.
    bool IsAdult() const;
    /// The given name; empty until he has one.
    const char* GetName() const { return name_.c_str(); }
    void SetName(const char* name) { name_ = name != nullptr ? name : ""; }
    /// The 14 digits of his portrait genes.
    const char* GetDna() const { return dna_; }
    std::int32_t GetReligion() const { return religion_; }
    void SetReligion(std::int32_t religion);
    /// How often a character made before has changed his religion or birth date, over
    /// the whole run: those who keep the characters sorted by them rebuild when it moves.
    static std::uint64_t CountFaithAndBirthChanges();
    /// Culture 0..49.
    std::int32_t GetCulture() const { return culture_; }
    void SetCulture(std::int32_t culture) { culture_ = culture; }
    /// Province id; 0 for none.
    std::int32_t GetHome() const { return home_; }
    /// The province whose dynasties give a character made in play his own.
    std::int32_t GetBirthProvince() const { return birthProvince_; }

    // Family.
    CTQID GetDynastyId() const { return dynastyId_; }
    CTQID GetFatherId() const { return fatherId_; }
    CTQID GetMotherId() const { return motherId_; }
    void SetParentIds(CTQID father, CTQID mother)
    {
        fatherId_ = father;
        motherId_ = mother;
    }
    /// The parent as a character; null when the id finds no character.
    CCharacter* GetFather() const { return CRef<CCharacter>(fatherId_).Get(); }
    CCharacter* GetMother() const { return CRef<CCharacter>(motherId_).Get(); }
    using ChildList = CSortedList<CRef<CCharacter>, AgeComparer>;
    const ChildList& GetChildren() const { return children_; }
    /// Enters the child in age order.
    void AddChild(const CCharacter* child) { children_.Insert(CRef<CCharacter>(child)); }
    void ClearPregnancy() { impregnationDate_ = CDate(); }
    /// Expecting a child: the impregnation date is set.
    bool IsPregnant() const;
    const CDate& GetImpregnationDate() const { return impregnationDate_; }
    CTQID GetChildsFatherId() const { return childsFatherId_; }

    // Traits and attributes.
    /// Trait 0..71; false for any other number.
    bool HasTrait(int trait) const { return traits_.HasTrait(trait); }
    /// Numbers outside 0..71 are ignored.
    void SetTrait(int trait, bool has);
    /// Gains or loses the trait and recomputes the effective attributes.
    void GainTrait(int trait);
    void LoseTrait(int trait);
    /// Each adds to its base attribute, recomputes the effective ones and returns the
    /// new base value.
    float AddBaseMartial(float amount) { return AddBaseAttribute(CAttributeTuple::kMartial, amount); }
    float AddBaseDiplomacy(float amount) { return AddBaseAttribute(CAttributeTuple::kDiplomacy, amount); }
    float AddBaseIntrigue(float amount) { return AddBaseAttribute(CAttributeTuple::kIntrigue, amount); }
    float AddBaseStewardship(float amount) { return AddBaseAttribute(CAttributeTuple::kStewardship, amount); }
    float AddBaseHealth(float amount) { return AddBaseAttribute(CAttributeTuple::kHealth, amount); }
    float AddBaseFertility(float amount) { return AddBaseAttribute(CAttributeTuple::kFertility, amount); }
    const CTraitTuple& GetTraits() const { return traits_; }
    /// An adult living man whom no sickness or wound keeps from the field.
    bool CanLeadTroops();
    /// The effective attributes: the base ones with the traits' bonuses, none below 0.
    CAttributeTuple GetAttributes() const { return attributes_; }
    const CAttributeTuple& GetBaseAttributes() const { return baseAttributes_; }
    /// Sets the base attributes and recomputes the effective ones.
    void SetBaseAttributes(const CAttributeTuple& attributes);
    /// Effective attributes := base attributes + the traits' bonuses, each raised to 0.
    void UpdateAttributes();

    // Realm and court.
    /// The country at whose court he lives: the country table's entry at his realm
    /// index; null when that slot is empty.
    CTQCountry* GetCountry() const { return GetCountryAt(realm_); }
    /// The country slot 0..1422 of his court.
    std::int32_t GetRealmIndex() const { return realm_; }
    /// Only the slot of his court: a country that moves to another slot takes its court
    /// along, office and lists unchanged.
    void SetRealmIndex(std::int32_t slot);
    /// Moves him to the country's court (null: slot 0, no country).
    void SetCountry(CTQCountry* country);
    /// His country exists and he is its ruler.
    bool IsRuler() const;
    /// 0 not at court, 1 courtier, 2..6 the council offices.
    std::int32_t GetCourtPosition() const { return courtPosition_; }
    void SetCourtPosition(std::int32_t position) { courtPosition_ = position; }
    /// Empties the office of his country that his position names, and makes him a
    /// courtier.
    void LeaveCourtPosition();
    /// The holder of his primary title's liege title; null without a primary title, a
    /// liege title or a holder of it. Inline: the realms ask it of every other realm
    /// all day long, and the answer stands until a liege chain changes.
    CCharacter* GetLiege() const
    {
        return keptLiege_.Get([this] { return WalkToLiege(); }, "the liege of character", GetId().number);
    }
    /// Puts every title he holds under the liege's primary title (null: under none).
    void SetLiege(CCharacter* liege);

    // Standing.
    float GetLoyalty() const { return loyalty_; }
    /// Stores the loyalty held within 0.0..1.0.
    void SetLoyalty(float loyalty);
    void AddLoyalty(float amount) { SetLoyalty(GetLoyalty() + amount); }
    /// His gold, prestige and piety.
    const CSimpleScore& GetScore() const { return score_; }
    /// Adds the score's total, term by term.
    void AddScore(const CScore& score);

    // Possessions.
    /// His highest title: here the first one listed; null when he holds none.
    CTitle* GetPrimaryTitle() const;
    CList<CTitle*>& GetTitles() { return titles_; }
    /// His claims to change: the daily cleaning looks at them again (NoteClaimsChanged).
    CList<CTQID>& GetClaims()
    {
        NoteClaimsChanged();
        return claims_;
    }
    const CList<CTQID>& GetClaims() const { return claims_; }
    /// His list of claims may now hold one that the daily cleaning drops: the list
    /// changed, or he came to hold a title. The cleaning is spared on the days on which
    /// nothing of the kind happened to him and none of his claims left its id (CClaim).
    void NoteClaimsChanged()
    {
        heldClaimsDue_ = true;
        twinClaimsDue_ = true;
    }

    // His titles and claims, as the titles keep them in step.
    /// Lists the title after every title of its tier or higher; a title of a higher
    /// tier than his primary one becomes primary, any other leaves the primary first.
    void AddTitle(CTitle& title);
    void RemoveTitle(CTitle& title);
    /// Keeps the claim's id unless he holds its title or claims it already.
    void AddClaim(const CClaim& claim);
    void RemoveClaim(const CClaim& claim);
    /// One of his claims is on the title.
    bool HasClaimOn(const CTitle& title) const;
    /// The division he commands; null when none, always for the reserved characters.
    CDivision* GetCommandedUnit() const;
    /// The reserved characters command no division of their own.
    void SetCommandedUnit(CDivision* division);
    /// Not reserved and leading a division.
    bool IsCommanding() const { return GetCommandedUnit() != nullptr; }

    // Relations: his marriages, truces and alliances, and what follows from them
    // (CCharacterRelations.cpp). The relations belong to the game's relation list.
    /// Lists a relation he is a party of.
    void AddRelation(CRelation* relation)
    {
        relations_.AddTail(relation);
        ForgetFirstPartner();
    }
    /// Drops the relation from his list, when listed.
    void RemoveRelation(CRelation* relation)
    {
        relations_.Remove(relation);
        ForgetFirstPartner();
    }
    /// The relations he is a party of; the list may be changed through it.
    CList<CRelation*>& GetRelations()
    {
        ForgetFirstPartner();
        return relations_;
    }
    /// His first relation of the type with the other character that holds; null when none.
    CRelation* FindRelation(const CCharacter* other, std::uint32_t type) const;
    bool HasRelation(const CCharacter* other, std::uint32_t type) const { return FindRelation(other, type) != nullptr; }
    CRelation* GetTruceWith(const CCharacter* other) const;
    bool HasTruceWith(const CCharacter* other) const { return GetTruceWith(other) != nullptr; }
    CRelation* GetAllianceWith(const CCharacter* other) const;
    bool HasAllianceWith(const CCharacter* other) const { return GetAllianceWith(other) != nullptr; }
    /// The other party of his first marriage that holds: the spouse meant wherever he
    /// has one; the null id when he has none.
    CTQID GetFirstPartnerId() const;
    /// One of his marriages ended: the spouse kept for GetFirstPartnerId is asked again.
    void ForgetFirstPartner() { firstPartnerKnown_ = false; }
    /// Rebuilt on each call: the other party of every marriage of his, ended or not.
    CList<CRef<CCharacter>>& GetSpouses();
    /// His relation of the type with the other character that holds, else a new one
    /// begun today, listed by the game, by him and by the other. A new alliance makes
    /// each the other's ally and marks both countries allied at once. Null, and
    /// nothing made, without another character or without the game's relation list.
    CRelation* FindOrCreateRelation(CCharacter* other, std::uint32_t type);
    CRelation* GetOrCreateTruce(CCharacter* other);
    CRelation* GetOrCreateAlliance(CCharacter* other);
    /// The other character is a side of a running war of one of his vassal rulers.
    bool IsAtWarWithVassal(const CCharacter* other);
    /// What breaking his truce with the other costs: 10 prestige when the other fights
    /// one of his vassals, else 100; nothing without a truce.
    CSimpleScore GetTruceBreakingCost(const CCharacter* other);
    /// Emptied by the daily relation pass and refilled from the alliances that hold.
    CList<CCharacter*>& GetAllies() { return allies_; }
    /// He has a liege and his loyalty is above 0.79.
    bool IsHighLoyalty() const;

    // ------------------------------------------------ loyalty thresholds (CCharacterLoyalty.cpp)

    /// He has no liege, or his loyalty is below 0.3: he may pledge allegiance elsewhere.
    bool IsLowLoyalty() const;
    /// He has no liege, or his loyalty is below 0.5: he may be vassalized or allied.
    bool IsLoyaltyBelowHalf() const;
    /// He has a liege and his loyalty is below 0.1: he may turn against his liege.
    bool IsVeryLowLoyalty() const;

    // ------------------------------------------------ loyalty change and its texts (CCharacterLoyalty.cpp)

    /// How much his loyalty to his liege moves this month: the sum of eleven terms, by
    /// the liege's scutage, laws, prestige, piety, council and reputation, his opinion
    /// of the liege, their kinship, his place among the liege's heirs, the emperor's
    /// Byzantine vassals and foreign troops in his own demesne. Meant for a vassal: the
    /// terms that need a liege count 0 without one. A pass over several vassals that
    /// changes nothing on the way may hand in one CLiegeHeirs for all of them.
    float GetLoyaltyChange(CLiegeHeirs* heirs = nullptr);
    /// One line per term beyond +-0.001, its loyalty points (term x 100) put into the
    /// term's text.
    std::string GetLoyaltyBreakdownText() const;
    /// "DESC_LOY_CHANGE" with the month's change in loyalty points.
    std::string GetLoyaltyChangeText();
    /// What his loyalty allows others and him, one line each: to offer him vassalage,
    /// to take his pledge, his turning on his liege, his liege's recruiting.
    std::string GetLoyaltyEffectsText() const;

    // ------------------------------------------------ monthly piety and prestige (CCharacterMonthly.cpp)

    /// The piety he gains (or loses) this month: as a ruler his church rate less what
    /// an active crusade costs his country; his traits' yearly piety / 12.
    float GetMonthlyPiety();
    /// The prestige he gains (or loses) this month: as a ruler the rank of his titles
    /// and vassals less the cost of his adult sons and unmarried daughters at his
    /// court, the pope his papal controller's too; his traits' yearly prestige / 12.
    float GetMonthlyPrestige();
    /// The yearly prestige the adult son of the index (0 the eldest) costs at his court,
    /// by his country's tier; 0 for a negative index and without a country.
    float GetUnknightedSonPenalty(int index) const;
    /// The same for the unmarried adult daughter of the index.
    float GetUnmarriedDaughterPenalty(int index) const;
    /// "DESC_PIETY_CHANGE" and "DESC_PRESTIGE_CHANGE" with the month's change.
    std::string GetPietyChangeText();
    std::string GetPrestigeChangeText();
    /// One line for each part of the month's piety: crusade, church, traits.
    std::string GetPietyBreakdownText();
    /// One line for each son and daughter who costs prestige, the lines of his titles
    /// and vassals, and his traits; the pope's share of his controller's has none.
    std::string GetPrestigeBreakdownText();

    // ------------------------------------------------ texts (CCharacterTexts.cpp)
    //
    // The texts that show him to the player. Each is built whole, however long the
    // names from the game file or another machine are.

    /// The titles as sentences, each rank word chosen for the title's own holder; no
    /// final line feed.
    static std::string GetTitleNamesText(const CList<CTitle*>& titles);
    /// His name as the messages show him: with his primary title's full name, else
    /// after his council office, else alone.
    std::string GetFullName() const;
    /// His name and his dynasty's name; his name alone when the dynasty is not found.
    std::string GetNameWithDynasty() const;
    /// The text of his or her possessive pronoun.
    const char* GetPossessivePronoun() const;
    /// His titles as sentences, the rank words his own; "NO_TITLE" without titles; a
    /// line feed at the end.
    std::string GetTitlesText() const;
    /// The tooltip of his portrait: name, office, years, loyalty, score, attributes,
    /// titles and traits, a line each; the reserved characters only "ANONYMOUS_SOLDIER_DESC".
    std::string GetTooltipText();
    /// The province he calls home, where an annexation sends him when no parent takes him.
    void SetHome(std::int32_t province) { home_ = province; }

    /// The province ids of the counties he holds himself, in the order of his titles.
    CList<std::int32_t>& GetDemesne() { return demesne_; }
    /// Another religion than his; catholic and orthodox count as one faith.
    bool IsOfOtherFaith(const CCharacter& other) const { return FaithOf(religion_) != FaithOf(other.religion_); }

    // ------------------------------------------------ death and succession (CCharacterDeath.cpp)

    /// His life ends on the date, on every machine: his division, office, relations and
    /// court go; a realm's ruler has his titles arranged for his heirs. The authoritative
    /// machine then shares out his gold, titles, claims and wars by his realm's laws and
    /// names its new ruler, all through events run after this. The reserved characters
    /// never die; a titled death on a day that has seen one already waits a day.
    void Die(const CDate& date);
    /// Forgets the day of the last titled death, as a new game must.
    static void ResetLastTitledDeath();

    // ------------------------------------------------ queries (CCharacterQueries.cpp)

    // Family and person.
    /// The dynasty of his dynasty id; null when it finds none.
    CDynasty* GetDynasty() const;
    /// His id is the child's father's or mother's id.
    bool IsParentOf(const CCharacter& child) const;
    /// He shares an existing father, else an existing mother, with the other.
    bool IsSiblingOf(const CCharacter& other) const;
    /// Rebuilds the list, in age order, from the father's children and then the
    /// mother's children that are not the father's; he is not among them.
    ChildList& GetSiblings();
    /// Draws the 14 digits of his genes: from both parents with a chance of a new
    /// digit, or all new when a parent is missing.
    void InheritDna();
    /// Whole years of 360 days since his birth.
    int GetAge() const;
    /// The age today of whoever was born on the day of the ordinal.
    static int AgeOfBirthOrdinal(std::int32_t birthOrdinal);
    bool AlwaysTrue() const { return true; }
    /// How many allies he may keep: one, for every character.
    std::int32_t GetAllianceLimit() const { return AlwaysTrue() ? 1 : 0; }

    // Realm, liege and court.
    /// The top liege of his country; null without a country.
    CTQCountry* GetTopCountry() const;
    /// He rules an ecclesiastical country.
    bool IsEcclesiasticalRuler() const;
    /// He is the character who controls the papacy.
    bool IsPapalController() const;
    /// The wars of the country he rules, in war-list order; none when he rules none. The
    /// list is the country's, as CTQCountry::GetWars gives it.
    const CList<CWar*>& GetWars() const;
    /// His heirs: the pope's the papacy's candidates, any other's those his country's
    /// laws name, searched 10 generations deep.
    CList<CRef<CCharacter>> GetHeirs() const;
    /// Rebuilds and returns the rulers of the vassal countries of the country he rules
    /// (a null reference for a vassal country without a ruler); empty when he rules none.
    CList<CRef<CCharacter>>& GetVassals();
    /// The vassal countries of his country whose ruler's primary title is a duchy.
    int GetDukeVassalCount() const;
    /// The vassal countries of his country whose ruler's primary title is a county.
    int GetCountVassalCount() const;
    bool HasLiege() const { return GetLiege() != nullptr; }
    /// He is the other, or stands above him in the same realm by his liege chain; a
    /// chain that comes round to a character met before (a bad save) answers false.
    bool IsLiegeOf(const CCharacter& other) const;
    /// 0 the local player's ruler or his first spouse, 1 a member of the local player's
    /// realm, 2 anyone else.
    int GetPlayerRelationClass() const;

    // Titles.
    /// Empties the demesne and lists again the province of every county he holds.
    void RebuildDemesne();
    int GetKingdomCount() const;
    int GetDuchyCount() const;
    /// The sum of the tier ranks of his titles.
    int GetTitleRankSum() const;
    /// What his rank weighs: by his kingdoms and duke vassals as a king, his duchies and
    /// count vassals as a duke, 1 as a count, 0 without a title.
    float GetRankValue() const;

    // Score, traits and prices.
    /// He has at least every positive term of the cost.
    bool CanAfford(const CScore& cost) const;
    /// His traits' opinion of the other, 0..1.
    virtual float GetTraitOpinionOf(const CCharacter& other) const;
    /// What the pope's prestige must reach to excommunicate him.
    float GetExcommunicationCost();
    /// His martial weight with his prestige, and as a ruler his demesne and vassals.
    float GetPowerRating();
    /// The gold his murder costs; exposed, also 100 prestige and 100 piety.
    CSimpleScore GetAssassinationCost(bool exposed) const;

    // Religion.
    /// Trained as a cleric by his traits.
    bool HasClericalEducation() const;
    /// A Christian man of clerical education of his ruler's faith.
    bool CanBeBishop() const;

    /// Leaves his division, except for the reserved characters, who have none.
    void ClearCommandedUnit() { SetCommandedUnit(nullptr); }

    /// Asks the character server that he, as heir, receives the record's titles, the
    /// previous holder named by his id: the inherit event (442) to {2, 10}, run on the
    /// authoritative machine within this step.
    void PostInheritEvent(CTQID previousHolder, const SInheritance& inheritance);

    // The handlers of his events, by type (see HandleEvent); each answers 0.
    virtual int TimerDay(CTQEvent* event);
    virtual int OnImpregnation(CTQEvent* event);
    virtual int OnBirth(CTQEvent* event);
    virtual int OnCharacterCreation(CTQEvent* event);
    virtual int OnDeath(CTQEvent* event);
    virtual int OnInherit(CTQEvent* event);
    virtual int OnScoreChange(CTQEvent* event);
    virtual int OnAddTrait(CTQEvent* event);
    virtual int OnRemoveTrait(CTQEvent* event);
    virtual int OnCreateClaim(CTQEvent* event);
    /// Takes the event's religion; 0.
    virtual int OnSetReligion(CTQEvent* event);
    /// Gives up his liege; 0.
    virtual int OnIndependence();
    virtual int OnDeathInChildbirth();
    virtual int OnMiscarriage();
    virtual int OnSetPeace(CTQEvent* event);
    /// Takes the court position; 0.
    virtual int OnChangeCourtPosition(std::int32_t position);

    // ------------------------------------------------ life: the day, court offices,
    // marriage and birth, characters made in play (CCharacterDay.cpp,
    // CCharacterCourt.cpp, CCharacterBirth.cpp, CCharacterCreation.cpp)

    void SetDynastyId(CTQID dynasty) { dynastyId_ = dynasty; }

    /// Her chance to conceive today, 1 - 0.5^(p^4 / 900000) for her and her husband's
    /// fertility p; none when she cannot: a man, pregnant, younger than 16 or older than
    /// 45, unmarried, or her last child less than a month old.
    std::optional<double> GetConceptionChance() const;
    /// On the authoritative machine: she conceives when a draw of Random falls under
    /// her chance.
    void CheckImpregnation();
    /// On the authoritative machine: a pregnancy comes to its end between its 241st and
    /// its 276th day, as a birth, a miscarriage or a death in childbirth.
    void CheckPregnancy();

    /// Asks that he take the court position; whoever holds that office at his court is
    /// asked first to step down to courtier.
    void ChangeCourtPosition(std::int32_t position);
    /// Adult, untitled for an office, a man for the marshal, a possible bishop for the
    /// chaplain.
    bool IsFitForCourtPosition(std::int32_t position) const;
    /// The attribute that measures him in the office (the chaplain: piety / 20); 0.0 for
    /// a position that is no office, -1.0 when he is unfit.
    float GetCourtPositionSkill(std::int32_t position) const;
    /// The five offices, chancellor to chaplain.
    static constexpr std::size_t kOfficeCount = 5;
    /// GetCourtPositionSkill of each office, chancellor first, his titles and age asked
    /// once: the computer courts weigh every courtier for every office.
    std::array<float, kOfficeCount> GetOfficeSkills() const;

    /// Neither is married, they differ in sex, both are 16 or older, neither is the
    /// other's parent or sibling, they do not both rule, and neither rules a church or
    /// knight-order realm.
    static bool CanMarry(CCharacter& a, CCharacter& b);
    /// CanMarry for an a known to have no living partner: a walk of the world's brides
    /// for one groom asks it of each, and his own relations are many.
    static bool CanMarryUnpartnered(CCharacter& a, CCharacter& b);
    /// Marries them on every machine: the prestige of the match, the scripted events of
    /// a ruler's marriage on the authoritative machine, the marriage relation, and the
    /// move of one of them to the other's court.
    static void Marry(CCharacter& a, CCharacter& b);
    /// Asks the character server, for her, for the birth of the child of the father
    /// (the null id when he is gone): the child is drawn here, on the authoritative
    /// machine, so that every machine makes the same child.
    void PostBirthEvent(CTQID fatherId);
    /// Sets a new child up from the birth record.
    void InitFromBirth(const CTQEvent& birth);

    /// Sets a character newly made at a court up from the creation record.
    void InitFromCreation(const CTQEvent& creation);
    /// Makes a male cousin of the ruler under the id and lists him with the character
    /// server; null, and nobody made, without a server or when the id is taken.
    static CCharacter* CreateCousin(CCharacter& ruler, CTQID id, std::uint32_t seed);
    /// Sets a new cousin of the ruler up from the seed.
    void InitAsCousin(const CCharacter& ruler, std::uint32_t seed);
    /// The reserved character who leads troops without a named commander, under his
    /// reserved id and in no list: the game makes him when it is set up and deletes him
    /// at its teardown.
    static std::unique_ptr<CCharacter> CreateAnonymousSoldier();
    /// The second personality trait of a made character when the first is given: one of
    /// the same pair moves to the neighbouring trait outside it (0 and 25 are neighbours).
    static int SeparatePersonalityTrait(int first, int second);

private:
    /// The full court that suits a homeless courtier best by culture, religion, dynasty
    /// and claims, when one scores above 25; null otherwise.
    CTQCountry* ChooseCourt();
    /// GetFirstPartnerId's answer from a walk of his relations.
    CTQID WalkFirstPartner() const;
    /// GetLiege's answer from his titles, kept with the version it was found at; the
    /// debug build checks a kept answer against the walk.
    CCharacter* WalkToLiege() const;
    /// The husband with whom she can conceive today; null when she cannot.
    const CCharacter* GetConceptionHusband() const;
    /// Her chance to conceive today with the husband GetConceptionHusband gives.
    double GetConceptionChanceWith(const CCharacter& husband) const;
    /// The day's cleaning of his claims: those gone or on a title he holds, and on his
    /// check day those on a title another of his claims is on too.
    void CleanClaims();
    /// A made character's bastard birth: today, to the parent of the id (else the
    /// court's ruler), of the parent's dynasty and with half the parent's gifts.
    void InitAsBastard(CTQID parentId, const CTQCountry* court);

private:
    /// The office's own need: a man for the marshal, a possible bishop for the chaplain.
    bool MeetsOfficeNeed(std::int32_t position) const;
    /// The attribute that measures him in the office, fit or not.
    float GetOfficeSkill(std::int32_t position) const;
    float AddBaseAttribute(int attribute, float amount);
    /// The authoritative machine holds him dead from the moment his death is asked for.
    void MarkDeathPosted();
    /// Asks the character server for the trait event of the type (438 or 439) on him.
    void PostTraitEvent(std::uint32_t type, int trait);

    /// Catholic and orthodox share one faith.
    static std::int32_t FaithOf(std::int32_t religion) { return religion == kReligionOrthodox ? kReligionCatholic : religion; }

    /// Copies the text over the start of the genes and cuts them to 14 digits; a
    /// terminator among the first 14 becomes the digit 3.
    void ReadDna(const char* text);

    // What the daily walk of the living reads, side by side at the head of the object:
    // every character's day (sex, death, court, claims) in its first two cache lines,
    // and a woman's chance to conceive (pregnancy, birth, husband, children) in the
    // third. Spread over the object, they cost a fetch from memory each.
    std::uint32_t gender_ = kMale;
    std::uint32_t deathPosted_ = 0; ///< set where a death was posted, on the authoritative machine
    CDate deathDate_;
    std::int32_t realm_ = 0;
    std::int32_t courtPosition_ = kCourtier;
    CDate impregnationDate_;
    CDate birthDate_;
    CList<CTQID> claims_;
    // The daily cleaning of his claims (CCharacterDay.cpp) as it last left them: due
    // again once NoteClaimsChanged marks them, as one of his claims leaving its id does.
    bool heldClaimsDue_ = true;  ///< the cleaning of claims gone or on titles he holds
    bool twinClaimsDue_ = true;  ///< that and the cleaning of claims on one title, every 7 days
    // A woman's daily chance asks for her husband, a walk of her relations, a fetch
    // from memory for each: the answer is kept until his list changes or one of his
    // marriages ends, and the list itself is left out of the daily reads.
    mutable bool firstPartnerKnown_ = false;
    mutable CTQID firstPartner_; ///< GetFirstPartnerId's answer while firstPartnerKnown_
    // GetLiege's answer, kept while the liege chains' version stays the one it was
    // found at: everything the walk reads moves the version on.
    KeptWhileChainsStand<CCharacter*> keptLiege_;
    ChildList children_;
    CAttributeTuple baseAttributes_;
    // Read by the living table's walk of everyone, now and then, and by his relations'
    // questions.
    CList<CCharacter*> allies_;
    CList<CRelation*> relations_;

    std::string name_;
    std::int32_t birthProvince_ = 0;
    std::int32_t religion_ = 0;
    CTQID childsFatherId_;
    std::int32_t home_ = 0;
    std::int32_t culture_ = 0;
    CTQID fatherId_;
    CTQID motherId_;
    CTQID dynastyId_;
    char dna_[kDnaSize] = "01234567890123456789";
    CTraitTuple traits_;
    CSimpleScore score_;
    float loyalty_ = 1.0F;
    CDivision* commandedUnit_ = nullptr;
    CAttributeTuple attributes_;
    CList<CTitle*> titles_;
    CList<std::int32_t> demesne_;
    ChildList siblings_;
    CList<CRef<CCharacter>> vassalRulers_;
    CList<CRef<CCharacter>> spouses_;
    /// His entry in the character server's courts, kept by MoveToSlot.
    CCourtIndex::Place courtPlace_;

    friend class CCourtIndex;
    /// Every change of his court slot goes through here, for the courts' index.
    void MoveToSlot(std::int32_t slot);
};
