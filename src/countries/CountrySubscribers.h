/** @file CountrySubscribers.h How the countries tell the computer players of a change between two countries. */
#pragma once

#include <cstdint>

class CProvince;
class CTQCountry;

/// The topic of a province that changed its controller, and the hook its subscribers run.
constexpr std::int32_t kControlChangeTopic = 18;
constexpr std::int32_t kControlChangeHook = 101;
/// The topic of the rebels raising an army in a province, and its hook.
constexpr std::int32_t kRebelsRaisedTopic = 20;
constexpr std::int32_t kRebelsRaisedHook = 102;

/// The computer players stand above the countries; they install their notice when they
/// are made and take it back (null) when they go. Without one nobody is told.
using CountryPairNotice = void (*)(std::int32_t topic, std::int32_t hook, std::int32_t value, CTQCountry* country,
                                   CProvince& province);
void SetCountryPairNotice(CountryPairNotice notice);

/// Runs the hook of every computer-player subscriber of the topic with the value, the
/// country and the province.
void NotifyCountryPairSubscribers(std::int32_t topic, std::int32_t hook, std::int32_t value, CTQCountry* country,
                                  CProvince& province);
