/** @file MessageBoxFixture.h The interface of a running game with the message boxes' fonts, button pieces and texts in place. */
#pragma once

#include "CInterfaceFixture.h"

#include "drawing/CPaletteDB.h"
#include "events/GenericEvents.h"
#include "events/MakeEvent.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "graphics/CSprite.h"
#include "support/ButtonFixture.h"
#include "widgets/GenericButtonSets.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace message_box_test {

using namespace interface_test;

/// The fixture fonts: blocks of these widths from character 33 on.
constexpr std::int32_t kPlainGlyph = 6;  ///< "proforma12.bmp"
constexpr std::int32_t kBoldGlyph = 7;   ///< "proformaB12.bmp"
constexpr std::int32_t kLargeGlyph = 10; ///< "Lafayette30.bmp"
constexpr std::int32_t kLineHeight = 14; ///< of both proforma fonts
constexpr std::int32_t kLargeHeight = 20;
/// The generic buttons' pieces: ends 4 wide, centre tiles 6, 10 high.
constexpr std::int32_t kButtonEnd = 4;
constexpr std::int32_t kButtonTile = 6;
constexpr std::int32_t kButtonHeight = 10;
constexpr TestColour kButtonLeft = {40, 160, 80};
constexpr TestColour kButtonCentre = {40, 80, 160};
constexpr TestColour kButtonRight = {160, 40, 80};

/// The width of a generic button fitted to a caption of n characters in the bold font.
constexpr std::int32_t ButtonWidth(std::int32_t characters)
{
    return 2 * kButtonEnd + (characters * kBoldGlyph / kButtonTile + 1) * kButtonTile;
}

/// A running game's interface with the three fonts of the boxes, both piece sets of the
/// text buttons and the texts given, the left button up.
class MessageBoxFixture : public CInterfaceFixture {
protected:
    void SetUp() override
    {
        CInterfaceFixture::SetUp();
        // The boxes put themselves on the interface of the run.
        interface_.reset();
        ASSERT_NE(CreateInterface(), nullptr);
        CreateFontDatabase();
        LoadFont("gfx\\fonts\\proforma12.bmp", kPlainGlyph, kLineHeight);
        LoadFont("gfx\\fonts\\proformaB12.bmp", kBoldGlyph, kLineHeight);
        LoadFont("gfx\\fonts\\Lafayette30.bmp", kLargeGlyph, kLargeHeight);
        for (const char* prefix : {"tb", "tbsmall"}) {
            for (const char* frame : {"plain", "over", "down", "dis"}) {
                const std::string stem = std::string("gfx/interface/") + prefix + "_" + frame + "_";
                folder_.Write(stem + "c.bmp", FlatBitmap(kButtonTile, kButtonHeight, kButtonCentre));
                folder_.Write(stem + "l.bmp", FlatBitmap(kButtonEnd, kButtonHeight, kButtonLeft));
                folder_.Write(stem + "r.bmp", FlatBitmap(kButtonEnd, kButtonHeight, kButtonRight));
            }
        }
        folder_.Write("gfx/palette/tb.bmp", GreyPaletteFile());
        folder_.Write("gfx/palette/tb2.bmp", GreyPaletteFile());
        folder_.Write("gfx/palette/coa.bmp", GreyPaletteFile());
        LoadGenericButtonSets();
        GetInputState().leftButtonDown = false;
    }
    void TearDown() override
    {
        DeleteInterface();
        SetWindowPause(false);
        FreeGenericButtonSets();
        GetPaletteDatabase().DeleteAll();
        fonts_.clear();
        DeleteFontDatabase();
        CSprite::ClearImageCache();
        GetSystemReceivers().game = {};
        CInterfaceFixture::TearDown();
    }

    void LoadFont(const char* name, std::int32_t glyphWidth, std::int32_t lineHeight)
    {
        fonts_.push_back(LoadBlockFontFile(folder_, name, glyphWidth, lineHeight));
    }
    void Texts(std::initializer_list<std::pair<const char*, const char*>> texts)
    {
        LoadTestTexts(folder_, texts);
    }
    /// A game that exists, started or not.
    static void GameExists(bool started)
    {
        GetSystemReceivers().game.hasStarted = [started] { return started; };
    }
    static void Multiplayer(bool on)
    {
        GetGameHooks().sessionPlayerCount = [on] { return on ? 2 : 1; };
    }
    static void PassTicks(std::int32_t ticks)
    {
        g_interfaceNow += std::chrono::milliseconds(15) * ticks;
        GetTimer()->GetTotalTicks();
    }

    static std::unique_ptr<CTQInputEvent> Input(std::uint32_t type, std::int32_t x, std::int32_t y,
                                                std::int32_t code = 0)
    {
        auto event = MakeEvent<CTQInputEvent>(type, kSystemId);
        event->Set(CTQInputEventData::code, code);
        event->Set(CTQInputEventData::x, x);
        event->Set(CTQInputEventData::y, y);
        return event;
    }
    /// The interface's routing of the input.
    static int Route(CTQEvent* input) { return GetInterface()->HandleInput(input); }
    static std::unique_ptr<CTQInputEvent> Key(std::int32_t code) { return Input(CTQEVT_KEYUP, 0, 0, code); }
    /// A left click at the point: down, then up, the pointer there.
    template <class Box>
    static int Click(Box& box, std::int32_t x, std::int32_t y)
    {
        GetInputState().current = CPoint{x, y};
        GetInputState().leftButtonDown = true;
        box.HandleEvent(Input(CTQEVT_MOUSELBDOWN, x, y).get());
        GetInputState().leftButtonDown = false;
        return box.HandleEvent(Input(CTQEVT_MOUSELBUP, x, y).get());
    }

    std::vector<std::unique_ptr<CFont>> fonts_;
};

} // namespace message_box_test
