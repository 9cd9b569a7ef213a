/** @file ButtonFixture.h What the button tests run on: a small display, a data folder, a clock on fake time, the pointer, recorded samples, and pictures and fonts of flat blocks. */
#pragma once

#include "core/WellKnownIds.h"
#include "events/CTQInputEvent.h"
#include "events/CTQTimer.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/MakeEvent.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "platform/win32/Timer.h"
#include "support/BitmapBytes.h"
#include "support/StandInVideo.h"
#include "support/TempDataFolder.h"
#include "widgets/CInput.h"
#include "widgets/CTQBtn.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

/// A colour of a test picture; its channels are multiples of 8, so it survives the
/// display's 16-bit packing.
struct TestColour {
    int red;
    int green;
    int blue;
    std::uint16_t Packed() const { return CVideo::MakeColor(red, green, blue); }
};

/// A 24-bit bitmap file whose columns are coloured by the function of x.
template <class ColourOfColumn>
std::string ColumnsBitmap(std::int32_t width, std::int32_t height, ColourOfColumn colourOf)
{
    BitmapBytes file;
    file.width = width;
    file.height = height;
    file.bits = 24;
    std::string row;
    for (std::int32_t x = 0; x < width; ++x) {
        const TestColour colour = colourOf(x);
        row += static_cast<char>(colour.blue);
        row += static_cast<char>(colour.green);
        row += static_cast<char>(colour.red);
    }
    row.resize((row.size() + 3) / 4 * 4, '\0');
    for (std::int32_t y = 0; y < height; ++y) {
        file.pixels += row;
    }
    return file.Encode();
}

/// A flat 24-bit bitmap file of one colour.
inline std::string FlatBitmap(std::int32_t width, std::int32_t height, TestColour colour)
{
    return ColumnsBitmap(width, height, [colour](std::int32_t) { return colour; });
}

/// A font file whose characters 33 on are each a solid block glyphWidth wide and
/// lineHeight high.
inline std::string BlockFontFile(std::int32_t glyphWidth, std::int32_t lineHeight)
{
    constexpr std::int32_t kCharacters = 223;
    const std::int32_t cellWidth = (glyphWidth + 3) / 4 * 4;
    BitmapBytes file;
    file.width = cellWidth;
    file.height = kCharacters * lineHeight;
    file.bits = 8;
    std::string row(static_cast<std::size_t>(glyphWidth), '\x05');
    row.resize(static_cast<std::size_t>(cellWidth), '\xFF');
    for (std::int32_t y = 0; y < file.height; ++y) {
        file.pixels += row;
    }
    return file.Encode();
}

/// A palette file (the generic buttons' "tb.bmp" ...): an 8-bit picture of one pixel with a
/// grey table.
inline std::string GreyPaletteFile()
{
    BitmapBytes file;
    file.bits = 8;
    for (int i = 0; i < 256; ++i) {
        file.table += std::string(3, static_cast<char>(i)) + '\0';
    }
    file.pixels = std::string(4, '\0');
    return file.Encode();
}

/// A font of blocks (BlockFontFile) written into the folder under the name and loaded.
inline std::unique_ptr<CFont> LoadBlockFontFile(const TempDataFolder& folder, const char* name, std::int32_t glyphWidth,
                                                std::int32_t lineHeight)
{
    std::string path = name;
    for (char& c : path) {
        c = c == '\\' ? '/' : c;
    }
    folder.Write(path, BlockFontFile(glyphWidth, lineHeight));
    auto font = std::make_unique<CFont>();
    EXPECT_EQ(font->Load(name, lineHeight), 1);
    return font;
}

inline Tarsk::TimerClock::time_point g_buttonNow;

/// A 64 x 48 display (unless asked otherwise), a data folder, the font database, the clock on fake time, the
/// input state, and every sample the buttons play recorded.
class ButtonFixture : public ::testing::Test {
protected:
    ButtonFixture() = default;
    /// A display of another size, for the windows.
    ButtonFixture(std::int32_t width, std::int32_t height) : video_(width, height) {}

    void SetUp() override
    {
        ASSERT_TRUE(video_.Ok());
        GetInputState() = InputState();
        CTQBtn::ClearHighlightClaim();
        g_buttonNow = Tarsk::TimerClock::time_point{} + std::chrono::hours(1);
        Tarsk::SetTimeSource([] { return g_buttonNow; });
        CreateTimer(15);
        GetTimer()->GetTotalTicks();
        Samples().clear();
        CTQBtn::SetSamplePlayer([](int sample) { Samples().push_back(sample); });
        CreateFontDatabase();
    }
    void TearDown() override
    {
        fonts_.clear();
        DeleteFontDatabase();
        CTQBtn::SetSamplePlayer(nullptr);
        CTQBtn::ClearHighlightClaim();
        CTQTimer::Shutdown();
        Tarsk::SetTimeSource({});
        GetInputState() = InputState();
        CSprite::ClearImageCache();
    }

    static std::vector<int>& Samples()
    {
        static std::vector<int> samples;
        return samples;
    }
    static std::int32_t Now() { return GetTimer()->GetTotalTicks(); }
    static void PassTicks(std::int32_t ticks)
    {
        g_buttonNow += std::chrono::milliseconds(15) * ticks;
        GetTimer()->GetTotalTicks();
    }
    /// A font of blocks under the name, registered in the database.
    CFont* LoadBlockFont(const char* name, std::int32_t glyphWidth, std::int32_t lineHeight)
    {
        fonts_.push_back(LoadBlockFontFile(folder_, name, glyphWidth, lineHeight));
        return fonts_.back().get();
    }

    static std::unique_ptr<CTQInputEvent> Input(std::uint32_t type, std::int32_t x, std::int32_t y, std::int32_t code = 0)
    {
        auto event = MakeEvent<CTQInputEvent>(type, kSystemId);
        event->Set(CTQInputEventData::code, code);
        event->Set(CTQInputEventData::x, x);
        event->Set(CTQInputEventData::y, y);
        return event;
    }
    /// The frame's tick with the pointer at the point and the left button as given.
    static int Tick(CTQBtn& button, std::int32_t x, std::int32_t y, bool leftHeld)
    {
        GetInputState().current = CPoint{x, y};
        GetInputState().leftButtonDown = leftHeld;
        auto tick = MakeEvent<CTQGenericEvent>(CTQEVT_TIMER_TICK_LOOP, kSystemId);
        return button.HandleEvent(tick.get());
    }

    TempDataFolder folder_;
    StandInVideo video_{64, 48};
    std::vector<std::unique_ptr<CFont>> fonts_;
};
