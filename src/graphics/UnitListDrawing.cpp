/** @file UnitListDrawing.cpp The armies of a province on the map: flags, figure, bars, markers and hit tests. */
#include "graphics/UnitListDrawing.h"

#include "core/ControllerTable.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "drawing/CSpriteHandle.h"
#include "graphics/CUnitSprite.h"
#include "military/CTQSelectedUnitList.h"
#include "military/CTQUnit.h"
#include "widgets/CTQStatusBar.h"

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
// DrawUnitListPlaces draws in this order, so where places overlap a later one covers an earlier
// one and the attackers come out on top.
constexpr std::int32_t kPlaces[] = {CTQUnit::kCentre, CTQUnit::kMarching, CTQUnit::kDefenderPlace, CTQUnit::kAttackerPlace};

// Borrowed and never deleted here: DrawUnitList draws through it for a selected army, so it must
// be set to null before the sprite goes.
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
    // The flags alternate around 6: n = 1 gives 6, 2 gives 12, 3 gives 0, 4 gives 18, and so on to
    // 30 for 8 and -18 for 9.
    const std::int32_t step = kFlagSpacing * (n / 2);
    return n % 2 != 0 ? kFlagSpacing - step : kFlagSpacing + step;
}

void DrawSpriteAt(CSpriteHandle& sprite, CSpriteHandle& surface, std::int32_t x, std::int32_t y)
{
    // The sprite keeps this position afterwards; a single marker sprite can thus serve many bars
    // in turn.
    sprite.SetPosition(x, y);
    sprite.DrawInto(surface);
}

CPoint FigurePoint(const CTQUnit& unit)
{
    // An army without a figure gives a default point instead of failing, and its flag and bars are
    // then placed from that point.
    const UnitFigure* figure = unit.GetFigure();
    return figure != nullptr ? figure->GetPosition() : CPoint{};
}

bool HoldsSelected(const CTQUnitList& list)
{
    for (const CTQUnit* unit : list) {
        if (unit->IsSelected()) {
            return true;
        }
    }
    return false;
}

/// The figure, moved up and left while zoomed; one the display did not make draws nothing.
void DrawFigure(const CTQUnit& unit, bool zoom)
{
    auto* figure = dynamic_cast<CUnitSprite*>(unit.GetFigure());
    if (figure == nullptr) {
        return;
    }
    const CPoint at = figure->GetPosition();
    if (zoom) {
        figure->SetPosition(at.x - kZoomLeft, at.y - kZoomUp);
    }
    figure->Draw(0);
    // The shift holds for this drawing only. DrawUnitList reads the figure's position right
    // afterwards to place the bars, and a shift left in would add up with every zoomed redraw.
    figure->SetPosition(at.x, at.y);
}

void DrawMarkerAt(CSpriteHandle& surface, const CTQUnit& unit, CSpriteHandle& marker)
{
    // The marker goes where DrawUnitList last placed the bar, so the bars have to be placed first;
    // an army without a bar gets no marker.
    if (const UnitBar* bar = unit.GetStatusBar()) {
        const CPoint at = bar->GetMapPosition();
        DrawSpriteAt(marker, surface, at.x, at.y);
    }
}

} // namespace

void SetSelectionMarker(CSpriteHandle* marker)
{
    g_selectionMarker = marker;
}

bool DrawUnitListFlags(const CTQUnitList& list, CSpriteHandle& surface, std::int32_t mode, bool zoom, bool barsOnly)
{
    std::int32_t remaining = 0;
    for (const CTQUnit* unit : list) {
        remaining += unit->GetPositionMode() == mode ? 1 : 0;
    }
    bool retreatFlagDrawn = false;
    for (const CTQUnit* unit : list) {
        if (unit->GetPositionMode() != mode) {
            continue;
        }
        // Counts down to 1 for the last army of the place: of eleven armies the first two get 11
        // and 10 and show no flag. Hidden armies use up a number as well, so they leave a gap in
        // the fan.
        const std::int32_t n = remaining--;
        if (!IsShownToPlayer(*unit) || n > kMostFlags || (unit->IsRetreating() && retreatFlagDrawn)) {
            continue;
        }
        // Noted only after the tests above, so a retreating army that is hidden or beyond the last
        // nine does not use up the one retreat flag.
        retreatFlagDrawn = retreatFlagDrawn || unit->IsRetreating();
        CSpriteHandle* flag = unit->GetFlag();
        CSpriteHandle* pole = unit->GetFlagPole();
        if (flag == nullptr || pole == nullptr) {
            continue;
        }
        const CPoint figure = FigurePoint(*unit);
        const std::int32_t x = figure.x + FlagOffset(n) - (zoom ? kZoomLeft : 0);
        // The zoom allowance is added before the shift, and each step of the flag's own zoom
        // halves the sum: at step 1, 58 becomes 29 and 58 + 25 = 83 becomes 41. The sideways
        // offsets are not scaled.
        const std::int32_t height = ((barsOnly ? kFlagHeightBarsOnly : kFlagHeight) + (zoom ? kZoomUp : 0))
                                    >> flag->GetZoom();
        const std::int32_t y = figure.y - height;
        if (unit->GetDivisionCount() > 0 && unit->GetOwnerCountry() != nullptr) {
            flag->SetPalette(unit->GetOwnerCountry()->GetFlagPalette());
        }
        // The pole takes the flag's frame to stay in step with it, and is drawn first so that the
        // flag covers it.
        pole->SetFrame(flag->GetFrame());
        DrawSpriteAt(*pole, surface, x + kPoleRight, y + kPoleDown);
        DrawSpriteAt(*flag, surface, x, y);
    }
    return HoldsSelected(list);
}

bool DrawUnitList(const CTQUnitList& list, CSpriteHandle& surface, std::int32_t mode, bool zoom, bool barsOnly)
{
    // The answer covers the whole list, not just this place: one selected army brings out the bars
    // at every place of the list.
    const bool selected = DrawUnitListFlags(list, surface, mode, zoom, barsOnly);
    const CTQUnit* shown = nullptr;
    for (const CTQUnit* unit : list) {
        if (unit->GetPositionMode() != mode || !IsShownToPlayer(*unit)) {
            continue;
        }
        // A selected army replaces an unselected one but not another selected one: with A
        // unselected and B and C selected, B is shown.
        if (shown == nullptr || (!shown->IsSelected() && unit->IsSelected())) {
            shown = unit;
        }
    }
    if (shown == nullptr) {
        return selected;
    }
    if (!barsOnly) {
        DrawFigure(*shown, zoom);
    }
    const CPoint figure = FigurePoint(*shown);
    std::int32_t y = figure.y + kFirstBarDown;
    for (const CTQUnit* unit : list) {
        UnitBar* bar = unit->GetStatusBar();
        if (unit->GetPositionMode() != mode || !IsShownToPlayer(*unit) || bar == nullptr) {
            continue;
        }
        // Bars are placed even when nothing is selected and they stay undrawn, because FindUnitAt
        // and the markers rely on their map positions. They are centred on the figure and stacked
        // with one pixel between them.
        bar->SetMapPosition(figure.x - bar->GetWidth() / 2, y);
        y += bar->GetHeight() + 1;
        if (!selected) {
            continue;
        }
        if (auto* drawn = dynamic_cast<CTQStatusBar*>(bar)) {
            drawn->Draw(0);
        }
        if (unit->IsSelected() && g_selectionMarker != nullptr) {
            DrawMarkerAt(surface, *unit, *g_selectionMarker);
        }
    }
    return selected;
}

void DrawUnitListPlaces(const CTQUnitList& list, CSpriteHandle& surface, bool barsOnly)
{
    for (const std::int32_t mode : kPlaces) {
        DrawUnitList(list, surface, mode, false, barsOnly);
    }
}

void DrawUnitListMarkers(const CTQUnitList& list, CSpriteHandle& surface,
                         const std::function<bool(const CTQUnit&)>& shown, CSpriteHandle& marker)
{
    for (const CTQUnit* unit : list) {
        // The caller's test alone decides here; neither the place nor the local player's sight is
        // checked, unlike in DrawUnitList.
        if (shown(*unit)) {
            DrawMarkerAt(surface, *unit, marker);
        }
    }
}

void DrawSelectionMarkers(const CTQSelectedUnitList& selection, CSpriteHandle& surface,
                          const std::function<bool(const CTQUnit&)>& shown, CSpriteHandle& marker)
{
    for (const CTQUnit* unit : selection) {
        const CTQUnitList* local = unit->GetProvinceUnitList();
        if (local != nullptr && !local->IsEmpty()) {
            DrawUnitListMarkers(*local, surface, shown, marker);
        } else if (shown(*unit)) {
            DrawMarkerAt(surface, *unit, marker);
        }
    }
}

CTQUnit* FindUnitAt(const CTQUnitList& list, std::int32_t x, std::int32_t y)
{
    // Compares with the positions the bars were last given, so DrawUnitList must have run for the
    // list. Where bars overlap, the army earlier in the list wins.
    for (CTQUnit* unit : list) {
        const UnitBar* bar = unit->GetStatusBar();
        if (bar != nullptr && bar->HitTestMap(x, y)) {
            return unit;
        }
    }
    return nullptr;
}

CTQUnit* FindSelectedUnitAt(const CTQSelectedUnitList& selection, std::int32_t x, std::int32_t y)
{
    // The selection only picks which province lists are searched: the army found may itself be
    // unselected. A selected army without a province list cannot be hit.
    for (const CTQUnit* unit : selection) {
        const CTQUnitList* local = unit->GetProvinceUnitList();
        if (local == nullptr) {
            continue;
        }
        if (CTQUnit* hit = FindUnitAt(*local, x, y)) {
            return hit;
        }
    }
    return nullptr;
}
