/** @file MapModeRecord.cpp The map mode the map is painted in, its five layer switches and the country it is seen as. */
#include "world/MapModeRecord.h"

namespace {

MapModeRecord g_record;
CPalette* g_tilePalette = nullptr;
std::int32_t g_selectedProvince = 1;

bool IsLayer(std::int32_t layer)
{
    return layer >= 0 && layer < kMapLayerCount;
}

} // namespace

MapModeRecord& GetMapModeRecord()
{
    return g_record;
}

bool IsMapLayerOn(std::int32_t layer)
{
    return IsLayer(layer) && g_record.layers[static_cast<std::size_t>(layer)] != 0;
}

void SetMapLayer(std::int32_t layer, std::int32_t value)
{
    if (IsLayer(layer)) {
        g_record.layers[static_cast<std::size_t>(layer)] = value != 0 ? 1 : 0;
    }
}

void ToggleMapLayer(std::int32_t layer)
{
    if (IsLayer(layer)) {
        SetMapLayer(layer, IsMapLayerOn(layer) ? 0 : 1);
    }
}

CPalette* GetTilePalette()
{
    return g_tilePalette;
}

void SetTilePalette(CPalette* palette)
{
    g_tilePalette = palette;
}

std::int32_t GetSelectedProvince()
{
    return g_selectedProvince;
}

void SetSelectedProvince(std::int32_t id)
{
    g_selectedProvince = id;
}
