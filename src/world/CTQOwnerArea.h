/** @file CTQOwnerArea.h A group of touching provinces: the base of land, sea and lake areas, and the record of a neighbouring area. */
#pragma once

#include "data/CList.h"

#include <cstdint>

class CProvince;
class CTQLakeArea;
class CTQLandArea;
class CTQOwnerArea;
class CTQSeaArea;

enum AreaKind : std::int32_t {
    kAreaLand = 0,
    kAreaLake = 1,
    kAreaSea = 2,
};

/// A neighbouring area and the number of movement-neighbour entries that lead from a
/// province of the holding area to a province of that area.
struct CTQNeighborArea {
    CTQOwnerArea* area = nullptr;
    std::int32_t count = 0;
};

/// The neighbouring areas of an area; the area owns the records.
using CTQNeighborAreaList = CList<CTQNeighborArea*>;

/// Touching provinces grouped for the computer players' plans: land of one controller,
/// or sea of one region. The area does not own its provinces; it owns its neighbour
/// records. Every relation between two areas is kept on both sides with the same count.
class CTQOwnerArea {
public:
    explicit CTQOwnerArea(AreaKind kind) : kind_(kind), neighboursStamp_(NextStamp()) {}
    virtual ~CTQOwnerArea();

    CTQOwnerArea(const CTQOwnerArea&) = delete;
    CTQOwnerArea& operator=(const CTQOwnerArea&) = delete;

    virtual CTQLandArea* AsLandArea() { return nullptr; }
    virtual CTQSeaArea* AsSeaArea() { return nullptr; }
    virtual CTQLakeArea* AsLakeArea() { return nullptr; }

    /// Appends the province unless it is in the area already.
    virtual void AddProvince(CProvince* province);
    /// Takes the province out (nothing when absent) and picks the main province again.
    virtual void RemoveProvince(CProvince* province);

    CList<CProvince*>& GetProvinces() { return provinces_; }
    const CList<CProvince*>& GetProvinces() const { return provinces_; }
    CTQNeighborAreaList& GetNeighbours() { return neighbours_; }
    /// The record of the area in the neighbour list; null when there is none.
    CTQNeighborArea* FindNeighbour(const CTQOwnerArea* area);
    /// Appends a record of the area with the count.
    void AddNeighbour(CTQOwnerArea* area, std::int32_t count);
    /// Frees the first record of the area and removes its node; false when there is none.
    bool RemoveNeighbour(const CTQOwnerArea* area);
    /// Frees every neighbour record and empties the list.
    void ClearNeighbours();
    /// Changes with every record added or removed, and differs between any two areas
    /// made in one run: equal stamps of an area mean the same neighbouring areas, so what
    /// was worked out from them still holds. A count changed in place keeps it.
    std::uint64_t GetNeighboursStamp() const { return neighboursStamp_; }

    AreaKind GetKind() const { return kind_; }
    std::uint32_t GetMark() const { return mark_; }
    void SetMark(std::uint32_t mark) { mark_ = mark; }
    float GetAverageLevelFactor() const { return averageLevelFactor_; }
    float GetPortAverage() const { return portAverage_; }
    void SetAverages(float levelFactor, float port)
    {
        averageLevelFactor_ = levelFactor;
        portAverage_ = port;
    }
    /// The first province with a port, else the first; 0 while empty.
    std::uint32_t GetMainProvince() const { return mainProvince_; }
    void SetMainProvince(std::uint32_t id) { mainProvince_ = id; }

private:
    static std::uint64_t NextStamp() { return ++lastStamp_; }

    static inline std::uint64_t lastStamp_ = 0;

    CList<CProvince*> provinces_;
    CTQNeighborAreaList neighbours_;
    AreaKind kind_;
    std::uint32_t mark_ = 0;
    float averageLevelFactor_ = 0.0F;
    float portAverage_ = 0.0F;
    std::uint32_t mainProvince_ = 0;
    std::uint64_t neighboursStamp_;
};
