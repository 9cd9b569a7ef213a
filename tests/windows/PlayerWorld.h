/** @file PlayerWorld.h A small world for the tests of the local player on the map: the military world with the player's country, its ruler and armies, map tiles of known provinces and recorded sounds. */
#pragma once

#include "military/MilitaryWorld.h"

#include "data/ByteOrder.h"
#include "graphics/CDisplayList.h"
#include "military/CTQSelectedUnitList.h"
#include "support/RulerTitles.h"
#include "widgets/CInput.h"
#include "widgets/CTQBtn.h"
#include "windows/CTQPlayer.h"
#include "world/CGameMapBase.h"
#include "world/CGameMapCodec.h"
#include "world/MapFiles.h"
#include "world/MapModeRecord.h"
#include "world/ProvinceLinks.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

/// The sounds the widgets were asked to play, in order.
inline std::vector<int>& PlayedSounds()
{
    static std::vector<int> sounds;
    return sounds;
}

/// The military world with the local player's country in slot 4, ruled by rulerP_, an
/// empty button file, the display list, the map view at zoom 0 with its origin where it
/// starts, the military view (layer 1) on, and the sounds recorded.
class PlayerWorld : public MilitaryWorld {
protected:
    static constexpr std::int32_t kPlayerSlot = 4;

    void SetUp() override
    {
        MilitaryWorld::SetUp();
        folder_.Write("db/buttons.txt", "");
        // The player's marks take their palettes from the demo's.
        folder_.CopyDataFrom(std::filesystem::path(BRANNOCH_DEMO_DATA) / "gfx" / "palette", "gfx/palette");
        CreateDisplayList();
        CGameMapBase::ResetMapView();
        GetMapModeRecord() = MapModeRecord();
        SetMapLayer(kVisibilityLayer, 1);
        GetInputState() = InputState();
        PlayedSounds().clear();
        CTQBtn::SetSamplePlayer([](int sample) { PlayedSounds().push_back(sample); });
        rulerP_.SetId(CTQID{kCharacterKind, 3});
        MakePlayer();
    }

    /// The local player anew in slot 4, ruled by rulerP_, from the button file as it is now.
    void MakePlayer()
    {
        player_.reset();
        player_ = std::make_unique<CTQPlayer>(kPlayerSlot);
        SetCountryAt(kPlayerSlot, player_.get());
        rulerP_.SetCountry(player_.get());
        player_->SetRuler(&rulerP_);
    }

    void TearDown() override
    {
        player_.reset();
        CTQBtn::SetSamplePlayer(nullptr);
        GetInputState() = InputState();
        GetMapModeRecord() = MapModeRecord();
        CGameMapBase::ResetMapView();
        DeleteDisplayList();
        MilitaryWorld::TearDown();
    }

    /// An army of the country in the province, in the country's list as the game keeps it.
    CTQUnit& Army(CTQCountry& owner, std::uint32_t province)
    {
        CTQUnit& unit = MakeUnit(&owner, province);
        owner.GetUnits().AddTail(&unit);
        return unit;
    }

    /// The army's strength bar, its map sprite, placed over the map point of the screen point.
    static void PlaceBar(CTQUnit& unit, std::int32_t x, std::int32_t y)
    {
        const CPoint map = Map(x, y);
        unit.GetStatusBar()->SetMapPosition(map.x, map.y);
    }

    /// The map point under the screen point.
    static CPoint Map(std::int32_t x, std::int32_t y) { return CGameMapBase::ScreenToMap(x, y); }

    /// The map of zoom level 0: every 32 x 32 tile one province, `elsewhere` but the
    /// tiles of the map points listed.
    void WriteMap(std::uint16_t elsewhere, const std::vector<std::pair<CPoint, std::uint16_t>>& at)
    {
        std::map<std::size_t, std::uint16_t> tiles;
        for (const auto& [map, id] : at) {
            tiles[static_cast<std::size_t>(map.y / kTileSide * kTilesPerRow + map.x / kTileSide)] = id;
        }
        // Tile records of one leaf: the province as the palette's one entry (its high
        // byte marking the palette's end), the shape bit of a leaf, the light in 6 bits.
        std::vector<std::uint8_t> data;
        const auto leaf = [&data](std::uint16_t id) {
            const auto offset = static_cast<std::uint32_t>(data.size());
            data.insert(data.end(), {static_cast<std::uint8_t>(id), static_cast<std::uint8_t>((id >> 8) | 0x80), 0,
                                     kLight, 0, 0});
            return offset;
        };
        leaf(elsewhere);
        std::vector<std::uint32_t> offsets(GetTileOffsetTableSize(0) / 3, 0);
        for (const auto& [tile, id] : tiles) {
            offsets[tile] = leaf(id);
        }
        std::vector<std::uint8_t> file;
        for (const std::uint32_t offset : offsets) {
            file.insert(file.end(), {static_cast<std::uint8_t>(offset), static_cast<std::uint8_t>(offset >> 8),
                                     static_cast<std::uint8_t>(offset >> 16)});
        }
        std::uint8_t size[4];
        StoreU32(size, static_cast<std::uint32_t>(data.size()));
        file.insert(file.end(), size, size + 4);
        file.insert(file.end(), data.begin(), data.end());
        folder_.Write("map/lightmap1.tbl", std::string(file.begin(), file.end()));
        GetGameMapCodec().LoadTileFile(0);
    }

    static constexpr std::int32_t kTileSide = 32;
    static constexpr std::int32_t kTilesPerRow = 296;
    static constexpr std::uint8_t kLight = 30;

    CCharacter rulerP_;
    std::unique_ptr<CTQPlayer> player_;
};
