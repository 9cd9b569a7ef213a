/** @file CConfigTest.cpp Tests of config.tq and the named options. */
#include "core/CConfig.h"

#include "support/MessageTypeDefaults.h"
#include "support/TempDataFolder.h"
#include "widgets/MessageTypeTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// The file is one run of 4-byte words with two text fields inside it. Four header words fill bytes
// 0 to 15, then three tables of 94 flags start at 16, 392 and 768. The last table ends at 768 + 4
// * 94 = 1144, where the name begins. The name takes 64 bytes and the host 32, and nine numbers
// from 1240 end the file at 1276.
constexpr std::size_t kNameAt = 1144;
constexpr std::size_t kHostAt = 1208;
constexpr std::size_t kNumbersAt = 1240;

// Stores the highest byte first whatever the machine's own byte order, so 151 becomes 00 00 00 97.
// It overwrites in place, so the string must already reach at + 3.
void PutWord(std::string& bytes, std::size_t at, std::uint32_t value)
{
    bytes[at] = static_cast<char>(value >> 24);
    bytes[at + 1] = static_cast<char>(value >> 16);
    bytes[at + 2] = static_cast<char>(value >> 8);
    bytes[at + 3] = static_cast<char>(value);
}

std::uint32_t GetWord(const std::string& bytes, std::size_t at)
{
    // The cast through unsigned char matters where char is signed: without it a byte such as 0x97
    // would widen with its upper bits set and spoil the word.
    const auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])); };
    return (byte(at) << 24) | (byte(at + 1) << 16) | (byte(at + 2) << 8) | byte(at + 3);
}

/// The defaults of a first start, written out by hand from the file layout.
std::string DefaultFile()
{
    // Zero fill supplies the word at offset 12, the empty host text and the ends of both texts,
    // none of which are written below.
    std::string bytes(1276, '\0');
    PutWord(bytes, 0, 151);
    PutWord(bytes, 4, 1276);
    PutWord(bytes, 8, 94);
    for (std::size_t i = 0; i < 94; ++i) {
        const DefaultMessageFlags flags = DefaultFlagsOfType(i);
        PutWord(bytes, 16 + 4 * i, flags.display);
        PutWord(bytes, 392 + 4 * i, flags.box);
        PutWord(bytes, 768 + 4 * i, flags.pause);
    }
    // The replacement is as long as the span it replaces, so the later offsets do not move.
    bytes.replace(kNameAt, 6, "Player");
    // In file order: aggressiveness, difficulty, game speed, effects volume, music volume,
    // autosave, show hints and next hint. No test here reads the ninth through a getter.
    const std::uint32_t numbers[] = {1, 2, 2, 100, 100, 0, 1, 1, 0};
    for (std::size_t i = 0; i < 9; ++i) {
        PutWord(bytes, kNumbersAt + 4 * i, numbers[i]);
    }
    return bytes;
}

/// A valid file that differs from the defaults wherever it can.
std::string CustomFile()
{
    std::string bytes = DefaultFile();
    // This word is free to vary: a file holding 77 here must still load, unlike one with a change
    // in the three words before it.
    PutWord(bytes, 12, 77);
    PutWord(bytes, 16 + 4 * 18, 1);        // a type shown nowhere by default now logged
    PutWord(bytes, 768 + 4 * 1, 0);        // declarations of war no longer pause
    bytes.replace(kNameAt, 6, "Aldric");
    bytes.replace(kHostAt, 8, "10.0.0.7");
    const std::uint32_t numbers[] = {4, 0, 7, 0, 55, 4, 0, 12, 9};
    for (std::size_t i = 0; i < 9; ++i) {
        PutWord(bytes, kNumbersAt + 4 * i, numbers[i]);
    }
    return bytes;
}

// Gives each test its own data folder and settings holder. The message table is shared by the
// process, so it is reset on both sides of a test, and flags loaded from a custom file cannot
// reach tests elsewhere.
class CConfigTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallMessageSettings();
        // The table lives for the whole process: give every test the built-in defaults.
        ResetMessageTypes();
    }
    void TearDown() override { ResetMessageTypes(); }

    // Members are destroyed in reverse order, so the folder is still there while config_ is torn
    // down.
    TempDataFolder folder_;
    CConfig config_;
};

TEST_F(CConfigTest, MissingFileIsCreatedWithTheDefaults)
{
    config_.ReadConfigFile();

    const std::string file = folder_.Read("config.tq");
    // Stops the test here on a wrong size, because the word checks below index the string without
    // a bounds check.
    ASSERT_EQ(file.size(), 1276u);
    // The explicit length is needed: built from the bare literal, the string would end at the
    // first zero byte and be empty.
    EXPECT_EQ(file.substr(0, 4), std::string("\0\0\0\x97", 4));
    EXPECT_EQ(file, DefaultFile());
    // Spot checks of the message defaults: pause, log only, not shown, box.
    EXPECT_EQ(GetWord(file, 16 + 4 * 1), 1u);
    EXPECT_EQ(GetWord(file, 768 + 4 * 1), 1u);
    EXPECT_EQ(GetWord(file, 16 + 4 * 5), 1u);
    EXPECT_EQ(GetWord(file, 392 + 4 * 5), 0u);
    EXPECT_EQ(GetWord(file, 16 + 4 * 18), 0u);
    EXPECT_EQ(GetWord(file, 392 + 4 * 0), 1u);
    EXPECT_EQ(GetWord(file, 768 + 4 * 0), 0u);

    const ConfigBlock& block = config_.GetBlock();
    EXPECT_STREQ(block.GetPlayerName(), "Player");
    EXPECT_STREQ(block.GetHostAddress(), "");
    EXPECT_EQ(block.GetGameSpeed(), 2);
    EXPECT_EQ(block.GetSoundVolume(), 100);
}

TEST_F(CConfigTest, FileOfAnotherVersionIsReplacedByTheDefaults)
{
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Every longer case starts from the custom file, so a file accepted by mistake would show up
    // as the name "Aldric" or as flag 18 set.
    std::string thirdWord = CustomFile();
    PutWord(thirdWord, 8, 95);
    std::string sizeWord = CustomFile();
    PutWord(sizeWord, 4, 1280);
    std::string tag = CustomFile();
    PutWord(tag, 0, 150);
    const std::string shorter = CustomFile().substr(0, 1275);
    const std::string longer = CustomFile() + '\0';
    const Case cases[] = {
        {"third header word 95", thirdWord},
        {"size word 1280", sizeWord},
        {"format tag 150", tag},
        {"one byte short", shorter},
        {"one byte long", longer},
        {"header only", CustomFile().substr(0, 12)},
        {"one byte", std::string(1, '\0')},
        {"empty", std::string()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        folder_.Write("config.tq", c.bytes);
        // The holder is reused across cases. A name found in neither file proves that each read
        // really puts the default back instead of leaving the last case's result.
        config_.GetBlock().SetPlayerName("Someone");
        config_.ReadConfigFile();
        EXPECT_EQ(folder_.Read("config.tq"), DefaultFile());
        EXPECT_STREQ(config_.GetBlock().GetPlayerName(), "Player");
        EXPECT_EQ(MessageTypeTable()[18].displayFlag, 0u);
    }
}

TEST_F(CConfigTest, ValidFileIsLoadedAndWrittenBackUnchanged)
{
    folder_.Write("config.tq", CustomFile());

    config_.ReadConfigFile();

    // Comparing all the bytes also covers the word at offset 12 and the ninth number, which the
    // getters below do not reach.
    EXPECT_EQ(folder_.Read("config.tq"), CustomFile());
    const ConfigBlock& block = config_.GetBlock();
    EXPECT_STREQ(block.GetPlayerName(), "Aldric");
    EXPECT_STREQ(block.GetHostAddress(), "10.0.0.7");
    EXPECT_EQ(block.GetAiAggressiveness(), 4);
    EXPECT_EQ(block.GetDifficulty(), 0);
    EXPECT_EQ(block.GetGameSpeed(), 7);
    EXPECT_EQ(block.GetSoundVolume(), 0);
    EXPECT_EQ(block.GetMusicVolume(), 55);
    EXPECT_EQ(block.GetAutosave(), 4);
    EXPECT_EQ(block.GetShowHints(), 0);
    EXPECT_EQ(block.GetNextHint(), 12);
    // The flags read became the table's live flags.
    EXPECT_EQ(MessageTypeTable()[18].displayFlag, 1u);
    EXPECT_EQ(MessageTypeTable()[1].pauseFlag, 0u);
}

TEST_F(CConfigTest, NumbersOutOfRangeInTheFileFallBackToTheirDefaults)
{
    struct Case {
        const char* what;
        // Index into the nine numbers, not a byte offset: word 3 lies at 1240 + 12 = 1252.
        std::size_t word;
        std::uint32_t value;
    };
    const Case cases[] = {
        {"aggressiveness 5", 0, 5},
        {"aggressiveness -1", 0, 0xFFFFFFFF},
        {"difficulty 5", 1, 5},
        {"speed 8", 2, 8},
        {"speed -1", 2, 0xFFFFFFFF},
        {"effects volume 101", 3, 101},
        {"music volume huge", 4, 0x7FFFFFFF},
        {"music volume most negative", 4, 0x80000000},
        {"autosave 5", 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With one bad number in an otherwise default file, mending it must give back exactly the
        // default file. A speed of 8 therefore becomes the default 2, not the nearest allowed
        // value 7, which is what the setter would store.
        std::string bytes = DefaultFile();
        PutWord(bytes, kNumbersAt + 4 * c.word, c.value);
        folder_.Write("config.tq", bytes);
        config_.GetBlock().SetPlayerName("Someone");
        config_.ReadConfigFile();
        // The rest of the file is still taken; only the broken setting is mended.
        EXPECT_STREQ(config_.GetBlock().GetPlayerName(), "Player");
        EXPECT_EQ(folder_.Read("config.tq"), DefaultFile());
    }
}

TEST_F(CConfigTest, TextsWithoutTheirEndAreCutInsideTheirFields)
{
    std::string bytes = DefaultFile();
    // Fills the name and the host together, leaving no zero byte between them. A reader that
    // looked for the end of the name would run through the host and into the numbers.
    bytes.replace(kNameAt, 64 + 32, std::string(96, 'x'));
    folder_.Write("config.tq", bytes);

    config_.ReadConfigFile();

    EXPECT_EQ(std::string(config_.GetBlock().GetPlayerName()), std::string(63, 'x'));
    EXPECT_EQ(std::string(config_.GetBlock().GetHostAddress()), std::string(31, 'x'));
    const std::string file = folder_.Read("config.tq");
    // The last byte of each field is kept for the terminator, hence 63 and 31 characters, and the
    // file written back carries it too.
    EXPECT_EQ(file[kNameAt + 63], '\0');
    EXPECT_EQ(file[kHostAt + 31], '\0');
}

TEST_F(CConfigTest, OptionFileReplacesTheSettingsOnlyWhenValid)
{
    // Puts the defaults in memory and on disk first, so the loop can show that a refused file
    // changes neither.
    config_.ReadConfigFile();
    std::string broken = CustomFile();
    PutWord(broken, 8, 95);
    folder_.Write("scenarios/broken.tq", broken);
    // 1000 bytes hold the full header but break off inside the pause flags, so the header words
    // alone do not make a file valid.
    folder_.Write("scenarios/short.tq", CustomFile().substr(0, 1000));

    for (const char* path : {"scenarios\\missing.tq", "scenarios\\broken.tq", "scenarios\\short.tq", ""}) {
        SCOPED_TRACE(path);
        config_.ReadConfigFileFrom(path);
        EXPECT_STREQ(config_.GetBlock().GetPlayerName(), "Player");
        EXPECT_EQ(folder_.Read("config.tq"), DefaultFile());
    }

    folder_.Write("scenarios/good.tq", CustomFile());
    // The path differs from the stored one in case and in its separator, and must still find the
    // file.
    config_.ReadConfigFileFrom("Scenarios\\GOOD.tq");
    EXPECT_STREQ(config_.GetBlock().GetPlayerName(), "Aldric");
    EXPECT_EQ(MessageTypeTable()[18].displayFlag, 1u);
    // A successful load also rewrites config.tq, so the settings taken over last until the next
    // start.
    EXPECT_EQ(folder_.Read("config.tq"), CustomFile());
}

TEST_F(CConfigTest, WritingTakesTheLiveMessageFlags)
{
    config_.ReadConfigFile();
    // The flags are changed in the table alone. Writing must collect them from there, not from
    // what was read earlier. Type 93 is the last, at 768 + 372 = 1140, right before the name.
    MessageTypeTable()[93].pauseFlag = 0;
    MessageTypeTable()[26].displayFlag = 1;

    // With the folder absent, this write must return quietly and must not create the folder; an
    // empty path is likewise ignored.
    config_.WriteConfigFileTo("scenarios\\options.tq");
    config_.WriteConfigFileTo("");

    ASSERT_FALSE(folder_.Exists("scenarios"));
    std::filesystem::create_directories(folder_.Root() / "scenarios");
    config_.WriteConfigFileTo("scenarios\\options.tq");
    const std::string file = folder_.Read("scenarios/options.tq");
    ASSERT_EQ(file.size(), 1276u);
    EXPECT_EQ(GetWord(file, 768 + 4 * 93), 0u);
    EXPECT_EQ(GetWord(file, 16 + 4 * 26), 1u);
}

TEST_F(CConfigTest, LoadedFlagsAreZeroOrOne)
{
    std::string bytes = DefaultFile();
    PutWord(bytes, 16 + 4 * 26, 7);
    // Only the top bit is set, so a flag made by keeping the low byte would come out as 0. The
    // test is for nonzero.
    PutWord(bytes, 392 + 4 * 26, 0x80000000);
    folder_.Write("config.tq", bytes);

    config_.ReadConfigFile();

    EXPECT_EQ(MessageTypeTable()[26].displayFlag, 1u);
    EXPECT_EQ(MessageTypeTable()[26].boxFlag, 1u);
}

TEST(ConfigBlockTest, SettersKeepEveryNumberInItsRange)
{
    struct Case {
        const char* what;
        // Member pointers let one loop drive all six settings; each has 0 as its lowest value.
        void (ConfigBlock::*set)(std::int32_t);
        std::int32_t (ConfigBlock::*get)() const;
        std::int32_t highest;
    };
    const Case cases[] = {
        {"aggressiveness", &ConfigBlock::SetAiAggressiveness, &ConfigBlock::GetAiAggressiveness, 4},
        {"difficulty", &ConfigBlock::SetDifficulty, &ConfigBlock::GetDifficulty, 4},
        {"game speed", &ConfigBlock::SetGameSpeed, &ConfigBlock::GetGameSpeed, 7},
        {"effects volume", &ConfigBlock::SetSoundVolume, &ConfigBlock::GetSoundVolume, 100},
        {"music volume", &ConfigBlock::SetMusicVolume, &ConfigBlock::GetMusicVolume, 100},
        {"autosave", &ConfigBlock::SetAutosave, &ConfigBlock::GetAutosave, 4},
    };
    ConfigBlock block;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        (block.*c.set)(c.highest);
        EXPECT_EQ((block.*c.get)(), c.highest);
        (block.*c.set)(c.highest + 1);
        // One past the top is held at the top: a game speed of 8 stays 7.
        EXPECT_EQ((block.*c.get)(), c.highest);
        (block.*c.set)(-1);
        EXPECT_EQ((block.*c.get)(), 0);
        (block.*c.set)(INT32_MIN);
        EXPECT_EQ((block.*c.get)(), 0);
    }
}

TEST(ConfigBlockTest, NameAndAddressAreCutToTheirFields)
{
    CConfig config;
    const std::string longText(300, 'n');
    EXPECT_EQ(std::string(config.SetConfigPlayerName(longText.c_str())), std::string(63, 'n'));
    EXPECT_EQ(std::string(config.SetConfigSecondName(longText.c_str())), std::string(31, 'n'));

    // A shorter text leaves nothing of the longer one behind it in the file.
    config.SetConfigPlayerName("Ida");
    // A null text counts as an empty one and clears the field.
    config.SetConfigSecondName(nullptr);
    const ConfigBlockBytes bytes = EncodeConfigBlock(config.GetBlock());
    // The length of 64 takes in the bytes after the terminator, so any leftover 'n' from the long
    // name would fail the comparison.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data()) + kNameAt, 64), std::string("Ida") + std::string(61, '\0'));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data()) + kHostAt, 32), std::string(32, '\0'));
}

// The caller owns the new option until AddParseOption accepts it; from then on the holder deletes
// it.
CParseOption* MakeOption(const char* tag, std::uint32_t status)
{
    CParseOption* option = new CParseOption();
    option->SetTag(tag);
    option->status = status;
    return option;
}

TEST(CParseOptionTest, FirstOptionOfATagWinsWithoutRegardToCase)
{
    CConfig config;
    CParseOption* first = MakeOption("Hard_Winters", 1);
    CParseOption* second = MakeOption("HARD_WINTERS", 0);
    CParseOption* other = MakeOption("plague", 0);

    EXPECT_EQ(config.AddParseOption(first), first);
    // A tag already listed returns the earlier option and leaves the new one with the caller,
    // which is why the test deletes it itself.
    EXPECT_EQ(config.AddParseOption(second), first);
    delete second;
    EXPECT_EQ(config.AddParseOption(other), other);

    EXPECT_EQ(config.GetParseOptions().GetCount(), 2u);
    EXPECT_EQ(config.FindParseOption("hard_winters"), first);
    EXPECT_EQ(config.GetParseOptionStatus("hArD_wInTeRs"), 1u);
    // An unknown tag gives 0, the same as an option that is switched off; FindParseOption tells
    // the two apart.
    EXPECT_EQ(config.GetParseOptionStatus("no_such_option"), 0u);
    EXPECT_EQ(config.FindParseOption("no_such_option"), nullptr);

    EXPECT_EQ(config.SetParseOptionStatus("PLAGUE", 1), other);
    EXPECT_EQ(other->status, 1u);
    // Setting the status of an unknown tag returns null and adds nothing.
    EXPECT_EQ(config.SetParseOptionStatus("famine", 1), nullptr);

    config.ClearParseOptions();
    EXPECT_TRUE(config.GetParseOptions().IsEmpty());
    EXPECT_EQ(config.FindParseOption("plague"), nullptr);
    // Options still listed at the end are deleted with the holder (the sanitizer checks).
    config.AddParseOption(MakeOption("famine", 1));
}

TEST(CParseOptionTest, TagAndTextAreCutTo255Characters)
{
    CParseOption option;
    EXPECT_EQ(option.status, 0u);
    const std::string longText(400, 't');
    option.SetTag(longText.c_str());
    option.SetText(longText.c_str());
    // 255 characters and the terminator are kept from a text of 400.
    EXPECT_EQ(std::string(option.tag), std::string(255, 't'));
    EXPECT_EQ(std::string(option.text), std::string(255, 't'));
}

TEST(GetConfigTest, HolderExistsBetweenCreateAndDelete)
{
    EXPECT_EQ(GetConfig(), nullptr);
    CConfig* config = CreateConfig();
    EXPECT_EQ(GetConfig(), config);
    // Deleting must also reset the pointer that GetConfig returns, or later callers would get a
    // dead object.
    DeleteConfig();
    EXPECT_EQ(GetConfig(), nullptr);
}

} // namespace
