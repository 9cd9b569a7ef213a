/** @file ProvinceMessages.h How a province tells the local player something, located at the province. */
#pragma once

#include <cstdint>

/// The message type of a province's finished construction.
constexpr std::int32_t kConstructionCompleteMessage = 41;
/// The message types of a battle that begins: the local player's armies attack, or
/// are attacked.
constexpr std::int32_t kPlayerAttacksMessage = 22;
constexpr std::int32_t kPlayerAttackedMessage = 23;

/// The message handler stands above the world; it installs its poster when it is made
/// and removes it (null) when it goes. With none installed the message is dropped.
/// The poster takes the message type, the country it is for, three texts and the
/// province it is located at.
using ProvinceMessagePoster = void (*)(std::int32_t type, std::int32_t country, const char* first,
                                       const char* second, const char* third, std::int32_t province);
void SetProvinceMessagePoster(ProvinceMessagePoster poster);

/// Hands the message to the installed poster.
void PostProvinceMessage(std::int32_t type, std::int32_t country, const char* first, const char* second,
                         const char* third, std::int32_t province);
