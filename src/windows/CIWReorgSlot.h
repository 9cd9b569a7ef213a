/** @file CIWReorgSlot.h A row of a side of the reorganisation window: one division, which a click sends to the army of the other side. */
#pragma once

#include "data/CTQID.h"
#include "widgets/CNewListBoxEntry.h"

#include <cstdint>
#include <memory>
#include <string>

class CDivision;
class CTQBtn;

/// The row holds identities only: a division that went draws only the row's
/// background, says nothing and is replaced when the window rebuilds its sides.
class CIWReorgSlot : public CNewListBoxEntry {
public:
    static constexpr std::int32_t kHeight = 32;
    static constexpr std::int32_t kWidth = 212;
    /// What a click on the row answers: a division was sent.
    static constexpr int kMoved = 2;

    /// The row of the division, which a click sends to the target army.
    CIWReorgSlot(CTQID division, CTQID target);
    ~CIWReorgSlot() override;

    /// A click posts the division's move into the target army, and answers kMoved.
    int HandleEvent(CTQEvent* event) override;
    int Draw(std::int32_t pass) override;
    std::int32_t GetHeight() const override { return kHeight; }
    std::int32_t GetWidth() const override { return kWidth; }
    /// The background follows the row.
    void SetPosition(std::int32_t x, std::int32_t y) override;
    /// "REORG_TO" with the target army's name; null when it or the division is gone.
    /// Valid until the next call.
    const char* GetTooltip();

    CTQID GetDivisionId() const { return division_; }
    /// The division, or null when it is gone.
    CDivision* GetDivision() const;

private:
    CTQID target_;
    std::unique_ptr<CTQBtn> background_;
    CTQID division_;
    std::string tooltip_;
};
