/** @file StreamTest.cpp The kit's byte streams: files, and the scrambling converter behind "scry". */
#include "platform/stream/SFile.h"
#include "platform/stream/SimpleStreamCrypt.h"
#include "platform/stream/StreamErrors.h"

#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Reads the raw bytes past the kit's own streams, so the tests see what really lies on disk. A
// file that cannot be opened gives an empty list.
std::vector<std::uint8_t> FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Writes payload through a scrambling stream over a new file.
void WriteScrambled(const std::string& path, const std::vector<std::uint8_t>& payload)
{
    Tarsk::SimpleStreamCrypt crypt;
    crypt.Attach(std::make_unique<Tarsk::SFile>(path.c_str(), 'w'));
    std::size_t written = 0;
    crypt.Write(payload.data(), payload.size(), &written);
    // The count covers the caller's bytes only; the four bytes of the signature are not in it.
    EXPECT_EQ(written, payload.size());
}

} // namespace

TEST(StreamTest, AScrambledFileStartsWithItsSignatureAndReadsBackThroughTheRecognisingOpen)
{
    // Made before any file, since the tests go on to use bare names such as "s.bin" inside it.
    TempDataFolder folder;
    // 19 bytes, more than two rounds of the eight key bytes, with small, large and zero values
    // among them.
    const std::vector<std::uint8_t> payload = {0, 1, 2, 3, 'h', 'e', 'l', 'l', 'o', 255, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    WriteScrambled("s.bin", payload);

    const std::vector<std::uint8_t> bytes = FileBytes("s.bin");
    ASSERT_EQ(bytes.size(), payload.size() + 4);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "scry");
    // The key byte of each position is the same eight positions on, and it turns.
    for (std::size_t i = 0; i + 8 < payload.size(); ++i) {
        // Scrambled byte XOR plain byte gives the key byte. One byte turned by one bit per
        // position is back where it began after eight.
        EXPECT_EQ(bytes[4 + i] ^ payload[i], bytes[4 + i + 8] ^ payload[i + 8]) << i;
    }
    // A key byte of all equal bits would stay the same when turned and would pass the check above,
    // so two neighbours must differ.
    EXPECT_NE(bytes[4] ^ payload[0], bytes[5] ^ payload[1]);
    // A key byte turned left by one bit is the next one.
    const std::uint8_t first = bytes[4] ^ payload[0];
    // The top bit comes back in at the bottom: 0x81 becomes 0x03. The shift is done in int, and
    // the cast drops the bit that went past the eighth.
    EXPECT_EQ(bytes[5] ^ payload[1], static_cast<std::uint8_t>((first << 1) | (first >> 7)));

    std::unique_ptr<Tarsk::SStream> stream = Tarsk::OpenFileStream("s.bin", 'r', true);
    ASSERT_NE(dynamic_cast<Tarsk::SimpleStreamCrypt*>(stream.get()), nullptr);
    // The file has 23 bytes, but the stream tells 19: the signature is not part of its length.
    EXPECT_EQ(stream->Length(), static_cast<std::int32_t>(payload.size()));
    std::vector<std::uint8_t> back(payload.size());
    std::size_t got = 0;
    stream->Read(back.data(), back.size(), &got);
    EXPECT_EQ(got, payload.size());
    EXPECT_EQ(back, payload);

    // Without recognising, the same file is its plain bytes.
    std::unique_ptr<Tarsk::SStream> plain = Tarsk::OpenFileStream("s.bin", 'r', false);
    EXPECT_EQ(dynamic_cast<Tarsk::SimpleStreamCrypt*>(plain.get()), nullptr);
    // Opened plainly, the signature counts as well, which gives all 23 bytes.
    EXPECT_EQ(plain->Length(), static_cast<std::int32_t>(bytes.size()));
}

TEST(StreamTest, AShortReadDescramblesOnlyWhatArrivedAndTheKeyGoesOnFromThere)
{
    TempDataFolder folder;
    std::vector<std::uint8_t> payload(16);
    for (std::size_t i = 0; i < payload.size(); ++i) {
        payload[i] = static_cast<std::uint8_t>(0x30 + i);
    }
    WriteScrambled("s.bin", payload);

    std::unique_ptr<Tarsk::SStream> stream = Tarsk::OpenFileStream("s.bin", 'r', true);
    // Ten is not a multiple of eight, so the second read has to begin at the third key byte. A key
    // started afresh there would give wrong bytes.
    std::array<std::uint8_t, 10> first{};
    std::size_t got = 0;
    stream->Read(first.data(), first.size(), &got);
    EXPECT_EQ(got, 10u);
    std::array<std::uint8_t, 10> rest;
    // A marker that the payload, 0x30 to 0x3F, does not contain, so bytes the read did not touch
    // can be told apart.
    rest.fill(0xEE);
    // Ten bytes are asked for and 16 - 10 = 6 arrive. Descrambling the whole buffer would spoil
    // the markers behind them.
    stream->Read(rest.data(), rest.size(), &got);
    ASSERT_EQ(got, 6u);
    EXPECT_EQ(std::vector<std::uint8_t>(rest.begin(), rest.begin() + 6),
              std::vector<std::uint8_t>(payload.begin() + 10, payload.end()));
    // What never arrived is left as it was.
    EXPECT_EQ(rest[6], 0xEE);
    EXPECT_EQ(rest[9], 0xEE);
    // A read at the end delivers nothing and puts the key out of step with nothing.
    stream->Read(rest.data(), rest.size(), &got);
    EXPECT_EQ(got, 0u);
}

TEST(StreamTest, ShortFilesAreOpenedPlainAndUnsupportedOrUnopenedOperationsThrow)
{
    TempDataFolder folder;
    // Three bytes cannot hold the four of the signature, although they match its beginning.
    folder.Write("short.bin", "scr");
    std::unique_ptr<Tarsk::SStream> shortFile = Tarsk::OpenFileStream("short.bin", 'r', true);
    EXPECT_EQ(dynamic_cast<Tarsk::SimpleStreamCrypt*>(shortFile.get()), nullptr);
    // Looking for the signature must leave the stream at its start, or the caller would lose the
    // first bytes.
    EXPECT_EQ(shortFile->Tell(), 0);
    EXPECT_EQ(shortFile->Length(), 3);

    WriteScrambled("s.bin", {1, 2, 3});
    std::unique_ptr<Tarsk::SStream> crypt = Tarsk::OpenFileStream("s.bin", 'r', true);
    // Even a move to the very start is refused: the scrambling stream is read in order only.
    EXPECT_THROW(crypt->Seek(0, Tarsk::SStream::kFromStart), Tarsk::notSupported);
    EXPECT_THROW(crypt->Tell(), Tarsk::notSupported);

    // An unknown mode does not throw at once but leaves the object without a stream, and its
    // operations then throw noStream. A file that cannot be opened, below, throws from the
    // constructor.
    Tarsk::SFile nothing("s.bin", 'x');
    char byte = 0;
    EXPECT_THROW(nothing.Read(&byte, 1, nullptr), Tarsk::noStream);
    EXPECT_THROW(nothing.Length(), Tarsk::noStream);
    EXPECT_THROW(Tarsk::SFile("missing/none.bin", 'r'), Tarsk::openFailure);

    Tarsk::SimpleStreamCrypt unattached;
    EXPECT_THROW(unattached.Length(), Tarsk::noStream);
    EXPECT_THROW(unattached.ReadHeader(), Tarsk::noStream);
}

TEST(StreamTest, AnAppendingFileAddsBehindWhatWasThere)
{
    TempDataFolder folder;
    folder.Write("a.txt", "ab");
    {
        // The inner scope closes the file, so the added bytes are on disk before they are read
        // back.
        Tarsk::SFile file("a.txt", 'a');
        EXPECT_TRUE(file.IsWriting());
        // The count may be left out by passing null.
        file.Write("cd", 2, nullptr);
    }
    const std::vector<std::uint8_t> bytes = FileBytes("a.txt");
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "abcd");
    Tarsk::SFile reading("a.txt", 'r');
    EXPECT_FALSE(reading.IsWriting());
    reading.Seek(2, Tarsk::SStream::kFromStart);
    // This move counts from where the last one ended: 2 + 1 = 3.
    reading.Seek(1, Tarsk::SStream::kFromCurrent);
    EXPECT_EQ(reading.Tell(), 3);
}
