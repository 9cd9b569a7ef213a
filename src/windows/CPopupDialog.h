/** @file CPopupDialog.h The yes-or-no pop-up that asks the local player something the game raised: its two buttons, its pictures and when it closes. */
#pragma once

#include "core/CPoint.h"
#include "widgets/CNiceMsgBoxBase.h"
#include "widgets/KeyCodes.h"

#include <cstdint>
#include <memory>

class COverlapBox;
class CTQGenericButton;
class CTQPlayer;

/// A message box with an accept and a decline button under its areas, listed twice: on
/// the interface's windows and in its owner's pop-ups. Whichever list is told 1 deletes
/// it, and it takes itself off the other. It asks IsValid before every drawing and every
/// input: a pop-up that no longer applies declines itself at the next event it is given.
/// A right click on it opens the display settings of its message type. Subclasses fill
/// the areas, decide the answers and call Build once at the end of their constructor.
class CPopupDialog : public CNiceMsgBoxBase {
public:
    static constexpr const char* kFont = "gfx\\fonts\\proformaB12.bmp";
    /// A button's key that no key strikes.
    static constexpr std::int32_t kNoKey = -1;
    /// The buttons' centres across the box and their bottom margin.
    static constexpr std::int32_t kAcceptCentre = 254;
    static constexpr std::int32_t kDeclineCentre = 58;
    static constexpr std::int32_t kButtonMargin = 16;
    /// The message type of a pop-up that names none.
    static constexpr std::uint32_t kDefaultMessageType = 1;
    /// The side of a picture's box.
    static constexpr std::int32_t kPictureSide = 64;

    /// Listed with the owner (which may be none) and with the buttons made, but off the
    /// interface's windows until Build puts it back on top.
    CPopupDialog(CTQPlayer* owner, std::int32_t country);
    ~CPopupDialog() override;
    CPopupDialog(const CPopupDialog&) = delete;
    CPopupDialog& operator=(const CPopupDialog&) = delete;

    /// 1 to be deleted (answered, or no longer valid), 3 for a right click inside, else
    /// what the buttons, the pictures, the arms or the window took.
    int HandleEvent(CTQEvent* event) override;
    /// Nothing while not valid; else the buttons and pictures on the box, then the window.
    int Draw(std::int32_t pass) override;
    /// "POPRESP" into the last area, the box laid out, then on top of the interface's windows.
    void Build() override;

    /// The player's answers, each called at most once, just before the pop-up closes.
    virtual void OnAccept();
    virtual void OnDecline();
    /// Whether the question still stands: never in the base.
    virtual bool IsValid();

    CTQPlayer* GetOwner() const { return owner_; }
    CTQGenericButton& GetAcceptButton() const { return *accept_; }
    CTQGenericButton& GetDeclineButton() const { return *decline_; }
    std::uint32_t GetMessageType() const { return messageType_; }
    COverlapBox* GetLeftPicture() const { return left_.picture.get(); }
    COverlapBox* GetRightPicture() const { return right_.picture.get(); }

protected:
    void SetMessageType(std::uint32_t type) { messageType_ = type; }
    /// A picture's box at its place on the box (window coordinates); it draws on the box.
    void SetLeftPicture(std::unique_ptr<COverlapBox> picture, CPoint at);
    void SetRightPicture(std::unique_ptr<COverlapBox> picture, CPoint at);

private:
    struct Picture {
        std::unique_ptr<COverlapBox> picture;
        CPoint at;
    };
    /// Both buttons at their places on the box, offset by the point for input.
    void PlaceButtons(CPoint offset);
    /// The picture moved by the window's position for the call, then back.
    int OfferToPicture(Picture& picture, CTQEvent* event);
    bool IsInside(CPoint point) const;

    CTQPlayer* owner_;
    std::unique_ptr<CTQGenericButton> accept_;
    std::unique_ptr<CTQGenericButton> decline_;
    std::uint32_t messageType_ = kDefaultMessageType;
    Picture left_;
    Picture right_;
};
