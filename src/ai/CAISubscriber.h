/** @file CAISubscriber.h The base of the computer player's agents: its AI tick and the hooks through which the game tells it of changes. */
#pragma once

#include "core/CIdentity.h"

#include <array>
#include <cstdint>

class CProvince;
class CTQCombat;
class CTQCountry;
class CTQEvent;
class CTQUnit;

/// An addressable listener of the AI topics. It wakes only on its own ticks: dated
/// "_CTQEVT_AI_TICK_" events that it schedules for itself, each carrying a value for
/// its Think. It hears of unit, combat and province changes through the hooks of the
/// topics it subscribes to; every hook does nothing here.
class CAISubscriber : public CIdentity {
public:
    CAISubscriber() = default;
    /// Clears its entries in every topic, so that no broadcast reaches it once it is
    /// gone, and leaves the identity registry.
    ~CAISubscriber() override;

    /// An AI tick is always taken (3) and runs Think with its value only while the
    /// subscriber is active, a game exists and nobody has won it; any other event is
    /// not taken (0).
    int HandleEvent(CTQEvent* event) override;
    /// The computer players live on the host alone.
    bool IsSharedState() const override { return false; }
    /// A bare subscriber is always active.
    virtual bool IsActive() const { return true; }
    /// The work of one AI tick.
    virtual void Think(std::int32_t) {}

    // The hooks of the topics, each called by the topic's broadcast.
    virtual void OnUnitEnteredProvince(CTQUnit*) {}
    virtual void OnUnitStopped(CTQUnit*) {}
    virtual void OnUnitCreated(CTQUnit*) {}
    virtual void OnUnitDeleted(CTQUnit*) {}
    virtual void OnCombatStarted(CTQUnit*) {}
    virtual void OnCombatEnded(CTQUnit*) {}
    /// A battle's result for one of its countries: the country's slot, the battle, and
    /// the outcome for that country (0 won, 1 lost, 2 draw).
    virtual void OnBattleResult(std::int32_t, CTQCombat*, std::int32_t) {}
    virtual void OnProvinceControlChanged(CTQCountry* /*previousController*/, CProvince*) {}
    virtual void OnProvinceOwnerChanged(CTQCountry* /*oldOwner*/, CProvince*) {}
    virtual void OnRebelsRaised(CProvince*) {}
    /// Overridden by some agents, sent by nothing yet.
    virtual void OnCountryPairEvent(CTQCountry*, CTQCountry*) {}
    virtual void OnCountryPairEvent2(CTQCountry*, CTQCountry*) {}

    /// Adds it to the topic's list (0..29): at the head with the flag, else at the
    /// tail. Agents pass whether they are plans, so that plans hear first.
    void Subscribe(std::int32_t topic, bool atHead);
    /// Clears its entry in the topic; a later broadcast reclaims the entry.
    void Unsubscribe(std::int32_t topic);
    /// Queues its next AI tick, carrying the value, for today plus the days; 0 days is
    /// today, still within this day's processing.
    void ScheduleTick(std::int32_t days, std::int32_t value);

private:
    /// The topics it ever subscribed to: going, it clears its entries there alone, so
    /// that the death of an agent does not walk every topic's list.
    std::uint32_t topics_ = 0;
    /// Its entries in each topic of the mask, or more (a topic cleared whole leaves the
    /// count): going, it stops walking a topic once that many are cleared.
    std::array<std::uint16_t, 32> entries_ = {};
};
