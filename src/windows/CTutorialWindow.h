/** @file CTutorialWindow.h The tutorial's passive text panel: a title in large letters over a body text, without a button. */
#pragma once

#include "widgets/CInterfaceWindow.h"

#include <cstdint>

/// The panel a tutorial step leaves on screen while the player goes on playing: it does
/// not hold the game and never asks to be closed (the player may drag it aside); the
/// tutorial deletes it when a later step says so.
class CTutorialWindow : public CInterfaceWindow {
public:
    static constexpr std::int32_t kWidth = 384;
    static constexpr std::int32_t kTextWidth = 320;
    static constexpr std::int32_t kHeaderTop = 32;
    /// The body starts this far down, below the header's lines.
    static constexpr std::int32_t kBodyTop = 52;
    /// Room below the body for the frame.
    static constexpr std::int32_t kBottomRoom = 36;
    static constexpr std::int32_t kHeightStep = 16;

    /// The window of the local player's country on the interface's windows; the texts
    /// are the text database's and stay its own.
    CTutorialWindow(const char* header, const char* body);
    ~CTutorialWindow() override;

    /// The header in area 1 and the body in area 2, each word-wrapped to 320 pixels;
    /// the window 384 wide and as high as both need, placed where windows without a
    /// place of their own go.
    void Build() override;

    const char* GetHeader() const { return header_; }
    const char* GetBody() const { return body_; }

private:
    const char* header_;
    const char* body_;
};
