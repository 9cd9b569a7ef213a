/** @file PropertyListTest.cpp Property lists: dictionaries of text settings and string tables. */
#include "platform/shell/PropertyList.h"

#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

TEST(PropertyListTest, EveryKindOfValueGoesThroughAFileUnchanged)
{
    TempDataFolder folder;
    using Tarsk::PlistValue;
    // The bytes include a zero, which would end a C string, and values above 127. Their Base64
    // form contains both "+" and "/", and five bytes also need one "=" of padding.
    const std::uint8_t bytes[] = {0, 1, 0xFE, 0xFF, 'a'};
    PlistValue top = PlistValue::Dictionary();
    // Put returns a reference to the stored value, so filling it changes the tree in place. Here
    // each reference is finished with before its parent takes another entry, so none has to stay
    // valid beyond that.
    PlistValue& logging = top.Put("logging", PlistValue::Dictionary());
    logging.Put("default", PlistValue::Text("1"));
    logging.Put("Prefs.cpp", PlistValue::Text("3"));
    PlistValue& odd = top.Put("odd <names> & \"quotes\"", PlistValue::Dictionary());
    odd.Put("empty", PlistValue::Text(""));
    // Leading and trailing spaces belong to the text and must not be trimmed on the way through
    // the file.
    odd.Put("spaces", PlistValue::Text("  two  "));
    top.Put("none", PlistValue::Dictionary());
    PlistValue& root = top.Put("RegUser", PlistValue::Dictionary());
    PlistValue& nested = root.Put("A", PlistValue::Dictionary()).Put("B", PlistValue::Dictionary());
    nested.Put("count", PlistValue::Integer(-42));
    nested.Put("blob", PlistValue::Data(bytes, sizeof bytes));
    // These values are spelled out as element name, text and children. The entries of an array are
    // children too, but have no key.
    top.Put("list", PlistValue{"array", {}, {{"", PlistValue::Text("x")}, {"", PlistValue{"true", {}, {}}}}});

    const std::string path = (folder.Root() / "list.plist").string();
    ASSERT_TRUE(Tarsk::WritePlist(path, top));
    const std::optional<PlistValue> back = Tarsk::ReadPlist(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, top);
    const PlistValue* blob = back->Find("RegUser")->Find("A")->Find("B")->Find("blob");
    ASSERT_NE(blob, nullptr);
    // A data value keeps its Base64 text and is decoded by Bytes() on demand.
    EXPECT_EQ(blob->text, "AAH+/2E=");
    EXPECT_EQ(blob->Bytes(), std::vector<std::uint8_t>(bytes, bytes + sizeof bytes));
    EXPECT_EQ(back->Find("RegUser")->Find("A")->Find("B")->Find("count")->Number(), -42);
    // The text settings see only the dictionaries of texts.
    EXPECT_EQ(Tarsk::ReadPlistDictionaries(path),
              (Tarsk::PlistDictionaries{{"logging", {{"default", "1"}, {"Prefs.cpp", "3"}}},
                                        {"odd <names> & \"quotes\"", {{"empty", ""}, {"spaces", "  two  "}}},
                                        {"none", {}},
                                        {"RegUser", {}}}));
    // Writing does not create a missing folder; it reports false.
    EXPECT_FALSE(Tarsk::WritePlist((folder.Root() / "missing/list.plist").string(), top));
}

TEST(PropertyListTest, DataIsReadAcrossTheWhiteSpaceOfItsLines)
{
    // Line breaks and tabs stand around and between the two groups of four characters. Decoding
    // has to skip them and still join the groups in order.
    const Tarsk::PlistValue data{"data", "\n\tAAH+\n\t/2E=\n", {}};
    EXPECT_EQ(data.Bytes(), (std::vector<std::uint8_t>{0, 1, 0xFE, 0xFF, 'a'}));
    struct Case {
        std::vector<std::uint8_t> bytes;
        const char* text;
    };
    // Zero to three bytes cover each padding: one byte ends in "==", two in "=", three need none.
    const Case cases[] = {{{}, ""}, {{'M'}, "TQ=="}, {{'M', 'a'}, "TWE="}, {{'M', 'a', 'n'}, "TWFu"}};
    for (const Case& c : cases) {
        // For the empty case data() may be null; with a size of 0 it must not be read.
        const Tarsk::PlistValue value = Tarsk::PlistValue::Data(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(value.text, c.text);
        EXPECT_EQ(value.Bytes(), c.bytes) << c.text;
    }
}

TEST(PropertyListTest, ReadingKeepsTextsAndSkipsEverythingElse)
{
    TempDataFolder folder;
    // The list mixes texts with an array and an integer, and ends with a key that has no value.
    // Such entries are passed over without making the whole reading fail.
    folder.Write("mixed.plist", "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict>"
                                "<key>dataDirs</key><array><string>saves</string></array>"
                                "<key>title</key><string>Game</string>"
                                "<key>video</key><dict>"
                                "<key>depth</key><integer>16</integer>"
                                "<key>width</key><string>1024</string>"
                                "<key>lost</key>"
                                "</dict></dict></plist>\n");
    const std::string path = (folder.Root() / "mixed.plist").string();
    // The two readers share no entry: this one takes the texts inside dictionaries, here "width",
    // and the next one the texts at the top level, here "title".
    EXPECT_EQ(Tarsk::ReadPlistDictionaries(path), (Tarsk::PlistDictionaries{{"video", {{"width", "1024"}}}}));
    EXPECT_EQ(Tarsk::ReadPlistTexts(path), (Tarsk::PlistTexts{{"title", "Game"}}));

    // Four ways to fail: a list that breaks off, well-formed XML whose root is not a plist, a file
    // that does not exist, and a folder in the place of the file, made by writing a file inside
    // it.
    folder.Write("broken.plist", "<plist><dict><key>x</key>");
    folder.Write("other.xml", "<list><dict/></list>");
    folder.Write("folder.plist/inside", "");
    for (const char* name : {"broken.plist", "other.xml", "missing.plist", "folder.plist"}) {
        const std::string file = (folder.Root() / name).string();
        // Failure is an empty optional, which differs from a list that was read and holds nothing.
        EXPECT_FALSE(Tarsk::ReadPlistDictionaries(file)) << name;
        EXPECT_FALSE(Tarsk::ReadPlistTexts(file)) << name;
    }
}
