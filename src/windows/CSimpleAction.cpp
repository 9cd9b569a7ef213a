/** @file CSimpleAction.cpp The simple actions' panel: the description and the action's own lines in white on the common plate. */
#include "windows/CSimpleAction.h"

#include "drawing/CVideo.h"
#include "widgets/CNewListBox.h"

#include <string>

namespace {

constexpr std::int32_t kTextWidth = 216;
constexpr std::int32_t kTextHeight = 140;

} // namespace

CSimpleAction::CSimpleAction(const char* name, const char* iconFile, const char* description)
    : CAction(name, iconFile, kPlateFile), description_(description)
{
}

CSimpleAction::~CSimpleAction() = default;

void CSimpleAction::Draw(std::int32_t x, std::int32_t y, CImage* surface)
{
    CAction::Draw(x, y, surface);
    CNewListBox text(kTextWidth, kTextHeight, 0, 0);
    text.SetPosition(x + 12, y + 330);
    text.SetSurface(surface);
    text.SetColour(CVideo::MakeColor(255, 255, 255));
    // The font's own drawing, so colour escapes in the texts apply.
    text.SetInColour(false);
    text.AddText((std::string(description_ != nullptr ? description_ : "") + "\n").c_str());
    AddDetailLines(text);
    text.Draw(0);
}

void CSimpleAction::AddDetailLines(CNewListBox&)
{
}
