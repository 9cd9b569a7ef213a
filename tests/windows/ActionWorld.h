/** @file ActionWorld.h A small world for the tests of the action window and its actions: the local player with a titled ruler, countries ruled by titled characters, provinces, texts, fonts and a 1024 x 768 display. */
#pragma once

#include "core/ControllerTable.h"
#include "data/CNewText.h"
#include "events/CScheduler.h"
#include "graphics/CDisplayList.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "graphics/CSprite.h"
#include "realm/CTier.h"
#include "realm/ReligionTable.h"
#include "support/ButtonFixture.h"
#include "support/ProvinceOwner.h"
#include "support/RelationWorld.h"
#include "support/StandInVideo.h"
#include "widgets/CInput.h"
#include "windows/CActionWindow.h"
#include "windows/CTQPlayer.h"
#include "world/CGameMapBase.h"
#include "world/CProvince.h"
#include "world/MapModeRecord.h"
#include "world/ProvinceTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

/// The local player in slot LocalSlot() ruled by ours_ (Catholic, holding a title of his
/// own), further countries made by Realm, provinces 1..20 of plains, the texts of
/// Texts() loaded before the player is built (the windows look their keys up once), the
/// list font "gfx\fonts\proforma12.bmp" as blocks 4 wide and 12 high, a scheduler and
/// a 1024 x 768 RGB555 display.
class ActionWorld : public RelationWorld {
protected:
    static constexpr std::int32_t kLocalSlot = 6;
    static constexpr std::int32_t kFontLineHeight = 12;
    static constexpr TestColour kSealColour = {176, 32, 32};

    void SetUp() override
    {
        RelationWorld::SetUp();
        ASSERT_TRUE(video_.Ok());
        GetInputState() = InputState();
        CreateScheduler();
        CreateFontDatabase();
        font_ = LoadBlockFontFile(folder_, "gfx\\fonts\\proforma12.bmp", 4, kFontLineHeight);
        WriteTexts();
        CreateProvinceTable();
        for (std::int32_t id = 1; id <= 20; ++id) {
            GetProvince(id)->SetProvinceId(id);
            GetProvince(id)->SetTerrain(kTerrainPlains);
        }
        folder_.Write("db/buttons.txt", "");
        // The seal: four frames 48 x 48, of the colour kSealColour.
        folder_.Write("gfx/interface/button_seal.bmp", FlatBitmap(4 * 48, 48, kSealColour));
        folder_.CopyDataFrom(std::filesystem::path(BRANNOCH_DEMO_DATA) / "gfx" / "palette", "gfx/palette");
        CreateDisplayList();
        CGameMapBase::ResetMapView();
        GetMapModeRecord() = MapModeRecord();
        SetCountryController(LocalSlot(), kLocalPlayerController);
        player_ = std::make_unique<CTQPlayer>(LocalSlot());
        SetCountryAt(LocalSlot(), player_.get());
        ours_ = Person(player_.get());
        ours_->SetReligion(kReligionCatholic);
        player_->SetRuler(ours_);
        player_->SetTier(GetDuchyTier());
        GiveTitle(*ours_);
    }

    void TearDown() override
    {
        player_.reset();
        SetCountryAt(LocalSlot(), nullptr);
        owners_.clear();
        DeleteProvinceTable();
        DeleteDisplayList();
        CGameMapBase::ResetMapView();
        GetMapModeRecord() = MapModeRecord();
        ResetCountryControl();
        font_.reset();
        DeleteFontDatabase();
        CSprite::ClearImageCache();
        DeleteScheduler();
        GetInputState() = InputState();
        DeleteTextDatabase();
        RelationWorld::TearDown();
    }

    /// The local player's slot; kLocalSlot unless a fixture plays another country.
    virtual std::int32_t LocalSlot() const { return kLocalSlot; }

    /// The keys and texts of the test's text database; a test fixture adds its own.
    virtual std::vector<std::pair<std::string, std::string>> Texts() const { return {}; }

    /// The ruler of a new country in the slot, of the religion, its country of the tier.
    CCharacter* Realm(std::int32_t slot, std::int32_t religion, const CTier* tier)
    {
        CCharacter* ruler = Ruler(slot);
        ruler->SetReligion(religion);
        ruler->GetCountry()->SetTier(tier);
        return ruler;
    }

    /// The two countries at war with each other.
    static void AtWar(CTQCountry& one, CTQCountry& other)
    {
        one.SetAtWarWith(other.GetId().number, true);
        other.SetAtWarWith(one.GetId().number, true);
        one.SetAtWar(true);
        other.SetAtWar(true);
    }

    /// The province owned by the country through its county title and controlled by it.
    CProvince& Owned(std::int32_t id, CTQCountry* owner)
    {
        owners_.emplace_back(*GetProvince(id), id, owner);
        GetProvince(id)->LinkController(owner);
        return *GetProvince(id);
    }

    /// The local player's action window.
    CActionWindow& Window() const
    {
        auto* window = dynamic_cast<CActionWindow*>(player_->GetWindow(CTQPlayer::kActionWindow));
        EXPECT_NE(window, nullptr);
        return *window;
    }

    /// The country becomes the viewed one and the window takes its fresh look.
    void View(CTQCountry* country)
    {
        player_->SetViewedCountry(country);
        Window().Refresh();
    }

    StandInVideo video_{1024, 768};
    std::unique_ptr<CFont> font_;
    std::unique_ptr<CTQPlayer> player_;
    CCharacter* ours_ = nullptr;
    std::list<ProvinceOwner> owners_;

private:
    void WriteTexts()
    {
        std::string table;
        for (const auto& [key, text] : Texts()) {
            table += key + ";" + text + ";;;;;;;;;;x\r\n";
        }
        folder_.Write("config/extra_text.csv", table);
        CreateTextDatabase()->LoadTextDatabase(0);
    }
};
