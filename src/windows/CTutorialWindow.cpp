/** @file CTutorialWindow.cpp The tutorial's passive text panel. */
#include "windows/CTutorialWindow.h"

#include "graphics/CFont.h"
#include "widgets/CNewListBox.h"
#include "windows/CTQPlayer.h"

namespace {

// Lays out a title and a body as two text areas, then creates a window just high enough for them
// and draws them on it. The constructor only stores the text pointers, so the texts must stay
// valid until Build has run.
constexpr std::int32_t kHeaderArea = 1;
constexpr std::int32_t kBodyArea = 2;

std::int32_t LocalCountryIndex()
{
    const CTQPlayer* player = GetLocalPlayer();
    return player != nullptr ? player->GetId().number : -1;
}

/// The area's text at the point; the height of its lines.
std::int32_t PlaceText(CNewListBox& area, const char* text, std::int32_t y)
{
    area.AddText(text);
    area.SetPosition((CTutorialWindow::kWidth - area.GetWidth()) / 2, y);
    const std::int32_t lineHeight = area.GetFont() != nullptr ? area.GetFont()->GetLineHeight() : 0;
    return static_cast<std::int32_t>(area.GetCount()) * lineHeight;
}

} // namespace

CTutorialWindow::CTutorialWindow(const char* header, const char* body)
    : CInterfaceWindow(0, LocalCountryIndex()), header_(header), body_(body)
{
}

CTutorialWindow::~CTutorialWindow() = default;

void CTutorialWindow::Build()
{
    ResetAreas(kTextWidth, kAreaHeight);
    const std::int32_t headerHeight = PlaceText(GetArea(kHeaderArea), header_, kHeaderTop);
    const std::int32_t bodyHeight = PlaceText(GetArea(kBodyArea), body_, kBodyTop + headerHeight);
    // Goes up to the next multiple of 16, adding a full step to an exact one: heights 20 and 100
    // give 208, which becomes 224.
    const std::int32_t height = (headerHeight + kBodyTop + bodyHeight + kBottomRoom) / kHeightStep * kHeightStep + kHeightStep;
    Create(nullptr, kWidth, height, kFrameKind);
    // The areas can be drawn only now, because the window's surface comes with Create, which needs
    // their heights first.
    for (std::int32_t i = 0; i < kAreaCount; ++i) {
        GetArea(i).SetSurface(GetSurface());
        GetArea(i).Draw(0);
    }
}
