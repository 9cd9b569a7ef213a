/** @file CTQUnitList.h A list of armies: what it sums and answers about them, their orders, their flags and its tooltip. */
#pragma once

#include "data/CList.h"
#include "military/CMilitaryComposition.h"

#include <cstdint>
#include <string>

class CCharacter;
class CDate;
class CProvince;
class CTQCountry;
class CTQUnit;

/// The armies standing in a province, of a country, of a combat's side or selected by
/// the player. The list never owns its armies: an army deleted elsewhere must leave
/// every list first. Every query walks the list in order, so ties fall to the earlier
/// army.
class CTQUnitList : public CList<CTQUnit*> {
public:
    /// The most a tooltip of the armies holds.
    static constexpr std::size_t kTooltipLimit = 26624;

    CTQUnitList() = default;
    CTQUnitList(const CTQUnitList&) = default;
    CTQUnitList& operator=(const CTQUnitList&) = default;
    ~CTQUnitList() override = default;

    // ------------------------------------------------ what the armies sum to

    float GetTotalTroops() const;
    CMilitaryComposition GetComposition() const;
    std::uint32_t CountDivisions() const;
    /// The divisions of the armies the country owns.
    std::uint32_t CountDivisionsOf(const CTQCountry& country) const;
    /// The divisions of the armies whose owners are at war with the country.
    std::uint32_t CountEnemyDivisions(const CTQCountry& country) const;
    /// The divisions of the armies whose owners the country is at war with.
    std::uint32_t CountHostileDivisions(const CTQCountry& country) const;
    float GetWeightedSize() const;
    /// The owner of most divisions: on equal totals the one whose total first passed
    /// the other's. Null for an empty list.
    CTQCountry* GetStrongestOwner() const;
    /// Of the armies' best commanders, the one whose titles weigh most (county 1,
    /// duchy 10, kingdom 100), the earlier on a tie. Null for an empty list.
    CCharacter* GetBestCommander() const;
    /// The first army's best commander; null for an empty list.
    CCharacter* GetFirstCommander() const;
    /// The first commander of a country that the country is at war with; null for none.
    CCharacter* GetHostileCommander(const CTQCountry& country) const;
    /// The first army whose best commander has the id number; null for none.
    CTQUnit* FindByCommander(std::int32_t characterNumber) const;
    bool ContainsOwner(const CTQCountry* country) const;
    /// Not empty, and every army stands in the first one's province.
    bool AllInSameProvince() const;
    /// Not empty, and every army's owner is at war with the country (false for null).
    bool AllHostileTo(const CTQCountry* country) const;
    /// Not empty, and the army would fight every army of the list (false for null).
    bool CanFight(const CTQUnit* unit) const;
    /// Some army of the list and the army are hostile (false for null).
    bool AnyHostileTo(const CTQUnit* unit) const;
    /// Every army may enter the province; true for an empty list.
    bool AllCanEnter(const CProvince& province) const;
    bool AnyInCombat() const;
    bool AnyRetreating() const;

    // ------------------------------------------------ changing the list and its armies

    /// Appends the army and shows its arrow: the selection grows this way.
    void Append(CTQUnit* unit);
    /// Appends every army to the other list and empties this one.
    void MoveAllTo(CTQUnitList& other);
    /// Places every army's figure at the point.
    void SetFiguresPosition(std::int32_t x, std::int32_t y);
    /// Each army with a province is exiled where its owner has no access; one not in
    /// retreat shows its normal flag. The country calls it when access may have changed.
    void RefreshProvinceStatus();
    /// Orders every army not in retreat to the province: the host's unit server takes
    /// the order, a client sends it there. With the replace flag the new path replaces
    /// the armies' paths, else it is added to their ends.
    void PostMoveOrders(std::uint32_t destination, const CDate& date, bool replace) const;
    /// A new order that replaces the armies' paths.
    void PostQueuedMoveOrders(std::uint32_t destination, const CDate& date) const;

    // ------------------------------------------------ on the map

    /// A tick of every army's flag.
    void AnimateAll();

    // ------------------------------------------------ tooltip

    /// The armies the viewer sees, grouped by owner in the order met: a group opens
    /// with the owner's name unless every army is the viewer's own; each army with its
    /// troops, each division below it. Empty for an empty list; at most 26,624 characters.
    std::string GetTooltipText(const CTQCountry& viewer) const;
};
