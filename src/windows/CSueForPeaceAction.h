/** @file CSueForPeaceAction.h Suing for peace from the action window: the claims at stake, a tribute in gold and the offer's worth. */
#pragma once

#include "windows/CAction.h"

#include <cstdint>
#include <memory>

class CClaimResolutionListBox;
class CCoatOfArms;
class CPeaceOffer;
class CSlider;
class CSprite;
class CTQStatusBar;

/// The page on which the local player composes a peace offer to the viewed country he is
/// at war with: for each claim between the two sides whether his side loses it, leaves it
/// out or wins it, and a tribute of slider value − 500 gold (positive, they pay us). The
/// offer is built afresh from the page for each draw and for sending.
class CSueForPeaceAction : public CAction {
public:
    static constexpr const char* kIconFile = "gfx\\interface\\action_peace.bmp";
    static constexpr const char* kPlateFile = "gfx\\interface\\action_plate.bmp";
    /// The slider's value of no tribute, in the middle of its 0..1000.
    static constexpr float kNoTribute = 500.0F;
    static constexpr float kSliderMaximum = 1000.0F;
    /// Christian rulers need this much piety to sue rulers of other faiths for peace.
    static constexpr std::int32_t kPietyNeeded = 25;

    /// The name is already looked up and stays the caller's.
    explicit CSueForPeaceAction(const char* name);
    ~CSueForPeaceAction() override;

    /// The slider's span within both rulers' gold and back at no tribute; the claims'
    /// list anew, every row at DRAW; both coats of arms anew.
    void RebuildCandidates() override;
    /// The base; with a war, the war score's bar and number, both arms, the offer's worth,
    /// the claims, the slider and the tribute line.
    void Draw(std::int32_t x, std::int32_t y, CImage* surface) override;
    /// The slider first, then the claims' list.
    int HandleInput(CTQEvent* event) override;
    /// No request pending with the viewed country, and at war with it.
    bool CanPerform() override;
    /// CanPerform, and the countries' own rule for suing for peace.
    bool IsAvailable() override;
    /// The offer goes to the host as the player's sue-for-peace request; nothing
    /// without a war.
    void Perform() override;
    /// Why it may be offered, or the piety a Christian ruler lacks; else empty.
    const char* GetTooltip(std::int32_t x, std::int32_t y) override;

    /// The terms the page shows: the war with the viewed country, our ruler to theirs,
    /// each row's claim by its side and resolution, the tribute. A row whose claim, its
    /// title or its claimant is gone is passed over.
    void BuildPeaceOffer(CPeaceOffer& offer);

    /// The bar's filling for a war score told from our side: 50 % at 0, a quarter point
    /// per point, within 0..100.
    static std::int32_t WarScorePercent(float warScore);

    CSlider& GetSlider() const { return *slider_; }
    CClaimResolutionListBox* GetClaimList() const { return claims_.get(); }
    CTQStatusBar& GetWarScoreBar() const { return *warScoreBar_; }
    CCoatOfArms* GetOurArms() const { return ourArms_.get(); }
    CCoatOfArms* GetTheirArms() const { return theirArms_.get(); }

private:
    std::unique_ptr<CSprite> warScoreOverlay_;
    std::unique_ptr<CCoatOfArms> ourArms_;
    std::unique_ptr<CCoatOfArms> theirArms_;
    std::unique_ptr<CSlider> slider_;
    std::unique_ptr<CClaimResolutionListBox> claims_;
    std::unique_ptr<CTQStatusBar> warScoreBar_;
};
