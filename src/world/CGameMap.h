/** @file CGameMap.h The game map: the view's scrolling and zoom, the selected province, and the hand-over of system events to every province. */
#pragma once

#include "core/CPoint.h"
#include "core/CTQObj.h"
#include "world/CGameMapBase.h"

#include <cstdint>
#include <functional>

class CTQEvent;

/// The one map object of the program, made at start-up and kept until shutdown; the
/// front end uses it too. It hands the system events of a started game to the
/// provinces, scrolls the view on the frame's tick, keeps the selected province and
/// asks the map display to repaint when a month turns or a refresh is asked for
/// (MapDisplay.h).
///
/// This plain map draws nothing: it is what a run without display keeps. The display
/// makes a drawing map of its own class (SetGameMapMaker), which holds the map image
/// and overrides the steps that need one.
///
/// While it exists it is the router's game-map receiver (SystemReceivers::gameMap).
class CGameMap : public CTQObj, public CGameMapBase {
public:
    /// The map display's left edge when no position is given.
    static constexpr std::int32_t kDefaultLeft = 192;

    /// Named "d"; takes the router's game-map receiver; the view over the whole screen
    /// right of the interface panel.
    CGameMap();
    /// Leaves the receiver empty again.
    ~CGameMap() override;

    CGameMap(const CGameMap&) = delete;
    CGameMap& operator=(const CGameMap&) = delete;

    /// Offers the event to the provinces 0..1003 in order and stops with 3 as soon as
    /// one consumes it; then scrolls on the frame's tick (25), repaints the map colours
    /// on a refresh (71) and a new month (23), which also redraws the whole map. 0
    /// otherwise.
    int HandleEvent(CTQEvent* event) override;
    /// Key releases: 1..4 scroll one step up, down, left, right at the next tick; 82
    /// loads the colours again. 0.
    virtual int HandleInput(CTQEvent* input);

    /// The display rectangle at the position (else 192, 0) of the size (else the
    /// screen's), its width cut and its height grown to whole 32-pixel tiles.
    virtual void InitMapView(const CPoint* position, const CPoint* size);
    /// InitMapView again after the display mode changed, back to zoom 0, all redrawn.
    virtual void ResetMap(const CPoint* position, const CPoint* size);
    /// The map files that only a display needs, after the adjacency: nothing here.
    virtual void LoadDisplayFiles() {}
    /// What a display sets up after the province list: nothing here.
    virtual void SetUpDisplay() {}
    /// Frees what the map loaded for its display; DeleteGameMap runs it: nothing here.
    virtual void ShutdownMap() {}

    /// Selects the province and repaints the map colours: 1; ids below 1 and the
    /// province already selected change nothing: 0.
    int SelectProvince(std::int32_t id);
    /// Selects the province under the screen point, none off the map.
    int SelectProvinceAtScreen(std::int32_t sx, std::int32_t sy);
    /// The selection is the map-mode record's (MapModeRecord.h), which the modes shade.
    void ClearSelectedProvince();

    /// Whether part of the province's box shows right of the interface panel.
    static bool IsProvinceOnScreen(std::int32_t id);

    /// The mini map's point of a map point, and back; the mini map's picture is
    /// w x h (MiniMapSize), (0, 0) while there is none.
    static CPoint MapToMiniMap(std::int32_t x, std::int32_t y);
    static CPoint MiniMapToMap(std::int32_t sx, std::int32_t sy);

    /// One zoom step nearer: 0 at full size, else 1.
    int ZoomIn();
    /// One zoom step farther: 0 at zoom 2 or when the map would no longer fill the
    /// display, else 1.
    int ZoomOut();

    /// The province under the map point at the view's zoom; 0 off the map and in a run
    /// without display, which decodes nothing.
    virtual std::int32_t GetIdAt(std::int32_t x, std::int32_t y, std::int32_t zoom);

    /// The arrow keys' pending scroll, taken by the next tick.
    static CPoint GetScrollOffsets();

    /// Where the mouse is in the window. A run without a window has none and scrolls
    /// by the keys alone; the display installs the pointer's position.
    using MouseQuery = CPoint (*)();
    static void SetMouseQuery(MouseQuery query);
    /// The tutorial lives above the map and counts the view's scroll steps: while it
    /// lives it is told of each tick's step by the keys or the mouse's edge (null: nobody).
    using ScrollStepNotice = void (*)();
    static void SetScrollStepNotice(ScrollStepNotice notice);
    /// No scroll pending, province 1 selected, as before the first selection (tests).
    static void ResetMapState();

protected:
    /// The frame's tick: a step toward the edge the mouse touches, or as the keys asked.
    void ScrollOnTick();
    /// Clears the map image, reads the colour scales again and builds the colour table:
    /// nothing without a display.
    virtual void ReloadColours() {}
};

/// The size of the mini map's picture, which the mini map conversions scale by.
CPoint& MiniMapSize();

/// Makes the map object of the display's class; installed by the display for a run in
/// a window, empty in a run without display.
using GameMapMaker = std::function<CGameMap*()>;
void SetGameMapMaker(GameMapMaker maker);

/// The map object; null before start-up has made it.
CGameMap* GetGameMap();
/// Makes the map object (a second call keeps the first), through the installed maker
/// when there is one, and returns it.
CGameMap* CreateGameMap();
/// Deletes the map object (shutdown).
void DeleteGameMap();
