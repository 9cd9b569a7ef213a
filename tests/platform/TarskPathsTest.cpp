/** @file TarskPathsTest.cpp Where the kit finds the program, its resources and the user's folders. */
#include "platform/shell/TarskPaths.h"

#include "support/TempPreferences.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// A string table in property list form that gives both folder keys a name with a space in it.
// Where a test writes no such table, the keys themselves serve as the folder names.
const char* const kElements = "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict>"
                              "<key>userDataPath</key><string>Game Data</string>"
                              "<key>userCachePath</key><string>Game Cache</string>"
                              "</dict></plist>\n";

} // namespace

TEST(TarskPathsTest, TheBundleFolderHoldsTheProgram)
{
    const std::string folder = Tarsk::GetBundleFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    // The returned folder ends in a slash, so a file name is appended to it directly.
    EXPECT_TRUE(fs::exists(folder + "platform_tests"));
}

TEST(TarskPathsTest, TheResourceFolderLiesBesideTheProgramUnlessATestMovesIt)
{
    Tarsk::UseResourceFolder("/somewhere/else");
    EXPECT_EQ(Tarsk::GetResourcePath(), "/somewhere/else/");
    // The override is state of the whole process. This call ends it, so later tests in the same
    // run get the folder beside the program again.
    Tarsk::UseResourceFolder("");
    EXPECT_EQ(Tarsk::GetResourcePath(), Tarsk::GetBundleFolder() + "Resources/");
}

TEST(TarskPathsTest, ResolvePathPrefersTheCurrentDirectoryThenTheResources)
{
    TempPreferences prefs; // the current directory is its root
    prefs.WriteDefaults("resource copy");
    const std::string inResources = prefs.Root() + "/resources/defaults.plist";
    EXPECT_EQ(Tarsk::ResolvePath("defaults.plist"), inResources);
    // A name found in neither place comes back unchanged, so a caller that opens it fails on the
    // name it asked for.
    EXPECT_EQ(Tarsk::ResolvePath("missing.plist"), "missing.plist");
    EXPECT_EQ(Tarsk::ResolvePath("/etc/missing.plist"), "/etc/missing.plist");

    // An empty file will do, because ResolvePath looks for a file's presence and not its content.
    // From here on both places have a defaults.plist, and the current directory wins.
    std::FILE* local = std::fopen("defaults.plist", "w");
    ASSERT_NE(local, nullptr);
    std::fclose(local);
    EXPECT_EQ(Tarsk::ResolvePath("defaults.plist"), "defaults.plist");
    EXPECT_EQ(Tarsk::ResolvePath(inResources), inResources);
}

TEST(TarskPathsTest, TheUserDataFolderIsFoundAndMadeOnce)
{
    TempPreferences prefs;
    prefs.WriteResource("Elements.strings", kElements);
    const std::string expected = prefs.Root() + "/data/Game Data/";
    EXPECT_EQ(Tarsk::GetUserDataPath(), expected);
    EXPECT_TRUE(fs::is_directory(expected));

    // Deleting the folder tells a remembered path from one worked out anew: the second call gives
    // the same text but does not make the directory again.
    fs::remove(expected);
    EXPECT_EQ(Tarsk::GetUserDataPath(), expected);
    EXPECT_FALSE(fs::exists(expected)) << "made a second time";

    EXPECT_EQ(Tarsk::GetUserCachePath(), prefs.Root() + "/cache/Game Cache/");
    EXPECT_TRUE(fs::is_directory(prefs.Root() + "/cache/Game Cache"));
}

TEST(TarskPathsTest, TheFoldersComeFromXdgElseHomeElseThrow)
{
    struct Case {
        const char* dataHome; ///< null: unset; "-": the case's own temp folder
        const char* cacheHome;
        const char* home;
        const char* data; ///< expected below the temp folder; null: throws
        const char* cache;
    };
    // The third row shows that a relative XDG folder counts as unset, so HOME decides. In the last
    // row HOME is relative too, which leaves nothing usable, and both calls throw.
    const Case cases[] = {
        {"-", "-", "-", "/xdg/userDataPath/", "/xdg/userCachePath/"},
        {nullptr, nullptr, "-", "/home/.local/share/userDataPath/", "/home/.cache/userCachePath/"},
        {"relative", "relative", "-", "/home/.local/share/userDataPath/", "/home/.cache/userCachePath/"},
        {nullptr, nullptr, nullptr, nullptr, nullptr},
        {"relative", nullptr, "relative", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        TempPreferences prefs; // no string table: the keys are the names
        // The temporary string behind c_str() lives until the end of the setenv statement, and
        // setenv copies the value, so nothing dangles afterwards.
        const auto set = [&](const char* name, const char* value, const char* own) {
            if (value == nullptr) {
                unsetenv(name);
            } else {
                setenv(name, std::string(value) == "-" ? (prefs.Root() + own).c_str() : value, 1);
            }
        };
        set("XDG_DATA_HOME", c.dataHome, "/xdg");
        set("XDG_CACHE_HOME", c.cacheHome, "/xdg");
        set("HOME", c.home, "/home");
        if (c.data == nullptr) {
            EXPECT_THROW(Tarsk::GetUserDataPath(), std::exception);
            EXPECT_THROW(Tarsk::GetUserCachePath(), std::exception);
        } else {
            // Each case has a root of its own, so a path remembered from the case before would
            // fail here.
            EXPECT_EQ(Tarsk::GetUserDataPath(), prefs.Root() + c.data);
            EXPECT_EQ(Tarsk::GetUserCachePath(), prefs.Root() + c.cache);
        }
    }
}

TEST(TarskPathsTest, MakePathMakesEveryMissingFolder)
{
    TempPreferences prefs;
    // None of the three folders exists yet, so the parents have to be made before the last one.
    Tarsk::MakePath(prefs.Root() + "/one/two/three");
    EXPECT_TRUE(fs::is_directory(prefs.Root() + "/one/two/three"));

    // Below a file nothing can be made; the call just returns.
    std::FILE* file = std::fopen((prefs.Root() + "/plain").c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
    Tarsk::MakePath(prefs.Root() + "/plain/below");
    EXPECT_FALSE(fs::exists(prefs.Root() + "/plain/below"));
}
