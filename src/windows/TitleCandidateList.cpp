/** @file TitleCandidateList.cpp The title actions' lists of titles. */
#include "windows/TitleCandidateList.h"

#include "realm/CCharacter.h"
#include "realm/TitleTable.h"
#include "widgets/CNewListBox.h"
#include "windows/CandidateRows.h"
#include "windows/CTitleEntry.h"

namespace {

// Rows hold a title id, not a pointer, so the title is looked up anew on each call; no row and an
// id that finds no title both come back as null.
CTitle* TitleOf(const CTitleEntry* row)
{
    return row != nullptr ? GetTitleById(row->GetTitleId()) : nullptr;
}

} // namespace

TitleCandidateList::TitleCandidateList() = default;

// Defaulted here rather than in the header, where CNewListBox is only declared: unique_ptr needs
// the full type to delete it.
TitleCandidateList::~TitleCandidateList() = default;

// Replaces the whole list, so an earlier click does not survive a rebuild. Titles are
// dereferenced, so the vector must hold no null.
void TitleCandidateList::Rebuild(const std::vector<CTitle*>& titles, const CCharacter* viewer)
{
    list_ = std::make_unique<CNewListBox>(kWidth, kHeight, 0, 0);
    if (viewer == nullptr) {
        return;
    }
    for (const CTitle* title : titles) {
        list_->AddEntry(new CTitleEntry(*title, *viewer));
    }
}

CTitle* TitleCandidateList::GetSelected() const
{
    return TitleOf(ClickedRow<CTitleEntry>(list_.get()));
}

CTitle* TitleCandidateList::GetTitleAt(std::int32_t x, std::int32_t y) const
{
    return TitleOf(RowAt<CTitleEntry>(list_.get(), x, y));
}

void TitleCandidateList::Draw(std::int32_t x, std::int32_t y, CImage* surface)
{
    DrawListAt(list_.get(), x, y, surface);
}

int TitleCandidateList::HandleInput(CTQEvent* event)
{
    return list_ != nullptr ? list_->HandleEvent(event) : 0;
}

// Being a copy, the result stays steady while the character's own titles change.
std::vector<CTitle*> TitlesOf(CCharacter* character)
{
    std::vector<CTitle*> titles;
    if (character != nullptr) {
        for (CTitle* title : character->GetTitles()) {
            titles.push_back(title);
        }
    }
    return titles;
}
