/** @file CPlayerInfo.h The base of the player-information widgets: when one has run its course, by clock ticks, by game date or at its owner's word. */
#pragma once

#include "core/CDate.h"
#include "graphics/CDrawable.h"

#include <cstdint>

/// A small drawable that tells the player something over the game screen and expires by
/// itself. Its HandleEvent answers 1 once it has expired and is to be removed; the base
/// never expires and draws nothing.
class CPlayerInfo : public CDrawable {
public:
    /// A second is 70 clock ticks.
    static constexpr std::int32_t kTicksPerSecond = 70;

    /// Named "d". Expires after today plus the offset when the offset's day is 0; an
    /// offset with another day never expires by date. Permanent by ticks, not owner
    /// controlled.
    explicit CPlayerInfo(const CDate& offset);

    /// 0: the base never expires.
    int HandleEvent(CTQEvent* event) override;
    /// 0: the base draws nothing.
    int Draw(std::int32_t pass) override;

    std::int32_t GetEndTick() const { return endTick_; }
    bool IsPermanent() const { return permanent_ != 0; }
    /// Owner controlled: the list removes it at its owner's word (SetRemoveRequested)
    /// instead of asking it.
    bool IsOwnerControlled() const { return ownerControlled_ != 0; }
    void SetOwnerControlled(bool controlled) { ownerControlled_ = controlled ? 1 : 0; }
    bool IsRemoveRequested() const { return removeRequested_ != 0; }
    void SetRemoveRequested(bool requested) { removeRequested_ = requested ? 1 : 0; }
    const CDate& GetExpiryDate() const { return expiryDate_; }

protected:
    void SetEndTick(std::int32_t tick) { endTick_ = tick; }
    void SetPermanent(bool permanent) { permanent_ = permanent ? 1 : 0; }
    /// Today lies after the expiry date.
    bool IsPastExpiryDate() const;
    /// Not permanent, and the clock's running ticks have reached the end tick: the test
    /// of the kinds that stand still while game time does.
    bool HasRunOutOfRunningTicks() const;
    /// The clock's running ticks; none pass without a clock.
    static std::int32_t GetRunningTicks();

private:
    std::int32_t endTick_ = 0;
    std::int32_t permanent_ = 1;
    std::int32_t ownerControlled_ = 0;
    std::int32_t removeRequested_ = 0;
    CDate expiryDate_;
};
