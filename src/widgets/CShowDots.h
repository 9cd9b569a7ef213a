/** @file CShowDots.h The local player's dots on the mini map: red or pink marks on provinces. */
#pragma once

#include "data/CList.h"
#include "graphics/CDrawable.h"

#include <cstdint>
#include <memory>

class CSprite;
class CTQCountry;
class CTQUnitList;

/// Marks provinces on the mini map for the player. In mode 0, the default, it shows
/// where the owner's provinces are fought over, worked out afresh at each drawing;
/// every other mode shows the dots added since the mode was set: 1 the owner's armies
/// as they stood then, 3 the dots of the player-information mark, 4 also takes a
/// province's neighbours. Each dot is its sprite index x 65536 + the province id.
class CShowDots : public CDrawable {
public:
    static constexpr const char* kRedDotFile = "gfx\\interface\\dot_red.bmp";
    static constexpr const char* kPinkDotFile = "gfx\\interface\\dot_pink.bmp";
    static constexpr std::int32_t kRedDot = 0;
    static constexpr std::int32_t kPinkDot = 1;
    static constexpr std::uint32_t kWarMode = 0;
    static constexpr std::uint32_t kArmyMode = 1;
    static constexpr std::uint32_t kMarkMode = 3;
    static constexpr std::uint32_t kNeighbourMode = 4;

    /// The owner is the local player's country; the overlay starts in mode 0.
    explicit CShowDots(CTQCountry* owner);
    ~CShowDots() override;

    /// Drops every dot, also when the mode stays; mode 1 then marks where each of the
    /// owner's armies stands.
    void SetMode(std::uint32_t mode);
    std::uint32_t GetMode() const { return mode_; }
    void AddDot(std::int32_t province, std::int32_t sprite);
    /// A dot where each army of the list stands.
    void AddProvinceList(const CTQUnitList& armies, std::int32_t sprite);
    /// Only in mode 4: a red dot on each neighbour of the province, in its adjacency order.
    void AddNeighbours(std::int32_t province);
    /// Returns the overlay to mode 0 ten days from now: the cancel event to the owner,
    /// processed on this machine alone.
    void PostCancelEvent();
    /// The sprite of the index at the mini map's point of the map point.
    void DrawDotAt(std::int32_t mapX, std::int32_t mapY, std::int32_t sprite);
    /// The dots of the mode; 0.
    int Draw(std::int32_t pass) override;

private:
    void AddDotWord(std::uint32_t province, std::uint32_t sprite);
    /// The sprite of the index: red 0, pink 1, none for another.
    CSprite* SpriteOf(std::uint32_t sprite) const;
    /// The sprite at the mini map's point of the province's centre; nothing for an id
    /// outside the province table.
    void DrawOnProvince(std::int32_t province, CSprite* sprite);
    /// The owner's provinces, owned or controlled, held by another and fought over.
    void DrawWarDots();

    std::uint32_t mode_ = kWarMode;
    CTQCountry* owner_;
    std::unique_ptr<CSprite> redDot_;
    std::unique_ptr<CSprite> pinkDot_;
    std::unique_ptr<CList<std::int32_t>> dots_;
};
