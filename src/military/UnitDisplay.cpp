/** @file UnitDisplay.cpp The installed makers of the map's figures, bars and arrows. */
#include "military/UnitDisplay.h"

#include <utility>

namespace {

// Holds the display's installed factories and passes the game's requests to them. Armies, ports
// and constructions call the free functions below, which pick one entry of the maker and call it
// through MakeWith or RunWith. Both helpers test the entry first, because calling an empty
// std::function throws. Each store is a function-local static, built on first use, so it can be
// installed during static initialisation too.
UnitDisplayMaker& Maker()
{
    static UnitDisplayMaker maker;
    return maker;
}

UnitArrowMaker& ArrowMaker()
{
    static UnitArrowMaker maker;
    return maker;
}

/// What an entry of the maker makes; nothing while the entry is empty.
template <typename Entry, typename... Args>
auto MakeWith(const Entry& entry, Args&&... args) -> decltype(entry(std::forward<Args>(args)...))
{
    // The null branch needs a result type that nullptr converts to, such as unique_ptr; entries
    // returning void go through RunWith.
    return entry ? entry(std::forward<Args>(args)...) : nullptr;
}

/// Runs an entry of the maker; nothing while the entry is empty.
template <typename Entry, typename... Args>
void RunWith(const Entry& entry, Args&&... args)
{
    if (entry) {
        entry(std::forward<Args>(args)...);
    }
}

} // namespace

void SetUnitDisplayMaker(UnitDisplayMaker maker)
{
    // Replaces the whole set: an entry left empty in the new maker is not filled from the old one.
    Maker() = std::move(maker);
}

void SetUnitArrowMaker(UnitArrowMaker maker)
{
    ArrowMaker() = std::move(maker);
}

std::unique_ptr<UnitFigure> MakeUnitFigure()
{
    return MakeWith(Maker().figure);
}

std::unique_ptr<UnitBar> MakeArmyBar(CTQUnit& unit)
{
    return MakeWith(Maker().armyBar, unit);
}

std::unique_ptr<UnitBar> MakeConstructionBar()
{
    return MakeWith(Maker().constructionBar);
}

std::unique_ptr<UnitFigure> MakePortFigure(CTQPort& port)
{
    return MakeWith(Maker().portFigure, port);
}

std::unique_ptr<UnitArrow> MakeUnitArrow(CTQUnit& owner)
{
    // The arrow maker is itself the entry, with no struct around it.
    return MakeWith(ArrowMaker(), owner);
}

std::unique_ptr<UnitFigure> MakeSharedUnitSprite()
{
    return MakeWith(Maker().sharedSprite);
}

void MakeFadingCopy(const UnitFigure& figure, std::int32_t province)
{
    RunWith(Maker().fadingCopy, figure, province);
}

void ClearFadingCopies()
{
    RunWith(Maker().clearFadingCopies);
}

void FreeUnitSpriteSet()
{
    RunWith(Maker().freeSpriteSet);
}

void DrawUnits(const CTQUnitList& list, CSpriteHandle& surface, bool barsOnly)
{
    RunWith(Maker().drawUnits, list, surface, barsOnly);
}

void DrawUnitFigure(UnitFigure& figure)
{
    RunWith(Maker().drawFigure, figure);
}

void DrawUnitBar(UnitBar& bar)
{
    RunWith(Maker().drawBar, bar);
}
