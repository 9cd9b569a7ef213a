/** @file TQ2ExportWorld.h A small game to export: countries with rulers in the country table, provinces owned through their county titles, and the conversion files that map them. */
#pragma once

#include "TQ2ConversionFiles.h"

#include "core/CSimpleScore.h"
#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "data/CScriptReader.h"
#include "data/KeywordTable.h"
#include "realm/CCharacter.h"
#include "realm/TitleTable.h"
#include "scenario/ExportTQ2Scenario.h"
#include "support/ProvinceOwner.h"
#include "support/RulerTitles.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

/// Countries are made at the slots of the game's tag table and mapped to second-format
/// tags; provinces are owned through their county titles and mapped to second-format
/// provinces. Every owned province has economic value 0, so that it brings no estate
/// income: its gold is 0, its income 1 and its population 1000 before improvements.
/// Today is 10 May 1100.
class TQ2ExportWorld : public ::testing::Test {
protected:
    void SetUp() override
    {
        BuildKeywordTree();
        CreateProvinceTable();
        InitIdRegistries(CTQID{}, 0);
        SetClockDate(&today_);
    }
    void TearDown() override
    {
        owners_.clear();
        ClearTitleTable();
        ClearCountryTable();
        ClearIdRegistries();
        DeleteProvinceTable();
        SetClockDate(nullptr);
        FreeKeywordTree();
    }

    /// A country at the slot with a catholic ruler, standing for the second-format tag
    /// (its home when home is true); an empty tag maps the slot to nothing.
    CTQCountry& AddCountry(int slot, const std::string& tag, bool home = true)
    {
        auto country = std::make_unique<CTQCountry>(slot);
        auto ruler = std::make_unique<CCharacter>();
        ruler->SetCountry(country.get());
        ruler->SetReligion(0);
        country->SetRuler(ruler.get());
        SetCountryAt(slot, country.get());
        if (!tag.empty()) {
            countryRows_.push_back(std::string(GetTagFromId(slot)) + ";" + tag);
            if (home) {
                homeRows_.push_back(tag + ";" + GetTagFromId(slot));
            }
        }
        CTQCountry& made = *country;
        rulers_[slot] = std::move(ruler);
        countries_[slot] = std::move(country);
        return made;
    }
    CCharacter& Ruler(int slot) { return *rulers_.at(slot); }

    /// The vassal's ruler answers to the liege's ruler.
    void MakeVassal(int vassal, int liege) { rulerTitles_.MakeVassal(Ruler(vassal), &Ruler(liege)); }

    /// The country at the slot owns the province, which becomes second-format province q.
    CProvince& Own(int slot, int id, int q)
    {
        CProvince& province = *GetProvince(id);
        owners_.push_back(std::make_unique<ProvinceOwner>(province, id, countries_.at(slot).get()));
        province.SetEconomy(0.0F);
        provinceRows_.push_back(std::to_string(id) + ";" + std::to_string(q));
        return province;
    }

    /// Reads the statements of a province block into the province (culture, religion,
    /// maximum_regiment_size ...).
    void Describe(CProvince& province, const std::string& statements)
    {
        folder_.Write("db/province_block.txt", statements + " } ");
        CScriptReader reader;
        reader.Open("db\\province_block.txt", "r");
        province.Read(reader);
        reader.Close();
    }

    static void Improve(CProvince& province, std::initializer_list<int> improvements)
    {
        for (const int index : improvements) {
            province.GetImprovements().Set(index);
        }
    }
    static void Advance(CProvince& province, std::initializer_list<int> advances)
    {
        CAdvanceTuple tuple = province.GetAdvances();
        for (const int index : advances) {
            tuple.AddAdvance(index);
        }
        province.SetAdvances(tuple);
    }

    /// Writes the four conversion files for the countries and provinces made so far,
    /// with the culture rows given, and the two copied blocks.
    void WriteConversionFiles(const std::vector<std::string>& cultureRows = {})
    {
        WriteCountryConversion(folder_, countryRows_);
        folder_.Write("db/tq2_prov.csv", ConversionTable(provinceRows_));
        folder_.Write("db/tq2_culture.csv", ConversionTable(cultureRows));
        folder_.Write("db/tq2_rev_country.csv", ConversionTable(homeRows_));
        folder_.Write("db/tq2_rotw_cot.txt", "# trade of the rest of the world\r\n");
        folder_.Write("db/tq2_rotw_misc.txt", "# the rest of the world\r\n");
    }

    /// Writes the conversion files and exports the game; the file written, or "(none)".
    std::string Export(const std::vector<std::string>& cultureRows = {})
    {
        WriteConversionFiles(cultureRows);
        std::remove((folder_.Root() / "export.tqg").c_str());
        ExportTQ2Scenario("export.tqg");
        return folder_.Exists("export.tqg") ? folder_.Read("export.tqg") : "(none)";
    }

    TempDataFolder folder_;
    CDate today_{9, 4, 1100};
    std::map<int, std::unique_ptr<CTQCountry>> countries_;
    std::map<int, std::unique_ptr<CCharacter>> rulers_;
    RulerTitles rulerTitles_;
    std::vector<std::unique_ptr<ProvinceOwner>> owners_;
    std::vector<std::string> countryRows_;
    std::vector<std::string> homeRows_;
    std::vector<std::string> provinceRows_;
};
