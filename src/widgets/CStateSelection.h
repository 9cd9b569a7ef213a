/** @file CStateSelection.h A caption button recording one step of the local player's map-mode history. */
#pragma once

#include "data/CTQID.h"
#include "widgets/CTQBtn.h"

#include <cstdint>

/// The map mode the player left and what it had selected, shown as a caption on the
/// header picture, so that the player can go back to it.
class CStateSelection : public CTQBtn {
public:
    static constexpr const char* kPicture = "gfx\\interface\\header.bmp";
    static constexpr const char* kFont = "gfx\\fonts\\proforma12.bmp";

    /// A button of id 0 and no hotkey with the caption drawn into its frames.
    CStateSelection(const char* caption, std::uint32_t mapMode, const CTQID& selection);

    std::uint32_t GetMapMode() const { return mapMode_; }
    const CTQID& GetSelection() const { return selection_; }

private:
    std::uint32_t mapMode_;
    CTQID selection_;
};
