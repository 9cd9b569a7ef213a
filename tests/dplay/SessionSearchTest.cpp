/** @file SessionSearchTest.cpp Finding sessions on 127.0.0.1: answers, older searches, named hosts and their ports, garbled requests. */
#include "SessionTestSupport.h"

#include "platform/dplay/SessionSearch.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace SessionTest;
using Tarsk::IDirectPlayImp4;
using Bytes = std::vector<std::uint8_t>;

// A search made with these flags runs across many EnumSessions calls, so the tests repeat the call
// until the sessions they wait for have been reported.
constexpr Windows::DWORD kAsync = Windows::DPENUMSESSIONS_RETURNSTATUS | Windows::DPENUMSESSIONS_ASYNC;

/// A UDP socket of the test's own on 127.0.0.1.
class Datagrams {
public:
    // Port 0 lets the system choose a free port, while a fixed port lets the test stand in for a
    // host. The result of bind is kept for IsBound, so that a test can stop there when the port is
    // taken.
    explicit Datagrams(std::uint16_t port = 0) : socket_(socket(AF_INET, SOCK_DGRAM, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(port);
        bound_ = bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    // Closing frees the port, which a session opened later in the same test may need.
    ~Datagrams() { close(socket_); }
    // Two copies would close the same descriptor, so the socket has one owner.
    Datagrams(const Datagrams&) = delete;
    Datagrams& operator=(const Datagrams&) = delete;

    bool IsBound() const { return bound_; }
    void SendTo(std::uint16_t port, const Bytes& bytes) const
    {
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        to.sin_port = htons(port);
        sendto(socket_, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    }
    /// The next datagram waiting, and the port it came from.
    std::optional<Bytes> Receive(std::uint16_t* fromPort = nullptr) const
    {
        // Room for one datagram; recvfrom cuts a longer one to this size.
        Bytes bytes(9000);
        sockaddr_in from{};
        socklen_t size = sizeof from;
        const ssize_t got = recvfrom(socket_, bytes.data(), bytes.size(), MSG_DONTWAIT,
                                     reinterpret_cast<sockaddr*>(&from), &size);
        // With MSG_DONTWAIT an empty queue is a negative result at once. A datagram of no bytes
        // gives 0 instead and comes back as an empty vector, so it still counts as received.
        if (got < 0) {
            return std::nullopt;
        }
        if (fromPort != nullptr) {
            *fromPort = ntohs(from.sin_port);
        }
        bytes.resize(static_cast<std::size_t>(got));
        return bytes;
    }

private:
    int socket_;
    bool bound_ = false;
};

// Builds the start shared by requests (kind 0) and answers (kind 1): the mark, the game's name,
// its zero and the kind. The length is the name's plus 3, and the kind is the last byte, which the
// tests rely on to find it.
Bytes Head(const std::string& game, std::uint8_t kind)
{
    Bytes bytes{'E'};
    bytes.insert(bytes.end(), game.begin(), game.end());
    bytes.push_back(0);
    bytes.push_back(kind);
    return bytes;
}

// Appends the low byte first on any machine: 0x1234 becomes 34 12 00 00.
void PutU32(Bytes& bytes, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

/// An answer for a session "Raw" at the port, with the search number's bytes.
Bytes AnswerOf(const std::string& game, const Bytes& number, std::uint16_t port)
{
    // After the head come 4 bytes of number, one 32-bit word, 2 bytes of port, the name with its
    // zero, and seven more words. The port therefore starts 8 bytes after the head.
    Bytes bytes = Head(game, 1);
    bytes.insert(bytes.end(), number.begin(), number.end());
    PutU32(bytes, 0);
    // Low byte first as well: 4000 is 0x0FA0 and goes out as A0 0F.
    bytes.push_back(static_cast<std::uint8_t>(port));
    bytes.push_back(static_cast<std::uint8_t>(port >> 8));
    for (const char c : std::string("Raw")) {
        bytes.push_back(static_cast<std::uint8_t>(c));
    }
    bytes.push_back(0);
    for (int word = 0; word < 5; ++word) { // flags, user words 1..4
        PutU32(bytes, 0);
    }
    PutU32(bytes, 32);
    PutU32(bytes, 1);
    return bytes;
}

/// What the search callback was told.
struct Found {
    // A copy of the text, so that checks made after the callback do not depend on how long the
    // session's own name pointer stays valid.
    std::string name;
    std::uint32_t address = 0;
    std::uint16_t port = 0;
    Windows::DPSESSIONDESC2 session;
};
struct Seen {
    std::vector<Found> sessions;
    int ends = 0;
};

// Gathers each reported session into the Seen behind the context pointer. A null session marks the
// end of the search: it is counted and answered with 0 so that the search is not prolonged, while
// 1 asks for further sessions.
Windows::BOOL OnSession(const Windows::DPSESSIONDESC2* session, Windows::DWORD*, Windows::DWORD flags, void* context)
{
    Seen& seen = *static_cast<Seen*>(context);
    if (session == nullptr) {
        EXPECT_EQ(flags, Windows::DPESC_TIMEDOUT);
        ++seen.ends;
        return 0;
    }
    Found found;
    found.name = session->lpszSessionNameA;
    found.session = *session;
    // The instance GUID carries the host: bytes 0 to 3 are the address in network order, bytes 4
    // and 5 the port in the machine's own order. That is why the tests compare the address with
    // htonl(...) but the port with a plain number. JoinDescription writes the same layout.
    std::uint8_t instance[sizeof(Windows::GUID)];
    std::memcpy(instance, &session->guidInstance, sizeof instance);
    std::memcpy(&found.address, instance, 4);
    std::memcpy(&found.port, instance + 4, 2);
    seen.sessions.push_back(found);
    return 1;
}

class SessionSearchTest : public ::testing::Test {
protected:
    // The member sessions are constructed before this runs, but no test opens one or searches with
    // it until the addresses are set.
    void SetUp() override { KeepToLoopback(); }

    /// One more step of the search that runs.
    void Continue(IDirectPlayImp4& searcher, Seen& seen, Windows::DWORD flags = kAsync)
    {
        // Only the application is filled in. The address of `seen` travels as the context, so it
        // has to outlive the search steps that use it.
        Windows::DPSESSIONDESC2 description;
        description.guidApplication = application;
        searcher.EnumSessions(&description, 0, OnSession, &seen, flags);
    }

    /// The search requests that reached a socket, each as its bytes, and the port the
    /// last came from.
    static std::vector<Bytes> Requests(const Datagrams& socket, std::uint16_t* fromPort = nullptr)
    {
        // Waits up to 100 rounds of 5 ms, half a second, and stops early once three requests are
        // in. The inner loop empties the socket each round, so surplus requests are returned too
        // and fail a caller's check for exactly three.
        std::vector<Bytes> requests;
        for (int step = 0; step < 100 && requests.size() < 3; ++step) {
            while (std::optional<Bytes> request = socket.Receive(fromPort)) {
                requests.push_back(*request);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return requests;
    }

    // HostDescription does not set this value, yet the first test expects it in the record that
    // the search reports.
    const Windows::GUID application{0xA11CE, 1, 2, {3, 4, 5, 6, 7, 8, 9, 10}};
    // GoogleTest builds a new fixture for each test, so no session carries over from one test to
    // the next.
    Session host = MakeSession();
    Session searcher = MakeSession();
};

TEST_F(SessionSearchTest, ThreeCopiesOfAnAnswerGiveOneSessionWithTheHostsRecord)
{
    HostWithPlayer(*host, HostDescription(), "Host");
    Seen seen;
    // The first call starts the search; the calls inside ServeUntil carry it on while the host is
    // served.
    Continue(*searcher, seen);
    ASSERT_TRUE(ServeUntil({host.get()}, [&] {
        Continue(*searcher, seen);
        return !seen.sessions.empty();
    }));
    // Serving for another quarter of a second lets the host answer the remaining copies of the
    // request. The next step then takes those answers in, and the count must still be 1.
    Settle({host.get()});
    Continue(*searcher, seen);
    ASSERT_EQ(seen.sessions.size(), 1U);
    const Found& found = seen.sessions[0];
    EXPECT_EQ(found.name, "Loopback");
    EXPECT_EQ(found.address, htonl(INADDR_LOOPBACK));
    EXPECT_EQ(found.port, 25712);
    EXPECT_EQ(found.session.dwSize, 80U);
    EXPECT_EQ(found.session.dwFlags, Windows::DPSESSION_KEEPALIVE);
    EXPECT_EQ(found.session.guidApplication, application);
    EXPECT_EQ(found.session.dwMaxPlayers, 32U);
    // The one player is the one HostWithPlayer created; the user words below come from
    // HostDescription.
    EXPECT_EQ(found.session.dwCurrentPlayers, 1U);
    EXPECT_EQ(found.session.dwUser1, 0x1234U);
    EXPECT_EQ(found.session.dwUser2, 7U);
    // The reserved words repeat the address and port of the instance GUID, the address again in
    // network order.
    EXPECT_EQ(found.session.dwReserved1, htonl(INADDR_LOOPBACK));
    EXPECT_EQ(found.session.dwReserved2, 25712U);

    // Stopping reports the end once; a finished search does nothing more.
    Continue(*searcher, seen, kAsync | Windows::DPENUMSESSIONS_STOPASYNC);
    Continue(*searcher, seen);
    EXPECT_EQ(seen.ends, 1);
    EXPECT_EQ(seen.sessions.size(), 1U);
}

TEST_F(SessionSearchTest, SearchersOnOneMachineEachFindTheHostFromAPortOfTheirOwn)
{
    // Two copies searching beside a host on one machine: neither takes a fixed port, so
    // neither keeps the other, nor the host, from its answers.
    HostWithPlayer(*host, HostDescription(), "Host");
    Session second = MakeSession();
    Seen seen;
    Seen secondSeen;
    const char loopback[] = "127.0.0.1";
    for (IDirectPlayImp4* searching : {searcher.get(), second.get()}) {
        searching->InitializeConnection(loopback, 0);
    }
    // One loop drives both searches, so they really overlap, and it ends only when each has found
    // the host.
    ASSERT_TRUE(ServeUntil({host.get()}, [&] {
        Continue(*searcher, seen);
        Continue(*second, secondSeen);
        return !seen.sessions.empty() && !secondSeen.sessions.empty();
    })) << seen.sessions.size() << " and " << secondSeen.sessions.size() << " sessions found";
    EXPECT_EQ(seen.sessions[0].name, "Loopback");
    EXPECT_EQ(secondSeen.sessions[0].name, "Loopback");
}

TEST_F(SessionSearchTest, OnlyAnAnswerToTheCurrentSearchOfThisGameIsKept)
{
    // The test itself takes the enumeration port here, so the fixture's `host` stays unopened.
    Datagrams fakeHost(Tarsk::SessionSearch::kEnumerationPort);
    ASSERT_TRUE(fakeHost.IsBound());
    const char address[] = "127.0.0.1";
    searcher->InitializeConnection(address, 0);
    const std::vector<Bytes> older = Requests(fakeHost);
    // A second call begins a new search with a new number, which makes the first number out of
    // date.
    searcher->InitializeConnection(address, 0);
    std::uint16_t searcherPort = 0;
    const std::vector<Bytes> current = Requests(fakeHost, &searcherPort);
    // The counts are asserted first because the lines below index the vectors.
    ASSERT_EQ(older.size(), 3U);
    ASSERT_EQ(current.size(), 3U);
    const std::string game = Tarsk::GetGameName();
    const Bytes head = Head(game, 0);
    // Each request is the head and a search number, three times the same.
    ASSERT_EQ(current[0].size(), head.size() + 4);
    EXPECT_TRUE(std::equal(head.begin(), head.end(), current[0].begin()));
    EXPECT_EQ(current[1], current[0]);
    EXPECT_EQ(current[2], current[0]);
    const Bytes olderNumber(older[0].end() - 4, older[0].end());
    const Bytes number(current[0].end() - 4, current[0].end());
    // With equal numbers the case of the older search would prove nothing.
    ASSERT_NE(olderNumber, number);

    struct Case {
        const char* what;
        Bytes answer;
        bool kept;
    };
    Bytes wrongKind = AnswerOf(game, number, 4000);
    // The last byte of the head is the kind; 2 is neither a request nor an answer.
    wrongKind[head.size() - 1] = 2;
    Bytes cut = AnswerOf(game, number, 4000);
    // One byte short, so the last word is incomplete.
    cut.resize(cut.size() - 1);
    // The order matters, since all cases feed one search: the refused answers come before any kept
    // one, and the repeat follows its original. The expected totals run 0, 0, 0, 0, 1, 1, 2.
    // Address and port together tell hosts apart, so port 4001 counts as a new session.
    const Case cases[] = {
        {"an answer to the older search", AnswerOf(game, olderNumber, 4000), false},
        {"another game's answer", AnswerOf(game + "X", number, 4000), false},
        {"another kind", wrongKind, false},
        {"an answer cut short", cut, false},
        {"the answer", AnswerOf(game, number, 4000), true},
        {"the same answer again", AnswerOf(game, number, 4000), false},
        {"the same host at another port", AnswerOf(game, number, 4001), true},
    };
    Seen seen;
    std::size_t expected = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fakeHost.SendTo(searcherPort, c.answer);
        expected += c.kept ? 1 : 0;
        // Polls for at least 100 ms even when nothing should be kept, so that an answer wrongly
        // accepted has time to show.
        for (int step = 0; step < 20; ++step) {
            Continue(*searcher, seen);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_EQ(seen.sessions.size(), expected);
        if (c.kept) {
            EXPECT_EQ(seen.sessions.back().name, "Raw");
            EXPECT_EQ(seen.sessions.back().address, htonl(INADDR_LOOPBACK));
        }
    }
    EXPECT_EQ(seen.sessions[0].port, 4000);
    EXPECT_EQ(seen.sessions[1].port, 4001);
}

TEST_F(SessionSearchTest, ANamedHostsRequestsGoToTheEnumerationPortAndItsPortIsWhereTheSessionOpens)
{
    struct Case {
        const char* address;
        std::uint16_t port;
    };
    // A port in the address becomes the session's port, and without one it is 25712. The last case
    // uses a host name instead of a numeric address.
    const Case cases[] = {{"127.0.0.1:4000", 4000}, {"127.0.0.1", 25712}, {"localhost:4001", 4001}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        Session named = MakeSession();
        {
            // The inner block closes this socket before the session hosts, because a host listens
            // for requests on the same port.
            Datagrams enumeration(Tarsk::SessionSearch::kEnumerationPort);
            ASSERT_TRUE(enumeration.IsBound());
            named->InitializeConnection(c.address, 0);
            EXPECT_EQ(Requests(enumeration).size(), 3U);
        }
        HostWithPlayer(*named, HostDescription(), "Named");
        Session looking = MakeSession();
        const char loopback[] = "127.0.0.1";
        looking->InitializeConnection(loopback, 0);
        Seen seen;
        ASSERT_TRUE(ServeUntil({named.get()}, [&] {
            Continue(*looking, seen);
            return !seen.sessions.empty();
        }));
        EXPECT_EQ(seen.sessions[0].port, c.port);
        Session joining = MakeSession();
        const Windows::DPSESSIONDESC2 join = JoinDescription(c.port);
        {
            // The join blocks until the host answers, so the host is served on another thread. The
            // block ends that thread before CloseServed starts its own; two at once would call
            // Service on one session concurrently.
            Served serving(*named);
            EXPECT_EQ(joining->Open(&join, Windows::DPOPEN_JOIN), 0);
        }
        CloseServed(*joining, *named);
    }
}

TEST_F(SessionSearchTest, AHostAnswersAWholeRequestOfItsGameAndNothingElse)
{
    HostWithPlayer(*host, HostDescription(), "Host");
    const std::string game = Tarsk::GetGameName();
    Bytes request = Head(game, 0);
    // Four different bytes, so that a host sending the number back in another byte order would be
    // noticed.
    const Bytes number{0xDE, 0xAD, 0xBE, 0xEF};
    request.insert(request.end(), number.begin(), number.end());
    Bytes noZero{'E'};
    noZero.insert(noZero.end(), game.begin(), game.end());
    struct Case {
        const char* what;
        Bytes datagram;
        bool answered;
    };
    // Each refused datagram breaks a single rule of a request; the one without a search number
    // still has three of its four bytes. The whole request comes last and also shows that the host
    // keeps answering after the bad ones.
    const Case cases[] = {
        {"no mark", Bytes(request.begin() + 1, request.end()), false},
        {"a game name without its zero", noZero, false},
        {"another game", [&] {
             Bytes other = Head(game + "X", 0);
             other.insert(other.end(), number.begin(), number.end());
             return other;
         }(),
         false},
        {"no search number", Bytes(request.begin(), request.end() - 1), false},
        {"an answer's kind", AnswerOf(game, number, 4000), false},
        {"nothing at all", Bytes{}, false},
        {"a whole request", request, true},
    };
    Datagrams asking;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        asking.SendTo(Tarsk::SessionSearch::kEnumerationPort, c.datagram);
        // Receive does not wait, so the host first gets its quarter of a second to answer.
        Settle({host.get()});
        const std::optional<Bytes> answer = asking.Receive();
        ASSERT_EQ(answer.has_value(), c.answered);
        if (c.answered) {
            // The head of an answer, the number's bytes as they came, and the session's port.
            const Bytes head = Head(game, 1);
            // Makes sure the bytes read below exist.
            ASSERT_GT(answer->size(), head.size() + 10);
            EXPECT_TRUE(std::equal(head.begin(), head.end(), answer->begin()));
            EXPECT_EQ(Bytes(answer->begin() + static_cast<std::ptrdiff_t>(head.size()),
                            answer->begin() + static_cast<std::ptrdiff_t>(head.size() + 4)),
                      number);
            // The port follows the number and one word, low byte first: 0x64 * 256 + 0x70 = 25712.
            EXPECT_EQ((*answer)[head.size() + 8], 0x70);
            EXPECT_EQ((*answer)[head.size() + 9], 0x64);
        }
    }
}

} // namespace
