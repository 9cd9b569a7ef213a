/** @file MiniMapView.h Where the real program's map view stands, as the white frame on its mini map shows it, and the demo world's provinces to send it to. */
#pragma once

#include "app/ScreenFile.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

/// The top left corner of the view's frame on the screen.
struct Frame {
    std::int32_t left = 0;
    std::int32_t top = 0;
    bool operator==(const Frame&) const = default;
};

std::ostream& operator<<(std::ostream& out, const std::optional<Frame>& frame);

/// The white frame of the map view on the mini map, when its white pixels are a square
/// outline of the zoom 0 side and nothing else.
std::optional<Frame> ViewFrame(const ScreenFile& screen);

/// A province of the demo world as its list gives it: number, name and map point.
struct Province {
    std::int32_t id = 0;
    std::string name;
    std::int32_t x = 0;
    std::int32_t y = 0;
};

/// The land provinces of the demo data's "db\province.csv" whose names no other province
/// shares in any letter case.
std::vector<Province> ReadLandProvinces();

/// Where the frame stands once the view is centred on the province's map point.
Frame FrameOn(const Province& province);

std::int32_t Distance(const Frame& a, const Frame& b);

/// The province whose frame lies farthest from the given one, whole on the mini map.
Province FarthestFrom(const std::vector<Province>& provinces, const Frame& from);
