/** @file WorldExportTables.cpp The demo world's conversion tables for the export to the second scenario format. */
#include "WorldExportTables.h"

#include "core/CountrySlots.h"
#include "core/TagTable.h"
#include "realm/CultureTable.h"
#include "realm/ReligionTable.h"
#include "scenario/TQ2CountryTagTable.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

namespace {

constexpr const char* kRecordEnd = "\r\n";
constexpr int kLastMappedSlot = 1400;
/// Kingdoms take the second-format tags from the first row on; duchies of no province
/// take rows from ABB on, clear of the kingdoms and of the second spellings GBR and FR2.
constexpr int kFirstDuchyRow = 213;
constexpr int kDuchyRows = kTQ2CountryCount - 1 - kFirstDuchyRow; // REB stays the rebels'

/// The second-format provinces that the export always overwrites with their neighbours;
/// a province of ours there would be written twice.
constexpr std::array<int, 8> kMirrored = {259, 260, 261, 496, 497, 498, 743, 744};

const char* RowTag(int row)
{
    return GetTQ2CountryTagTable()[static_cast<std::size_t>(row)].tag;
}

/// The second-format tag of every slot 1..1400 that has one.
std::map<int, const char*> CountryTags(const CDemoWorld& world)
{
    std::map<int, const char*> tags;
    for (int slot = kFirstRealm; slot <= kLastMappedSlot; ++slot) {
        tags[slot] = RowTag(slot - kFirstRealm);
    }
    const std::vector<DemoProvince>& provinces = world.GetProvinces();
    for (int id = 1; id < static_cast<int>(provinces.size()); ++id) {
        const DemoProvince& province = provinces[static_cast<std::size_t>(id)];
        if (province.kind != ProvinceKind::kLand || province.kingdom < kFirstRealm || province.kingdom > kLastMappedSlot) {
            continue;
        }
        tags[id] = tags[province.kingdom];
        if (province.duchy >= kFirstDuchy && province.duchy < kFirstRealm) {
            tags.emplace(province.duchy, tags[province.kingdom]);
        }
    }
    for (int slot = kFirstDuchy; slot < kFirstRealm; ++slot) {
        tags.emplace(slot, RowTag(kFirstDuchyRow + (slot - kFirstDuchy) % kDuchyRows));
    }
    return tags;
}

/// Second-format province numbers for our provinces, in order, leaving out 0 and the
/// mirrored ones.
std::vector<int> ProvinceNumbers(const CDemoWorld& world)
{
    std::vector<int> numbers(world.GetProvinces().size(), 0);
    int next = 1;
    for (std::size_t id = 1; id < numbers.size(); ++id) {
        if (world.GetProvinces()[id].kind != ProvinceKind::kLand) {
            continue;
        }
        while (std::find(kMirrored.begin(), kMirrored.end(), next) != kMirrored.end()) {
            ++next;
        }
        numbers[id] = next++;
    }
    return numbers;
}

const char* ReligionWord(std::int32_t religion)
{
    static constexpr std::array<const char*, 5> kWords = {"catholic", "orthodox", "muslim", "jewish", "pagan"};
    return religion >= 0 && religion < static_cast<std::int32_t>(kWords.size())
               ? kWords[static_cast<std::size_t>(religion)]
               : "none";
}

} // namespace

std::string MakeTQ2CountryTable(const CDemoWorld& world)
{
    std::string table = std::string("Tag;TQ2Tag") + kRecordEnd;
    for (const auto& [slot, tag] : CountryTags(world)) {
        table += std::string(GetTagFromId(slot)) + ";" + tag + kRecordEnd;
    }
    return table;
}

std::string MakeTQ2ProvinceTable(const CDemoWorld& world)
{
    std::string table = std::string("Province;TQ2Province") + kRecordEnd;
    const std::vector<int> numbers = ProvinceNumbers(world);
    for (std::size_t id = 1; id < numbers.size(); ++id) {
        if (numbers[id] != 0) {
            table += std::to_string(id) + ";" + std::to_string(numbers[id]) + kRecordEnd;
        }
    }
    return table;
}

std::string MakeTQ2CultureTable(const CDemoWorld& world)
{
    std::string table = std::string("TQ2Province;Culture;Religion") + kRecordEnd;
    const std::vector<int> numbers = ProvinceNumbers(world);
    for (std::size_t id = 1; id < numbers.size(); ++id) {
        if (numbers[id] != 0) {
            const int culture = world.GetProvinces()[id].culture;
            table += std::to_string(numbers[id]) + ";" + GetCultureKeyword(culture) + ";" +
                     ReligionWord(GetCultureReligion(culture)) + kRecordEnd;
        }
    }
    return table;
}

std::string MakeTQ2HomeTable(const CDemoWorld& world)
{
    std::string table = std::string("TQ2Tag;Tag") + kRecordEnd;
    // A country's home is its kingdom, or the one duchy that stands for it.
    std::map<std::string, int> homes;
    for (const auto& [slot, tag] : CountryTags(world)) {
        if (slot >= kFirstDuchy) {
            homes.emplace(tag, slot);
        }
    }
    for (int slot = kFirstRealm; slot <= kLastMappedSlot; ++slot) {
        homes[RowTag(slot - kFirstRealm)] = slot;
    }
    for (const auto& [tag, slot] : homes) {
        table += tag + ";" + GetTagFromId(slot) + kRecordEnd;
    }
    return table;
}
