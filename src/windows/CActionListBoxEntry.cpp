/** @file CActionListBoxEntry.cpp A row of the action list: the action's name in the colour of what the player can do with it. */
#include "windows/CActionListBoxEntry.h"

#include "drawing/CVideo.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "widgets/CNewListBox.h"
#include "windows/CAction.h"

namespace {

CFont* ListFont()
{
    return CFontDB::GetFont(GetFontDatabase(), CNewListBox::kFontFile);
}

} // namespace

CActionListBoxEntry::CActionListBoxEntry(CAction* action) : action_(action)
{
}

CActionListBoxEntry::~CActionListBoxEntry() = default;

int CActionListBoxEntry::Draw(std::int32_t)
{
    CFont* font = ListFont();
    CImage* screen = CVideo::GetDrawingImage();
    if (font == nullptr || screen == nullptr) {
        return 0;
    }
    std::uint16_t colour = CVideo::MakeColor(208, 208, 208);
    if (GetData() == 0) {
        colour = CVideo::MakeColor(127, 127, 127);
    } else if (IsSelected()) {
        colour = CVideo::MakeColor(240, 220, 176);
    } else if (IsCurrent()) {
        colour = CVideo::MakeColor(255, 255, 255);
    }
    font->DrawText(action_->GetName(), x_ + 16, y_, screen, colour, nullptr);
    return 0;
}

std::int32_t CActionListBoxEntry::GetHeight() const
{
    const CFont* font = ListFont();
    // A row must stay at least one pixel high, or paging would never advance.
    return font != nullptr && font->GetLineHeight() > 0 ? font->GetLineHeight() : 1;
}

std::int32_t CActionListBoxEntry::GetWidth() const
{
    return kWidth;
}

const char* CActionListBoxEntry::GetTooltip(std::int32_t x, std::int32_t y)
{
    return action_->GetTooltip(x, y);
}
