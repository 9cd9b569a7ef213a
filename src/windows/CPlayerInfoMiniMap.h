/** @file CPlayerInfoMiniMap.h The marked province: one dot on the mini map while the widget lives. */
#pragma once

#include "windows/CPlayerInfo.h"

#include <cstdint>

/// Switches the player's dots on the mini map to the mark mode with one dot on the
/// province, and gives them back their mode when it goes. It draws nothing itself.
class CPlayerInfoMiniMap : public CPlayerInfo {
public:
    /// Named "info-dot"; the dots' mode is remembered before they show the mark.
    CPlayerInfoMiniMap(std::int32_t province, const CDate& offset);
    /// The dots back in the mode they had, unless that was the mark mode itself.
    ~CPlayerInfoMiniMap() override;

    /// 1 once its running ticks are up, for "_CTQEVT_REMOVE_PLAYER_INFO_" or after its
    /// expiry date.
    int HandleEvent(CTQEvent* event) override;

    std::uint32_t GetModeBefore() const { return modeBefore_; }

private:
    std::uint32_t modeBefore_ = 0;
};
