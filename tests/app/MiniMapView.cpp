/** @file MiniMapView.cpp The view's frame on the real program's mini map, and the demo world's land provinces. */
#include "app/MiniMapView.h"

#include "world/TerrainTable.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

namespace {

/// The mini map's picture, 154 x 98 from (92, 670); the interface buttons stand from
/// column 216, so the view's frame is looked for left of them.
constexpr std::int32_t kMiniMapLeft = 92;
constexpr std::int32_t kMiniMapTop = 670;
constexpr std::int32_t kMiniMapRight = 215;
constexpr std::int32_t kMiniMapBottom = 670 + 98 - 1;
/// The frame's half side at zoom 0: the view 832 x 768 at the scales 154 / 9461 and
/// 98 / 6012, halved, 6.77 and 6.26, cut to whole pixels.
constexpr std::int32_t kFrameHalf = 6;

std::string Folded(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool FrameFits(const Frame& frame)
{
    return frame.left + 2 * kFrameHalf <= kMiniMapRight && frame.top + 2 * kFrameHalf <= kMiniMapBottom;
}

} // namespace

std::ostream& operator<<(std::ostream& out, const std::optional<Frame>& frame)
{
    return frame ? out << "from (" << frame->left << ", " << frame->top << ")" : out << "no frame";
}

std::optional<Frame> ViewFrame(const ScreenFile& screen)
{
    const std::uint32_t white = Shown(255, 255, 255);
    std::int32_t left = kMiniMapRight + 1;
    std::int32_t top = kMiniMapBottom + 1;
    std::int32_t right = -1;
    std::int32_t bottom = -1;
    std::int32_t count = 0;
    for (std::int32_t y = kMiniMapTop; y <= kMiniMapBottom; ++y) {
        for (std::int32_t x = kMiniMapLeft; x <= kMiniMapRight; ++x) {
            if (screen.At(x, y) == white) {
                ++count;
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
        }
    }
    const std::int32_t side = 2 * kFrameHalf + 1;
    if (right - left + 1 != side || bottom - top + 1 != side || count != 4 * side - 4) {
        return std::nullopt;
    }
    return Frame{left, top};
}

std::vector<Province> ReadLandProvinces()
{
    std::ifstream in(std::string(BRANNOCH_DEMO_DATA) + "/db/province.csv");
    std::string line;
    std::getline(in, line);
    std::map<std::string, std::size_t> column;
    std::stringstream header(line);
    for (std::string cell; std::getline(header, cell, ';');) {
        column.emplace(cell, column.size());
    }
    std::vector<Province> land;
    std::map<std::string, int> names;
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        std::stringstream row(line);
        for (std::string cell; std::getline(row, cell, ';');) {
            cells.push_back(cell);
        }
        if (cells.size() < column.size()) {
            continue;
        }
        ++names[Folded(cells[column["Name"]])];
        if (!IsWaterTerrain(GetTerrainFromName(cells[column["Terrain"]].c_str()))) {
            land.push_back({std::atoi(cells[column["Id"]].c_str()), cells[column["Name"]],
                            std::atoi(cells[column["Centre x"]].c_str()), std::atoi(cells[column["Centre y"]].c_str())});
        }
    }
    std::erase_if(land, [&names](const Province& p) { return names[Folded(p.name)] != 1 || p.id == 0; });
    return land;
}

/// Where the frame stands once the view is centred on the province: the view's centre is
/// held 416 and 384 map pixels inside the map's 0..9471 x 0..6015, and the frame's
/// centre is that centre at the mini map's scales from its corner.
Frame FrameOn(const Province& province)
{
    const std::int32_t cx = std::clamp(province.x, 416, 9471 - 416);
    const std::int32_t cy = std::clamp(province.y, 384, 6015 - 384);
    const auto mx = static_cast<std::int32_t>(154.0F / 9461.0F * static_cast<float>(cx)) + kMiniMapLeft;
    const auto my = static_cast<std::int32_t>(98.0F / 6012.0F * static_cast<float>(cy)) + kMiniMapTop;
    return {mx - kFrameHalf, my - kFrameHalf};
}

std::int32_t Distance(const Frame& a, const Frame& b)
{
    return std::abs(a.left - b.left) + std::abs(a.top - b.top);
}

Province FarthestFrom(const std::vector<Province>& provinces, const Frame& from)
{
    Province best;
    std::int32_t bestDistance = -1;
    for (const Province& province : provinces) {
        const Frame frame = FrameOn(province);
        if (FrameFits(frame) && Distance(frame, from) > bestDistance) {
            best = province;
            bestDistance = Distance(frame, from);
        }
    }
    return best;
}
