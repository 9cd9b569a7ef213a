/** @file CInterfaceWindow.cpp The framed message box with a column of part buttons. */
#include "widgets/CInterfaceWindow.h"

#include "widgets/CTQBtn.h"

// Puts a column of owned buttons in front of a message box's own input. An event goes to
// PreHandleEvent, then to the parts in order, and reaches the base only while the answer stays 0.
// Input and tooltips use the box's screen position, whereas Draw uses 0, 0 on the box's surface,
// so each path sets the parts' parent offset again.
CInterfaceWindow::CInterfaceWindow(std::int32_t owner, std::int32_t country) : CNiceMsgBoxBase(country), owner_(owner)
{
}

CInterfaceWindow::~CInterfaceWindow() = default;

int CInterfaceWindow::PreHandleEvent(CTQEvent*)
{
    return 0;
}

void CInterfaceWindow::BeforeDraw() {}

int CInterfaceWindow::OnButton(std::int32_t)
{
    return 0;
}

bool CInterfaceWindow::IsPartDisabled(std::int32_t)
{
    return false;
}

const char* CInterfaceWindow::GetOptionText(std::int32_t)
{
    return nullptr;
}

std::int32_t CInterfaceWindow::GetPartsHeight()
{
    std::int32_t height = 0;
    for (const auto& part : parts_) {
        // Three parts 20 high give 3 * (20 + 4) = 72, the last one's gap included, and GetHeight
        // then gives 192.
        height += part->GetHeight() + kPartGap;
    }
    return height;
}

std::int32_t CInterfaceWindow::GetHeight()
{
    return GetPartsHeight() + kFrameHeight;
}

void CInterfaceWindow::AddPart(CTQBtn* part)
{
    part->SetWholeBox(true);
    parts_.emplace_back(part);
}

int CInterfaceWindow::HandleEvent(CTQEvent* event)
{
    int answer = PreHandleEvent(event);
    for (const auto& part : parts_) {
        if (answer != 0) {
            break;
        }
        part->SetParentOffset(GetX(), GetY());
        part->Enable();
        if (IsPartDisabled(part->GetId())) {
            part->Disable();
        }
        answer = part->HandleEvent(event);
        if (part->WasReleased()) {
            // OnButton's answer replaces the part's own, so a 0 lets the event go on to the next
            // parts. It runs inside the loop over parts_, so an override must not add parts.
            answer = OnButton(part->GetId());
        }
    }
    return answer != 0 ? answer : CNiceMsgBoxBase::HandleEvent(event);
}

int CInterfaceWindow::Draw(std::int32_t pass)
{
    for (const auto& part : parts_) {
        part->SetParentOffset(0, 0);
        part->SetSurface(GetSurface());
        part->Draw(pass);
    }
    BeforeDraw();
    return CWindow::Draw(pass);
}

const char* CInterfaceWindow::GetTooltip(CPoint point)
{
    for (const auto& part : parts_) {
        // The point is the screen's: drawing left the parts placed on the box's picture.
        part->SetParentOffset(GetX(), GetY());
        if (part->HitTest(point.x, point.y) != 0) {
            // With the default GetOptionText a part that is hit gives null, not the empty text of
            // a miss.
            return GetOptionText(part->GetId());
        }
    }
    return "";
}
