/** @file GlobalWarList.h Where the countries find the list of the game's wars. */
#pragma once

#include "data/CList.h"

class CWar;

/// The global data, which keeps every war of the game, stands above the countries: it
/// installs its list when it is made and removes it (null) when it goes.
void SetGlobalWarList(CList<CWar*>* wars);
/// The installed list; null while no global data exists.
const CList<CWar*>* GetGlobalWarList();
/// Appends a new war to the installed list, which owns it from then on; without a list
/// nobody keeps wars, so the war is deleted and null returned.
CWar* AppendGlobalWar(CWar* war);
/// Takes the war out of the installed list and deletes it, as the global data deletes
/// the wars it keeps; without a list the war is only deleted.
void RemoveGlobalWar(CWar* war);

/// The global data also lends its rebuild of every country's war marks and counts while
/// it exists (null takes it back), for those who change a war outside its daily pass.
using WarTablesUpdate = void (*)();
void SetWarTablesUpdate(WarTablesUpdate update);
/// Runs the lent rebuild; nothing without one.
void UpdateGlobalWarTables();
