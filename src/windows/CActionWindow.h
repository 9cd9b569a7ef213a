/** @file CActionWindow.h The local player's window of orders about one country: the offered actions, the current action's panel and seal, or the country's summary under its ruler's portrait. */
#pragma once

#include "windows/CInformationWindow.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

class CAction;
class CActionListBox;
class CNewListBox;
class COverlapBox;
class CTQBtn;
class CTQPlayer;

/// The window of the viewed country, which it reads from the local player at each use.
/// It owns one object of every action for the whole game; the actions offered for the
/// viewed country are the rows of its action list, and the clicked row's action is the
/// current action, whose panel and seal replace the summary.
class CActionWindow : public CInformationWindow {
public:
    /// The actions in member order: the list offers them by these places.
    enum ActionIndex : std::size_t {
        kMobilizeHost,
        kGrandMobilization,
        kVassalize,
        kPledgeAllegience,
        kMarriage,
        kAssassin,
        kDeclareWar,
        kRevokeTitle,
        kGrantTitle,
        kGrabTitle,
        kUsurpTitle,
        kCreateBishopry,
        kClaimTitle,
        kSendGift,
        kOfferAlliance,
        kSueForPeace,
        kExcommunicate,
        kRevokeExcommunication,
        kActionCount
    };
    using Actions = std::array<std::unique_ptr<CAction>, kActionCount>;

    static constexpr std::int32_t kSummaryWidth = 202;
    static constexpr std::int32_t kSummaryHeight = 268;

    /// The owner is the local player; the portrait shows our ruler at first.
    explicit CActionWindow(CTQPlayer* owner);
    ~CActionWindow() override;

    /// The pending request, the list, the seal and the current action, or the summary
    /// and the portrait; non-zero when a part took the event.
    int HandleEvent(CTQEvent* event) override;
    /// The current action's panel and seal, or the country, its ruler and its summary;
    /// then the request's state or the action list.
    int Draw(std::int32_t pass) override;
    /// The offered actions for the viewed country (the local country when none is),
    /// with no current action, and the header, candidates, portrait and summary anew.
    void Refresh() override;
    const char* GetTooltip(std::int32_t x, std::int32_t y) override;
    const char* GetDropDownText(std::int32_t x, std::int32_t y) override;

    /// The parchment strip at x = 0 from top down to bottom: top piece, whole middle
    /// pieces while room is left, bottom piece.
    void DrawParchment(std::int32_t top, std::int32_t bottom);

    /// The clicked row's action; null while there is none.
    CAction* GetCurrentAction() const;
    CAction& GetAction(ActionIndex index) const { return *actions_[index]; }
    CActionListBox& GetActionList() const { return *actionList_; }
    CNewListBox& GetSummaryBox() const { return *summaryBox_; }
    CTQBtn& GetSeal() const { return *seal_; }
    COverlapBox& GetPortrait() const { return *portrait_; }

private:
    /// The 18 actions in member order, each with its looked-up texts.
    static Actions MakeActions();
    /// Appends the rows of the actions the viewed country is offered, in their order.
    void OfferActions(CTQCountry& viewed);
    /// The summary box's paragraphs of the viewed country anew.
    void RebuildSummary(CTQCountry& viewed);
    /// The list, seal, portrait and summary at their places from the window's origin.
    void LayOut();
    /// The window's origin: the window's x and its y less 20.
    std::int32_t OriginX() const;
    std::int32_t OriginY() const;
    /// The viewed country is another one with which the local country has a request under way.
    bool IsRequestPending() const;

    CTQPlayer* player_;
    std::unique_ptr<CSprite> background_;
    std::unique_ptr<CTQBtn> seal_;
    std::unique_ptr<COverlapBox> portrait_;
    std::unique_ptr<CSprite> parchmentTop_;
    std::unique_ptr<CSprite> parchmentMiddle_;
    std::unique_ptr<CSprite> parchmentBottom_;
    Actions actions_;
    std::unique_ptr<CActionListBox> actionList_;
    std::unique_ptr<CNewListBox> summaryBox_;
};

/// The parchment strip of the local player's action window; nothing without one.
void DrawActionParchment(std::int32_t top, std::int32_t bottom);
