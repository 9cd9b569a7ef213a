/** @file TextBench.cpp Drawing a screen of text in the demo font: 50 lines of 100 characters with colour escapes, and wrapping them. */
#include "data/DataPath.h"
#include "drawing/CVideo.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"

#include "support/StandInVideo.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr std::int32_t kScreenWidth = 1024;
constexpr std::int32_t kScreenHeight = 768;
constexpr int kLines = 50;
constexpr int kCharacters = 100;
constexpr std::int32_t kLineHeight = 14;

/// Lines of words of letters, digits and accented letters, every tenth word coloured.
std::vector<std::string> ScreenOfText()
{
    std::vector<std::string> lines;
    for (int line = 0; line < kLines; ++line) {
        std::string text;
        // Runs on the string's length, since a pass can add five characters: escapes at i = 0 and
        // 60 add 8, so the loop ends after i = 91 with 92 + 8 = 100.
        for (int i = 0; static_cast<int>(text.size()) < kCharacters; ++i) {
            if (i % 60 == 0) {
                text += "%070";
            }
            // Every seventh character is a space; every third of the others falls in 0xC0 to 0xFB,
            // the rest in a to z. Adding the line number makes neighbouring lines differ.
            text += i % 7 == 6 ? ' ' : static_cast<char>(i % 3 == 0 ? 0xC0 + (i + line) % 60 : 'a' + (i + line) % 26);
        }
        lines.push_back(text.substr(0, kCharacters));
    }
    return lines;
}

void DrawAScreenOfText(benchmark::State& state)
{
    UseDataFolder(BRANNOCH_DEMO_DATA);
    StandInVideo display(kScreenWidth, kScreenHeight);
    CreateFontDatabase();
    CFont font;
    // The display is tested first, so the font is not loaded without one.
    if (!display.Ok() || font.Load("gfx\\fonts\\proforma12.bmp", kLineHeight) == 0) {
        DeleteFontDatabase();
        state.SkipWithError("no display or no font");
        return;
    }
    const std::vector<std::string> lines = ScreenOfText();
    CImage* screen = CVideo::GetDrawingImage();
    const std::uint16_t ink = CVideo::MakeColor(240, 220, 176);
    for (auto _ : state) {
        std::int32_t y = 0;
        for (const std::string& line : lines) {
            benchmark::DoNotOptimize(font.DrawText(line.c_str(), 4, y, screen, ink, nullptr));
            // One pixel of gap gives steps of 15: the last line starts at 49 * 15 = 735 and ends
            // at 749, inside the 768 rows.
            y += kLineHeight + 1;
        }
    }
    // Counts 5,000 characters an iteration, the bytes of the colour escapes among them.
    state.SetItemsProcessed(state.iterations() * kLines * kCharacters);
    DeleteFontDatabase();
}
BENCHMARK(DrawAScreenOfText);

void WrapAScreenOfText(benchmark::State& state)
{
    UseDataFolder(BRANNOCH_DEMO_DATA);
    CreateFontDatabase();
    CFont font;
    if (font.Load("gfx\\fonts\\proforma12.bmp", kLineHeight) == 0) {
        DeleteFontDatabase();
        state.SkipWithError("no font");
        return;
    }
    const std::vector<std::string> lines = ScreenOfText();
    for (auto _ : state) {
        for (const std::string& line : lines) {
            benchmark::DoNotOptimize(font.WrapText(line.c_str(), 300));
        }
    }
    state.SetItemsProcessed(state.iterations() * kLines * kCharacters);
    DeleteFontDatabase();
}
BENCHMARK(WrapAScreenOfText);

} // namespace
