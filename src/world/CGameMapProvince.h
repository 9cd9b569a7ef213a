/** @file CGameMapProvince.h The loading of the province list and the adjacency into the province table. */
#pragma once

/// Borders between provinces of different owners carry these map ids; their colours
/// paint the borders, the first two visible and the last two hidden.
constexpr int kFirstBorderProvince = 1004;

/// What the game map and the map codec share: loading every province's fixed data and
/// neighbours. The map-building tool reads the terrains alone (ReadProvinceListTerrains).
class CGameMapProvince {
public:
    CGameMapProvince() = default;
    virtual ~CGameMapProvince() = default;

    /// Resets provinces 0..1003 and reads db\province.csv into them, builds the named
    /// areas' neighbours, sets up the border pseudo-provinces, then loads the adjacency,
    /// the extra pairs and the spread neighbours; returns 1. A list with fewer than
    /// 1004 provinces is fatal.
    int LoadProvinces();
    /// Loads an adjacency file into provinces 1..1003; returns 1.
    int LoadAdjacency(const char* path);
    /// End-of-game hook; the fixed data stays until the next load.
    void ReleaseProvinces() {}
};

/// The province list is opened on first use and stays open until this closes it
/// (at the end of the program, and between tests on different data folders).
void CloseProvinceListFile();
