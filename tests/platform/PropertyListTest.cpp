/** @file PropertyListTest.cpp Property lists: dictionaries of text settings and string tables. */
#include "platform/shell/PropertyList.h"

#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

TEST(PropertyListTest, DictionariesOfTextsGoThroughAFileUnchanged)
{
    TempDataFolder folder;
    const Tarsk::PlistDictionaries written = {
        {"logging", {{"default", "1"}, {"Prefs.cpp", "3"}}},
        {"odd <names> & \"quotes\"", {{"empty", ""}, {"spaces", "  two  "}}},
        {"none", {}},
    };
    const std::string path = (folder.Root() / "list.plist").string();
    ASSERT_TRUE(Tarsk::WritePlistDictionaries(path, written));
    EXPECT_EQ(Tarsk::ReadPlistDictionaries(path), written);
    EXPECT_FALSE(Tarsk::WritePlistDictionaries((folder.Root() / "missing/list.plist").string(), written));
}

TEST(PropertyListTest, ReadingKeepsTextsAndSkipsEverythingElse)
{
    TempDataFolder folder;
    folder.Write("mixed.plist", "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict>"
                                "<key>dataDirs</key><array><string>saves</string></array>"
                                "<key>title</key><string>Game</string>"
                                "<key>video</key><dict>"
                                "<key>depth</key><integer>16</integer>"
                                "<key>width</key><string>1024</string>"
                                "<key>lost</key>"
                                "</dict></dict></plist>\n");
    const std::string path = (folder.Root() / "mixed.plist").string();
    EXPECT_EQ(Tarsk::ReadPlistDictionaries(path), (Tarsk::PlistDictionaries{{"video", {{"width", "1024"}}}}));
    EXPECT_EQ(Tarsk::ReadPlistTexts(path), (Tarsk::PlistTexts{{"title", "Game"}}));

    folder.Write("broken.plist", "<plist><dict><key>x</key>");
    folder.Write("other.xml", "<list><dict/></list>");
    folder.Write("folder.plist/inside", "");
    for (const char* name : {"broken.plist", "other.xml", "missing.plist", "folder.plist"}) {
        const std::string file = (folder.Root() / name).string();
        EXPECT_FALSE(Tarsk::ReadPlistDictionaries(file)) << name;
        EXPECT_FALSE(Tarsk::ReadPlistTexts(file)) << name;
    }
}
