/** @file CTQPlayerMapClicks.cpp The local player on the map: what lies under the mouse, and whether it is the map at all. */
#include "windows/CTQPlayer.h"

#include "core/CountrySlots.h"
#include "core/TagTable.h"
#include "countries/CountryTable.h"
#include "drawing/CSpriteHandle.h"
#include "graphics/CSprite.h"
#include "graphics/UnitListDrawing.h"
#include "military/CTQConstruction.h"
#include "military/CTQSelectedUnitList.h"
#include "military/CTQUnit.h"
#include "widgets/CInput.h"
#include "widgets/CInterface.h"
#include "widgets/CMessageHistoryList.h"
#include "world/CGameMapBase.h"
#include "world/CGameMapCodec.h"
#include "world/CProvince.h"
#include "world/CTQPort.h"
#include "world/MapModeRecord.h"
#include "world/ProvinceTable.h"

#include <cstdlib>

namespace {

/// The classification codes the handler, the tooltip and the orders read.
enum ClickCode : int {
    // Doubles as "no hit": the Classify helpers return it to let ClassifyMapClick go on to its
    // next test, so no real hit may use the value 0.
    kNothing = 0,
    kCommandedUnit = 1,
    kForeignUnit = 2,
    kCommandedSprite = 3,
    kForeignSprite = 4,
    kOwnLand = 6,
    kUnownedLand = 7,
    kForeignLand = 8,
    kPort = 9,
    kWater = 10,
    kConstruction = 11,
    kCapital = 13,
};

/// The left panel's width: a point at most this far right lies on it.
constexpr std::int32_t kPanelRightEdge = 243;

/// The sum of the x and y distances a drag must reach before it is a box.
constexpr std::int32_t kDragThreshold = 17;

// A unit can be in no province, so a null one counts as unseen rather than being an error.
bool IsVisibleProvince(const CProvince* province)
{
    return province != nullptr && province->IsVisible();
}

/// The army's map sprite is its strength bar on the map, the one the province's army
/// drawing hit-tests.
bool MapSpriteHit(const CTQUnit& unit, CPoint map)
{
    // The bar is tested in map coordinates, while the figures below take screen coordinates;
    // passing one kind to the other's test would miss.
    const UnitBar* bar = unit.GetStatusBar();
    return bar != nullptr && bar->HitTestMap(map.x, map.y);
}

/// The army's counter is its figure, hit at the screen point.
bool CounterHit(const CTQUnit& unit, std::int32_t x, std::int32_t y)
{
    UnitFigure* figure = unit.GetFigure();
    return figure != nullptr && figure->HitTest(x, y);
}

bool PortHit(const CProvince& province, std::int32_t x, std::int32_t y)
{
    const CTQPort* port = province.GetPort();
    UnitFigure* figure = port != nullptr ? port->GetFigure() : nullptr;
    return figure != nullptr && figure->HitTest(x, y);
}

bool ConstructionHit(const CProvince& province, std::int32_t x, std::int32_t y)
{
    for (const CTQConstruction* construction : province.GetConstructions()) {
        if (construction->HitTest(x, y)) {
            return true;
        }
    }
    return false;
}

// Visits the neighbours in their stored order until visit returns true. Entries whose id is
// outside the province table are dropped while still unsigned, before the cast and lookup.
template <typename Visit>
void ForEachNeighbour(const CProvince& province, Visit visit)
{
    for (const AdjacencyRecord& entry : province.GetNeighbours()) {
        if (entry.neighbour >= static_cast<std::uint32_t>(kProvinceCount)) {
            continue;
        }
        if (const CProvince* neighbour = GetProvince(static_cast<std::int32_t>(entry.neighbour));
            neighbour != nullptr && visit(*neighbour)) {
            return;
        }
    }
}

} // namespace

// Code here asks this before dereferencing GetProvince for an id read from the map; 0, the id of
// no province, fails as well.
bool CTQPlayer::IsMapProvince(std::int32_t id)
{
    // 1003 is no province on the map.
    return id >= 1 && id <= 1002;
}

// The panel test includes x = 243 but excludes the row at GetPanelBottom itself. The message
// history and the hover panel are tested by their own shapes, wherever they lie.
int CTQPlayer::IsOverInterface(std::int32_t x, std::int32_t y)
{
    if (const CMessageHistoryList* history = GetMessageHistory(); history != nullptr && history->IsPointOver(x, y)) {
        return 1;
    }
    if (CInterface* ui = GetInterface(); ui != nullptr && x <= kPanelRightEdge && y < ui->GetPanelBottom()) {
        return 1;
    }
    return hoverPanel_ != nullptr && hoverPanel_->HitTest(x, y) == 1 ? 1 : 0;
}

// A box already normalized counts as a drag whatever the mouse does now. Otherwise the distance is
// the x and y offsets added: from (100, 100) a mouse at (110, 106) gives 16 and is still a click,
// (110, 107) gives 17 and is a box if dragging_ is 1.
int CTQPlayer::IsDragSelecting()
{
    if (dragNormalized_ != 0) {
        return 1;
    }
    const CPoint mouse = CInput::GetMousePosition();
    const std::int32_t distance = std::abs(mouse.x - dragStartX_) + std::abs(mouse.y - dragStartY_);
    if (distance < kDragThreshold) {
        return 0;
    }
    return dragging_ == 1 ? 1 : 0;
}

// clickedUnit_ is set before the verdict, so it changes even when an unseen foreign unit yields
// kNothing. Read it only together with a unit or sprite code.
int CTQPlayer::ClassifySpriteHit(CTQUnit& unit)
{
    clickedUnit_ = &unit;
    if (OwnsUnit(unit)) {
        return kCommandedSprite;
    }
    return IsVisibleProvince(unit.GetProvince()) ? kForeignSprite : kNothing;
}

// The first usable hit in slot order wins. An unseen foreign army does not end the search, so it
// neither blocks a visible one under the same point nor gives itself away.
int CTQPlayer::ClassifyUnitSprites(CPoint map)
{
    for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
        CTQCountry* country = GetCountryAt(slot);
        if (country == nullptr) {
            continue;
        }
        for (CTQUnit* unit : country->GetUnits()) {
            if (MapSpriteHit(*unit, map)) {
                if (const int code = ClassifySpriteHit(*unit); code != kNothing) {
                    return code;
                }
            }
        }
    }
    return kNothing;
}

// Ships lying in port are reached through the port's province, which must be visible even for the
// player's own ships; ClassifySpriteHit then judges the ship's own province for foreign ones.
int CTQPlayer::ClassifyPortShips(CPoint map)
{
    for (std::int32_t id = 1; id < kProvinceCount; ++id) {
        const CProvince* province = GetProvince(id);
        if (province == nullptr || province->GetPort() == nullptr || !province->IsVisible()) {
            continue;
        }
        for (CTQUnit* unit : province->GetPort()->GetShips()) {
            if (MapSpriteHit(*unit, map)) {
                if (const int code = ClassifySpriteHit(*unit); code != kNothing) {
                    return code;
                }
            }
        }
    }
    return kNothing;
}

// The player's own armies are tried first and need no visibility check. The other countries are
// then walked twice, because OwnsUnit can hold for another country's army too.
int CTQPlayer::ClassifyUnitCounters(std::int32_t x, std::int32_t y)
{
    for (CTQUnit* unit : GetUnits()) {
        if (CounterHit(*unit, x, y)) {
            clickedUnit_ = unit;
            return kCommandedUnit;
        }
    }
    // Armies the player commands come before those he only sees.
    for (const bool commanded : {true, false}) {
        for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
            CTQCountry* country = GetCountryAt(slot);
            if (country == nullptr || country == this) {
                continue;
            }
            for (CTQUnit* unit : country->GetUnits()) {
                if (!CounterHit(*unit, x, y)) {
                    continue;
                }
                // Written for every counter hit, including one this pass rejects, so after a
                // kNothing result it may name an army that was not chosen.
                clickedUnit_ = unit;
                if (commanded && OwnsUnit(*unit)) {
                    return kCommandedUnit;
                }
                if (!commanded && !OwnsUnit(*unit) && IsVisibleProvince(unit->GetProvince())) {
                    return kForeignUnit;
                }
            }
        }
    }
    return kNothing;
}

// Tries the selected units, then the strength bars, the ships in port, the counters and last the
// province, and the first hit decides. With the visibility layer off no army can be clicked at
// all. Besides the code, the result is left in clickedUnit_ or clickedProvince_, whichever the
// code speaks of.
int CTQPlayer::ClassifyMapClick(std::int32_t x, std::int32_t y)
{
    if (!IsMapLayerOn(kVisibilityLayer)) {
        return ClassifyProvinceAt(x, y);
    }
    const CPoint map = CGameMapBase::ScreenToMap(x, y);
    if (!selectedUnits_->IsEmpty()) {
        if (CTQUnit* unit = FindSelectedUnitAt(*selectedUnits_, map.x, map.y)) {
            clickedUnit_ = unit;
            // A selected unit the player does not command falls through to the general tests,
            // which may class it as foreign.
            if (OwnsUnit(*unit)) {
                return kCommandedUnit;
            }
        }
    }
    if (const int code = ClassifyUnitSprites(map); code != kNothing) {
        return code;
    }
    if (const int code = ClassifyPortShips(map); code != kNothing) {
        return code;
    }
    if (const int code = ClassifyUnitCounters(x, y); code != kNothing) {
        return code;
    }
    return ClassifyProvinceAt(x, y);
}

// Arms lie on top of everything else a province shows, then come ports with ships, constructions,
// and finally the land or the empty ports. clickedProvince_ is always rewritten here, even when
// the point is off the map.
int CTQPlayer::ClassifyProvinceAt(std::int32_t x, std::int32_t y)
{
    const CPoint map = CGameMapBase::ScreenToMap(x, y);
    if (IsMapLayerOn(kArmsLayer)) {
        for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
            CTQCountry* country = GetCountryAt(slot);
            CProvince* capital = country != nullptr && IsRealCountryId(slot) ? country->GetCapital() : nullptr;
            CSpriteHandle* arms = capital != nullptr ? capital->GetArmsSprite() : nullptr;
            if (arms != nullptr && arms->HitTest(x, y)) {
                // The arms may be drawn over a neighbouring province, so the capital's id is
                // stored instead of the one under the point.
                clickedProvince_ = capital->GetProvinceId();
                return kCapital;
            }
        }
    }

    clickedProvince_ = GetProvinceIdAt(map.x, map.y);
    if (!IsMapProvince(clickedProvince_)) {
        return kNothing;
    }
    const CProvince& province = *GetProvince(clickedProvince_);

    // 0 means no port found, which works because map provinces start at 1. The visitor's return
    // value both records the find and stops the walk.
    std::int32_t port = 0;
    if (province.IsWater()) {
        // A port with ships beside the water is hit before what the water holds.
        ForEachNeighbour(province, [&](const CProvince& neighbour) {
            const CTQPort* harbour = neighbour.GetPort();
            if (harbour != nullptr && neighbour.IsVisible() && !harbour->GetShips().IsEmpty() && PortHit(neighbour, x, y)) {
                port = neighbour.GetProvinceId();
            }
            return port != 0;
        });
        if (port != 0) {
            clickedProvince_ = port;
            return kPort;
        }
    }

    if (province.IsVisible() && ConstructionHit(province, x, y)) {
        return kConstruction;
    }
    // A construction's figure can reach over the border, so the neighbours are asked as well.
    // clickedProvince_ keeps the province under the point here, unlike a port hit, which moves it
    // to the port's province.
    bool construction = false;
    ForEachNeighbour(province, [&](const CProvince& neighbour) {
        construction = neighbour.IsVisible() && ConstructionHit(neighbour, x, y);
        return construction;
    });
    if (construction) {
        return kConstruction;
    }

    if (!province.IsWater()) {
        // Ownership is compared with this very country, so land of a country whose units the
        // player commands still counts as foreign.
        const CTQCountry* owner = province.GetOwner();
        if (owner == nullptr) {
            return kUnownedLand;
        }
        return owner == this ? kOwnLand : kForeignLand;
    }
    // Ports with ships have already been answered above, so only an empty harbour can still be hit
    // here, after any construction.
    ForEachNeighbour(province, [&](const CProvince& neighbour) {
        if (neighbour.GetPort() != nullptr && neighbour.IsVisible() && PortHit(neighbour, x, y)) {
            port = neighbour.GetProvinceId();
        }
        return port != 0;
    });
    if (port != 0) {
        clickedProvince_ = port;
        return kPort;
    }
    return kWater;
}

