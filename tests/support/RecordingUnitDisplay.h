/** @file RecordingUnitDisplay.h The tests' unit display: figures, bars and arrows that keep what the game asked of them. */
#pragma once

#include "core/CPoint.h"
#include "military/UnitDisplay.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

/// A figure with every look (or none, when told): it keeps its key, its position and
/// the lines whose direction it was asked, answering by the eight points of the compass.
class RecordingFigure : public UnitFigure {
public:
    struct Line {
        std::int32_t x1 = 0;
        std::int32_t y1 = 0;
        std::int32_t x2 = 0;
        std::int32_t y2 = 0;
        bool operator==(const Line&) const = default;
    };

    void SetKey(std::int32_t culture, std::int32_t kind, std::int32_t action, std::int32_t direction,
                std::int32_t variant) override
    {
        key_ = {kind, culture, action, direction, variant};
    }
    void SetKeyPart(int part, std::int32_t value) override
    {
        if (part >= 1 && part <= 5) {
            key_[static_cast<std::size_t>(part - 1)] = value;
        }
    }
    std::int32_t GetKeyPart(int part) const override
    {
        return part >= 1 && part <= 5 ? key_[static_cast<std::size_t>(part - 1)] : 0;
    }
    bool FindTemplate() const override { return hasLooks_; }
    /// The line kept; the direction of a step right (2) for any.
    std::int32_t GetDirection(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) const override
    {
        lines_.push_back({x1, y1, x2, y2});
        return 2;
    }
    void SetPosition(std::int32_t x, std::int32_t y) override { position_ = {x, y}; }
    CPoint GetPosition() const override { return position_; }
    /// Missed everywhere, unless told to be hit everywhere.
    bool HitTest(std::int32_t, std::int32_t) override { return hit_; }
    std::int32_t GetHeight() const override { return height_; }
    int HandleEvent(CTQEvent*) override
    {
        ++events_;
        return 0;
    }

    const std::vector<Line>& GetLines() const { return lines_; }
    std::int32_t GetEventCount() const { return events_; }
    void SetHeight(std::int32_t height) { height_ = height; }
    void SetHit(bool hit) { hit_ = hit; }
    /// Whether the looks of every key exist.
    static void SetHasLooks(bool has) { hasLooks_ = has; }

private:
    static inline bool hasLooks_ = true;
    std::array<std::int32_t, 5> key_{5, 0, 3, 10, 1};
    CPoint position_;
    std::int32_t height_ = 0;
    bool hit_ = false;
    std::int32_t events_ = 0;
    mutable std::vector<Line> lines_;
};

/// A bar that keeps its value, colour, kind of colour and place.
class RecordingBar : public UnitBar {
public:
    RecordingBar(std::int32_t width, std::int32_t height) : width_(width), height_(height) {}

    void SetValueIndexedColour(std::int32_t percent, std::int32_t colour) override { Fill(percent, colour, false); }
    void SetValueCountryColour(std::int32_t percent, std::int32_t slot) override { Fill(percent, slot, true); }
    void SetMapPosition(std::int32_t x, std::int32_t y) override { position_ = {x, y}; }
    CPoint GetMapPosition() const override { return position_; }
    std::int32_t GetWidth() const override { return width_; }
    std::int32_t GetHeight() const override { return height_; }
    bool HitTestMap(std::int32_t x, std::int32_t y) const override
    {
        return x >= position_.x && x < position_.x + width_ && y >= position_.y && y < position_.y + height_;
    }

    std::int32_t GetValue() const { return value_; }
    /// The table entry or the country slot it was last filled in.
    std::int32_t GetColour() const { return colour_; }
    bool IsCountryColour() const { return countryColour_; }
    std::int32_t GetFillCount() const { return fills_; }

private:
    void Fill(std::int32_t percent, std::int32_t colour, bool country)
    {
        value_ = percent;
        colour_ = colour;
        countryColour_ = country;
        ++fills_;
    }

    std::int32_t width_;
    std::int32_t height_;
    CPoint position_;
    std::int32_t value_ = 0;
    std::int32_t colour_ = 0;
    bool countryColour_ = false;
    std::int32_t fills_ = 0;
};

/// An arrow that keeps its points with their flags, whether it is shown and growing,
/// and how often it was rebuilt and lost its first point.
class RecordingArrow : public UnitArrow {
public:
    struct Point {
        CPoint at;
        std::int32_t flag = 0;
    };

    void AddPoint(CPoint point, std::int32_t flag) override { points_.push_back({point, flag}); }
    void Rebuild() override { ++rebuilds_; }
    void ClearPath() override { points_.clear(); }
    void DropFirstPoint() override
    {
        ++drops_;
        if (!points_.empty()) {
            points_.erase(points_.begin());
        }
    }
    void Show(bool grow) override
    {
        shown_ = true;
        grow_ = grow;
    }
    void Hide() override { shown_ = false; }

    const std::vector<Point>& GetPoints() const { return points_; }
    bool IsShown() const { return shown_; }
    bool IsGrowing() const { return grow_; }
    std::int32_t GetRebuildCount() const { return rebuilds_; }
    std::int32_t GetDropCount() const { return drops_; }

private:
    std::vector<Point> points_;
    bool shown_ = false;
    bool grow_ = false;
    std::int32_t rebuilds_ = 0;
    std::int32_t drops_ = 0;
};

/// Installs the recording makers for as long as it lives; keeps every fading copy asked
/// for (its key and place) and counts the kept figures made and the set's releases.
class RecordedUnitDisplay {
public:
    struct FadingCopy {
        std::array<std::int32_t, 5> key{};
        CPoint at;
        std::int32_t province = 0;
    };

    RecordedUnitDisplay()
    {
        RecordingFigure::SetHasLooks(true);
        UnitDisplayMaker maker;
        maker.figure = [] { return std::make_unique<RecordingFigure>(); };
        maker.sharedSprite = [this] {
            ++sharedSprites_;
            return std::make_unique<RecordingFigure>();
        };
        maker.armyBar = [](CTQUnit&) { return std::make_unique<RecordingBar>(44, 7); };
        maker.constructionBar = [] { return std::make_unique<RecordingBar>(44, 7); };
        maker.portFigure = [](CTQPort&) { return std::make_unique<RecordingFigure>(); };
        maker.fadingCopy = [this](const UnitFigure& figure, std::int32_t province) {
            FadingCopy copy;
            for (int part = 1; part <= 5; ++part) {
                copy.key[static_cast<std::size_t>(part - 1)] = figure.GetKeyPart(part);
            }
            copy.at = figure.GetPosition();
            copy.province = province;
            copies_.push_back(copy);
        };
        maker.freeSpriteSet = [this] { ++releases_; };
        SetUnitDisplayMaker(std::move(maker));
        SetUnitArrowMaker([](CTQUnit&) { return std::make_unique<RecordingArrow>(); });
    }
    ~RecordedUnitDisplay()
    {
        SetUnitDisplayMaker({});
        SetUnitArrowMaker({});
        RecordingFigure::SetHasLooks(true);
    }
    RecordedUnitDisplay(const RecordedUnitDisplay&) = delete;
    RecordedUnitDisplay& operator=(const RecordedUnitDisplay&) = delete;

    const std::vector<FadingCopy>& GetFadingCopies() const { return copies_; }
    std::int32_t GetReleaseCount() const { return releases_; }
    std::int32_t GetSharedSpriteCount() const { return sharedSprites_; }

    template <typename Holder>
    static RecordingFigure& FigureOf(const Holder& holder)
    {
        return static_cast<RecordingFigure&>(*holder.GetFigure());
    }
    template <typename Holder>
    static RecordingBar& BarOf(const Holder& holder)
    {
        return static_cast<RecordingBar&>(*holder.GetStatusBar());
    }
    template <typename Holder>
    static RecordingArrow& ArrowOf(const Holder& holder)
    {
        return static_cast<RecordingArrow&>(*holder.GetArrow());
    }

private:
    std::vector<FadingCopy> copies_;
    std::int32_t releases_ = 0;
    std::int32_t sharedSprites_ = 0;
};
