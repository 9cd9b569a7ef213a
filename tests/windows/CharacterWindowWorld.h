/** @file CharacterWindowWorld.h The local player of slot 6 and his titled ruler among the relation world's countries, with the interface, a 1024 x 768 screen, boys' portraits, the pictures of the character, country and court windows in colours of their own, and the character window serving the portraits. */
#pragma once

#include "core/ControllerTable.h"
#include "countries/CoatOfArmsImages.h"
#include "data/CNewText.h"
#include "drawing/CPaletteDB.h"
#include "events/CScheduler.h"
#include "events/CTQInputEvent.h"
#include "graphics/CPortrait.h"
#include "graphics/CSprite.h"
#include "graphics/PortraitSheets.h"
#include "graphics/SpriteHandles.h"
#include "support/BitmapBytes.h"
#include "support/ButtonFixture.h"
#include "support/RelationWorld.h"
#include "support/StandInVideo.h"
#include "support/TestTexts.h"
#include "widgets/CCharacterBoxEntry.h"
#include "widgets/CInput.h"
#include "widgets/COverlapBox.h"
#include "widgets/CInterface.h"
#include "widgets/CTQBtn.h"
#include "widgets/GenericButtonSets.h"
#include "widgets/SpanTable.h"
#include "windows/CCharacterWindow.h"
#include "windows/CTQPlayer.h"
#include "world/ProvinceTable.h"

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CharacterWindowWorld : public RelationWorld {
protected:
    static constexpr std::int32_t kSlot = 6;
    static constexpr TestColour kCharacterBackground{208, 176, 120};
    static constexpr TestColour kCourtBackground{96, 136, 176};
    static constexpr TestColour kCountryBackground{152, 120, 200};
    static constexpr TestColour kTab{200, 64, 64};

    void SetUp() override
    {
        RelationWorld::SetUp();
        ASSERT_TRUE(video_.Ok());
        folder_.Write("db/buttons.txt", "");
        folder_.CopyDataFrom(std::filesystem::path(BRANNOCH_DEMO_DATA) / "gfx" / "palette", "gfx/palette");
        folder_.Write("gfx/palette/portraits.bmp", FlatGreyPicture(1, 5));
        folder_.Write("gfx/portraits/generic_boy.bmp", FlatGreyPicture(128, 5));
        folder_.Write("gfx/interface/char_bground.bmp", FlatBitmap(512, 704, kCharacterBackground));
        folder_.Write("gfx/interface/court_bground.bmp", FlatBitmap(244, 100, kCourtBackground));
        folder_.Write("gfx/interface/country_bground.bmp", FlatBitmap(244, 100, kCountryBackground));
        folder_.Write("gfx/interface/loyaltybox.bmp", FlatBitmap(96, 16, TestColour{232, 216, 160}));
        for (const char* icon : {"prestige", "piety", "money"}) {
            folder_.Write(std::string("gfx/interface/icon_") + icon + ".bmp", FlatBitmap(24, 24, TestColour{224, 184, 48}));
        }
        for (const char* tab : {"actions", "court", "budget", "realm"}) {
            folder_.Write(std::string("gfx/interface/btn_country_") + tab + ".bmp", FlatBitmap(4 * 96, 24, kTab));
        }
        // The plain font's glyphs are blocks 6 wide, the buttons' pieces flat.
        CreateFontDatabase();
        font_ = LoadBlockFontFile(folder_, "gfx\\fonts\\proforma12.bmp", 6, 12);
        for (const char* frame : {"plain", "over", "down", "dis"}) {
            for (const char* piece : {"l", "c", "r"}) {
                folder_.Write(std::string("gfx/interface/tbsmall_") + frame + "_" + piece + ".bmp",
                              FlatBitmap(4, 16, TestColour{120, 120, 120}));
            }
        }
        folder_.Write("gfx/palette/tb.bmp", GreyPaletteFile());
        folder_.Write("gfx/palette/tb2.bmp", GreyPaletteFile());
        LoadGenericButtonSets();
        // Before the player: his court window's drop-down takes the positions' texts as it is made.
        LoadTestTexts(folder_, {{"COURTIER", "Courtier"},
                                {"CHANCELLOR", "Chancellor"},
                                {"STEWARD", "Steward"},
                                {"MARSHAL", "Marshal"},
                                {"SPYMASTER", "Spymaster"},
                                {"CHAPLAIN", "Chaplain"},
                                {"APPOINT", "Appoint"},
                                {"COURTPOS_INX", "%s at the court of %s"},
                                {"IWCOU_LIEGE", "Liege"},
                                {"IWCOU_CLAIMS", "Claims"}});
        LoadPortraitSheets();
        CreateScheduler();
        CreateProvinceTable();
        CreateInterface();
        CreateSpanTable();
        GetInputState() = InputState();
        CTQBtn::SetSamplePlayer([](int sample) { Sounds().push_back(sample); });
        Sounds().clear();
        SetCountryController(kSlot, kLocalPlayerController);
        player_ = std::make_unique<CTQPlayer>(kSlot);
        player_->SetId(CTQID{CTQCountry::kIdKind, kSlot});
        SetCountryAt(kSlot, player_.get());
        ruler_ = Person(player_.get());
        ruler_->SetName("Ruald");
        ruler_->SetBirthDate(CDate(1, 0, 1060));
        player_->SetRuler(ruler_);
        GiveTitle(*ruler_);
        InstallCharacterWindow();
    }

    void TearDown() override
    {
        RemoveCharacterWindow();
        DeleteSpanTable();
        DeleteInterface();
        player_.reset();
        SetCountryAt(kSlot, nullptr);
        ResetCountryControl();
        DeleteProvinceTable();
        DeleteScheduler();
        CTQBtn::SetSamplePlayer(nullptr);
        GetInputState() = InputState();
        FreePortraitSheets();
        FreeGenericButtonSets();
        font_.reset();
        DeleteFontDatabase();
        FreeCoatOfArmsImages();
        SetSpriteMaker({});
        CSprite::ClearImageCache();
        GetPaletteDatabase().DeleteAll();
        RelationWorld::TearDown();
    }

    static std::vector<int>& Sounds()
    {
        static std::vector<int> sounds;
        return sounds;
    }

    /// A character of the court (he joins its list), born on the date, named.
    CCharacter* Courtier(CTQCountry* court, const char* name, CDate born)
    {
        CCharacter* character = Person(court);
        character->SetName(name);
        character->SetBirthDate(born);
        return character;
    }

    /// The demo's arms of every slot: a pointer meets their shields' pixels.
    void LoadDemoArms()
    {
        folder_.CopyDataFrom(std::filesystem::path(BRANNOCH_DEMO_DATA) / "gfx" / "coa", "gfx/coa");
        InstallSpriteMaker();
        LoadCoatOfArmsImages();
    }

    /// One frame of the window on a fresh window pass.
    static void DrawFrame(CCharacterWindow& window)
    {
        ResetSpanTable();
        window.Draw(0);
    }

    /// A boy of ten: the portraits of children are the generic picture, opaque all over.
    CCharacter* Boy(CTQCountry* court, const char* name) { return Courtier(court, name, CDate(1, 0, 1090)); }

    /// A click of the left button completed at the screen point, as the interface hands it on.
    template <class Target>
    static int Click(Target& target, std::int32_t x, std::int32_t y)
    {
        Send(target, CTQEVT_MOUSELBDOWN, x, y);
        return Send(target, CTQEVT_MOUSELBUP, x, y);
    }

    template <class Target>
    static int Send(Target& target, std::uint32_t type, std::int32_t x, std::int32_t y)
    {
        GetInputState().current = CPoint{x, y};
        CTQInputEvent input;
        input.SetType(type);
        input.Set(CTQInputEventData::x, x);
        input.Set(CTQInputEventData::y, y);
        return target.HandleEvent(&input);
    }

    /// The ids of a box's characters, the one in front first (before any hover, the
    /// row's first); none for no box.
    static std::vector<CTQID> Row(const COverlapBox* box)
    {
        std::vector<CTQID> ids;
        if (box != nullptr) {
            for (CBoxEntry* entry : box->GetDisplayOrder()) {
                const auto* portrait = dynamic_cast<const CCharacterBoxEntry*>(entry);
                ids.push_back(portrait != nullptr ? portrait->GetCharacterId() : CTQID{});
            }
        }
        return ids;
    }

    StandInVideo video_{1024, 768};
    std::unique_ptr<CFont> font_;
    std::unique_ptr<CTQPlayer> player_;
    CCharacter* ruler_ = nullptr;
};
