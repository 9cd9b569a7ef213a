/** @file CharacterMessages.h How a character's affairs are told to the local player. */
#pragma once

#include <array>
#include <cstdint>

/// The message type of a new claim of a character of the local player's realm.
constexpr std::int32_t kNewClaimMessage = 40;

/// The texts a message is formatted with, at most six; those a message takes fewer of
/// are null.
using CharacterMessageTexts = std::array<const char*, 6>;

/// The message handler stands above the characters; it installs its poster when it is
/// made and removes it (null) when it goes. With none installed the message is dropped.
/// The poster takes the message type, the country slot it is for and the texts.
using CharacterMessagePoster = void (*)(std::int32_t type, std::int32_t country, const CharacterMessageTexts& texts);
void SetCharacterMessagePoster(CharacterMessagePoster poster);

/// Hands the message to the installed poster.
void PostCharacterMessage(std::int32_t type, std::int32_t country, const CharacterMessageTexts& texts);
/// A message of three texts at most.
void PostCharacterMessage(std::int32_t type, std::int32_t country, const char* first, const char* second,
                          const char* third);
