/** @file TestTexts.h A text database loaded from texts that a test gives as (key, text) pairs. */
#pragma once

#include "data/CNewText.h"
#include "support/TempDataFolder.h"

#include <initializer_list>
#include <string>
#include <utility>

/// Writes the pairs as the folder's one text table and loads the database from it.
inline void LoadTestTexts(const TempDataFolder& folder, std::initializer_list<std::pair<const char*, const char*>> texts)
{
    std::string table;
    for (const auto& [key, text] : texts) {
        table += std::string(key) + ";" + text + ";;;;;;;;;;x\r\n";
    }
    folder.Write("config/extra_text.csv", table);
    CreateTextDatabase()->LoadTextDatabase(0);
}
