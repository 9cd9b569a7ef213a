/** @file CardSettingsTest.cpp The card's dictionary by its vendor, and which extensions its settings let the game use. */
#include "platform/shell/CardSettings.h"

#include "platform/shell/GLReaders.h"
#include "platform/shell/Prefs.h"

#include "support/TempPreferences.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

/// The driver's texts as the test sets them.
std::string g_version;
std::string g_extensions;

// Stands in for the driver's text query. A name other than GL_VERSION is answered with the
// extension list. The pointer leads into a global string, so assigning that string again can
// invalidate what was handed out before.
const char* DriverText(GLenum name)
{
    return name == GL_VERSION ? g_version.c_str() : g_extensions.c_str();
}

/// A context that only the fake driver knows (SDL's video is not started).
GLContextRef SomeContext()
{
    // The handle is a made-up non-null number that must not reach SDL. It only has to differ from
    // the empty GLContextRef{} that the last test binds.
    return GLContextRef{reinterpret_cast<SDL_GLContext>(0x10), nullptr};
}

class CardSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { Tarsk::SetGLReaders(nullptr, DriverText); }
    // The readers outlive the fixture, so DriverText is taken out again before other tests run.
    void TearDown() override { Tarsk::SetGLReaders(nullptr, nullptr); }

    TempPreferences prefs;
};

TEST_F(CardSettingsTest, TheDictionaryIsNamedByTheVendorWordOfTheVersion)
{
    struct Case {
        const char* version;
        const char* dictionary;
    };
    // The vendor word is the run of letters behind the version number and its white space, in
    // lower case. "KESTREL-1.4.18" stops at the hyphen and gives "kestrel". With no second word,
    // or one that starts with a parenthesis, nothing follows the '#'.
    const Case cases[] = {
        {"2.1 KESTREL-1.4.18", "CardSettings#kestrel"},
        {"1.5\t\r\n Zarza 3", "CardSettings#zarza"},
        {"2.1", "CardSettings#"},
        {"4.5 (Compatibility Profile) Vendor", "CardSettings#"},
    };
    // Before a context is bound the name ends in "default", which differs from the bare
    // "CardSettings#" of a version without a vendor word.
    EXPECT_EQ(Tarsk::CardSettings().DictionaryName(), "CardSettings#default");
    for (const Case& c : cases) {
        g_version = c.version;
        Tarsk::CardSettings settings;
        settings.SetContext(SomeContext());
        EXPECT_EQ(settings.DictionaryName(), c.dictionary) << c.version;
    }
    const std::vector<std::string> lines = prefs.LinesOf("info");
    // Stops the test here when nothing was logged, since front() on an empty vector is undefined.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "INFO [info] Key: CardSettings#kestrel");
}

TEST_F(CardSettingsTest, OnlyMinusOneForbidsAnExtensionAndNoSettingAddsOne)
{
    prefs.WriteDefaults("<plist version=\"1.0\"><dict><key>CardSettings#kestrel</key><dict>"
                        "<key>GL_EXT_texture_rectangle</key><string>-1</string>"
                        "<key>GL_APPLE_texture_range</key><string>1</string>"
                        "<key>GL_EXT_texture_compression_s3tc</key><string>2</string>"
                        "</dict></dict></plist>");
    TempPreferences::Refresh();
    // The vendor word has to lead to the dictionary key written above, or the settings would find
    // none of the three entries.
    g_version = "2.1 KESTREL-1.4.18";
    // GL_APPLE_texture_range is left out on purpose although the preferences set it to 1. Two of
    // the names begin with GL_EXT_texture, so a plain substring search would wrongly find that
    // shorter name.
    g_extensions = "GL_ARB_multitexture GL_EXT_texture_rectangle GL_EXT_texture_compression_s3tc GL_EXT_bgra";
    Tarsk::CardSettings settings;
    settings.SetContext(SomeContext());

    struct Case {
        const char* extension;
        int allowed;
    };
    const Case cases[] = {
        {"GL_EXT_texture_rectangle", 0},         // listed, forbidden
        {"GL_APPLE_texture_range", 0},           // set to 1, but the card lacks it
        {"GL_EXT_texture_compression_s3tc", 1},  // listed, any other number
        {"GL_EXT_bgra", 1},                      // listed, no setting
        {"GL_EXT_texture", 0},                   // only the start of a listed name
    };
    for (const Case& c : cases) {
        EXPECT_EQ(settings.IsAllowed(c.extension), c.allowed) << c.extension;
    }
    EXPECT_EQ(settings.GetValue("GL_EXT_texture_rectangle"), -1);
    // A missing setting reads as 0, which does not forbid: only -1 does.
    EXPECT_EQ(settings.GetValue("GL_EXT_bgra"), 0);
}

TEST_F(CardSettingsTest, AnswersAreKeptUntilTheNextBindingAndAnEmptyOneKeepsThem)
{
    g_version = "2.1 KESTREL-1.4.18";
    g_extensions = "GL_EXT_texture_rectangle";
    Tarsk::CardSettings settings;
    settings.SetContext(SomeContext());
    // Asking once before the preference changes gives the settings an answer to keep; the check
    // after the change relies on it.
    ASSERT_EQ(settings.IsAllowed("GL_EXT_texture_rectangle"), 1);
    ASSERT_EQ(Tarsk::Prefs::Shared().Set("CardSettings#kestrel", "GL_EXT_texture_rectangle", "-1"), 1);

    // The shared preferences now hold -1 for this extension, yet the answer given earlier still
    // stands.
    EXPECT_EQ(settings.IsAllowed("GL_EXT_texture_rectangle"), 1);
    g_version = "2.1 Heron";
    // The driver already reports another vendor here. If the empty context caused a new reading,
    // the name would become "CardSettings#heron".
    settings.SetContext(GLContextRef{});
    EXPECT_EQ(settings.DictionaryName(), "CardSettings#kestrel");
    EXPECT_EQ(settings.IsAllowed("GL_EXT_texture_rectangle"), 1);

    g_version = "2.1 KESTREL-1.4.18";
    // Binding a real context drops the kept answers even though the vendor is the same as before,
    // so the -1 stored above takes effect now.
    settings.SetContext(SomeContext());
    EXPECT_EQ(settings.IsAllowed("GL_EXT_texture_rectangle"), 0);
}

} // namespace
