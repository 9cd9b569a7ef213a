/** @file CCharacterEventWindow.h The event window of a character's event: the character's portrait and arms beside the picture. */
#pragma once

#include "windows/CNewEventWindow.h"

#include <memory>

class CCoatOfArms;
class COverlapBox;

/// A scripted event's window that also shows the scope's character and his country's
/// arms at half size on a row of their own; a click on the portrait opens his sheet.
class CCharacterEventWindow : public CNewEventWindow {
public:
    /// The portrait's and the arms' row, and their inset from the window's sides.
    static constexpr std::int32_t kExtrasTop = 128;
    static constexpr std::int32_t kExtrasInset = 14;
    static constexpr std::int32_t kPortraitSide = 64;

    CCharacterEventWindow(CNewGameEvent* event, const TQEventScope& scope);
    ~CCharacterEventWindow() override;

    /// The base window, then the portrait and the arms.
    void Build() override;
    /// The portrait first, then the arms, at their places on the screen.
    int PreHandleEvent(CTQEvent* event) override;
    /// The portrait and the arms at their places on the window.
    void BeforeDraw() override;

    COverlapBox* GetPortrait() const { return portrait_.get(); }
    CCoatOfArms* GetCharacterArms() const { return arms_.get(); }

private:
    std::int32_t ArmsLeft() const;

    std::unique_ptr<COverlapBox> portrait_;
    std::unique_ptr<CCoatOfArms> arms_;
};
