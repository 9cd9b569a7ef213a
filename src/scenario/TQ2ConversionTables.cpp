/** @file TQ2ConversionTables.cpp Loading the second scenario format's conversion tables from their four files. */
#include "scenario/TQ2ConversionTables.h"

#include "core/TagTable.h"
#include "data/CExcelParse.h"
#include "data/DebugLog.h"
#include "realm/CultureTable.h"
#include "realm/ReligionTable.h"
#include "world/CProvince.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

/// The slots that must all have a second-format country: the duchies and the kingdoms
/// up to slot 1400.
constexpr std::int32_t kLastMappedSlot = 1400;

TQ2ConversionTables& Tables()
{
    static TQ2ConversionTables tables;
    return tables;
}

/// Calls the visitor with the fields of every data row of a table; the first row is
/// its header. Whole records are read, so a short or long row never shifts the rows
/// after it; a missing field reads as empty.
template <typename Visit>
void ForEachRow(const char* path, Visit visit)
{
    CExcelParse file(path);
    const int rows = file.CountLines() - 1;
    std::vector<std::string> fields;
    file.ReadRecord(fields);
    for (int row = 0; row < rows; ++row) {
        file.ReadRecord(fields);
        fields.resize(std::max<std::size_t>(fields.size(), 3));
        visit(fields);
    }
}

int ToInt(const std::string& field)
{
    return CExcelParse::FieldToInt(field.c_str());
}

bool IsTQ2Province(int number)
{
    return number >= 0 && number < kTQ2ProvinceCount;
}

} // namespace

const TQ2ConversionTables& GetTQ2ConversionTables()
{
    return Tables();
}

bool LoadTQ2ConversionTables()
{
    TQ2ConversionTables& tables = Tables();
    tables = TQ2ConversionTables{};
    tables.TQ2ProvinceReligion.fill(kReligionOther);

    ForEachRow("db\\tq2_country.csv", [&](const std::vector<std::string>& fields) {
        const int slot = GetIdFromTag(fields[0].c_str());
        const std::uint32_t number = FindTQ2CountryId(fields[1].c_str());
        if (slot != 0 && !fields[1].empty() && number != 0) {
            tables.TQ2CountryOfTitle[static_cast<std::size_t>(slot)] = static_cast<std::int32_t>(number);
        }
    });
    for (std::int32_t slot = kFirstDuchy; slot <= kLastMappedSlot; ++slot) {
        if (tables.TQ2CountryOfTitle[static_cast<std::size_t>(slot)] == 0) {
            LogSaveDebug("%s is missing conversion entry.\n", GetTagFromId(slot));
            return false;
        }
    }

    // Rows that name a province or a second-format province outside the tables have
    // no entry to fill and are passed over.
    ForEachRow("db\\tq2_prov.csv", [&](const std::vector<std::string>& fields) {
        const int id = ToInt(fields[0]);
        const int number = ToInt(fields[1]);
        if (id >= 0 && id < kProvinceCount && IsTQ2Province(number)) {
            tables.TQ2ProvinceOfProvince[static_cast<std::size_t>(id)] = number;
        }
    });
    for (std::int32_t id = 0; id < kProvinceCount; ++id) {
        const CProvince* province = FindProvince(id);
        if (tables.TQ2ProvinceOfProvince[static_cast<std::size_t>(id)] == 0 && province != nullptr &&
            !province->IsWater()) {
            DebugMessage("%d (%s) lacks an tq2 province.\n", id, province->GetName());
        }
    }

    ForEachRow("db\\tq2_culture.csv", [&](const std::vector<std::string>& fields) {
        const int number = ToInt(fields[0]);
        if (IsTQ2Province(number)) {
            tables.TQ2ProvinceCulture[static_cast<std::size_t>(number)] = GetCultureIndex(fields[1].c_str());
            tables.TQ2ProvinceReligion[static_cast<std::size_t>(number)] = GetReligionFromName(fields[2].c_str());
        }
    });

    ForEachRow("db\\tq2_rev_country.csv", [&](const std::vector<std::string>& fields) {
        const std::uint32_t number = FindTQ2CountryId(fields[0].c_str());
        const int slot = GetIdFromTag(fields[1].c_str());
        if (number != 0 && !fields[1].empty() && fields[1][0] != '-' && slot != 0) {
            tables.TitleOfTQ2Country[number] = slot;
        }
    });
    return true;
}
