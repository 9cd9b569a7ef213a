/** @file WorldExportTables.h The demo world's conversion tables for the export to the second scenario format. */
#pragma once

#include "DemoWorld.h"

#include <string>

// Each table is a header record and then one record per row, ";" between fields and
// CR LF after each record, in the columns the export reads.

/// db/tq2_country.csv: every county with a land province, duchy and kingdom (slots
/// 1..1400) mapped to a second-format country tag: a kingdom to its own, a duchy and a
/// county to their kingdom's; a duchy without a province to one of its own.
std::string MakeTQ2CountryTable(const CDemoWorld& world);
/// db/tq2_prov.csv: every land province mapped to a second-format province of its own.
std::string MakeTQ2ProvinceTable(const CDemoWorld& world);
/// db/tq2_culture.csv: the culture and religion the second format gives each of them.
std::string MakeTQ2CultureTable(const CDemoWorld& world);
/// db/tq2_rev_country.csv: the home slot of every second-format country used.
std::string MakeTQ2HomeTable(const CDemoWorld& world);
