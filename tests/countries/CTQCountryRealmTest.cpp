/** @file CTQCountryRealmTest.cpp The country's court and vassal lists, a held title's value with the vassals, wars, capital distances and upkeep. */
#include "countries/CTQCountry.h"

#include "core/CTagEntry.h"
#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "core/TagTable.h"
#include "countries/CountryTable.h"
#include "countries/GlobalWarList.h"
#include "data/KeywordTable.h"
#include "military/CDivision.h"
#include "military/CTQUnit.h"
#include "military/CTQUnitList.h"
#include "military/CWar.h"
#include "military/CombatData.h"
#include "realm/CCharacter.h"
#include "realm/CCharacterServer.h"
#include "realm/CTier.h"
#include "realm/CTitle.h"
#include "realm/TitleTable.h"
#include "support/ListValues.h"
#include "support/TempDataFolder.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"
#include "world/TerrainTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <list>
#include <memory>
#include <vector>

namespace {

constexpr std::uint16_t kCharacterKind = 6;

/// The titles, the registries, the province table and a clock on day 1 of month 2 of
/// 1100; countries with rulers made by the test.
class CountryRealmTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetTagTables();
        InitIdRegistries(CTQID{}, 0);
        SetClockDate(&today_);
        CreateProvinceTable();
        CreateAllTitles();
    }
    void TearDown() override
    {
        DeleteAllTitles();
        rulers_.clear();
        countries_.clear();
        ClearCountryTable();
        DeleteProvinceTable();
        SetClockDate(nullptr);
        ClearIdRegistries();
    }

    CTQCountry& Country(std::int32_t slot)
    {
        countries_.push_back(std::make_unique<CTQCountry>(slot));
        SetCountryAt(slot, countries_.back().get());
        return *countries_.back();
    }
    /// The country of the slot, ruled by a character who holds the title of the slot.
    CCharacter& Ruler(std::int32_t slot)
    {
        CTQCountry& country = Country(slot);
        rulers_.push_back(std::make_unique<CCharacter>());
        CCharacter& ruler = *rulers_.back();
        ruler.SetId(CTQID{kCharacterKind, slot});
        ruler.SetCountry(&country);
        country.SetRuler(&ruler);
        LookupTitle(slot)->SetHolder(&ruler);
        return ruler;
    }
    static CTitle& T(std::int32_t index) { return *LookupTitle(index); }

    CDate today_{1, 2, 1100};
    std::vector<std::unique_ptr<CTQCountry>> countries_;
    std::vector<std::unique_ptr<CCharacter>> rulers_;
};

TEST_F(CountryRealmTest, TheVassalsAreListedInIdOrderAndCountInAHeldTitlesValue)
{
    CCharacter& king = Ruler(1300);
    Ruler(7);
    CCharacter& duke = Ruler(1001);
    Ruler(3);
    Ruler(8); // no vassal of the king
    T(9).SetHolder(&duke);
    EXPECT_TRUE(GetCountryAt(1300)->GetVassals().IsEmpty());
    // Each change of liege lists the vassals afresh.
    for (const std::int32_t index : {7, 1001, 3}) {
        T(index).SetLiege(&T(1300));
    }
    EXPECT_EQ(ListValues(GetCountryAt(1300)->GetVassals()), (std::vector<std::int32_t>{3, 7, 1001}));
    // 25 for each title of the king (1) and of his vassals' rulers (1 + 2 + 1).
    EXPECT_FLOAT_EQ(T(1300).GetValue(), 25.0F * 5);
    EXPECT_FLOAT_EQ(T(1001).GetValue(), 25.0F * 2); // the duke has no vassals

    std::vector<const CCharacter*> rulers;
    for (const CRef<CCharacter>& ruler : king.GetVassals()) {
        rulers.push_back(ruler.Get());
    }
    EXPECT_EQ(rulers, (std::vector<const CCharacter*>{GetCountryAt(3)->GetRuler(), GetCountryAt(7)->GetRuler(),
                                                        &duke}));
    EXPECT_EQ(king.GetDukeVassalCount(), 1);
    EXPECT_EQ(king.GetCountVassalCount(), 2);

    // A new holder's country lists its vassals afresh: county 3 given to the king.
    T(3).SetHolder(&king);
    EXPECT_EQ(ListValues(GetCountryAt(1300)->GetVassals()), (std::vector<std::int32_t>{7, 1001}));
}

TEST_F(CountryRealmTest, EveryVassalListFromASlotOnIsRebuiltAtOnce)
{
    CCharacter& king = Ruler(1300);
    Ruler(1);
    Ruler(7);
    Ruler(3);
    Ruler(1001);
    rulers_.push_back(std::make_unique<CCharacter>());
    CCharacter& courtier = *rulers_.back();
    courtier.SetCountry(GetCountryAt(1001));
    GetCountryAt(1001)->GetCourtiers().RemoveAll();
    for (const std::int32_t index : {1, 7, 3}) {
        T(index).SetLiege(&T(1300));
    }
    // Rulers changed behind the lists' backs: the king rules 1001 as well, 7 has none.
    GetCountryAt(1001)->SetRuler(&king);
    GetCountryAt(7)->SetRuler(nullptr);
    CTQCountry::RebuildAllVassals(1001);
    EXPECT_EQ(ListValues(GetCountryAt(1001)->GetVassals()), (std::vector<std::int32_t>{1, 3}));
    EXPECT_EQ(ListValues(GetCountryAt(1300)->GetVassals()), (std::vector<std::int32_t>{1, 3}));
    // The courts too.
    ASSERT_EQ(GetCountryAt(1001)->GetCourtiers().GetCount(), 1U);
    EXPECT_EQ(GetCountryAt(1001)->GetCourtiers().GetHead()->data, &courtier);
    GetCountryAt(3)->SetRuler(nullptr);
    CTQCountry::RebuildAllVassals(1002); // below the slot, nothing is rebuilt
    EXPECT_EQ(ListValues(GetCountryAt(1001)->GetVassals()), (std::vector<std::int32_t>{1, 3}));
    EXPECT_EQ(ListValues(GetCountryAt(1300)->GetVassals()), (std::vector<std::int32_t>{1}));
}

TEST_F(CountryRealmTest, TheVassalListsRebuiltAtOnceKeepEachLiegesVassalsApartAndInSlotOrder)
{
    Ruler(1300);
    Ruler(1301);
    Ruler(1001);
    T(1001).SetLiege(&T(1300));
    // The counties' lieges alternate with their slots; county 7 has none.
    const std::int32_t lieges[] = {1301, 1300, 1001, 1301, 1300, 1001};
    for (std::int32_t county = 1; county <= 7; ++county) {
        Ruler(county);
        if (county <= 6) {
            T(county).SetLiege(&T(lieges[county - 1]));
        }
    }
    CTQCountry::RebuildAllVassals(1);
    EXPECT_EQ(ListValues(GetCountryAt(1300)->GetVassals()), (std::vector<std::int32_t>{2, 5, 1001}));
    EXPECT_EQ(ListValues(GetCountryAt(1301)->GetVassals()), (std::vector<std::int32_t>{1, 4}));
    EXPECT_EQ(ListValues(GetCountryAt(1001)->GetVassals()), (std::vector<std::int32_t>{3, 6}));
    for (std::int32_t county = 1; county <= 7; ++county) {
        EXPECT_TRUE(GetCountryAt(county)->GetVassals().IsEmpty()) << county;
    }
}

TEST_F(CountryRealmTest, TheCourtListsKeepTheRulerOutOfTheCourtiers)
{
    CCharacterServer server; // it owns the characters it lists
    CTQCountry& realm = Country(5);
    CTQCountry& other = Country(6);
    std::vector<CCharacter*> people;
    for (int i = 0; i < 4; ++i) {
        people.push_back(new CCharacter);
        server.AddCharacter(people.back());
    }
    people[2]->SetCountry(&other);
    people[1]->SetCountry(&realm);
    people[3]->SetCountry(&realm);
    people[0]->SetCountry(&realm);
    EXPECT_EQ(ListValues(realm.GetMembers()), (std::vector<CCharacter*>{people[1], people[3], people[0]}));
    EXPECT_EQ(ListValues(realm.GetCourtiers()), (std::vector<CCharacter*>{people[1], people[3], people[0]}));

    realm.SetRuler(people[3]); // the ruler leaves both lists until they are rebuilt
    EXPECT_EQ(ListValues(realm.GetMembers()), (std::vector<CCharacter*>{people[1], people[0]}));
    EXPECT_EQ(ListValues(realm.GetCourtiers()), (std::vector<CCharacter*>{people[1], people[0]}));

    realm.RebuildMembers(); // the character list's order, the ruler among them
    EXPECT_EQ(ListValues(realm.GetMembers()), (std::vector<CCharacter*>{people[0], people[1], people[3]}));
    realm.RebuildCourtiers();
    EXPECT_EQ(ListValues(realm.GetCourtiers()), (std::vector<CCharacter*>{people[0], people[1]}));

    realm.RemoveCharacter(people[1]);
    realm.RemoveCharacter(people[2]); // not of this court: nothing happens
    EXPECT_EQ(ListValues(realm.GetMembers()), (std::vector<CCharacter*>{people[0], people[3]}));
    EXPECT_EQ(ListValues(realm.GetCourtiers()), (std::vector<CCharacter*>{people[0]}));

    {
        // A character who goes leaves no dead pointer in the lists of his court.
        CCharacter passing;
        passing.SetCountry(&realm);
        EXPECT_EQ(realm.GetMembers().GetCount(), 3U);
    }
    EXPECT_EQ(ListValues(realm.GetMembers()), (std::vector<CCharacter*>{people[0], people[3]}));
    EXPECT_EQ(ListValues(realm.GetCourtiers()), (std::vector<CCharacter*>{people[0]}));

    EXPECT_EQ(realm.ResetSpareCountryList().GetCount(), 0U);
}

TEST_F(CountryRealmTest, RebuiltCourtiersAreEveryMemberButTheRulerWhateverTheListHeldBefore)
{
    CCharacterServer server; // it owns the characters it lists
    CTQCountry& realm = Country(5);
    std::vector<CCharacter*> people;
    for (int i = 0; i < 4; ++i) {
        people.push_back(new CCharacter);
        server.AddCharacter(people.back());
    }
    CCharacter* const ruler = people[3];
    realm.SetRuler(ruler);
    struct Case {
        const char* what;
        std::vector<int> before; ///< people by index
        int marked;              ///< the index among before whose node a locked walk removed, or -1
    };
    const Case cases[] = {
        {"as the members stand", {0, 1, 2}, -1},
        {"one too many", {0, 1, 2, 0}, -1},
        {"one missing at the end", {0, 1}, -1},
        {"in another order", {1, 0, 2}, -1},
        {"the ruler among them", {0, 3, 1, 2}, -1},
        {"a node marked removed", {0, 1, 2}, 1},
        {"none", {}, -1},
    };
    for (const Case& c : cases) {
        realm.GetMembers().RemoveAll();
        for (CCharacter* member : {people[0], ruler, people[1], people[2]}) {
            realm.GetMembers().AddTail(member);
        }
        CList<CCharacter*>& courtiers = realm.GetCourtiers();
        courtiers.RemoveAll();
        for (const int index : c.before) {
            courtiers.AddTail(people[static_cast<std::size_t>(index)]);
        }
        if (c.marked >= 0) {
            courtiers.Lock();
            auto* node = courtiers.GetHead();
            for (int i = 0; i < c.marked; ++i) {
                node = node->next;
            }
            // The rebuild meets the mark before the walk's unlock frees its node.
            courtiers.RemoveNode(CList<CCharacter*>::Position(node));
        }
        realm.RebuildCourtiers();
        courtiers.Unlock();
        EXPECT_EQ(ListValues(courtiers), (std::vector<CCharacter*>{people[0], people[1], people[2]})) << c.what;
    }
}

TEST_F(CountryRealmTest, AllCourtsRebuiltInOneWalkAsEachCourtRebuildsItsOwnFromTheLiving)
{
    CCharacterServer server;
    CTQCountry& realm = Country(0);
    CTQCountry& other = Country(6);
    std::vector<CCharacter*> people;
    for (int i = 0; i < 7; ++i) {
        people.push_back(new CCharacter);
        server.AddCharacter(people.back());
    }
    // They join out of the character list's order; the second joins nobody, and slot 0
    // is his; the fourth is moved behind his court's back. The sixth died today and keeps
    // his realm index, as the dead do; the seventh's death date lies ahead of today.
    people[4]->SetCountry(&other);
    people[2]->SetCountry(&realm);
    people[0]->SetCountry(&realm);
    people[3]->SetCountry(&realm);
    people[3]->SetRealmIndex(6);
    people[5]->SetRealmIndex(6);
    people[5]->SetDeathDate(CDate(1, 2, 1100));
    people[6]->SetRealmIndex(6);
    people[6]->SetDeathDate(CDate(2, 2, 1100));
    realm.SetRuler(people[2]);

    CTQCountry::RebuildAllMembers();
    EXPECT_EQ(ListValues(realm.GetMembers()), (std::vector<CCharacter*>{people[0], people[1], people[2]}));
    EXPECT_EQ(ListValues(realm.GetCourtiers()), (std::vector<CCharacter*>{people[0], people[1]}));
    EXPECT_EQ(ListValues(other.GetMembers()), (std::vector<CCharacter*>{people[3], people[4], people[6]}));
    EXPECT_EQ(ListValues(other.GetCourtiers()), (std::vector<CCharacter*>{people[3], people[4], people[6]}));

    other.RebuildMembers(); // a court rebuilt alone, as an annexation does, takes no dead man either
    EXPECT_EQ(ListValues(other.GetMembers()), (std::vector<CCharacter*>{people[3], people[4], people[6]}));
}

TEST_F(CountryRealmTest, TheWarsOfTheRulerInWarListOrder)
{
    CCharacter& a = Ruler(1);
    CCharacter& b = Ruler(2);
    CCharacter& c = Ruler(3);
    Country(4); // no ruler
    CWar first(a.GetId(), b.GetId());
    CWar second(c.GetId(), a.GetId());
    CWar third(b.GetId(), c.GetId());
    CList<CWar*> wars;
    for (CWar* war : {&first, &second, &third}) {
        wars.AddTail(war);
    }
    EXPECT_TRUE(GetCountryAt(1)->GetWars().IsEmpty()); // no global data, no wars
    SetGlobalWarList(&wars);
    const CList<CWar*> ofA = GetCountryAt(1)->GetWars();
    EXPECT_EQ(ListValues(ofA), (std::vector<CWar*>{&first, &second}));
    EXPECT_EQ(a.GetWars().GetCount(), 2U);
    EXPECT_EQ(GetCountryAt(1)->FindWarWith(2), &first);
    EXPECT_EQ(GetCountryAt(1)->FindWarWith(3), &second);
    EXPECT_EQ(GetCountryAt(1)->FindWarWith(4), nullptr);   // its ruler is missing
    EXPECT_EQ(GetCountryAt(1)->FindWarWith(900), nullptr); // no such country
    EXPECT_EQ(GetCountryAt(4)->GetWars().GetCount(), 0U);
    SetGlobalWarList(nullptr);
}

TEST_F(CountryRealmTest, TheWarsAskedForAgainFollowEveryChangeOfTheListItsWarsSidesAndTheRuler)
{
    CCharacter& a = Ruler(1);
    CCharacter& b = Ruler(2);
    CCharacter& c = Ruler(3);
    struct Case {
        const char* name;
        std::function<void(CList<CWar*>& wars, CWar& first, CWar& second)> change;
        /// The wars of country 1 after the change: 1 the first, 2 the second, 3 a new one.
        std::vector<int> after;
    };
    const Case kCases[] = {
        {"nothing", [](CList<CWar*>&, CWar&, CWar&) {}, {1, 2}},
        {"a war declared", [&](CList<CWar*>&, CWar&, CWar&) { AppendGlobalWar(new CWar(a.GetId(), c.GetId())); },
         {1, 2, 3}},
        {"a war ended", [](CList<CWar*>&, CWar& first, CWar&) { RemoveGlobalWar(&first, WarEnd::kPeace); }, {2}},
        {"a side handed on", [&](CList<CWar*>&, CWar&, CWar& second) { second.ReplaceParty(&a, &b); }, {1}},
        {"a war listed by the list's owner",
         [&](CList<CWar*>& wars, CWar&, CWar&) { wars.AddTail(new CWar(c.GetId(), a.GetId())); }, {1, 2, 3}},
        // Last: the country keeps its new ruler.
        {"the ruler followed by another", [&](CList<CWar*>&, CWar&, CWar&) { GetCountryAt(1)->SetRuler(&c); },
         {2}},
    };
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.name);
        CList<CWar*> wars;
        SetGlobalWarList(&wars);
        CWar* first = AppendGlobalWar(new CWar(a.GetId(), b.GetId()));
        CWar* second = AppendGlobalWar(new CWar(c.GetId(), a.GetId()));
        ASSERT_EQ(GetCountryAt(1)->GetWars().GetCount(), 2U);
        test.change(wars, *first, *second);
        std::vector<int> after;
        for (CWar* war : GetCountryAt(1)->GetWars()) {
            after.push_back(war == first ? 1 : war == second ? 2 : 3);
        }
        EXPECT_EQ(after, test.after);
        SetGlobalWarList(nullptr);
        for (CWar* war : wars) {
            delete war;
        }
    }
}

TEST_F(CountryRealmTest, CapitalDistancesAre9999WhereACapitalIsMissing)
{
    CTQCountry& home = Country(1);
    CTQCountry& near = Country(2);
    CTQCountry& capitalless = Country(3);
    GetProvince(10)->SetCentrePoint({1000, 1000});
    GetProvince(11)->SetCentrePoint({1300, 1400});
    home.SetCapitalId(10);
    near.SetCapitalId(11);
    static_cast<void>(capitalless);
    home.UpdateCapitalDistances();
    EXPECT_FLOAT_EQ(home.GetCapitalDistance(1), 0.0F);
    EXPECT_FLOAT_EQ(home.GetCapitalDistance(2), 5.0F);
    EXPECT_FLOAT_EQ(home.GetCapitalDistance(3), 9999.0F);
    EXPECT_FLOAT_EQ(home.GetCapitalDistance(4), 9999.0F); // no country
    capitalless.UpdateCapitalDistances();
    EXPECT_FLOAT_EQ(capitalless.GetCapitalDistance(1), 9999.0F);
}

TEST_F(CountryRealmTest, UpkeepCountsTroopsOnOwnLandAndTheDemesnesLeviesAbroad)
{
    // The counties 20 and 21 of a's ruler, 22 of b's.
    CCharacter& rulerA = Ruler(1);
    CCharacter& rulerB = Ruler(2);
    CTQCountry& a = *GetCountryAt(1);
    CTQCountry& b = *GetCountryAt(2);
    for (const std::int32_t id : {20, 21, 22}) {
        GetProvince(id)->SetProvinceId(id);
        GetProvince(id)->SetTerrain(kTerrainPlains);
        T(id).SetHolder(id == 22 ? &rulerB : &rulerA);
    }

    // A soldier of the militia weighs 2 in the combat data: a division 0.01 x 2 x troops.
    TempDataFolder folder;
    BuildKeywordTree();
    folder.Write("db/combat.txt", "upkeep = { militia = 2 }\n");
    LoadCombatData();
    const auto militia = [](float count) { return CMilitaryComposition::CMilitaryCompositionOf(0, 0, 0, 0, 0, 0, count); };

    std::list<CTQUnit> units;
    const auto unit = [&](CTQCountry& owner, std::int32_t province, std::initializer_list<float> troops) {
        units.emplace_back();
        owner.GetUnits().AddTail(&units.back());
        GetProvince(province)->GetUnits().AddTail(&units.back());
        for (const float count : troops) {
            auto* division = new CDivision;
            division->SetTroops(militia(count));
            units.back().AddTail(division);
        }
    };
    unit(a, 20, {100.0F, 50.0F});
    unit(a, 22, {1000.0F}); // on b's land
    unit(b, 21, {7000.0F}); // b's army on a's land
    // The provinces' own levies; the ruler's demesne lists 22 too, which b owns.
    CDivision levy21(CTQID{40, 1});
    CDivision levy22(CTQID{40, 2});
    levy21.SetTroops(militia(70.0F));
    levy22.SetTroops(militia(30.0F));
    GetProvince(21)->SetDivisionId(levy21.GetId());
    GetProvince(22)->SetDivisionId(levy22.GetId());
    rulerA.GetDemesne().AddTail(22);

    EXPECT_FLOAT_EQ(a.GetUpkeepCost(), 0.01F * 2.0F * (150.0F + 30.0F));
    for (const std::int32_t id : {20, 21, 22}) {
        GetProvince(id)->GetUnits().RemoveAll();
    }
    ResetCombatData();
    FreeKeywordTree();
}

TEST_F(CountryRealmTest, TheTierOfASlotAndTheRulersCultureScoreAndUnits)
{
    const struct {
        std::int32_t slot;
        bool county;
        bool duchy;
        bool kingdom;
    } ranges[] = {{999, true, false, false},
                  {1000, false, true, false},
                  {1262, false, true, false},
                  {1263, false, false, true}};
    for (const auto& r : ranges) {
        EXPECT_EQ(IsCountyId(r.slot), r.county) << r.slot;
        EXPECT_EQ(IsDuchyId(r.slot), r.duchy) << r.slot;
        EXPECT_EQ(IsKingdomId(r.slot), r.kingdom) << r.slot;
    }
    CTQCountry& grown = Country(5); // a county's slot, a kingdom now
    grown.SetTier(GetKingdomTier());
    EXPECT_TRUE(IsKingdomId(5));
    EXPECT_FALSE(IsCountyId(5));

    GetTagEntry(5)->culture = 12;
    EXPECT_EQ(grown.GetCultureId(), 12);
    EXPECT_EQ(grown.GetRulerCulture(), 0); // no ruler
    EXPECT_FALSE(grown.IsMongol());
    EXPECT_TRUE(Country(1347).IsMongol());
    EXPECT_TRUE(Country(1351).IsMongol());
    CCharacter& khan = Ruler(6);
    khan.SetCulture(36);
    khan.AddScore(CSimpleScore(1.0F, 2.0F, 3.0F));
    EXPECT_TRUE(GetCountryAt(6)->IsMongol());
    EXPECT_EQ(GetCountryAt(6)->GetRulerCulture(), 36);
    EXPECT_FLOAT_EQ(GetCountryAt(6)->GetRulerScore().GetPiety(), 3.0F);
    EXPECT_FLOAT_EQ(grown.GetRulerScore().GetGold(), 0.0F);
    EXPECT_FLOAT_EQ(grown.GetBadboyLimit(), 25.0F);
    EXPECT_FALSE(grown.HasPassageRight(6));

    CTQUnit army(CTQID{40, 7});
    CDivision division(CTQID{40, 8});
    EXPECT_EQ(CTQCountry::FindUnit(CTQID{40, 7}), &army);
    EXPECT_EQ(CTQCountry::FindUnit(CTQID{40, 8}), nullptr); // a division is no unit
    EXPECT_EQ(CTQCountry::FindUnit(CTQID{40, 9}), nullptr);
}

} // namespace
