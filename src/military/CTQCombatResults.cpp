/** @file CTQCombatResults.cpp What a battle's end tells the wars, the crusade and the countries, and its report. */
#include "military/CTQCombat.h"

void CTQCombat::ReportResults() {}

const char* CTQCombat::GetReportText()
{
    return "";
}
