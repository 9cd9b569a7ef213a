/** @file CSystem.h The application object's face: its two text tables and the machine's memory. */
#pragma once

#include <array>
#include <cstdint>

/// What the rest of the game may ask of the application object.
class CSystem {
public:
    static constexpr std::int32_t kTableSize = 32;

    CSystem() = default;
    virtual ~CSystem() = default;
    CSystem(const CSystem&) = delete;
    CSystem& operator=(const CSystem&) = delete;

    virtual const char* GetStringA(std::int32_t index) const = 0;
    virtual std::int32_t GetStringCountA() const = 0;
    virtual std::int32_t GetValueA() const = 0;
    virtual std::int32_t GetValueB() const = 0;
    virtual const char* GetStringB(std::int32_t index) const = 0;
    virtual std::int32_t GetStringCountB() const = 0;
    virtual std::uint32_t GetAvailablePhysicalMemory() const = 0;
    virtual std::uint32_t GetTotalPhysicalMemory() const = 0;
    virtual std::uint32_t GetAvailableVirtualMemory() const = 0;
    virtual std::uint32_t GetTotalVirtualMemory() const = 0;
    virtual std::uint32_t GetMemoryLoad() const = 0;

protected:
    std::int32_t countA_ = 0;
    std::array<char*, kTableSize> tableA_ = {};
    std::int32_t countB_ = 0;
    std::array<char*, kTableSize> tableB_ = {};
};
