/** @file RegistryTest.cpp The registry and the profile functions over the user's preferences, on the real preferences file. */
#include "platform/win32/ProfileFunctions.h"
#include "platform/win32/Registry.h"

#include "platform/shell/PropertyList.h"
#include "platform/shell/TarskPaths.h"

#include "support/TempPreferences.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

namespace {

using Windows::HKEY;

// The one result expected for every refusal in these tests, so a caller cannot learn the cause
// from it.
constexpr Windows::LONG kFailure = -2020;

// RegSetValueEx takes its data as bytes with a separate size. For a text the tests count the
// terminator: "value" is passed with 6.
const std::uint8_t* Bytes(const void* data)
{
    return static_cast<const std::uint8_t*>(data);
}

/// Fresh preferences; the registry's roots closed after, so that the next test reads its own.
class RegistryTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The seven roots have consecutive handles, and closing one that was never used is no
        // error, so the loop need not know what a test opened. It runs before files_ is destroyed,
        // while the temporary preferences still stand.
        for (std::uintptr_t root = 0x80000000u; root <= 0x80000006u; ++root) {
            Windows::RegCloseKey(reinterpret_cast<HKEY>(root));
        }
    }

    // Reads the file again on each call and bypasses the registry and the shared preferences, so
    // it shows what has really been written.
    static std::optional<Tarsk::PlistValue> File()
    {
        return Tarsk::ReadPlist(Tarsk::GetUserDataPath() + "Preferences.plist");
    }

    TempPreferences files_;
};

} // namespace

TEST_F(RegistryTest, CreatedKeysAndTheirValuesAreNestedDictionariesOfTheRootInTheFile)
{
    HKEY a = nullptr;
    Windows::DWORD disposition = 0;
    ASSERT_EQ(Windows::RegCreateKeyEx(Windows::HKEY_CURRENT_USER, "A", 0, nullptr, 0, 0, nullptr, &a, &disposition), 0);
    // As in Win32, 1 says that the key was created and 2, below, that an existing one was opened.
    EXPECT_EQ(disposition, 1u);
    HKEY again = nullptr;
    ASSERT_EQ(Windows::RegCreateKeyEx(Windows::HKEY_CURRENT_USER, "A", 0, nullptr, 0, 0, nullptr, &again, &disposition),
              0);
    EXPECT_EQ(disposition, 2u);
    HKEY b = nullptr;
    ASSERT_EQ(Windows::RegCreateKey(a, "B", &b), 0);
    // The numbers before the data are the Win32 value types: 1 is a text, 4 a 32-bit number, 3
    // binary data. Type 2, the expandable text, is refused below and leaves no entry.
    ASSERT_EQ(Windows::RegSetValueEx(b, "name", 0, 1, Bytes("value"), 6), 0);
    const std::int32_t number = -7;
    ASSERT_EQ(Windows::RegSetValueEx(b, "number", 0, 4, Bytes(&number), 4), 0);
    const std::uint8_t blob[] = {0, 255, 3};
    ASSERT_EQ(Windows::RegSetValueEx(b, "blob", 0, 3, blob, 3), 0);
    EXPECT_EQ(Windows::RegSetValueEx(b, "expanded", 0, 2, Bytes("x"), 2), kFailure);
    ASSERT_EQ(Windows::RegCloseKey(b), 0);

    const std::optional<Tarsk::PlistValue> file = File();
    ASSERT_TRUE(file);
    // What is stored under HKEY_CURRENT_USER lies in the "RegUser" dictionary, with each sub-key
    // as a dictionary inside its parent. The text is kept without the terminator that was passed
    // with it.
    const Tarsk::PlistValue* user = file->Find("RegUser");
    ASSERT_NE(user, nullptr);
    const Tarsk::PlistValue* inB = user->Find("A") ? user->Find("A")->Find("B") : nullptr;
    ASSERT_NE(inB, nullptr);
    ASSERT_NE(inB->Find("name"), nullptr);
    EXPECT_EQ(*inB->Find("name"), Tarsk::PlistValue::Text("value"));
    EXPECT_EQ(*inB->Find("number"), Tarsk::PlistValue::Integer(-7));
    EXPECT_EQ(inB->Find("blob")->Bytes(), (std::vector<std::uint8_t>{0, 255, 3}));
    EXPECT_EQ(inB->Find("expanded"), nullptr);

    // Each kind reads back as it was set, through a key opened anew.
    HKEY opened = nullptr;
    ASSERT_EQ(Windows::RegOpenKey(a, "B", &opened), 0);
    std::int32_t read = 0;
    Windows::DWORD size = 4;
    EXPECT_EQ(Windows::RegQueryValueEx(opened, "number", nullptr, nullptr, reinterpret_cast<std::uint8_t*>(&read), &size),
              0);
    EXPECT_EQ(read, -7);
    std::array<std::uint8_t, 3> bytes{};
    size = 3;
    EXPECT_EQ(Windows::RegQueryValueEx(opened, "blob", nullptr, nullptr, bytes.data(), &size), 0);
    EXPECT_EQ(bytes, (std::array<std::uint8_t, 3>{0, 255, 3}));
    // Too small a size is refused, but the size needed is still written back, so a caller can try
    // again with 3 bytes.
    size = 2;
    EXPECT_EQ(Windows::RegQueryValueEx(opened, "blob", nullptr, nullptr, bytes.data(), &size), kFailure);
    EXPECT_EQ(size, 3u);
    // Without a buffer the call succeeds and tells the size alone.
    size = 0;
    EXPECT_EQ(Windows::RegQueryValueEx(opened, "blob", nullptr, nullptr, nullptr, &size), 0);
    EXPECT_EQ(size, 3u);
    // A sub-key is no value.
    size = 8;
    EXPECT_EQ(Windows::RegQueryValueEx(a, "B", nullptr, nullptr, bytes.data(), &size), kFailure);
}

TEST_F(RegistryTest, ATextIsCopiedOnlyWithRoomForItsTerminatorAndItsSizeIsAlwaysTold)
{
    HKEY key = nullptr;
    ASSERT_EQ(Windows::RegCreateKey(Windows::HKEY_LOCAL_MACHINE, "K", &key), 0);
    ASSERT_EQ(Windows::RegSetValueEx(key, "five", 0, 1, Bytes("abcde"), 6), 0);
    struct Case {
        Windows::DWORD given;
        bool withData;
        Windows::LONG result;
        const char* copied;
    };
    // The text needs 6 bytes with its terminator. With 5 the call fails and leaves the buffer
    // untouched instead of cutting the text; with 6 it copies exactly those, so the "z" behind the
    // terminator stays.
    const Case cases[] = {
        {5, true, kFailure, "zzzzzzz"},
        {6, true, 0, "abcde\0z"},
        {0, false, 0, "zzzzzzz"},
    };
    for (const Case& c : cases) {
        char buffer[8] = "zzzzzzz";
        Windows::DWORD size = c.given;
        EXPECT_EQ(Windows::RegQueryValueEx(key, "five", nullptr, nullptr,
                                           c.withData ? reinterpret_cast<std::uint8_t*>(buffer) : nullptr, &size),
                  c.result)
            << c.given;
        // The size told is the length without the terminator, 5, even though 6 were passed when
        // setting and 6 are needed to read. A caller that allocates just the told size is refused.
        EXPECT_EQ(size, 5u) << c.given;
        // Compared as 8 raw bytes, since a string comparison would stop at the terminator and miss
        // a write behind it.
        EXPECT_EQ(std::memcmp(buffer, c.copied, 8), 0) << c.given;
    }
    Windows::DWORD size = 8;
    char buffer[8];
    EXPECT_EQ(Windows::RegQueryValueEx(key, "missing", nullptr, nullptr, reinterpret_cast<std::uint8_t*>(buffer), &size),
              kFailure);
}

TEST_F(RegistryTest, MissingNamesClosedKeysStrayHandlesAndTheNamelessEighthRootAreRefused)
{
    // Set to something other than null beforehand, to show that a failed open clears the result.
    HKEY result = reinterpret_cast<HKEY>(0x1);
    EXPECT_EQ(Windows::RegOpenKeyEx(Windows::HKEY_CURRENT_USER, "none", 0, 0, &result), kFailure);
    EXPECT_EQ(result, nullptr);

    HKEY a = nullptr;
    HKEY b = nullptr;
    ASSERT_EQ(Windows::RegCreateKey(Windows::HKEY_CURRENT_USER, "A", &a), 0);
    ASSERT_EQ(Windows::RegCreateKey(a, "B", &b), 0);
    ASSERT_EQ(Windows::RegCloseKey(a), 0); // closes b with it
    const std::int32_t number = 1;
    // The handle b is stale after its parent was closed. It has to be recognised and refused, for
    // setting a value and for closing it a second time.
    EXPECT_EQ(Windows::RegSetValueEx(b, "n", 0, 4, Bytes(&number), 4), kFailure);
    EXPECT_EQ(Windows::RegCloseKey(b), kFailure);
    // The address of a local variable is a valid pointer but was never handed out as a key, so
    // handles must be checked against the known keys before they are used.
    int stray = 0;
    EXPECT_EQ(Windows::RegSetValueEx(reinterpret_cast<HKEY>(&stray), "n", 0, 4, Bytes(&number), 4), kFailure);
    // 0x80000007 is one past the last root that TearDown closes; it is refused rather than given a
    // dictionary.
    EXPECT_EQ(Windows::RegCreateKey(reinterpret_cast<HKEY>(0x80000007u), "A", &result), kFailure);
    EXPECT_EQ(Windows::RegOpenKey(reinterpret_cast<HKEY>(0xFFFFFFFFu), "A", &result), kFailure);
    // A root never used has nothing to close.
    EXPECT_EQ(Windows::RegCloseKey(Windows::HKEY_DYN_DATA), 0);
}

TEST_F(RegistryTest, AClosedRootIsReadAgainFromThePreferencesAndGameSettingsKeepIt)
{
    HKEY a = nullptr;
    ASSERT_EQ(Windows::RegCreateKey(Windows::HKEY_CURRENT_USER, "A", &a), 0);
    ASSERT_EQ(Windows::RegSetValueEx(a, "kept", 0, 1, Bytes("yes"), 4), 0);
    // Closing the root drops the tree held for it, so its next use has to build it again from the
    // preferences.
    ASSERT_EQ(Windows::RegCloseKey(Windows::HKEY_CURRENT_USER), 0);

    // A setting of the game rewrites the file from all it holds.
    ASSERT_EQ(Tarsk::Prefs::Shared().Set("CardSettings#card", "x", "1"), 1);
    ASSERT_TRUE(File());
    // The registry's part is no flat dictionary of texts like the game's settings, yet it must
    // survive when such a setting is saved.
    EXPECT_NE(File()->Find("RegUser"), nullptr);

    // What the preferences hold now is what the root is made of at its next use.
    std::optional<Tarsk::PlistValue> stored = Tarsk::Prefs::Shared().GetValue("RegUser");
    ASSERT_TRUE(stored);
    stored->Find("A")->Put("added", Tarsk::PlistValue::Integer(5));
    Tarsk::Prefs::Shared().StoreValue("RegUser", *stored);
    HKEY reopened = nullptr;
    ASSERT_EQ(Windows::RegOpenKey(Windows::HKEY_CURRENT_USER, "A", &reopened), 0);
    std::int32_t added = 0;
    Windows::DWORD addedSize = 4;
    EXPECT_EQ(Windows::RegQueryValueEx(reopened, "added", nullptr, nullptr, reinterpret_cast<std::uint8_t*>(&added),
                                       &addedSize),
              0);
    // Only the stored value had this entry, as it was never set through the registry, so finding
    // it proves that the root was built anew.
    EXPECT_EQ(added, 5);
    char buffer[4] = {};
    Windows::DWORD size = sizeof buffer;
    EXPECT_EQ(Windows::RegQueryValueEx(reopened, "kept", nullptr, nullptr, reinterpret_cast<std::uint8_t*>(buffer), &size),
              0);
    EXPECT_STREQ(buffer, "yes");
    // Read from the file by preferences made anew, too.
    Windows::RegCloseKey(Windows::HKEY_CURRENT_USER);
    // The root has been closed before the preferences are made anew. Were it still open, the key
    // could be found in the tree held in memory, and the open would prove nothing about the file.
    TempPreferences::Refresh();
    ASSERT_EQ(Windows::RegOpenKey(Windows::HKEY_CURRENT_USER, "A", &reopened), 0);
}

TEST_F(RegistryTest, ProfileSectionsLiveInDictionariesOfTheFilesBaseNameAndSection)
{
    EXPECT_EQ(Windows::GetPrivateProfileInt("S", "missing", 17, "C:\\dir\\x.ini"), 17u);
    // Only the base name counts, with either kind of separator: both writes land in "x.ini#S", and
    // the reads below find them under the bare "x.ini". Files of the same name in different
    // folders therefore share their sections.
    EXPECT_EQ(Windows::WritePrivateProfileString("S", "K", "V", "C:\\dir\\x.ini"), 1);
    EXPECT_EQ(Windows::WritePrivateProfileString("S", "N", "42 apples", "/dir/x.ini"), 1);
    const std::optional<Tarsk::PlistDictionaries> file =
        Tarsk::ReadPlistDictionaries(Tarsk::GetUserDataPath() + "Preferences.plist");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->at("x.ini#S"), (Tarsk::PlistTexts{{"K", "V"}, {"N", "42 apples"}}));

    char buffer[3] = {};
    EXPECT_EQ(Windows::GetPrivateProfileString("S", "K", "default", buffer, sizeof buffer, "x.ini"), 1u);
    EXPECT_STREQ(buffer, "V");
    // The result is the full length of the text, 7 for "default", although the buffer of 3 holds
    // just "de" and the terminator. It must not be used as an index into the buffer.
    EXPECT_EQ(Windows::GetPrivateProfileString("S", "other", "default", buffer, sizeof buffer, "x.ini"), 7u);
    EXPECT_STREQ(buffer, "de");
    // The leading number of "42 apples" is taken and the rest ignored.
    EXPECT_EQ(Windows::GetPrivateProfileInt("S", "N", 0, "x.ini"), 42u);
    // Without a section nothing is looked up, and not even the default's length is returned.
    EXPECT_EQ(Windows::GetPrivateProfileString(nullptr, "K", "default", buffer, sizeof buffer, "x.ini"), 0u);
}

TEST_F(RegistryTest, AfterAProfileCallTheKitsDefaultsStillAnswerWhereverTheCurrentFolderIs)
{
    files_.WriteDefaults("<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict>"
                         "<key>logging</key><dict><key>level</key><string>5</string></dict>"
                         "</dict></plist>\n");
    // The defaults file has to be in place before the preferences are made anew, or they would not
    // know its level.
    TempPreferences::Refresh();
    // The current folder holds a defaults file of its own, as a data folder may.
    TempDataFolder elsewhere;
    // This list has no "logging" section. Were it taken for the kit's defaults, the level below
    // would be the caller's 0 and not 5.
    elsewhere.Write("defaults.plist", "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict></dict></plist>\n");
    // The profile call has to come before the level is read, since its effect on the shared
    // preferences is what is being tested.
    EXPECT_EQ(Windows::GetPrivateProfileInt("S", "K", 3, "x.ini"), 3u);
    int level = 0;
    Tarsk::Prefs::Shared().GetInt("logging", "level", level, 0, true);
    EXPECT_EQ(level, 5);
}
