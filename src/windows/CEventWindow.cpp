/** @file CEventWindow.cpp The window of a database game event: its layout, its options and the choice. */
#include "windows/CEventWindow.h"

#include "script/CTQGameEvent.h"

CEventWindow::CEventWindow(CTQGameEvent* event) : CInterfaceWindow(0, -1), event_(event) {}

CEventWindow::~CEventWindow() = default;

void CEventWindow::Build() {}

int CEventWindow::HandleEvent(CTQEvent* event)
{
    return CInterfaceWindow::HandleEvent(event);
}

int CEventWindow::OnButton(std::int32_t)
{
    return 0;
}

bool CEventWindow::IsPartDisabled(std::int32_t)
{
    return false;
}

const char* CEventWindow::GetOptionText(std::int32_t)
{
    return optionText_.c_str();
}
