/** @file CNewRadioButton.h A radio group: option buttons of which exactly the chosen id stays pressed. */
#pragma once

#include "graphics/CSpriteList.h"

#include <cstdint>
#include <vector>

class CImage;
class CTQEvent;
class CTQMenuBtn;

/// Holds its option buttons, remembers the chosen option's id and keeps every option of
/// that id down and every other up; a click on another option moves the choice. The
/// options are drawn at their offsets into the owner's picture, whose origin is the
/// group's, and take input at their screen places, the group's origin added.
class CNewRadioButton {
public:
    CNewRadioButton();
    virtual ~CNewRadioButton();
    CNewRadioButton(const CNewRadioButton&) = delete;
    CNewRadioButton& operator=(const CNewRadioButton&) = delete;

    /// Offers the event to the options until one takes it, then mends the choice from
    /// their states; answers what the taker answered, 0 when none did.
    virtual int HandleEvent(CTQEvent* event);
    /// Draws the options at their offsets onto the destination, then places them on the
    /// screen again. 0.
    virtual int Draw(CImage* destination);

    /// An option of the file's picture with the id and no hotkey, drawn onto the group's
    /// surface: lighted ones show palette variants of one frame. The caller sets its offset.
    CTQMenuBtn* AddButton(const char* file, std::int32_t id, bool lighted);
    /// The destination of every option and of the group.
    void SetSurface(CImage* surface);
    /// Chooses the id: its options down, every other up.
    void Select(std::int32_t id);
    /// Every option of another id than the chosen one up.
    void DeselectOthers();

    std::int32_t GetSelected() const { return selected_; }
    void SetOrigin(std::int32_t x, std::int32_t y)
    {
        x_ = x;
        y_ = y;
    }
    CImage* GetSurface() const { return surface_; }

private:
    void PlaceButtons(std::int32_t x, std::int32_t y);

    CSpriteList buttons_;
    std::vector<CTQMenuBtn*> options_; ///< the list's members in its order
    std::int32_t x_ = 0;
    std::int32_t y_ = 0;
    std::int32_t selected_ = 0;
    CImage* surface_;
};
