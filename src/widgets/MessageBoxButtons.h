/** @file MessageBoxButtons.h The buttons of a message box: one row above the bottom edge, Return and Space, the go-to and map-mode actions, and the right click that opens the type's properties. */
#pragma once

#include "core/CPoint.h"
#include "widgets/KeyCodes.h"

#include <cstdint>
#include <memory>

class CNiceMsgBoxBasePause;
class CTQEvent;
class CTQGenericButton;

/// What the action button of a box does when clicked; the box stays open.
enum class MessageBoxAction {
    kNone,
    kGoto,    ///< centres the map on the province and redraws it
    kMapMode, ///< switches the local player's map mode
};

/// The buttons of one box, owned, each with the point of the box's width it is centred
/// on. The history button (the second button of the event box) only shows its disabled
/// look until the next input.
struct MessageBoxButtons {
    static constexpr const char* kFont = "gfx\\fonts\\proformaB12.bmp";
    static constexpr std::int32_t kSpace = 32;
    /// The bottom of every button lies this far above the box's bottom edge.
    static constexpr std::int32_t kBottomGap = 16;

    std::unique_ptr<CTQGenericButton> ok;
    std::unique_ptr<CTQGenericButton> action;
    std::unique_ptr<CTQGenericButton> history;
    MessageBoxAction actionKind = MessageBoxAction::kNone;
    std::int32_t parameter = -1; ///< the province id or the map mode of the action
    std::int32_t okCentre = 0;     ///< each centre an offset from the box's left edge
    std::int32_t actionCentre = 0;
    std::int32_t historyCentre = 0;

    MessageBoxButtons();
    ~MessageBoxButtons();

    /// A button sized to the caption in the bold font.
    static std::unique_ptr<CTQGenericButton> Make(const char* caption);

    /// The box's window, then each button placed at its centre on the box's picture,
    /// drawn there, and placed back at its point on the screen: 0.
    int Draw(CNiceMsgBoxBasePause& box, std::int32_t pass);
    /// Each button placed at its point on the box's picture and drawn there, then placed
    /// at its point on the screen.
    void DrawButtons(CNiceMsgBoxBasePause& box);
    /// The keys, the OK button (1 on a click), the action, the history button, a right
    /// release inside the box (a properties dialog for its type), then the box's base.
    int HandleEvent(CNiceMsgBoxBasePause& box, CTQEvent* event);
    /// A new properties dialog for the type with its top-left corner at the point; a type
    /// outside the message table opens none.
    static void OpenProperties(std::int32_t messageType, CPoint at);

private:
    void Place(CTQGenericButton& button, std::int32_t centre, std::int32_t left, std::int32_t top,
               std::int32_t boxHeight);
    int HandleButtons(CNiceMsgBoxBasePause& box, CTQEvent* event);
    void RunAction();
};
