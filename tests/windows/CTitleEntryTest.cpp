/** @file CTitleEntryTest.cpp Tests of the title rows of the candidate lists: the title's name as the viewer calls it, cut to its field, and the row's size from its quarter-size arms. */
#include "windows/CTitleEntry.h"

#include "core/CTagEntry.h"
#include "core/TagTable.h"
#include "data/CopyText.h"
#include "realm/CTitle.h"
#include "realm/ReligionTable.h"
#include "widgets/CCoatOfArms.h"

#include "windows/ActionWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

class TitleEntryTest : public ActionWorld {
protected:
    std::vector<std::pair<std::string, std::string>> Texts() const override
    {
        return {{"TIER_OF", "of"}, {"TIER_COUNT", "Count"}, {"TIER_DUKE", "Duke"}, {"TIER_KING", "King"}};
    }
    void TearDown() override
    {
        ResetTagTables();
        ActionWorld::TearDown();
    }
};

TEST_F(TitleEntryTest, TheRowNamesTheTitleAsTheViewerCallsItCutToItsFieldAndTakesItsIdentity)
{
    CCharacter* holder = Realm(40, kReligionCatholic, GetCountyTier());
    const CTitle& title = *holder->GetPrimaryTitle();
    const struct {
        const char* what;
        std::string name;
    } cases[] = {
        {"a short name", "Aldmoor"},
        // The tag's name fills its own field: with the rank before it the full name is
        // longer than the row's.
        {"a name of the tag's whole field", std::string(CTagEntry::kTextSize - 1, 'n')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CopyText(GetTagEntry(static_cast<int>(title.GetIndex()))->name, c.name.c_str());
        const std::string full = title.GetFullName(*ours_);
        CTitleEntry row(title, *ours_);
        EXPECT_EQ(std::string(row.GetText()), full.substr(0, CTitleEntry::kTextSize - 1));
        EXPECT_EQ(row.GetTitleId(), title.GetId());
    }
}

TEST_F(TitleEntryTest, TheRowIsItsQuarterSizeArmsHighAndSixAnd218Wide)
{
    CCharacter* holder = Realm(40, kReligionCatholic, GetCountyTier());
    CTitleEntry row(*holder->GetPrimaryTitle(), *ours_);
    EXPECT_EQ(row.GetCoatOfArms().GetZoom(), 2);
    EXPECT_EQ(row.GetHeight(), row.GetCoatOfArms().GetHeight() + 6);
    EXPECT_EQ(row.GetCoatOfArms().GetHeight(), CCoatOfArms::kSize / 4);
    EXPECT_EQ(row.GetWidth(), 218);
}

} // namespace
