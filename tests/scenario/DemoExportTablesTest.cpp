/** @file DemoExportTablesTest.cpp The demo data's conversion tables: they load, and every land province of the demo world goes into the export once. */
#include "scenario/TQ2ConversionTables.h"

#include "data/CExcelParse.h"
#include "data/DataPath.h"
#include "world/TerrainTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

TEST(DemoExportTablesTest, EveryLandProvinceHasASecondFormatProvinceOfItsOwnAndEveryCountryAHome)
{
    // The data folder must be set before the tables and the province list are loaded. Both loads
    // are asserted, as the checks below mean nothing without the tables.
    ASSERT_TRUE(UseDataFolder(std::filesystem::path(BRANNOCH_DEMO_DATA).string()));
    ASSERT_TRUE(LoadTQ2ConversionTables());
    const TQ2ConversionTables& tables = GetTQ2ConversionTables();

    // The province list's field 7 names each province's terrain: land is all but water.
    CExcelParse list("db\\province.csv");
    const int records = list.CountLines();
    std::vector<std::string> fields;
    // The first record is read and dropped, which is why the loop starts at 1.
    list.ReadRecord(fields);
    std::set<std::int32_t> numbers;
    const std::set<std::int32_t> mirrored = {259, 260, 261, 496, 497, 498, 743, 744};
    for (int record = 1; record < records; ++record) {
        list.ReadRecord(fields);
        ASSERT_GE(fields.size(), 8U);
        const int id = CExcelParse::FieldToInt(fields[0].c_str());
        const std::int32_t number = tables.TQ2ProvinceOfProvince[static_cast<std::size_t>(id)];
        // Water must convert to 0. It is passed over before the set below, where a second 0 would
        // count as a province taken twice.
        if (IsWaterTerrain(GetTerrainFromName(fields[6].c_str()))) {
            EXPECT_EQ(number, 0) << id;
            continue;
        }
        EXPECT_GT(number, 0) << id;
        EXPECT_TRUE(numbers.insert(number).second) << "second-format province " << number << " taken twice";
        EXPECT_EQ(mirrored.count(number), 0U) << id;
        EXPECT_NE(tables.TQ2ProvinceReligion[static_cast<std::size_t>(number)], 5) << id;
    }
    // Without this check, a list with no land at all would pass.
    EXPECT_FALSE(numbers.empty());

    for (std::int32_t slot = 1000; slot <= 1400; ++slot) {
        const std::int32_t number = tables.TQ2CountryOfTitle[static_cast<std::size_t>(slot)];
        // Several titles may share one country, so the way back need not lead to the same slot; it
        // must only lead to some title, not 0.
        EXPECT_NE(tables.TitleOfTQ2Country[static_cast<std::size_t>(number)], 0) << slot;
    }
}

} // namespace
