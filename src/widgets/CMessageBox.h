/** @file CMessageBox.h The plain notice: a header, a word-wrapped body, an OK button and a countdown after which the next event closes it. */
#pragma once

#include "core/CPoint.h"
#include "widgets/CWindow.h"

#include <cstdint>
#include <memory>

class CPlayerInfoTimer;
class CTQOKButton;

/// A notice of the front end and the lobby. It is put on the interface's windows as it
/// is made and closes (answers 1) when its OK button is clicked or struck, or at the
/// first event offered to it once its countdown has run out.
class CMessageBox : public CWindow {
public:
    static constexpr std::int32_t kWidth = 364;
    /// The body wraps to this width.
    static constexpr std::int32_t kTextWidth = 300;
    static constexpr std::int32_t kFrameKind = 16;
    /// The frame kind of a box made without text.
    static constexpr std::int32_t kBareFrameKind = 8;
    /// What ordinary notices are given: about 11.7 minutes.
    static constexpr std::int32_t kLongSeconds = 666;
    static constexpr const char* kFont = "gfx\\fonts\\proforma12.bmp";

    /// The header (or none) over the body wrapped at 300 pixels; 364 wide, as high as
    /// the body's lines need.
    CMessageBox(const char* header, const char* body, std::int32_t seconds);
    /// The same without a header.
    CMessageBox(const char* body, std::int32_t seconds);
    /// A box without text, of the size at the position, framed with kind 8 and given 666
    /// seconds.
    CMessageBox(std::int32_t width, std::int32_t height, CPoint position);
    ~CMessageBox() override;

    /// Makes the OK button on the box's picture and the countdown, and puts the box on
    /// the interface's windows.
    void Init(std::int32_t seconds);

    /// 1 when the OK button was clicked or struck in this event or the countdown has run
    /// out; otherwise the window's answer.
    int HandleEvent(CTQEvent* event) override;
    /// The OK button centred above the bottom edge on the picture, then the window.
    int Draw(std::int32_t pass) override;

    CTQOKButton* GetOkButton() const { return ok_.get(); }

private:
    /// Lays the body out: the window, then the header and the wrapped lines on its picture.
    void Compose(const char* header, const char* body);

    std::unique_ptr<CTQOKButton> ok_;
    std::unique_ptr<CPlayerInfoTimer> countdown_;
};
