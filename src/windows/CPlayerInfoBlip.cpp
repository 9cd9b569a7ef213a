/** @file CPlayerInfoBlip.cpp The blip's rings: their phases, their tint and the sound of ring 0. */
#include "windows/CPlayerInfoBlip.h"

#include "drawing/CImage.h"
#include "drawing/CVideo.h"
#include "platform/sound/PlaySample.h"
#include "world/CGameMap.h"
#include "world/MapLoader.h"

#include <algorithm>

namespace {

/// Ring k's square runs from k + 5 pixels before the point to k + 5 after it.
constexpr std::int32_t kInnerReach = 5;
/// Phase gained per running tick.
constexpr std::int32_t kPhasePerTick = 4;

} // namespace

CPlayerInfoBlip::CPlayerInfoBlip(std::int32_t province, std::int32_t seconds)
    : CPlayerInfo(CDate()), lastTicks_(GetRunningTicks())
{
    const CProvince::Point centre = GetProvinceCenter(province);
    point_ = CGameMap::MapToMiniMap(centre.x, centre.y);
    if (seconds > 0) {
        SetPermanent(false);
        SetEndTick(lastTicks_ + seconds * kTicksPerSecond);
    }
    // The outer rings start the fainter: ring k at (10 - k) tenths of the top phase.
    for (std::int32_t k = 0; k < kRings; ++k) {
        phases_[static_cast<std::size_t>(k)] = static_cast<std::int32_t>(static_cast<float>(kRings - k) * 25.5F);
    }
}

int CPlayerInfoBlip::HandleEvent(CTQEvent*)
{
    return HasRunOutOfRunningTicks() ? 1 : 0;
}

int CPlayerInfoBlip::Draw(std::int32_t)
{
    if (CImage* screen = CVideo::GetDrawingImage()) {
        const std::int32_t x = point_.x;
        const std::int32_t y = point_.y;
        for (std::int32_t k = 0; k < kRings; ++k) {
            const float keep = static_cast<float>(phases_[static_cast<std::size_t>(k)]) / kTopPhase;
            const std::int32_t near = k + kInnerReach;
            // Each bar is one pixel across: a rectangle's right and bottom lie outside it.
            const Windows::RECT bars[] = {
                {x - near, y - near, x + near, y - near + 1},
                {x - near, y + near - 1, x + near, y + near},
                {x - near, y - near, x - near + 1, y + near},
                {x + near - 1, y - near, x + near, y + near},
            };
            for (const Windows::RECT& bar : bars) {
                screen->TintRect(bar, 1.0F, keep, keep);
            }
        }
    }
    const std::int32_t now = GetRunningTicks();
    // A clock started afresh since gives no time back.
    const std::int32_t gained = kPhasePerTick * std::max(now - lastTicks_, 0);
    lastTicks_ = now;
    bool restarted = false;
    for (std::int32_t k = 0; k < kRings; ++k) {
        std::int32_t& phase = phases_[static_cast<std::size_t>(k)];
        phase += gained;
        // A long step wraps as often as it must, so that the tint never goes past full.
        while (phase > kTopPhase) {
            phase -= kTopPhase;
            restarted = restarted || k == 0;
        }
    }
    if (restarted) {
        PlaySample(kSound);
    }
    return 0;
}
