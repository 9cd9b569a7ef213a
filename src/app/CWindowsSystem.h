/** @file CWindowsSystem.h The one application object of the run. */
#pragma once

#include "app/CSystem.h"

/// Made at start-up after the video and deleted last by the shutdown; while it lives
/// GetWindowsSystem answers it. Nothing fills its tables, so they stay empty.
class CWindowsSystem : public CSystem {
public:
    CWindowsSystem();
    ~CWindowsSystem() override;

    const char* GetStringA(std::int32_t index) const override;
    std::int32_t GetStringCountA() const override { return countA_; }
    std::int32_t GetValueA() const override { return 0; }
    std::int32_t GetValueB() const override { return 0; }
    const char* GetStringB(std::int32_t index) const override;
    std::int32_t GetStringCountB() const override { return countB_; }
    std::uint32_t GetAvailablePhysicalMemory() const override;
    std::uint32_t GetTotalPhysicalMemory() const override;
    std::uint32_t GetAvailableVirtualMemory() const override;
    std::uint32_t GetTotalVirtualMemory() const override;
    std::uint32_t GetMemoryLoad() const override;
};

/// The application object; null before start-up makes it and after the shutdown.
CWindowsSystem* GetWindowsSystem();
