/** @file CIWDivisionSlot.h A row of the army window: one division with its leader's portrait, its name and its men; a click opens the division's own window. */
#pragma once

#include "data/CTQID.h"
#include "widgets/CNewListBoxEntry.h"

#include <cstdint>
#include <memory>
#include <string>

class CDivision;
class COverlapBox;
class CTQBtn;
class CTQPlayer;

/// The row holds the division's identity only and looks it up each time: a division
/// that left the army or was destroyed shows only the row's background until the army
/// window rebuilds its rows.
class CIWDivisionSlot : public CNewListBoxEntry {
public:
    static constexpr std::int32_t kHeight = 40;
    static constexpr std::int32_t kWidth = 224;

    /// The row of the division for the player, whose windows it opens.
    CIWDivisionSlot(const CDivision& division, CTQPlayer& player);
    ~CIWDivisionSlot() override;

    /// A click on the row makes the division the player's chosen one and shows its window.
    int HandleEvent(CTQEvent* event) override;
    int Draw(std::int32_t pass) override;
    std::int32_t GetHeight() const override { return kHeight; }
    std::int32_t GetWidth() const override { return kWidth; }
    /// The background and the portrait follow the row.
    void SetPosition(std::int32_t x, std::int32_t y) override;
    /// The division's seven troop counts; null when it is gone. Valid until the next call.
    const char* GetTooltip();

    CTQID GetDivisionId() const { return division_; }
    /// The division, or null when it is gone.
    CDivision* GetDivision() const;

private:
    std::unique_ptr<COverlapBox> portrait_;
    CTQID division_;
    CTQPlayer& player_;
    std::unique_ptr<CTQBtn> background_;
    std::string tooltip_;
};
