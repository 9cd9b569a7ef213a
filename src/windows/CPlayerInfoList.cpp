/** @file CPlayerInfoList.cpp The widgets' list: its sweep, its drawing and its add operations. */
#include "windows/CPlayerInfoList.h"

#include "graphics/CDisplayList.h"
#include "windows/CPlayerInfo.h"
#include "windows/CPlayerInfoArrow.h"
#include "windows/CPlayerInfoBlip.h"
#include "windows/CPlayerInfoMessage.h"
#include "windows/CPlayerInfoTimer.h"

#include <memory>

namespace {

constexpr std::int32_t kLayer = 3000;
constexpr std::int32_t kPass = 0;

// Sole owner of the list. GetPlayerInfoList hands out the bare pointer, which must not be kept
// past DeletePlayerInfoList or a second CreatePlayerInfoList.
std::unique_ptr<CPlayerInfoList> g_list;

/// Appends the widget to the list; without a list it goes at once.
void Append(std::unique_ptr<CPlayerInfo> widget)
{
    if (g_list != nullptr) {
        // The list stores plain pointers, so release hands the widget over; the sweep in
        // HandleEvent or the list's destructor deletes it later.
        g_list->AddTail(widget.release());
    }
}

/// That many 30-day months from today, or, with the flag set, today itself.
CDate OffsetOf(std::int32_t months, std::uint32_t flag)
{
    CDate offset;
    // A set flag wins over the count: months 6 with flag 1 still gives today.
    if (flag == 0) {
        offset.AddMonths(months);
    }
    return offset;
}

} // namespace

CPlayerInfoList::CPlayerInfoList()
{
    SetName("d");
}

CPlayerInfoList::~CPlayerInfoList()
{
    // Off the display list before any widget is freed, so that no drawing or event can reach a
    // list half taken down.
    if (CDisplayList* display = GetDisplayList()) {
        display->Remove(this);
    }
    // Deleting the data leaves the node whole, so node->next can still be read; RemoveAll then
    // drops the nodes with their stale pointers.
    for (auto* node = GetHead(); node != nullptr; node = node->next) {
        delete node->data;
    }
    RemoveAll();
}

int CPlayerInfoList::HandleEvent(CTQEvent* event)
{
    // Locked: a widget removed in the walk is only marked, and freed at the end.
    Lock();
    for (auto* node = GetHead(); node != nullptr; node = node->next) {
        CPlayerInfo* widget = node->data;
        // A node marked deleted stays linked until the unlock and may already hold a null widget,
        // so it is passed over before the widget is used.
        if (node->deleted != 0) {
            continue;
        }
        // Just the answer 1 means expired. A notice whose box answers 3, say, stays in the list.
        const bool expired =
            widget->IsOwnerControlled() ? widget->IsRemoveRequested() : widget->HandleEvent(event) == 1;
        if (expired) {
            // Marked first, so that a walk begun from the widget's destructor skips this node. The
            // pointer is cleared after the delete, while the node itself lasts until Unlock and
            // still leads to the next one.
            RemoveNode(Position(node));
            delete widget;
            node->data = nullptr;
        }
    }
    Unlock();
    return 0;
}

int CPlayerInfoList::Draw(std::int32_t pass)
{
    for (auto* node = GetHead(); node != nullptr; node = node->next) {
        // The same mark guards the drawing: a removed node's widget may be null.
        if (node->deleted == 0) {
            node->data->Draw(pass);
        }
    }
    return 0;
}

void CreatePlayerInfoList()
{
    // Called again, this builds the new list first and then destroys the old one, which takes
    // itself off the display list along with its widgets.
    g_list = std::make_unique<CPlayerInfoList>();
    if (CDisplayList* display = GetDisplayList()) {
        display->Add(g_list.get(), kLayer, kPass);
    }
}

void DeletePlayerInfoList()
{
    // The pointer is already null while the list's destructor runs, so a widget added from there
    // is freed at once by Append.
    g_list.reset();
}

CPlayerInfoList* GetPlayerInfoList()
{
    return g_list.get();
}

void AddPlayerInfoMessage(const char* text, std::int32_t months, std::uint32_t flag)
{
    Append(std::make_unique<CPlayerInfoMessage>(text, flag, OffsetOf(months, flag)));
}

void AddPlayerInfoButtonArrow(std::int32_t button)
{
    Append(std::make_unique<CPlayerInfoArrow>(button, nullptr));
}

void AddPlayerInfoArrow(std::int32_t province, std::int32_t months, std::uint32_t flag)
{
    Append(std::make_unique<CPlayerInfoArrow>(province, flag, OffsetOf(months, flag)));
}

void AddPlayerInfoLabelledArrow(std::int32_t province, const char* label, std::int32_t months, std::uint32_t flag)
{
    Append(std::make_unique<CPlayerInfoArrow>(province, label, flag, false, OffsetOf(months, flag)));
}

void AddPlayerInfoTimer(std::int32_t seconds, const char* text)
{
    // The end is fixed now, in total ticks; the sweep deletes the timer at the first event at or
    // after it, even during a pause.
    Append(std::make_unique<CPlayerInfoTimer>(seconds, text));
}

void AddPlayerInfoBlip(std::int32_t province, std::int32_t seconds)
{
    // A negative count acts like zero: the blip sets an end tick only for seconds above zero.
    Append(std::make_unique<CPlayerInfoBlip>(province, seconds));
}
