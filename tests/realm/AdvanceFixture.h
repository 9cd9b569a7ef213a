/** @file AdvanceFixture.h A throw-away data folder with an advance file, keywords and texts, for the advance tests. */
#pragma once

#include "data/CNewText.h"
#include "data/FatalError.h"
#include "data/KeywordTable.h"
#include "realm/AdvanceTable.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <string>

/// Builds the keyword tree, loads advance files written on the spot and frees the
/// groups again, so each test starts from an empty group list.
class AdvanceFixture : public ::testing::Test {
protected:
    void SetUp() override { BuildKeywordTree(); }
    void TearDown() override
    {
        UnloadAdvances();
        DeleteTextDatabase();
        FreeKeywordTree();
    }

    /// Writes the text as "db\advances.txt" and loads it.
    void Load(const std::string& text)
    {
        folder_.Write("db/advances.txt", text + "\n");
        LoadAdvances();
    }

    /// The fatal error text of loading the text as the advance file.
    std::string FailureOf(const std::string& text)
    {
        EXPECT_THROW(Load(text), CFatalDataError) << text;
        return GetFatalErrorText();
    }

    /// One line of a text table: the key and its text in the first language.
    static std::string TextLine(const std::string& key, const std::string& text)
    {
        return key + ";" + text + ";;;;;;;;;;x\r\n";
    }

    /// Loads a table of TextLine lines as the text database.
    void LoadTexts(const std::string& lines)
    {
        folder_.Write("config/text.csv", lines);
        CreateTextDatabase()->LoadTextDatabase(0);
    }

    TempDataFolder folder_;
};
