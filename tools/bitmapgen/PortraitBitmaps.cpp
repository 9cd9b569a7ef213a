/** @file PortraitBitmaps.cpp The placeholder pictures of the portraits: faces drawn from shapes, generic figures, frames and marks, and their palettes. */
#include "bitmapgen/PortraitBitmaps.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// Draws the placeholder portraits out of simple shapes on a Canvas of colour indices and encodes
// them with a matching colour table. For each look, AddPortraitBitmaps gives each face part a
// strip of twelve frames, selects a frame and lets the part's function draw into it; the frame
// number and the look alone decide shapes and colours. The generic figures share the faces'
// palette, while frames and marks use indices of a colour cube, so the two sets of constants must
// not be mixed. Later shapes cover earlier ones, so the order of drawing calls matters.
constexpr int kSide = 128;
constexpr int kStripFrames = 12;

// The portraits' palette. 0 is transparent; 1, shadow, is never drawn into a face, since
// it would darken what lies behind the portrait instead.
constexpr std::uint8_t kBackdrop = 2;     ///< 8 backdrops
// Each group takes consecutive entries from its base and must not grow into the next: the eight
// backdrops end at 9, right before the clothes, and the four lip colours at 63, right before the
// outline.
constexpr std::uint8_t kClothes = 10;     ///< 8 colours of clothes
constexpr std::uint8_t kSkin = 20;        ///< light skin, then its shade, then dark skin and its shade
constexpr std::uint8_t kHair = 40;        ///< 8 hair colours
constexpr std::uint8_t kIris = 50;        ///< 6 eye colours
constexpr std::uint8_t kEyeWhite = 56;
constexpr std::uint8_t kPupil = 57;
constexpr std::uint8_t kLips = 60;        ///< 4 colours of lips
constexpr std::uint8_t kOutline = 64;
constexpr std::uint8_t kGold = 70;
constexpr std::uint8_t kSilver = 71;
constexpr std::uint8_t kPearl = 72;
constexpr std::uint8_t kRuby = 73;
constexpr std::uint8_t kSapphire = 74;
constexpr std::uint8_t kRibbon = 75;
constexpr std::uint8_t kScar = 76;
constexpr std::uint8_t kSilhouette = 80;
constexpr std::uint8_t kGenericBackdrop = 81;

constexpr Rgb kBackdrops[8] = {{40, 50, 70},  {60, 40, 40}, {40, 60, 45}, {70, 60, 40},
                               {50, 45, 65},  {30, 55, 60}, {65, 50, 30}, {45, 45, 45}};
constexpr Rgb kClothesColours[8] = {{120, 20, 30}, {30, 50, 120}, {40, 90, 40},  {110, 80, 30},
                                    {80, 30, 100}, {90, 90, 95},  {20, 20, 25},  {150, 110, 40}};
constexpr Rgb kSkins[4] = {{236, 200, 170}, {205, 160, 130}, {150, 100, 65}, {115, 75, 45}};
constexpr Rgb kHairColours[8] = {{225, 200, 120}, {150, 105, 60}, {95, 60, 35},   {30, 25, 25},
                                 {175, 80, 35},   {120, 50, 30},  {160, 160, 160}, {230, 230, 225}};
constexpr Rgb kIrises[6] = {{60, 110, 190}, {60, 140, 80}, {110, 70, 35}, {120, 130, 140}, {140, 120, 60}, {50, 35, 25}};
constexpr Rgb kLipColours[4] = {{205, 120, 120}, {180, 80, 90}, {150, 70, 70}, {120, 65, 55}};

ColourTable PortraitPalette()
{
    // Entries that no line below sets keep the ramp's grey.
    ColourTable table = GreyRamp();
    table[0] = {0, 255, 0};
    table[1] = {0, 0, 0};
    // The loop limits equal the sizes of the colour arrays, and the remainders in the drawing
    // functions keep within them; a change to one size has to be carried through all three.
    for (int i = 0; i < 8; ++i) {
        table[static_cast<std::size_t>(kBackdrop + i)] = kBackdrops[i];
        table[static_cast<std::size_t>(kClothes + i)] = kClothesColours[i];
        table[static_cast<std::size_t>(kHair + i)] = kHairColours[i];
    }
    for (int i = 0; i < 4; ++i) {
        table[static_cast<std::size_t>(kSkin + i)] = kSkins[i];
        table[static_cast<std::size_t>(kLips + i)] = kLipColours[i];
    }
    for (int i = 0; i < 6; ++i) {
        table[static_cast<std::size_t>(kIris + i)] = kIrises[i];
    }
    table[kEyeWhite] = {240, 240, 235};
    table[kPupil] = {10, 10, 10};
    table[kOutline] = {60, 40, 30};
    table[kGold] = {220, 180, 50};
    table[kSilver] = {190, 195, 205};
    table[kPearl] = {245, 240, 230};
    table[kRuby] = {190, 20, 40};
    table[kSapphire] = {30, 60, 190};
    table[kRibbon] = {60, 140, 90};
    table[kScar] = {150, 60, 60};
    table[kSilhouette] = {25, 25, 30};
    table[kGenericBackdrop] = {110, 110, 120};
    return table;
}

/// Pixels of one or more frames of 128 x 128 side by side; drawing keeps to the frame
/// chosen, so that a shape never spills into its neighbour.
class Canvas {
public:
    // Pixels start as 0, which is transparent, so what a part does not draw stays see-through. The
    // frames share their rows: with 12 frames a row is 1536 pixels long.
    explicit Canvas(int frames) : frames_(frames), pixels_(static_cast<std::size_t>(frames * kSide * kSide), 0) {}

    // Only moves the left edge that Set adds. The number is not checked and must be at least 0 and
    // below the canvas's frame count.
    void SelectFrame(int frame) { left_ = frame * kSide; }

    void Set(int x, int y, std::uint8_t colour)
    {
        // Clips against the frame, not the whole canvas: without this, x = 128 would land in the
        // next frame's first column. Shapes count on it and may reach past the edge.
        if (x < 0 || y < 0 || x >= kSide || y >= kSide) {
            return;
        }
        pixels_[static_cast<std::size_t>(y * frames_ * kSide + left_ + x)] = colour;
    }
    // The right and bottom limits are not filled themselves: from 10 to 12 covers columns 10 and
    // 11.
    void FillRect(int left, int top, int right, int bottom, std::uint8_t colour)
    {
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                Set(x, y, colour);
            }
        }
    }
    // Only rows from fromY to toY, both included, are drawn, which can cut an ellipse flat; the
    // defaults lie outside the frame and cut nothing visible.
    void FillEllipse(int cx, int cy, int rx, int ry, std::uint8_t colour, int fromY = -kSide, int toY = 2 * kSide)
    {
        for (int y = std::max(cy - ry, fromY); y <= std::min(cy + ry, toY); ++y) {
            for (int x = cx - rx; x <= cx + rx; ++x) {
                // The added half lets the outermost pixels in and rounds small shapes: with both
                // radii 2, the offset (2, 1) gives 0.8 and is drawn, (2, 2) gives 1.28 and is not.
                const double dx = static_cast<double>(x - cx) / (rx + 0.5);
                const double dy = static_cast<double>(y - cy) / (ry + 0.5);
                if (dx * dx + dy * dy <= 1.0) {
                    Set(x, y, colour);
                }
            }
        }
    }
    /// A line of the thickness from one point to the other.
    void Line(int x0, int y0, int x1, int y1, int thickness, std::uint8_t colour)
    {
        // One step for each pixel of the longer axis leaves no gaps. Equal end points give 0
        // steps, and the tests below then draw a single dot instead of dividing by zero.
        const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
        for (int i = 0; i <= steps; ++i) {
            const int x = steps == 0 ? x0 : x0 + (x1 - x0) * i / steps;
            const int y = steps == 0 ? y0 : y0 + (y1 - y0) * i / steps;
            // The brush is a square: thickness 3 covers x - 1 to x + 1, thickness 2 covers x - 1
            // and x.
            FillRect(x - thickness / 2, y - thickness / 2, x - thickness / 2 + thickness, y - thickness / 2 + thickness,
                     colour);
        }
    }
    /// A band of the width along the frame's edges.
    void Border(int width, std::uint8_t colour)
    {
        FillRect(0, 0, kSide, width, colour);
        FillRect(0, kSide - width, kSide, kSide, colour);
        FillRect(0, 0, width, kSide, colour);
        FillRect(kSide - width, 0, kSide, kSide, colour);
    }

    int Width() const { return frames_ * kSide; }
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }

private:
    int frames_;
    int left_ = 0;
    std::vector<std::uint8_t> pixels_;
};

/// One of the four looks: the light or dark skin, a man's or a woman's features.
struct Look {
    bool dark;
    bool female;
    // Indices 20 and 21 are the light skin and its shade, 22 and 23 the dark pair; Shade relies on
    // the two being neighbours.
    std::uint8_t Skin() const { return static_cast<std::uint8_t>(kSkin + (dark ? 2 : 0)); }
    std::uint8_t Shade() const { return static_cast<std::uint8_t>(Skin() + 1); }
};

// Fills the whole frame with a backdrop first, so a head's frame has no transparent pixel, then
// paints shoulders, neck and head from back to front.
void DrawHead(Canvas& canvas, int f, const Look& look)
{
    canvas.FillRect(0, 0, kSide, kSide, static_cast<std::uint8_t>(kBackdrop + f % 8));
    // As 3 and 8 have no common factor, the clothes go through all eight colours, but in another
    // order than the backdrops: 0, 3, 6, 1 and so on. The ellipse's centre is below the frame, so
    // just its top, from row 100, shows.
    canvas.FillEllipse(64, 140, 56, 40, static_cast<std::uint8_t>(kClothes + (f * 3) % 8));
    canvas.FillRect(54, 86, 75, 108, look.Shade());
    // Four widths and three heights combine so that no two of the twelve frames have the same
    // head: rx is 25 to 31, less 2 for a woman, and ry 33 to 37.
    const int rx = 25 + (f % 4) * 2 - (look.female ? 2 : 0);
    const int ry = 33 + (f / 4) % 3 * 2;
    canvas.FillEllipse(64, 62, rx + 1, ry + 1, kOutline);
    canvas.FillEllipse(64, 62, rx, ry, look.Skin());
}

void DrawEyes(Canvas& canvas, int f, const Look& look)
{
    const int apart = 11 + f % 3;
    const int brow = 1 + f % 2;
    // The sign mirrors one set of numbers about column 64. White, iris and pupil have to be drawn
    // in this order, each on top of the one before.
    for (const int side : {-1, 1}) {
        const int x = 64 + side * apart;
        canvas.FillEllipse(x, 56, 5, look.female ? 3 : 2, kEyeWhite);
        canvas.FillEllipse(x, 56, 2, 2, static_cast<std::uint8_t>(kIris + f % 6));
        canvas.Set(x, 56, kPupil);
        // The brow's lowest row is 48 and it grows upwards, 1 or 2 rows thick.
        canvas.FillRect(x - 6, 49 - brow, x + 6, 49, look.female ? kOutline : static_cast<std::uint8_t>(kHair + f % 4));
        if (look.female) {
            canvas.Line(x - 5, 53, x + 5, 53, 1, kOutline);
        }
    }
}

void DrawNose(Canvas& canvas, int f, const Look& look)
{
    const int length = 10 + (f % 4) * 2 - (look.female ? 2 : 0);
    const int width = 3 + f % 3;
    // In odd frames the bridge is one pixel to the right, while the tip stays centred on column
    // 64.
    canvas.Line(64 + (f % 2), 58, 64 + (f % 2), 58 + length, 2, look.Shade());
    canvas.FillEllipse(64, 60 + length, width, 2, look.Shade());
    canvas.Set(64 - width + 1, 61 + length, kOutline);
    canvas.Set(64 + width - 1, 61 + length, kOutline);
}

void DrawMouth(Canvas& canvas, int f, const Look&)
{
    const int width = 7 + f % 5;
    canvas.FillEllipse(64, 82, width, 2 + (f / 5) % 2, static_cast<std::uint8_t>(kLips + f % 4));
    // In every third frame the line ends at row 83 instead of 82; as the division in Line rounds
    // down, only its last point drops.
    canvas.Line(64 - width + 1, 82, 64 + width - 1, 82 + (f % 3 == 0 ? 1 : 0), 1, kOutline);
}

void DrawHair(Canvas& canvas, int f, const Look& look)
{
    const auto colour = static_cast<std::uint8_t>(kHair + (f * 5) % 8);
    const int style = f % 3;
    // A man's frames 2, 5, 8 and 11 take this path.
    if (!look.female && style == 2) {
        // Bald on top, hair above the ears.
        canvas.FillRect(34, 48, 42, 70, colour);
        canvas.FillRect(86, 48, 94, 70, colour);
        return;
    }
    // Rows below the limit are left out to keep the face clear: this part of the hair ends at row
    // 46, 44 or 42 by style. The strips at the sides reach row 105 for a woman, 59 or 65 for a
    // man.
    canvas.FillEllipse(64, 52, 33, 30, colour, -kSide, 46 - style * 2);
    canvas.FillRect(33, 40, 40, look.female ? 106 : 60 + style * 6, colour);
    canvas.FillRect(88, 40, 95, look.female ? 106 : 60 + style * 6, colour);
    if (look.female && style == 1) {
        canvas.FillEllipse(64, 20, 12, 9, colour); // a bun
    }
    if (look.female && style == 2) {
        canvas.FillRect(40, 96, 46, 122, colour); // a braid over the shoulder
    }
}

void DrawEars(Canvas& canvas, int f, const Look& look)
{
    const int apart = 28 + f % 3;
    for (const int side : {-1, 1}) {
        canvas.FillEllipse(64 + side * apart, 63, 4 + f % 2, 7 + f % 3, look.Skin());
        canvas.FillEllipse(64 + side * apart, 63, 1, 3, look.Shade());
    }
}

void DrawMisc(Canvas& canvas, int f, const Look& look)
{
    // Hair steps by 5 and the beard by 3, so the two can differ in the same frame: in frame 1 they
    // are hair colours 5 and 3.
    const auto beard = static_cast<std::uint8_t>(kHair + (f * 3) % 8);
    if (look.female) {
        // Of the twelve frames, 0 and 10 reach the default and stay wholly transparent, a face
        // without extras, and 11 draws the same as 1.
        switch (f % 10) {
        case 1: canvas.Line(44, 112, 84, 112, 2, kGold); break;                      // a chain
        case 2: for (int x = 46; x <= 82; x += 4) canvas.FillEllipse(x, 110, 1, 1, kPearl); break;
        case 3: canvas.FillEllipse(36, 76, 2, 3, kGold); canvas.FillEllipse(92, 76, 2, 3, kGold); break;
        case 4: canvas.FillRect(36, 26, 92, 30, kRibbon); break;                     // a hairband
        case 5: canvas.FillEllipse(64, 30, 36, 20, kPearl, -kSide, 34); break;       // a veil
        case 6: canvas.Line(38, 34, 90, 34, 2, kSilver); canvas.FillEllipse(64, 33, 3, 3, kSapphire); break;
        case 7: canvas.Set(76, 74, kOutline); canvas.Set(77, 74, kOutline); break;   // a beauty mark
        case 8: canvas.Line(50, 106, 64, 116, 1, kGold); canvas.Line(78, 106, 64, 116, 1, kGold);
                canvas.FillEllipse(64, 118, 3, 3, kSapphire); break;                 // a pendant
        case 9: canvas.FillEllipse(36, 76, 2, 2, kRuby); canvas.FillEllipse(92, 76, 2, 2, kRuby); break;
        default: break;
        }
        return;
    }
    switch (f % 10) {
    case 1: canvas.FillEllipse(64, 77, 12, 3, beard); break;                                   // a moustache
    // The beard is cut off above row 76 but still covers row 82, where the mouth lies, so lips are
    // drawn again on top of it.
    case 2: canvas.FillEllipse(64, 86, 22, 16, beard, 76, kSide); canvas.FillEllipse(64, 77, 12, 3, beard);
            canvas.FillEllipse(64, 83, 7, 2, static_cast<std::uint8_t>(kLips + 2)); break;     // a full beard
    case 3: canvas.FillEllipse(64, 92, 6, 6, beard); break;                                    // a goatee
    case 4: canvas.FillEllipse(64, 90, 18, 10, beard, 84, kSide); canvas.FillEllipse(64, 77, 12, 3, beard); break;
    case 5: canvas.Line(74, 50, 84, 70, 2, kScar); break;                                      // a scar
    case 6: canvas.FillEllipse(77, 56, 7, 6, kSilhouette); canvas.Line(40, 44, 92, 58, 1, kSilhouette); break;
    case 7: for (int x = 50; x <= 78; x += 3) canvas.Set(x, 88 + (x % 2), beard); break;      // stubble
    case 8: canvas.Line(36, 36, 92, 36, 3, kGold); canvas.FillEllipse(64, 34, 3, 3, kRuby); break; // a circlet
    case 9: canvas.FillEllipse(36, 76, 2, 2, kGold); break;                                    // an earring
    default: break;
    }
}

using PartDrawing = void (*)(Canvas&, int, const Look&);

struct Part {
    const char* name;
    PartDrawing draw;
};

constexpr Part kParts[] = {{"heads", DrawHead},   {"eyes", DrawEyes}, {"noses", DrawNose}, {"mouths", DrawMouth},
                           {"hairs", DrawHair},   {"ears", DrawEars}, {"misc", DrawMisc}};

struct Variant {
    const char* prefix;
    Look look;
};

// The flags are dark, then female. Each prefix is joined with each part's name: the last one and
// "eyes" make "gfx/portraits/dark_fem_eyes.bmp".
constexpr Variant kVariants[] = {{"testface_", {false, false}}, {"testface_fem_", {false, true}},
                                 {"dark_", {true, false}},      {"dark_fem_", {true, true}}};

/// A dark figure on a grey ground: a head and shoulders, a child's smaller and lower, a
/// woman's or girl's in long hair.
std::vector<std::uint8_t> GenericFigure(bool child, bool female)
{
    Canvas canvas(1);
    canvas.FillRect(0, 0, kSide, kSide, kGenericBackdrop);
    const int head = child ? 20 : 26;
    const int cy = child ? 70 : 58;
    // Hair, head and shoulders share one colour and merge into a single shape; the hair shows
    // because it is six columns wider than the head on each side.
    if (female) {
        canvas.FillEllipse(64, cy + 14, head + 6, head + 18, kSilhouette);
    }
    canvas.FillEllipse(64, cy, head, head + 4, kSilhouette);
    // The centre lies eight rows below the frame, so only the top of the ellipse shows, from row
    // 92 for an adult and 102 for a child.
    canvas.FillEllipse(64, kSide + 8, child ? 40 : 54, child ? 34 : 44, kSilhouette);
    return EncodeBitmap(PortraitPalette(), canvas.Pixels(), static_cast<std::size_t>(canvas.Width()), true);
}

// The overlays are drawn through the screen's palette: its colour cube of six steps a
// channel starts at index 2.
std::uint8_t Cube(int red, int green, int blue)
{
    // Arguments run from 0 to 5: black is 2 and white 2 + 180 + 30 + 5 = 217. A blue of 6 would
    // already give 8, the index of (0, 1, 0).
    return static_cast<std::uint8_t>(2 + 36 * red + 6 * green + blue);
}

ColourTable CubeTable()
{
    ColourTable table = GreyRamp();
    table[0] = {0, 255, 0};
    table[1] = {0, 0, 0};
    // Steps of 51 span 0 to 255 in six levels. Entries from 218 up keep the ramp.
    for (int red = 0; red < 6; ++red) {
        for (int green = 0; green < 6; ++green) {
            for (int blue = 0; blue < 6; ++blue) {
                table[Cube(red, green, blue)] = {51 * red, 51 * green, 51 * blue};
            }
        }
    }
    return table;
}

// Gold, (5, 4, 1), is index 207 and shows as 255, 204, 51 through CubeTable.
const std::uint8_t kOverGold = Cube(5, 4, 1);
const std::uint8_t kOverDark = Cube(1, 1, 0);
const std::uint8_t kOverWhite = Cube(5, 5, 5);
const std::uint8_t kOverWood = Cube(3, 2, 0);
const std::uint8_t kOverSteel = Cube(4, 4, 4);
const std::uint8_t kOverRed = Cube(5, 0, 0);
const std::uint8_t kOverBlue = Cube(0, 1, 4);
const std::uint8_t kOverBlack = Cube(0, 0, 0);

/// The box of the council seats' marks, at the bottom right.
constexpr int kMarkLeft = 98;
constexpr int kMarkTop = 98;

void RankFrame(Canvas& canvas, int width, std::uint8_t colour, bool gems)
{
    canvas.Border(width, colour);
    // Painted after the coloured band to darken its outermost pixels. The gems start one pixel
    // further in and come after the band, which would otherwise cover them.
    canvas.Border(1, kOverDark);
    if (gems) {
        for (const int at : {3, 61, 122}) {
            canvas.FillRect(at, 1, at + 4, 5, kOverRed);
            canvas.FillRect(at, 123, at + 4, 127, kOverRed);
        }
        canvas.FillRect(1, 61, 5, 65, kOverBlue);
        canvas.FillRect(123, 61, 127, 65, kOverBlue);
    }
}

// The steel shaft is drawn second and so lies over the gold one where they cross.
void CrossedKeys(Canvas& canvas)
{
    canvas.Line(94, 8, 120, 34, 3, kOverGold);
    canvas.Line(120, 8, 94, 34, 3, kOverSteel);
    canvas.FillEllipse(95, 33, 4, 4, kOverGold);
    canvas.FillEllipse(119, 33, 4, 4, kOverSteel);
    canvas.FillRect(116, 8, 122, 11, kOverGold);
    canvas.FillRect(92, 8, 98, 11, kOverSteel);
}

void Cradle(Canvas& canvas)
{
    // The limit of 108 keeps only the ellipse's lower half, a bowl under the flat side drawn next.
    canvas.FillEllipse(22, 108, 15, 9, kOverWood, 108, kSide);
    canvas.FillRect(7, 104, 38, 108, kOverWood);
    canvas.Line(6, 120, 38, 120, 2, kOverDark);
    canvas.FillEllipse(14, 104, 4, 4, kOverWhite); // the child's head
}

void MarkMarshal(Canvas& canvas)
{
    canvas.FillEllipse(kMarkLeft + 12, kMarkTop + 10, 12, 12, kOverRed);
    canvas.Line(kMarkLeft + 12, kMarkTop + 2, kMarkLeft + 12, kMarkTop + 20, 2, kOverWhite);
    canvas.Line(kMarkLeft + 7, kMarkTop + 15, kMarkLeft + 17, kMarkTop + 15, 2, kOverWhite);
}

void MarkChancellor(Canvas& canvas)
{
    canvas.FillRect(kMarkLeft, kMarkTop, kMarkLeft + 24, kMarkTop + 24, kOverBlue);
    canvas.FillRect(kMarkLeft + 5, kMarkTop + 6, kMarkLeft + 19, kMarkTop + 18, kOverWhite);
    canvas.Line(kMarkLeft + 7, kMarkTop + 10, kMarkLeft + 17, kMarkTop + 10, 1, kOverDark);
    canvas.Line(kMarkLeft + 7, kMarkTop + 14, kMarkLeft + 15, kMarkTop + 14, 1, kOverDark);
}

void MarkBishop(Canvas& canvas)
{
    // Rows widen in pairs, by two pixels each time: rows 0 and 1 have 1 pixel, row 23 has 23.
    for (int y = 0; y < 24; ++y) {
        canvas.FillRect(kMarkLeft + 12 - y / 2, kMarkTop + y, kMarkLeft + 13 + y / 2, kMarkTop + y + 1, kOverWhite);
    }
    canvas.Line(kMarkLeft + 12, kMarkTop + 8, kMarkLeft + 12, kMarkTop + 20, 2, kOverGold);
    canvas.Line(kMarkLeft + 8, kMarkTop + 12, kMarkLeft + 16, kMarkTop + 12, 2, kOverGold);
}

void MarkSteward(Canvas& canvas)
{
    canvas.FillEllipse(kMarkLeft + 12, kMarkTop + 12, 11, 11, kOverGold);
    canvas.FillEllipse(kMarkLeft + 12, kMarkTop + 12, 5, 5, kOverWood);
}

void MarkSpymaster(Canvas& canvas)
{
    canvas.FillEllipse(kMarkLeft + 12, kMarkTop + 12, 12, 12, kOverBlack);
    canvas.FillEllipse(kMarkLeft + 12, kMarkTop + 12, 8, 4, kOverWhite);
    canvas.FillEllipse(kMarkLeft + 12, kMarkTop + 12, 2, 2, kOverBlack);
}

void WhiteFlag(Canvas& canvas)
{
    canvas.FillRect(10, 8, 12, 46, kOverWood);
    canvas.FillRect(12, 8, 34, 22, kOverWhite);
    canvas.Line(12, 22, 34, 22, 1, kOverSteel);
}

void BrokenSword(Canvas& canvas)
{
    // Both pieces lie on the diagonal where x + y is 54, so they read as one blade with a gap; the
    // wooden guard crosses it at a right angle.
    canvas.Line(10, 44, 26, 28, 3, kOverSteel); // the hilt's half
    canvas.Line(6, 36, 18, 48, 2, kOverWood);
    canvas.Line(31, 23, 44, 10, 3, kOverSteel); // the blade beyond the break
}

using OverlayDrawing = void (*)(Canvas&);

struct OverlayPicture {
    const char* path;
    OverlayDrawing draw;
};

const OverlayPicture kOverlays[] = {
    {"gfx/portraits/overlays/battle_withdrawn.bmp", WhiteFlag},
    {"gfx/portraits/overlays/battle_routed.bmp", BrokenSword},
    {"gfx/portraits/frame_notitle.bmp", [](Canvas& c) { c.Border(2, Cube(3, 3, 3)); }},
    {"gfx/portraits/frame_count.bmp", [](Canvas& c) { RankFrame(c, 4, kOverSteel, false); }},
    {"gfx/portraits/frame_duke.bmp", [](Canvas& c) { RankFrame(c, 5, kOverGold, false); }},
    {"gfx/portraits/frame_king.bmp", [](Canvas& c) { RankFrame(c, 6, kOverGold, true); }},
    {"gfx/portraits/papal_controller.bmp", CrossedKeys},
    {"gfx/portraits/overlays/pregnant.bmp", Cradle},
    {"gfx/portraits/overlays/position_marshall.bmp", MarkMarshal},
    {"gfx/portraits/overlays/position_chancellor.bmp", MarkChancellor},
    {"gfx/portraits/overlays/position_bishop.bmp", MarkBishop},
    {"gfx/portraits/overlays/position_steward.bmp", MarkSteward},
    {"gfx/portraits/overlays/position_spymaster.bmp", MarkSpymaster},
};

} // namespace

void AddPortraitBitmaps(std::vector<DemoBitmap>& bitmaps)
{
    const ColourTable palette = PortraitPalette();
    for (const Variant& variant : kVariants) {
        for (const Part& part : kParts) {
            Canvas strip(kStripFrames);
            for (int frame = 0; frame < kStripFrames; ++frame) {
                // Has to come before the drawing call, or every frame would be painted over frame
                // 0.
                strip.SelectFrame(frame);
                part.draw(strip, frame, variant.look);
            }
            bitmaps.push_back({std::string("gfx/portraits/") + variant.prefix + part.name + ".bmp",
                               EncodeBitmap(palette, strip.Pixels(), static_cast<std::size_t>(strip.Width()), true)});
        }
    }
    bitmaps.push_back({"gfx/portraits/generic_boy.bmp", GenericFigure(true, false)});
    bitmaps.push_back({"gfx/portraits/generic_girl.bmp", GenericFigure(true, true)});
    bitmaps.push_back({"gfx/portraits/generic_man.bmp", GenericFigure(false, false)});
    bitmaps.push_back({"gfx/portraits/generic_woman.bmp", GenericFigure(false, true)});
    const ColourTable cube = CubeTable();
    for (const OverlayPicture& overlay : kOverlays) {
        Canvas canvas(1);
        overlay.draw(canvas);
        bitmaps.push_back({overlay.path, EncodeBitmap(cube, canvas.Pixels(), kSide, true)});
    }
    // This is the table the strips were encoded with, so a colour changed in PortraitPalette
    // changes in both.
    AddPalette(bitmaps, "portraits.bmp", palette);
    // The movement arrows: the part already marched glows, the rest lies in shadow.
    AddPalette(bitmaps, "light.bmp", DarkRamp({255, 235, 140}, 0.3));
    AddPalette(bitmaps, "dark.bmp", DarkRamp({150, 45, 35}, 0.15));
}
