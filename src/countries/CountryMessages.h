/** @file CountryMessages.h How a country's wars, conquests and titles are told to the local player. */
#pragma once

#include "realm/CharacterMessages.h"

#include <cstdint>

// The message types that the country's war and title handlers post.
constexpr std::int32_t kDeclareWarMessage = 1;          ///< "DECLWAR": the local player declares war
constexpr std::int32_t kDeclareWarOtherMessage = 5;     ///< "DECLWAROTHER": others declare war
constexpr std::int32_t kProvinceOccupiedMessage = 8;    ///< "PROVOWNOCC"
constexpr std::int32_t kBattleLostMessage = 9;          ///< "LBLOSS"
constexpr std::int32_t kBattleWonMessage = 10;          ///< "LBWIN"
constexpr std::int32_t kProvinceLiberatedMessage = 16;  ///< "LIBPROV"
constexpr std::int32_t kBattleWonOtherMessage = 18;     ///< "LBWINOTHER"
constexpr std::int32_t kTitleGrabbedMessage = 73;       ///< "TITLEGRABBED"
constexpr std::int32_t kTitleGrabbedOtherMessage = 74;  ///< "TITLEGRABBEDBO"
constexpr std::int32_t kTitleUsurpedMessage = 76;       ///< "TITLEUSURPED"
constexpr std::int32_t kTitleUsurpedOtherMessage = 77;  ///< "TITLEUSURPEDBO"
constexpr std::int32_t kTitleClaimedMessage = 79;       ///< "TITLECLAIMED"
constexpr std::int32_t kTitleClaimedOtherMessage = 80;  ///< "TITLECLAIMEDBO"
constexpr std::int32_t kWarDeclaredOnUsMessage = 83;    ///< "DECLAREWAR": war declared on the local player
constexpr std::int32_t kTitleStolenMessage = 84;        ///< "TITLESTOLEN"

/// A message that is located nowhere on the map.
constexpr std::int32_t kNoMessageLocation = -1;

/// The message handler stands above the countries; it installs its poster when it is
/// made and removes it (null) when it goes. With none installed the message is dropped.
/// The poster takes the message type, the country slot it is for, the texts (those the
/// message takes fewer of are null) and the province it is located at, or
/// kNoMessageLocation.
using CountryMessagePoster = void (*)(std::int32_t type, std::int32_t country, const CharacterMessageTexts& texts,
                                      std::int32_t province);
void SetCountryMessagePoster(CountryMessagePoster poster);

/// Hands the message to the installed poster.
void PostCountryMessage(std::int32_t type, std::int32_t country, const CharacterMessageTexts& texts,
                        std::int32_t province = kNoMessageLocation);
