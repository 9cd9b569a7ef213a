/** @file CInterfaceWindow.h The framed message box with a column of part buttons: the options of an event, the tutorial's steps. */
#pragma once

#include "widgets/CNiceMsgBoxBase.h"

#include <cstdint>
#include <memory>
#include <vector>

class CTQBtn;

/// A message box whose parts (buttons with ids, owned) are offered every input in the
/// order they were added; a part clicked or struck calls OnButton with its id. The
/// subclass says which parts are disabled and what each one's tooltip is.
class CInterfaceWindow : public CNiceMsgBoxBase {
public:
    /// The parts stand 4 pixels apart; the box is 120 pixels higher than its parts.
    static constexpr std::int32_t kPartGap = 4;
    static constexpr std::int32_t kFrameHeight = 120;

    /// The owner is the subclass's, kept for it.
    CInterfaceWindow(std::int32_t owner, std::int32_t country);
    ~CInterfaceWindow() override;

    /// PreHandleEvent, then each part in order while none took the event (a disabled one
    /// only swallows its clicks), then the base.
    int HandleEvent(CTQEvent* event) override;
    /// The parts on the box's picture, BeforeDraw, then the window.
    int Draw(std::int32_t pass) override;
    /// The option text of the first part under the point; the empty text for none.
    const char* GetTooltip(CPoint point) override;

    /// What the subclass takes before the parts: 0 by default.
    virtual int PreHandleEvent(CTQEvent* event);
    /// Runs before the window is painted; nothing by default.
    virtual void BeforeDraw();
    /// The part with the id was clicked or struck: 0 by default.
    virtual int OnButton(std::int32_t partId);
    virtual bool IsPartDisabled(std::int32_t partId);
    /// The tooltip of the part; none by default.
    virtual const char* GetOptionText(std::int32_t partId);
    /// The sum over the parts of (part height + 4).
    virtual std::int32_t GetPartsHeight();
    /// GetPartsHeight + 120.
    virtual std::int32_t GetHeight();

    /// Takes the part, hit-tested over its whole rectangle, at the end of the parts.
    void AddPart(CTQBtn* part);

    const std::vector<std::unique_ptr<CTQBtn>>& GetParts() const { return parts_; }
    std::int32_t GetOwner() const { return owner_; }

private:
    std::vector<std::unique_ptr<CTQBtn>> parts_;
    std::int32_t owner_;
};
