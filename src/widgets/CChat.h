/** @file CChat.h The chat box of a multiplayer game: the line being typed, one toggle per player of the session and the six group buttons. */
#pragma once

#include "widgets/CEditBox.h"
#include "widgets/ChatBoxSlot.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class CTQBtn;
class CTQGenericButton;

/// The line at the bottom of the screen with a panel above it: a toggle per player of
/// the session, labelled with his country, stacked upwards from the line, and the group
/// buttons that set the toggles in one go. The toggles are the session's chat marks,
/// which outlive the box. Escape closes it unsent; Return sets the send flag that the
/// interface reads.
class CChat : public CEditBox, public ChatBox {
public:
    /// Group buttons in their declared order.
    enum Group { kNeighbour, kEnemy, kAllies, kRealm, kAll, kNone, kGroupCount };

    CChat(std::int32_t x, std::int32_t y);
    ~CChat() override;
    CChat(const CChat&) = delete;
    CChat& operator=(const CChat&) = delete;

    /// 1 on Escape (close), else the toggles', the group buttons' or the line's answer.
    int HandleEvent(CTQEvent* event) override;
    /// The panel darkened, the toggles with their players' names, the group buttons and
    /// the line.
    int Draw(std::int32_t pass) override;

    bool IsSendSet() const override { return IsEntered(); }
    std::string GetText() const override { return CEditBox::GetText(); }

    /// The toggle of the session's player slot; null where the slot has none.
    CTQBtn* GetToggle(std::int32_t slot) const;
    CTQGenericButton& GetGroupButton(Group group) const { return *groups_[group]; }
    std::int32_t GetPanelLeft() const { return panelLeft_; }
    std::int32_t GetPanelTop() const { return panelTop_; }
    std::int32_t GetPanelWidth() const { return panelWidth_; }
    std::int32_t GetPanelHeight() const { return panelHeight_; }

private:
    /// The toggles' share of a mouse event: 3 when one was clicked (its player's mark
    /// follows it), else the first non-zero answer of a toggle, else 0.
    int OfferToToggles(CTQEvent* event);
    /// Sets every other player's mark and toggle by the group buttons that this event
    /// was offered to and released.
    void ApplyGroups(const std::array<bool, kGroupCount>& offered);

    std::array<std::unique_ptr<CTQBtn>, 32> toggles_;
    std::array<std::unique_ptr<CTQGenericButton>, kGroupCount> groups_;
    std::int32_t panelHeight_ = 0;
    std::int32_t panelWidth_ = 0;
    std::int32_t panelTop_ = 0;
    std::int32_t panelLeft_ = 0;
};
