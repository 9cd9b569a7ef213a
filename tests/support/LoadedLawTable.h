/** @file LoadedLawTable.h The law table loaded from a law file of the three groups, for the tests that enact laws. */
#pragma once

#include "realm/LawTable.h"
#include "support/TempDataFolder.h"

/// The groups of the laws as the game's rules give them: 0..6 the succession, 7..10 the
/// royal authority, 11..14 the church.
inline constexpr const char* kThreeGroupLawFile =
    "salic_primogeniture_law = { group = 0 } semisalic_primogeniture_law = { group = 0 }\n"
    "salic_consanguinity_law = { group = 0 } semisalic_consanguinity_law = { group = 0 }\n"
    "salic_gavelkind_law = { group = 0 } semisalic_gavelkind_law = { group = 0 } elective_law = { group = 0 }\n"
    "royal_preorgatory_law = { group = 1 } feudal_contract_law = { group = 1 }\n"
    "traditional_custom_law = { group = 1 } popular_law = { group = 1 }\n"
    "regal_supremacy = { group = 2 } monastic_supremacy = { group = 2 }\n"
    "ecclesical_balance = { group = 2 } church_supremacy = { group = 2 }\n";

/// Writes that law file into the folder and loads it (the keyword tree must exist); the
/// laws lose their groups again with the object.
class LoadedLawTable {
public:
    explicit LoadedLawTable(const TempDataFolder& folder)
    {
        folder.Write("db/laws.txt", kThreeGroupLawFile);
        LoadLawTable();
    }
    ~LoadedLawTable() { FreeLawTable(); }

    LoadedLawTable(const LoadedLawTable&) = delete;
    LoadedLawTable& operator=(const LoadedLawTable&) = delete;
};
