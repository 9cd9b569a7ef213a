/** @file ActionPanel.cpp What the action panels share. */
#include "windows/ActionPanel.h"

#include "countries/CTQCountry.h"
#include "widgets/CNewListBox.h"
#include "windows/CTQPlayer.h"

// Collects both sides of an order from the one local player and offers the two small helpers the
// action panels use to show text and find a row. The sides are filled in a chain, so a viewed
// ruler implies a viewed country, and that implies a local player. Without a local player all four
// stay null.
ActionSides GetActionSides()
{
    ActionSides sides;
    sides.local = GetLocalPlayer();
    if (sides.local == nullptr) {
        return sides;
    }
    sides.ourRuler = sides.local->GetRuler();
    sides.viewed = sides.local->GetViewedCountry();
    sides.viewedRuler = sides.viewed != nullptr ? sides.viewed->GetRuler() : nullptr;
    return sides;
}

void DrawActionText(const char* text, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                    std::uint16_t colour, bool centred, CImage* surface)
{
    CNewListBox box(width, height, 0, 0);
    box.SetSurface(surface);
    box.SetPosition(x, y);
    box.SetColour(colour);
    box.SetCentred(centred);
    box.SetInColour(false);
    box.AddText(text);
    box.Draw(0);
}

// Stops at the first hit, so of two overlapping rows the earlier one wins. The result is the
// list's own entry and lasts only as long as that row.
CNewListBoxEntry* FindEntryAt(const CNewListBox* list, std::int32_t x, std::int32_t y)
{
    if (list == nullptr) {
        return nullptr;
    }
    for (CNewListBoxEntry* entry : *list) {
        if (entry->HitTest(x, y)) {
            return entry;
        }
    }
    return nullptr;
}
