/** @file CSendGiftAction.h The action that sends gold to the viewed country, the sum chosen with a slider. */
#pragma once

#include "windows/CAction.h"

#include <memory>

class CSlider;

/// The slider runs from 0 to 1000 gold; our ruler can choose no more than he has.
class CSendGiftAction : public CAction {
public:
    static constexpr float kMostGold = 1000.0F;
    /// What the slider offers at first, when our ruler has that much.
    static constexpr float kFirstOffer = 100.0F;

    CSendGiftAction(const char* name, const char* iconFile, const char* plateFile);
    ~CSendGiftAction() override;

    /// The slider's span up to our ruler's gold, the sum at the first offer within it.
    void RebuildCandidates() override;
    /// The base, the slider and the sum.
    void Draw(std::int32_t x, std::int32_t y, CImage* surface) override;
    int HandleInput(CTQEvent* event) override;
    bool IsAvailable() override;
    /// The gift goes to the viewed country here and on every machine.
    void Perform() override;

    CSlider& GetSlider() const { return *slider_; }

private:
    std::unique_ptr<CSlider> slider_;
};
