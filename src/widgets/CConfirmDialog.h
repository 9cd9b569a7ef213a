/** @file CConfirmDialog.h The box that asks the local player to confirm an order before it is given. */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class CTQCancelButton;
class CTQEvent;
class CTQOKButton;
class CWindow;

/// A framed box centred on the screen: a header, the question, two fixed lines asking
/// whether the order is meant, OK and CANCEL. OK (or Return) carries the order out,
/// CANCEL (or Escape) drops it; either finishes the dialog, which its holder then
/// deletes. Nothing is drawn and no input taken before Show.
class CConfirmDialog {
public:
    static constexpr std::int32_t kWidth = 320;
    /// The question's list is this wide; the box is the question's height plus the rest.
    static constexpr std::int32_t kTextWidth = 288;
    static constexpr std::int32_t kExtraHeight = 120;
    static constexpr std::int32_t kFrameKind = 8;
    static constexpr const char* kHeaderFont = "gfx\\fonts\\Lafayette36.bmp";
    static constexpr const char* kLineFont = "gfx\\fonts\\proformaB12.bmp";

    CConfirmDialog();
    virtual ~CConfirmDialog();
    CConfirmDialog(const CConfirmDialog&) = delete;
    CConfirmDialog& operator=(const CConfirmDialog&) = delete;

    /// 1 when OK (after carrying the order out) or CANCEL was clicked or struck;
    /// otherwise what the button that took the event answered, 0 when none did.
    virtual int HandleEvent(CTQEvent* event);
    /// The box's picture onto the screen at its place, then OK and CANCEL. 0.
    virtual int Draw();
    /// The question.
    virtual std::string GetText() const = 0;
    /// What OK does.
    virtual void OnConfirm() = 0;

    /// Composes the box for the question, centres it on the screen and places its
    /// buttons; the holder calls it right after storing the dialog.
    void Show();

    std::int32_t GetX() const { return x_; }
    std::int32_t GetY() const { return y_; }
    /// Null before Show.
    CWindow* GetFrame() const { return frame_.get(); }
    CTQOKButton* GetOkButton() const { return ok_.get(); }
    CTQCancelButton* GetCancelButton() const { return cancel_.get(); }

private:
    std::int32_t x_ = 0;
    std::int32_t y_ = 0;
    std::unique_ptr<CWindow> frame_;
    std::unique_ptr<CTQOKButton> ok_;
    std::unique_ptr<CTQCancelButton> cancel_;
};
