/** @file LobbyMethods.h The numbers of the lobby's remote calls, of the game events they carry and of the keys they are addressed to. */
#pragma once

#include <cstdint>

/// A call's method number; the client's notices carry the number of the call that
/// queued them as their kind.
namespace LobbyMethod {
inline constexpr std::uint32_t kHostGame = 0;
inline constexpr std::uint32_t kHostGameResult = 1;
inline constexpr std::uint32_t kJoinGame = 2;
inline constexpr std::uint32_t kJoinGameResult = 3;
inline constexpr std::uint32_t kLeaveGame = 4;
inline constexpr std::uint32_t kLeaveGameResult = 5;
inline constexpr std::uint32_t kCloseGame = 6;
inline constexpr std::uint32_t kCloseGameResult = 7;
inline constexpr std::uint32_t kStartGame = 10;
inline constexpr std::uint32_t kStartGameResult = 11;
inline constexpr std::uint32_t kLogin = 12;
inline constexpr std::uint32_t kLoginResult = 13;
inline constexpr std::uint32_t kSessionId = 14;
inline constexpr std::uint32_t kGameAdded = 15;
inline constexpr std::uint32_t kGameClosed = 16;
inline constexpr std::uint32_t kUserJoinedGame = 17;
inline constexpr std::uint32_t kUserLeftGame = 18;
inline constexpr std::uint32_t kUserLeftLobby = 19;
inline constexpr std::uint32_t kUserAdded = 20;
inline constexpr std::uint32_t kGameEvent = 21;
inline constexpr std::uint32_t kChat = 22;
inline constexpr std::uint32_t kChatMessage = 23;

/// The kinds of a GameEvent: a game launched by its host, a game its host left.
inline constexpr std::uint32_t kGameLaunched = 10;
inline constexpr std::uint32_t kGameAbandoned = 11;
} // namespace LobbyMethod

/// The keys of the lobby's parties: every client takes {3333, 666} when it joins a
/// channel, and the server numbers each client's session {3334, n}.
namespace LobbyKey {
inline constexpr std::uint32_t kClientType = 3333;
inline constexpr std::uint32_t kClientNumber = 666;
inline constexpr std::uint32_t kSessionType = 3334;
} // namespace LobbyKey
