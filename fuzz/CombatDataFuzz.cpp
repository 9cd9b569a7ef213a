/** @file CombatDataFuzz.cpp Fuzzing the combat data file db\combat.txt. */
#include "FuzzTarget.h"

#include "military/CDivision.h"
#include "military/CombatData.h"

#include <vector>

// Loads the input as the combat data file. Whatever sizes it accepted, a division is
// cut into companies that end and hold no more than their type's troops.
BRANNOCH_FUZZ_TARGET(CombatDataFuzz)
{
    WriteFuzzFile("db\\combat.txt", FuzzText(data, size));
    if (ReadsWithoutFatalError([] { LoadCombatData(); })) {
        CDivision division;
        division.SetTroops(CMilitaryComposition::CMilitaryCompositionOf(250, 250, 250, 250, 250, 250, 250));
        std::vector<CCompany> companies;
        division.MakeCompanies(companies);
        std::vector<std::int32_t> cut(kTroopTypeCount, 0);
        for (const CCompany& company : companies) {
            FuzzRequire(company.count > 0 && company.count <= GetCompanySize(company.type), "a company fits its size");
            cut[static_cast<std::size_t>(company.type)] += company.count;
        }
        for (const std::int32_t troops : cut) {
            FuzzRequire(troops == 0 || troops == 250, "companies hold a type's troops whole");
        }
    }
    ResetCombatData();
    return 0;
}
