/** @file AITopics.h The 30 AI topics: the lists of subscribers that the game's changes are broadcast to. */
#pragma once

#include "ai/CAISubscriber.h"
#include "data/CList.h"

#include <cstdint>
#include <functional>

/// The topics; the others are never used. Province control (18) and ownership (19)
/// are numbered by the countries and the world that send them.
constexpr std::int32_t kAITopicCount = 30;
constexpr std::int32_t kUnitEnteredTopic = 0;
constexpr std::int32_t kUnitStoppedTopic = 2;
constexpr std::int32_t kUnitCreatedTopic = 4;
constexpr std::int32_t kUnitDeletedTopic = 6;
constexpr std::int32_t kCombatStartedTopic = 10;
constexpr std::int32_t kCombatEndedTopic = 12;
constexpr std::int32_t kBattleResultTopic = 14;
/// Subscribed to by the king (15), the military ministers and generals (both) and the
/// attack plans (15), but raised by nothing yet.
constexpr std::int32_t kQuietTopic15 = 15;
constexpr std::int32_t kQuietTopic16 = 16;

/// The subscribers of the topic (0..29) in calling order; a null entry is a cleared
/// subscription that the next broadcast removes.
CList<CAISubscriber*>& GetAITopic(std::int32_t topic);

/// Empties every topic; 1. Called when a game is torn down.
int ClearAllTopics();

/// Calls the function on every subscriber of the topic, head to tail, on the
/// authoritative machine only. A subscriber may subscribe or unsubscribe anyone while
/// it is called: one added at the head is not called in this walk, one added at the
/// tail is. Cleared entries are removed as the walk passes them.
void ForEachSubscriber(std::int32_t topic, const std::function<void(CAISubscriber&)>& call);

/// The hook on every subscriber of the topic (authoritative machine only).
template <class... Params, class... Args>
void NotifySubscribers(std::int32_t topic, void (CAISubscriber::*hook)(Params...), Args... args)
{
    ForEachSubscriber(topic, [&](CAISubscriber& subscriber) { (subscriber.*hook)(args...); });
}

/// The hook on the unit's owner agent, if it has one, then on every subscriber of the
/// topic (authoritative machine only): an owner that subscribed too hears it twice.
void NotifyUnitSubscribers(std::int32_t topic, void (CAISubscriber::*hook)(CTQUnit*), CTQUnit& unit);
