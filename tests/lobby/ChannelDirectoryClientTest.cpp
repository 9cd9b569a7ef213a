/** @file ChannelDirectoryClientTest.cpp The channel directory's two questions, asked of a scripted directory on loopback. */
#include "network/lobby/ChannelDirectoryClient.h"

#include "LoopbackPeer.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace {

using Bytes = std::vector<std::uint8_t>;

/// A text as the directory sends it: the count with its 0 byte, then the characters and a 0.
Bytes Text(const std::string& text)
{
    // The range runs one past the characters to take in the closing 0, which the count therefore
    // includes: "hello" goes out as the count 6, and an empty text as the count 1 followed by a
    // lone 0.
    return Block(Bytes(text.c_str(), text.c_str() + text.size() + 1));
}

/// A directory that answers one question: it takes the request's bytes, sends the
/// scripted answer and hangs up.
class ScriptedDirectory {
public:
    // The lambda takes its own copies of the size and the answer, because the thread goes on using
    // them after the constructor has returned.
    ScriptedDirectory(std::size_t requestSize, Bytes answer)
        : thread_([this, requestSize, answer] {
              if (peer_.Accept()) {
                  request_ = peer_.Receive(requestSize);
                  peer_.Send(answer);
                  // Hanging up is what lets a client that was sent a short answer see the end of
                  // the stream instead of waiting for the rest.
                  peer_.CloseConnection();
              }
          })
    {
    }
    ~ScriptedDirectory()
    {
        // A test that called Request() has already joined the thread, and joining twice throws; a
        // test that did not must still be joined here, since destroying a running std::thread ends
        // the process.
        if (thread_.joinable()) {
            thread_.join();
        }
    }

    std::uint32_t Port() const { return static_cast<std::uint32_t>(peer_.Port()); }
    /// What the client asked, once it has been answered.
    Bytes Request()
    {
        // The join makes request_ complete and readable from this thread. Call this once at most,
        // and after the client has asked its question, or there is nothing to wait for.
        thread_.join();
        return request_;
    }

private:
    LoopbackPeer peer_;
    Bytes request_;
    // Declared last so that peer_ and request_ are built before the thread starts to use them.
    std::thread thread_;
};

// The request of a list for the game "hello": code 3, then the text.
const Bytes kListRequest{0, 0, 0, 3, 0x36, 0x00, 0x68, 0x65, 0x6C, 0x6C, 0x6F, 0x00};

TEST(ChannelDirectoryClientTest, AListOfNoChannelsIsEmptyAndAnswered)
{
    ScriptedDirectory directory(kListRequest.size(), Join({Number(0), Number(0)}));
    // The old entry shows that the client empties the caller's vector rather than adding to it.
    std::vector<std::string> names{"stale"};
    EXPECT_EQ(0, getChannelList("127.0.0.1", directory.Port(), "hello", names));
    EXPECT_TRUE(names.empty());
    EXPECT_EQ(kListRequest, directory.Request());
}

TEST(ChannelDirectoryClientTest, TheNamesComeInTheirOrder)
{
    // The second text has no characters but is still a counted name, so it has to show up as an
    // empty entry and not be skipped.
    ScriptedDirectory directory(kListRequest.size(), Join({Number(0), Number(2), Text("North"), Text("")}));
    std::vector<std::string> names;
    EXPECT_EQ(0, getChannelList("127.0.0.1", directory.Port(), "hello", names));
    EXPECT_EQ((std::vector<std::string>{"North", ""}), names);
}

// The result is 1, yet the vector is not emptied: a caller that gets a failure may still hold the
// names read so far.
TEST(ChannelDirectoryClientTest, ABrokenNameEndsTheListKeepingTheNamesBeforeIt)
{
    const struct {
        const char* what;
        Bytes name;
    } broken[] = {
        {"a length of 101", Join({Bytes{'1', '0', '1', 0}, Bytes(100, 'a'), Bytes{0}})},
        {"a length of 5 whose fifth byte is not 0", Bytes{'5', 0, 'a', 'b', 'c', 'd', 'e'}},
        {"a length of 0", Bytes{'0', 0}},
        {"a name cut short", Bytes{'5', 0, 'a', 'b'}},
    };
    for (const auto& c : broken) {
        SCOPED_TRACE(c.what);
        // The broken name stands between two good ones. "South" must not appear, since the client
        // stops reading at the first bad name.
        ScriptedDirectory directory(kListRequest.size(), Join({Number(0), Number(3), Text("North"), c.name, Text("South")}));
        std::vector<std::string> names;
        EXPECT_EQ(1, getChannelList("127.0.0.1", directory.Port(), "hello", names));
        EXPECT_EQ((std::vector<std::string>{"North"}), names);
    }
}

TEST(ChannelDirectoryClientTest, AListCutShortBeforeItsCountFails)
{
    // The answers are 0, 4 and 6 bytes long: nothing at all, the first number alone, and the first
    // number with half of the count.
    for (const Bytes& answer : {Bytes{}, Number(0), Join({Number(0), Bytes{0, 0}})}) {
        SCOPED_TRACE(answer.size());
        ScriptedDirectory directory(kListRequest.size(), answer);
        std::vector<std::string> names;
        EXPECT_EQ(1, getChannelList("127.0.0.1", directory.Port(), "hello", names));
        EXPECT_TRUE(names.empty());
    }
}

// With its closing 0 this name has a length of 100, one below the 101 that the broken names above
// include.
TEST(ChannelDirectoryClientTest, ANameOfNinetyNineCharactersIsTaken)
{
    const std::string longest(99, 'n');
    ScriptedDirectory directory(kListRequest.size(), Join({Number(0), Number(1), Text(longest)}));
    std::vector<std::string> names;
    EXPECT_EQ(0, getChannelList("127.0.0.1", directory.Port(), "hello", names));
    EXPECT_EQ((std::vector<std::string>{longest}), names);
}

TEST(ChannelDirectoryClientTest, ALookupComesBackWithWhateverStatusAddressAndPortTheDirectoryGave)
{
    // Code 1, the game "hello", the channel "Main".
    const Bytes request = Join({Number(1), Text("hello"), Text("Main")});
    // A status other than 0 does not blank the rest: the client hands over the address and port
    // beside a 5 just as it does beside a 0.
    for (const std::uint32_t status : {0u, 5u}) {
        SCOPED_TRACE(status);
        ScriptedDirectory directory(request.size(), Join({Number(status), Text("10.1.2.3"), Number(34001)}));
        const ChannelLocation location = lookupChannel("127.0.0.1", directory.Port(), "hello", "Main");
        EXPECT_EQ(status, location.getStatus());
        EXPECT_EQ("10.1.2.3", location.getIP());
        EXPECT_EQ(34001u, location.getPort());
        EXPECT_EQ(request, directory.Request());
    }
}

TEST(ChannelDirectoryClientTest, ALookupCutShortIsStatusThreeWithNoAddress)
{
    // The first answer stops before the port, the second has an address whose last byte is not 0.
    // Both began with status 0, which the 3 replaces, and the address that did arrive whole in the
    // first is dropped too.
    for (const Bytes& answer : {Join({Number(0), Text("10.1.2.3")}), Join({Number(0), Bytes{'5', 0, 'a', 'b', 'c', 'd', 'e'}})}) {
        // The request is 4 bytes of code, 8 for "hello" (the count 6, a 0, six bytes) and 7 for
        // "Main" (the count 5, a 0, five bytes).
        ScriptedDirectory directory(4 + 8 + 7, answer);
        const ChannelLocation location = lookupChannel("127.0.0.1", directory.Port(), "hello", "Main");
        EXPECT_EQ(3u, location.getStatus());
        EXPECT_EQ("", location.getIP());
        EXPECT_EQ(0u, location.getPort());
    }
}

TEST(ChannelDirectoryClientTest, AnUnreachableDirectoryGivesAnEmptyListAndStatusOne)
{
    // Declared outside the block because the number has to outlive the peer, whose end frees the
    // port.
    std::uint32_t port = 0;
    {
        // A port that was just free: nobody listens on it any more.
        LoopbackPeer gone;
        port = static_cast<std::uint32_t>(gone.Port());
    }
    std::vector<std::string> names{"stale"};
    EXPECT_EQ(1, getChannelList("127.0.0.1", port, "hello", names));
    EXPECT_TRUE(names.empty());
    const ChannelLocation location = lookupChannel("127.0.0.1", port, "hello", "Main");
    // Status 1 means no connection, as against the 3 of an answer that broke off.
    EXPECT_EQ(1u, location.getStatus());
    EXPECT_EQ("", location.getIP());
    EXPECT_EQ(0u, location.getPort());
}

} // namespace
