/** @file SessionSearch.h Finding sessions by UDP datagrams, and a host's answers to the searches. */
#pragma once

#include "platform/dplay/DirectPlay.h"

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace Tarsk {

/// The text that requests and answers carry, so that only copies of one game answer
/// each other: "DEFAULT_GAMENAME" until the program's start sets its own.
const std::string& GetGameName();
void SetGameName(const std::string& name);

/// What a host tells searchers of its session.
struct SessionRecord {
    std::string name;
    std::string password;
    std::uint32_t flags = 0;
    std::array<std::uint32_t, 4> user{};
    std::uint32_t maxPlayers = 0;
    std::uint32_t currentPlayers = 0;
};

/// A host's side of the search: its session and where its session listens.
struct SessionAnswer {
    const SessionRecord* record = nullptr;
    std::uint32_t address = 0; ///< IPv4, network order
    std::uint16_t port = 0;
};

/// A session that answered.
struct FoundSession {
    std::uint32_t address = 0; ///< IPv4 of the answer's source, network order
    std::uint16_t port = 0;
    SessionRecord record;
};

/// The UDP side of a session: a searcher sends requests to the enumeration port (three
/// copies each) and collects the answers on a port of its own that the system picks; a
/// host answers requests on the enumeration port. One socket serves whichever the
/// machine is doing.
class SessionSearch {
public:
    static constexpr std::uint16_t kEnumerationPort = 25713;

    SessionSearch();
    ~SessionSearch();
    SessionSearch(const SessionSearch&) = delete;
    SessionSearch& operator=(const SessionSearch&) = delete;

    /// A non-blocking broadcast socket bound to the port, any free one for 0 (the one
    /// open before is closed); false, with no socket, when it cannot be made.
    bool OpenSocket(std::uint16_t port);
    void CloseSocket();
    bool HasSocket() const { return socket_ != -1; }
    /// Forgets the sessions found, closes the socket, ends the search.
    void Clear();

    /// The session interface's EnumSessions: starts a search of the local network, or
    /// goes on with the one running, reporting each new session once.
    void Enumerate(const Windows::DPSESSIONDESC2* session, Windows::DWORD timeOut,
                   Windows::LPDPENUMSESSIONSCALLBACK2 callback, void* context, Windows::DWORD flags,
                   const SessionAnswer* host);
    /// A search of one host (a name or dotted address); a name that does not resolve finds nothing.
    void SearchAt(const std::string& hostText);
    /// Takes every datagram waiting: a host (`host` given) answers requests, a searcher
    /// keeps the answers to its current search.
    void Poll(const SessionAnswer* host);

    const std::vector<FoundSession>& GetFound() const { return found_; }

private:
    /// A fresh search number; three copies of the request to the address (network order).
    void SendRequests(std::uint32_t address);
    void Answer(const SessionAnswer& host, const std::uint8_t* number, const void* source, unsigned sourceSize);
    void Keep(const std::uint8_t* bytes, std::uint32_t size, std::uint32_t sourceAddress);
    void ReportNew(Windows::LPDPENUMSESSIONSCALLBACK2 callback, void* context, const Windows::GUID& application);

    int socket_ = -1;
    std::uint32_t number_ = 0;
    std::vector<FoundSession> found_;
    std::size_t reported_ = 0;
    bool running_ = false;
    bool finished_ = false;
    Windows::DWORD start_ = 0;
    /// The machine's own draws: the search numbers never touch the game's generator.
    std::minstd_rand numbers_;
    std::array<std::uint8_t, 8192> received_{};
};

} // namespace Tarsk
