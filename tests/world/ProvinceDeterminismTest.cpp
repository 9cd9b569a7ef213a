/** @file ProvinceDeterminismTest.cpp Two worlds fed the same events end alike, province by province. */
#include "ProvinceEventWorld.h"
#include "core/CDate.h"
#include "core/GameRandom.h"
#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "core/WellKnownIds.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "data/CLSymbol.h"
#include "data/CScriptReader.h"
#include "data/KeywordTable.h"
#include "data/Keywords.h"
#include "events/CScheduler.h"
#include "events/ClockEvents.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/SystemReceivers.h"
#include "game/CTQServer.h"
#include "military/CDivision.h"
#include "military/CTQUnit.h"
#include "military/CTQUnitList.h"
#include "realm/CAttributeTuple.h"
#include "realm/CCharacter.h"
#include "realm/CTitle.h"
#include "realm/TitleTable.h"
#include "support/HostChannelStandIns.h"
#include "support/ProvinceOwner.h"
#include "support/RulerTitles.h"
#include "support/TempDataFolder.h"
#include "world/CGameMap.h"
#include "world/CProvince.h"
#include "world/CProvinceImprovementType.h"
#include "world/ProvinceImprovementTable.h"
#include "world/ProvinceTable.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <string>

namespace {

constexpr std::int32_t kCountries = 4;
constexpr std::int32_t kProvinces = 80;

/// A world of four countries and eighty provinces with everything a province's days
/// and months act on: service laws, a vassal, occupations, besieging armies, restless
/// estates, due constructions and vacant counties.
class World {
public:
    // Everything below follows from the slot or province number, so two worlds built this way
    // start out equal. The scheduler, receivers and map come first, then the countries, then the
    // provinces that refer to them.
    explicit World(TempDataFolder& folder) : folder_(folder)
    {
        CreateScheduler();
        ResetSystemReceivers();
        SetGameRunning(true);
        // Set after the reset, which would otherwise be free to replace it.
        GetSystemReceivers().game.hasStarted = [] { return true; };
        CreateGameMap();
        SetCountryAt(1422, &rebels_);
        anonymous_.SetId(kDefaultCharacterId);
        for (std::int32_t slot = 1; slot <= kCountries; ++slot) {
            CTQCountry& country = countries_[static_cast<std::size_t>(slot - 1)];
            CCharacter& ruler = rulers_[static_cast<std::size_t>(slot - 1)];
            country.SetRuler(&ruler);
            ruler.SetCountry(&country);
            // Slots 1 to 4 get the laws 7 to 10, one each.
            country.SetLaw(6 + slot, true);
            ruler.SetBaseAttributes(CAttributeTuple(4.0F * static_cast<float>(slot), 5.0F, 0.0F, 8.0F, 0.0F, 0.0F));
            // The two calls put each country at war with the next and the previous one in a ring,
            // so the wars are mutual: 1 fights 2 and 4, and is at peace with 3.
            country.SetAtWarWith(slot % kCountries + 1, true);
            country.SetAtWarWith((slot + 2) % kCountries + 1, true);
            SetCountryAt(slot, &country);
        }
        rulerTitles_.MakeVassal(rulers_[1], &rulers_[0]);
        countries_[0].SetScutageRate(0.3F);

        const CProvinceImprovementType& church = *GetProvinceImprovementType(26);
        for (std::int32_t id = 1; id <= kProvinces; ++id) {
            CProvince& p = *GetProvince(id);
            p.SetProvinceId(id);
            p.SetTerrain(id % 11 == 0 ? kTerrainOcean : id % 6);
            p.SetEconomy(static_cast<float>(id % 13));
            p.SetNeighbourCounts(2, 2);
            // The neighbours are the provinces one and six further on, wrapping at 80: province 1
            // lists 2 and 7, province 80 lists 1 and 6.
            p.SetAdjacency(0, AdjacencyRecord{static_cast<std::uint32_t>(id % kProvinces + 1), 0, 0});
            p.SetAdjacency(1, AdjacencyRecord{static_cast<std::uint32_t>((id + 5) % kProvinces + 1), 0, 0});
            // Every eleventh province is sea and stays without owner, loyalty, construction or
            // army.
            if (id % 11 == 0) {
                continue;
            }
            if (id % 17 == 0) {
                // A county whose holder has died.
                titles_.emplace_back(static_cast<std::uint32_t>(id));
                // Setting a holder and then clearing it leaves the title vacant after having been
                // held. These provinces, 17, 34, 51 and 68, get no owner either.
                titles_.back().SetHolder(&departed_);
                titles_.back().SetHolder(nullptr);
                SetTitleAt(id, &titles_.back());
                continue;
            }
            // The remainder is an index into the array, so province 5 belongs to country 2.
            CTQCountry& owner = countries_[static_cast<std::size_t>(id % kCountries)];
            owners_.emplace_back(p, id, &owner);
            // An occupier is the country after the owner, which is at war with it: province 7
            // belongs to country 4 and is held by country 1.
            p.LinkController(id % 7 == 0 ? &countries_[static_cast<std::size_t>((id + 1) % kCountries)] : &owner);
            p.SetLoyalty(CStandsTuple(0.05F * static_cast<float>(id % 5), 0.5F, 0.15F, 1.0F));
            if (id % 5 == 0) {
                p.StartConstruction(church);
            }
            // These provinces all belong to country 2, so the besiegers are all from country 3.
            if (id % 4 == 1) {
                Besiege(p);
            }
        }
        // Seeded last, so that no random number drawn during the set-up can shift the sequence
        // that the run starts from.
        GameSrand(7);
    }

    ~World()
    {
        // The provinces let go of the armies before any unit is deleted, so none keeps a pointer
        // to a dead one.
        for (std::int32_t id = 1; id <= kProvinces; ++id) {
            GetProvince(id)->GetUnits().RemoveAll();
        }
        // The armies the revolts raised belong to their countries, which leave them to
        // the game's teardown.
        for (CTQCountry& country : countries_) {
            DeleteUnitsOf(country);
        }
        // The rebels are not in the array and need their own call.
        DeleteUnitsOf(rebels_);
        // Cleared by hand because members are destroyed only after this body, when the map and the
        // scheduler are already gone.
        owners_.clear();
        DeleteGameMap();
        ResetSystemReceivers();
        SetGameRunning(false);
        DeleteScheduler();
    }

    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The start of the game, then the days, with a month event on each first day.
    void Run(int days)
    {
        ProcessSystemEvent<CTQGenericEvent>(CTQEVT_GAME_STARTED, today_);
        for (int day = 0; day < days; ++day) {
            today_.AddDays(1);
            // Days count from 0, so this is the first of a month. The month event goes out before
            // the day event of the same date, and that order must stay the same for both worlds.
            if (today_.day == 0) {
                ProcessSystemEvent<CTQTimerEvent>(CTQEVT_TIMER_MONTH, today_);
            }
            ProcessSystemEvent<CTQTimerEvent>(CTQEVT_TIMER_DAY, today_);
        }
    }

    /// Every province's block as a save writes it, with what the block leaves out.
    std::string State()
    {
        CScriptReader writer;
        writer.Open("state.txt", "w");
        // Runs over the whole table and not just the 80 provinces in use, so a change that strays
        // into another province shows as well.
        for (std::int32_t id = 0; id < kProvinceCount; ++id) {
            auto* section = new CLSymbol(kw_province, GetProvince(id)->Write());
            section->Write(writer, 0);
            delete section;
        }
        // Closed before the text is read back, so that all of it is in the file.
        writer.Close();
        std::string state = folder_.Read("state.txt");
        for (std::int32_t id = 0; id < kProvinceCount; ++id) {
            const CProvince& p = *GetProvince(id);
            const CTQCountry* controller = p.GetController();
            // -1 stands for a province that nobody controls.
            state += std::to_string(p.GetLevyTotal()) + ' ' + std::to_string(p.GetThreatValue()) + ' ' +
                     std::to_string(p.GetRevoltRisk()) + ' ' +
                     std::to_string(controller != nullptr ? controller->GetId().number : -1) + ' ' +
                     std::to_string(p.GetSiegeLeaderId().number) + '\n';
        }
        // Gold and prestige belong to the rulers, so no province block would show a difference in
        // them.
        for (const CCharacter& ruler : rulers_) {
            state += std::to_string(ruler.GetScore().GetGold()) + ' ' + std::to_string(ruler.GetScore().GetPrestige()) + '\n';
        }
        return state;
    }

private:
    static void DeleteUnitsOf(CTQCountry& country)
    {
        for (CTQUnit* unit : country.GetUnits()) {
            delete unit;
        }
        country.GetUnits().RemoveAll();
    }

    /// An army of the country after the owner, which is at war with it.
    void Besiege(CProvince& province)
    {
        // Province 5 gives 5 % 4 + 1 = 2 for the owner and 2 % 4 + 1 = 3 for the besieger.
        const std::int32_t slot = (province.GetProvinceId() % kCountries + 1) % kCountries + 1;
        // Units count from 100000 and divisions from 200000, so their ids never meet.
        const CTQID unitId{4712, 100000 + province.GetProvinceId()};
        auto& unit = units_.emplace_back(unitId);
        auto* division = new CDivision(CTQID{4712, 200000 + province.GetProvinceId()});
        // The army grows with the province number, from 500 men in province 1 to 36500 in province
        // 73, so the sieges differ in strength.
        division->SetTroops(CMilitaryComposition::CMilitaryCompositionOf(
            0, 0, 0, 0, 0, 0, static_cast<float>(500 * province.GetProvinceId())));
        division->SetUnit(&unit);
        unit.SetOwner(&countries_[static_cast<std::size_t>(slot - 1)]);
        unit.AddTail(division);
        province.GetUnits().AddTail(&unit);
    }

    TempDataFolder& folder_;
    CDate today_{0, 10, 1100};
    // Built from today_, so it must be declared after it; members are initialised in the order of
    // their declaration.
    WorldTables tables_{today_};
    std::array<CTQCountry, kCountries> countries_{CTQCountry(1), CTQCountry(2), CTQCountry(3), CTQCountry(4)};
    std::array<CCharacter, kCountries> rulers_;
    CTQCountry rebels_{1422};
    CCharacter anonymous_;
    std::list<ProvinceOwner> owners_;
    CCharacter departed_; ///< the last holder of the counties whose holder has died
    // A list, as the title table is given the address of each element and a growing vector would
    // move them. units_ is a list for the same reason.
    std::list<CTitle> titles_;
    std::list<CTQUnit> units_;
    RulerTitles rulerTitles_;
};

TEST(ProvinceDeterminismTest, TwoWorldsFedTheSameEventsEndAlike)
{
    TempDataFolder folder;
    BuildKeywordTree();
    std::string before;
    std::string first;
    {
        // The block ends the first world before the second is built, since both use the same
        // global tables.
        World world(folder);
        // Only the first world is written out before its run, so the comparison also fails if
        // writing a state alters what follows.
        before = world.State();
        // 400 days cover more than a year, so the first day of every month comes up at least once.
        world.Run(400);
        first = world.State();
    }
    std::string second;
    {
        World world(folder);
        world.Run(400);
        second = world.State();
    }
    FreeKeywordTree();
    // Without this, two worlds in which nothing happened would pass as equal.
    EXPECT_NE(first, before);
    EXPECT_EQ(first, second);
}

} // namespace
