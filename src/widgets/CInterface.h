/** @file CInterface.h The interface: routes every input of the player, draws the side panel, the buttons and the windows. */
#pragma once

#include "core/CPoint.h"
#include "data/CList.h"
#include "graphics/CDrawable.h"
#include "graphics/CSpriteList.h"

#include <cstdint>
#include <memory>

class CInputable;
class CPalette;
class CSprite;
class CTQEvent;
class CShowDots;
class CTQGotoBox;
class CWindow;

/// The one object, alive for the whole run, between the player's input and everything
/// on screen that can react to it. It owns the open windows, lists the interface
/// buttons and the further input receivers, holds the goto box and the three pictures
/// of the left-hand panel and loads the two mouse cursors.
///
/// Windows are offered input and painted from the end of their list to the beginning:
/// the window added or raised last is offered input first and, painted first into the
/// occlusion spans, is the one seen on top.
///
/// While it exists it is the input events' handler, the system's interface receiver and
/// the video's cursor reloader.
class CInterface : public CDrawable {
public:
    /// The display list's layers and passes of the three draws: the panel with the
    /// waiting notice and the message history, the interface buttons, the windows.
    static constexpr std::int32_t kPanelLayer = 1000;
    static constexpr std::int32_t kPanelPass = 0;
    static constexpr std::int32_t kButtonLayer = 2200;
    static constexpr std::int32_t kButtonPass = 4;
    static constexpr std::int32_t kWindowLayer = 2500;
    static constexpr std::int32_t kWindowPass = 2;
    /// The width of the side panel; the waiting notice is centred right of it.
    static constexpr std::int32_t kPanelWidth = 244;

    /// The lists, the panel's palette and pictures, the three draws, a reset span table
    /// and the cursors; installs itself as the input handler and the cursor reloader.
    CInterface();
    /// Releases the cursors and its draws, deletes the panel, the goto box and every
    /// window still listed; lets go of the buttons and receivers without deleting them.
    ~CInterface() override;

    CInterface(const CInterface&) = delete;
    CInterface& operator=(const CInterface&) = delete;

    /// A non-input system event to the windows, the chat box, the message history and
    /// the buttons in a game, to the front end and the windows otherwise: the first
    /// non-zero answer.
    int HandleEvent(CTQEvent* event) override;
    /// One of the three draws, by its pass. 0.
    int Draw(std::int32_t pass) override;
    /// Routes one input event through the takers in their fixed order: 0 when none took it.
    virtual int HandleInput(CTQEvent* input);
    /// The open chat box's share of the input, and the sending of its line.
    int HandleChatInput(CTQEvent* input);

    /// Makes the three panel pictures and the goto box anew (after a display mode change).
    void LoadFrameBitmaps();
    CTQGotoBox* GetGotoBox() { return gotoBox_.get(); }
    /// The local player's province dots on the mini map: the interface keeps the overlay
    /// he makes, deleting the one it held; none before the first player.
    void SetShowDots(std::unique_ptr<CShowDots> dots);
    CShowDots* GetShowDots() const { return showDots_.get(); }
    /// The panel's top piece, at the screen's corner: the information windows and their
    /// header stand below it. Null between the panel's pictures.
    const CSprite* GetPanelTop() const { return panelTop_.get(); }
    /// Releases every cursor and loads the inactive cursor, then the active one.
    void ReloadCursors();
    /// 0 selects the active cursor, 1 the inactive one.
    void SetCursor(std::int32_t index);
    std::uint32_t GetActiveCursor() const { return cursorActive_; }
    std::uint32_t GetInactiveCursor() const { return cursorInactive_; }

    /// The list owns the window from now on, at the end (offered input first) or at the
    /// beginning; RemoveWindow unlinks it without deleting it.
    void AddWindow(CWindow* window);
    void AddWindowFront(CWindow* window);
    void RemoveWindow(CWindow* window);
    /// Deletes every window of the list: a game's end leaves none of its boxes behind.
    void DeleteWindows();
    /// The open windows, in the list's order.
    const CSpriteList& GetWindows() const { return windows_; }
    /// Interface buttons: listed, never owned.
    void AddButton(CDrawable* button);
    void RemoveButton(CDrawable* button);
    /// Further input receivers in registration order: listed, never owned, but for
    /// DeleteInputable, which unlinks the receiver and deletes it.
    void AddInputable(CInputable* receiver);
    void RemoveInputable(CInputable* receiver);
    void DeleteInputable(CInputable* receiver);

    /// The id of the first listed button whose hit test accepts the point; -1 for none.
    std::int32_t GetButtonIdAt(std::int32_t x, std::int32_t y);
    /// The tooltip or drop-down text of the topmost window containing the point (edges
    /// included); null for no window or no text.
    const char* GetWindowTooltipAt(const CPoint& point);
    const char* GetWindowDropDownTextAt(const CPoint& point);
    /// Whether a window covered the screen pixel in this frame's window pass; false off screen.
    bool IsPointCovered(std::int32_t x, std::int32_t y) const;
    /// The lower edge of the left panel: its three pieces stacked from the top.
    std::int32_t GetPanelBottom() const;
    /// 0: callers add it to 10000 to park a button off screen.
    std::int32_t GetOffsetX() const { return 0; }

private:
    /// One step faster (+1) or slower (-1) on the authoritative machine, within 0..7:
    /// the settings, the clock and a history line.
    void ChangeSpeed(int step);
    /// Offers the input to the receivers in order: a 3 ends the walk and is the answer;
    /// otherwise the last receiver's answer (0 without receivers).
    int OfferToReceivers(CTQEvent* input);
    /// Resets the span table and paints the windows from the end of the list.
    void PaintWindows();
    void DrawWaitingNotice();
    void DrawPanel();
    void DeletePanel();
    /// The topmost window whose rectangle holds the point, edges included.
    CWindow* FindWindowAt(const CPoint& point);

    CSpriteList windows_; ///< owned
    CSpriteList buttons_; ///< not owned: unlinked, not deleted, when the interface goes
    CList<CInputable*> receivers_;
    std::uint32_t receiverWalks_ = 0; ///< walks of the receivers under way, nested ones counted
    CPalette* palette_ = nullptr;
    std::unique_ptr<CTQGotoBox> gotoBox_;
    std::unique_ptr<CShowDots> showDots_;
    std::unique_ptr<CSprite> panelTop_;
    std::unique_ptr<CSprite> panelBottom_;
    std::unique_ptr<CSprite> panelMiddle_;
    std::uint32_t cursorActive_ = 0;
    std::uint32_t cursorInactive_ = 0;
    std::int32_t selectedCursor_ = 0; ///< 0 active, 1 inactive: shown again after the display comes back
};

/// The interface of the run; null before start-up makes it and after shutdown.
CInterface* GetInterface();
/// Makes it (a second call keeps the first) and selects the active cursor.
CInterface* CreateInterface();
void DeleteInterface();
