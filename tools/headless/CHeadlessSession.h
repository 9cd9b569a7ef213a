/** @file CHeadlessSession.h The runner's seat in a network session: it hosts or joins as the multiplayer pages do, takes a country, starts the game and plays it. */
#pragma once

#include "network/CDirectPlay.h"
#include "network/CFrontFileClient.h"
#include "network/CFrontFileHost.h"
#include "platform/dplay/DirectPlay.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CTQEvent;
class CTQGame;

/// The headless runner as one machine of a network session. It makes the one session
/// object, then hosts or joins through the same calls the host and client pages make,
/// and answers the session's set-up messages as they do while the game is chosen: the
/// host announces its game file, seed and settings (which a client takes over), every
/// machine takes the first free country of the file in the file's order, and the host
/// starts once the players it waits for all have one. A client that lacks the host's file
/// fetches it as the client page does, printing the transfer's records as they come. In the
/// game it reports ready, presses the start box's button as a player would, and the host
/// steps the days that every client takes from it. Every chat line it receives is printed
/// as a line.
class CHeadlessSession {
public:
    /// How the runner takes part.
    struct Seat {
        bool host = false;
        std::string address;          ///< the host's address (and port), or what a host binds; empty for the defaults
        std::int32_t players = 2;     ///< the players the host waits for, itself included
        std::uint32_t slowFrameMs = 0; ///< the sleep per game frame, for tests of a slow machine
        long days = 0;                ///< the days a client plays at most
        /// For tests of the host's checks: a client also sends, once its slot is known, a
        /// country choice for the host's player and, as it presses start, mobilisations
        /// of the host's country; it carries out none of them itself.
        bool hostile = false;
    };

    /// The game to build, as the host announced it.
    struct Game {
        std::string file;        ///< the game file, without ".tqg"
        std::uint32_t seed = 0;  ///< the host's game seed
    };

    explicit CHeadlessSession(Seat seat);
    /// Leaves the session and removes what the runner installed.
    ~CHeadlessSession();
    CHeadlessSession(const CHeadlessSession&) = delete;
    CHeadlessSession& operator=(const CHeadlessSession&) = delete;

    /// Hosts the game file with the seed, or joins; then plays the set-up until the
    /// host loads the game. False, with the reason on standard error, when the session
    /// cannot be opened or the set-up does not end within a minute.
    bool SetUp(const Game& hosted);
    /// The game the set-up chose.
    const Game& GetGame() const { return game_; }

    /// One frame of the game as this machine plays it: it reports ready and presses the
    /// start box's button as a player would; the host steps one day once every clock
    /// has started, a client plays what the host stepped. The days it played; -1 once
    /// a client's host has gone.
    long PlayFrame(CTQGame& game);
    /// A client that has played its days plays on, holding every further day, until
    /// the host's next day has come or the host has gone: whatever the host sent on its
    /// last day has then been played. At most a minute; nothing on the host.
    void FinishDays(CTQGame& game);
    /// The host leaves the session, after everything of its last day, and waits, for at
    /// most two minutes, until every client has left too; nothing on a client.
    void WaitForClients();

private:
    /// One frame of the set-up: the session's messages, the host's players, the events
    /// due, what goes out; false once the set-up is over or has failed.
    bool SetUpFrame();
    bool Host(const Game& hosted);
    bool Join();
    /// The set-up messages, answered as the host and client pages answer them.
    int HandleSetUpEvent(CTQEvent* event);
    int HandleHostEvent(CTQEvent* event);
    int HandleClientEvent(CTQEvent* event);
    /// The announced file on a client: kept when this machine's copy is the host's,
    /// asked for when it has none.
    void CheckAnnouncedFile(const CTQEvent& event);
    /// The host's settings ("APPSET_OPTIONS") or option list ("_CTQEVT_SET_OPTIONS_"),
    /// taken over as the client page takes them: the game built here is the host's.
    void TakeHostSettings(const CTQEvent& event);
    /// The host's end of the transfers: a client's request starts one for its slot
    /// unless one runs, and each acknowledgement reaches them; 0 when none took it.
    int HandleTransfers(CTQEvent* event);
    /// The client's end: the init packet and the chunks for this machine's slot go to
    /// the received copy, each printed with its record's number; 0 for other events.
    int ReceiveTransfer(CTQEvent* event);
    /// A received chat line on standard output: before the game its text, as the
    /// pages list it; in the game as the map shows it. Taken (3) when it was one.
    static int PrintChatLine(CTQEvent* event, bool inGame);
    /// The countries the file offers, in the file's order.
    void ReadCountries();
    /// This machine's slot asks for the first country of the file that no slot holds
    /// and the host has not refused it, unless it holds one or waits for an answer.
    void TakeFreeCountry();
    /// The host starts once the players it waits for are there, each with a country.
    void StartWhenReady();
    /// The start of the game as every machine plays it: the session's messages, ready
    /// reported, the start box's button pressed once the game has started.
    void StartFrame(CTQGame& game);
    /// Whether the host's player is no longer in this client's session.
    bool IsHostGone() const;
    /// The players of other machines still in the session.
    std::int32_t CountRemotePlayers() const;
    /// A hostile client's messages, each sent once when its time has come: the country
    /// choice once its slot is known, the requests once it has pressed start.
    void SendHostileMessages(bool started);

    Seat seat_;
    Game game_;
    /// The session interface the session object works through, while it lives.
    Windows::IDirectPlay4* interface_ = nullptr;
    std::vector<std::int32_t> countries_;
    std::vector<std::int32_t> refused_;
    std::int32_t asked_ = -1;
    std::array<std::unique_ptr<CFrontFileHost>, CDirectPlay::kMaxPlayers> transfers_;
    CFrontFileClient received_;
    bool loaded_ = false;
    bool failed_ = false;
    bool startPressed_ = false;
    bool hostileChoiceSent_ = false;
    bool hostileRequestsSent_ = false;
};
