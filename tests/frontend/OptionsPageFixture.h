/** @file OptionsPageFixture.h What the in-game options page's tests run on: a running game's interface and display list, the page's pictures and texts. */
#pragma once

#include "core/CConfig.h"
#include "core/ControllerTable.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "graphics/CDisplayList.h"
#include "platform/sound/SoundVolumes.h"
#include "widgets/MessageBoxFixture.h"

#include <memory>
#include <vector>

namespace options_page_test {

using namespace message_box_test;

/// The background is 352 x 448, centred on the 1024 x 768 screen.
constexpr std::int32_t kBackgroundWidth = 352;
constexpr std::int32_t kBackgroundHeight = 448;
constexpr std::int32_t kBackgroundX = (1024 - kBackgroundWidth) / 2;
constexpr std::int32_t kBackgroundY = (768 - kBackgroundHeight) / 2;
/// The big menu buttons' frames are 200 x 32; the file dialog's 96 x 24.
constexpr std::int32_t kBigButtonWidth = 200;
constexpr std::int32_t kBigButtonHeight = 32;
constexpr std::int32_t kDialogButtonWidth = 96;
constexpr std::int32_t kDialogButtonHeight = 24;
constexpr std::int32_t kRadio = 16;
constexpr std::int32_t kArrow = 12;
constexpr std::int32_t kBarWidth = 160;
constexpr std::int32_t kBarHeight = 8;
constexpr TestColour kBackground = {120, 88, 48};
constexpr TestColour kFrames[4] = {{200, 40, 40}, {40, 200, 40}, {40, 40, 200}, {200, 200, 40}};

/// Four frames side by side, each a flat colour of kFrames.
inline std::string FramesBitmap(std::int32_t frameWidth, std::int32_t height)
{
    return ColumnsBitmap(4 * frameWidth, height, [frameWidth](std::int32_t x) { return kFrames[x / frameWidth]; });
}

/// The interface of a running game with a display list, the page's pictures and the
/// local player in a country named "Aleppo" (slot 12).
class OptionsPageFixture : public MessageBoxFixture {
protected:
    static constexpr std::int32_t kLocalSlot = 12;

    void SetUp() override
    {
        MessageBoxFixture::SetUp();
        CreateDisplayList();
        folder_.Write("gfx/settings/setupscreen_bg.bmp", FlatBitmap(kBackgroundWidth, kBackgroundHeight, kBackground));
        folder_.Write("gfx/interface/frontend/btn_frontend_big.bmp", FramesBitmap(kBigButtonWidth, kBigButtonHeight));
        folder_.Write("gfx/interface/btn_saveload.bmp", FramesBitmap(kDialogButtonWidth, kDialogButtonHeight));
        folder_.Write("gfx/settings/btn_radio.bmp", FramesBitmap(kRadio, kRadio));
        folder_.Write("gfx/interface/button area/btn_minus.bmp", FramesBitmap(kArrow, kArrow));
        folder_.Write("gfx/interface/button area/btn_plus.bmp", FramesBitmap(kArrow, kArrow));
        folder_.Write("gfx/interface/button area/btn_slider.bmp", FramesBitmap(4, kArrow));
        folder_.Write("gfx/interface/sprite_slider.bmp", FlatBitmap(kBarWidth, kBarHeight, kBackground));
        country_ = std::make_unique<CTQCountry>(kLocalSlot);
        country_->SetName("Aleppo");
        SetCountryAt(kLocalSlot, country_.get());
        SetCountryController(kLocalSlot, kLocalPlayerController);
        GetSoundVolumes() = SoundVolumes{};
    }
    void TearDown() override
    {
        DeleteDisplayList();
        ResetCountryControl();
        ClearCountryTable();
        country_.reset();
        GetSoundVolumes() = SoundVolumes{};
        MessageBoxFixture::TearDown();
    }
    /// A left click at the point through the handler: down, then up, the pointer there.
    template <class Page>
    static int Press(Page& page, std::int32_t x, std::int32_t y)
    {
        GetInputState().current = CPoint{x, y};
        GetInputState().leftButtonDown = true;
        return page.HandleEvent(Input(CTQEVT_MOUSELBDOWN, x, y).get());
    }
    template <class Page>
    static int Release(Page& page, std::int32_t x, std::int32_t y)
    {
        GetInputState().current = CPoint{x, y};
        GetInputState().leftButtonDown = false;
        return page.HandleEvent(Input(CTQEVT_MOUSELBUP, x, y).get());
    }
    /// Each character of the text typed: its key's release.
    template <class Page>
    static void Type(Page& page, const std::string& text)
    {
        for (const char c : text) {
            page.HandleEvent(Key(static_cast<unsigned char>(c)).get());
        }
    }

    std::unique_ptr<CTQCountry> country_;
};

} // namespace options_page_test
