/** @file CFileIdHoldTest.cpp Tests of the new ids held back while a game file is read. */
#include "core/CFileIdHold.h"

#include "core/CIdentity.h"
#include "core/IdRegistries.h"
#include "core/WellKnownIds.h"
#include "data/FatalError.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class CFileIdHoldTest : public ::testing::Test {
protected:
    void SetUp() override { InitIdRegistries(kNullId, 0); }
    void TearDown() override { ClearIdRegistries(); }
};

TEST_F(CFileIdHoldTest, OutsideAFileTheIdIsDrawnAtOnce)
{
    CIdentity identity;
    AssignNewIdAfterFile(identity);
    EXPECT_EQ(identity.GetId(), (CTQID{4712, 1}));
    EXPECT_EQ(FindIdentity({4712, 1}), &identity);
}

TEST_F(CFileIdHoldTest, IdsAskedForInAFileComeAboveItsOwnIdsInTheOrderAsked)
{
    CIdentity first;
    CIdentity second;
    CIdentity read;
    {
        CFileIdHold file;
        AssignNewIdAfterFile(first);
        {
            CFileIdHold include;
            AssignNewIdAfterFile(second);
            // The file itself holds number 7 of this machine's kind, read after the asking.
            read.SetIdParts(4712, 7);
            include.Release();
            // An included file's end is not the game file's: the rest may hold ids too.
            EXPECT_EQ(second.GetId(), kNullId);
        }
        EXPECT_EQ(first.GetId(), kNullId);
        file.Release();
    }
    EXPECT_EQ(first.GetId(), (CTQID{4712, 8}));
    EXPECT_EQ(second.GetId(), (CTQID{4712, 9}));
    EXPECT_EQ(FindIdentity({4712, 7}), &read);
    EXPECT_EQ(NewDynamicId(), (CTQID{4712, 10}));
}

TEST_F(CFileIdHoldTest, AnObjectGoneOrAFileThatFailsDrawsNoId)
{
    CIdentity kept;
    {
        CFileIdHold file;
        auto gone = std::make_unique<CIdentity>();
        AssignNewIdAfterFile(*gone);
        AssignNewIdAfterFile(kept);
        // Drawn for, it would be written to after its end.
        gone.reset();
        file.Release();
    }
    EXPECT_EQ(kept.GetId(), (CTQID{4712, 1}));

    CIdentity unread;
    EXPECT_THROW(
        {
            CFileIdHold file;
            AssignNewIdAfterFile(unread);
            FatalError("%s", "a fault in the file");
        },
        CFatalDataError);
    EXPECT_EQ(unread.GetId(), kNullId);
    // The next file does not draw for what the failed one held.
    {
        CFileIdHold file;
        file.Release();
    }
    EXPECT_EQ(unread.GetId(), kNullId);
    EXPECT_EQ(NewDynamicId(), (CTQID{4712, 2}));
}

} // namespace

TEST(CFileIdHoldOnAClientTest, AFileGivesItsObjectsTheHostsIdsWhileThePlayStaysApart)
{
    // The machine in session slot 1 reads the game file the host reads: the objects the
    // file names without an id get the ids the host gives them (the first dynamic kind,
    // above the file's own), while what it creates in play keeps to its own kind.
    InitIdRegistries(kNullId, 1);
    CIdentity war;
    CIdentity read;
    {
        CFileIdHold file;
        AssignNewIdAfterFile(war);
        read.SetIdParts(4712, 4);
        file.Release();
    }
    EXPECT_EQ(war.GetId(), (CTQID{4712, 5}));
    EXPECT_EQ(NewFileObjectId(), (CTQID{4712, 6}));
    EXPECT_EQ(NewDynamicId(), (CTQID{4713, 1}));

    // A save's counter of the first kind carries on from where the host left it.
    InitIdRegistries(kNullId, 1);
    InitIdRegistries(CTQID{4712, 26}, 1);
    EXPECT_EQ(NewFileObjectId(), (CTQID{4712, 27}));
    EXPECT_EQ(NewDynamicId(), (CTQID{4713, 1}));
    ClearIdRegistries();
}
