/** @file CGameMapProvince.cpp The loading of the province list and the adjacency into the province table. */
#include "world/CGameMapProvince.h"

#include "data/DataPath.h"
#include "data/FatalError.h"
#include "drawing/CPaletteDB.h"
#include "world/AdjacencyLoading.h"
#include "world/AdjacencyTable.h"
#include "world/AreaLists.h"
#include "world/CProvince.h"
#include "world/CProvinceListFile.h"
#include "world/MapLoader.h"
#include "world/ProvinceListSlots.h"
#include "world/ProvinceTable.h"
#include "world/SpreadNeighbours.h"

#include <array>
#include <functional>
#include <memory>

namespace {

std::unique_ptr<CProvinceListFile>& ProvinceListFile()
{
    static std::unique_ptr<CProvinceListFile> file;
    return file;
}

/// The border pseudo-provinces in slot order: colour column and visibility.
struct BorderProvince {
    std::int32_t colour;
    std::uint32_t visible;
};
constexpr std::array<BorderProvince, 4> kBorderProvinces = {{{24, 1}, {25, 1}, {24, 0}, {25, 0}}};

/// The palette of the map's texture overlay. A data folder without the overlay may
/// leave out its palette too; then nothing draws with it and the borders get none.
CPalette* FindTilePalette()
{
    return ResolveDataPath("gfx\\palette\\tile.bmp", DataPathUse::Read) ? GetPalette("tile.bmp") : nullptr;
}

/// The list is opened once and walked again for every load.
void ReadEverySlot(const std::function<int(std::int32_t, CProvinceListFile&)>& read)
{
    std::unique_ptr<CProvinceListFile>& file = ProvinceListFile();
    if (!file) {
        file = std::make_unique<CProvinceListFile>("db\\province.csv");
    }
    ReadEveryProvinceListSlot(*file, read);
}

} // namespace

void CloseProvinceListFile()
{
    ProvinceListFile().reset();
}

int CGameMapProvince::LoadProvinces()
{
    ClearAreaLists();
    ReadEverySlot([](std::int32_t slot, CProvinceListFile& file) {
        CProvince* const province = GetProvince(slot);
        province->Reset();
        return province->ReadListRecord(file, GetProvinceCenter(slot));
    });
    BuildAreaNeighbourLists();

    CProvince* const none = GetProvince(0);
    none->SetDrawn(false);
    none->SetMapColour(0);
    none->SetVisible(0);
    CPalette* const palette = FindTilePalette();
    for (std::size_t i = 0; i < kBorderProvinces.size(); ++i) {
        const std::int32_t id = kFirstBorderProvince + static_cast<std::int32_t>(i);
        CProvince* const border = GetProvince(id);
        border->SetMapColour(kBorderProvinces[i].colour);
        border->SetVisible(kBorderProvinces[i].visible);
        border->SetProvinceId(id);
        border->SetMapPalette(palette);
    }

    LoadAdjacency("map\\adjacent.tbl");
    AddExtraNeighbours();
    LoadSpreadNeighbours();
    return 1;
}

int CGameMapProvince::LoadAdjacency(const char* path)
{
    return LoadAdjacencyFile(path);
}
