/** @file CWindowsSystem.cpp The one application object of the run. */
#include "app/CWindowsSystem.h"

#include "platform/win32/MemoryStatus.h"

namespace {

// Refers to the object without owning it: the constructor sets it and the destructor clears it.
CWindowsSystem* g_system = nullptr;

Windows::MEMORYSTATUS MemoryStatus()
{
    // Needs no initial values, since GlobalMemoryStatus fills the whole structure, its length
    // included. Each getter below takes a new reading, so two figures asked for in turn may differ
    // in moment.
    Windows::MEMORYSTATUS status;
    Windows::GlobalMemoryStatus(&status);
    return status;
}

/// Entry i of a table of count texts; null outside it.
const char* TableText(const std::array<char*, CSystem::kTableSize>& table, std::int32_t count, std::int32_t index)
{
    return index >= 0 && index < count ? table[static_cast<std::size_t>(index)] : nullptr;
}

} // namespace

CWindowsSystem::CWindowsSystem()
{
    // With a second object, the one built last would be the one found.
    g_system = this;
}

CWindowsSystem::~CWindowsSystem()
{
    // The object owns its texts, which must come from new[]. Only the first countA_ entries are
    // freed, so the count has to cover every text stored.
    for (std::int32_t i = 0; i < countA_; ++i) {
        delete[] tableA_[static_cast<std::size_t>(i)];
    }
    for (std::int32_t i = 0; i < countB_; ++i) {
        delete[] tableB_[static_cast<std::size_t>(i)];
    }
    g_system = nullptr;
}

const char* CWindowsSystem::GetStringA(std::int32_t index) const
{
    return TableText(tableA_, countA_, index);
}

const char* CWindowsSystem::GetStringB(std::int32_t index) const
{
    return TableText(tableB_, countB_, index);
}

std::uint32_t CWindowsSystem::GetAvailablePhysicalMemory() const
{
    return MemoryStatus().dwAvailPhys;
}

std::uint32_t CWindowsSystem::GetTotalPhysicalMemory() const
{
    return MemoryStatus().dwTotalPhys;
}

std::uint32_t CWindowsSystem::GetAvailableVirtualMemory() const
{
    return MemoryStatus().dwAvailVirtual;
}

std::uint32_t CWindowsSystem::GetTotalVirtualMemory() const
{
    return MemoryStatus().dwTotalVirtual;
}

std::uint32_t CWindowsSystem::GetMemoryLoad() const
{
    return MemoryStatus().dwMemoryLoad;
}

CWindowsSystem* GetWindowsSystem()
{
    // Null before the object is built and after it is destroyed.
    return g_system;
}
