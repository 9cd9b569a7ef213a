/** @file WAVLoaderTest.cpp Tests of the WAVE reader: which files it accepts, and the data it hands back. */
#include "platform/sound/WAVLoader.h"

#include "platform/shell/LogSink.h"

#include "support/TempDataFolder.h"
#include "support/WaveBytes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace wave;

TEST(WAVLoaderTest, OnlyAWholePcmFileOfOneOrTwoChannelsAtEightOrSixteenBitsIsAccepted)
{
    const std::string fmt = Fmt({});
    const std::string data = Chunk("data", Frames16({1, 2, 3}));
    // Most refused rows change one thing about the accepted first row. For the short fmt,
    // substr(8, 14) skips the 8 bytes of chunk header and keeps 14 of the body's 16.
    const struct {
        const char* what;
        std::string file;
        bool valid;
    } cases[] = {
        {"fmt, data", Riff(fmt + data), true},
        {"data before fmt", Riff(data + fmt), true},
        {"mono 8 bits", Riff(Fmt({.channels = 1, .bits = 8}) + Chunk("data", "abc")), true},
        {"RIFF size one over the length", Riff(fmt + data, 1), false},
        {"RIFF size one under the length", Riff(fmt + data, -1), false},
        {"no data", Riff(fmt), false},
        {"no fmt", Riff(data), false},
        {"24 bits", Riff(Fmt({.bits = 24}) + data), false},
        {"format tag 3", Riff(Fmt({.tag = 3}) + data), false},
        {"3 channels", Riff(Fmt({.channels = 3}) + data), false},
        {"fmt of 14 bytes", Riff(Chunk("fmt ", fmt.substr(8, 14)) + data), false},
        {"a chunk larger than what is left", Riff(fmt + std::string("data") + Le32(100) + "xy"), false},
        {"an odd last chunk without its pad byte", Riff(fmt + std::string("data") + Le32(3) + "abc"), false},
        {"not RIFF", "RIFX" + Riff(fmt + data).substr(4), false},
        {"not WAVE", Riff(fmt + data).replace(8, 4, "AVI "), false},
    };
    TempDataFolder folder;
    for (const auto& c : cases) {
        folder.Write("s.wav", c.file);
        // With false the loader does not keep the file open after reading the headers, so even a
        // valid file reports itself closed.
        const WAVLoader loader("s.wav", false);
        EXPECT_EQ(loader.IsValid(), c.valid) << c.what;
        EXPECT_FALSE(loader.IsOpen()) << c.what;
    }
    // One to seven bytes cannot hold a chunk header, which takes 8, so they make the file invalid
    // even though both needed chunks were found before them.
    for (int left = 1; left <= 8; ++left) {
        folder.Write("s.wav", Riff(fmt + data + std::string(static_cast<std::size_t>(left), '\0')));
        const WAVLoader loader("s.wav", false);
        // Eight bytes left are another chunk's header, of an empty chunk.
        EXPECT_EQ(loader.IsValid(), left == 8) << left << " bytes after the last chunk";
    }
}

// The LIST chunk has 3 bytes of data and a pad byte, so the next header is found only if the
// reader rounds the odd size up.
TEST(WAVLoaderTest, AnOddChunkIsFollowedAtTheNextEvenOffsetAndTheFormatIsKept)
{
    TempDataFolder folder;
    folder.Write("sfx/a.wav",
                 Riff(Chunk("LIST", "odd") + Fmt({.channels = 1, .rate = 22050}) + Chunk("data", "\x34\x12\x78\x56")));
    // The name has a backslash where the file was written with a slash; the loader has to find it
    // all the same.
    WAVLoader loader("sfx\\a.wav", true);
    ASSERT_TRUE(loader.IsValid());
    EXPECT_EQ(loader.GetChannels(), 1);
    EXPECT_EQ(loader.GetSampleRate(), 22050U);
    EXPECT_EQ(loader.GetBitsPerSample(), 16);
    EXPECT_EQ(loader.GetDataSize(), 4U);
    std::uint16_t samples[2] = {};
    // Offset and length count bytes, so 4 bytes fill both samples. The file stores the low byte
    // first: 34 12 becomes 0x1234.
    ASSERT_TRUE(loader.ReadData(samples, 0, 4));
    EXPECT_EQ(samples[0], 0x1234) << "in this machine's order";
    EXPECT_EQ(samples[1], 0x5678);
}

TEST(WAVLoaderTest, ReadDataGivesEightBitsAsTheyAreAndRefusesWhatLiesPastTheDataOrAClosedFile)
{
    TempDataFolder folder;
    // The junk chunk makes the file longer than its data, so the limit has to come from the data
    // chunk's size and not from the end of the file.
    folder.Write("b.wav", Riff(Fmt({.channels = 2, .bits = 8}) + Chunk("data", "\x01\x02\x03\x04") + Chunk("junk", "zz")));
    WAVLoader loader("b.wav", true);
    ASSERT_TRUE(loader.IsValid());
    char bytes[4] = {};
    // Offset 1 and length 3 end exactly at the 4 bytes of data; offset 2 and length 3 would need a
    // fifth and are refused.
    ASSERT_TRUE(loader.ReadData(bytes, 1, 3));
    EXPECT_EQ(std::string(bytes, 3), "\x02\x03\x04");
    EXPECT_FALSE(loader.ReadData(bytes, 2, 3)) << "past the data, though the file goes on";

    std::vector<std::string> lines;
    // The sink holds a reference to the local lines, so the earlier sink must be back before this
    // test can return. That is why it is restored ahead of the ASSERT, which leaves the test on
    // failure.
    const Tarsk::LogSink earlier = Tarsk::SetLogSink([&lines](std::string_view line) { lines.emplace_back(line); });
    loader.Close();
    EXPECT_FALSE(loader.ReadData(bytes, 0, 1));
    Tarsk::SetLogSink(earlier);
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_NE(lines[0].find("mFilePtr"), std::string::npos) << lines[0];
    // A closed loader can be opened again and still knows where its data lies.
    ASSERT_TRUE(loader.Open());
    EXPECT_TRUE(loader.ReadData(bytes, 0, 1));
    EXPECT_EQ(bytes[0], 1);
}

TEST(WAVLoaderTest, AMissingFileIsNeitherOpenNorValid)
{
    TempDataFolder folder;
    WAVLoader loader("sfx\\none.wav", true);
    EXPECT_FALSE(loader.IsOpen());
    EXPECT_FALSE(loader.IsValid());
    EXPECT_FALSE(loader.Open());
}

} // namespace
