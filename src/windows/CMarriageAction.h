/** @file CMarriageAction.h The action that proposes a marriage between one of our family and a character of the viewed country. */
#pragma once

#include "data/CTQID.h"
#include "windows/CAction.h"

#include <memory>
#include <vector>

class CCharacter;
class CNewListBox;
class COverlapBox;
class CTQCountry;

/// Two steps: the player picks one of his own dynasty, then a partner of the viewed
/// country (which may be his own: the marriage is then internal). Both picks are kept
/// by identity, so a character gone meanwhile is simply no pick.
class CMarriageAction : public CAction {
public:
    static constexpr const char* kFirstStepBackground = "gfx\\interface\\marriage_bground.bmp";
    static constexpr const char* kSecondStepBackground = "gfx\\interface\\marriage_bground2.bmp";

    CMarriageAction(const char* name, const char* iconFile, const char* plateFile);
    ~CMarriageAction() override;

    /// Back to the first step without picks, the candidates anew.
    void RebuildCandidates() override;
    void OnDeselect() override;
    /// The base and the step's background; with candidates, the list, the step's text or
    /// portraits, and the parchment.
    void Draw(std::int32_t x, std::int32_t y, CImage* surface) override;
    /// The list; a row picked is the own character (on to the second step) or the partner.
    int HandleInput(CTQEvent* event) override;
    bool CanPerform() override;
    /// Someone living on either side could marry someone living on the other.
    bool IsAvailable() override;
    void Perform() override;
    /// The description of the candidate under the pointer.
    const char* GetCostText(std::int32_t x, std::int32_t y) override;
    const char* GetTooltip(std::int32_t x, std::int32_t y) override;

    bool IsChoosingOwn() const { return choosingOwn_; }
    CNewListBox* GetCandidates() const { return candidates_.get(); }
    CCharacter* GetOwnCharacter() const;
    CCharacter* GetPartner() const;
    COverlapBox* GetOwnPortrait() const { return ownPortrait_.get(); }
    COverlapBox* GetPartnerPortrait() const { return partnerPortrait_.get(); }

private:
    /// The country's ruler, then its courtiers in their order; none for null.
    static std::vector<CCharacter*> SideOf(CTQCountry* country);
    /// The side being chosen from and the other, for the current step.
    std::vector<CCharacter*> ChoosingSide() const;
    std::vector<CCharacter*> OtherSide() const;
    void RebuildList();

    bool choosingOwn_ = true;
    std::unique_ptr<CSprite> firstStep_;
    std::unique_ptr<CSprite> secondStep_;
    std::unique_ptr<COverlapBox> ownPortrait_;
    std::unique_ptr<COverlapBox> partnerPortrait_;
    std::unique_ptr<CNewListBox> candidates_;
    CTQID own_;
    CTQID partner_;
};
