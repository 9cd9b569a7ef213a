/** @file UnitArt.cpp The demo art of the map's unit figures, drawn as simple shapes on the colour key. */
#include "bitmapgen/UnitArt.h"

#include "realm/CultureTable.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>

namespace {

/// The palette indexes the figures are drawn in; each figure's palette gives them colours.
enum Ink : std::uint8_t {
    kKey = 0,
    kShadow = 1,
    kSkin = 2,
    kMetal = 3,
    kTunic = 4,
    kShield = 5,
    kWood = 6,
    kOutline = 7,
    kSail = 8,
    kWater = 9,
};

constexpr const char* kDirections[] = {"n", "ne", "e", "se", "s", "sw", "w", "nw"};
constexpr int kSoldierWidth = 24;
constexpr int kSoldierHeight = 32;
constexpr int kShipWidth = 40;
constexpr int kShipHeight = 30;
constexpr int kFlagFrames = 31;
constexpr int kRetreatFlagFrames = 25;
constexpr int kFlagWidth = 16;
constexpr int kFlagHeight = 11;

/// A strip of frames side by side, top row first.
class Strip {
public:
    Strip(int frameWidth, int height, int frames)
        : frameWidth_(frameWidth), height_(height), width_(frameWidth * frames),
          pixels_(static_cast<std::size_t>(width_ * height), kKey)
    {
    }

    /// Fills the rectangle of the frame, clipped to the frame.
    void Fill(int frame, int x, int y, int w, int h, std::uint8_t ink)
    {
        for (int row = std::max(y, 0); row < std::min(y + h, height_); ++row) {
            for (int column = std::max(x, 0); column < std::min(x + w, frameWidth_); ++column) {
                pixels_[static_cast<std::size_t>(row * width_ + frame * frameWidth_ + column)] = ink;
            }
        }
    }
    void Dot(int frame, int x, int y, std::uint8_t ink) { Fill(frame, x, y, 1, 1, ink); }
    /// A line of dots from one point to the other.
    void Line(int frame, int x1, int y1, int x2, int y2, std::uint8_t ink)
    {
        const int steps = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
        for (int i = 0; i <= steps; ++i) {
            const double t = steps == 0 ? 0.0 : static_cast<double>(i) / steps;
            Dot(frame, static_cast<int>(std::lround(x1 + (x2 - x1) * t)), static_cast<int>(std::lround(y1 + (y2 - y1) * t)),
                ink);
        }
    }

    std::vector<std::uint8_t> Encode(const ColourTable& table) const
    {
        return EncodeBitmap(table, pixels_, static_cast<std::size_t>(width_), false);
    }

private:
    int frameWidth_;
    int height_;
    int width_;
    std::vector<std::uint8_t> pixels_;
};

/// The shared colours of the figures' palettes; the tunic and the shield are the group's.
ColourTable FigurePalette(Rgb tunic, Rgb shield)
{
    ColourTable table{};
    table[kSkin] = {220, 175, 135};
    table[kMetal] = {170, 175, 185};
    table[kTunic] = tunic;
    table[kShield] = shield;
    table[kWood] = {120, 85, 45};
    table[kOutline] = {30, 25, 20};
    table[kSail] = {235, 225, 200};
    table[kWater] = {60, 90, 150};
    return table;
}

/// A soldier standing or striding: helmet, face, tunic, legs, shield on the left arm and
/// a spear in the right hand, held upright or thrust forward by `reach` pixels.
/// `facing` -1 looks left, 1 right, 0 towards the viewer.
void DrawSoldier(Strip& strip, int frame, int facing, int stride, int bob, int reach)
{
    const int cx = kSoldierWidth / 2;
    const int top = 4 + bob;
    strip.Fill(frame, cx - 3, 30, 7, 2, kShadow);                 // shadow on the ground
    strip.Fill(frame, cx - 3, top, 6, 3, kMetal);                 // helmet
    strip.Dot(frame, cx - 1 + facing, top - 1, kMetal);           // its crest
    strip.Fill(frame, cx - 2, top + 3, 4, 3, kSkin);              // face
    strip.Fill(frame, cx - 3, top + 6, 6, 9, kTunic);             // body
    strip.Fill(frame, cx - 3, top + 15, 2, 30 - top - 15 - stride, kOutline); // legs
    strip.Fill(frame, cx + 1, top + 15 + stride, 2, 30 - top - 15 - stride, kOutline);
    const int shieldX = facing > 0 ? cx - 7 : (facing < 0 ? cx + 3 : cx - 8);
    strip.Fill(frame, shieldX, top + 6, 5, 8, kShield);           // shield
    strip.Fill(frame, shieldX + 2, top + 8, 1, 4, kOutline);      // its boss
    const int hand = facing < 0 ? cx - 5 : cx + 4;
    if (reach == 0) {
        strip.Line(frame, hand, top - 3, hand, 29, kWood);        // spear upright
        strip.Fill(frame, hand, top - 5, 1, 2, kMetal);
    } else {
        const int tip = hand + (facing < 0 ? -reach : reach);
        strip.Line(frame, hand - (facing < 0 ? -6 : 6), top + 9, tip, top + 7, kWood);
        strip.Fill(frame, tip, top + 6, 1, 2, kMetal);
    }
}

/// The facing a direction shows: towards the viewer for north and south.
int FacingOf(int direction)
{
    if (direction == 0 || direction == 4) {
        return 0;
    }
    return direction < 4 ? 1 : -1;
}

/// A ship of the kind: hull, mast and sail, seen from the side or the bow.
void DrawShip(Strip& strip, int frame, int kind, int facing, int bob)
{
    const int cx = kShipWidth / 2;
    const int water = 24 + bob;
    strip.Fill(frame, 2, water + 3, kShipWidth - 4, 2, kWater);
    if (facing == 0) {
        strip.Fill(frame, cx - 5, water - 4, 10, 6, kWood);      // bow on
        strip.Fill(frame, cx - 1, water - 20, 2, 16, kWood);
        strip.Fill(frame, cx - 7, water - 18, 14, 9, kSail);
    } else {
        const int length = 24 + 2 * kind;
        strip.Fill(frame, cx - length / 2, water - 4, length, 5, kWood);
        strip.Fill(frame, cx + facing * (length / 2 - 2) - 1, water - 7, 3, 3, kWood); // stem
        strip.Fill(frame, cx - 1, water - 22, 2, 18, kWood);     // mast
        strip.Fill(frame, cx - 7, water - 20, 14, 10, kSail);
        for (int oar = 0; oar < kind; ++oar) {                   // the galleys row
            strip.Line(frame, cx - 8 + 5 * oar, water, cx - 10 + 5 * oar, water + 3, kOutline);
        }
    }
}

/// The text of an animation file whose look is the strip.
std::vector<std::uint8_t> SpriteBlock(const std::string& bitmap, int frames, int speed, int originX, int originY,
                                      const std::string& palette)
{
    std::string text = "sprite = {\n\tbitmap = \"" + bitmap + "\"\n\tframes = " + std::to_string(frames) +
                       "\n\tspeed = " + std::to_string(speed) + "\n\torigin = { x = " + std::to_string(originX) +
                       " y = " + std::to_string(originY) + " }\n";
    if (!palette.empty()) {
        text += "\tpalette = \"" + palette + "\"\n";
    }
    text += "}\n";
    return {text.begin(), text.end()};
}

void AddLook(std::vector<DemoBitmap>& bitmaps, const std::string& name, const std::string& bitmap, int frames,
             int speed, int originX, int originY, const std::string& palette = "")
{
    bitmaps.push_back({"gfx/map/units/" + name + ".spr", SpriteBlock(bitmap, frames, speed, originX, originY, palette)});
}

/// The culture groups the armies' figures are chosen by, and the group of the figure
/// of a group without its own (21).
std::set<int> CultureGroups()
{
    std::set<int> groups{21};
    for (int culture = 0; culture < kCultureCount; ++culture) {
        groups.insert(GetCultureGroup(culture));
    }
    return groups;
}

/// A tunic or shield colour of the group, spread round the colour wheel.
Rgb GroupColour(int group, int turn)
{
    const double hue = (group * 47 + turn * 120) % 360 / 60.0;
    const double x = 1.0 - std::abs(std::fmod(hue, 2.0) - 1.0);
    const double parts[6][3] = {{1, x, 0}, {x, 1, 0}, {0, 1, x}, {0, x, 1}, {x, 0, 1}, {1, 0, x}};
    const double* rgb = parts[static_cast<int>(hue) % 6];
    return {static_cast<int>(60 + 150 * rgb[0]), static_cast<int>(60 + 150 * rgb[1]), static_cast<int>(60 + 150 * rgb[2])};
}

void AddSoldiers(std::vector<DemoBitmap>& bitmaps)
{
    const ColourTable plain = FigurePalette({150, 40, 40}, {200, 170, 60});
    // Idle: five ways of standing, four frames each.
    for (int variant = 1; variant <= 5; ++variant) {
        Strip strip(kSoldierWidth, kSoldierHeight, 4);
        for (int frame = 0; frame < 4; ++frame) {
            DrawSoldier(strip, frame, variant % 3 - 1, 0, (frame + variant) % 4 == 0 ? 1 : 0, 0);
        }
        bitmaps.push_back({"gfx/map/units/bmp/soldier_idle_" + std::to_string(variant) + ".bmp", strip.Encode(plain)});
    }
    // Striding: six frames a direction.
    for (int direction = 0; direction < 8; ++direction) {
        Strip strip(kSoldierWidth, kSoldierHeight, 6);
        for (int frame = 0; frame < 6; ++frame) {
            DrawSoldier(strip, frame, FacingOf(direction), frame % 3, frame % 2, 0);
        }
        bitmaps.push_back({std::string("gfx/map/units/bmp/soldier_walk_") + kDirections[direction] + ".bmp",
                           strip.Encode(plain)});
    }
    // Thrusting north (the defender) and south (the attacker).
    for (const int direction : {0, 4}) {
        Strip strip(kSoldierWidth, kSoldierHeight, 4);
        for (int frame = 0; frame < 4; ++frame) {
            DrawSoldier(strip, frame, direction == 0 ? 1 : -1, 0, 0, 2 + 2 * frame);
        }
        bitmaps.push_back({std::string("gfx/map/units/bmp/soldier_fire_") + kDirections[direction] + ".bmp",
                           strip.Encode(plain)});
    }
    for (const int group : CultureGroups()) {
        const std::string culture = GetCultureKeyword(group);
        const std::string palette = "units_" + culture + ".bmp";
        AddPalette(bitmaps, palette, FigurePalette(GroupColour(group, 0), GroupColour(group, 1)));
        const std::string key = "t-army c-" + culture;
        for (int variant = 1; variant <= 5; ++variant) {
            AddLook(bitmaps, key + " a-idle v-" + std::to_string(variant),
                    "soldier_idle_" + std::to_string(variant) + ".bmp", 4, 30, kSoldierWidth / 2, 30, palette);
        }
        for (const char* direction : kDirections) {
            AddLook(bitmaps, key + " a-walk d-" + direction, std::string("soldier_walk_") + direction + ".bmp", 6, 8,
                    kSoldierWidth / 2, 30, palette);
        }
        for (const char* direction : {"n", "s"}) {
            AddLook(bitmaps, key + " a-fire d-" + direction, std::string("soldier_fire_") + direction + ".bmp", 4, 10,
                    kSoldierWidth / 2, 30, palette);
        }
    }
}

void AddShips(std::vector<DemoBitmap>& bitmaps)
{
    const ColourTable plain = FigurePalette({150, 40, 40}, {200, 170, 60});
    constexpr const char* kKinds[] = {"arab", "ledung", "kogg", "trireme"};
    for (int kind = 0; kind < 4; ++kind) {
        const std::string ship = kKinds[kind];
        // One strip for each way a hull is seen: from the bow, sailing right, sailing left.
        for (const int facing : {0, 1, -1}) {
            Strip strip(kShipWidth, kShipHeight, 4);
            for (int frame = 0; frame < 4; ++frame) {
                DrawShip(strip, frame, kind + 1, facing, frame % 2);
            }
            bitmaps.push_back({"gfx/map/units/bmp/" + ship + "_" + std::to_string(facing + 1) + ".bmp", strip.Encode(plain)});
        }
        const auto strip = [&ship](int facing) { return ship + "_" + std::to_string(facing + 1) + ".bmp"; };
        AddLook(bitmaps, "t-" + ship + " a-idle", strip(1), 4, 30, kShipWidth / 2, 26);
        for (int direction = 0; direction < 8; ++direction) {
            AddLook(bitmaps, "t-" + ship + " a-walk d-" + kDirections[direction], strip(FacingOf(direction)), 4, 12,
                    kShipWidth / 2, 26);
        }
        for (const int direction : {0, 4}) {
            AddLook(bitmaps, "t-" + ship + " a-fire d-" + kDirections[direction], strip(FacingOf(direction)), 4, 6,
                    kShipWidth / 2, 26);
        }
    }
}

/// The port's quay, the construction scaffolds and the look of a figure without one.
void AddPlaces(std::vector<DemoBitmap>& bitmaps)
{
    const ColourTable plain = FigurePalette({150, 40, 40}, {200, 170, 60});
    Strip quay(32, 20, 1);
    quay.Fill(0, 0, 12, 32, 8, kWater);
    quay.Fill(0, 2, 8, 28, 5, kMetal);
    for (int post = 0; post < 4; ++post) {
        quay.Fill(0, 4 + 8 * post, 5, 2, 10, kWood);
    }
    bitmaps.push_back({"gfx/map/units/bmp/quay.bmp", quay.Encode(plain)});
    AddLook(bitmaps, "harbour v-2", "quay.bmp", 1, 25, 16, 12);

    // Constructions show their improvement as the action: 0, 1 and 2 have words.
    for (int level = 0; level < 3; ++level) {
        Strip scaffold(24, 24, 2);
        for (int frame = 0; frame < 2; ++frame) {
            for (int pole = 0; pole < 3; ++pole) {
                scaffold.Fill(frame, 3 + 8 * pole, 4 + 2 * level, 2, 20 - 2 * level, kWood);
            }
            for (int board = 0; board < 3 - level % 2; ++board) {
                scaffold.Fill(frame, 2, 8 + 6 * board, 20, 1, kWood);
            }
            scaffold.Fill(frame, 8 + 6 * frame, 6, 3, 3, kSkin); // a builder at work
        }
        bitmaps.push_back({"gfx/map/units/bmp/scaffold_" + std::to_string(level) + ".bmp", scaffold.Encode(plain)});
    }
    AddLook(bitmaps, "scaffold a-idle", "scaffold_0.bmp", 2, 40, 12, 22);
    AddLook(bitmaps, "scaffold a-walk", "scaffold_1.bmp", 2, 40, 12, 22);
    AddLook(bitmaps, "scaffold a-fire", "scaffold_2.bmp", 2, 40, 12, 22);

    Strip banner(12, 20, 1);
    banner.Fill(0, 5, 2, 2, 18, kWood);
    banner.Fill(0, 7, 2, 5, 6, kTunic);
    bitmaps.push_back({"gfx/map/units/bmp/default.bmp", banner.Encode(plain)});
    AddLook(bitmaps, "default", "default.bmp", 1, 25, 6, 19);
}

/// A flag in frames of its wave: palette ramp indexes, bright where the cloth faces the light.
std::vector<std::uint8_t> WavingFlag(int frames, int swallowTail)
{
    Strip strip(kFlagWidth, kFlagHeight, frames);
    for (int frame = 0; frame < frames; ++frame) {
        const double phase = 6.2831853 * frame / frames;
        for (int x = 0; x < kFlagWidth; ++x) {
            const double wave = std::sin(phase + x * 0.6);
            const int lift = static_cast<int>(std::lround(wave * x / 8.0));
            const auto shade = static_cast<std::uint8_t>(170 + 80 * wave);
            const int cut = swallowTail != 0 && x > kFlagWidth - 4 ? 2 : 0;
            for (int y = 1 + cut; y < kFlagHeight - 1 - cut; ++y) {
                strip.Dot(frame, x, y + lift, shade);
            }
        }
    }
    return strip.Encode(GreyRamp());
}

void AddFlags(std::vector<DemoBitmap>& bitmaps)
{
    bitmaps.push_back({"gfx/map/flags/flag.bmp", WavingFlag(kFlagFrames, 0)});
    bitmaps.push_back({"gfx/map/flags/flag_exiled.bmp", WavingFlag(kFlagFrames, 1)});
    bitmaps.push_back({"gfx/map/flags/flag_retreat.bmp", WavingFlag(kRetreatFlagFrames, 0)});
    // The pole sways a little with the flag.
    Strip pole(3, 24, kFlagFrames);
    for (int frame = 0; frame < kFlagFrames; ++frame) {
        const int sway = frame % 8 < 4 ? 0 : 1;
        pole.Line(frame, 1 + sway, 0, 1, 23, 200);
        pole.Dot(frame, 1 + sway, 0, 255);
    }
    bitmaps.push_back({"gfx/map/flagpole.bmp", pole.Encode(GreyRamp())});
}

} // namespace

void AddUnitArt(std::vector<DemoBitmap>& bitmaps)
{
    AddSoldiers(bitmaps);
    AddShips(bitmaps);
    AddPlaces(bitmaps);
    AddFlags(bitmaps);
}
