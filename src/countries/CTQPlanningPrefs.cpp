/** @file CTQPlanningPrefs.cpp The empty blocks of the planning parameters, and the emptying of their lists. */
#include "countries/CTQPlanningPrefs.h"

#include "data/CLSList.h"

CLScript* CTQEmptyBlockPrefs::Write()
{
    return new CLSList;
}

void CTQGarrisonPrefs::Clear()
{
    countries.clear();
    provinces.clear();
}

void WENConstructionPrefs::Clear()
{
    countries.RemoveAll();
}
