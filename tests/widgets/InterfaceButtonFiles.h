/** @file InterfaceButtonFiles.h A data folder of button files and button pictures for the tests of the interface buttons, and the events a player's hand makes. */
#pragma once

#include "data/FatalError.h"
#include "data/KeywordTable.h"
#include "events/CTQInputEvent.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/MakeEvent.h"
#include "core/WellKnownIds.h"
#include "support/BitmapBytes.h"
#include "support/StandInVideo.h"
#include "support/TempDataFolder.h"
#include "widgets/CButtonHandler.h"
#include "widgets/CTQInterfaceBaseBtn.h"
#include "widgets/InterfaceButtonTable.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

/// The side of a frame of the test pictures.
constexpr std::int32_t kTestFrameSide = 4;

/// The colours of the four frames of "four.bmp", as 8-bit red, green, blue: each keeps
/// its value through the screen's 16-bit pixels.
constexpr std::array<std::array<int, 3>, 4> kFrameColours = {{{200, 0, 0}, {0, 0, 200}, {200, 200, 0}, {96, 96, 96}}};

/// Every id a handler was told, in order.
class RecordingHandler : public CButtonHandler {
public:
    int OnButton(std::int32_t id) override
    {
        ids.push_back(id);
        return 1;
    }
    std::vector<std::int32_t> ids;
};

/// A folder with a four-frame picture "four.bmp" in both picture folders of the buttons;
/// the buttons file written there is read into the table, which is emptied again after.
class InterfaceButtonFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(video_.Ok());
        BuildKeywordTree();
        const std::string picture = FourFrames();
        folder_.Write("gfx/interface/button area/four.bmp", picture);
        folder_.Write("gfx/interface/piw/buildings/four.bmp", picture);
    }
    void TearDown() override
    {
        RemoveInterfaceButtons(table_);
        FreeKeywordTree();
    }

    void Load(const std::string& text)
    {
        folder_.Write("db/buttons.txt", text + " ");
        LoadInterfaceButtons(table_, "db\\buttons.txt");
    }

    /// The fatal error text of reading the file.
    std::string FailureOf(const std::string& text)
    {
        EXPECT_THROW(Load(text), CFatalDataError) << text;
        return GetFatalErrorText();
    }

    CTQInterfaceBaseBtn& Button(std::int32_t id)
    {
        CTQInterfaceBaseBtn* button = GetInterfaceButton(table_, id);
        EXPECT_NE(button, nullptr) << id;
        return *button;
    }

    /// Hands the button a pointer or key event at the point.
    static int Send(CTQBtn& button, std::uint32_t type, std::int32_t x, std::int32_t y, std::int32_t code = 0)
    {
        auto event = MakeEvent<CTQInputEvent>(type, kSystemId);
        event->Set(CTQInputEventData::code, code);
        event->Set(CTQInputEventData::x, x);
        event->Set(CTQInputEventData::y, y);
        return button.HandleEvent(event.get());
    }
    /// A left click on the point: the button goes down, then up.
    static void Click(CTQBtn& button, std::int32_t x, std::int32_t y)
    {
        Send(button, CTQEVT_MOUSELBDOWN, x, y);
        Send(button, CTQEVT_MOUSELBUP, x, y);
    }
    static int Tick(CTQBtn& button)
    {
        const auto tick = MakeEvent<CTQGenericEvent>(CTQEVT_TIMER_TICK_LOOP, kSystemId);
        return button.HandleEvent(tick.get());
    }

    TempDataFolder folder_;
    StandInVideo video_{1024, 768, true};
    /// On the heap, as the player keeps it: a write before or after its slots is caught.
    std::unique_ptr<InterfaceButtonTable> heapTable_ = std::make_unique<InterfaceButtonTable>();
    InterfaceButtonTable& table_ = *heapTable_;

private:
    /// Four square frames side by side in 24 bits, each of its colour.
    static std::string FourFrames()
    {
        BitmapBytes bitmap;
        bitmap.width = 4 * kTestFrameSide;
        bitmap.height = kTestFrameSide;
        bitmap.bits = 24;
        for (std::int32_t y = 0; y < kTestFrameSide; ++y) {
            for (std::int32_t x = 0; x < 4 * kTestFrameSide; ++x) {
                const auto& colour = kFrameColours[x / kTestFrameSide];
                bitmap.pixels += Bytes({colour[2], colour[1], colour[0]});
            }
        }
        return bitmap.Encode();
    }
};
