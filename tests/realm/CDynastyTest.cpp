/** @file CDynastyTest.cpp Tests of the dynasties: their block, the provinces they are at home in, and the draw of a local dynasty. */
#include "realm/CDynasty.h"

#include "core/GameRandom.h"
#include "core/IdRegistries.h"
#include "realm/CCharacterServer.h"
#include "support/BlockFileTest.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

/// A game's worth of provinces and a character server to keep the dynasties read.
class DynastyTest : public BlockFileTest {
protected:
    // The province table and the id registries must stand before a section is read, because a
    // dynasty read enters itself in both.
    void SetUp() override
    {
        BlockFileTest::SetUp();
        CreateProvinceTable();
        InitIdRegistries(CTQID{}, 0);
    }
    // The server goes first: its dynasties take themselves out of the provinces and the id
    // registry as they are destroyed, so both must still exist then. Resetting an already empty
    // server_ does nothing, so a test may drop the server early.
    void TearDown() override
    {
        server_.reset();
        ClearIdRegistries();
        DeleteProvinceTable();
        BlockFileTest::TearDown();
    }

    /// Reads one dynasty section as the scenario reader hands it over.
    int ReadSection(const std::string& block) { return Open(block).ReadDynasty(); }

    CList<CDynasty*>& Dynasties() { return server_->GetDynasties(); }

    // Copies the province's list in its own order and keeps repeats, so a dynasty joined twice
    // shows up twice. The province must be one the table holds, as the pointer is used unchecked.
    static std::vector<CDynasty*> LocalTo(int province)
    {
        std::vector<CDynasty*> local;
        for (CDynasty* dynasty : GetProvince(province)->GetLocalDynasties()) {
            local.push_back(dynasty);
        }
        return local;
    }

    // Made with the fixture, before SetUp runs, so a section always finds a server to keep its
    // dynasty unless the test has reset it.
    std::unique_ptr<CCharacterServer> server_ = std::make_unique<CCharacterServer>();
};

TEST_F(DynastyTest, ASectionKeepsItsDynastyAndMakesItLocal)
{
    // The text begins inside the section, its opening brace already taken. The last brace closes
    // the section, and finding "after" next proves the reader stopped right behind it.
    ASSERT_EQ(ReadSection("id = { type = 12 id = 40 } name = \"Ulfing\" province = { 5 7 } } after = 1"), 0);
    EXPECT_EQ(NextKey(), "after");
    ASSERT_EQ(Dynasties().GetCount(), 1U);
    CDynasty* dynasty = Dynasties().GetHead()->data;
    EXPECT_EQ(dynasty->GetId(), (CTQID{12, 40}));
    EXPECT_EQ(FindIdentity(CTQID{12, 40}), dynasty);
    EXPECT_STREQ(dynasty->GetName(), "Ulfing");
    EXPECT_EQ(LocalTo(5), std::vector<CDynasty*>{dynasty});
    EXPECT_EQ(LocalTo(7), std::vector<CDynasty*>{dynasty});
    EXPECT_TRUE(LocalTo(6).empty());

    // A second "province" statement joins the provinces of the first one again.
    ASSERT_EQ(ReadSection("province = { 1 } province = { 1003 } }"), 0);
    // New dynasties go to the end of the list, so the second follows the head. It was given no
    // name, which reads as null and not as an empty string.
    CDynasty* second = Dynasties().GetHead()->next->data;
    EXPECT_EQ(second->GetName(), nullptr);
    // Province 1 is joined by the first statement and again by the second, so it lists the dynasty
    // twice; 1003, named last, is joined once.
    EXPECT_EQ(LocalTo(1), (std::vector<CDynasty*>{second, second}));
    EXPECT_EQ(LocalTo(1003), std::vector<CDynasty*>{second});

    // The dynasties leave the provinces with their server.
    server_.reset();
    EXPECT_TRUE(LocalTo(5).empty());
    EXPECT_TRUE(LocalTo(1).empty());
    EXPECT_EQ(FindIdentity(CTQID{12, 40}), nullptr);
}

TEST_F(DynastyTest, AFailedSectionKeepsNoDynasty)
{
    // One good dynasty stands beforehand, so the loop can tell a failed section that leaves
    // nothing from one that also disturbs what was there.
    ASSERT_EQ(ReadSection("id = { type = 12 id = 1 } province = { 5 } }"), 0);
    struct Case {
        const char* block;
        const char* message;
    };
    // Several blocks name the valid province 6 before they fail, so a failure halfway must not
    // leave the dynasty at home there. The ids 0 and 1004 lie just outside the range, 1003 being
    // accepted above.
    const Case cases[] = {
        {"id = { type = 12 id = 2 } province = { 6 0 } }", "Illegal province ID  0"},
        {"id = { type = 12 id = 2 } province = { 6 1004 } }", "Illegal province ID  1004"},
        {"id = { type = 12 id = 2 } province = { -3 } }", "Illegal province ID  -3"},
        {"id = { type = 12 id = 2 } province = { 6 } culture = norse }", "unknown lhs in scenario file (dynasty)"},
        {"id = { type = 12 id = 2 } province = { 6 }", "end of file"},
    };
    for (const Case& c : cases) {
        const std::string failure = FailureOf(c.block, [](CScriptReader& reader) { reader.ReadDynasty(); });
        EXPECT_NE(failure.find(c.message), std::string::npos) << c.block << "\n" << failure;
        EXPECT_EQ(Dynasties().GetCount(), 1U) << c.block;
        EXPECT_TRUE(LocalTo(6).empty()) << c.block;
        EXPECT_EQ(FindIdentity(CTQID{12, 2}), nullptr) << c.block;
    }
    EXPECT_EQ(LocalTo(5).size(), 1U);

    // Without a server there is nowhere to keep a dynasty.
    server_.reset();
    const std::string failure =
        FailureOf("province = { 5 } }", [](CScriptReader& reader) { reader.ReadDynasty(); });
    EXPECT_TRUE(LocalTo(5).empty());
    EXPECT_NE(failure.find("ERROR"), std::string::npos);
}

TEST_F(DynastyTest, ANewCharacterTakesALocalDynastyElseTheFirstOne)
{
    // No dynasty at all: none to give.
    EXPECT_EQ(GetRandomLocalDynasty(5), nullptr);

    ReadSection("province = { 9 } }");
    ReadSection("province = { 5 } }");
    ReadSection("province = { 5 } }");
    CDynasty* first = Dynasties().GetHead()->data;
    const std::vector<CDynasty*> local = LocalTo(5);

    // Province 6 has no local dynasty and falls back to the head of the server's list. Province 9
    // gives the same answer by the other way, since its one local dynasty is that head.
    EXPECT_EQ(GetRandomLocalDynasty(6), first);
    EXPECT_EQ(GetRandomLocalDynasty(9), first);
    // The fixed seed makes the fifty draws repeatable. Comparing sets demands that both dynasties
    // of province 5 turn up and that the first one, local to 9, does not.
    GameSrand(7);
    std::set<CDynasty*> drawn;
    for (int i = 0; i < 50; ++i) {
        drawn.insert(GetRandomLocalDynasty(5));
    }
    EXPECT_EQ(drawn, std::set<CDynasty*>(local.begin(), local.end()));

    server_.reset();
    EXPECT_EQ(GetRandomLocalDynasty(6), nullptr);
}

} // namespace
