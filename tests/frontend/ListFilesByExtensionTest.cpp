/** @file ListFilesByExtensionTest.cpp Tests of the front end's folder listing: which files a list shows, their names and paths, the scenario's own name, and the folders that list nothing. */
#include "frontend/ListFilesByExtension.h"

#include "data/KeywordTable.h"
#include "frontend/CFEListBox.h"
#include "frontend/CFrontEndEntry.h"
#include "support/ButtonFixture.h"
#include "support/TestTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class ListFilesTest : public ButtonFixture {
protected:
    void SetUp() override
    {
        ButtonFixture::SetUp();
        font_ = LoadBlockFont("gfx\\fonts\\proforma12.bmp", 6, 14);
    }
    void TearDown() override
    {
        list_.reset();
        ButtonFixture::TearDown();
    }
    CFEListBox& List()
    {
        if (list_ == nullptr) {
            list_ = std::make_unique<CFEListBox>(194, 220);
        }
        return *list_;
    }
    std::vector<CFrontEndEntry*> Entries()
    {
        std::vector<CFrontEndEntry*> entries;
        for (auto* node = List().GetHead(); node != nullptr; node = node->next) {
            entries.push_back(dynamic_cast<CFrontEndEntry*>(node->data));
        }
        return entries;
    }
    /// "shown name -> path", sorted: the folder's order is its own.
    std::vector<std::string> Listed()
    {
        std::vector<std::string> listed;
        for (CFrontEndEntry* entry : Entries()) {
            listed.push_back(entry->GetEntryName() + " -> " + entry->GetPath());
        }
        std::sort(listed.begin(), listed.end());
        return listed;
    }

    CFont* font_ = nullptr;
    std::unique_ptr<CFEListBox> list_;
};

TEST_F(ListFilesTest, OnlyFilesWhoseFirstMatchEndsTheNameAreListedUnderTheNameBeforeTheFirstDot)
{
    for (const char* file : {"b.tqg", "A.TQG", "c.tqg.old", "a.tqg.tqg", ".tqg", "my.game.tqg", "notes.txt"}) {
        folder_.Write(std::string("scenarios/save games/") + file, "");
    }
    std::filesystem::create_directories("scenarios/save games/d.tqg");

    EXPECT_EQ(ListFilesByExtension(List(), "scenarios\\save games", "tqg", false), 1);
    // my.game.tqg shows as "my" but loads the file it names, not "my.tqg".
    EXPECT_EQ(Listed(), (std::vector<std::string>{"b -> scenarios\\save games\\b",
                                                  "my -> scenarios\\save games\\my.game"}));
    for (CFrontEndEntry* entry : Entries()) {
        EXPECT_EQ(entry->GetFolder(), "scenarios\\save games");
        EXPECT_EQ(entry->GetId(), -1);
        EXPECT_EQ(entry->GetFont(), font_);
        EXPECT_FALSE(entry->GetDescription().has_value());
        EXPECT_FALSE(entry->IsChosen());
    }
}

TEST_F(ListFilesTest, APathThatWouldNotFitThe256ByteResultNameIsNotListed)
{
    // 10 + 200 characters of folder, a backslash, then the file without ".tqg": 44 make
    // 255, which fits with its closing NUL; 45 would not.
    const std::string sub(200, 's');
    const std::string fits(44, 'f');
    const std::string overlong(45, 'o');
    folder_.Write("scenarios/" + sub + "/" + fits + ".tqg", "");
    folder_.Write("scenarios/" + sub + "/" + overlong + ".tqg", "");

    ListFilesByExtension(List(), ("scenarios\\" + sub).c_str(), "tqg", false);
    ASSERT_EQ(Entries().size(), 1u);
    EXPECT_EQ(Entries()[0]->GetPath(), "scenarios\\" + sub + "\\" + fits);
    EXPECT_EQ(Entries()[0]->GetPath().size(), 255u);
}

TEST_F(ListFilesTest, AMissingFolderListsNothingAndNoFolderIsTheDataFolder)
{
    EXPECT_EQ(ListFilesByExtension(List(), "scenarios\\save games", "tqg", false), 1);
    EXPECT_TRUE(Entries().empty());

    // A file where the folder should be cannot be read as one.
    folder_.Write("scenarios/save games", "");
    EXPECT_EQ(ListFilesByExtension(List(), "scenarios\\save games", "tqg", false), 1);
    EXPECT_TRUE(Entries().empty());

    folder_.Write("top.tqg", "");
    ListFilesByExtension(List(), nullptr, "tqg", false);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"top -> .\\top"}));
}

TEST_F(ListFilesTest, WithDetailsAScenarioShowsTheTextOfItsNameStatement)
{
    LoadTestTexts(folder_, {{"SCEN_SMALL", "The Small Realms"}});
    folder_.Write("scenarios/small.tqg", "name = \"SCEN_SMALL\"\nheader = { }\n");
    folder_.Write("scenarios/plain.tqg", "name = \"Border Wars\"\n");
    folder_.Write("scenarios/headless.tqg", "header = { }\nname = \"SCEN_SMALL\"\n");
    // The statement reader knows its words from start-up on.
    BuildKeywordTree();

    ListFilesByExtension(List(), "scenarios", "tqg", true);
    FreeKeywordTree();
    std::vector<std::string> shown;
    for (CFrontEndEntry* entry : Entries()) {
        shown.push_back(entry->GetEntryName() + ": " + entry->GetDescription().value_or("(none)"));
    }
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<std::string>{"headless: (none)", "plain: Border Wars", "small: The Small Realms"}));
}

} // namespace
