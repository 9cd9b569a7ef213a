/** @file GlobalWarList.cpp The installed list of the game's wars. */
#include "countries/GlobalWarList.h"

#include "military/CWar.h"

namespace {

// Holds a borrowed list of wars, through which wars are added and removed. Swapping the list,
// adding or removing a war moves a version on, so whoever cached a search compares stamps to see
// whether it is stale. The list and the rebuild hook may be null.
CList<CWar*>* g_wars = nullptr;
WarTablesUpdate g_updateWarTables = nullptr;
std::uint64_t g_warsVersion = 0;
std::array<std::uint32_t, static_cast<std::size_t>(WarEnd::kCount)> g_warsEnded = {};

} // namespace

void SetGlobalWarList(CList<CWar*>* wars)
{
    g_wars = wars;
    NoteGlobalWarsChanged();
}

const CList<CWar*>* GetGlobalWarList()
{
    return g_wars;
}

CWar* AppendGlobalWar(CWar* war)
{
    if (g_wars == nullptr) {
        // The war is taken over even here, so a caller must go on with the returned pointer, never
        // its own.
        delete war;
        return nullptr;
    }
    g_wars->AddTail(war);
    NoteGlobalWarsChanged();
    return war;
}

void RemoveGlobalWar(CWar* war, WarEnd end)
{
    ++g_warsEnded[static_cast<std::size_t>(end)];
    if (g_wars != nullptr) {
        // Unlinked before the delete below, so the list never holds a dangling pointer.
        g_wars->Remove(war);
    }
    NoteGlobalWarsChanged();
    delete war;
}

const std::array<std::uint32_t, static_cast<std::size_t>(WarEnd::kCount)>& GetWarsEnded()
{
    return g_warsEnded;
}

GlobalWarsStamp GetGlobalWarsStamp()
{
    GlobalWarsStamp stamp;
    stamp.version = g_warsVersion;
    if (g_wars != nullptr) {
        stamp.count = g_wars->GetCount();
        stamp.tail = g_wars->GetTail();
    }
    return stamp;
}

void NoteGlobalWarsChanged()
{
    ++g_warsVersion;
}

void SetWarTablesUpdate(WarTablesUpdate update)
{
    g_updateWarTables = update;
}

void UpdateGlobalWarTables()
{
    if (g_updateWarTables != nullptr) {
        g_updateWarTables();
    }
}
