/** @file CProvinceSprite.h A unit figure bound to a province: hidden and darkened with it, drawn in the diplomacy map mode only. */
#pragma once

#include "graphics/CUnitSprite.h"

#include <cstdint>

/// Leaves its list at the first event offered while the front end runs, since the
/// province it names belongs to a game that is over.
class CProvinceSprite : public CUnitSprite {
public:
    explicit CProvinceSprite(std::int32_t province) : province_(province) {}

    /// 1 (remove and delete) while the front end is active; else the figure's answer.
    int HandleEvent(CTQEvent* event) override;
    /// Half brightness while the province is not lit; nothing while it is not shown,
    /// nor outside the diplomacy mode unless ShowsInAllMapModes; else the figure.
    int Draw(std::int32_t pass) override;
    virtual bool ShowsInAllMapModes() const { return false; }

    std::int32_t GetProvinceId() const { return province_; }

protected:
    /// The province is lit (a missing one is not).
    bool IsProvinceLit() const;

private:
    std::int32_t province_;
};
