/** @file CClaimResolutionListBoxEntry.h A claim at stake in a peace offer: whether our side loses it, leaves it out or wins it. */
#pragma once

#include "data/CTQID.h"
#include "widgets/CNewListBoxEntry.h"

#include <cstdint>
#include <memory>
#include <string>

class CClaim;
class CSprite;

/// The row of one claim on the sue-for-peace page, told from the local player's side:
/// its marker, the sentence of what the offer does with it and the claim's picture. The
/// claim is looked up by its id at every use; a claim gone draws nothing.
class CClaimResolutionListBoxEntry : public CNewListBoxEntry {
public:
    enum Resolution : std::int32_t { LOSE = 0, DRAW = 1, WIN = 2 };

    static constexpr std::int32_t kHeight = 58;
    static constexpr std::int32_t kWidth = 212;

    /// A row at DRAW: the claim stays out of the offer.
    explicit CClaimResolutionListBoxEntry(CTQID claim);
    ~CClaimResolutionListBoxEntry() override;

    /// The marker of the resolution, the sentence and the claim's picture.
    int Draw(std::int32_t pass) override;
    std::int32_t GetHeight() const override { return kHeight; }
    std::int32_t GetWidth() const override { return kWidth; }

    /// The claim of the row's id, or null once it is gone.
    CClaim* GetClaim() const;
    CTQID GetClaimId() const { return claim_; }
    Resolution GetResolution() const { return resolution_; }
    /// A click's step: DRAW to WIN, LOSE to DRAW, WIN to LOSE when our ruler himself
    /// claims it (or the claim is gone), else WIN to DRAW: only his own claims can be
    /// given up.
    void AdvanceResolution();
    /// What the offer does with the claim, in the words of the resolution's text: empty
    /// once the claim is gone.
    std::string GetSentence() const;

private:
    CTQID claim_;
    Resolution resolution_ = DRAW;
    std::unique_ptr<CSprite> loseMarker_;
    std::unique_ptr<CSprite> drawMarker_;
    std::unique_ptr<CSprite> winMarker_;
};
