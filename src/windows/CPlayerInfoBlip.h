/** @file CPlayerInfoBlip.h The pulsing blip on the mini map: ten rings round a province's place, each fading in and out. */
#pragma once

#include "core/CPoint.h"
#include "windows/CPlayerInfo.h"

#include <array>
#include <cstdint>

/// Ten square rings, one pixel wide, round the province's point on the mini map, each
/// tinting the screen under it by its phase: at 255 the ring leaves the screen as it
/// is, lower phases keep less of its green and red. The phases grow with game time, and
/// ring 0 sounds each time it starts again.
class CPlayerInfoBlip : public CPlayerInfo {
public:
    static constexpr std::int32_t kRings = 10;
    static constexpr std::int32_t kTopPhase = 255;
    /// "sfx\wave\Event_minorBlip.wav".
    static constexpr int kSound = 20;

    /// On the mini map at the province's centre. It stays until taken away, or with
    /// some seconds given, for that much running game time.
    CPlayerInfoBlip(std::int32_t province, std::int32_t seconds);

    /// 1 once its running ticks are up; nothing else takes it away.
    int HandleEvent(CTQEvent* event) override;
    /// The rings onto the screen, then each phase on by the running ticks since the
    /// last drawing. 0.
    int Draw(std::int32_t pass) override;

    CPoint GetPoint() const { return point_; }
    std::int32_t GetPhase(std::int32_t ring) const { return phases_[static_cast<std::size_t>(ring)]; }

private:
    CPoint point_;
    std::array<std::int32_t, kRings> phases_{};
    /// The clock's running ticks when the phases last moved on.
    std::int32_t lastTicks_;
};
