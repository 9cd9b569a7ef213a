/** @file BlockFileTest.h A fixture for the tests of blocks read from data files and written into saves. */
#pragma once

#include "data/CLSList.h"
#include "data/CLScript.h"
#include "data/CLSymbol.h"
#include "data/CScriptReader.h"
#include "data/FatalError.h"
#include "data/KeywordTable.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

/// The keys of a block's statements, in the order written; the tree is destroyed.
inline std::vector<std::uint32_t> KeysOf(CLScript* block)
{
    const std::unique_ptr<CLScript> tree(block);
    std::vector<std::uint32_t> keys;
    for (const CLScript* statement : *tree->AsSList()) {
        keys.push_back(statement->GetKeyword());
    }
    return keys;
}

/// Blocks are read from a file whose opening "{" the caller has already taken, as the
/// reader of the enclosing section leaves them; they are written as a save writes a
/// section.
class BlockFileTest : public ::testing::Test {
protected:
    void SetUp() override { BuildKeywordTree(); }
    void TearDown() override
    {
        reader_.Close();
        FreeKeywordTree();
    }

    /// A reader at the start of the text.
    CScriptReader& Open(const std::string& text)
    {
        reader_.Close();
        folder_.Write("db/block.txt", text + " "); // a last word needs a blank behind it
        reader_.Open("db\\block.txt", "r");
        return reader_;
    }

    /// The key of the statement after the block, to show that the block's "}" was taken.
    std::string NextKey()
    {
        return reader_.ReadStatement() == CScriptReader::kStatement ? reader_.GetLhs().text : "(none)";
    }

    /// The fatal error text of reading the text with the reader function.
    template <typename ReadFunction>
    std::string FailureOf(const std::string& text, ReadFunction read)
    {
        EXPECT_THROW(read(Open(text)), CFatalDataError) << text;
        return GetFatalErrorText();
    }

    /// The text a save writes for the tree under the keyword, at depth 0.
    std::string Written(std::uint32_t keyword, CLScript* tree)
    {
        CScriptReader writer;
        writer.Open("save.txt", "w");
        auto* section = new CLSymbol(keyword, tree);
        EXPECT_EQ(section->Write(writer, 0), 0);
        delete section;
        writer.Close();
        return folder_.Read("save.txt");
    }

    TempDataFolder folder_;
    CScriptReader reader_;
};
