/** @file CInterface.cpp The interface's routing, draws, lists and cursors. */
#include "widgets/CInterface.h"

#include "graphics/CSprite.h"

namespace {
CInterface* g_interface = nullptr;
}

CInterface::CInterface() = default;
CInterface::~CInterface() = default;

int CInterface::HandleEvent(CTQEvent*) { return 0; }
int CInterface::Draw(std::int32_t) { return 0; }
int CInterface::HandleInput(CTQEvent*) { return 0; }
int CInterface::HandleChatInput(CTQEvent*) { return 0; }
void CInterface::LoadFrameBitmaps() {}
void CInterface::ReloadCursors() {}
void CInterface::SetCursor(std::int32_t) {}
void CInterface::AddWindow(CWindow*) {}
void CInterface::AddWindowFront(CWindow*) {}
void CInterface::RemoveWindow(CWindow*) {}
void CInterface::AddButton(CDrawable* button) { buttons_.Append(button); }
void CInterface::RemoveButton(CDrawable*) {}
void CInterface::AddInputable(CInputable* receiver) { receivers_.AddTail(receiver); }
void CInterface::RemoveInputable(CInputable* receiver) { receivers_.Remove(receiver); }
void CInterface::DeleteInputable(CInputable*) {}
std::int32_t CInterface::GetButtonIdAt(std::int32_t, std::int32_t) { return -1; }
const char* CInterface::GetWindowTooltipAt(const CPoint&) { return nullptr; }
const char* CInterface::GetWindowDropDownTextAt(const CPoint&) { return nullptr; }
bool CInterface::IsPointCovered(std::int32_t, std::int32_t) const { return false; }

CInterface* GetInterface() { return g_interface; }
CInterface* CreateInterface()
{
    if (g_interface == nullptr) {
        g_interface = new CInterface;
    }
    return g_interface;
}
void DeleteInterface()
{
    delete g_interface;
    g_interface = nullptr;
}
