/** @file CGameMapProvinceTest.cpp Tests of the province list load: the records, the defaults of the map points, the pseudo-provinces, the named regions and areas and their neighbours. */
#include "world/CGameMapProvince.h"

#include "MapRasterHelpers.h"
#include "data/CNewText.h"
#include "support/TempDataFolder.h"
#include "world/AdjacencyTable.h"
#include "world/AreaLists.h"
#include "world/CProvince.h"
#include "world/CProvinceListFile.h"
#include "world/CTQPort.h"
#include "world/ProvinceListSlots.h"
#include "world/ProvinceTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

/// One record of db\province.csv, 35 fields; fields are numbered from 1 as the list does.
struct ListRecord {
    // Field n of the list is fields[n - 1]. A test may shorten or lengthen the vector to write a
    // record of another length.
    std::vector<std::string> fields;

    // The defaults make an ocean province with no named region or area, sea zone 0 and all map
    // points at 0, so a test sets only the fields it is about.
    explicit ListRecord(std::int32_t id)
    {
        // Has to come before the Set calls, which index into the vector and never grow it.
        fields.assign(35, "0");
        Set(1, std::to_string(id)).Set(2, "PROV" + std::to_string(id)).Set(3, "").Set(4, "-").Set(5, "-");
        Set(7, "ocean").Set(8, "").Set(9, "none").Set(10, "10");
        for (int field = 11; field <= 15; ++field) {
            Set(field, "----");
        }
    }
    // Returns the record itself so that calls can be chained. The field must lie between 1 and the
    // current number of fields, as nothing checks it.
    ListRecord& Set(int field, std::string value)
    {
        fields[static_cast<std::size_t>(field - 1)] = std::move(value);
        return *this;
    }
    std::string Text() const
    {
        std::string text;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            // The separator goes before each field but the first, so 35 fields give 34 semicolons
            // and none at the end.
            text += (i == 0 ? "" : ";") + fields[i];
        }
        return text + "\r\n";
    }
};

/// An 8-bit bitmap with a one-colour table, all that a palette reads of it.
std::string OneColourBitmap()
{
    // 14 bytes of file header, 40 of info header and one colour entry of four bytes. No pixel data
    // follows: the pixel offset of 58 is the end of the bytes.
    std::string bytes(54 + 4, '\0');
    const auto put = [&bytes](std::size_t at, std::uint32_t value) {
        for (std::size_t i = 0; i < 4; ++i) {
            // Bitmap headers store the low byte first, whatever the machine does: 58 becomes 3A 00
            // 00 00.
            bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
        }
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put(10, 58); // pixel offset
    put(14, 40); // info header size
    put(18, 1);  // one pixel wide
    put(22, 1);  // and high
    // One write covers two 16-bit fields, the planes at 26 in the low half and the bits per pixel
    // at 28 in the high half.
    put(26, 1 | (8U << 16)); // one plane, eight bits
    // A count of 0 would mean the full 256 colours of an eight-bit bitmap, far more than the one
    // entry present.
    put(46, 1);  // colours used
    return bytes;
}

class ProvinceListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The provinces must exist before a test sets a bounding box on them or loads the list
        // into them.
        CreateProvinceTable();
        // The loader needs an adjacency file; an empty one will do until a test writes its own.
        WriteAdjacency({});
        folder_.Write("gfx/palette/tile.bmp", OneColourBitmap());
    }
    void TearDown() override
    {
        CloseProvinceListFile();
        // The area lists hold pointers to provinces, so they are emptied while the provinces still
        // exist.
        ClearAreaLists();
        DeleteProvinceTable();
    }

    static CProvince& P(std::int32_t id) { return *GetProvince(id); }

    /// The list: the header, the given records by slot and a filler record for every
    /// other slot below `count`.
    void WriteList(const std::map<std::int32_t, ListRecord>& records, std::int32_t count = kProvinceCount)
    {
        std::string text = "id;name;x;region;area;seazone;terrain;x;culture;value\r\n";
        // The key is the slot, that is the record's place in the file, and need not match the id
        // written in the record. Keys at or above count are left out.
        for (std::int32_t slot = 0; slot < count; ++slot) {
            const auto record = records.find(slot);
            text += record != records.end() ? record->second.Text() : ListRecord(slot).Text();
        }
        folder_.Write("db/province.csv", text);
    }

    void WriteAdjacency(const std::map<std::int32_t, std::vector<std::uint32_t>>& lists)
    {
        AdjacencyTable table;
        table.offsets.assign(kAdjacencyEntryCount, 0);
        for (std::int32_t p = 0; p < kAdjacencyEntryCount - 1; ++p) {
            // The list of p runs from offsets[p] to offsets[p + 1]. With 10 next to 11 and 12, and
            // 11 next to 10, the entries are 0 up to 10, then 2 for 11 and 3 from 12 on.
            table.offsets[static_cast<std::size_t>(p)] = static_cast<std::uint32_t>(table.records.size());
            const auto list = lists.find(p);
            if (list != lists.end()) {
                for (const std::uint32_t id : list->second) {
                    // Neighbours are written one way only; a test that wants both directions has
                    // to give both lists.
                    table.records.push_back({id, 0, 0});
                }
            }
        }
        // The extra last entry belongs to no province. It holds the record total and so closes the
        // last list.
        table.offsets.back() = static_cast<std::uint32_t>(table.records.size());
        const std::vector<std::uint8_t> bytes = EncodeAdjacencyTable(table);
        folder_.Write("map/adjacent.tbl", std::string(bytes.begin(), bytes.end()));
    }

    // Constructed with the fixture, so it is there when SetUp writes the first files; declared
    // before map_, it is also destroyed after it.
    TempDataFolder folder_;
    CGameMapProvince map_;
};

// Keeps the order of the list, so a comparison with the result checks the order as well as the
// members.
std::vector<std::int32_t> ProvinceIds(CList<CProvince*>& list)
{
    std::vector<std::int32_t> ids;
    for (CProvince* province : list) {
        ids.push_back(province->GetProvinceId());
    }
    return ids;
}

std::vector<TQArea> Areas(CList<TQArea>& list)
{
    std::vector<TQArea> areas;
    for (const TQArea area : list) {
        areas.push_back(area);
    }
    return areas;
}

TEST_F(ProvinceListTest, RecordsFillTheirSlotsWithTheFixedData)
{
    ListRecord first(1);
    first.Set(4, "FRANCE").Set(5, "alpi_carniche").Set(6, "7").Set(7, "hills").Set(10, "12.5");
    // Fields 20 and 21 are the harbour point, 22 and 23 the works point, each as x then y.
    first.Set(20, "40").Set(21, "50").Set(22, "60").Set(23, "70");
    // Fields 24 to 35 are four sprite groups of three numbers, group g starting at 24 + 3g. Field
    // 33 therefore opens group 3, which reads {4, 0, 9} because 34 keeps its default.
    first.Set(24, "1").Set(25, "2").Set(26, "3").Set(33, "4").Set(35, "9");
    first.fields.push_back("99"); // a 36th field is skipped with the rest of the record
    WriteList({{1, first}});

    ASSERT_EQ(map_.LoadProvinces(), 1);

    const CProvince& p = P(1);
    EXPECT_EQ(p.GetProvinceId(), 1);
    // The name field is a text key, so the expected name comes from the same lookup.
    EXPECT_STREQ(p.GetName(), LookupText("PROV1"));
    EXPECT_EQ(p.GetRegionIndex(), 5);
    EXPECT_EQ(p.GetAreaIndex(), 5);
    EXPECT_EQ(p.GetTerrain(), kTerrainHill);
    EXPECT_FLOAT_EQ(p.GetEconomy(), 12.5F);
    EXPECT_EQ(p.GetSeaZone(), 7);
    // A sea zone above 0 also gives the province a port, which carries the same zone.
    ASSERT_NE(p.GetPort(), nullptr);
    EXPECT_EQ(p.GetPort()->GetSeaZone(), 7);
    EXPECT_EQ(p.GetHarbourPoint().x, 40);
    EXPECT_EQ(p.GetWorksPoint().y, 70);
    const auto& groups = p.GetTerrainSpriteGroups();
    EXPECT_EQ(groups[0], (CProvince::TerrainSpriteGroup{1, 2, 3}));
    EXPECT_EQ(groups[1], (CProvince::TerrainSpriteGroup{0, 0, 0}));
    EXPECT_EQ(groups[3], (CProvince::TerrainSpriteGroup{4, 0, 9}));
    // The next record still starts where it should.
    EXPECT_EQ(P(2).GetProvinceId(), 2);
    EXPECT_EQ(P(2).GetTerrain(), kTerrainOcean);
    EXPECT_EQ(ProvinceIds(GetRegionProvinces(5)), std::vector<std::int32_t>{1});
    EXPECT_EQ(ProvinceIds(GetAreaProvinces(5)), std::vector<std::int32_t>{1});
}

TEST_F(ProvinceListTest, TheFieldAfterTheTerrainIsASeaZonesWindAndAnythingButANumberIsCalm)
{
    // Negative and two-digit numbers are kept as they stand; an empty field and a word both give
    // 0.
    const struct {
        std::int32_t id;
        const char* field;
        std::int32_t wind;
    } cases[] = {{1, "3", 3}, {2, "12", 12}, {3, "", 0}, {4, "ocean", 0}, {5, "-2", -2}};
    std::map<std::int32_t, ListRecord> records;
    for (const auto& c : cases) {
        records.emplace(c.id, ListRecord(c.id).Set(8, c.field));
    }
    WriteList(records);
    ASSERT_EQ(map_.LoadProvinces(), 1);
    for (const auto& c : cases) {
        EXPECT_EQ(P(c.id).GetWind(), c.wind) << "\"" << c.field << "\"";
    }
    // The next game's list gives every zone its wind anew: none is left of this one.
    CloseProvinceListFile();
    // The list was closed first, so the next load has to open the file anew and meets these filler
    // records, whose field 8 is empty.
    WriteList({});
    ASSERT_EQ(map_.LoadProvinces(), 1);
    // Zone 2 had a wind of 12, so the empty field must write 0 over it and not merely be skipped.
    EXPECT_EQ(P(2).GetWind(), 0);
}

TEST_F(ProvinceListTest, AShortRecordOrALastOneWithoutItsLineEndShiftsNothing)
{
    ListRecord shortRecord(3);
    // The record now ends with its terrain. A reader that counted 35 fields across line ends would
    // take the missing 28 from slot 4 and shift everything after it.
    shortRecord.fields.resize(7);
    shortRecord.Set(7, "forest");
    WriteList({{3, shortRecord}});
    std::string text = folder_.Read("db/province.csv");
    // Makes sure that the two characters cut off next are the line end and not part of the last
    // record.
    ASSERT_EQ(text.substr(text.size() - 2), "\r\n");
    folder_.Write("db/province.csv", text.substr(0, text.size() - 2));

    ASSERT_EQ(map_.LoadProvinces(), 1);
    EXPECT_EQ(P(3).GetTerrain(), kTerrainForest);
    EXPECT_EQ(P(4).GetProvinceId(), 4);
    EXPECT_EQ(P(4).GetTerrain(), kTerrainOcean);
    // The last slot is the record that lost its line end; it must still count as a full one.
    EXPECT_EQ(P(kProvinceCount - 1).GetProvinceId(), kProvinceCount - 1);
}

TEST_F(ProvinceListTest, MapPointsDefaultToTheBoxCentreAndSeaZonesBelowOneMakeNoPort)
{
    struct Case {
        const char* what;
        std::int32_t castle[2];
        std::int32_t centre[2];
        std::int32_t seaZone;
        CProvince::Point castleWanted;
        CProvince::Point centreWanted;
    };
    // The centre of the box set below, halves rounded down: (10 + 31) / 2 = 20 and (20 + 41) / 2 =
    // 30.
    const CProvince::Point boxCentre = {20, 30};
    // The two points default differently. The castle falls back to the box centre at (0, 0) but
    // keeps (0, -1) and (-5, 0); the centre point falls back for both of those, and keeps (3, 0).
    const Case cases[] = {
        {"castle (0, 0), centre (0, -1)", {0, 0}, {0, -1}, 0, boxCentre, boxCentre},
        {"castle (0, -1), centre (-5, 0)", {0, -1}, {-5, 0}, -2, {0, -1}, boxCentre},
        {"castle (-5, 0), centre (3, 0)", {-5, 0}, {3, 0}, 0, {-5, 0}, {3, 0}},
    };
    std::map<std::int32_t, ListRecord> records;
    for (std::int32_t i = 0; i < 3; ++i) {
        const Case& c = cases[i];
        ListRecord record(10 + i);
        // Fields 16 and 17 are the castle point, 18 and 19 the centre point.
        record.Set(16, std::to_string(c.castle[0])).Set(17, std::to_string(c.castle[1]));
        record.Set(18, std::to_string(c.centre[0])).Set(19, std::to_string(c.centre[1]));
        record.Set(6, std::to_string(c.seaZone));
        records.emplace(10 + i, record);
        // Set before the load, because the load works out the defaults from the box.
        P(10 + i).SetBoundingBox({10, 20, 31, 41});
    }
    WriteList(records);
    // Every new game loads the list again: the boxes, read once at start-up, must last.
    for (const char* load : {"first load", "second load"}) {
        // The second pass starts from points the first one filled in, so equal results show that a
        // load depends on the list and the box, not on earlier values.
        map_.LoadProvinces();
        for (std::int32_t i = 0; i < 3; ++i) {
            const Case& c = cases[i];
            const CProvince& p = P(10 + i);
            EXPECT_EQ(p.GetCastlePoint().x, c.castleWanted.x) << c.what << ", " << load;
            EXPECT_EQ(p.GetCastlePoint().y, c.castleWanted.y) << c.what << ", " << load;
            EXPECT_EQ(p.GetCentrePoint().x, c.centreWanted.x) << c.what << ", " << load;
            EXPECT_EQ(p.GetCentrePoint().y, c.centreWanted.y) << c.what << ", " << load;
            // The harbour fields keep their default of (0, 0), which falls back to the box centre
            // too.
            EXPECT_EQ(p.GetHarbourPoint().x, boxCentre.x) << c.what << ", " << load;
            EXPECT_EQ(p.GetPort(), nullptr) << c.what << ", " << load;
        }
    }
}

TEST_F(ProvinceListTest, IdsOutsideTheListLeaveTheirSlotAsTheResetLeftIt)
{
    // Slots 4 and 5 carry ids no province has, and plains as a terrain that must not show up. Slot
    // 6 is an ordinary record for comparison, and slot 7 has an id that is valid but not its own.
    WriteList({{4, ListRecord(5000).Set(7, "plains")}, {5, ListRecord(-1).Set(7, "plains")},
               {6, ListRecord(6).Set(7, "forest")}, {7, ListRecord(0).Set(7, "hills")}});
    // The map-building steps read only the terrains, slot for slot as the full load.
    CProvinceListFile list("db\\province.csv");
    const ProvinceTerrains terrains = ReadProvinceListTerrains(list);
    EXPECT_EQ(terrains[4], kTerrainOcean);
    EXPECT_EQ(terrains[5], kTerrainOcean);
    EXPECT_EQ(terrains[6], kTerrainForest);
    EXPECT_EQ(terrains[7], kTerrainHill); // id 0 is a province of the list, whatever its slot
    EXPECT_EQ(terrains[1004], kTerrainOcean); // a border pseudo-province: no record
    map_.LoadProvinces();

    for (const std::int32_t slot : {4, 5}) {
        // Id 0, ocean and the name "d" are the state of a reset province; nothing of the refused
        // record may get through.
        EXPECT_EQ(P(slot).GetProvinceId(), 0) << slot;
        EXPECT_EQ(P(slot).GetTerrain(), kTerrainOcean) << slot;
        EXPECT_STREQ(P(slot).GetName(), "d") << slot;
    }
    EXPECT_EQ(P(6).GetProvinceId(), 6);
    EXPECT_EQ(P(6).GetTerrain(), kTerrainForest);
}

TEST_F(ProvinceListTest, AListShortOfTheProvincesIsFatal)
{
    // Writes slots 0 to 1002, which makes 1003 records; the header line is not counted as one.
    WriteList({}, kProvinceCount - 1);
    EXPECT_EQ(FatalTextOf([this] { map_.LoadProvinces(); }), "db\\province.csv holds 1003 provinces; 1004 are needed");
    CProvinceListFile list("db\\province.csv");
    // Reading the terrains alone makes the same check and stops with the same message as the full
    // load.
    EXPECT_EQ(FatalTextOf([&list] { ReadProvinceListTerrains(list); }),
              "db\\province.csv holds 1003 provinces; 1004 are needed");
}

TEST_F(ProvinceListTest, BorderPseudoProvincesGetTheirColoursAndVisibility)
{
    WriteList({});
    map_.LoadProvinces();

    // The second pair repeats the colours of the first 32 higher, and only the first pair is
    // visible.
    const std::int32_t colours[] = {24, 25, 24 + 32, 25 + 32};
    const bool visible[] = {true, true, false, false};
    // The pseudo-provinces sit in slots 1004 to 1007, behind the last record of the list, so the
    // load must fill them without one.
    for (std::int32_t i = 0; i < 4; ++i) {
        const CProvince& border = P(1004 + i);
        EXPECT_EQ(border.GetMapColour(), colours[i]) << 1004 + i;
        EXPECT_EQ(border.IsVisible(), visible[i]) << 1004 + i;
        EXPECT_EQ(border.GetProvinceId(), 1004 + i);
        EXPECT_NE(border.GetMapPalette(), nullptr);
    }
    // Slot 0 does have a record in the list, yet the load gives it a fixed colour and hides it.
    EXPECT_EQ(P(0).GetMapColour(), 32);
    EXPECT_FALSE(P(0).IsVisible());
    EXPECT_FALSE(P(0).IsDrawn());

    // The overlay's palette is optional with the overlay: without it the borders get none.
    std::filesystem::remove("gfx/palette/tile.bmp");
    map_.LoadProvinces();
    // The first load set this palette, so the second has to clear it; keeping the old one when the
    // file is gone would fail here.
    EXPECT_EQ(P(1004).GetMapPalette(), nullptr);
}

TEST_F(ProvinceListTest, NamedAreasRecordTheirLandNeighboursOnceFromThePreviousAdjacency)
{
    // 10 is in area 6 and 11 and 12 are both in 85, spelt in different case. The name of 13 is
    // unknown and gives area 0, and 14 is an ocean province.
    const std::map<std::int32_t, ListRecord> records = {
        {10, ListRecord(10).Set(5, "alps").Set(7, "plains")},
        {11, ListRecord(11).Set(5, "PO").Set(7, "plains")},
        {12, ListRecord(12).Set(5, "po").Set(7, "hills")},
        {13, ListRecord(13).Set(5, "nowhere").Set(7, "plains")},
        {14, ListRecord(14).Set(5, "baltic").Set(7, "ocean")},
    };
    WriteList(records);
    WriteAdjacency({{10, {11, 12, 13, 14}}, {11, {10, 12}}, {12, {10}}, {13, {10}}, {14, {10}}});
    map_.LoadProvinces();
    // The neighbours are built before this load's adjacency: nothing yet.
    EXPECT_TRUE(GetNeighbourAreas(6).IsEmpty());

    // This load builds the neighbours from the adjacency the first one read.
    map_.LoadProvinces();
    // Seen from 10: 11 gives 85, 12 gives 85 again and is dropped, 13 gives 0, and 14 is left out
    // as ocean.
    EXPECT_EQ(Areas(GetNeighbourAreas(6)), (std::vector<TQArea>{85, 0}));
    // 11 and 12 touch each other as well, but an area is not its own neighbour.
    EXPECT_EQ(Areas(GetNeighbourAreas(85)), std::vector<TQArea>{6});
    // Area 0 can be a neighbour, as above, but records none itself, although 13 touches 10.
    EXPECT_TRUE(GetNeighbourAreas(0).IsEmpty());
    EXPECT_TRUE(GetNeighbourAreas(16).IsEmpty());
    EXPECT_EQ(ProvinceIds(GetAreaProvinces(85)), (std::vector<std::int32_t>{11, 12}));
}

// ---------------------------------------------------------------- name tables

TEST(AreaNamesTest, NamesMatchIgnoringCaseAndUnknownNamesGiveZero)
{
    struct Case {
        std::int32_t (*lookup)(const char*);
        const char* name;
        std::int32_t index;
    };
    // 0 answers for an unknown name, for "-" and for an empty one, so a caller cannot tell these
    // apart by the index. The climate lookup takes a null name as well.
    const Case cases[] = {
        {GetRegionIndexByName, "FRANCE", 5}, {GetRegionIndexByName, "spain", 16},
        {GetRegionIndexByName, "atlantis", 0}, {GetRegionIndexByName, "-", 0},
        {GetAreaIndexByName, "Alpi_Carniche", 5}, {GetAreaIndexByName, "zagros", 121},
        {GetAreaIndexByName, "ad_dahna", 1}, {GetAreaIndexByName, "", 0},
        {GetClimateIndexByName, "tropical", 7}, {GetClimateIndexByName, nullptr, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.lookup(c.name), c.index) << (c.name != nullptr ? c.name : "(null)");
    }
}

TEST(AreaNamesTest, TextKeysFollowTheNamesButForThreeSpellings)
{
    EXPECT_STREQ(GetAreaTextKey(0), "AREA_-");
    EXPECT_STREQ(GetAreaTextKey(1), "AREA_AD_DAHNA");
    // The blank at the end is part of the key, so a lookup has to pass it too.
    EXPECT_STREQ(GetAreaTextKey(5), "AREA_ALPI_CARNICHE ");
    EXPECT_STREQ(GetAreaTextKey(77), "AREA_NORVEGIAN_SEA");
    // This key has a space where the others have an underscore.
    EXPECT_STREQ(GetAreaTextKey(107), "AREA_SYRIAN DESERT");
    EXPECT_STREQ(GetAreaTextKey(121), "AREA_ZAGROS");
    EXPECT_EQ(FatalTextOf([] { GetAreaTextKey(122); }), "Area index 122 is not 0..121");
}

TEST(AreaNamesTest, IndexesGiveTheNamesTheProvinceListWrites)
{
    EXPECT_STREQ(GetRegionFileName(0), "-");
    EXPECT_STREQ(GetRegionFileName(1), "asia_minor");
    EXPECT_STREQ(GetRegionFileName(13), "region_sea");
    EXPECT_STREQ(GetRegionFileName(16), "spain");
    EXPECT_STREQ(GetAreaFileName(5), "alpi_carniche");
    EXPECT_STREQ(GetAreaFileName(64), "lake_area");
    EXPECT_STREQ(GetAreaFileName(121), "zagros");
    // Every name reads back as its own index.
    for (std::int32_t region = 1; region < kRegionCount; ++region) {
        // Index 0 is left out because an unknown name gives 0 too, so a match would prove nothing.
        // Two regions of one name would fail here, as the lookup can return only one index for
        // both.
        EXPECT_EQ(GetRegionIndexByName(GetRegionFileName(region)), region);
    }
    for (TQArea area = 1; area < kAreaCount; ++area) {
        EXPECT_EQ(GetAreaIndexByName(GetAreaFileName(area)), area);
    }
    // The names check their index at both ends: 17 is one past the last region, and -1 below is
    // under the first area.
    EXPECT_EQ(FatalTextOf([] { GetRegionFileName(17); }), "Region index 17 is not 0..16");
    EXPECT_EQ(FatalTextOf([] { GetAreaFileName(-1); }), "Area index -1 is not 0..121");
}

} // namespace
