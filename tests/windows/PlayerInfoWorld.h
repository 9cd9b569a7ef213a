/** @file PlayerInfoWorld.h The game screen of the player-information widgets' tests: the message boxes' interface and fonts, a province table and a map view right of the panel. */
#pragma once

#include "widgets/MessageBoxFixture.h"

#include "core/SineTable.h"
#include "events/CTQTimer.h"
#include "events/MakeEvent.h"
#include "world/CGameMapBase.h"
#include "world/CProvince.h"
#include "windows/CPlayerInfo.h"
#include "world/ProvinceTable.h"

#include <memory>

/// A game screen of 1024 x 768 whose map view starts right of the 192-pixel panel:
/// 832 x 768, centred on map point (4000, 3000) at full size. Its corner then lies at
/// map point (3584, 2592) (the origin falls to a multiple of 32), so its centre
/// (416, 384) is map point (4000, 2976).
class PlayerInfoWorld : public message_box_test::MessageBoxFixture {
protected:
    /// "_CTQEVT_REMOVE_PLAYER_INFO_" and the tick-loop event.
    static constexpr std::uint32_t kRemovePlayerInfo = 148;
    static constexpr std::uint32_t kTickLoop = 25;
    static constexpr std::int32_t kProvince = 17;
    static constexpr std::int32_t kViewLeft = 192;
    static constexpr CPoint kCentreOnMap{4000, 2976};

    void SetUp() override
    {
        MessageBoxFixture::SetUp();
        BuildSineTable();
        CreateProvinceTable();
        CGameMapBase::ResetMapView();
        CGameMapBase::SetDisplayRect(kViewLeft, 0, 1024, 768);
        ViewAtZoom(0);
        GetTimer()->SetDate(CDate(0, 4, 1200));
    }
    void TearDown() override
    {
        CGameMapBase::ResetMapView();
        DeleteProvinceTable();
        MessageBoxFixture::TearDown();
    }
    static void ViewAtZoom(std::int32_t zoom)
    {
        CGameMapBase::SetMapZoom(zoom);
        CGameMapBase::CenterMapOn(4000, 3000);
    }
    /// The province's box a single point, so that its centre is that point.
    static void PlaceProvince(CPoint at)
    {
        GetProvince(kProvince)->SetBoundingBox({at.x, at.y, at.x, at.y});
    }
    static CPoint FromCentre(std::int32_t dx, std::int32_t dy) { return {kCentreOnMap.x + dx, kCentreOnMap.y + dy}; }
    static std::unique_ptr<CTQEvent> Event(std::uint32_t type) { return MakeEvent<CTQGenericEvent>(type, kSystemId); }
    static int Update(CPlayerInfo& widget)
    {
        auto tick = Event(kTickLoop);
        return widget.HandleEvent(tick.get());
    }
};

