/** @file ScriptWorld.h A small game for the tests of conditions and effects: a realm of three levels, a family, an enemy at war, provinces with effects, improvements and advances. */
#pragma once

#include "core/IdRegistries.h"
#include "core/TagTable.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "events/CScheduler.h"
#include "game/CTQGlobal.h"
#include "realm/AdvanceTable.h"
#include "realm/CCharacter.h"
#include "realm/LawTable.h"
#include "realm/TraitTable.h"
#include "support/GameWorld.h"
#include "support/TestWars.h"
#include "world/CProvince.h"
#include "world/ProvinceEffectTable.h"
#include "world/ProvinceImprovementTable.h"
#include "world/ProvinceTable.h"

#include <filesystem>
#include <string>

/// The game begins on the first day of 1066 with the demo data's laws, improvements,
/// province effects, advances and traits, and holds (characters are (6, n)):
///
/// - ALEP, a kingdom ruled by king 1 (catholic, persian, born 1020, gold 100, piety 10,
///   prestige 50, martial 8, the trait "wise"), capital 448, demesne 445 and 448.
///   His queen 2; their sons 3 (born 1045) and 4 (born 1050) and daughter 5 (born 1052);
///   his father 6 (born 1000) and grandfather 7 (born 980) at his court; 3's son 8 (born
///   1064); chancellor 13 and marshal 14. The army of ALEP stands in 445: one division
///   led by king 1 and one mercenary division.
/// - MILA, a duchy of ALEP: duke 10 (orthodox) holds MILA and county 450 (capital 450),
///   liege king 1; his daughter 11 (born 1050).
/// - C449, a county of MILA: count 12 (catholic, cuman) holds 449 (capital), liege duke
///   10, whose liege is king 1.
/// - POLA, a kingdom ruled by queen 20 (orthodox, cuman, female), capital 442, demesne
///   441, 442, 444; her marshal 21 leads her army in 442. King 1 attacks her in the one
///   war, begun on the first day of 1066.
///
/// Provinces: 445 carries the effects "prosperous" and "heretic", the improvements
/// "smithy" and "church", and the advances "shortbow" and "longbow"; 448 carries "poor"
/// and the improvement "hill_fort"; 441 (POLA) carries "rich". 445, 448, 449 and 450 are
/// persian; 441, 442 and 444 cuman.
class ScriptWorld : public GameWorld {
protected:
    void SetUp() override
    {
        GameWorld::SetUp();
        for (const char* file :
             {"db/laws.txt", "db/provinceimprovements.txt", "gfx/provinceimprovements.txt", "db/ProvinceEffects.txt",
              "db/advances.txt", "db/traits.txt"}) {
            std::filesystem::create_directories((folder_.Root() / file).parent_path());
            std::filesystem::copy_file(std::filesystem::path(BRANNOCH_DEMO_DATA) / file, folder_.Root() / file);
        }
        try {
            LoadLawTable();
            LoadProvinceImprovements();
            LoadProvinceEffects();
            LoadAdvances();
            LoadTraitTable();
            Start(kGame);
        } catch (const CFatalDataError&) {
            FAIL() << GetFatalErrorText();
        }
        GetScheduler()->ExecuteDue();
        GetScheduler()->Clear();
        // Wars are not read from game files yet: the one war is set in place.
        ListedWar(GetGlobal()->GetWars(), 1, Char(1), Char(20));
        GetGlobal()->UpdateWarTables();
    }

    void TearDown() override
    {
        GameWorld::TearDown();
        FreeTraitTable();
        UnloadAdvances();
        UnloadProvinceEffects();
        UnloadProvinceImprovements();
        FreeLawTable();
    }

    /// The character (6, number); null when it is not in the game.
    static CCharacter* Char(int number) { return dynamic_cast<CCharacter*>(FindIdentity(CTQID{6, number})); }
    /// The country of the tag.
    static CTQCountry* CountryOf(const char* tag) { return GetCountryAt(GetIdFromTag(tag)); }
    static CProvince* Prov(int id) { return GetProvince(id); }

    /// A scope of the character (6, number), or of the province, or of two provinces,
    /// with the seed given.
    static TQEventScope CharacterScope(int number, std::uint32_t seed = 1)
    {
        return TQEventScope{TQEventScope::kCharacter, CTQID{6, number}, CTQID{}, seed};
    }
    static TQEventScope ProvinceScope(int id, std::uint32_t seed = 1)
    {
        return TQEventScope{TQEventScope::kProvince, Prov(id)->GetId(), CTQID{}, seed};
    }
    static TQEventScope PairScope(int first, int second, std::uint32_t seed = 1)
    {
        return TQEventScope{TQEventScope::kProvincePair, Prov(first)->GetId(), Prov(second)->GetId(), seed};
    }

    static constexpr const char* kGame = R"(
relations = {
    marrige = { primary = { type = 6 id = 1 } secondary = { type = 6 id = 2 } startdate = { year = 1044 } }
}
character = { id = { type = 6 id = 1 } dyn = 1 tag = ALEP name = "Haydar" date = { year = 1020 month = march day = 2 } gender = male religion = catholic culture = persian father = { type = 6 id = 6 } score = { gold = 100 piety = 10 prestige = 50 } attributes = { martial = 8 diplomacy = 6 stewardship = 7 intrigue = 3 } traits = { wise = yes } }
character = { id = { type = 6 id = 2 } dyn = 1 tag = ALEP name = "Sima" date = { year = 1026 } gender = female religion = catholic culture = persian }
character = { id = { type = 6 id = 3 } dyn = 1 tag = ALEP name = "Kaveh" date = { year = 1045 } gender = male religion = catholic culture = persian father = { type = 6 id = 1 } mother = { type = 6 id = 2 } }
character = { id = { type = 6 id = 4 } dyn = 1 tag = ALEP name = "Rostam" date = { year = 1050 } gender = male religion = catholic culture = persian father = { type = 6 id = 1 } mother = { type = 6 id = 2 } }
character = { id = { type = 6 id = 5 } dyn = 1 tag = ALEP name = "Shirin" date = { year = 1052 } gender = female religion = catholic culture = persian father = { type = 6 id = 1 } mother = { type = 6 id = 2 } }
character = { id = { type = 6 id = 6 } dyn = 1 tag = ALEP name = "Bahram" date = { year = 1000 } gender = male religion = catholic culture = persian father = { type = 6 id = 7 } }
character = { id = { type = 6 id = 7 } dyn = 1 tag = ALEP name = "Kourosh" date = { year = 980 } gender = male religion = catholic culture = persian }
character = { id = { type = 6 id = 8 } dyn = 1 tag = ALEP name = "Dariush" date = { year = 1064 } gender = male religion = catholic culture = persian father = { type = 6 id = 3 } }
character = { id = { type = 6 id = 13 } dyn = 1 tag = ALEP name = "Farhad" date = { year = 1030 } gender = male religion = catholic culture = persian court = 2 }
character = { id = { type = 6 id = 14 } dyn = 1 tag = ALEP name = "Jamshid" date = { year = 1032 } gender = male religion = catholic culture = persian court = 4 }
character = { id = { type = 6 id = 10 } dyn = 2 tag = MILA name = "Farid" date = { year = 1025 } gender = male religion = orthodox culture = persian }
character = { id = { type = 6 id = 11 } dyn = 2 tag = MILA name = "Nasrin" date = { year = 1050 } gender = female religion = orthodox culture = persian father = { type = 6 id = 10 } }
character = { id = { type = 6 id = 12 } dyn = 3 tag = C449 name = "Arash" date = { year = 1035 } gender = male religion = catholic culture = cuman }
character = { id = { type = 6 id = 20 } dyn = 4 tag = POLA name = "Aiyara" date = { year = 1033 } gender = female religion = orthodox culture = cuman score = { gold = 40 } }
character = { id = { type = 6 id = 21 } dyn = 4 tag = POLA name = "Tugor" date = { year = 1036 } gender = male religion = orthodox culture = cuman court = 4 }
title = { tag = ALEP liege = ---- holder = { character = { type = 6 id = 1 } startdate = { year = 1055 } } }
title = { tag = C445 liege = ALEP holder = { character = { type = 6 id = 1 } startdate = { year = 1055 } } }
title = { tag = C448 liege = ALEP holder = { character = { type = 6 id = 1 } startdate = { year = 1055 } } }
title = { tag = MILA liege = ALEP holder = { character = { type = 6 id = 10 } startdate = { year = 1055 } } }
title = { tag = C450 liege = MILA holder = { character = { type = 6 id = 10 } startdate = { year = 1055 } } }
title = { tag = C449 liege = MILA holder = { character = { type = 6 id = 12 } startdate = { year = 1061 } } }
title = { tag = POLA liege = ---- holder = { character = { type = 6 id = 20 } startdate = { year = 1057 } } }
title = { tag = C441 liege = POLA holder = { character = { type = 6 id = 20 } startdate = { year = 1057 } } }
title = { tag = C442 liege = POLA holder = { character = { type = 6 id = 20 } startdate = { year = 1057 } } }
title = { tag = C444 liege = POLA holder = { character = { type = 6 id = 20 } startdate = { year = 1057 } } }
dynasty = { id = { type = 12 id = 1 } name = "House of Haydar" province = { 448 } }
dynasty = { id = { type = 12 id = 2 } name = "House of Farid" province = { 450 } }
dynasty = { id = { type = 12 id = 3 } name = "House of Arash" province = { 449 } }
dynasty = { id = { type = 12 id = 4 } name = "House of Aiyara" province = { 442 } }
province = { id = 445 religion = catholic culture = persian effects = { prosperous = yes heretic = yes } improvements = { smithy = yes church = yes } advances = { shortbow = yes longbow = yes } }
province = { id = 448 religion = catholic culture = persian effects = { poor = yes } improvements = { hill_fort = yes } }
province = { id = 449 religion = catholic culture = persian }
province = { id = 450 religion = orthodox culture = persian }
province = { id = 441 religion = orthodox culture = cuman effects = { rich = yes } }
province = { id = 442 religion = orthodox culture = cuman }
province = { id = 444 religion = orthodox culture = cuman }
country = {
    tag = ALEP
    ruler = { character = { type = 6 id = 1 } startdate = { year = 1055 } }
    capital = 448
    controlledprovinces = { 445 448 }
    unit = {
        id = { type = 4712 id = 1 }
        name = "Host of Aleppo"
        location = 445
        division = { id = { type = 4712 id = 2 } name = "Royal levy" location = 445 leader = { type = 6 id = 1 } culture = persian home = 448 strength = { militia = 400 heavy_inf = 150 } morale = 1.000 }
        division = { id = { type = 4712 id = 3 } name = "Free company" location = 445 culture = persian home = 448 strength = { pikemen = 200 } morale = 1.000 mercenaries = yes }
    }
}
country = {
    tag = MILA
    ruler = { character = { type = 6 id = 10 } startdate = { year = 1055 } }
    capital = 450
    controlledprovinces = { 450 }
}
country = {
    tag = C449
    ruler = { character = { type = 6 id = 12 } startdate = { year = 1061 } }
    capital = 449
    controlledprovinces = { 449 }
}
country = {
    tag = POLA
    ruler = { character = { type = 6 id = 20 } startdate = { year = 1057 } }
    capital = 442
    controlledprovinces = { 441 442 444 }
    unit = {
        id = { type = 4712 id = 4 }
        name = "Host of Polovia"
        location = 442
        division = { id = { type = 4712 id = 5 } name = "Levy of Lostti" location = 442 leader = { type = 6 id = 21 } culture = cuman home = 442 strength = { militia = 300 archers = 80 } morale = 1.000 }
    }
}
)";
};
