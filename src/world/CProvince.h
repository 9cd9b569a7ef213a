/** @file CProvince.h A province of the map: its fixed data, owner and controller, estates, holdings and the troops in it. */
#pragma once

#include "core/CDate.h"
#include "core/CPoint.h"
#include "core/CIdentity.h"
#include "core/CSimpleScore.h"
#include "core/CTQObj.h"
#include "data/CLScripter.h"
#include "data/CList.h"
#include "data/CTQID.h"
#include "military/CMilitaryComposition.h"
#include "military/CTQConstructionList.h"
#include "realm/CAdvanceTuple.h"
#include "realm/CModifier.h"
#include "realm/CStandsTuple.h"
#include "realm/LiegeChains.h"
#include "world/AdjacencyRecord.h"
#include "world/CProvinceEffectTuple.h"
#include "world/CProvinceImprovementTuple.h"
#include "world/TerrainTable.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class CAdvanceType;
class CAIAgent;
class CAIKing;
class CCharacter;
class CDivision;
class CDynasty;
class CFront;
class CPalette;
class CProvinceEffectType;
class CProvinceImprovementType;
class CScriptReader;
class CSpriteHandle;
class CProvinceListFile;
class CTitle;
class CTQOwnerArea;
class CTQCombat;
class CTQCombatList;
class CTQCountry;
class CTQLandCombat;
class CTQPort;
class CTQUnit;
class CTQUnitList;

/// A county of land, or a piece of sea, lake or river. Its fixed data comes from the
/// province list, its neighbours from the adjacency file, its game state from the
/// scenario or save and from its events.
///
/// Its owner is never stored: it is the country of whoever holds the county title that
/// bears the province's id, so a title changing hands moves the province at once. The
/// controller, who holds it in war, is stored, and every country lists the provinces it
/// controls; SetController and LinkController keep the two in step.
///
/// Provinces carry the identity {4, id}, which FindIdentity resolves through the province
/// table, so they never enter the identity registry.
class CProvince : public CTQObj, public CIdentity, public CLScripter {
public:
    /// A map point in map pixels.
    using Point = CPoint;
    /// The province's box in map pixels; right is outside it, bottom inside.
    struct Box {
        std::int32_t left = 0;
        std::int32_t top = 0;
        std::int32_t right = 0;
        std::int32_t bottom = 0;
    };

    /// Castles 1..5, one sprite for each fortification level.
    static constexpr int kCastleLevels = 5;
    /// The province list's four groups of three values that place terrain sprites on
    /// the map; a group whose first value is below 1 places none.
    static constexpr int kTerrainSpriteGroups = 4;
    using TerrainSpriteGroup = std::array<std::int32_t, 3>;

    /// The province named "d" with the null id: its map sprites, empty holdings and an
    /// empty unit list, then Reset.
    CProvince();
    ~CProvince() override;

    CProvince(const CProvince&) = delete;
    CProvince& operator=(const CProvince&) = delete;

    /// The province's own events and the system events the game map hands on: the day
    /// and the month, the frame's tick and animation, the start of a game, combats and
    /// constructions, sieges, fortresses, revolt risk, the capital and the estates.
    /// 3 when the event is consumed (the game map then stops passing it on), else 0.
    int HandleEvent(CTQEvent* event) override;

    /// Reads the next record of the province list into the province; 0 when the file
    /// ended before the record's id, else 1. Map points the record leaves out fall back
    /// to the centre of the province's box.
    int ReadListRecord(CProvinceListFile& file, Point boxCentre);

    /// The values a load of the province list starts from. The list resets every
    /// province in one go, so the sound and the network session get their time first.
    void Reset();
    /// Empties the game state at the end of a game. The countries' controlled lists are
    /// left as they are: they go with the countries.
    void Clear();

    /// The list record gives the province its id and with it the identity {4, id}.
    void SetProvinceId(std::int32_t id);
    std::int32_t GetProvinceId() const { return provinceId_; }

    // ------------------------------------------------ owner and controller

    /// The owning country: the country of the holder of the county title; null for
    /// water, for an unheld title and for a holder at no court. Inline and kept: the
    /// map, the budgets and every realm ask it all day long, and the answer stands until
    /// a liege chain changes (a tenure or its holder, a character's court, the title or
    /// the country table).
    CTQCountry* GetOwner() const
    {
        if (IsWater()) {
            return nullptr;
        }
        return keptOwner_.Get([this] { return FindOwner(); }, "the owner of province", provinceId_);
    }
    /// Forgets the county title it looked up, before that title is deleted.
    void ForgetOwnerTitle() { ownerTitle_ = nullptr; }
    /// The country holding the province; null for none.
    CTQCountry* GetController() const { return controller_; }
    /// Hands the province to another holder; null hands it to the rebels. The old and
    /// the new holder's region values and land areas follow.
    void SetController(CTQCountry* country);
    /// Moves the province id from the old controller's list to the new one's and stores
    /// the new controller, with nothing else; null leaves it with none.
    void LinkController(CTQCountry* country);
    /// What follows a change of owner, once the caller has handed over the county title:
    /// control passes with ownership unless another country occupies the province.
    void ChangeOwner(CTQCountry* newOwner);
    /// The character rules the province: he rules its owner, or, for a vassal owner,
    /// he is its ruler's liege or, as a king, the ruler of its top liege.
    bool IsRuledBy(const CCharacter* character) const;
    /// The country slot that an accepted trade made the province's partner; 0 for none.
    std::int32_t GetPartnerCountry() const { return partnerCountry_; }
    void SetPartnerCountry(std::int32_t slot) { partnerCountry_ = slot; }
    /// The country counts the province among its cores.
    bool IsCoreOf(const CTQCountry& country) const;
    /// The province is the capital of its owner.
    bool IsCapital() const;
    const CDate& GetOwnerChangeDate() const { return ownerChangeDate_; }
    const CDate& GetControlChangeDate() const { return controlChangeDate_; }
    /// The day from which a province taken by annexation counts as the taker's own;
    /// the zero date for none.
    const CDate& GetFirstDate() const { return firstDate_; }
    void SetFirstDate(const CDate& date) { firstDate_ = date; }

    // ------------------------------------------------ estates and economy

    /// Privileges held to 0..1 and scaled to sum 1 first, in place.
    const CStandsTuple& GetPrivileges() const;
    void SetPrivileges(const CStandsTuple& privileges) { privileges_ = privileges; }
    /// Loyalty held to 0..1 first, in place; not scaled.
    const CStandsTuple& GetLoyalty() const;
    void SetLoyalty(const CStandsTuple& loyalty) { loyalty_ = loyalty; }
    /// The weights of the estates in the income: the same for every province.
    CStandsTuple GetStandsWeights() const { return CStandsTuple(0.5F, 0.3F, 0.1F, 0.1F); }
    float GetEconomy() const { return economy_; }
    void SetEconomy(float economy) { economy_ = economy; }
    std::int32_t GetCulture() const { return culture_; }
    void SetCulture(std::int32_t culture) { culture_ = culture; }
    std::int32_t GetReligion() const { return religion_; }
    void SetReligion(std::int32_t religion) { religion_ = religion; }
    std::int32_t GetRevoltRisk() const { return revoltRisk_; }
    /// Never below 0.
    void SetRevoltRisk(std::int32_t risk);

    // ------------------------------------------------ holdings

    /// The modifiers of the province's improvements, effects and advances combined.
    const CModifier& GetModifier() const { return modifier_; }
    void SetModifier(const CModifier& modifier) { modifier_ = modifier; }
    const CProvinceImprovementTuple& GetImprovements() const { return improvements_; }
    CProvinceImprovementTuple& GetImprovements() { return improvements_; }
    const CProvinceEffectTuple& GetEffects() const { return effects_; }
    CProvinceEffectTuple& GetEffects() { return effects_; }
    const CAdvanceTuple& GetAdvances() const { return advances_; }
    void SetAdvances(const CAdvanceTuple& advances) { advances_ = advances; }
    bool HasImprovement(int index) const { return improvements_.Get(index) != 0; }
    bool HasAdvance(const CAdvanceType& type) const;
    bool HasEffect(const CProvinceEffectType& type) const;
    /// Whether the icon of the improvement is hidden by an upgrade the province has: a
    /// present improvement requires it and its icon overlaps a present one's.
    bool CheckImprovementPrerequisites(int index) const;
    /// The improvement is not present and its rules allow it here for the owner.
    bool CanBuildImprovement(int index) const;
    /// The same, the province's income kept in `income` for the next type asked (see
    /// CProvinceImprovementType::CanBuildIn).
    bool CanBuildImprovement(int index, std::optional<float>& income) const;

    /// The improvement under construction, 0..43; 44 for none.
    std::int32_t GetUnderConstruction() const { return underConstruction_; }
    bool IsConstructing() const;
    /// The type under construction; null for none.
    CProvinceImprovementType* GetConstructionType() const;
    CDate GetCompletionDate() const { return completionDate_; }
    const CDate& GetStartConstructionDate() const { return startConstructionDate_; }
    const CSimpleScore& GetConstructionCost() const { return constructionCost_; }
    /// The constructions in progress, which the province owns.
    CTQConstructionList& GetConstructions() { return constructions_; }
    const CTQConstructionList& GetConstructions() const { return constructions_; }

    // ------------------------------------------------ troops, sieges and levy

    /// The units standing here, which belong to their countries.
    CTQUnitList& GetUnits() { return *units_; }
    const CTQUnitList& GetUnits() const { return *units_; }
    /// Takes in a unit that has moved here, once: the local player's units stand first,
    /// so they are listed, drawn and picked first; others go last. A unit being deleted
    /// is refused, and the null province keeps no units.
    void AddUnit(CTQUnit* unit);
    /// Takes the unit out; the null province has none to take.
    void RemoveUnit(CTQUnit* unit);
    bool HasUnits() const;
    bool HasSingleUnit() const;
    /// Null when no unit stands here.
    CTQUnit* GetFirstUnit() const;

    /// The combats fought here; null while there is none.
    CTQCombatList* GetCombats() const { return combats_.get(); }
    bool HasCombat() const;
    /// Puts the combat first in the list, which it then owns; the first combat makes it.
    void AddCombat(CTQCombat* combat);
    /// A land battle here under the id, begun on the date, added to the combats.
    CTQLandCombat* CreateLandCombat(const CDate& start, CTQID combatId);
    /// Deletes the combat of the id when it is one of this province's, taken out of the
    /// list first; the list goes once it is empty. An id that names no combat of this
    /// province deletes nothing.
    void RemoveCombat(CTQID combatId);
    /// The same for a combat at hand.
    void DeleteCombat(CTQCombat* combat);

    /// A unit stands here whose owner is at war with the country and that does not
    /// retreat.
    bool HasHostileUnits(std::int32_t countryId) const;
    /// A unit stands here whose owner the country is at war with, retreating or not.
    bool HasUnitsHostileTo(std::int32_t countryId) const;
    /// The divisions here of the country's enemies, of the country and of the others.
    void CountDivisions(const CTQCountry& country, std::uint32_t& hostile, std::uint32_t& other,
                        std::uint32_t& own) const;
    /// The divisions of the country's enemies in the land provinces next to this one.
    std::uint32_t CountHostileDivisionsAround(const CTQCountry& country) const;
    /// The troops the province feeds: the holdings' supply, 100, and what its terrain
    /// yields.
    float GetSupportLimit() const;
    /// How the support limit is made up, line by line; the next call overwrites it.
    const char* GetSupportText() const;
    /// The character to lead the province's troops: the owner's ruler in the capital,
    /// else the marshal, else the first fit man of the court, else the default
    /// character. For a province with an owner.
    CCharacter* PickLeader() const;
    /// What the province is worth to its owner's plans, from its level and its area;
    /// 0 without an owner.
    float GetLocationValue() const;
    /// The province's own division; null for none. An id whose division has gone is
    /// forgotten on the way.
    CDivision* GetDivision();
    CTQID GetDivisionId() const { return divisionId_; }
    void SetDivisionId(CTQID id) { divisionId_ = id; }
    /// The character leading the siege of the province; null for none.
    CCharacter* GetSiegeLeader() const;
    CTQID GetSiegeLeaderId() const { return siegeLeaderId_; }
    void SetSiegeLeaderId(CTQID id) { siegeLeaderId_ = id; }
    /// Progress of a siege, 0..1; 0 when none.
    float GetOccupied() const { return occupied_; }
    void SetOccupied(float occupied) { occupied_ = occupied; }
    /// The troop total of the current levy as last computed.
    float GetLevyTotal() const { return levyTotal_; }
    void SetLevyTotal(float total) { levyTotal_ = total; }
    const CMilitaryComposition& GetMaximumRegimentSize() const { return maximumRegimentSize_; }
    const CMilitaryComposition& GetCurrentRegimentSize() const { return currentRegimentSize_; }
    /// The levy the province can raise at most and raises now, as a game file gives them.
    void SetRegimentSizes(const CMilitaryComposition& maximum, const CMilitaryComposition& current)
    {
        maximumRegimentSize_ = maximum;
        currentRegimentSize_ = current;
    }
    std::int32_t GetFortressLevel() const { return fortressLevel_; }
    /// No rule of play raises the fortress level; tests set it to see a fortress.
    void SetFortressLevel(std::int32_t level) { fortressLevel_ = level > 0 ? level : 0; }
    std::int32_t GetSecondFortressValue() const { return secondFortressValue_; }
    /// 0.25 + 0.15 x the level counter.
    float GetLevelFactor() const;
    /// No rule of play moves the level counter; tests set it to see other factors.
    void SetLevelCounter(std::int32_t counter) { levelCounter_ = counter; }
    std::int32_t GetThreatValue() const { return threatValue_; }

    // ------------------------------------------------ titles

    /// The county title, whose index is the province id; null for none.
    CTitle* GetCountyTitle() const;
    std::int32_t GetDuchyId() const { return duchyId_; }
    std::int32_t GetKingdomId() const { return kingdomId_; }
    /// The duchy and kingdom it lies in, as its province list record names them.
    void SetGroupIds(std::int32_t duchy, std::int32_t kingdom)
    {
        duchyId_ = duchy;
        kingdomId_ = kingdom;
    }
    std::int32_t GetTitleId3() const { return titleId3_; }
    std::int32_t GetTitleId4() const { return titleId4_; }
    std::int32_t GetTitleId5() const { return titleId5_; }

    // ------------------------------------------------ map and neighbours

    std::int32_t GetTerrain() const { return terrain_; }
    /// Until the list record reads it.
    void SetTerrain(std::int32_t terrain) { terrain_ = terrain; }
    /// Ocean, river or lake.
    bool IsWater() const { return IsWaterTerrain(terrain_); }
    /// Ocean or lake: water that fleets sail.
    bool IsSea() const { return terrain_ == kTerrainOcean || terrain_ == kTerrainLake; }
    std::int32_t GetAreaIndex() const { return areaIndex_; }
    /// Until the list record reads it.
    void SetAreaIndex(std::int32_t index) { areaIndex_ = index; }
    std::int32_t GetRegionIndex() const { return regionIndex_; }
    /// Until the list record reads it.
    void SetRegionIndex(std::int32_t index)
    {
        regionIndex_ = index;
        ++regionChanges_;
    }
    /// Counts the provinces made and gone and every region given to one, so that what
    /// is kept by the region of a province knows when to look again.
    static std::uint32_t GetRegionChanges() { return regionChanges_; }
    /// The records in front of the first river neighbour.
    std::int32_t GetMovementNeighbourCount() const { return movementNeighbourCount_; }
    const std::vector<AdjacencyRecord>& GetNeighbours() const { return neighbours_; }
    /// The records in front of the first river neighbour, in record order.
    std::span<const AdjacencyRecord> GetMovementNeighbours() const;
    /// Replaces the neighbours with count empty records, of which the first
    /// movementCount are movement neighbours; the loader then fills them in.
    void SetNeighbourCounts(std::int32_t count, std::int32_t movementCount);
    /// Stores the record at an index inside the neighbour array and derives the coastal,
    /// shore and river-crossing flags from it; an index outside the array is ignored.
    void SetAdjacency(std::int32_t index, const AdjacencyRecord& record);
    /// Inserts a movement neighbour after the others, in front of the river neighbours.
    void AddAdjacency(const AdjacencyRecord& record);
    /// A movement neighbour has the id; river neighbours do not count.
    bool IsAdjacentTo(std::int32_t id) const;
    /// A movement neighbour has the id and is reached only across a river.
    bool IsRiverNeighbour(std::int32_t id) const;
    std::int32_t GetExtraNeighbourCount() const { return extraNeighbourCount_; }
    /// Provinces that count as neighbours for the spread of effects.
    CList<std::int32_t>& GetSpreadNeighbours() { return spreadNeighbours_; }
    /// The dynasties at home here, which new characters of the province may be born
    /// into; a dynasty listed twice is twice as likely. Not owned: a dynasty leaves the
    /// lists when it goes.
    CList<CDynasty*>& GetLocalDynasties() { return localDynasties_; }
    /// A land province next to an ocean province.
    bool IsCoastal() const { return coastal_ != 0; }
    /// Until the neighbours set it.
    void SetCoastal(bool coastal) { coastal_ = coastal ? 1 : 0; }
    /// The landing places an invasion from the sea may use; 0 when the province is built.
    std::uint32_t GetBeachCount() const { return beachCount_; }
    /// No rule of play gives a province beaches; tests set them to see an invasion valued.
    void SetBeachCount(std::uint32_t count) { beachCount_ = count; }
    /// Some neighbour is reached only across a river.
    bool HasRiverCrossing() const { return riverCrossing_ != 0; }
    /// A sea or lake next to land.
    bool IsShore() const { return shore_ != 0; }
    /// The count of the provinces of the country that last computed it hanging together
    /// with this one (see UpdateRegionValue).
    std::int32_t GetRegionValue() const { return regionValue_; }
    void SetRegionValue(std::int32_t value) { regionValue_ = value; }
    /// The scratch mark of the region values and of the transport paths' crossing.
    bool IsVisited() const { return visited_ != 0; }
    void SetVisited(bool visited) { visited_ = visited ? 1 : 0; }
    std::int32_t GetSeaZone() const { return seaZone_; }
    /// Until the list record reads it.
    void SetSeaZone(std::int32_t seaZone) { seaZone_ = seaZone; }
    /// A sea zone's wind, as the province list gives it; 0 elsewhere.
    std::int32_t GetWind() const { return wind_; }
    /// Until the list record reads it.
    void SetWind(std::int32_t wind) { wind_ = wind; }
    /// The harbour's ships; null for a province without a harbour.
    CTQPort* GetPort() const { return port_.get(); }
    /// Replaces the port (the old one goes) and gives a new one the province's sea zone
    /// and its figure the harbour point.
    void SetPort(CTQPort* port);
    Point GetHarbourPoint() const { return harbourPoint_; }
    Point GetCastlePoint() const { return castlePoint_; }
    /// The province's place for distances and path finding.
    Point GetCentrePoint() const { return centrePoint_; }
    /// Until the list record reads it.
    void SetCentrePoint(Point point) { centrePoint_ = point; }
    Point GetWorksPoint() const { return worksPoint_; }
    const Box& GetBoundingBox() const { return boundingBox_; }
    /// The map files give every province its box.
    void SetBoundingBox(const Box& box) { boundingBox_ = box; }
    /// The province list's terrain sprite groups, as read.
    const std::array<TerrainSpriteGroup, kTerrainSpriteGroups>& GetTerrainSpriteGroups() const
    {
        return terrainSpriteGroups_;
    }
    /// Brightness row 0..31 of the map colours; 15 is neutral.
    std::int32_t GetMapShade() const { return mapShade_; }
    /// The shade held to 0..31; AddMapShade moves it by the amount, then holds it.
    void SetMapShade(std::int32_t value);
    void AddMapShade(std::int32_t amount);
    /// Colour column 0..31, plus 32 while the province is hidden.
    std::int32_t GetMapColour() const { return mapColour_; }
    CPalette* GetMapPalette() const { return mapPalette_; }
    void SetMapPalette(CPalette* palette) { mapPalette_ = palette; }
    bool IsVisible() const { return visible_ != 0; }
    /// Hiding a province moves its colour into the hidden half of the palette (+32).
    void SetVisible(std::uint32_t flag);
    /// Takes colour column 0..31, in the hidden half while the province is hidden.
    void SetMapColour(std::int32_t column);
    /// Set once a game has been built; only then does the province draw its sprites.
    bool IsDrawn() const { return drawn_ != 0; }
    void SetDrawn(bool drawn) { drawn_ = drawn ? 1 : 0; }
    /// The area record holding the province; null outside a game.
    CTQOwnerArea* GetArea() const { return area_; }
    void SetArea(CTQOwnerArea* area) { area_ = area; }
    /// The computer players' front holding the province; null for none.
    CFront* GetFront() const { return front_; }
    void SetFront(CFront* front) { front_ = front; }
    /// The computer king whose provinces include it; null for none. Never followed here.
    CAIKing* GetAIKing() const { return aiKing_; }
    void SetAIKing(CAIKing* king) { aiKing_ = king; }
    /// The computer agent holding it as a barrack or port site; null for none.
    CAIAgent* GetSiteHolder() const { return siteHolder_; }
    void SetSiteHolder(CAIAgent* holder) { siteHolder_ = holder; }
    /// Areas compare these between provinces; the same for all.
    int GetPortWeight() const { return 1; }
    int GetAreaWeight() const { return 1; }

    // ------------------------------------------------ neighbourhood

    // Held by a country: the province has a controller, and the country or one of its
    // enemies owns it. The tests of neighbours walk the movement neighbours in order.

    /// The country owns and controls it.
    bool IsOwnedAndControlledBy(const CTQCountry& country) const;
    bool IsHeldByOrEnemyOf(const CTQCountry& country) const;
    /// A neighbour with an owner is owned or controlled by the country.
    bool HasNeighbourHeldBy(const CTQCountry& country) const;
    /// Some neighbour, river crossings included, is owned and controlled by the country:
    /// the computer players' measure of a province on their border.
    bool BordersHeldBy(const CTQCountry& country) const;
    /// A neighbour with an owner is controlled by the country.
    bool HasNeighbourControlledBy(const CTQCountry& country) const;
    /// A neighbour with an owner is owned and controlled by the country.
    bool HasNeighbourOwnedAndControlledBy(const CTQCountry& country) const;
    /// No neighbour is owned by the country.
    bool HasNoNeighbourOwnedBy(const CTQCountry& country) const;
    /// A neighbour's owner is the country.
    bool HasNeighbourOfCountry(std::int32_t countryId) const;
    /// A neighbour's controller is another country that the country is at war with.
    bool HasEnemyNeighbour(const CTQCountry& country) const;
    /// A neighbour with a region value is held by the country.
    bool HasConnectedNeighbour(const CTQCountry& country) const;
    /// Its armies can reach it: sea, or a held province with a region value, or next to one.
    bool IsConnectedFor(const CTQCountry& country) const;
    /// A castle held by an enemy of the country.
    bool IsEnemyFortress(std::int32_t countryId) const;
    /// Land whose neighbours are all water, or that has none.
    bool IsIsland() const;
    /// A land neighbour has another owner.
    bool IsBorderProvince() const;
    /// Sea where no unit stands that the country is at war with.
    bool IsSafeSea(std::int32_t countryId) const;
    /// Water without hostile units.
    bool IsSafeWater(std::int32_t countryId) const;
    /// Land without hostile units that the country controls or nobody owns.
    bool IsSafeLand(std::int32_t countryId) const;
    /// Land without hostile units here or in a land neighbour.
    bool IsSafeArea(std::int32_t countryId) const;
    /// Land without hostile units that is no enemy fortress.
    bool IsUncontestedFor(std::int32_t countryId) const;
    /// Uncontested, and no land neighbour holds hostile units.
    bool IsSafeFor(std::int32_t countryId) const;
    /// A shore next to a harbour controlled by the country.
    bool HasNeighbourPortOf(std::int32_t countryId) const;
    /// The first neighbour safe for the country; else the first that is no enemy
    /// fortress and holds no hostile units; else null.
    CProvince* FindSafeNeighbour(std::int32_t countryId) const;

    /// Recomputes the country's region values around the province: every province of a
    /// group that hangs on it through provinces held by the country gets the number of
    /// the country's own provinces in the group (the province's own included when it is
    /// the country's), and the province, when held, the sum over its groups.
    void UpdateRegionValue(CTQCountry* country);

    // ------------------------------------------------ path search

    // The working values of the one path search, zero outside it.
    CProvince* GetPredecessor() const { return predecessor_; }
    void SetPredecessor(CProvince* predecessor) { predecessor_ = predecessor; }
    /// g: the cost of the best route from the start known so far.
    float GetPathCost() const { return g_; }
    /// f: g plus the estimate of the rest; above 0.0001 once the search reached it.
    float GetPathEstimate() const { return f_; }
    void SetPathCosts(float cost, float estimate)
    {
        g_ = cost;
        f_ = estimate;
    }
    bool IsInHeap() const { return inHeap_ != 0; }
    void SetInHeap(bool inHeap) { inHeap_ = inHeap ? 1 : 0; }

    // ------------------------------------------------ drawing on the map

    /// Over the map: the ships in the harbour, the units, and a siege under way.
    /// Nothing before a game is built, while the province is hidden or while the map's
    /// visibility layer is off. 0.
    int Draw(CSpriteHandle& surface);
    /// Into the map: the harbour, the castle (with the map's fortification layer on),
    /// the arms of a capital (with the arms layer on), the constructions, the hammer of
    /// a construction in progress and the arms of an occupier. Once a game is built; a
    /// hidden province shows them in the hidden colours, without its constructions. 0.
    int DrawOnMap(CSpriteHandle& surface);
    /// For land, whether the centre, castle and works points lie in the province and
    /// the harbour in its sea zone, by the province the lookup finds at a map point;
    /// each point that does not goes to the debug messages.
    void CheckPositions(const std::function<std::int32_t(Point)>& provinceAt) const;
    /// The monthly and the plunder gold, prestige and piety, a line each, and an empty
    /// line; the next call overwrites it.
    const char* GetIncomeText() const;

    const CSpriteHandle* GetHammerSprite() const { return hammer_.get(); }
    const CSpriteHandle* GetSiegeSprite() const { return siege_.get(); }
    const CSpriteHandle* GetArmsSprite() const { return arms_.get(); }
    CSpriteHandle* GetArmsSprite() { return arms_.get(); }
    const CSpriteHandle* GetHarbourSprite() const { return harbour_.get(); }
    /// The castle of a fortification level 0..4.
    const CSpriteHandle* GetCastleSprite(int level) const;

    // ------------------------------------------------ estates, holdings and sieges

    /// Raises (or, with a negative amount, lowers) estate 0..3's privileges and loyalty
    /// by 0.8 of the amount; a rise takes up to a third of it from each other estate,
    /// never more than that estate has. Both tuples end within 0..1, not rescaled.
    void ChangePrivileges(int estate, float amount);
    /// Adds to the four loyalties, then holds them within 0..1.
    void AddLoyalty(const CStandsTuple& loyalty);
    /// Sets the improvement; when it is the one under construction, the construction
    /// ends and the owner's ruler gains its completion bonus, and the local player, as
    /// owner, hears and reads of it.
    void CreateImprovement(const CProvinceImprovementType& type);
    void DestroyImprovement(const CProvinceImprovementType& type);
    /// Effects 2..9 arriving in the local player's province sound first.
    void AddEffect(const CProvinceEffectType& type);
    void RemoveEffect(const CProvinceEffectType& type);
    /// An advance gained in the local player's province sounds first.
    void AddAdvance(const CAdvanceType& type);
    void RemoveAdvance(const CAdvanceType& type);
    /// Ends the construction and gives the owner's ruler back the share of its cost
    /// for the time not yet spent: all of it on the start day (or when it was to take
    /// no time at all), nothing from the completion day on.
    void CancelConstruction();
    /// Adds troops back to the levy, never above the maximum levy.
    void AddLevy(const CMilitaryComposition& levy);
    /// Adds siege progress (a siege under way never falls below 0.001 by losses). On
    /// reaching 1.0 the siege ends, and the authoritative machine hands the province
    /// to whoever gains it, naming the leader, with a control-change event. The result
    /// is the new progress.
    float AdvanceSiege(float amount, CTQCountry* besieger, const CCharacter* leader);
    /// Who gains control when the besieger wins: the besieger, an ally fighting here,
    /// the owner as a friend, or the controller when the siege changes nothing; null
    /// for a province without an owner.
    CTQCountry* GetSiegeBeneficiary(CTQCountry* besieger) const;
    /// Ends a siege; an occupier gives the province back to its owner.
    void EndOccupation();

    // ------------------------------------------------ value, construction and levy

    /// What GetValue gives a province of under 1 gold, and the least it ever gives.
    static constexpr float kLeastValue = 30.0F;
    /// 30..125 by the province's monthly gold.
    float GetValue() const;
    /// Starts building the improvement today, to be done after its construction time
    /// under the build-time factor, in whole months; the owner's ruler pays its cost.
    void StartConstruction(const CProvinceImprovementType& type);
    /// Empties the current levy.
    void ClearLevy();
    /// The current levy, which is emptied.
    CMilitaryComposition TakeLevy();

    // ------------------------------------------------ the day

    /// The day's progress of a siege by the hostile armies standing here.
    void UpdateSiege();
    /// Asks for the completion of a construction that is due; on the authoritative
    /// machine gives a county whose last holder has gone a new holder.
    void UpdateConstructionAndVacancy();
    /// On the authoritative machine, the daily chance of a revolt of a disloyal estate.
    void CheckEstateRevolt();
    /// The percent chance that estate 0..3 stirs on a day: (0.2 - loyalty) x 50,
    /// truncated; 0 and below never.
    int GetEstateRevoltChance(int estate) const;
    /// On the authoritative machine, a rebel army of the estate's troops, scaled by the
    /// economy and the estate's privileges; the estate's loyalty rises by 0.2.
    void RaiseEstateRebels(int estate);

    // ------------------------------------------------ the month

    /// The modifier rebuilt from the improvements, the effects and the advances.
    void RecomputeModifier();
    /// Income, maximum levy, the levy's regeneration and the loyalty drift.
    void MonthlyUpdate();
    /// The owner's ruler, when the owner controls the province, gains its monthly
    /// score; a vassal pays a share of the gold to its liege's ruler.
    void PayMonthlyIncome();
    /// The levy the owner may raise, from the economy, the estates, the owner's laws
    /// and the terrain; none without an owner.
    void ComputeMaximumLevy();
    /// How exposed the province is, for the computer players.
    void UpdateThreatValue();
    /// The first month of a game: the modifier, an owner's control of a province
    /// nobody holds, the threat and the maximum levy, and a full levy unless the game
    /// was loaded from a save.
    void StartGame();

    // ------------------------------------------------ the block of scenarios and saves

    /// Reads the rest of a province block, its "id" already taken, up to and including
    /// its "}"; 0. Any key the block does not know, "id" included, and the end of the
    /// file are script errors.
    int Read(CScriptReader& reader) override;
    /// The province block: "id", then for land the religion, culture, estates and
    /// holdings, then the division, siege, levy and construction as far as there are any.
    CLScript* Write() override;

private:
    /// The owner looked up afresh from the county title.
    CTQCountry* FindOwner() const;

    /// Sets the sprite's hidden colours, places it at the map point and draws it.
    void DrawSprite(CSpriteHandle& sprite, Point point, CSpriteHandle& surface) const;
    /// The arms of the owner's ruler at the castle of a capital, composed afresh only
    /// when the ruler or the owner changes.
    void DrawCapitalArms(CSpriteHandle& surface);
    /// The castle level 0..4 of the province's fortifications; -1 for none.
    std::int32_t GetCastleLevel() const;

    /// The provinces that hang on this one through provinces held by the country, marked
    /// visited: the number of the country's own among them.
    std::int32_t CountConnected(const CTQCountry& country);
    /// Gives the value to the marked provinces that hang on this one, and clears their marks.
    void AssignRegionValue(std::int32_t value);

    CPalette* mapPalette_ = nullptr;
    CTQConstructionList constructions_;
    std::int32_t extraNeighbourCount_ = 0;
    std::int32_t mapShade_ = 0;
    std::int32_t mapColour_ = 0;
    float levyTotal_ = 0.0F;
    float occupied_ = 0.0F;
    std::uint32_t visited_ = 0;  ///< scratch mark of the region values and transport paths
    std::int32_t partnerCountry_ = 0;
    std::int32_t regionValue_ = 0;
    CTQID siegeLeaderId_;
    std::int32_t levelCounter_ = 0;
    std::unique_ptr<CTQCombatList> combats_;
    std::int32_t provinceId_ = 0;
    std::unique_ptr<CTQUnitList> units_;
    std::int32_t revoltRisk_ = 0;
    std::int32_t fortressLevel_ = 0;
    std::int32_t secondFortressValue_ = 0;
    std::int32_t terrain_ = kTerrainOcean;
    std::int32_t areaIndex_ = 0;
    std::int32_t regionIndex_ = 0;
    static inline std::uint32_t regionChanges_ = 0;
    std::int32_t culture_ = 0;
    std::int32_t religion_ = 0;
    std::int32_t movementNeighbourCount_ = 0;
    std::vector<AdjacencyRecord> neighbours_;
    std::int32_t threatValue_ = 0;
    std::uint32_t drawn_ = 0;
    Box boundingBox_;
    CDate ownerChangeDate_;
    CDate controlChangeDate_;
    CDate firstDate_;
    CTQCountry* controller_ = nullptr;
    std::int32_t seaZone_ = 0;
    std::int32_t wind_ = 0;
    Point harbourPoint_;
    Point castlePoint_;
    Point centrePoint_;
    Point worksPoint_;
    std::unique_ptr<CSpriteHandle> hammer_;
    std::unique_ptr<CSpriteHandle> siege_;
    std::unique_ptr<CSpriteHandle> arms_;
    std::unique_ptr<CSpriteHandle> harbour_;
    std::array<std::unique_ptr<CSpriteHandle>, kCastleLevels> castles_;
    std::unique_ptr<CTQPort> port_;
    std::uint32_t visible_ = 0;
    std::uint32_t riverCrossing_ = 0;
    std::uint32_t coastal_ = 0;
    std::uint32_t beachCount_ = 0;
    std::uint32_t shore_ = 0;
    // The path search's working values, zero outside a search.
    CProvince* predecessor_ = nullptr;
    float g_ = 0.0F;
    float f_ = 0.0F;
    std::uint32_t inHeap_ = 0;
    CTQOwnerArea* area_ = nullptr;
    CFront* front_ = nullptr;
    CAIKing* aiKing_ = nullptr;
    CAIAgent* siteHolder_ = nullptr;
    CModifier modifier_;
    CTQID divisionId_;
    float economy_ = 0.0F;
    std::int32_t duchyId_ = 0;
    std::int32_t kingdomId_ = 0;
    std::int32_t titleId3_ = 0;
    std::int32_t titleId4_ = 0;
    std::int32_t titleId5_ = 0;
    // Asking for the estates tidies them, so a reader never sees values out of range.
    mutable CStandsTuple privileges_;
    mutable CStandsTuple loyalty_;
    /// The county title once looked up; a new holder shows at once through it.
    mutable CTitle* ownerTitle_ = nullptr;
    /// The owner found through it, kept while the liege chains stand: the title table
    /// moves their version on with every title it enters or lets go.
    KeptWhileChainsStand<CTQCountry*> keptOwner_;
    CSimpleScore constructionCost_;
    CDate startConstructionDate_;
    std::int32_t underConstruction_ = 0;
    CDate completionDate_;
    CProvinceImprovementTuple improvements_;
    CProvinceEffectTuple effects_;
    CAdvanceTuple advances_;
    CMilitaryComposition maximumRegimentSize_;
    CMilitaryComposition currentRegimentSize_;
    CList<std::int32_t> spreadNeighbours_;
    CList<CDynasty*> localDynasties_;
    std::array<TerrainSpriteGroup, kTerrainSpriteGroups> terrainSpriteGroups_ = {};
    // The ruler and owner the arms sprite was last composed for.
    CCharacter* armsRuler_ = nullptr;
    std::uint32_t armsOwnerId_ = 0;
};

/// Sets the region value of every province the country controls to 0.
void ClearControlledRegionValues(CTQCountry& country);
