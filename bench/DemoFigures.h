/** @file DemoFigures.h What the figure benchmarks draw over a demo map screen: armies with their bars, five-point arrows and the portraits' genes. */
#pragma once

#include "DemoMapScreen.h"
#include "events/CTQEvent.h"
#include "graphics/CTQArrow2.h"
#include "graphics/CTQArrowResources.h"
#include "graphics/CUnitSprite.h"
#include "military/CTQUnit.h"
#include "widgets/CTQStatusBar.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

/// Armies standing, walking and fighting over the screen by a fixed walk, each with its
/// strength bar under it; the looks are the data folder's.
class DemoArmyFigures {
public:
    explicit DemoArmyFigures(std::int32_t count)
    {
        BuildStatusBarColours();
        for (std::int32_t i = 0; i < count; ++i) {
            auto figure = std::make_unique<CUnitSprite>();
            figure->SetKey(46, 0, i % 3, i % 3 == 1 ? i % 8 : (i % 3 == 2 ? 4 : 10), 1 + i % 5);
            const std::int32_t x = 20 + (i * 37) % (DemoMapScreen::kWidth - 40);
            const std::int32_t y = 40 + (i * 53) % (DemoMapScreen::kHeight - 60);
            figure->SetPosition(x, y);
            auto bar = std::make_unique<CTQStatusBar>(44, 7, 2);
            bar->SetMapPosition(x - 22, y + 8);
            bar->SetValueIndexedColour(i % 101, 0);
            figures_.push_back(std::move(figure));
            bars_.push_back(std::move(bar));
        }
    }

    /// Every figure takes the tick; idle ones that end a cycle draw their variants.
    void Tick(CTQEvent& tick) const
    {
        for (const auto& figure : figures_) {
            figure->HandleEvent(&tick);
        }
    }
    /// Every figure, then its bar.
    void Draw() const
    {
        for (std::size_t i = 0; i < figures_.size(); ++i) {
            figures_[i]->Draw(0);
            bars_[i]->Draw(0);
        }
    }

private:
    std::vector<std::unique_ptr<CUnitSprite>> figures_;
    std::vector<std::unique_ptr<CTQStatusBar>> bars_;
};

/// Arrows of five points each, winding over the screen by a fixed walk, shown whole,
/// with the arrows' pictures loaded while they live.
class DemoArrows {
public:
    static constexpr std::int32_t kPoints = 5;

    explicit DemoArrows(std::int32_t count)
    {
        CreateArrowResources();
        for (std::int32_t a = 0; a < count; ++a) {
            auto arrow = std::make_unique<CTQArrow2>(owner_);
            std::int32_t x = 40 + (a * 97) % (DemoMapScreen::kWidth - 300);
            std::int32_t y = 40 + (a * 61) % (DemoMapScreen::kHeight - 300);
            for (std::int32_t p = 0; p < kPoints; ++p) {
                arrow->AddPoint({x, y}, 1);
                x += 40 + (a + p * 13) % 30;
                y += (p % 2 == 0 ? 1 : -1) * (20 + (a * 7 + p) % 40);
            }
            arrow->Rebuild();
            arrow->Show(false);
            arrows_.push_back(std::move(arrow));
        }
    }
    ~DemoArrows()
    {
        arrows_.clear();
        FreeArrowResources();
    }
    DemoArrows(const DemoArrows&) = delete;
    DemoArrows& operator=(const DemoArrows&) = delete;

    const std::vector<std::unique_ptr<CTQArrow2>>& Arrows() const { return arrows_; }

private:
    CTQUnit owner_;
    std::vector<std::unique_ptr<CTQArrow2>> arrows_;
};

/// The genes, sex and culture of a portrait.
struct DemoPortraitSpec {
    std::string genes;
    std::uint32_t sex;
    std::int32_t culture;
};

/// Genes of a fixed walk of digits, and cultures and sexes in turn, so that every look
/// and many frames are drawn.
inline std::vector<DemoPortraitSpec> DemoPortraitSpecs(int count)
{
    std::vector<DemoPortraitSpec> specs;
    for (int i = 0; i < count; ++i) {
        std::string genes;
        for (int digit = 0; digit < 14; ++digit) {
            genes += static_cast<char>('0' + (i * 7 + digit * 3) % 10);
        }
        specs.push_back({genes, static_cast<std::uint32_t>(i % 2), (i * 13) % 50});
    }
    return specs;
}
