/** @file CProvinceBlockTest.cpp Tests of the province block of scenarios and saves: the keys written, their order, and reading them back. */
#include "ProvinceEventWorld.h"

#include "data/CLSList.h"
#include "data/CLScript.h"
#include "data/CLSymbol.h"
#include "data/FatalError.h"
#include "data/Keywords.h"
#include "military/CMilitaryComposition.h"
#include "support/BlockFileTest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

class ProvinceBlockTest : public ProvinceEventWorld {
protected:
    /// The keys of the province's block, in the order written.
    static std::vector<std::uint32_t> KeysOf(CProvince& province) { return ::KeysOf(province.Write()); }

    /// The province's block as a save writes it under the key "province".
    std::string Saved(CProvince& province)
    {
        CScriptReader writer;
        writer.Open("save.txt", "w");
        auto* section = new CLSymbol(kw_province, province.Write());
        EXPECT_EQ(section->Write(writer, 0), 0);
        delete section;
        writer.Close();
        return folder_.Read("save.txt");
    }

    /// Reads the sections of the text as the scenario reader takes the key "province":
    /// the block's first statement is the id, and the province of that id reads the rest.
    void Load(const std::string& text)
    {
        folder_.Write("scenario.txt", text + " ");
        CScriptReader reader;
        reader.Open("scenario.txt", "r");
        while (reader.ReadStatement() == CScriptReader::kStatement) {
            ASSERT_EQ(reader.GetLhs().id, kw_province);
            ASSERT_EQ(reader.ReadStatement(), CScriptReader::kStatement);
            ASSERT_EQ(reader.GetLhs().id, kw_id);
            GetProvince(std::atoi(reader.GetRhs().text))->Read(reader);
        }
        reader.Close();
    }

    /// The fatal error of loading the text.
    std::string FailureOf(const std::string& text)
    {
        EXPECT_THROW(Load(text), CFatalDataError) << text;
        return GetFatalErrorText();
    }
};

TEST_F(ProvinceBlockTest, ALandProvinceWritesEveryKeyInItsOrderAndReadsBackTheSame)
{
    CProvince& p = Province(17, &a_);
    a_.SetLaw(7, true);
    Load("province = { id = 17 religion = orthodox culture = \"Norwegian\""
         " loyalty = { peasants = 0.5 burghers = 0.25 clergy = 0.125 nobles = 1 }"
         " privileges = { peasants = 0.125 burghers = 0.125 clergy = 0.25 nobles = 0.5 }"
         " improvements = { church = yes small_castle = yes } effects = { } advances = { }"
         " division = { type = 4712 id = 77 } occupied = 0.375"
         " current_regiment_size = { heavy_cav = 100 militia = 250.5 }"
         " maximum_regiment_size = { heavy_cav = 200 militia = 500 }"
         " construction_cost = { gold = 100 prestige = 12.5 }"
         " start_construction_date = { year = 1100 month = march day = 3 }"
         " under_construction = monastery"
         " completion_date = { year = 1101 month = july day = 29 } }");
    EXPECT_EQ(p.GetReligion(), 1);
    EXPECT_EQ(p.GetCulture(), 2);
    EXPECT_EQ(p.GetDivisionId(), (CTQID{4712, 77}));
    EXPECT_EQ(p.GetUnderConstruction(), 25);
    EXPECT_EQ(p.GetCompletionDate(), CDate(29, 6, 1101));

    const std::vector<std::uint32_t> order = {
        kw_id,       kw_religion,           kw_culture,        kw_loyalty,
        kw_privileges, kw_improvements,     kw_effects,        kw_advances,
        kw_division, kw_occupied,           kw_current_regiment_size, kw_maximum_regiment_size,
        kw_construction_cost, kw_start_construction_date, kw_under_construction, kw_completion_date,
    };
    EXPECT_EQ(KeysOf(p), order);

    // Written and read into another province, it writes the same block.
    const std::string saved = Saved(p);
    std::string copy = saved;
    copy.replace(copy.find("17"), 2, "18");
    CProvince& q = Province(18, &a_);
    Load(copy);
    EXPECT_EQ(Saved(q), copy);
    EXPECT_FLOAT_EQ(q.GetOccupied(), 0.375F);
    EXPECT_FLOAT_EQ(q.GetCurrentRegimentSize().GetValues()[MILITIA], 250.5F);
    EXPECT_FLOAT_EQ(q.GetConstructionCost().GetPrestige(), 12.5F);
    EXPECT_EQ(q.GetStartConstructionDate(), CDate(3, 2, 1100));
    EXPECT_TRUE(q.HasImprovement(kSmallCastle));
    EXPECT_FLOAT_EQ(q.GetLoyalty().GetClergy(), 0.125F);
}

TEST_F(ProvinceBlockTest, WaterAndEmptyStateLeaveTheirKeysOut)
{
    CProvince& sea = Province(3, nullptr, kTerrainOcean);
    EXPECT_EQ(KeysOf(sea), std::vector<std::uint32_t>{kw_id});
    sea.SetOccupied(0.25F);
    sea.SetDivisionId(CTQID{4712, 5});
    EXPECT_EQ(KeysOf(sea), (std::vector<std::uint32_t>{kw_id, kw_division, kw_occupied}));

    // A levy below one whole troop is not written.
    CProvince& land = Province(4, &a_);
    land.AddLevy(CMilitaryComposition::CMilitaryCompositionOf(0.5F, 0, 0, 0, 0, 0, 0));
    const std::vector<std::uint32_t> landKeys = {kw_id,          kw_religion, kw_culture,  kw_loyalty,
                                                 kw_privileges,  kw_improvements, kw_effects, kw_advances};
    EXPECT_EQ(KeysOf(land), landKeys);
}

TEST_F(ProvinceBlockTest, ReadingNormalisesPrivilegesAndMapsUnknownNamesToDefaults)
{
    CProvince& p = Province(17, &a_);
    Load("province = { id = 17 privileges = { peasants = 1 burghers = 1 clergy = 1 nobles = 1 }"
         " loyalty = { peasants = 1 burghers = 1 clergy = 1 nobles = 1 }"
         " religion = zoroastrian culture = \"atlantean\" under_construction = yes"
         " occupied = 0.25 occupied = 0.5 }");
    // The block as written holds the privileges as they were read: normalised.
    const std::unique_ptr<CLScript> tree(p.Write());
    for (const CLScript* statement : *tree->AsSList()) {
        if (statement->GetKeyword() == kw_privileges || statement->GetKeyword() == kw_loyalty) {
            const float expected = statement->GetKeyword() == kw_privileges ? 0.25F : 1.0F;
            for (const CLScript* estate : *statement->GetValue()->AsSList()) {
                EXPECT_FLOAT_EQ(estate->GetValue()->GetFloat(), expected);
            }
        }
    }
    EXPECT_EQ(p.GetReligion(), 5);
    EXPECT_EQ(p.GetCulture(), 0);
    const std::string saved = Saved(p);
    EXPECT_NE(saved.find("religion = none"), std::string::npos) << saved;
    EXPECT_NE(saved.find("culture = \"none\""), std::string::npos) << saved;
    EXPECT_EQ(p.GetUnderConstruction(), 44);
    EXPECT_FLOAT_EQ(p.GetOccupied(), 0.5F) << "the later statement wins";
}

// Between an estate event and the day's pass the estates stand out of their bounds; the
// save writes them as a reload bounds them, and leaves the running game's values alone.
TEST_F(ProvinceBlockTest, EstatesOutOfBoundsAreSavedAsAReloadBoundsThem)
{
    CProvince& p = Province(17, &a_);
    p.SetLoyalty(CStandsTuple(1.05F, 0.5F, 1.0F, 1.0F));
    p.SetPrivileges(CStandsTuple(0.25F, 0.27F, 0.25F, 0.25F));
    const std::string saved = Saved(p);
    std::string packed;
    for (const char c : saved) {
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t') {
            packed += c;
        }
    }
    EXPECT_NE(packed.find("loyalty={peasants=1.000burghers=0.500clergy=1.000nobles=1.000}"), std::string::npos) << saved;
    EXPECT_NE(packed.find("privileges={peasants=0.245burghers=0.265clergy=0.245nobles=0.245}"), std::string::npos) << saved;

    std::string copy = saved;
    copy.replace(copy.find("17"), 2, "18");
    CProvince& q = Province(18, &a_);
    Load(copy);
    EXPECT_EQ(Saved(q), copy);

    p.AddLoyalty(CStandsTuple(-0.1F, 0.0F, 0.0F, 0.0F));
    EXPECT_NEAR(p.GetLoyalty().GetPeasants(), 0.95F, 1e-6F) << "the save bounded the running game's loyalty";
}

TEST_F(ProvinceBlockTest, AnUnknownKeyARepeatedIdOrACutFileIsAScriptError)
{
    Province(17, &a_);
    const std::string unexpected = "Province : Unexpected field";
    EXPECT_NE(FailureOf("province = { id = 17 religion = catholic id = 17 }").find(unexpected), std::string::npos);
    EXPECT_NE(FailureOf("province = { id = 17 owner = FRAN }").find(unexpected), std::string::npos);
    EXPECT_NE(FailureOf("province = { id = 17 division = { type = 4712 number = 2 } }").find(unexpected),
              std::string::npos);
    EXPECT_NE(FailureOf("province = { id = 17 loyalty = 1 }").find("block"), std::string::npos);
    // A block where a plain value belongs would carry out its statements on the province.
    for (const char* key : {"occupied", "religion", "culture", "under_construction"}) {
        EXPECT_NE(FailureOf("province = { id = 17 " + std::string(key) + " = { religion = muslim } }").find(unexpected),
                  std::string::npos)
            << key;
    }
    EXPECT_NE(FailureOf("province = { id = 17 culture = \"danish\"").find("end of file"), std::string::npos);
}

} // namespace
