/** @file CNewRadioButton.cpp A radio group: the chosen option kept down, the choice moved by a click. */
#include "widgets/CNewRadioButton.h"

#include "drawing/CVideo.h"
#include "widgets/CTQLightedMenuButton.h"
#include "widgets/CTQMenuBtn.h"

CNewRadioButton::CNewRadioButton() : surface_(CVideo::GetDrawingImage())
{
    buttons_.SetName("d");
}

CNewRadioButton::~CNewRadioButton() = default;

int CNewRadioButton::HandleEvent(CTQEvent* event)
{
    const int answer = buttons_.HandleEvent(event);
    // Push buttons pop up on the frame after a click: the chosen one goes down again,
    // and one that went down by a click becomes the choice.
    for (CTQMenuBtn* option : options_) {
        if (option->IsDown() && option->GetId() != selected_) {
            selected_ = option->GetId();
            DeselectOthers();
        } else if (option->IsUp() && option->GetId() == selected_) {
            option->SetDown();
        }
    }
    return answer;
}

int CNewRadioButton::Draw(CImage* destination)
{
    PlaceButtons(0, 0);
    for (CTQMenuBtn* option : options_) {
        option->SetSurface(destination);
    }
    buttons_.Draw(0);
    PlaceButtons(x_, y_);
    return 0;
}

void CNewRadioButton::PlaceButtons(std::int32_t x, std::int32_t y)
{
    for (CTQMenuBtn* option : options_) {
        option->SetPosition(x + option->GetOffsetX(), y + option->GetOffsetY());
    }
}

CTQMenuBtn* CNewRadioButton::AddButton(const char* file, std::int32_t id, bool lighted)
{
    constexpr std::int32_t kNoHotkey = -1;
    CTQMenuBtn* option = lighted ? new CTQLightedMenuButton(file, id, kNoHotkey) : new CTQMenuBtn(file, id, kNoHotkey);
    option->SetSurface(surface_);
    buttons_.Append(option);
    options_.push_back(option);
    return option;
}

void CNewRadioButton::SetSurface(CImage* surface)
{
    for (CTQMenuBtn* option : options_) {
        option->SetSurface(surface);
    }
    surface_ = surface;
}

void CNewRadioButton::Select(std::int32_t id)
{
    selected_ = id;
    for (CTQMenuBtn* option : options_) {
        if (option->GetId() == id) {
            option->SetDown();
        } else {
            option->SetUp();
        }
    }
}

void CNewRadioButton::DeselectOthers()
{
    for (CTQMenuBtn* option : options_) {
        if (option->GetId() != selected_) {
            option->SetUp();
        }
    }
}
