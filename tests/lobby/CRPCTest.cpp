/** @file CRPCTest.cpp The remote calls' bytes and the endpoint that carries them, against a peer on loopback. */
#include "network/lobby/CRPC.h"

#include "LoopbackPeer.h"
#include "platform/shell/LogSink.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>

namespace {

using Bytes = std::vector<std::uint8_t>;

/// The receiver of the test's calls: notes each call it gets, in order.
class Recorder : public CQLIdentity {
public:
    void Number(UInteger4 value) { Note("number " + std::to_string(value.ToInteger())); }
    // Keeps eight characters and the full length, so that a text of thousands of characters stays
    // readable in a failure message.
    void Text(const char* text) { Note("text " + std::string(text).substr(0, 8) + " of " + std::to_string(std::string(text).size())); }
    void TwoTextsAndNumber(const char* first, char* second, UInteger4 value)
    {
        Note(std::string("texts ") + first + "," + second + "," + std::to_string(value.ToInteger()));
    }
    void Bare() { Note("bare"); }

    // Returns a copy made under the lock, since calls may still be arriving on the endpoint's
    // thread while the test compares.
    std::vector<std::string> Seen()
    {
        const std::lock_guard<std::mutex> hold(mutex_);
        return seen_;
    }
    /// Waits, bounded, until count calls came.
    bool WaitFor(std::size_t count)
    {
        // Gives up after 10000 sleeps of a millisecond, at least ten seconds, so a call that never
        // comes fails the test instead of hanging it.
        for (int i = 0; i < 10000; ++i) {
            if (Seen().size() >= count) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

private:
    void Note(std::string call)
    {
        const std::lock_guard<std::mutex> hold(mutex_);
        seen_.push_back(std::move(call));
    }

    std::mutex mutex_;
    std::vector<std::string> seen_;
};

/// The methods the test's handler table knows.
constexpr std::uint32_t kNumber = 1;
constexpr std::uint32_t kText = 12;
constexpr std::uint32_t kTexts = 20;
constexpr std::uint32_t kBare = 10;

/// An endpoint on a socket connected to a peer, the recorder registered as (3333, 666)
/// and the endpoint's own identity (3334, 7).
class CRPCTest : public testing::Test {
protected:
    // Identities and handlers are in place before Start, because from then on a received block may
    // be dispatched at any moment. The socket is connected before it too, as the threads of an
    // unconnected endpoint end at once.
    void SetUp() override
    {
        initIdentityRegistry({0, 0});
        recorder.SetIdParts(3333, 666);
        session.SetIdParts(3334, 7);
        // The table takes over the handler and deletes it when it is replaced or the table is
        // destroyed.
        CRPC::SetHandler(kNumber, new CRPC1<Recorder, UInteger4>(&Recorder::Number));
        CRPC::SetHandler(kText, new CRPC1<Recorder, const char*>(&Recorder::Text));
        CRPC::SetHandler(kTexts, new CRPC3<Recorder, const char*, char*, UInteger4>(&Recorder::TwoTextsAndNumber));
        CRPC::SetHandler(kBare, new CRPC0<Recorder>(&Recorder::Bare));
        ASSERT_EQ(1, socket.Connect(peer.Port(), "127.0.0.1"));
        ASSERT_TRUE(peer.Accept());
        ASSERT_EQ(1, endpoint.Start());
    }
    // Closing the socket is what ends a reader waiting for data, so it comes before the joins. The
    // handlers and the registry go last, when no thread can use them any more.
    void TearDown() override
    {
        socket.Close();
        endpoint.JoinReader();
        endpoint.JoinWriter();
        CRPC::DestroyHandlerTable();
        destroyIdentityRegistry();
    }

    /// A call as the server would send it: a little-endian header, then the arguments.
    static Bytes Call(IdentityKey to, std::uint32_t method, const Bytes& arguments, std::uint32_t length = 0)
    {
        Bytes call(24);
        // In order: length, sender type and number, receiver type and number, method. A length
        // other than 0 replaces the true one, which lets a test send a header that lies.
        const std::uint32_t words[6] = {length != 0 ? length : static_cast<std::uint32_t>(24 + arguments.size()), 3334, 1,
                                        to.type, to.number, method};
        for (int w = 0; w < 6; ++w) {
            for (int b = 0; b < 4; ++b) {
                // Lowest byte first: 3334 is 0x0D06 and goes out as 06 0D 00 00.
                call[w * 4 + b] = static_cast<std::uint8_t>(words[w] >> (8 * b));
            }
        }
        call.insert(call.end(), arguments.begin(), arguments.end());
        return call;
    }
    // The count is passed apart from the text so that a test can make the two disagree. A true
    // count includes the closing zero, so "Ann" has 4.
    static Bytes Text(const std::string& text, std::uint32_t count)
    {
        Bytes bytes = Number(count);
        bytes.insert(bytes.end(), text.begin(), text.end());
        bytes.push_back(0);
        return bytes;
    }

    Recorder recorder;
    CQLIdentity session;
    LoopbackPeer peer;
    Bsocket socket{0, 1, 10000};
    // Holds on to the socket, so it is declared after it and destroyed before it.
    CRPC endpoint{socket, 10000};
};

/// Catches the lines of the assertion report while it lives.
class AssertLines {
public:
    AssertLines()
    {
        // The earlier sink is kept for the destructor to put back; the new one captures this
        // object and must not be called once it is gone. The lock is there because lines may come
        // from the endpoint's threads.
        previous_ = Tarsk::SetLogSink([this](std::string_view line) {
            const std::lock_guard<std::mutex> hold(mutex_);
            lines_ += std::string(line) + "\n";
        });
    }
    ~AssertLines() { Tarsk::SetLogSink(previous_); }
    std::string Lines()
    {
        const std::lock_guard<std::mutex> hold(mutex_);
        return lines_;
    }

private:
    Tarsk::LogSink previous_;
    std::mutex mutex_;
    std::string lines_;
};

TEST_F(CRPCTest, ALoginOfAnnIsTheThirtyTwoBytesOfItsBlock)
{
    CRPC::Call(endpoint, session, session, 12, "Ann");
    // First the length text "32" with its zero, then the call: 0x20 for its 32 bytes, the key
    // (3334, 7) as sender and as receiver, method 12, the count 4 with its highest byte first, and
    // the text with its zero. That is 24 + 4 + 4 bytes.
    const Bytes expected{0x33, 0x32, 0x00,                                      //
                         0x20, 0x00, 0x00, 0x00, 0x06, 0x0D, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00, //
                         0x06, 0x0D, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00, 0x0C, 0x00, 0x00, 0x00, //
                         0x00, 0x00, 0x00, 0x04, 0x41, 0x6E, 0x6E, 0x00};
    EXPECT_EQ(expected, peer.Receive(expected.size()));
}

TEST_F(CRPCTest, ACallWithoutArgumentsIsTheHeaderAlone)
{
    CRPC::Call(endpoint, session, session, 10);
    const Bytes call = peer.ReceiveBlock();
    ASSERT_EQ(24u, call.size());
    EXPECT_EQ(Bytes({0x18, 0x00, 0x00, 0x00}), Bytes(call.begin(), call.begin() + 4));
    EXPECT_EQ(Bytes({0x0A, 0x00, 0x00, 0x00}), Bytes(call.begin() + 20, call.end()));
}

TEST_F(CRPCTest, NumbersGoMostSignificantFirstBehindALittleEndianHeader)
{
    CRPC::Call(endpoint, session, session, 22, "");
    CRPC::Call(endpoint, session, session, 13, 1u);
    const Bytes empty = peer.ReceiveBlock();
    // An empty text still takes five bytes: a count of 1 and the closing zero.
    EXPECT_EQ(Bytes({0x00, 0x00, 0x00, 0x01, 0x00}), Bytes(empty.begin() + 24, empty.end()));
    const Bytes one = peer.ReceiveBlock();
    EXPECT_EQ(Bytes({0x1C, 0x00, 0x00, 0x00}), Bytes(one.begin(), one.begin() + 4));
    EXPECT_EQ(Bytes({0x00, 0x00, 0x00, 0x01}), Bytes(one.begin() + 24, one.end()));
}

TEST_F(CRPCTest, EachBuilderMakesACallOfItsLength)
{
    const UInteger4 n(5);
    // Three texts of 2, 3 and 4 characters: 9 in all.
    CRPC::Call(endpoint, session, session, 1, n);
    CRPC::Call(endpoint, session, session, 22, "ab");
    CRPC::Call(endpoint, session, session, 17, n, n);
    CRPC::Call(endpoint, session, session, 20, "ab", "cde", n);
    CRPC::Call(endpoint, session, session, 0, "ab", "cde", n, "fghi");
    CRPC::Call(endpoint, session, session, 15, n, n, "ab", "cde", "fghi", n);
    CRPC::Call(endpoint, session, session, 15, n, n, "ab", "cde", "fghi", n, "");
    // A number adds 4 bytes to the 24 of the header; a text adds 4 for its count, its characters
    // and a zero. For "ab", "cde" and a number that is 24 + 7 + 8 + 4 = 43, written here as 38 +
    // 5.
    for (const std::size_t expected : {28u, 29u + 2, 32u, 38u + 5, 43u + 9, 51u + 9, 51u + 9 + 5}) {
        const Bytes call = peer.ReceiveBlock();
        ASSERT_EQ(expected, call.size());
        // The two low bytes of the length are enough, as these calls are all far shorter than
        // 65536 bytes.
        EXPECT_EQ(expected, call[0] + (call[1] << 8u));
    }
}

TEST_F(CRPCTest, ACallFromANullIdentityIsReportedAndSentAllTheSame)
{
    AssertLines report;
    const CQLIdentity nobody;
    CRPC::Call(endpoint, nobody, session, 1, 5u);
    const Bytes call = peer.ReceiveBlock();
    EXPECT_EQ(28u, call.size());
    // The report quotes the condition that failed, which tells this assertion from others.
    EXPECT_NE(std::string::npos, report.Lines().find("pFrom->IsCreated() && pTo->IsCreated()"));
}

TEST_F(CRPCTest, ACallOfAThousandBytesIsReportedAndSent)
{
    for (const std::size_t size : {999u, 1000u}) {
        SCOPED_TRACE(size);
        AssertLines report;
        // Header, count and closing zero take 24 + 4 + 1 = 29 bytes, so 970 characters make a call
        // of 999 bytes and 971 make one of 1000.
        CRPC::Call(endpoint, session, session, 22, std::string(size - 29, 'x').c_str());
        EXPECT_EQ(size, peer.ReceiveBlock().size());
        // Checks both directions: 1000 bytes must be reported and 999 must not.
        EXPECT_EQ(size == 1000, report.Lines().find("msbSize < 1000") != std::string::npos);
    }
}

TEST_F(CRPCTest, ReceivedCallsRunTheirHandlersOnTheReceiver)
{
    // 70000 does not fit in 16 bits, so reading only the two low bytes of the number would show.
    peer.Send(Block(Call({3333, 666}, kNumber, Number(70000))));
    peer.Send(Block(Call({3333, 666}, kTexts, Join({Text("Ann", 4), Text("", 1), Number(3)}))));
    peer.Send(Block(Call({3333, 666}, kBare, {})));
    ASSERT_TRUE(recorder.WaitFor(3));
    EXPECT_EQ((std::vector<std::string>{"number 70000", "texts Ann,,3", "bare"}), recorder.Seen());
}

TEST_F(CRPCTest, ABlockOfTheLimitIsDispatchedOneAboveStopsTheReaderUnreadThenTheWriter)
{
    // 24 + 4 + 9972: a text of 9971 characters fills 10000 bytes.
    peer.Send(Block(Call({3333, 666}, kText, Text(std::string(9971, 'y'), 9972))));
    ASSERT_TRUE(recorder.WaitFor(1));
    EXPECT_EQ("text yyyyyyyy of 9971", recorder.Seen()[0]);

    const Bytes tooLong = Call({3333, 666}, kText, Text(std::string(9972, 'z'), 9973));
    peer.Send(Block(tooLong));
    // The join returns only once the reader has ended, which leaves the test as the only one
    // reading from the socket below.
    EXPECT_EQ(1, endpoint.JoinReader());
    EXPECT_EQ(1, endpoint.JoinWriter());
    // Nothing of the refused call was read: it waits on the socket whole.
    Bytes rest(tooLong.size());
    // The length text has been consumed, so what waits is the call itself, 24 + 4 + 9973 = 10001
    // bytes.
    ASSERT_EQ(static_cast<int>(rest.size()), socket.ReceiveExact(rest.data(), static_cast<int>(rest.size())));
    EXPECT_EQ(tooLong, rest);
    EXPECT_EQ(1u, recorder.Seen().size());
}

TEST_F(CRPCTest, CallsThatReachNoHandlerOrDoNotFitAreDropped)
{
    // Registered, but a plain CQLIdentity and not a Recorder, so a handler for Recorder methods
    // must not run on it.
    CQLIdentity plain;
    plain.SetIdParts(3334, 5);
    // The cut and miscounted calls go to a valid receiver and method, so only their arguments can
    // be the reason for dropping them. "Ann" counted as 3 ends on a letter instead of the zero; a
    // count of 40 runs past the block; 0xFFFFFFFF added to the 4 bytes of the count would wrap to
    // 3 in 32 bits and seem to fit.
    const struct {
        const char* what;
        Bytes call;
    } dropped[] = {
        {"an unregistered receiver", Call({3333, 667}, kNumber, Number(1))},
        {"method 8", Call({3333, 666}, 8, Number(1))},
        {"method 9", Call({3333, 666}, 9, Number(1))},
        {"method 24", Call({3333, 666}, 24, Number(1))},
        {"a method without handler", Call({3333, 666}, 2, Number(1))},
        {"a receiver of another class", Call({3334, 5}, kNumber, Number(1))},
        {"fewer bytes than a header", Bytes(23, 0)},
        {"a number cut short", Call({3333, 666}, kNumber, {0, 0, 1})},
        {"a second text counted past the end", Call({3333, 666}, kTexts, Join({Text("Ann", 4), Text("Bo", 40), Number(3)}))},
        {"a text not ending at its count", Call({3333, 666}, kTexts, Join({Text("Ann", 3), Text("Bo", 3), Number(3)}))},
        {"a text counted 0", Call({3333, 666}, kText, Number(0))},
        {"a huge count", Call({3333, 666}, kText, Text("Ann", 0xFFFFFFFFu))},
    };
    for (const auto& bad : dropped) {
        peer.Send(Block(bad.call));
    }
    // Calls are handled in the order they came: once this one ran, every bad one was seen.
    peer.Send(Block(Call({3333, 666}, kNumber, Number(42))));
    ASSERT_TRUE(recorder.WaitFor(1));
    EXPECT_EQ((std::vector<std::string>{"number 42"}), recorder.Seen());
}

TEST_F(CRPCTest, TheHeadersLengthDoesNotBoundAReceivedCall)
{
    // The header claims 7 bytes while the call has 28. It still runs, because the block's own
    // length decides how much there is.
    peer.Send(Block(Call({3333, 666}, kNumber, Number(9), 7)));
    ASSERT_TRUE(recorder.WaitFor(1));
    EXPECT_EQ("number 9", recorder.Seen()[0]);
}

TEST_F(CRPCTest, CallsPostedFromThreeThreadsLeaveInTheOrderTheyWereQueued)
{
    std::mutex postLock;
    std::vector<std::uint32_t> queued;
    std::vector<std::thread> posters;
    for (std::uint32_t t = 0; t < 3; ++t) {
        posters.emplace_back([&, t] {
            for (std::uint32_t i = 0; i < 30; ++i) {
                // Posting and noting happen under one lock; otherwise another thread could post in
                // between and the noted order would differ from the queue's.
                const std::lock_guard<std::mutex> hold(postLock);
                // Gives each thread its own range, 0 to 29, 100 to 129 and 200 to 229, so a value
                // names its poster and its turn.
                CRPC::Call(endpoint, session, session, 13, t * 100 + i);
                queued.push_back(t * 100 + i);
            }
        });
    }
    for (std::thread& poster : posters) {
        poster.join();
    }
    for (const std::uint32_t expected : queued) {
        const Bytes call = peer.ReceiveBlock();
        ASSERT_EQ(28u, call.size());
        // The number fills bytes 24 to 27, highest first, and the largest value is 229, so the
        // last two bytes hold all of it.
        EXPECT_EQ(expected, (call[26] << 8u) | call[27]);
    }
}

TEST_F(CRPCTest, TheServerClosingEndsBothThreads)
{
    CRPC::Call(endpoint, session, session, 13, 1u);
    EXPECT_EQ(28u, peer.ReceiveBlock().size());
    peer.CloseConnection();
    EXPECT_EQ(1, endpoint.JoinReader());
    EXPECT_EQ(1, endpoint.JoinWriter());
    // A thread can be joined once; after that there is nothing to wait for and the answer is 0.
    EXPECT_EQ(0, endpoint.JoinReader());
}

TEST_F(CRPCTest, APostWithAHeaderClaimingMoreThanItHoldsIsDroppedUnsent)
{
    testing::internal::CaptureStderr();
    // The header claims 40 bytes where 24 + 4 = 28 exist. The second message, of 10 bytes, is
    // shorter than a header.
    endpoint.PostMessage(Call({3334, 7}, 13, Number(1), 40));
    endpoint.PostMessage(Bytes(10, 0));
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_NE(std::string::npos, report.find("call length beyond its bytes"));
    // Posted last and yet the first block to arrive: its final byte is 2 and not 1, so neither
    // message before it was sent.
    CRPC::Call(endpoint, session, session, 13, 2u);
    const Bytes call = peer.ReceiveBlock();
    ASSERT_EQ(28u, call.size());
    EXPECT_EQ(2, call[27]);
}

/// A handler that tells when it is deleted.
class CountedHandler : public CHandler {
public:
    explicit CountedHandler(int& deleted) : deleted_(deleted) {}
    ~CountedHandler() override { ++deleted_; }
    bool ArgumentsFit(const std::uint8_t*, std::size_t) const override { return true; }
    void Invoke(CQLIdentity*, std::uint8_t*) override {}

private:
    // Refers to the test's counter, which must therefore outlive the handler's stay in the table.
    int& deleted_;
};

TEST(CRPCHandlerTableTest, HandlersAreDeletedWhenReplacedOrTheTableIsDestroyed)
{
    int deleted = 0;
    CRPC::SetHandler(3, new CountedHandler(deleted));
    CRPC::SetHandler(3, new CountedHandler(deleted));
    EXPECT_EQ(1, deleted);
    CRPC::SetHandler(23, new CountedHandler(deleted));
    // The table has no place for 24 and deletes the handler at once, which raises the count from 1
    // to 2. The handlers at 3 and 23 remain until the table is destroyed, giving 4.
    CRPC::SetHandler(24, new CountedHandler(deleted));
    EXPECT_EQ(2, deleted);
    CRPC::DestroyHandlerTable();
    EXPECT_EQ(4, deleted);
}

TEST(CRPCStartTest, EachThreadKnowsItsRoleOnEveryStart)
{
    initIdentityRegistry({0, 0});
    CQLIdentity session;
    session.SetIdParts(3334, 1);
    LoopbackPeer peer;
    // Whether two new threads could mix up their roles depends on scheduling, so one start would
    // prove little. Socket and endpoint are new in each round; only the listening peer and the
    // session stay.
    for (int start = 0; start < 100; ++start) {
        SCOPED_TRACE(start);
        Bsocket socket(0, 1, 10000);
        CRPC endpoint(socket, 10000);
        ASSERT_EQ(1, socket.Connect(peer.Port(), "127.0.0.1"));
        ASSERT_TRUE(peer.Accept());
        ASSERT_EQ(1, endpoint.Start());
        // The writer sends, and the reader ends on the peer's close and stops the writer.
        CRPC::Call(endpoint, session, session, 13, static_cast<std::uint32_t>(start));
        ASSERT_EQ(28u, peer.ReceiveBlock().size());
        peer.CloseConnection();
        ASSERT_EQ(1, endpoint.JoinReader());
        ASSERT_EQ(1, endpoint.JoinWriter());
    }
    destroyIdentityRegistry();
}

TEST(CRPCStartTest, AnEndpointOnAnUnconnectedSocketStartsAndEndsAtOnce)
{
    Bsocket socket(0, 1, 10000);
    CRPC endpoint(socket, 10000);
    // Before Start there is no thread to join.
    EXPECT_EQ(0, endpoint.JoinReader());
    EXPECT_EQ(1, endpoint.Start());
    // Without a connection the reader has nothing to wait on and stops the writer as it ends, so
    // both joins return instead of hanging.
    EXPECT_EQ(1, endpoint.JoinReader());
    EXPECT_EQ(1, endpoint.JoinWriter());
}

} // namespace
