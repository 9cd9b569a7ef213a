/** @file BsocketTest.cpp The lobby's TCP socket and its blocks, against a peer on loopback. */
#include "network/lobby/Bsocket.h"

#include "LoopbackPeer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/socket.h>
#include <thread>

namespace {

// Runs a waiting TCP socket, and the blocks sent over it, against real descriptors, so that
// closing, waking and short data show up as the system delivers them. A block is its length as
// decimal text, a zero byte and then the payload; several tests spell these bytes out by hand for
// one end, so that sender and receiver are checked apart from each other. Most tests start from a
// Connection, whose two ends are already joined. Those that follow a descriptor past Close note
// its number first, because the socket answers -1 afterwards.
std::vector<std::uint8_t> Bytes(const std::string& text)
{
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

/// A socket connected to a fresh peer, as every lobby socket is made.
struct Connection {
    // Declared before the socket, so the peer exists when the constructor asks for its port and
    // outlives the socket on destruction.
    LoopbackPeer peer;
    Bsocket socket{0, 1, 10000};

    Connection()
    {
        // One thread can connect and then accept, since the system completes the handshake for a
        // listening socket on its own. EXPECT is used because gtest's fatal ASSERT macros cannot
        // stand in a constructor.
        EXPECT_EQ(1, socket.Connect(peer.Port(), "127.0.0.1"));
        EXPECT_TRUE(peer.Accept());
    }
};

TEST(BsocketTest, ATwentyEightByteBlockGoesAsItsLengthTextAZeroAndItsBytes)
{
    Connection connection;
    std::vector<std::uint8_t> payload(28);
    for (std::size_t i = 0; i < payload.size(); ++i) {
        payload[i] = static_cast<std::uint8_t>(0xA0 + i);
    }
    ASSERT_TRUE(SendBlock(connection.socket, payload.data(), 28));
    // The characters "2" and "8" with their zero byte; together with the 28 payload bytes that
    // makes the 31 asked of the peer.
    std::vector<std::uint8_t> expected{0x32, 0x38, 0x00};
    expected.insert(expected.end(), payload.begin(), payload.end());
    EXPECT_EQ(expected, connection.peer.Receive(31));
}

TEST(BsocketTest, TheLengthTextMayHoldTwentyNineCharactersNotThirty)
{
    struct Case {
        std::string lengthText;
        bool accepted;
    };
    // Leading zeros keep the value at 5, so only the number of characters differs: 28 + 1 = 29 is
    // taken, 29 + 1 = 30 is refused although the length it names is valid.
    const Case cases[] = {
        {std::string(28, '0') + "5", true},
        {std::string(29, '0') + "5", false},
        {"5", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lengthText);
        Connection connection;
        std::vector<std::uint8_t> sent = Bytes(c.lengthText);
        sent.push_back(0);
        const std::vector<std::uint8_t> payload = Bytes("abcde");
        sent.insert(sent.end(), payload.begin(), payload.end());
        connection.peer.Send(sent);
        std::vector<std::uint8_t> received;
        ASSERT_EQ(c.accepted, ReceiveBlock(connection.socket, 10000, received));
        if (c.accepted) {
            EXPECT_EQ(payload, received);
        }
    }
}

TEST(BsocketTest, ALengthOutOfRangeIsRefusedBeforeThePayloadIsRead)
{
    // Below the range twice, one above the limit of 10000, and a number too large for 64 bits,
    // which must be refused rather than wrap to a small length.
    for (const std::string length : {"0", "-5", "10001", "99999999999999999999"}) {
        SCOPED_TRACE(length);
        Connection connection;
        std::vector<std::uint8_t> sent = Bytes(length);
        sent.push_back(0);
        const std::vector<std::uint8_t> payload = Bytes("WXYZ");
        sent.insert(sent.end(), payload.begin(), payload.end());
        connection.peer.Send(sent);
        std::vector<std::uint8_t> received;
        EXPECT_FALSE(ReceiveBlock(connection.socket, 10000, received));
        // The payload still waits on the connection, untouched.
        std::uint8_t rest[4] = {};
        // Had any of the four bytes been taken with the refused length, this call would wait for
        // bytes that never come.
        ASSERT_EQ(4, connection.socket.ReceiveExact(rest, 4));
        EXPECT_EQ(payload, std::vector<std::uint8_t>(rest, rest + 4));
    }
}

TEST(BsocketTest, ABlockOfTheLimitIsTakenWhole)
{
    Connection connection;
    std::vector<std::uint8_t> payload(10000);
    for (std::size_t i = 0; i < payload.size(); ++i) {
        // The values wrap at 256 and repeat only every 256 bytes, so a piece lost or shifted by
        // less than that changes the comparison.
        payload[i] = static_cast<std::uint8_t>(i * 7);
    }
    connection.peer.Send(Block(payload));
    std::vector<std::uint8_t> received;
    ASSERT_TRUE(ReceiveBlock(connection.socket, 10000, received));
    EXPECT_EQ(payload, received);
}

/// Whether the descriptor number is still open in this process.
bool IsOpen(int descriptor)
{
    // F_GETFD only reads the descriptor's flags and fails for a closed number. The system may hand
    // the number out again, so the answer counts only until something else is opened.
    return fcntl(descriptor, F_GETFD) != -1;
}

TEST(BsocketTest, ClosingTwiceAnswersMinusOneTheSecondTime)
{
    Connection connection;
    const int descriptor = connection.socket.GetSocket();
    EXPECT_EQ(0, connection.socket.Close());
    EXPECT_FALSE(IsOpen(descriptor));
    EXPECT_EQ(Bsocket::kClosed, connection.socket.GetState());
    EXPECT_EQ(-1, connection.socket.GetSocket());
    // The second close finds no descriptor and says so, but leaves the state at kClosed.
    EXPECT_EQ(-1, connection.socket.Close());
    EXPECT_EQ(Bsocket::kClosed, connection.socket.GetState());
    EXPECT_TRUE(connection.peer.PeerClosed());
}

TEST(BsocketTest, ANewSocketHasNothingToClose)
{
    Bsocket socket(0, 1, 10000);
    // Same answer as a second close, yet the socket stays kNew and no error is recorded: having
    // nothing to close does not count as a failure.
    EXPECT_EQ(-1, socket.Close());
    EXPECT_EQ(Bsocket::kNew, socket.GetState());
    EXPECT_EQ(Bsocket::kNoError, socket.GetLastError());
}

TEST(BsocketTest, ConnectingToPortZeroReportsItAndFailsWithTheSocketCreated)
{
    Bsocket socket(0, 1, 10000);
    testing::internal::CaptureStderr();
    const int result = socket.Connect(0, "127.0.0.1");
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_EQ(-1, result);
    EXPECT_EQ(Bsocket::kCreated, socket.GetState());
    EXPECT_NE(std::string::npos, report.find("Port not set to valid portnumber! (Port is zero)\n"));
    EXPECT_NE(Bsocket::kNoError, socket.GetLastError());
    // The descriptor stays open until the close.
    EXPECT_NE(-1, socket.GetSocket());
    EXPECT_EQ(0, socket.Close());
}

TEST(BsocketTest, AHostNameIsLookedUp)
{
    LoopbackPeer peer;
    Bsocket socket(0, 1, 10000);
    ASSERT_EQ(1, socket.Connect(peer.Port(), "localhost"));
    EXPECT_EQ(Bsocket::kConnected, socket.GetState());
    // The name is kept as it was passed, not as the address it resolved to.
    EXPECT_EQ("localhost", socket.GetHost());
    EXPECT_TRUE(peer.Accept());
}

TEST(BsocketTest, ClosingOnAnotherThreadEndsAWaitingReceive)
{
    Connection connection;
    // Starts as true so that the check fails unless the reader stored a refusal. A plain bool is
    // enough because it is read only after the join.
    bool received = true;
    std::thread reader([&] {
        std::vector<std::uint8_t> payload;
        received = ReceiveBlock(connection.socket, 10000, payload);
    });
    const int descriptor = connection.socket.GetSocket();
    // The reader may be waiting or not yet have begun: either way it must end, and the
    // descriptor be closed once it let go.
    EXPECT_EQ(0, connection.socket.Close());
    reader.join();
    EXPECT_FALSE(received);
    EXPECT_FALSE(IsOpen(descriptor));
}

/// Waits, bounded, until the thread of the given id sleeps in the system.
bool WaitUntilAsleep(pid_t thread)
{
    // The stat line gives the thread's id, its name in parentheses and then a state letter, where
    // S means an interruptible sleep.
    const std::string path = "/proc/self/task/" + std::to_string(thread) + "/stat";
    for (int i = 0; i < 10000; ++i) {
        std::ifstream stat(path);
        std::string line;
        std::getline(stat, line);
        // Searched from the end because the name itself may hold parentheses or spaces. In "12 (a)
        // b) S 1" the last ") " is the one before S, which stands two characters further on. An
        // unreadable file gives an empty line and another try.
        const std::size_t state = line.rfind(") ");
        if (state != std::string::npos && line[state + 2] == 'S') {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

TEST(BsocketTest, ASocketClosedWhileAReceiveWaitsIsClosedWhenTheReceiveEnds)
{
    Connection connection;
    // Zero stands for "not started yet". The reader stores its system thread id, which is what
    // /proc lists; std::thread's own id would not do.
    std::atomic<pid_t> readerThread{0};
    bool received = true;
    std::thread reader([&] {
        readerThread = gettid();
        std::vector<std::uint8_t> payload;
        received = ReceiveBlock(connection.socket, 10000, payload);
    });
    while (readerThread == 0) {
        std::this_thread::yield();
    }
    // Makes sure that Close meets a receive already waiting, the case the previous test leaves to
    // chance.
    ASSERT_TRUE(WaitUntilAsleep(readerThread));
    const int descriptor = connection.socket.GetSocket();
    EXPECT_EQ(0, connection.socket.Close());
    reader.join();
    EXPECT_FALSE(received);
    EXPECT_FALSE(IsOpen(descriptor));
    EXPECT_EQ(-1, connection.socket.Close());
}

TEST(BsocketTest, ALargeSendArrivesInOrderEachByteOnce)
{
    Connection connection;
    // Four megabytes are more than the socket buffers normally take, so the send has to wait for
    // the peer to read; hence the peer's own thread.
    std::vector<std::uint8_t> bytes(4 << 20);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The pattern starts 0, 16, 32 and repeats only every 2048 bytes, which makes swapped or
        // doubled pieces visible.
        bytes[i] = static_cast<std::uint8_t>((i * 131) >> 3);
    }
    std::vector<std::uint8_t> arrived;
    // Asks for one byte more than is sent, so that a surplus byte would be caught. The read
    // therefore ends only when the socket closes below, and joining before that close would hang.
    std::thread peer([&] { arrived = connection.peer.Receive(bytes.size() + 1); });
    EXPECT_EQ(static_cast<int>(bytes.size()), connection.socket.SendAll(bytes.data(), static_cast<int>(bytes.size())));
    connection.socket.Close();
    peer.join();
    EXPECT_TRUE(arrived == bytes);
}

TEST(BsocketTest, APeerThatClosedEndsTheReceivesWithWhatCame)
{
    Connection connection;
    connection.peer.Send(Bytes("ab"));
    connection.peer.CloseConnection();
    std::uint8_t buffer[4] = {};
    // A stream that ends early gives the count that came, here 2 of 4, while a text that never
    // meets its end character gives -1.
    EXPECT_EQ(2, connection.socket.ReceiveExact(buffer, 4));
    char text[8] = {};
    EXPECT_EQ(-1, connection.socket.ReceiveUntil(text, 8, '\0'));
}

TEST(BsocketTest, SendingToAPeerThatWentAwayFailsWithoutEndingTheProgram)
{
    Connection connection;
    connection.peer.CloseConnection();
    std::vector<std::uint8_t> bytes(1 << 20, 0x55);
    int sent = static_cast<int>(bytes.size());
    // The first sends may still be taken by the system; a later one meets the closed peer.
    for (int attempt = 0; attempt < 50 && sent == static_cast<int>(bytes.size()); ++attempt) {
        // Writing to a closed connection raises SIGPIPE by default, which would end the whole test
        // program; getting past this loop is part of what is tested.
        sent = connection.socket.SendAll(bytes.data(), static_cast<int>(bytes.size()));
    }
    EXPECT_LT(sent, static_cast<int>(bytes.size()));
}

TEST(BsocketTest, CallsOnASocketWithoutConnectionFailAndKeepTheReason)
{
    // A fresh socket for each call, so that an error found was set by that call and not left by
    // the one before.
    Bsocket socket(0, 1, 10000);
    std::uint8_t buffer[4] = {};
    char text[8] = {};
    EXPECT_EQ(0, socket.ReceiveExact(buffer, 4));
    EXPECT_EQ(EBADF, socket.GetLastError());
    Bsocket second(0, 1, 10000);
    EXPECT_EQ(-1, second.ReceiveUntil(text, 8, '\0'));
    EXPECT_EQ(EBADF, second.GetLastError());
    Bsocket third(0, 1, 10000);
    EXPECT_EQ(0, third.SendAll(buffer, 4));
    EXPECT_EQ(EBADF, third.GetLastError());
}

TEST(BsocketTest, ReconnectingLeavesTheOldPeerForTheNewOne)
{
    Connection connection;
    LoopbackPeer next;
    // Success is 0 here, whereas Connect answers 1.
    EXPECT_EQ(0, connection.socket.Reconnect(next.Port(), "127.0.0.1"));
    EXPECT_TRUE(connection.peer.PeerClosed());
    ASSERT_TRUE(next.Accept());
    EXPECT_EQ(Bsocket::kConnected, connection.socket.GetState());
    EXPECT_EQ(next.Port(), connection.socket.GetPort());
    ASSERT_TRUE(SendBlock(connection.socket, "hi", 2));
    EXPECT_EQ(Bytes("hi"), next.ReceiveBlock());
}

TEST(BsocketTest, AnAttachedDescriptorIsAConnection)
{
    int ends[2] = {-1, -1};
    // Gives two ends that are connected from the start, so neither a port nor an accept is needed.
    ASSERT_EQ(0, socketpair(AF_UNIX, SOCK_STREAM, 0, ends));
    Bsocket socket(0, 1, 10000);
    socket.Attach(ends[0]);
    EXPECT_EQ(Bsocket::kConnected, socket.GetState());
    EXPECT_EQ(ends[0], socket.GetSocket());
    const std::uint8_t block[] = {'3', 0, 'a', 'b', 'c'};
    ASSERT_EQ(5, static_cast<int>(send(ends[1], block, sizeof block, 0)));
    std::vector<std::uint8_t> payload;
    ASSERT_TRUE(ReceiveBlock(socket, 10000, payload));
    EXPECT_EQ(Bytes("abc"), payload);
    close(ends[1]);
}

} // namespace
