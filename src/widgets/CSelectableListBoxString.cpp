/** @file CSelectableListBoxString.cpp A selectable text line: its colour under the pointer and when not enabled. */
#include "widgets/CSelectableListBoxString.h"

#include "drawing/CVideo.h"

CSelectableListBoxString::CSelectableListBoxString(CFont* font, const char* text, std::int32_t width,
                                                   std::int32_t value, CTQID owner)
    : CNewListBoxString(font, text, width, CVideo::MakeColor(0, 0, 0), false, true), value_(value), owner_(owner),
      hoverColour_(CVideo::MakeColor(116, 101, 94))
{
}

CSelectableListBoxString::~CSelectableListBoxString() = default;

// The colour is chosen afresh at each drawing, so a change of state needs no stored colour
// updated.
int CSelectableListBoxString::Draw(std::int32_t)
{
    DrawText(GetDrawColour());
    return 0;
}

std::uint16_t CSelectableListBoxString::GetDrawColour() const
{
    // Tested before selected_, so a line that is not enabled stays grey even with the pointer on
    // it.
    if (enabled_ == 0) {
        return CVideo::MakeColor(127, 127, 127);
    }
    return selected_ != 0 ? hoverColour_ : colour_;
}
