/** @file ReadTitleTagListTest.cpp A brace list of title tags read into title ids. */
#include "core/ReadTitleTagList.h"

#include "data/CScriptReader.h"
#include "data/FatalError.h"
#include "data/KeywordTable.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<int> ReadAfterStatement(CScriptReader& reader)
{
    CList<int> list;
    EXPECT_EQ(reader.ReadStatement(), 1);
    ReadTitleTagList(reader, list);
    std::vector<int> ids;
    for (const int id : list) {
        ids.push_back(id);
    }
    return ids;
}

} // namespace

TEST(ReadTitleTagListTest, TagsBecomeTitleIdsAndTheListEndsAtItsBrace)
{
    BuildKeywordTree();
    TempDataFolder folder;
    // Commas are skipped, case does not matter, an unknown tag is 0, and the reader
    // stops after the brace so the next statement follows.
    folder.Write("db/titles.txt", "title = { C017, abyd REBE , XXXX NONE }\nnext = 1\n");
    CScriptReader reader;
    reader.Open("db\\titles.txt", "r");
    EXPECT_EQ(ReadAfterStatement(reader), (std::vector<int>{17, 1000, 1422, 0, 1401}));
    ASSERT_EQ(reader.ReadStatement(), 1);
    EXPECT_STREQ(reader.GetLhs().text, "next");

    folder.Write("db/cut.txt", "title = { C001 C002\n");
    reader.Open("db\\cut.txt", "r");
    EXPECT_THROW(ReadAfterStatement(reader), CFatalDataError);
    EXPECT_STREQ(GetFatalErrorText(), "ERROR : (end of file inside a list) 'title = {' Line = 2 file = db\\cut.txt");
    FreeKeywordTree();
}
