/** @file CCrusade.h The crusade: its target, the worth of the land round it, what it costs Catholic rulers in piety and what its battles earn them. */
#pragma once

#include "core/CDate.h"
#include "core/CIdentity.h"
#include "data/CLSList.h"
#include "data/CLScripter.h"
#include "data/CList.h"

#include <cstdint>

class CBattleResult;
class CProvince;
class CScriptReader;
class CTQCountry;
class CTQEvent;

/// At most one crusade runs at a time, against one province. While it runs, the land
/// round its target weighs on the piety of every Catholic ruler (CTQCountry::
/// GetCrusadeBonus), and Catholic rulers who win its battles gain piety and prestige.
/// Scripted events start it (491, with the target province; 0 calls it off) and end it
/// (492 lost, 493 won); it takes them as one of the system's receivers and under its
/// fixed id kCrusadeId. A new crusade runs with no target until a game file says
/// otherwise.
class CCrusade : public CIdentity, public CLScripter {
public:
    // The message types that tell the local player how the crusade goes.
    static constexpr std::int32_t kStartedMessage = 91;
    static constexpr std::int32_t kLostMessage = 92;
    static constexpr std::int32_t kWonMessage = 93;
    /// The trait of a ruler who has taken the cross: what the crusade brings or costs
    /// him counts five times.
    static constexpr int kCrusaderTrait = 71;
    static constexpr float kCrusaderFactor = 5.0F;

    /// Running, not ended, without a target; its value not yet computed.
    CCrusade() = default;

    /// The start and end events change its state; other events pass. Always 0, so that
    /// the countries see the same events.
    int HandleEvent(CTQEvent* event) override;

    /// Reads "active", "ended" and "target" up to and including the block's "}". 0. Any
    /// other key, a target that is no province and the end of the file are script errors.
    int Read(CScriptReader& reader);
    /// "active", "ended" and "target", in that order.
    CLSList* Write() override;

    bool IsActive() const { return active_ != 0; }
    bool HasEnded() const { return ended_ != 0; }
    /// The province id of the target; 0 for none.
    std::int32_t GetTarget() const { return target_; }

    /// How much a province counts towards the crusade: 10 for the target, 2 within the
    /// target's kingdom, 0.25 elsewhere; 0.05 everywhere while there is no target.
    float GetProvinceFactor(const CProvince& province) const;
    /// The worth of the land in heathen hands round the target: over every owned
    /// province, the weight of its owner's ruler's faith times the province factor
    /// times the province's gold income. Computed once a game day; later calls on the
    /// same day answer from the first.
    float GetValue();

    /// After a battle won for the crusade: each Catholic ruler of the listed country
    /// slots gains twice the side's crusade value in piety and the value in prestige
    /// (five times both for a crusader), asked of the character server. `attackers`
    /// picks the battle's attacking side's value, else the defending side's.
    void RewardBattle(const CBattleResult& battle, bool attackers, const CList<std::int32_t>& countries);

    /// The crusade indicator's tooltip: the target, when there is one, and the piety
    /// the country's ruler loses each month to the crusade. A buffer that the next call
    /// overwrites.
    const char* GetTargetRolloverText(CTQCountry& country);
    /// The indicator's second tooltip, which explains the crusade. A buffer that the
    /// next call overwrites.
    static const char* GetDelayedRolloverText();

private:
    /// The faith weight of the ruler of the province's owner; 0 without an owner or ruler.
    static float GetOwnerWeight(const CProvince& province);
    /// The province factor against the target's kingdom, worked out once per value.
    float GetProvinceFactor(const CProvince& province, std::int32_t targetKingdom) const;
    /// The kingdom of the target province; 0 while there is no target.
    std::int32_t GetTargetKingdom() const;

    std::uint32_t active_ = 1;
    std::uint32_t ended_ = 0;
    std::int32_t target_ = 0;
    float cachedValue_ = 0.0F;
    CDate cacheDate_; ///< the game day of cachedValue_; the zero date before the first
};

/// The crusade of the running game; null while none exists.
CCrusade* GetCrusade();
/// Makes the crusade of a game, deleting any earlier one, gives it its fixed id and
/// plugs it into the router's system receivers.
CCrusade* CreateCrusade();
/// Unplugs and deletes the crusade, which gives up its id, and clears the pointer.
void DeleteCrusade();
