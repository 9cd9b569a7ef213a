/** @file MapModeRecord.h The map mode the map is painted in, its five layer switches and the country it is seen as. */
#pragma once

#include <array>
#include <cstdint>

class CPalette;

/// The modes a map can be painted in; any other number paints nothing.
enum MapMode : std::int32_t {
    kMapModeTerrain = 0,
    kMapModeDiplomacy = 1,
    kMapModeEconomy = 2,
    kMapModeLaw = 3,
    kMapModeAdvance = 4,
    kMapModeRealms = 5,
    kMapModeReligion = 6,
    kMapModeScenario = 7,
};

inline constexpr std::int32_t kMapLayerCount = 5;
/// The layers whose readers are known here; layer 2 belongs to other drawings.
inline constexpr std::int32_t kArmsLayer = 0;         ///< the arms over each capital
inline constexpr std::int32_t kVisibilityLayer = 1;   ///< what the player cannot see is hidden, with its units
inline constexpr std::int32_t kFortificationLayer = 3; ///< the castles
inline constexpr std::int32_t kTextureLayer = 4;      ///< the terrain texture laid over the map

/// The one record of the map: which mode it is painted in, for which country slot
/// (0..1422), and which layers are on (0 or 1).
struct MapModeRecord {
    std::int32_t mode = kMapModeTerrain;
    std::array<std::uint8_t, kMapLayerCount> layers = {};
    std::int32_t viewedCountry = 0;
};

/// The record of the running map; mode 0, country 0 and every layer off at start.
MapModeRecord& GetMapModeRecord();

/// Whether layer 0..4 is on; any other layer is off.
bool IsMapLayerOn(std::int32_t layer);
/// Sets layer 0..4 on (any non-zero value) or off; other layers are ignored.
void SetMapLayer(std::int32_t layer, std::int32_t value);
/// Flips layer 0..4; other layers are ignored.
void ToggleMapLayer(std::int32_t layer);

/// The palette of "tile.bmp" that the modes give the provinces for the terrain
/// texture: set when map/tiles.bmp is loaded, null while it is missing.
CPalette* GetTilePalette();
void SetTilePalette(CPalette* palette);

/// The selected province: its id, 0 for none, 1 before the first selection. The map's
/// selection keeps it; the modes shade it and see the map as its owner.
std::int32_t GetSelectedProvince();
void SetSelectedProvince(std::int32_t id);
