/** @file CTQCountry.h A realm of the game world: its identity, its laws and rates, its court, and the entry through which events reach it. */
#pragma once

#include "core/CDate.h"
#include "core/CSimpleScore.h"
#include "core/CTQObj.h"
#include "core/CTQStaticObject.h"
#include "core/CTQTimeID.h"
#include "countries/CGameEventOptions.h"
#include "countries/CSlotMarks.h"
#include "countries/CSlotSet.h"
#include "countries/CTQBaseVP.h"
#include "countries/CountryTable.h"
#include "countries/GlobalWarList.h"
#include "data/CCountedList.h"
#include "data/CLScripter.h"
#include "data/CList.h"
#include "military/CTQUnitList.h"
#include "realm/CAttributeTuple.h"
#include "realm/CLawTuple.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class CAIKing;
class CAdvanceTuple;
class CAdvanceType;
class CAdvanceTypeGroup;
class CCharacter;
class CCompositeScore;
class CModifier;
class CDivision;
class CMilitaryComposition;
class CPalette;
class CProvince;
class CProvinceEffectType;
class CProvinceImprovementType;
class CRequest;
class CSpriteHandle;
class CTier;
class CTitle;
class CTQDiplomaticEvent;
class CTQLandArea;
class CTQPreferences;
class CTQUnit;
class CWar;
class CPeaceOffer;

/// Country slot ids.
using CTQCountryList = CList<std::int32_t>;

// The tier of the country of a slot; without a country, that of the slot's range.
bool IsCountyId(std::int32_t slot);
bool IsDuchyId(std::int32_t slot);
bool IsKingdomId(std::int32_t slot);

/// One realm of the game world, found by its id (3, slot) and, for the events
/// addressed to the system, through the country object list (a CTQObj there). The
/// computer's, the local player's, the tutorial's and the rebels' countries derive
/// from it. It owns its AI preferences, its flag and coat of arms, and the requests it
/// sent that wait for an answer; it owns neither its ruler, its court nor its units.
///
/// Stand-ins until the countries' later parts arrive, set directly: the difficulty,
/// the levy totals; the handlers that the dispatcher calls, which take nothing (0). The controlled provinces are kept by the provinces.
class CTQCountry : public CTQStaticObject, public CLScripter, public CTQObj {
public:
    /// The id kind of countries: a country's id is (3, slot).
    static constexpr std::uint16_t kIdKind = kCountryKind;
    /// The religions a country can be at war with.
    static constexpr std::size_t kReligionCount = 5;
    /// Room of the tag, the name and the AI file's name: 255 characters and the NUL.
    static constexpr std::size_t kTextSize = 256;
    /// Frames of the map flag, one per look of the flag.
    static constexpr std::int32_t kFlagFrames = 31;
    // The forms of government.
    static constexpr std::int32_t kFeudal = 0;
    static constexpr std::int32_t kRepublic = 1;
    static constexpr std::int32_t kEcclesiastical = 2;
    static constexpr std::int32_t kKnightOrder = 3;
    /// The government a slot gives the country that takes it: the papacy's is
    /// ecclesiastical, the three knightly orders' knight order; -1 for any other slot.
    static std::int32_t GetGovernmentOfSlot(std::int32_t slot);
    /// The council seats, court positions 2..6.
    static constexpr std::size_t kCouncilSeats = 5;
    /// The law groups, each with the date of its last change.
    static constexpr std::size_t kLawGroups = 3;

    /// A new country with the null id: budget rates 0.5, upkeep 1.0, the county tier,
    /// the laws 1, 9 and 13, the AI file "minor_default.ai", nothing else set. Only
    /// CreateCountryObject enters it into the tables.
    CTQCountry();
    /// A new country with the id (3, slot), outside the tables.
    explicit CTQCountry(std::int32_t slot);
    /// Deletes the requests it waits on and empties its slot of the country table if
    /// the slot holds it; the country object list and its characters are left alone.
    ~CTQCountry() override;

    CTQCountry(const CTQCountry&) = delete;
    CTQCountry& operator=(const CTQCountry&) = delete;

    // ------------------------------------------------ identity

    /// The tag text, e.g. "REBE".
    const char* GetTag() const { return tag_; }
    /// Takes the tag and the flag palette of the tag entry that has it (entry 0's when
    /// none has).
    void SetTag(const char* tag);
    /// Draws the coat of arms anew from the tag's arms.
    void BuildCoatOfArms();
    /// The palette that colours its flag and coat of arms; null until it has one.
    const CPalette* GetFlagPalette() const { return flagPalette_; }
    /// The map flag.
    const CSpriteHandle* GetFlagSprite() const { return flagSprite_.get(); }
    /// Loads the map flag, its frames coloured with the flag palette.
    void LoadFlagSprite();
    /// The coat of arms; null until built.
    const CSpriteHandle* GetCoatOfArms() const { return coatOfArms_.get(); }
    CSpriteHandle* GetCoatOfArms() { return coatOfArms_.get(); }
    /// The display name: without a ruler the name stored last; the rebels' with a ruler
    /// the rebels' tag name; else the realm name of the ruler's primary title, which is
    /// stored, or the name stored last when he has no title.
    const char* GetName() const override;
    /// Stores the name, cut to 255 characters.
    void SetName(const char* name) override;
    /// The scenario files build the country block (their WriteCountryBlock), above the
    /// countries; the country itself builds none.
    CLScript* Write() override { return nullptr; }

    /// The name of its computer player's AI file.
    const char* GetAIFile() const { return aiFile_; }
    /// The computer plays it.
    virtual bool IsAI() const { return false; }
    /// The root of its computer player's agents; null while none commands it.
    virtual CAIKing* GetAIKing() const { return nullptr; }
    /// Sets its computer player back; 0.
    virtual int ResetAI() { return 0; }

    // ------------------------------------------------ realm

    /// 0 feudal, 1 republican, 2 ecclesiastical, 3 knight order.
    std::int32_t GetGovernment() const { return government_; }
    float GetBadboy() const { return badboy_; }
    void SetBadboy(float badboy) { badboy_ = badboy; }
    std::int32_t GetWarfareFocus() const { return warfareFocus_; }
    std::int32_t GetProductionFocus() const { return productionFocus_; }
    std::int32_t GetCultureFocus() const { return cultureFocus_; }
    float GetUpkeepRate() const { return upkeep_; }
    /// The annexation hands the whole country to its annexer.
    bool WillInherit() const { return willInherit_ != 0; }
    bool HasGodmode() const { return godmode_ != 0; }
    /// The requests it sent that wait for an answer; it owns them.
    CList<CRequest*>& GetRequests() { return requests_; }

    float GetCrownDutyRate() const { return crownDuty_; }
    float GetCensusTaxRate() const { return censusTax_; }
    float GetTollsRate() const { return tolls_; }
    void SetCrownDutyRate(float rate) { crownDuty_ = rate; }
    void SetCensusTaxRate(float rate) { censusTax_ = rate; }
    void SetTollsRate(float rate) { tolls_ = rate; }

    /// The ruler; null when the country has none.
    CCharacter* GetRuler() const { return ruler_; }
    /// Its court, the ruler among them once the lists are rebuilt, in court order; it
    /// owns none of them.
    CList<CCharacter*>& GetMembers() { return members_; }
    /// The council member who commands its armies; null when the seat is empty.
    CCharacter* GetMarshal() const;
    void SetMarshal(CCharacter* marshal);
    /// The holder of council seat 2..6 (chancellor, steward, marshal, spymaster,
    /// chaplain); null for an empty seat and any other number.
    CCharacter* GetCouncillor(std::int32_t position) const;
    /// Seats the character (null: empties the seat); other numbers change nothing.
    void SetCouncillor(std::int32_t position, CCharacter* character);

    /// County, duchy or kingdom.
    const CTier* GetTier() const { return tier_; }
    void SetTier(const CTier* tier) { tier_ = tier; }
    /// Its tier is the kingdom tier.
    bool IsKingdom() const;
    /// The id of its capital province; 0 for none.
    std::int32_t GetCapitalId() const { return capitalId_; }
    /// Every move of the capital goes through here, so that the slots kept by the
    /// region of their capital are built again.
    void SetCapitalId(std::int32_t provinceId);
    /// The ids of its core provinces.
    CList<std::int32_t>& GetCoreProvinces() { return coreProvinces_; }
    const CList<std::int32_t>& GetCoreProvinces() const { return coreProvinces_; }
    /// The ids of the provinces it controls, in the order it gained them.
    CList<std::int32_t>& GetControlledProvinces() { return controlledProvinces_; }

    /// Its land areas, which the areas own and keep up to date.
    CList<CTQLandArea*>& GetLandAreas() { return landAreas_; }
    /// The computer player gives the area a general first.
    virtual void AddLandArea(CTQLandArea* area) { landAreas_.AddTail(area); }
    /// The computer player cancels the area's generals first.
    virtual void RemoveLandArea(CTQLandArea* area) { landAreas_.Remove(area); }
    /// The land area of its active capital (the fallback capital while the capital is
    /// not its own to hold); null without one or outside a game.
    CTQLandArea* GetCapitalArea() const;

    /// The armies and fleets, which the country does not own here.
    CTQUnitList& GetUnits() { return units_; }
    const CTQUnitList& GetUnits() const { return units_; }
    /// The computer players' tuning of the country.
    CTQPreferences& GetPreferences() const { return *preferences_; }
    /// A division of the country read in no army: an army owns its divisions, and the
    /// country frees those still in no army when it goes.
    void AddLooseDivision(CTQID division) { looseDivisions_.push_back(division); }

    /// Measured every day (UpdateMilitaryStrength); set directly by tests of its readers.
    float GetMilitaryStrength() const { return militaryStrength_; }
    void SetMilitaryStrength(float strength) { militaryStrength_ = strength; }
    /// Its military strength less what its wars bind, from the global data's war tables;
    /// 0 while no global data exists.
    float GetAvailableStrength() const;

    // The marks of the global data's daily passes, one per country slot or religion. A
    // slot or religion out of range reads as unmarked and is never written.
    bool IsAtWar() const { return atWar_ != 0; }
    void SetAtWar(bool atWar) { atWar_ = atWar ? 1 : 0; }
    /// Never with itself; the rebels fight every other country and every other country
    /// fights them; else the mark of the slot. Inline: the relation tables, the claims
    /// and the sieges ask it of every pair they meet, every day.
    bool IsAtWarWith(std::int32_t slot) const
    {
        if (IsId(slot)) {
            return false;
        }
        if (slot == kRebelSlot || IsId(kRebelSlot)) {
            return true;
        }
        return atWarWith_.IsSet(slot);
    }
    /// Every slot IsAtWarWith may answer true for: the marked ones and the rebels', or
    /// all for the rebels themselves.
    CSlotSet GetAtWarSlots() const;
    void SetAtWarWith(std::int32_t slot, bool atWar) { atWarWith_.Set(slot, atWar); }
    bool IsAtWarWithReligion(std::uint32_t religion) const
    {
        return religion < kReligionCount && atWarWithReligion_[religion] != 0;
    }
    void SetAtWarWithReligion(std::uint32_t religion, bool atWar);
    /// Clears the at-war mark, the at-war-with marks and the religion marks.
    void ClearWarMarks();
    bool HasTruceWith(std::int32_t slot) const { return truces_.IsSet(slot); }
    void SetTruceWith(std::int32_t slot) { truces_.Set(slot, true); }
    bool IsAlliedWith(std::int32_t slot) const { return alliances_.IsSet(slot); }
    void SetAlliedWith(std::int32_t slot) { alliances_.Set(slot, true); }
    /// Clears the truce and alliance marks.
    void ClearTruceAndAllianceMarks();
    /// No country counts another as a friend.
    bool IsFriendOf(std::int32_t) const { return false; }
    /// Every country may reach every province.
    bool HasProvinceAccess(const CProvince&) const { return true; }
    /// Its slot is the one given.
    bool IsId(std::int32_t slot) const { return GetId() == CTQID{kIdKind, slot}; }
    /// The player at this machine plays it.
    bool IsLocalPlayer() const;

    /// The levy of the provinces of its own realm: its own and its vassals'.
    float GetLevyTotal() const { return levyTotal_; }
    void SetLevyTotal(float total) { levyTotal_ = total; }
    /// The levy of the whole realm it belongs to, shared by every country in it.
    float GetRealmLevyTotal() const { return realmLevyTotal_; }
    void SetRealmLevyTotal(float total) { realmLevyTotal_ = total; }

    // ------------------------------------------------ what the provinces' days and months read

    /// The church rate of the budget, beside the three taxes above.
    float GetChurchRate() const { return church_; }
    void SetChurchRate(float rate) { church_ = rate; }
    /// How the budget's rates move an estate's loyalty each month (estate 0..3; any
    /// other reads 0): the peasants lose by the census tax, the burghers by the tolls,
    /// the nobles by the crown duty, each above half; the clergy gain by the church rate.
    float GetTaxRateEffect(int estate) const;
    /// The same for the rate given in place of the country's own, while a slider moves.
    static float GetRateEffectPreview(int estate, float rate);
    /// What a liege asks of his vassals instead of their service, 0..1.
    float GetScutageRate() const { return scutage_; }
    void SetScutageRate(float rate) { scutage_ = rate; }
    /// The difficulty setting minus 2 for a human player's country, 0 for the others.
    std::int32_t GetDifficultyModifier() const;
    /// The difficulty of the player's settings; the neutral level without settings.
    static std::int32_t GetDifficultySetting();
    /// Whether law 0..14 is in force.
    bool HasLaw(int law) const { return laws_.GetLaw(law); }
    /// Enacts law 0..14, repealing the others of its group, or repeals it alone.
    void SetLaw(int law, bool has);
    /// A copy of its laws.
    CLawTuple GetLaws() const { return laws_; }
    /// Takes the other country's laws, form of government and development focus, as an
    /// heir does who inherits a higher realm.
    void CopyLawsFrom(const CTQCountry& other);
    /// Stores the advance group's id as the focus of the group's category (0 warfare,
    /// 1 production, 2 culture); an id that names no group changes nothing.
    void SetDevelopmentFocus(std::int32_t groupId);
    /// The province that stands in for the capital while the capital is not controlled.
    std::int32_t GetFallbackCapitalId() const { return fallbackCapitalId_; }
    void SetFallbackCapitalId(std::int32_t provinceId) { fallbackCapitalId_ = provinceId; }
    /// Adds the score's total to the ruler's score; without a ruler nobody gains.
    void AddRulerScore(const CCompositeScore& score);

    // ------------------------------------------------ queries (CTQCountryQueries.cpp)

    void SetGovernment(std::int32_t government) { government_ = government; }
    /// The ruler's demesne, the provinces of the counties he holds himself; one shared
    /// empty list for a country without a ruler. Callers only read it.
    const CList<std::int32_t>& GetDemesne() const;
    /// Has a ruler who has no liege.
    bool IsIndependent() const;
    /// The country at the top of the ruler's liege chain: itself without a ruler or a
    /// liege. A ruler who is his own liege loses that liege and the walk ends at his
    /// country; on a chain that comes round in a circle (a bad save) the walk ends at
    /// the first country it meets again.
    CTQCountry* GetTopLiege();
    /// Its armies may cross the other country's land: at war with it, at war with its
    /// ruler's faith, of one faith with its ruler, or under one top liege.
    bool CanPassThrough(std::int32_t slot);
    /// The capital while the country controls it, else the fallback capital.
    std::int32_t GetActiveCapitalId() const;
    /// The province of its capital id: province 0 without a capital, null for an id
    /// outside the province table.
    CProvince* GetCapital() const;
    /// The free places at court: 8 for a kingdom, 6 for a duchy, 4 otherwise, less
    /// the adult members (the ruler too); never below 0.
    std::int32_t GetCourtVacancies();

    /// Monthly and after a change of realm: which countries border the ruler's demesne
    /// and with which share of its foreign neighbours, the share of the demesne on the
    /// open sea, and the ports in the capital's area.
    void UpdateBorders();
    /// A province of the country of the slot borders the demesne; false outside 0..1422.
    bool BordersOn(std::int32_t slot) const;
    /// The slots it borders on, as BordersOn answers for each.
    const CSlotSet& GetBorderSlots() const { return borders_; }
    /// Marks the slot as bordering, or not, until the next border pass; outside 0..1422
    /// nothing changes.
    void SetBordersOn(std::int32_t slot, bool borders);
    /// The share of the demesne's foreign neighbours (counted once for each demesne
    /// province they touch) that the country of the slot owns; 0 outside 0..1422.
    float GetBorderShare(std::int32_t slot) const;
    /// The share of the demesne provinces that are coastal on an ocean or a lake.
    float GetCoastalShare() const { return coastalShare_; }
    /// The demesne provinces with a port in the active capital's area.
    std::int32_t GetCapitalAreaPorts() const { return capitalAreaPorts_; }

    /// The ids of the ruler's claims on titles held in the country of the slot, in his
    /// order; ids whose claims are gone leave his list on the way. Empty without a ruler.
    CList<CTQID> GetClaimsOn(std::int32_t slot);
    /// GetClaimsOn is not empty; the ids whose claims are gone leave his list as there.
    bool HasClaimOn(std::int32_t slot);
    /// The slots of which HasClaimOn is true, found in one walk of the ruler's claims;
    /// the ids whose claims are gone leave his list as there.
    CSlotSet GetClaimedSlots();

    /// A computer country chooses an option of the scripted event that happened to it
    /// by the options' weights and asks the scripted-event manager to carry it out.
    /// Other countries do nothing here; the player's countries show the event instead. 0.
    virtual int SelectGameEventOption(const CGameEventOptions& event, const TQEventScope& scope);
    /// The option that a roll of 0..99 picks among options weighted in percent: the
    /// first whose running threshold (whole percents) exceeds the roll, else option 0.
    static int PickEventOption(const std::array<float, CGameEventOptions::kOptionCount>& weights, int roll);

    // ------------------------------------------------ realm lists (CTQCountryRealm.cpp)

    /// Its court but the ruler, in court order.
    CList<CCharacter*>& GetCourtiers() { return courtiers_; }
    /// He joins the members and, unless he rules, the courtiers; the dead join neither.
    void AddCharacter(CCharacter* character);
    /// He leaves the members and the courtiers, where he is listed.
    void RemoveCharacter(CCharacter* character);
    /// He leaves the court lists and rules; the lists take him again when rebuilt.
    void SetRuler(CCharacter* ruler);
    /// Every living character whose country this is, the ruler too, in the character list's order.
    void RebuildMembers();
    /// Every member but the ruler, in member order.
    void RebuildCourtiers();
    /// RebuildMembers and RebuildCourtiers for every country of the table, walking the
    /// characters once rather than once for every country.
    static void RebuildAllMembers();
    /// The slots, in ascending order, of the countries whose ruler's liege is this
    /// country's ruler; then the courtiers anew.
    void RebuildVassals();
    /// RebuildVassals for every country from the slot on, in slot order, asking each
    /// ruler for his liege once rather than once for every country rebuilt.
    static void RebuildAllVassals(std::int32_t firstSlot);
    /// The vassal slots, built on the first call; the changes of lieges rebuild them.
    const CTQCountryList& GetVassals();
    /// A new empty list in place of the spare one, which the computer players count.
    CTQCountryList& ResetSpareCountryList();
    /// The wars of the game whose attacker or defender is its ruler, in war-list order;
    /// none without a ruler or while no global data exists. The list is the country's
    /// own, refilled by the next call after the war list or the ruler changed: a caller
    /// that changes either while it walks the list walks a copy.
    const CList<CWar*>& GetWars() const;
    /// The first of its wars against the ruler of the country of the slot; null when
    /// there is none or that country does not exist.
    CWar* FindWarWith(std::int32_t slot) const;
    /// At the game's start: the distance of its capital to every other country's; 9999
    /// where a country or a capital is missing.
    void UpdateCapitalDistances();
    /// 9999 outside 0..1422.
    float GetCapitalDistance(std::int32_t slot) const;
    /// What its armies cost to keep: its divisions in provinces it owns, and the
    /// provinces' own divisions of the ruler's demesne provinces that others own.
    float GetUpkeepCost() const;

    // The small questions of the realm (CTQCountryRealm.cpp).
    /// No country grants another passage.
    bool HasPassageRight(std::int32_t) const { return false; }
    float GetBadboyLimit() const { return 25.0F; }
    bool IsCounty() const;
    bool IsDuchy() const;
    /// The culture of its tag entry; 0 without one.
    std::int32_t GetCultureId() const;
    /// The ruler's culture; 0 without a ruler.
    std::int32_t GetRulerCulture() const;
    /// Ruled by a man of culture 36, or one of the two steppe realms' slots.
    bool IsMongol() const;
    /// A copy of the ruler's gold, prestige and piety; nothing without a ruler.
    CSimpleScore GetRulerScore() const;
    /// The neutral modifier, one object set back on every call.
    static const CModifier& GetModifier();
    /// The unit registered under the id; null when none is.
    static CTQUnit* FindUnit(CTQID id);

    // ------------------------------------------------ laws (CTQCountryLaws.cpp)

    /// The date of the last change of a law of group 0..2 (law dates 1..3); the zero
    /// date for never and for any other group.
    CDate GetLawDate(std::int32_t group) const;
    void SetLawDate(std::int32_t group, const CDate& date);
    /// When a law of the law's group may change next: 20 years after the group's last
    /// change for succession laws, 5 for the others; the zero date for no group.
    CDate GetNextLawChangeDate(int law) const;
    /// Today is not before the next change date of the law's group.
    bool CanChangeLaw(int law) const;
    /// The prestige and piety that moving from the church law in force to the law
    /// costs; zero for anything but a church law and without one in force.
    CSimpleScore GetChurchLawChangeCost(int law) const;
    /// What enacting the law would do, as the realm window shows it before the player
    /// confirms; a buffer that the next call overwrites.
    const char* GetLawChangeEffectText(int law) const;

    // ------------------------------------------------ budget (CTQCountryBudget.cpp)

    // The bounds that its laws set to the rates.
    float GetMaxScutage() const;
    float GetMinScutage() const;
    float GetMaxCrownDuty() const;
    float GetMinCrownDuty() const;
    float GetMaxCensusTax() const;
    float GetMinCensusTax() const;
    float GetMaxTolls() const;
    float GetMinTolls() const;
    float GetMaxChurch() const;
    float GetMinChurch() const;
    /// Lowers each bounded rate to its maximum, then raises it to its minimum: scutage,
    /// crown duty, census tax, tolls and church (the upkeep is not bounded).
    void ClampBudgetRates();

    // The yearly gold from which the budget lines are computed.
    /// Half the income of the provinces its vassals own and control; 0 for a county.
    float GetScutageIncome() const;
    /// The nobles' income of its provinces at a crown duty of 1.0.
    float GetCrownDutyBase();
    /// The peasants' income of its provinces at a census tax of 1.0.
    float GetCensusTaxBase();
    /// The burghers' income of its provinces at tolls of 1.0.
    float GetTollsBase();
    /// The clergy's income and the periodic income of its provinces.
    float GetDemesneIncome() const;
    /// What the churches of the demesne give, by the clergy's privileges.
    float GetChurchBase() const;
    /// What its liege's scutage takes of the demesne's income; 0 without a liege.
    float GetLiegeDuty() const;

    /// The ruler's attributes (zero without a ruler), the marshal adding his martial,
    /// the steward his stewardship, the chancellor his diplomacy and the spymaster his
    /// intrigue.
    CAttributeTuple GetCouncilAttributes() const;
    /// The days a message from b takes to be answered by a: 30 x a's council diplomacy
    /// factor / b's, truncated.
    static std::int32_t GetMessageDelay(const CTQCountry& a, const CTQCountry& b);
    /// 10 x the demesne provinces + the ruler's prestige and piety + 10 x the vassal
    /// countries; without a ruler the demesne is empty and prestige and piety count 0.
    float GetRealmPower();

    // ------------------------------------------------ demesne (CTQCountryDemesne.cpp)

    /// How many demesne provinces its ruler may hold without loss: by his intrigue, the
    /// government, the Mongol rule, the emperor's title, the era and the tier; at least 1.
    float GetDemesneLimit() const;
    /// The demesne efficiency, 0..1: a tenth less for every province beyond the limit,
    /// with the bonus added before the clamp. Allocates nothing: every province income
    /// asks it.
    float GetDemesneFactor(float bonus) const;
    /// The tooltip that explains the limit and the efficiency; a buffer that the next
    /// call overwrites.
    const char* GetDemesnePenaltyInfo() const;

    // ------------------------------------------------ the crusade (CCrusade.cpp)

    /// The demesne provinces of another religion under a Christian ruler, as the
    /// country's day last counted them (CountHeathenDemesne).
    std::int32_t GetHeathenCount() const { return heathenCount_; }
    /// The piety that the crusade costs a Catholic ruler each month: his power rating
    /// / 200 times the crusade's value / 10,000, five times that for a crusader, less
    /// 0.2 for each heathen demesne province; never below 0. 0 for any other ruler,
    /// without a ruler and while no crusade exists.
    float GetCrusadeBonus();

    // ------------------------------------------------ action checks (CTQCountryChecks.cpp)
    //
    // Whether its ruler may take an action now, as the action windows and the computer
    // players ask before they send the command. They change nothing; a check that needs
    // a ruler, on either side, is false without one.

    bool CanDeclareWarOn(CTQCountry& other);
    /// One of its ruler's allies fights a war against the enemy.
    bool HasAllyAtWarWith(const CCharacter& enemy) const;
    /// Under its top liege, independent, or ruled by a ruler not loyal to his liege.
    bool IsValidAlliancePartner(CTQCountry& other);
    bool CanOfferAlliance(CTQCountry& other);
    bool CanSueForPeace(CTQCountry& other);
    bool CanVassalize(CTQCountry& other);
    bool CanPledgeAllegiance(CTQCountry& other);
    bool CanClaimTitle(CCharacter& claimant, const CTitle& title);
    /// A province the character rules lies in a real duchy or kingdom that nobody holds.
    static bool HasUnheldTitleNearby(const CCharacter& character);
    bool CanUsurpTitle(const CCharacter& claimant, const CTitle& title);
    bool CanGrabTitle(const CTitle& title);
    bool CanGrantTitle(const CTitle& title, CCharacter& recipient);
    bool CanRevokeTitle(const CTitle& title);
    bool CanExcommunicate(CCharacter& target);
    /// A living target other than its ruler, whose murder the ruler can pay for.
    bool CanAssassinate(CCharacter& target) const;
    bool HasBishopCandidate();
    bool HasTwoControlledProvinces() { return controlledProvinces_.GetCount() >= 2; }
    bool CanMobilizeProvince(std::int32_t provinceId);
    bool CanMobilizeHost(CTQCountry& other);
    /// It or one of its vassal countries can mobilise its host.
    bool CanGrandMobilization();
    bool CanAddProvinceEffect(const CProvince& province, const CProvinceEffectType& effect) const;
    bool CanBuildImprovement(CProvince& province, int type);
    /// It owns and controls the province, and nobody fights there.
    bool HoldsProvinceInPeace(const CProvince& province) const;
    /// Two or more of its units, standing idle in one province and out of combat.
    bool CanMergeUnits(const CList<CTQUnit*>& units) const;
    /// A positive shift raises the nobles, any other the peasants; neither past the whole.
    static bool CanShiftPeasantNoblesPrivileges(const CProvince& province, float delta);
    /// A positive shift raises the clergy, any other the burghers.
    static bool CanShiftBurgherClergyPrivileges(const CProvince& province, float delta);

    /// 25 prestige.
    static CSimpleScore GetPledgeAllegianceCost();
    /// The title's claim value for this country, as a loss of prestige.
    CSimpleScore GetGrabTitleScore(const CTitle& title) const;
    /// Its first waiting request to the other country; null when none.
    CRequest* FindRequestWith(const CTQCountry* other);
    bool HasRequestWith(const CTQCountry* other) { return FindRequestWith(other) != nullptr; }
    /// The group is one of its three development focuses.
    bool IsFocusAdvance(const CAdvanceTypeGroup* group) const;
    /// The emperor's realm.
    static bool IsEmperorCountry(const CTQCountry& country);
    bool AlwaysFalse() const { return false; }

    // ------------------------------------------------ capital (CTQCountryCapital.cpp)

    /// Chooses the capital anew: the ruler's demesne province of the highest score, the
    /// earlier of equals; the capital stays as it was without a demesne. The fallback
    /// capital follows it.
    void UpdateCapital();

    // ------------------------------------------------ annexation (CTQCountryAnnex.cpp)

    /// Ends the country of the slot in favour of this one: its demesne passes to this
    /// country (or to a third country occupying a province), its court to other courts,
    /// its ruler's wars end, its armies and waiting events go, and the country itself
    /// is deleted, inside the country list's walk once the walk is over. With the date
    /// flag the provinces taken get their first date three years ahead. The local
    /// player's country stays: the game announces this country as the winner instead.
    /// Nothing happens for the rebels, an empty slot or during another annexation; a
    /// ruler who still holds a county gives up only his higher titles.
    void Annex(std::int32_t slot, bool dateFlag);
    /// An annexation has ended the country.
    bool IsAnnexed() const { return annexed_ != 0; }
    /// Where a character of the annexed country goes when it ends: to a parent's court,
    /// else to the owner of his home province (its top liege when that is the annexed
    /// country itself); to "NONE" rather than back to the annexed country or to the
    /// annexer, and a courtier rather than to a ruler of another religion.
    static CTQCountry* FindAnnexDestination(const CCharacter& character, const CTQCountry& annexed,
                                            const CTQCountry& annexer, bool courtier);

    // ------------------------------------------------ armies (CTQCountryUnits.cpp)

    /// A new army of this country under the id, standing in the province, entered in
    /// the unit list and finished at once. Rebels rising where the local player holds
    /// the land tell him so.
    CTQUnit* CreateUnit(std::int32_t provinceId, CTQID unitId);
    /// Takes one of its armies out of the game: out of its list, its province and the
    /// player's selection, its deletion queued once however often it is asked. The
    /// country keeps the army until that deletion runs. 0.
    virtual int DeleteUnit(CTQID unitId);
    /// A taken-out army that goes leaves the country's keeping (its destructor).
    void ForgetDisbandedUnit(CTQUnit& unit) { disbandedUnits_.Remove(&unit); }
    /// After a change of war: its armies' standing in their provinces is refreshed; with
    /// the release flag, the provinces it holds of owners no longer its enemies go back
    /// to them, and a siege that no enemy army keeps up ends.
    void RefreshAfterWarChange(bool release);

    // What the computer players and the local player add to the country; nothing here.
    /// The computer player lets go of the country.
    virtual void DetachAI() {}
    /// Deletes its computer player at the end of a game.
    virtual void ReleaseAI() {}
    /// The computer player forgets the requests of the country of the slot.
    virtual void DropRequestsFrom(std::int32_t) {}
    /// The computer player's requests yet to answer name the country of the old slot by
    /// the new one.
    virtual void ReplaceRequestIdsToAnswer(std::int32_t, std::int32_t) {}
    /// The local player no longer has the army selected.
    virtual void DeselectUnit(CTQUnit&) {}
    /// The country leaves the game and is deleted next: the local player no longer
    /// shows it.
    virtual void ForgetCountry(const CTQCountry&) {}
    /// The local player's windows show the country anew.
    virtual void RequestRefresh() {}

    // ------------------------------------------------ what the scenario files carry
    //
    // Set by the country block of scenarios and saves (the scenario reader); the game
    // reads most of them once their parts arrive.

    /// One entry of the scenario's table of event chances.
    struct EventChance {
        std::int32_t id = 0;
        float chance = 0.0F;
    };

    void SetAIFile(const char* name);
    CTQBaseVP& GetBaseValues() { return baseValues_; }
    void SetUpkeepRate(float rate) { upkeep_ = rate; }
    /// The development focus of advance category 0 (warfare), 1 (production) or 2
    /// (culture); another category changes nothing.
    void SetFocus(std::int32_t category, std::int32_t group);
    /// The capital the scenario gave; the home of the divisions read with the country.
    std::int32_t GetStartingCapitalId() const { return startingCapitalId_; }
    void SetStartingCapitalId(std::int32_t provinceId) { startingCapitalId_ = provinceId; }
    std::vector<EventChance>& GetEventChances() { return eventChances_; }
    CDate& GetLastWar() { return lastWar_; }
    CDate& GetLastPeace() { return lastPeace_; }
    float GetVictoryPoints() const { return victoryPoints_; }
    void SetVictoryPoints(float points) { victoryPoints_ = points; }
    float GetInitialVictoryPoints() const { return initialVictoryPoints_; }
    void SetInitialVictoryPoints(float points) { initialVictoryPoints_ = points; }
    /// The scripted events that have happened to it, with their dates.
    CList<CTQTimeID>& GetArchivedGameEvents() { return archivedGameEvents_; }
    /// Puts the laws in force as given, without the group rule of SetLaw.
    void SetLaws(const CLawTuple& laws) { laws_ = laws; }

    // ------------------------------------------------ day and month (CTQCountryDay.cpp, CTQCountryMonth.cpp)

    /// Offers the event to its armies in list order until one takes it and answers what
    /// that one answered (0 when none did); the month, year, window-refresh and
    /// game-started events reach no army and answer their own type.
    int ForwardEventToUnits(CTQEvent* event);
    /// The sum over its armies' divisions and the seven troop types of the whole troops
    /// times attack times defence.
    void UpdateMilitaryStrength();
    /// Counts the ruler's demesne provinces whose religion is neither catholic nor
    /// orthodox, when he is of one of those two faiths; 0 for anyone else and without a ruler.
    void CountHeathenDemesne();
    /// Whether the realm of its top liege, with the vassals and their vassals, controls
    /// a coastal province.
    void UpdateRealmFlag();
    bool IsRealmCoastal() const { return realmCoastal_ != 0; }
    /// The "NONE" country's part of the day: fills the courts of the countries with
    /// rulers from the characters of no country that fit them by culture, and on the
    /// authoritative machine asks for new characters where none fit. Nothing for any
    /// other country.
    void FillCourts();
    /// The sex of a character made to fill a court: for a draw of 0..60 a woman only
    /// while fewer than half the living are women, above 60 always a woman.
    static std::uint32_t ChooseCourtGender(int roll, std::uint32_t living, std::uint32_t women);
    /// The kind of such a character (1 to 5) by the sex and a draw of 0..99.
    static std::uint32_t ChooseCourtKind(std::uint32_t gender, int roll);
    /// A computer country's ruler in debt is freed of it.
    void ClearComputerDebt();

    /// Factors A and B back to 1.0.
    void ResetMonthlyFactors();
    float GetFactorA() const { return factorA_; }
    float GetFactorB() const { return factorB_; }
    /// What the reputation penalty loses in a month by the ruler's piety and the
    /// difficulty setting: sqrt(piety) / 10 / (difficulty + 1), at most 5, over 12
    /// months. Negative piety loses nothing.
    static float GetBadboyDecay(float piety, std::int32_t difficulty);
    /// 1 + the number of existing countries with more starting victory points.
    void UpdateVictoryPointRank();
    std::int32_t GetVictoryPointRank() const { return victoryPointRank_; }
    /// The ruler's month: his loyalty moves when he has a liege, and when he lives he
    /// pays the upkeep and the church and gains his monthly prestige and piety.
    void PayRulerMonth();
    /// A kingdom or duchy whose capital lies outside its own title loses it, and a
    /// real country without a capital chooses one.
    void CheckCapital();

    // ------------------------------------------------ commands
    //
    // Every command leaves the country as one game event (one per unit for the merge)
    // and decides nothing itself: the host's servers check what they receive and the
    // country's handlers carry it out on every machine. Those that process their event at
    // once answer what the processing answered. (CTQCountryCommands.cpp)

    void PostAssassinateEvent(const CCharacter& target);
    void PostAddProvinceEffectEvent(const CProvince& province, const CProvinceEffectType& effect);
    void PostRemoveProvinceEffectEvent(const CProvince& province, const CProvinceEffectType& effect);
    void PostAddAdvanceEvent(const CProvince& province, const CAdvanceType& advance);
    void PostRemoveAdvanceEvent(const CProvince& province, const CAdvanceType& advance);
    void PostCreateProvinceImprovementEvent(const CProvince& province, const CProvinceImprovementType& type);
    void PostDestroyProvinceImprovementEvent(const CProvince& province, const CProvinceImprovementType& type);
    void PostStartBuildingProvinceImprovementEvent(const CProvince& province, const CProvinceImprovementType& type);
    void PostCancelBuildingProvinceImprovementEvent(const CProvince& province);
    void PostSetProvReligionEvent(const CProvince& province, std::int32_t religion);
    void PostSetProvCultureEvent(const CProvince& province, std::int32_t culture);
    /// A positive amount raises the nobles' privileges, any other the peasants'.
    void PostChangePeasantNoblesPrivilegesEvent(const CProvince& province, float amount);
    /// A positive amount raises the clergy's privileges, any other the burghers'.
    void PostChangeBurgherClergyPrivilegesEvent(const CProvince& province, float amount);
    /// The law by its index 0..14, until the law types arrive.
    void PostInstituteLawEvent(std::int32_t law);
    void PostSetDevelopmentFocusEvent(const CAdvanceTypeGroup& group);
    /// Scutage, crown duty, census tax, tolls, upkeep and church, in that order.
    void PostChangeBudgetEvent(const std::array<float, 6>& rates);
    /// Mode 0 for its own order, 1 for a liege's accepted request, else the host level.
    int PostMobilizeProvinceEvent(std::int32_t provinceId, std::int32_t mode);
    void PostGrantTitleEvent(const CCharacter& character, const CTitle& title);
    void PostGrabTitleEvent(const CCharacter& character, const CTitle& title);
    void PostUsurpTitleEvent(const CCharacter& character, const CTitle& title);
    void PostClaimTitleEvent(const CCharacter& character, const CTitle& title);
    /// The title comes first here, unlike the other title commands.
    void PostCreateBishopryEvent(const CTitle& title, const CCharacter& bishop);
    /// Nothing is posted against its own slot.
    int PostReqSetupWarEvent(std::int32_t target, bool defendVassal, bool joinAlly);
    int PostLiberateVassalEvent(std::int32_t vassal, std::uint32_t value);
    int PostNewRulerEvent(const CCharacter& ruler);
    /// The cousin the character server created at once; null when it made none.
    CCharacter* PostCreateRandomCousinEvent();
    int PostCreateArmyEvent(CTQID army, std::int32_t provinceId);
    int PostCreateDivisionEvent(CTQID division, std::int32_t provinceId, const CCharacter* leader,
                                std::int32_t culture, const CAdvanceTuple& advances,
                                const CMilitaryComposition& troops, const std::array<std::uint32_t, 3>& words);
    /// Moves the division (null: nothing named) into the army, here and on every machine.
    int PostAddDivisionEvent(CTQID army, const CDivision* division);
    int PostAddDivisionEventToUnit(const CTQUnit& unit, const CDivision* division);
    int PostRemoveDivisionEvent(const CDivision& division);
    virtual void PostKillDivisionEvent(CDivision* division, std::int32_t first, std::int32_t second);
    void PostRequestDisbandUnitEvent(const CTQUnit& unit);
    /// Sends the army (or none) to the country of the slot. A stand-in: sending a force
    /// has no effect yet, so the send-force window only closes.
    void SendExpedition(CTQUnit* army, std::uint32_t target);
    /// Merges every other unit of the list into its first; units equal to the first are
    /// skipped. The last posting's answer; 0 when nothing was posted.
    int PostUnitMergeEvents(const CList<CTQUnit*>& units);
    int PostSetGodmodeEvent(bool on);
    void PostRefreshWindowsEvent();
    /// Posts the send date, seven days on, then the event itself, both here and on every
    /// machine. Takes the event over.
    virtual int PostSetSendDateEvent(CTQEvent* event, std::uint32_t value);
    int PostAcceptTradeEvent(const CTQDiplomaticEvent& offer);
    int PostDeclineTradeEvent(const CTQDiplomaticEvent& offer);

    // ------------------------------------------------ requests sent
    //
    // Each builds one request of its kind, posts it to the host's request queue and
    // drops it; the answer comes back as an event. The callers check beforehand; these
    // check nothing. The local player is told that the request went out.
    // (CTQCountryRequests.cpp)

    void RequestOfferAlliance(const CTQCountry& receiver);
    void RequestOfferVassalization(const CTQCountry& receiver);
    void RequestPledgeAllegience(const CTQCountry& receiver);
    void RequestOfferMarrige(const CTQCountry& receiver, const CCharacter& first, const CCharacter& second);
    /// To the country of the title's holder; nothing for a title without one.
    void RequestRevokeTitle(const CTitle& title);
    /// To the country of the offer's receiving ruler; nothing without one.
    void RequestSueForPeace(const CPeaceOffer& offer);
    /// Another country is asked; its own host it raises itself (445 to the host).
    void RequestMobilizeHost(const CTQCountry& country, std::int32_t level);
    /// Its own host at level 3 when it can raise one, then each vassal able to raise
    /// his asked at level 2.
    void MobilizeAllHosts();

    // ------------------------------------------------ events

    /// The one entry of the events that reach the country, addressed to it or to the
    /// system: calls the handler of the event's type and passes its result back; takes
    /// the victory-point (274), character-transfer (490) and will-inherit (494) events
    /// itself (3) and the answers to its requests (467); hands a request to the
    /// country asked, keeping a copy at the sender; offers anything else to its units
    /// (0), but for the refresh of the windows (72).
    int HandleEvent(CTQEvent* event) override;
    /// A request to this country, now the handler's: the base deletes it. 3.
    virtual int HandleRequest(CRequest* request);
    /// The answer to a request of its own that is still valid: its effects, on every
    /// machine alike. The caller deletes the request afterwards. 3.
    virtual int HandleResponse(CRequest* request, std::int32_t answer);
    /// Sets or clears the godmode mark. 0.
    virtual int OnSetGodmode(std::uint32_t on);
    /// Merges and moves its units; nothing here.
    virtual void ManageUnits() {}

    // The handlers of the event types, in the order of their types. Stand-ins until
    // their handlers arrive: they take nothing (0), so that a system event goes on to
    // the next country.
    /// The country's day, phases a to e (CTQCountryDay.cpp). 0, so that the next
    /// country has its day too.
    virtual int TimerDay(CTQEvent* event);
    /// The country's month (CTQCountryMonth.cpp). 0.
    virtual int TimerMonth(CTQEvent* event);
    /// The start of play: strength, capital, the day logic's measures once, the
    /// player's fog, the session's boot-up, the host's random game event and the date
    /// of the last war or peace of a new game. 0. (CTQCountryGameStart.cpp)
    virtual int OnGameStarted(CTQEvent* event);
    virtual int OnExecuteEvent(CTQEvent*) { return 0; }
    /// Installs the event's character as ruler: his loyalty and the vassal rulers'
    /// capped by his traits' opinions, his former realm's annexation asked for on the
    /// authoritative machine, the papacy told. Without a ruler to follow or a successor
    /// nothing changes. 3. (CTQCountryNewRuler.cpp)
    virtual int OnNewRuler(CTQEvent* event);
    /// Dates the change, costs vassals and demesne estates what the law given up or a
    /// new succession law costs, clamps the rates under the old laws and enacts the law
    /// of the event (0..14; another number is ignored). 3. (CTQCountryLaws.cpp)
    virtual int OnInstituteLaw(CTQEvent* event);
    virtual int OnStartCrusades(CTQEvent*) { return 0; }
    virtual int OnCrusadesLost() { return 0; }
    virtual int OnCrusadesWon() { return 0; }

    // ------------------------------------------------ war, peace, titles and the tag change
    //
    // The handlers that carry out on every machine what the host allowed: wars, the
    // taking of provinces, gifts and trades (CTQCountryWar.cpp, CTQCountryConquest.cpp),
    // the moving of titles (CTQCountryTitles.cpp) and the move to another slot
    // (CTQCountryTagChange.cpp). Each answers 3. The decisions of chance and the
    // follow-up requests that must happen once are made on the authoritative machine.

    /// A new war between the event's attacker and defender countries, its id drawn by the
    /// host: a truce or alliance between the rulers ends (a broken truce costs the
    /// attacker), a war inside one realm frees the vassal of the pair, the war marks are
    /// set, the players told, a same-faith ally's surprise punished, computer countries
    /// raise their hosts and the lieges and allies are asked to join. Nothing without
    /// both rulers.
    virtual int OnExecSetupWar(CTQEvent* event);
    virtual int OnWeDeclareWar(CTQEvent*) { return 3; }
    virtual int OnTheyDeclareWar(CTQEvent*) { return 3; }
    virtual int OnJoinWar(CTQEvent*) { return 3; }
    /// Peace is made by the answer to a peace request, not here.
    virtual int OnPeace(CTQEvent*) { return 3; }
    /// Annexes the other country (kind 14), or carries out an accepted trade of
    /// provinces and advances (kind 21); the borders of both are rebuilt after a trade
    /// and after any other kind.
    virtual int OnDiplomaticEvent(CTQEvent* event);
    /// Annexes the country the event names.
    virtual int OnExecSetAnnexation(CTQEvent* event);
    /// Annexes the country of the event's country field and repaints the map; reached
    /// only by a direct call, never through the dispatch.
    virtual int HandleAnnexCountry(CTQEvent* event);
    /// A gift from the giving country to this one: the gold moves from ruler to ruler,
    /// and a liege's gift buys his vassal's loyalty, less for a rich or a great vassal.
    virtual int OnSendGift(CTQEvent* event);
    /// This country takes control of the province: crusade rewards, the new controller
    /// (the rebels free a province for its owner), and across faiths or for the steppe
    /// the county title itself.
    virtual int OnProvChangeControl(CTQEvent* event);
    virtual int OnProvChangeOwner(CTQEvent*) { return 3; }
    /// Tells the local player of a battle won by this country against him or others.
    virtual int OnProvBattleWon(CTQEvent* event);
    virtual int OnProvSiegeWon(CTQEvent*) { return 3; }
    /// A lost battle or siege only tells the computer player's base values.
    virtual int OnProvBattleLost(CTQEvent* event);
    virtual int OnProvSiegeLost(CTQEvent* event);
    /// The siege of the event's province is won for this country.
    virtual int OnWinSiege(CTQEvent* event);
    /// The country of the vassal's liege is told that the enemy attacks or is attacked
    /// by the vassal; the player's and the computer's countries answer with a war
    /// declaration of their own. Nothing here.
    virtual void OnWarOnVassal(CTQCountry&, CTQCountry&) {}
    /// The country of an ally is called to the ally's war against the enemy. Nothing here.
    virtual void OnWarOnAlly(CTQCountry&, CTQCountry&) {}

    /// This country's liege grants the event's title to the event's character.
    virtual int OnGrantTitle(CTQEvent* event);
    /// The character grabs the held title: badboy, the title's claim value in prestige
    /// and, from the host, a claim; the holder stays.
    virtual int OnGrabTitle(CTQEvent* event);
    /// As a grab, without badboy and at the holder's loss value.
    virtual int OnUsurpTitle(CTQEvent* event);
    /// The character takes the title he presses his claim on, for its value in gold.
    virtual int OnClaimTitle(CTQEvent* event);
    /// The event's bishop receives the new bishopric.
    virtual int OnCreateBishopry(CTQEvent* event);
    /// Repaints the map in its current mode, refreshes the player's windows and redraws
    /// the map.
    void RefreshMap();

    /// The country moves to the slot of the event's country field, and every place that
    /// names it by its slot follows. Fatal before the game has started.
    virtual int OnChangeTag(CTQEvent* event);
    /// Rewrites the event's receiver and its country fields from the old slot of the
    /// running tag change to the new one.
    static void RenumberCountryInEvent(CTQEvent* event);
    /// Tells the local player and the country's armies that the country has a new slot.
    void NotifyTagChanged();

    // ------------------------------------------------ realm and unit handlers
    //
    // The handlers of the realm commands, plots, new countries and characters, the
    // tick loop (CTQCountryRealmHandlers.cpp), and of the armies, their divisions and
    // the levy (CTQCountryUnitHandlers.cpp). Each answers 3 (taken) unless it says
    // otherwise; an id that names nothing any more changes nothing.

    /// Redraws the map; the armies do not see the year. 0.
    virtual int TimerYear(CTQEvent* event);
    /// The capital kept or chosen anew, the armies' tick check, the move to the slot
    /// of the ruler's primary title (host), the law of a non-feudal government; a real
    /// country whose ruler holds no demesne is annexed out of existence. 0.
    virtual int TimerTickLoop(CTQEvent* event);
    /// The plotter's country carries out a plot the character server decided.
    virtual int OnAssassinate(CTQEvent* event);
    virtual int OnCreateRandomCousin(CTQEvent* event);
    /// A new country of the event's slot, ruler and provinces, split from this one.
    virtual int OnCreateCountry(CTQEvent* event);
    virtual int OnAddCore(CTQEvent* event);
    virtual int OnRemoveCore(CTQEvent* event);
    /// Scutage, crown duty, census tax, tolls, upkeep and church, in that order.
    virtual int OnChangeBudget(CTQEvent* event);
    virtual int OnSetDevelopmentFocus(CTQEvent* event);
    /// A positive amount raises the nobles' privileges, any other the peasants'.
    virtual int OnChangePeasantNoblesPrivileges(CTQEvent* event);
    /// A positive amount raises the clergy's privileges, any other the burghers'.
    virtual int OnChangeBurgherClergyPrivileges(CTQEvent* event);
    /// The province starts building the improvement, and its list of constructions
    /// shows it until its completion date, when its expiry event falls due.
    virtual int OnStartBuildingProvinceImprovement(CTQEvent* event);
    virtual int OnCancelBuildingProvinceImprovement(CTQEvent* event);
    virtual int OnCreateProvinceImprovement(CTQEvent* event);
    virtual int OnDestroyProvinceImprovement(CTQEvent* event);
    virtual int OnAddAdvance(CTQEvent* event);
    virtual int OnRemoveAdvance(CTQEvent* event);
    /// A first pillage pays its plunder to the ruler.
    virtual int OnAddProvinceEffect(CTQEvent* event);
    virtual int OnRemoveProvinceEffect(CTQEvent* event);
    virtual int OnSetProvReligion(CTQEvent* event);
    virtual int OnSetProvCulture(CTQEvent* event);
    virtual int OnEventChance(CTQEvent* event);
    // Events the country takes without doing anything.
    virtual int OnChangeModifier(CTQEvent*) { return 3; }
    virtual int OnSetSendDate(CTQEvent*) { return 3; }
    virtual int OnCheckEcoData(CTQEvent*) { return 3; }
    virtual int OnRebelSpawnRate(CTQEvent*) { return 3; }
    /// How many plots it has made.
    std::int32_t GetPlotCount() const { return plotCount_; }
    /// The slot of the country whose exposed plot struck it last; 0 for none.
    std::int32_t GetLastPlotter() const { return lastPlotter_; }
    /// Its revenge is taken: nobody is owed a plot any more.
    void ClearLastPlotter() { lastPlotter_ = 0; }

    /// The host mobilises the demesne of the country of the event's slot.
    virtual int OnMobilizeHost(CTQEvent* event);
    /// The host raises a province's levy as a regiment of its own army.
    virtual int OnMobilizeProvince(CTQEvent* event);
    virtual int OnCreateArmy(CTQEvent* event);
    virtual int OnCreateDivision(CTQEvent* event);
    /// 0, and nothing moves, when the division stands in another army's province.
    virtual int OnAddDivision(CTQEvent* event);
    virtual int OnRemoveDivision(CTQEvent* event);
    virtual int OnReinforceDivision(CTQEvent*) { return 3; }
    /// A killed levy gives its troops back to its home province.
    virtual int OnKillDivision(CTQEvent* event);
    virtual int OnDisbandUnit(CTQEvent* event);
    /// 0.
    virtual int OnUnitDelete(CTQEvent* event);
    virtual int OnRenameObject(CTQEvent* event);
    virtual int OnTransferAllArmies(CTQEvent* event);
    virtual int OnSwitchAllegiance(CTQEvent* event);

private:
    // A new realm's founder is its ruler from the start, without a ruler's change.
    friend CTQCountry* CreateRealm(const CList<CTQID>& titles, CCharacter* character, std::int32_t slot);

    /// What the province is worth as the capital, measured from the current capital's
    /// province (none: no distance); never below 1.
    float GetCapitalScore(const CProvince& province, bool isCapital, const CProvince* capital) const;
    // The steps of Annex. The first two answer false when the annexation ends there.
    bool ReleaseAnnexedRuler(CTQCountry& annexed, bool inherits);
    bool SendAwayCourt(CTQCountry& annexed, bool inherits);
    void TakeOverDemesne(CTQCountry& annexed, bool dateFlag);
    void RemoveAnnexed(CTQCountry& annexed);
    /// Deletes every army taken out of the game whose queued deletion has not run: a
    /// country that goes before that day, at a game's end or annexed, still frees them.
    void FreeDisbandedUnits();
    /// An army of a country it is at war with, not in retreat, stands in the province.
    bool HasHostileArmyIn(CProvince& province) const;
    /// The walk of GetTopLiege up the rulers' lieges. A ruler who is his own liege ends
    /// the walk at his country and sets `selfLiege`; with `mend` he also loses that liege.
    CTQCountry* WalkToTopLiege(bool mend, bool& selfLiege);
    /// A war between two rulers of one top realm: the top ruler claims the attacker's
    /// titles, and the vassal of the pair breaks free, his liege claiming his titles; a
    /// liege who attacks his own vassal costs all his vassals loyalty.
    void SplitRealmAtWar(CCharacter& attackerRuler, CCharacter& defenderRuler, CTQCountry& top);
    /// A province taken across faiths or by the steppe: its county title goes to the
    /// taker (or this ruler), its former holder and his lieges claim it.
    void ConquerCounty(CProvince& province, CCharacter* taker);
    /// The messages and the grab's or usurpation's price, shared by both.
    void TakeTitleByForce(CTQEvent* event, bool usurp);
    /// The two command senders that several commands share.
    void PostTitleCommand(std::uint32_t type, CTQID first, CTQID second);
    int PostTradeAnswer(const CTQDiplomaticEvent& offer, std::int32_t answer);
    /// The result of the handler of the event's type; none for a type without one.
    std::optional<int> CallHandler(CTQEvent* event);
    /// The result of the answer to a request of its own (467); none when none of its
    /// requests has the answer's id.
    std::optional<int> HandleAnswer(CTQEvent* event);
    /// What becomes of an event that no handler takes.
    int HandleUnhandled(CTQEvent* event);
    // The helpers of the realm and unit handlers.
    int ShiftPrivileges(const CTQEvent& event, int lowered, int raised);
    bool IsControlledHere(std::int32_t provinceId) const;
    bool IsOwnedHere(std::int32_t provinceId) const;
    /// The controlled province that best stands in for a capital it does not control.
    void ChooseFallbackCapital();
    /// The slot's title leads the ruler's titles of its rank (on every machine), or, on
    /// the host, the country moves to the empty slot of his primary title.
    void FollowPrimaryTitle();

    char tag_[kTextSize] = {};
    const CPalette* flagPalette_ = nullptr;
    std::unique_ptr<CTQPreferences> preferences_;
    char aiFile_[kTextSize] = "minor_default.ai";
    std::unique_ptr<CSpriteHandle> flagSprite_;
    mutable char name_[kTextSize] = {};
    std::uint32_t willInherit_ = 0;
    std::uint32_t annexed_ = 0;
    std::int32_t government_ = 0;
    CLawTuple laws_;
    CList<CRequest*> requests_;
    float badboy_ = 0.0F;
    std::int32_t warfareFocus_ = 0;
    std::int32_t productionFocus_ = 12;
    std::int32_t cultureFocus_ = 22;
    float upkeep_ = 1.0F;
    std::uint32_t godmode_ = 0;
    std::unique_ptr<CSpriteHandle> coatOfArms_;
    CTQBaseVP baseValues_;

    float crownDuty_ = 0.5F;
    float censusTax_ = 0.5F;
    float tolls_ = 0.5F;

    CCharacter* ruler_ = nullptr;
    /// Its wars as the war list last gave them for the ruler: a computer country asks
    /// for them many times a day, and the list changes seldom.
    mutable CList<CWar*> keptWars_;
    mutable GlobalWarsStamp keptWarsStamp_;
    mutable const CCharacter* keptWarsRuler_ = nullptr;
    mutable CTQID keptWarsRulerId_;
    mutable bool keptWarsValid_ = false;
    /// The top liege as the walk last found it, at the liege chains' version then: asked
    /// many times a day of every country, it changes only with a ruler, a title or a slot.
    CTQCountry* keptTopLiege_ = nullptr;
    std::uint64_t keptTopLiegeVersion_ = 0;
    std::array<CCharacter*, kCouncilSeats> council_ = {};
    CCountedList<CCharacter*> members_;
    /// The adults a walk of the members last found when they filled the court, and the
    /// members' removals then: until one leaves, the court is full for as many places.
    std::int32_t fullCourtAdults_ = 0;
    std::uint32_t fullCourtRemovals_ = 0;
    CList<CCharacter*> courtiers_;
    std::unique_ptr<CTQCountryList> vassals_;
    std::unique_ptr<CTQCountryList> spareCountries_;
    std::array<float, kCountrySlotCount> capitalDistances_ = {};
    std::array<CDate, kLawGroups> lawDates_;
    const CTier* tier_;
    std::int32_t capitalId_ = 0;
    CList<std::int32_t> coreProvinces_;
    CList<std::int32_t> controlledProvinces_;
    CList<CTQLandArea*> landAreas_;
    CTQUnitList units_;
    CList<CTQUnit*> disbandedUnits_; ///< out of the game, owned until their queued kill runs
    std::int32_t heathenCount_ = 0;
    // What the day and the month keep.
    std::uint32_t realmCoastal_ = 0;
    float factorA_ = 1.0F;
    float factorB_ = 1.0F;
    std::int32_t victoryPointRank_ = 0;
    std::vector<CTQID> looseDivisions_; ///< by id: an army may take one over or end it
    // What the global data's daily passes read and write, side by side.
    float militaryStrength_ = 0.0F;
    std::uint8_t atWar_ = 0;
    std::array<std::uint32_t, kReligionCount> atWarWithReligion_ = {};
    CSlotMarks atWarWith_;
    CSlotMarks truces_;
    CSlotMarks alliances_;

    float levyTotal_ = 0.0F;
    float realmLevyTotal_ = 0.0F;
    float church_ = 0.5F;
    float scutage_ = 0.5F;
    std::int32_t fallbackCapitalId_ = 0;

    // What the border pass keeps.
    CSlotSet borders_;
    std::array<float, kCountrySlotCount> borderShares_ = {};
    float coastalShare_ = 0.0F;
    std::int32_t capitalAreaPorts_ = 0;

    // What the scenario files carry.
    std::int32_t startingCapitalId_ = 0;
    std::vector<EventChance> eventChances_;
    CDate lastWar_;
    CDate lastPeace_;
    float victoryPoints_ = 0.0F;
    std::int32_t plotCount_ = 0;
    std::int32_t lastPlotter_ = 0;
    float initialVictoryPoints_ = 0.0F;
    CList<CTQTimeID> archivedGameEvents_;
};
