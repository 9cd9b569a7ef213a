/** @file CInfoBox.cpp The information box: its texts, the map view it keeps, and the one open. */
#include "frontend/CInfoBox.h"

#include "core/ControllerTable.h"
#include "widgets/CInterface.h"
#include "windows/CTQPlayer.h"

#include <memory>
#include <string>

namespace {

/// Under the ranking: the button's room and a margin.
constexpr std::int32_t kListGap = 46;
constexpr std::int32_t kLastChainedText = 5;

constexpr CBoxWindow::TextStyles kStyles{{
    {CBoxWindow::kPlainFont, 255, 189, 0},
    {CBoxWindow::kLargeFont, 255, 255, 255},
    {CBoxWindow::kPlainFont, 255, 189, 0},
    {CBoxWindow::kBoldFont, 255, 255, 255},
    {CBoxWindow::kPlainFont, 255, 189, 0},
    {CBoxWindow::kBoldFont, 255, 255, 255},
    {CBoxWindow::kPlainFont, 255, 189, 0},
    {CBoxWindow::kPlainFont, 255, 189, 0},
}};

/// The box OpenInfoBox opened, while it lives.
CInfoBox* g_openBox = nullptr;

} // namespace

CInfoBox::CInfoBox(std::int32_t owner) : CRankingBox(owner, kStyles, kListGap, true)
{
    if (CTQPlayer* player = GetLocalPlayer()) {
        player->PushMapView();
    }
}

CInfoBox::~CInfoBox()
{
    if (g_openBox == this) {
        g_openBox = nullptr;
    }
    if (CTQPlayer* player = GetLocalPlayer()) {
        player->PopMapView();
    }
}

void CInfoBox::SetInfoText(const char* prefix)
{
    const auto texts = PrefixTexts(prefix, kLastChainedText);
    std::string text = texts[0] + ";" + texts[1];
    std::size_t k = 2;
    for (; k <= kLastChainedText && !texts[k].empty(); ++k) {
        text += ";" + texts[k];
    }
    FillTextBoxes(k > kLastChainedText ? WithYesterday(text).c_str() : text.c_str());
}

int CInfoBox::HandleEvent(CTQEvent* event)
{
    int answer = 0;
    return HandleBoxEvent(event, answer) ? kTakenDelete : answer;
}

bool OpenInfoBox()
{
    CInterface* face = GetInterface();
    if (face == nullptr || (g_openBox != nullptr && face->GetWindows().Contains(g_openBox))) {
        return false;
    }
    auto box = std::make_unique<CInfoBox>(GetLocalPlayerSlot());
    box->SetInfoText("STANDARDGAME_INFO");
    box->AddButton("RESUME_BUTTON");
    // The interface's windows own it from its build on.
    g_openBox = box.release();
    return true;
}
