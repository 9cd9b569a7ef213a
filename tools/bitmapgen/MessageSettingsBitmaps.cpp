/** @file MessageSettingsBitmaps.cpp The demo data's art of the message settings page. */
#include "bitmapgen/MessageSettingsBitmaps.h"

#include <cstdint>
#include <functional>
#include <string>

namespace {

// Colour indices shared by the pictures; index 0 is the see-through green.
constexpr std::uint8_t kClear = 0;
constexpr std::uint8_t kRim = 1;
constexpr std::uint8_t kPanel = 2;
constexpr std::uint8_t kInk = 3;
constexpr std::uint8_t kLit = 4;
constexpr std::uint8_t kDot = 5;
constexpr std::uint8_t kGrey = 6;

// Entries not named here stay black through the empty initialiser.
ColourTable SettingsColours()
{
    ColourTable table{};
    table[kClear] = {0, 255, 0};
    table[kRim] = {176, 160, 128};
    table[kPanel] = {32, 24, 16};
    table[kInk] = {240, 220, 176};
    table[kLit] = {255, 255, 160};
    table[kDot] = {255, 255, 0};
    table[kGrey] = {112, 112, 112};
    return table;
}

// Asks the function for each pixel's colour index, row by row from the top, and stores it at y *
// width + x.
std::vector<std::uint8_t> Picture(int width, int height, const std::function<std::uint8_t(int, int)>& at)
{
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            pixels[static_cast<std::size_t>(y * width + x)] = at(x, y);
        }
    }
    return pixels;
}

// The page's pictures all pass through here and get the same colour table, so the function handed
// in has to return one of the indices above.
void Add(std::vector<DemoBitmap>& bitmaps, const std::string& name, int width, int height,
         const std::function<std::uint8_t(int, int)>& at)
{
    bitmaps.push_back({"gfx/settings/" + name, EncodeBitmap(SettingsColours(), Picture(width, height, at),
                                                             static_cast<std::size_t>(width), false)});
}

} // namespace

void AddMessageSettingsBitmaps(std::vector<DemoBitmap>& bitmaps)
{
    Add(bitmaps, "bg_settings_listbox.bmp", kSettingsListWidth, kSettingsListHeight, [](int x, int y) {
        const bool rim = x == 0 || y == 0 || x == kSettingsListWidth - 1 || y == kSettingsListHeight - 1;
        return rim ? kRim : kPanel;
    });

    // A ring in each frame, the chosen one with a dot inside.
    constexpr int size = kSettingsRadioSize;
    Add(bitmaps, "btn_radio.bmp", 4 * size, size, [](int x, int y) {
        const int frame = x / size;
        // Doubled coordinates keep the centre, which lies between pixels 5 and 6, in whole
        // numbers: across a 12 wide frame dx runs -11, -9 and so on to 11. The outer limit is 121,
        // so a pixel with dx 11 and dy 1 gives 122 and stays clear, which leaves a gap between
        // neighbouring frames.
        const int dx = 2 * (x % size) - (size - 1);
        const int dy = 2 * y - (size - 1);
        const int distance = dx * dx + dy * dy;
        const int outer = (size - 1) * (size - 1);
        const int inner = (size - 5) * (size - 5);
        if (distance > outer) {
            return kClear;
        }
        const std::uint8_t ring = frame == 3 ? kGrey : frame == 1 ? kLit : kInk;
        if (distance > inner) {
            return ring;
        }
        // The dot's limit is 25: dx 3 and dy 3 give 18, dx 5 and dy 1 give 26, so the dot is the
        // middle 4 x 4 pixels.
        return frame == 2 && distance <= (size - 7) * (size - 7) ? kDot : kPanel;
    });

    constexpr int w = kSettingsIconWidth;
    constexpr int h = kSettingsIconHeight;
    Add(bitmaps, "msg_setting_log.bmp", w, h, [](int x, int y) {
        return y >= h / 2 - 1 && y <= h / 2 && x >= 1 && x < w - 1 ? kInk : kClear;
    });
    // Tells only whether a pixel is on one of the four lines, not whether it is within the box:
    // (1, 0) counts too, so both callers rule out the outermost pixels first.
    const auto box = [](int x, int y) { return x == 1 || x == w - 2 || y == 1 || y == h - 2; };
    Add(bitmaps, "msg_setting_box.bmp", w, h, [box](int x, int y) {
        return x >= 1 && x <= w - 2 && y >= 1 && y <= h - 2 ? (box(x, y) ? kInk : kPanel) : kClear;
    });
    Add(bitmaps, "msg_setting_pause.bmp", w, h, [box](int x, int y) {
        if (x < 1 || x > w - 2 || y < 1 || y > h - 2) {
            return kClear;
        }
        // In a 16 x 12 icon the bars are columns 6 and 9, rows 3 to 8, even about the middle.
        const bool bar = y >= 3 && y <= h - 4 && (x == w / 2 - 2 || x == w / 2 + 1);
        return box(x, y) || bar ? kDot : kPanel;
    });
}
