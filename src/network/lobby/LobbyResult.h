/** @file LobbyResult.h The result codes of the lobby's records, carried unchanged in its calls. */
#pragma once

#include <cstdint>

/// What a lobby record operation answers; the server sends these codes to the client as
/// call results, and the lobby page reads them as message values.
namespace LobbyResult {
inline constexpr std::uint32_t kDone = 0;
inline constexpr std::uint32_t kGameNameTaken = 1;
inline constexpr std::uint32_t kLimitReached = 2;      ///< the provider's game limit or a game's player limit
inline constexpr std::uint32_t kNoSuchGame = 3;
inline constexpr std::uint32_t kGameEmpty = 4;
inline constexpr std::uint32_t kUserHostsGame = 5;     ///< the host cannot simply leave its game
inline constexpr std::uint32_t kAlreadyInGame = 7;     ///< or a member of that game has the same name
inline constexpr std::uint32_t kNotMember = 8;
inline constexpr std::uint32_t kNotHost = 9;
inline constexpr std::uint32_t kUserNameTaken = 12;
inline constexpr std::uint32_t kNoUser = 14;
} // namespace LobbyResult
