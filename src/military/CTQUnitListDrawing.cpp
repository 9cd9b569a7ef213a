/** @file CTQUnitListDrawing.cpp The armies of a province on the map: their flags in a fan, the figure shown, their strength bars and markers. */
#include "military/CTQUnitList.h"

#include "core/ControllerTable.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "drawing/CSpriteHandle.h"
#include "military/CTQUnit.h"
#include "military/CTQUnitStatusBar.h"

namespace {

/// At most this many flags stand over one place: those of the last armies.
constexpr std::int32_t kMostFlags = 9;
/// The fan's step between two flags.
constexpr std::int32_t kFlagSpacing = 6;
/// How far the flag stands above the figure's point, with the figure or with bars only.
constexpr std::int32_t kFlagHeight = 58;
constexpr std::int32_t kFlagHeightBarsOnly = 52;
/// The zoomed figure stands this much left and up of its point.
constexpr std::int32_t kZoomLeft = 15;
constexpr std::int32_t kZoomUp = 25;
/// The flag pole stands right of and below its flag.
constexpr std::int32_t kPoleRight = 4;
constexpr std::int32_t kPoleDown = 20;
/// The first strength bar stands this far below the figure's point.
constexpr std::int32_t kFirstBarDown = 8;

CSpriteHandle* g_selectionMarker = nullptr;

/// The local player sees the army. With no local player (a headless run) every army
/// shows.
bool IsShownToPlayer(const CTQUnit& unit)
{
    const CTQCountry* player = GetCountryAt(GetLocalPlayerSlot());
    return player == nullptr || unit.IsVisibleTo(*player);
}

/// The fan's x offset of the flag of the n-th last army.
std::int32_t FlagOffset(std::int32_t n)
{
    const std::int32_t step = kFlagSpacing * (n / 2);
    return n % 2 != 0 ? kFlagSpacing - step : kFlagSpacing + step;
}

void DrawSpriteAt(CSpriteHandle& sprite, CSpriteHandle& surface, std::int32_t x, std::int32_t y)
{
    sprite.SetPosition(x, y);
    sprite.DrawInto(surface);
}

} // namespace

void CTQUnitList::SetSelectionMarker(CSpriteHandle* marker)
{
    g_selectionMarker = marker;
}

void CTQUnitList::DrawFlags(CSpriteHandle& surface, std::int32_t mode, bool zoom, bool barsOnly)
{
    std::int32_t remaining = 0;
    for (const CTQUnit* unit : *this) {
        if (unit->IsSelected()) {
            selected_ = true;
        }
        if (unit->GetPositionMode() == mode) {
            ++remaining;
        }
    }
    bool retreatFlagDrawn = false;
    for (const CTQUnit* unit : *this) {
        if (unit->GetPositionMode() != mode) {
            continue;
        }
        const std::int32_t n = remaining--;
        if (!IsShownToPlayer(*unit) || n > kMostFlags || (unit->IsRetreating() && retreatFlagDrawn)) {
            continue;
        }
        retreatFlagDrawn = retreatFlagDrawn || unit->IsRetreating();
        CSpriteHandle* flag = unit->GetFlag();
        CSpriteHandle* pole = unit->GetFlagPole();
        if (flag == nullptr || pole == nullptr) {
            continue;
        }
        const CUnitSprite& figure = unit->GetFigure();
        const std::int32_t x = figure.GetX() + FlagOffset(n) - (zoom ? kZoomLeft : 0);
        const std::int32_t height = ((barsOnly ? kFlagHeightBarsOnly : kFlagHeight) + (zoom ? kZoomUp : 0))
                                    >> flag->GetZoom();
        const std::int32_t y = figure.GetY() - height;
        if (unit->GetDivisionCount() > 0 && unit->GetOwnerCountry() != nullptr) {
            flag->SetPalette(unit->GetOwnerCountry()->GetFlagPalette());
        }
        pole->SetFrame(flag->GetFrame());
        DrawSpriteAt(*pole, surface, x + kPoleRight, y + kPoleDown);
        DrawSpriteAt(*flag, surface, x, y);
    }
}

void CTQUnitList::Draw(CSpriteHandle& surface, std::int32_t mode, bool zoom, bool barsOnly)
{
    selected_ = false;
    DrawFlags(surface, mode, zoom, barsOnly);
    const CTQUnit* shown = nullptr;
    for (const CTQUnit* unit : *this) {
        if (unit->GetPositionMode() != mode || !IsShownToPlayer(*unit)) {
            continue;
        }
        if (shown == nullptr || (!shown->IsSelected() && unit->IsSelected())) {
            shown = unit;
        }
    }
    if (shown == nullptr) {
        return;
    }
    const CUnitSprite& figure = shown->GetFigure();
    if (!barsOnly) {
        if (zoom) {
            figure.Draw(surface, -kZoomLeft, -kZoomUp, true);
        } else {
            figure.Draw(surface, 0, 0, false);
        }
    }
    std::int32_t y = figure.GetY() + kFirstBarDown;
    for (const CTQUnit* unit : *this) {
        if (unit->GetPositionMode() != mode || !IsShownToPlayer(*unit)) {
            continue;
        }
        CTQUnitStatusBar& bar = unit->GetStatusBar();
        bar.SetPosition(figure.GetX() - bar.GetWidth() / 2, y);
        y += bar.GetHeight() + 1;
        if (!selected_) {
            continue;
        }
        bar.DrawInto(surface);
        if (unit->IsSelected() && g_selectionMarker != nullptr) {
            DrawMarkerAt(surface, *unit, *g_selectionMarker);
        }
    }
}

void CTQUnitList::DrawAll(CSpriteHandle& surface, bool barsOnly)
{
    for (const std::int32_t mode : {CTQUnit::kCentre, CTQUnit::kMarching, CTQUnit::kDefenderPlace, CTQUnit::kAttackerPlace}) {
        Draw(surface, mode, false, barsOnly);
    }
}

void CTQUnitList::AnimateAll()
{
    for (const CTQUnit* unit : *this) {
        if (CSpriteHandle* flag = unit->GetFlag()) {
            flag->Animate();
        }
    }
}

void CTQUnitList::DrawMarkers(CSpriteHandle& surface, const std::function<bool(const CTQUnit&)>& shown, CSpriteHandle& marker)
{
    for (const CTQUnit* unit : *this) {
        if (shown(*unit)) {
            DrawMarkerAt(surface, *unit, marker);
        }
    }
}

CTQUnit* CTQUnitList::FindAt(std::int32_t x, std::int32_t y)
{
    for (CTQUnit* unit : *this) {
        if (unit->GetStatusBar().Contains(x, y)) {
            return unit;
        }
    }
    return nullptr;
}

void CTQUnitList::DrawMarkerAt(CSpriteHandle& surface, const CTQUnit& unit, CSpriteHandle& marker)
{
    const CTQUnitStatusBar& bar = unit.GetStatusBar();
    DrawSpriteAt(marker, surface, bar.GetX(), bar.GetY());
}
