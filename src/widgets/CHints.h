/** @file CHints.h The hints window: numbered hint texts stepped through, a full-screen help picture, and whether hints open with a game. */
#pragma once

#include "core/CPoint.h"
#include "widgets/CWindow.h"

#include <cstdint>
#include <memory>

class CNewListBox;
class CSprite;
class CTQBtn;
class CTQEvent;
class CTQGenericButton;

/// A window of the texts "HINT_1", "HINT_2" ... of the text database, one at a time,
/// walked forward and back over whatever numbers exist. Where the player stopped
/// (settings word 317) and whether hints open with a game (word 316, the check box) are
/// kept in the settings, so that the next window goes on with the next hint. Its "more"
/// button shows a full-screen help picture, which hides everything else until the next
/// click or key. While it exists the interface draws that picture through the
/// help-picture query it installs.
class CHints : public CWindow {
public:
    static constexpr CPoint kPosition{176, 60};
    static constexpr std::int32_t kWidth = 672;
    static constexpr std::int32_t kHeight = 584;
    static constexpr const char* kPictureFile = "tutorial\\introduction help.bmp";
    static constexpr const char* kHelpFile = "tutorial\\fullscreen help.bmp";
    static constexpr const char* kCheckBoxFile = "gfx\\interface\\btn_kryssruta_small.bmp";
    static constexpr const char* kFontFile = "gfx\\fonts\\proforma12.bmp";
    static constexpr const char* kHeaderFontFile = "gfx\\fonts\\proformaB12.bmp";
    /// Where a step back past hint 1 starts looking down for a hint.
    static constexpr std::int32_t kHighestHint = 100;

    /// Opens a hints window in the interface's list; nothing without an interface.
    static void Open();

    /// The window at its place with its controls, the check box down when the settings
    /// show hints at game start, the first hint shown; it enters the interface's window
    /// list when there is an interface (else its maker owns it).
    CHints();
    /// Stores the check box into the settings and writes config.tq at once.
    ~CHints() override;
    CHints(const CHints&) = delete;
    CHints& operator=(const CHints&) = delete;

    /// 1 when closed (the window list deletes it), 3 when taken, 0 when not.
    int HandleEvent(CTQEvent* event) override;
    int Draw(std::int32_t pass) override;

    /// The hint after the one shown (after a step back: after the one shown, not two
    /// further); past the last, hint 1.
    void StepForward();
    /// The hint before the one shown; before hint 1, the highest hint up to 100.
    void StepBack();

    std::int32_t GetHintNumber() const { return hintNumber_; }
    bool IsStepForward() const { return forward_ != 0; }
    const CNewListBox& GetHintText() const { return *hintText_; }
    CTQBtn& GetShowHintsBox() { return *showHints_; }
    CTQGenericButton& GetCloseButton() { return *close_; }
    CTQGenericButton& GetMoreButton() { return *more_; }
    CTQGenericButton& GetNextButton() { return *next_; }
    CTQGenericButton& GetPreviousButton() { return *previous_; }

    /// Whether a hints window exists.
    static bool IsOpen();
    /// Whether the full-screen help picture shows in place of everything else.
    static bool IsHelpShown();

private:
    /// A new, empty hint text box in place of the old one.
    void NewHintText();
    /// Shows the hint and leaves the settings' cursor at the hint given.
    void Show(std::int32_t number, const char* text, std::int32_t cursor, bool forward);
    /// The buttons at the window's place plus their offsets, on the surface.
    void PlaceControls(std::int32_t x, std::int32_t y, CImage* surface);
    int HandleHelpInput(std::uint32_t type);

    std::unique_ptr<CTQBtn> showHints_;
    std::unique_ptr<CTQGenericButton> close_;
    std::unique_ptr<CTQGenericButton> more_;
    std::unique_ptr<CTQGenericButton> next_;
    std::unique_ptr<CTQGenericButton> previous_;
    std::unique_ptr<CNewListBox> hintText_;
    std::int32_t hintNumber_ = 0;
    std::int32_t forward_ = 0; ///< 1 after a step forward (and at opening), 0 after a step back
    std::unique_ptr<CSprite> picture_;
};
