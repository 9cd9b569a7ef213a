/** @file WorldFiles.cpp Writers of the demo world's files (their formats are described in DemoWorld.h). */
#include "WorldFiles.h"

#include "WorldExportTables.h"

#include "core/TagTable.h"
#include "realm/CultureTable.h"
#include "world/AreaNames.h"
#include "world/TerrainTable.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

// Turns a finished CDemoWorld into the text and raw files on disk. The Make functions build a
// whole text file in memory and touch no disk; WriteWorldFiles creates the folders, then hands
// each text or byte buffer to WriteText or WriteFile. Nothing here changes the world, so the files
// agree with each other as long as they come from one world object. A failed write throws and
// leaves the files written before it in place.
constexpr const char* kRecordEnd = "\r\n";
/// A text database record carries ten language columns; the demo data fills the first.
constexpr const char* kOtherLanguages = ";;;;;;;;;;x";

// The result is cut off after 255 characters, so a call formats only a short piece of a record.
// The values go through C variable arguments: a string must be passed as a char pointer, not as a
// std::string.
std::string Format(const char* format, auto... values)
{
    char buffer[256];
    std::snprintf(buffer, sizeof(buffer), format, values...);
    return buffer;
}

std::string ProvinceRecord(int id, const DemoProvince& province)
{
    std::string record = Format("%d;PROV%d;%s;%s;%s;%d;%s;", id, id, province.name.c_str(),
                                GetRegionFileName(province.region), GetAreaFileName(province.area), province.seaZone,
                                GetTerrainFileName(province.terrain));
    // Field 8 is a sea zone's wind: the ocean's winds run from 1 to 5 by the zone's id,
    // everywhere else is calm.
    const int wind = province.kind == ProvinceKind::kOcean ? 1 + id % 5 : 0;
    // The value is held in tenths and written with one decimal: 37 becomes 3.7 and 5 becomes 0.5.
    // It must not be negative, or the remainder would carry a second minus sign.
    record += Format("%d;%s;%d.%d;", wind, GetCultureKeyword(province.culture), province.value / 10, province.value % 10);
    record += std::string(GetTagFromId(province.duchy)) + ";" + GetTagFromId(province.kingdom) + ";";
    // Fields 13 to 15 carry the tag of title 0, the same tag a province without a duchy or kingdom
    // gets in fields 11 and 12.
    for (int title = 3; title <= 5; ++title) {
        record += std::string(GetTagFromId(0)) + ";";
    }
    // Fields 16 to 23: the order of the four points must match the header in MakeProvinceList.
    for (const MapPoint point : {province.castle, province.centre, province.harbour, province.works}) {
        record += Format("%d;%d;", point.x, point.y);
    }
    // Fields 24..35 are read and not used.
    for (int field = 24; field <= 35; ++field) {
        // The last field takes no separator, which would otherwise open an empty 36th field.
        record += field < 35 ? "0;" : "0";
    }
    return record + kRecordEnd;
}

void WriteFile(const std::filesystem::path& path, const void* data, std::size_t size)
{
    // Binary mode keeps the bytes as given; text mode on Windows would turn each LF into CR LF and
    // so spoil both the raw images and the line ends already in the texts.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    // A failed open leaves the stream in a failed state and makes the write do nothing, so this
    // one test reports it too.
    if (!file) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

void WriteText(const std::filesystem::path& path, const std::string& text)
{
    WriteFile(path, text.data(), text.size());
}

} // namespace

std::string MakeProvinceList(const CDemoWorld& world)
{
    // The 35 column names stand in the order in which ProvinceRecord appends the fields; a change
    // to one needs the same change to the other.
    std::string text = "Id;Name key;Name;Region;Area;Sea zone;Terrain;Wind;Culture;Value;Duchy;Kingdom;"
                       "Title 3;Title 4;Title 5;Castle x;Castle y;Centre x;Centre y;Harbour x;Harbour y;"
                       "Works x;Works y;"
                       "A1;A2;A3;B1;B2;B3;C1;C2;C3;D1;D2;D3";
    text += kRecordEnd;
    const std::vector<DemoProvince>& provinces = world.GetProvinces();
    for (int id = 0; id < kWorldProvinceSlots; ++id) {
        text += ProvinceRecord(id, provinces[id]);
    }
    return text;
}

std::string MakeSpreadNeighbours(const CDemoWorld& world)
{
    std::string text = std::string("Province;Neighbour") + kRecordEnd;
    for (const auto& [first, second] : world.GetSpreadPairs()) {
        text += Format("%d;%d", first, second) + kRecordEnd;
    }
    return text;
}

std::string MakeProvinceTexts(const CDemoWorld& world)
{
    std::string text = std::string("#KEY;ENGLISH") + kOtherLanguages + kRecordEnd;
    text += std::string("#;Province names") + kOtherLanguages + kRecordEnd;
    const std::vector<DemoProvince>& provinces = world.GetProvinces();
    for (int id = 0; id < kWorldProvinceSlots; ++id) {
        // The name is appended outside Format, so its buffer size does not limit it.
        text += Format("PROV%d;", id) + provinces[id].name + kOtherLanguages + kRecordEnd;
    }
    text += std::string("#;Areas") + kOtherLanguages + kRecordEnd;
    for (TQArea area = 0; area < kAreaCount; ++area) {
        // The text database refuses a key with a blank, so the two keys the game spells
        // with one cannot be given a text; the game shows them without one.
        const std::string key = GetAreaTextKey(area);
        if (key.find(' ') != std::string::npos) {
            continue;
        }
        // Area 0 gets a fixed text in place of its file name.
        std::string name = area == 0 ? std::string("None") : std::string(GetAreaFileName(area));
        for (std::size_t at = 0; at < name.size(); ++at) {
            if (name[at] == '_') {
                name[at] = ' ';
            }
            // This looks at the character before, which the previous round has already turned from
            // an underscore into a blank: "north_coast" becomes "North Coast".
            if (at == 0 || name[at - 1] == ' ') {
                name[at] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[at])));
            }
        }
        text += key + ";" + name + kOtherLanguages + kRecordEnd;
    }
    text += std::string("#EOF;") + kOtherLanguages + kRecordEnd;
    return text;
}

std::string MakeSeedList(const CDemoWorld& world)
{
    std::string text;
    const std::vector<DemoProvince>& provinces = world.GetProvinces();
    // Starts at 1 because the null province has no pixels to fill.
    for (int id = 1; id <= kWorldLastProvince; ++id) {
        text += Format("%d %d %d\n", provinces[id].centre.x, provinces[id].centre.y, id);
    }
    return text;
}

void WriteWorldFiles(const CDemoWorld& world, const std::string& folder)
{
    const std::filesystem::path root(folder);
    // An output stream does not create missing folders, so both must exist before the first write
    // below.
    std::filesystem::create_directories(root / "db");
    std::filesystem::create_directories(root / "config");
    WriteText(root / "db" / "province.csv", MakeProvinceList(world));
    WriteText(root / "db" / "spreadneighbours.csv", MakeSpreadNeighbours(world));
    WriteText(root / "config" / "province_names.csv", MakeProvinceTexts(world));
    WriteText(root / "db" / "tq2_country.csv", MakeTQ2CountryTable(world));
    WriteText(root / "db" / "tq2_prov.csv", MakeTQ2ProvinceTable(world));
    WriteText(root / "db" / "tq2_culture.csv", MakeTQ2CultureTable(world));
    WriteText(root / "db" / "tq2_rev_country.csv", MakeTQ2HomeTable(world));
    WriteText(root / "seeds.txt", MakeSeedList(world));
    const std::vector<std::uint8_t>& borders = world.GetBorderBits();
    WriteFile(root / "borders.raw", borders.data(), borders.size());
    for (int level = 0; level < 3; ++level) {
        // The image lives for one round only, so a single level is in memory at a time; level 0
        // alone takes 9472 x 6016 bytes, about 57 MB.
        const std::vector<std::uint8_t> shade = world.MakeShade(level);
        WriteFile(root / ("shade" + std::to_string(level) + ".raw"), shade.data(), shade.size());
    }
}
