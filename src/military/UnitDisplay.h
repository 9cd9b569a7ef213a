/** @file UnitDisplay.h What armies, constructions and ports show on the map: figures, bars and arrows that the display makes. */
#pragma once

#include "core/CPoint.h"

#include <cstdint>
#include <functional>
#include <memory>

class CSpriteHandle;
class CTQEvent;
class CTQPort;
class CTQUnit;
class CTQUnitList;

/// An animated figure whose look is chosen by five key parts: kind, culture, action,
/// direction and variant. Every key change looks the key up among the display's looks;
/// a key without a look keeps the figure as it was.
class UnitFigure {
public:
    /// The key parts by number.
    enum KeyPart : int { kKind = 1, kCulture = 2, kAction = 3, kDirection = 4, kVariant = 5 };
    /// The "none" value of the kind, action and direction parts.
    static constexpr std::int32_t kNoKind = 5;
    static constexpr std::int32_t kNoAction = 3;
    static constexpr std::int32_t kNoDirection = 10;
    /// Actions.
    static constexpr std::int32_t kIdle = 0;
    static constexpr std::int32_t kWalk = 1;
    static constexpr std::int32_t kFire = 2;

    UnitFigure() = default;
    virtual ~UnitFigure() = default;
    UnitFigure(const UnitFigure&) = delete;
    UnitFigure& operator=(const UnitFigure&) = delete;

    /// All five parts at once; the culture comes first although it is part 2.
    virtual void SetKey(std::int32_t culture, std::int32_t kind, std::int32_t action, std::int32_t direction,
                        std::int32_t variant) = 0;
    /// Part 1..5; any other part is ignored.
    virtual void SetKeyPart(int part, std::int32_t value) = 0;
    /// Part 1..5; 0 for any other.
    virtual std::int32_t GetKeyPart(int part) const = 0;
    /// The display holds a look for the key as it stands.
    virtual bool FindTemplate() const = 0;
    /// The direction 0..7 (n, ne, e, ... clockwise from north) of the step from map
    /// point 1 to map point 2.
    virtual std::int32_t GetDirection(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) const = 0;

    /// Its place is a map point.
    virtual void SetPosition(std::int32_t x, std::int32_t y) = 0;
    virtual CPoint GetPosition() const = 0;
    /// Whether the screen point lies on it.
    virtual bool HitTest(std::int32_t x, std::int32_t y) = 0;
    /// Its height at the map's zoom.
    virtual std::int32_t GetHeight() const = 0;
    /// Its animation: an idle or firing figure switches among its variants after each cycle.
    virtual int HandleEvent(CTQEvent* event) = 0;
};

/// A small bar that fills to a percentage: an army's strength, a construction's progress.
class UnitBar {
public:
    UnitBar() = default;
    virtual ~UnitBar() = default;
    UnitBar(const UnitBar&) = delete;
    UnitBar& operator=(const UnitBar&) = delete;

    /// The percentage (clamped to 0..100) in an entry of the bars' colour table: 0
    /// green ... 4 red.
    virtual void SetValueIndexedColour(std::int32_t percent, std::int32_t colour) = 0;
    /// The percentage in the colour of the country slot.
    virtual void SetValueCountryColour(std::int32_t percent, std::int32_t slot) = 0;
    /// Its place is a map point: its top left corner.
    virtual void SetMapPosition(std::int32_t x, std::int32_t y) = 0;
    virtual CPoint GetMapPosition() const = 0;
    virtual std::int32_t GetWidth() const = 0;
    virtual std::int32_t GetHeight() const = 0;
    /// Whether the map point lies on it; every point of its box counts.
    virtual bool HitTestMap(std::int32_t x, std::int32_t y) const = 0;
};

/// The arrow of an army's path: points in order, each with a flag that draws the steps
/// that start or end there.
class UnitArrow {
public:
    UnitArrow() = default;
    virtual ~UnitArrow() = default;
    UnitArrow(const UnitArrow&) = delete;
    UnitArrow& operator=(const UnitArrow&) = delete;

    virtual void AddPoint(CPoint point, std::int32_t flag) = 0;
    /// Recomputes the arrow from its points.
    virtual void Rebuild() = 0;
    /// Deletes every point.
    virtual void ClearPath() = 0;
    /// The army reached the next province: the first point goes.
    virtual void DropFirstPoint() = 0;
    /// Shows it, growing from its start when asked; nothing when shown already.
    virtual void Show(bool grow) = 0;
    virtual void Hide() = 0;
};

/// How the display makes the game's figures. Installed by the display at start-up; a
/// maker left empty (a headless run) makes nothing, and the holders show nothing, so
/// nothing the game decides may depend on what these objects say.
struct UnitDisplayMaker {
    /// An army's or a construction's figure, with the key (5, 0, 3, 10, 1).
    std::function<std::unique_ptr<UnitFigure>()> figure;
    /// An army's strength bar. The army is still being made: the bar may keep it, not ask it.
    std::function<std::unique_ptr<UnitBar>(CTQUnit& unit)> armyBar;
    /// A construction's progress bar.
    std::function<std::unique_ptr<UnitBar>()> constructionBar;
    /// The figure of a province's port, drawn while the port is visible.
    std::function<std::unique_ptr<UnitFigure>(CTQPort& port)> portFigure;
    /// A frozen copy of a deleted army's figure that fades where it stood; the display
    /// owns it.
    std::function<void(const UnitFigure& figure, std::int32_t province)> fadingCopy;
    /// Deletes the copies still fading: they stand in provinces of a game that ends.
    std::function<void()> clearFadingCopies;
    /// The figure the global data keeps for the whole run, so that the looks are read
    /// once, at start-up.
    std::function<std::unique_ptr<UnitFigure>()> sharedSprite;
    /// Forgets every look; the global data's teardown, before its kept figure goes.
    std::function<void()> freeSpriteSet;
    /// Draws an army list's figures and bars (with the flag, the bars alone) at their
    /// places over the map: a province's units and the ships in its harbour.
    std::function<void(const CTQUnitList& list, CSpriteHandle& surface, bool barsOnly)> drawUnits;
    /// Draws a figure or a bar that the display made at its place over the map: a
    /// construction's, a port's.
    std::function<void(UnitFigure& figure)> drawFigure;
    std::function<void(UnitBar& bar)> drawBar;
};

/// Installs the maker; an empty one takes it away again. The arrow maker is left as it is.
void SetUnitDisplayMaker(UnitDisplayMaker maker);

/// Makes an army's movement arrow, the army its owner, whose move dates light it. The
/// army is still being made: the arrow may keep it, not ask it.
using UnitArrowMaker = std::function<std::unique_ptr<UnitArrow>(CTQUnit& owner)>;
/// Installs the arrow maker on its own; an empty one takes it away again.
void SetUnitArrowMaker(UnitArrowMaker maker);

/// Null without a maker.
std::unique_ptr<UnitFigure> MakeUnitFigure();
std::unique_ptr<UnitBar> MakeArmyBar(CTQUnit& unit);
std::unique_ptr<UnitBar> MakeConstructionBar();
std::unique_ptr<UnitFigure> MakePortFigure(CTQPort& port);
std::unique_ptr<UnitArrow> MakeUnitArrow(CTQUnit& owner);
std::unique_ptr<UnitFigure> MakeSharedUnitSprite();
/// Nothing without a maker.
void MakeFadingCopy(const UnitFigure& figure, std::int32_t province);
/// The game's teardown, with its armies.
void ClearFadingCopies();
void FreeUnitSpriteSet();
void DrawUnits(const CTQUnitList& list, CSpriteHandle& surface, bool barsOnly);
void DrawUnitFigure(UnitFigure& figure);
void DrawUnitBar(UnitBar& bar);
