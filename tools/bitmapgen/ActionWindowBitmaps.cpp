/** @file ActionWindowBitmaps.cpp The placeholder bitmaps of the action window: its background, the seal, the parchment strip, the two plates, the actions' icons and the peace page's markers and war-score frame. */
#include "bitmapgen/ActionWindowBitmaps.h"

#include <cstddef>
#include <iterator>
#include <string>

namespace {

constexpr Rgb kKey = {0, 255, 0};
constexpr const char* kInterface = "gfx/interface/";

/// The icons' names after "action_" and their colours, each its own.
struct ActionIcon {
    const char* name;
    Rgb colour;
};
constexpr ActionIcon kActionIcons[] = {
    {"mobilize", {200, 64, 48}},   {"vassalize", {64, 96, 200}},     {"marriage", {232, 128, 160}},
    {"assassin", {40, 40, 40}},    {"war", {224, 32, 32}},           {"revoketitle", {144, 80, 32}},
    {"grab", {200, 160, 32}},      {"usurp", {112, 32, 128}},        {"bishopry", {240, 240, 232}},
    {"claimtitle", {48, 144, 72}}, {"gift", {248, 200, 64}},         {"treaty", {64, 168, 200}},
    {"peace", {176, 216, 240}},    {"excommunicate", {88, 16, 16}}, {"revoke_excommunication", {216, 200, 120}},
};

/// The peace page's claim markers, 48 x 58 at a row's left end, each of its own colour.
constexpr int kPeaceMarkerWidth = 48;
constexpr int kPeaceMarkerHeight = 58;
struct PeaceMarker {
    const char* name;
    Rgb colour;
};
constexpr PeaceMarker kPeaceMarkers[] = {
    {"lose", {152, 56, 104}}, {"draw", {120, 120, 152}}, {"win", {72, 152, 104}}};
/// The frame over the war score's 52 x 52 bar: a rim three pixels wide, the colour key inside.
constexpr int kWarScoreSide = 52;
constexpr Rgb kWarScoreRimColour = {56, 48, 40};

std::vector<std::uint8_t> Flat(int width, int height, Rgb colour)
{
    return EncodeBitmap(std::vector<Rgb>(static_cast<std::size_t>(width * height), colour),
                        static_cast<std::size_t>(width));
}

/// A parchment piece, its rim two pixels deep along the top (rimAtTop) or the bottom.
std::vector<std::uint8_t> ParchmentEnd(bool rimAtTop)
{
    std::vector<Rgb> pixels(static_cast<std::size_t>(kActionPanelWidth * kParchmentEndHeight), kParchmentColour);
    for (int y = 0; y < 2; ++y) {
        const int row = rimAtTop ? y : kParchmentEndHeight - 1 - y;
        for (int x = 0; x < kActionPanelWidth; ++x) {
            pixels[static_cast<std::size_t>(row * kActionPanelWidth + x)] = kParchmentRimColour;
        }
    }
    return EncodeBitmap(pixels, kActionPanelWidth);
}

/// Frames side by side, each of its own colour over the whole frame.
std::vector<std::uint8_t> SealFrames()
{
    const int frames = static_cast<int>(std::size(kSealColours));
    const int width = kSealSide * frames;
    std::vector<Rgb> pixels(static_cast<std::size_t>(width * kSealSide));
    for (int y = 0; y < kSealSide; ++y) {
        for (int x = 0; x < width; ++x) {
            pixels[static_cast<std::size_t>(y * width + x)] = kSealColours[x / kSealSide];
        }
    }
    return EncodeBitmap(pixels, static_cast<std::size_t>(width));
}

/// A square of the colour with a rim of the colour key four pixels wide.
std::vector<std::uint8_t> Icon(Rgb colour)
{
    std::vector<Rgb> pixels(static_cast<std::size_t>(kActionIconSide * kActionIconSide), kKey);
    for (int y = 4; y < kActionIconSide - 4; ++y) {
        for (int x = 4; x < kActionIconSide - 4; ++x) {
            pixels[static_cast<std::size_t>(y * kActionIconSide + x)] = colour;
        }
    }
    return EncodeBitmap(pixels, kActionIconSide);
}

std::vector<std::uint8_t> WarScoreFrame()
{
    std::vector<Rgb> pixels(static_cast<std::size_t>(kWarScoreSide * kWarScoreSide), kKey);
    for (int y = 0; y < kWarScoreSide; ++y) {
        for (int x = 0; x < kWarScoreSide; ++x) {
            if (x < 3 || y < 3 || x >= kWarScoreSide - 3 || y >= kWarScoreSide - 3) {
                pixels[static_cast<std::size_t>(y * kWarScoreSide + x)] = kWarScoreRimColour;
            }
        }
    }
    return EncodeBitmap(pixels, kWarScoreSide);
}

} // namespace

void AddActionWindowBitmaps(std::vector<DemoBitmap>& bitmaps)
{
    const std::string folder = kInterface;
    bitmaps.push_back({folder + "action_bground.bmp",
                       Flat(kActionPanelWidth, kActionBackgroundHeight, kActionBackgroundColour)});
    bitmaps.push_back({folder + "button_seal.bmp", SealFrames()});
    bitmaps.push_back({folder + "parchment_top.bmp", ParchmentEnd(true)});
    bitmaps.push_back({folder + "parchment_middle.bmp", Flat(kActionPanelWidth, kParchmentMiddleHeight, kParchmentColour)});
    bitmaps.push_back({folder + "parchment_bottom.bmp", ParchmentEnd(false)});
    bitmaps.push_back({folder + "action_plate.bmp", Flat(kActionPanelWidth, kActionPlateHeight, kActionPlateColour)});
    bitmaps.push_back({folder + "action_plate_war.bmp", Flat(kActionPanelWidth, kActionPlateHeight, kWarPlateColour)});
    for (const ActionIcon& icon : kActionIcons) {
        bitmaps.push_back({folder + "action_" + icon.name + ".bmp", Icon(icon.colour)});
    }
    for (const PeaceMarker& marker : kPeaceMarkers) {
        bitmaps.push_back({folder + "peaceresolution_" + marker.name + ".bmp",
                           Flat(kPeaceMarkerWidth, kPeaceMarkerHeight, marker.colour)});
    }
    bitmaps.push_back({folder + "warscore_overlay.bmp", WarScoreFrame()});
}
