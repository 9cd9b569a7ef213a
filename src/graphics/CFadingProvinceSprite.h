/** @file CFadingProvinceSprite.h The frozen copy of a deleted army's figure, fading out where the army stood. */
#pragma once

#include "graphics/CProvinceSprite.h"

#include <cstdint>

class UnitFigure;

/// Takes the figure's key and place, stands still and loses opacity with the animation
/// ticks until, after its duration, it asks its list to delete it. The display list
/// owns it; the copies still fading when a game ends go with the game's armies.
class CFadingProvinceSprite : public CProvinceSprite {
public:
    static constexpr std::int32_t kDuration = 180;
    /// Where the copies stand in the display list.
    static constexpr std::int32_t kLayer = 401;
    static constexpr std::int32_t kPass = 0;

    CFadingProvinceSprite(const UnitFigure& figure, std::int32_t province);
    ~CFadingProvinceSprite() override;

    /// The animation tick counts its ticks and sets the opacity, 32 fresh to 0 at the
    /// end, and answers 1 (remove and delete) once the duration has passed; otherwise
    /// as a province figure.
    int HandleEvent(CTQEvent* event) override;
    /// Nothing while the province is not lit: a fading figure vanishes instead of
    /// darkening. Else as a province figure.
    int Draw(std::int32_t pass) override;

    std::int32_t GetElapsed() const { return elapsed_; }
    std::int32_t GetDuration() const { return duration_; }

    /// A copy of the figure in the display list; nothing without a display list.
    static void Fade(const UnitFigure& figure, std::int32_t province);
    /// Takes every copy still fading out of the display list and deletes it.
    static void DeleteAll();

private:
    std::int32_t duration_ = kDuration;
    std::int32_t elapsed_ = 0;
};
