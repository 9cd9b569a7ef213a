/** @file CDropDown.h A one-line choice field: the chosen text in a framed strip, opened into a list of lines below it. */
#pragma once

#include "graphics/CDrawable.h"
#include "widgets/CNewListBox.h"

#include <cstdint>
#include <memory>
#include <string>

class CFont;
class CImage;
class CSelectableListBoxString;
class CTQBtn;
class CTQSolidFrame;

/// Closed, a strip showing the chosen line's text and an arrow; opened by the arrow, a
/// taller frame with a list of lines, closed again by a choice, the arrow or the pointer
/// leaving the frame. Its owner draws it, offers it input and reads the choice back.
class CDropDown : public CDrawable {
public:
    static constexpr std::int32_t kDarkStyle = 1;

    /// The list holds whole lines of the open height, less the strip and a margin.
    CDropDown(std::int32_t width, std::int32_t height, std::int32_t style);
    ~CDropDown() override;

    /// The list, then the closed arrow, then the open arrow take the event; while open a
    /// move or click outside the open frame closes it. What the part answered, else 0.
    int HandleEvent(CTQEvent* event) override;
    /// The parts of the state, then the chosen text (or the no-selection text in red).
    int Draw(std::int32_t pass) override;

    /// A line the text of no other line shows, letter case aside, with the value; the
    /// first line added is chosen. An empty position for a refused text.
    CNewListBox::EntryPosition AddEntry(const char* text, std::int32_t value, bool selectable);
    /// A grey line that is never chosen; the same refusal.
    CNewListBox::EntryPosition AddLabel(const char* text);
    /// -1 while nothing is chosen.
    std::int32_t GetSelectedValue() const;
    /// The chosen line's shown text; null while nothing is chosen.
    const char* GetSelectedText() const;
    /// Every line of the value is chosen in turn: the last one wins.
    void SelectByValue(std::int32_t value);
    /// A new open frame as high as wanted, at least the list's height and 16, at most
    /// what the lines, the strip and 8 take.
    void FitOpenHeight(std::int32_t wanted);
    /// Places the parts of the current state; the others go off screen.
    void SetPosition(std::int32_t x, std::int32_t y);
    void SetSurface(CImage* surface);

    bool IsClosed() const { return closed_ != 0; }
    CSelectableListBoxString* GetSelected() const { return selected_; }
    CNewListBox& GetList() { return *list_; }
    const CTQSolidFrame& GetOpenFrame() const { return *openFrame_; }

private:
    /// Some line already shows the text, letter case aside.
    bool IsShown(const char* text) const;
    std::int32_t StripHeight() const;
    std::int32_t StripWidth() const;
    /// The open frame's line under the strip.
    void DrawSeparator(std::uint16_t colour);

    std::unique_ptr<CNewListBox> list_;
    CImage* surface_ = nullptr;
    CSelectableListBoxString* selected_ = nullptr;
    CFont* font_ = nullptr;
    std::unique_ptr<CTQSolidFrame> closedFrame_;
    std::unique_ptr<CTQSolidFrame> openFrame_;
    std::unique_ptr<CTQBtn> closedArrow_;
    std::unique_ptr<CTQBtn> openArrow_;
    std::int32_t x_ = 0;
    std::int32_t y_ = 0;
    std::int32_t closed_ = 1;
    std::string noSelectionText_;
    std::int32_t style_ = 0;
};
