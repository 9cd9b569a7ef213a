/** @file TitleCandidateList.h The list of titles from which a title action's player picks one. */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class CCharacter;
class CImage;
class CNewListBox;
class CTQEvent;
class CTitle;

/// One row a title, each named as the viewer sees it. Rows keep the title's identity, so
/// a title gone meanwhile is simply no selection. No list until the first rebuild.
class TitleCandidateList {
public:
    static constexpr std::int32_t kWidth = 200;
    static constexpr std::int32_t kHeight = 180;

    TitleCandidateList();
    ~TitleCandidateList();
    TitleCandidateList(const TitleCandidateList&) = delete;
    TitleCandidateList& operator=(const TitleCandidateList&) = delete;

    /// A new list of the titles in their order; empty without a viewer.
    void Rebuild(const std::vector<CTitle*>& titles, const CCharacter* viewer);
    /// The title of the clicked row; null without one or once the title is gone.
    CTitle* GetSelected() const;
    /// The title of the first row under the point; null when none is or it is gone.
    CTitle* GetTitleAt(std::int32_t x, std::int32_t y) const;
    /// The list at the point on the surface.
    void Draw(std::int32_t x, std::int32_t y, CImage* surface);
    /// The list's answer; 0 without a list.
    int HandleInput(CTQEvent* event);

    CNewListBox* GetList() const { return list_.get(); }

private:
    std::unique_ptr<CNewListBox> list_;
};

/// A copy of the character's titles in their order; empty for null.
std::vector<CTitle*> TitlesOf(CCharacter* character);
