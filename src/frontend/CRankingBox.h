/** @file CRankingBox.h The end box's and the information box's common part: the ranking of the leading countries under the texts. */
#pragma once

#include "frontend/CBoxWindow.h"

#include <cstdint>
#include <memory>
#include <vector>

/// A box of the running game that ranks the first eight countries by realm power, and
/// the local player's ninth when he is not among them. It stands centred on the screen
/// right of the 244-pixel panel.
class CRankingBox : public CBoxWindow {
public:
    static constexpr std::int32_t kLeadingRows = 8;
    static constexpr std::int32_t kPanelWidth = 244;
    static constexpr std::int32_t kRowHeight = 30;

    ~CRankingBox() override;

    /// The rows, the picture sized to the texts but the header and the rows, the texts
    /// and arms on it; the box joins the interface's windows.
    void Build() override;
    /// The kept picture back when there is one, the button, then the ranking, then the
    /// window.
    int Draw(std::int32_t pass) override;

    CNewListBox* GetRankingList() const { return ranking_.get(); }
    std::int32_t GetRankingY() const { return rankingY_; }

protected:
    /// listGap is the room under the ranking list, above the window's lower edge; a box that draws the list over what
    /// was there keeps its picture from before the list.
    CRankingBox(std::int32_t owner, const TextStyles& styles, std::int32_t listGap, bool keepsPicture);

    /// The button's press (true), or the event handed to the ranking list and then to
    /// the window: their answer in `answer`.
    bool HandleBoxEvent(CTQEvent* event, int& answer);

private:
    /// The country numbers of the rows.
    static std::vector<std::int32_t> RankedCountries(std::int32_t local);

    std::unique_ptr<CNewListBox> ranking_;
    std::int32_t rankingY_ = 0;
    std::int32_t listGap_;
    bool keepsPicture_;
    std::vector<std::uint8_t> keptPicture_;
};
