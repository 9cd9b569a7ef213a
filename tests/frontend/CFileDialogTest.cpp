/** @file CFileDialogTest.cpp Tests of the file dialog: the rows of its folder, a name picked or typed, how OK, Return, a double click and CANCEL end it, and the marks its field refuses. */
#include "frontend/CFileDialog.h"

#include "OptionsPageFixture.h"

#include "drawing/CImage.h"
#include "drawing/CVideo.h"
#include "graphics/CSprite.h"
#include "widgets/CEditBox.h"
#include "widgets/CNewListBox.h"
#include "widgets/CSelectableListBoxString.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace options_page_test;
using Rows = std::vector<std::pair<std::string, std::int32_t>>;

constexpr const char* kFolder = "scenarios\\save games";
/// The list stands at (px + 42, py + 64), a row of Lafayette30 high each.
constexpr std::int32_t kListX = kBackgroundX + 42;
constexpr std::int32_t kListY = kBackgroundY + 64;
/// OK is centred on px + 240, CANCEL on px + 114, both at py + 380.
constexpr std::int32_t kOkX = kBackgroundX + 240;
constexpr std::int32_t kCancelX = kBackgroundX + 114;
constexpr std::int32_t kButtonsY = kBackgroundY + 380 + kDialogButtonHeight / 2;
constexpr std::int32_t kReturn = 13;
constexpr std::int32_t kEnd = 17;

class FileDialogTest : public OptionsPageFixture {
protected:
    void SetUp() override
    {
        OptionsPageFixture::SetUp();
        Texts({{"OK", "OK"}, {"CANCEL", "Cancel"}});
        parent_ = std::make_unique<CSprite>("gfx\\settings\\setupscreen_bg.bmp");
        parent_->SetPosition(kBackgroundX, kBackgroundY);
    }
    void TearDown() override
    {
        parent_.reset();
        OptionsPageFixture::TearDown();
    }
    /// The save folder holding these files and sub-folders.
    void SaveFolder(const std::vector<std::string>& files, const std::vector<std::string>& folders)
    {
        for (const std::string& file : files) {
            folder_.Write("scenarios/save games/" + file, "x");
        }
        for (const std::string& sub : folders) {
            std::filesystem::create_directories(folder_.Root() / "scenarios" / "save games" / sub);
        }
    }
    std::unique_ptr<CFileDialog> Open(const char* defaultName = "", const char* folder = kFolder)
    {
        return std::make_unique<CFileDialog>("Save", parent_.get(), defaultName, folder, "tqg");
    }
    static Rows RowsOf(const CFileDialog& dialog)
    {
        Rows rows;
        for (CNewListBoxEntry* entry : dialog.GetList()) {
            const auto& row = dynamic_cast<const CSelectableListBoxString&>(*entry);
            rows.emplace_back(row.GetFullText(), row.GetValue());
        }
        return rows;
    }
    /// The screen line through the middle of the row of that text.
    static std::int32_t RowY(const CFileDialog& dialog, const std::string& text)
    {
        const Rows rows = RowsOf(dialog);
        const auto found = std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row.first == text; });
        EXPECT_NE(found, rows.end()) << text;
        return kListY + kLargeHeight * static_cast<std::int32_t>(found - rows.begin()) + kLargeHeight / 2;
    }
    static void ClickRow(CFileDialog& dialog, const std::string& text)
    {
        const std::int32_t y = RowY(dialog, text);
        Press(dialog, kListX + 4, y);
        Release(dialog, kListX + 4, y);
    }
    static void ClickOk(CFileDialog& dialog)
    {
        Press(dialog, kOkX, kButtonsY);
        Release(dialog, kOkX, kButtonsY);
    }

    std::unique_ptr<CSprite> parent_;
};

TEST_F(FileDialogTest, TheRowsAreTheParentThenTheSubFoldersThenTheFilesWhoseFirstPatternEndsTheirName)
{
    SaveFolder({"a.b.c.tqg", "plain.tqg", "x.TQG", "x.tqg.tqg", "notes.txt"}, {"old", "older", ".hidden"});
    const auto dialog = Open();
    Rows rows = RowsOf(*dialog);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0], (Rows::value_type{"%070[ . . ]", 0x20000}));
    // Within a group the rows follow the folder's listing; their numbers count them in order.
    EXPECT_EQ(rows[1].second, 0);
    EXPECT_EQ(rows[2].second, 1);
    EXPECT_EQ(rows[3].second, 0x10000);
    EXPECT_EQ(rows[4].second, 0x10001);
    std::sort(rows.begin() + 1, rows.begin() + 3);
    std::sort(rows.begin() + 3, rows.end());
    EXPECT_EQ(rows[1].first, "%373[old]");
    EXPECT_EQ(rows[2].first, "%373[older]");
    EXPECT_EQ(rows[3].first, "%766a") << "a file shows its name up to the first dot";
    EXPECT_EQ(rows[4].first, "%766plain");
}

TEST_F(FileDialogTest, TheParentRowStandsOnlyWhenTheFolderHasABackslashAfterItsFirstCharacter)
{
    const struct {
        const char* folder;
        bool parent;
    } cases[] = {
        {"scenarios\\save games", true},
        {"a\\b", true},
        {"\\saves", false},
        {"saves", false},
    };
    for (const auto& c : cases) {
        const auto dialog = Open("", c.folder);
        // None of these folders exists: the list holds at most the parent row.
        EXPECT_EQ(RowsOf(*dialog), c.parent ? (Rows{{"%070[ . . ]", 0x20000}}) : Rows{}) << c.folder;
    }
}

TEST_F(FileDialogTest, AClickedFileRowPutsItsFirstWordIntoTheFieldAndOkConfirmsThatName)
{
    SaveFolder({"a.b.c.tqg"}, {});
    const auto dialog = Open("Aleppo_1200");
    EXPECT_EQ(dialog->GetEditBox().GetText(), "Aleppo_1200");
    ClickRow(*dialog, "%766a");
    EXPECT_EQ(dialog->GetEditBox().GetText(), "a");
    EXPECT_FALSE(dialog->IsDone());
    ClickOk(*dialog);
    EXPECT_TRUE(dialog->IsDone());
    EXPECT_TRUE(dialog->IsConfirmed());
    EXPECT_EQ(dialog->GetFileName(), "scenarios\\save games/a") << "the word, not the clicked file";
}

TEST_F(FileDialogTest, OkOnAFolderOrTheParentRowDoesNothingAndWithoutASelectionConfirmsEvenAnEmptyName)
{
    SaveFolder({}, {"old"});
    for (const char* row : {"%373[old]", "%070[ . . ]"}) {
        const auto dialog = Open("name");
        ClickRow(*dialog, row);
        EXPECT_EQ(dialog->GetEditBox().GetText(), "name") << row << ": a folder row gives no name";
        ClickOk(*dialog);
        EXPECT_FALSE(dialog->IsDone()) << row;
    }
    const auto dialog = Open("");
    ClickOk(*dialog);
    EXPECT_TRUE(dialog->IsDone());
    EXPECT_TRUE(dialog->IsConfirmed());
    EXPECT_EQ(dialog->GetFileName(), "scenarios\\save games/");
}

TEST_F(FileDialogTest, ReturnConfirmsOnlyOnceTheCaretLeftTheStartOfTheName)
{
    const auto dialog = Open("Aleppo");
    dialog->HandleEvent(Key(kReturn).get());
    EXPECT_FALSE(dialog->IsDone()) << "the caret is still before the offered name";
    dialog->HandleEvent(Key(kEnd).get());
    dialog->HandleEvent(Key(kReturn).get());
    EXPECT_TRUE(dialog->IsDone());
    EXPECT_TRUE(dialog->IsConfirmed());
}

TEST_F(FileDialogTest, ADoubleClickOnAFileRowConfirmsItsName)
{
    SaveFolder({"old.tqg"}, {});
    const auto dialog = Open("new");
    // The platform sends the first click, then the double click.
    ClickRow(*dialog, "%766old");
    EXPECT_FALSE(dialog->IsDone());
    const std::int32_t y = RowY(*dialog, "%766old");
    dialog->HandleEvent(Input(CTQEVT_MOUSELBDOUBLECLICK, kListX + 4, y).get());
    EXPECT_TRUE(dialog->IsDone());
    EXPECT_TRUE(dialog->IsConfirmed());
    EXPECT_EQ(dialog->GetFileName(), "scenarios\\save games/old");
}

TEST_F(FileDialogTest, CancelEndsTheDialogOnTheReleaseNotOnThePress)
{
    const auto dialog = Open("name");
    EXPECT_NE(Press(*dialog, kCancelX, kButtonsY), 0);
    EXPECT_FALSE(dialog->IsDone());
    Release(*dialog, kCancelX, kButtonsY);
    EXPECT_TRUE(dialog->IsDone());
    EXPECT_FALSE(dialog->IsConfirmed());
}

TEST_F(FileDialogTest, TheFieldRefusesEveryMarkThatWouldLeadOutOfTheFolder)
{
    const auto dialog = Open("");
    Type(*dialog, "a,b.c/d:e;f\\g*h?i+");
    EXPECT_EQ(dialog->GetEditBox().GetText(), "abcdefg*h?i+") << "'*', '?' and '+' are the game's to drop";
    ClickOk(*dialog);
    EXPECT_EQ(dialog->GetFileName(), "scenarios\\save games/abcdefg*h?i+");
    // Nor can the offered name lead out: it loses the same marks.
    const auto offered = Open("..\\..\\config/x.y");
    EXPECT_EQ(offered->GetEditBox().GetText(), "configxy");
}

TEST_F(FileDialogTest, TheDialogDrawsItsFrameTitleButtonsRowsAndNameInPlace)
{
    SaveFolder({"kept.tqg"}, {});
    const auto dialog = Open("Name");
    CImage& screen = *CVideo::GetDrawingImage();
    const std::uint16_t ground = CVideo::MakeColor(8, 8, 8);
    screen.Fill(ground);
    EXPECT_EQ(dialog->Draw(0), 0);
    const std::uint16_t white = CVideo::MakeColor(255, 255, 255);
    // The frame from (px + 32, py + 58) to (px + 292, py + 354), the divider at py + 334.
    const std::int32_t left = kBackgroundX + 32;
    const std::int32_t right = kBackgroundX + 292;
    const std::int32_t top = kBackgroundY + 58;
    const std::int32_t bottom = kBackgroundY + 354;
    for (const auto& [x, y] : {std::pair{left + 100, top}, {left + 100, bottom}, {left, top + 100}, {right, top + 100},
                               {left + 100, kBackgroundY + 334}}) {
        EXPECT_EQ(PixelAt(screen, x, y), white) << x << ", " << y;
    }
    EXPECT_EQ(PixelAt(screen, left + 100, top - 1), ground);
    EXPECT_EQ(PixelAt(screen, left - 1, top + 100), ground);
    // The title "Save" in white, centred on px + 176 at py + 28: 40 pixels of the large font.
    EXPECT_EQ(PixelAt(screen, kBackgroundX + 176 - 18, kBackgroundY + 28 + 5), white);
    EXPECT_EQ(PixelAt(screen, kBackgroundX + 176 - 22, kBackgroundY + 28 + 5), ground);
    // CANCEL and OK in their first frames, left edges px + 114 - 48 and px + 240 - 48.
    EXPECT_EQ(PixelAt(screen, kBackgroundX + 114 - 48 + 1, kBackgroundY + 381), kFrames[0].Packed());
    EXPECT_EQ(PixelAt(screen, kBackgroundX + 240 - 48 + 1, kBackgroundY + 381), kFrames[0].Packed());
    EXPECT_EQ(PixelAt(screen, kBackgroundX + 114 - 48 - 1, kBackgroundY + 381), ground);
    // The file's row under the parent's, in its colour "%766" (the fonts read its digits
    // blue first); the name in the field's "%777".
    const std::uint16_t fileColour = CVideo::MakeColor(192, 192, 224);
    std::int32_t rowPixels = 0;
    for (std::int32_t x = kListX; x < kListX + 60; ++x) {
        rowPixels += PixelAt(screen, x, kListY + kLargeHeight + kLargeHeight / 2) == fileColour ? 1 : 0;
    }
    EXPECT_GT(rowPixels, 0);
    const std::uint16_t nameColour = CVideo::MakeColor(224, 224, 224);
    std::int32_t namePixels = 0;
    for (std::int32_t x = kBackgroundX + 42; x < kBackgroundX + 42 + 60; ++x) {
        namePixels += PixelAt(screen, x, kBackgroundY + 335 + kLargeHeight / 2) == nameColour ? 1 : 0;
    }
    EXPECT_GT(namePixels, 0);
}

} // namespace
