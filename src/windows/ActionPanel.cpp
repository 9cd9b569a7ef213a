/** @file ActionPanel.cpp What the action panels share. */
#include "windows/ActionPanel.h"

#include "countries/CTQCountry.h"
#include "realm/TitleTable.h"
#include "widgets/CCharacterListBoxEntry.h"
#include "widgets/CNewListBox.h"
#include "windows/CTQPlayer.h"
#include "windows/CTitleEntry.h"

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

void DrawCandidates(CNewListBox* list, std::int32_t x, std::int32_t y, CImage* surface)
{
    if (list != nullptr) {
        list->SetSurface(surface);
        list->SetPosition(x, y);
        list->Draw(0);
    }
}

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

CCharacter* CharacterOfRow(const CNewListBoxEntry* row)
{
    return row != nullptr ? static_cast<const CCharacterListBoxEntry*>(row)->GetCharacter() : nullptr;
}

CTitle* TitleOfRow(const CNewListBoxEntry* row)
{
    return row != nullptr ? GetTitleById(static_cast<const CTitleEntry*>(row)->GetTitleId()) : nullptr;
}
