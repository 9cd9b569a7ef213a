/** @file CFrontendInfo.cpp The chosen country's panel: what the header says of its ruler, and the map around its capital. */
#include "frontend/CFrontendInfo.h"

#include "core/TagTable.h"
#include "countries/CTQCountry.h"
#include "data/CNewText.h"
#include "data/Keywords.h"
#include "drawing/CVideo.h"
#include "graphics/CDrawable.h"
#include "graphics/CPortrait.h"
#include "graphics/CSprite.h"
#include "graphics/MapModes.h"
#include "scenario/CTQScenarioInformation.h"
#include "widgets/CCoatOfArms.h"
#include "widgets/CNewListBox.h"
#include "world/CGameMap.h"
#include "world/MapDisplay.h"
#include "world/MapLoader.h"

namespace {

/// The ruler's words of a rank: a woman's, a man's.
struct SRankWords {
    const char* female;
    const char* male;
};

constexpr SRankWords kCountWords = {"TIER_COUNTESS", "TIER_COUNT"};
constexpr SRankWords kDukeWords = {"TIER_DUCHESS", "TIER_DUKE"};
constexpr SRankWords kKingWords = {"TIER_QUEEN", "TIER_KING"};

/// The portrait's frame of the ruler's highest rank.
std::int32_t FramePart(std::uint32_t tier)
{
    // kFrameCount is the frame of a count, not a number of frames. A tier outside these three
    // gives -1, on which the constructor sets no frame part.
    switch (tier) {
    case kw_county:
        return CPortrait::kFrameCount;
    case kw_duchy:
        return CPortrait::kFrameDuke;
    case kw_kingdom:
        return CPortrait::kFrameKing;
    default:
        return -1;
    }
}

std::int32_t CultureOf(std::int32_t titleId)
{
    // An id without a tag entry gets culture 0, so the arms and the portrait can still be made.
    const CTagEntry* entry = GetTagEntry(titleId);
    return entry != nullptr ? static_cast<std::int32_t>(entry->culture) : 0;
}

/// Each rank's words once, before the first of its titles; the titles in the header's order.
std::string MakeTitleLine(const CTQSelectableNation& nation)
{
    const bool female = nation.GetGender() != 0;
    bool county = false;
    bool duchy = false;
    bool kingdom = false;
    std::string line;
    const auto addWords = [&](const SRankWords& words) {
        line += LookupText(female ? words.female : words.male);
        line += ' ';
        line += LookupText("TIER_OF");
        line += ' ';
    };
    const std::vector<int>& titles = nation.GetTitles();
    // A man with counties A and B and duchy C gets the count's words, "A, B, ", the duke's words
    // and "C". The flags are kept per rank, so a county listed after a duchy does not repeat the
    // count's words.
    for (std::size_t k = 0; k < titles.size(); ++k) {
        const int title = titles[k];
        if (IsCountyId(title)) {
            if (!county) {
                addWords(kCountWords);
                county = true;
            }
        } else if (IsDuchyId(title)) {
            if (!duchy) {
                addWords(kDukeWords);
                duchy = true;
            }
        } else if (!kingdom) {
            // An id that is neither county nor duchy is treated as a kingdom.
            addWords(kKingWords);
            kingdom = true;
        }
        line += GetIdName(title);
        if (k + 1 < titles.size()) {
            line += ", ";
        }
    }
    return line;
}

} // namespace

CFrontendInfo::CFrontendInfo(const CTQScenarioInformation* scenario, std::int32_t slot)
    : scenario_(scenario), slot_(slot)
{
    const CTQSelectableNation* nation = scenario_ != nullptr ? scenario_->GetNation(slot_) : nullptr;
    // A slot the header offers no nation for shows the slot's arms and a default face.
    const CTQSelectableNation fallback(slot_);
    // The reference binds to the header's nation or to the local fallback, so the fallback has to
    // stay in scope until the constructor ends.
    const CTQSelectableNation& record = nation != nullptr ? *nation : fallback;
    const std::int32_t titleId = record.GetCountry();
    const std::int32_t culture = CultureOf(titleId);

    arms_ = std::make_unique<CCoatOfArms>(titleId, culture, 0);
    arms_->SetZoom(0);
    portrait_ = std::make_unique<CPortrait>(record.GetDna(), static_cast<std::uint32_t>(record.GetGender()), culture);
    if (const std::int32_t part = FramePart(record.GetType()); part >= 0) {
        portrait_->SetPart(part, 1);
    }

    titleLine_ = MakeTitleLine(record);
    titleBox_ = std::make_unique<CNewListBox>(kTitlesWidth, kTitlesHeight, 0, 0);
    titleBox_->SetColour(CVideo::MakeColor(255, 255, 255));
    titleBox_->AddText(titleLine_.c_str());

    frame_ = std::make_unique<CSprite>(kFrameFile);
    frame_->SetPosition(kMapLeft, kMapTop);

    if (CGameMap* map = GetGameMap()) {
        // The map takes the far corner of its rectangle where a size would stand.
        const CPoint position{kMapLeft, kMapTop};
        const CPoint farCorner{kMapRight, kMapBottom};
        map->ResetMap(&position, &farCorner);
    }
    // Rectangle, mode, zoom and centre are state of the one game map, not of this panel, so a new
    // panel sets them all again. The map is invalidated last, once they are all in place.
    SetMapMode(slot_, kMapMode);
    CGameMapBase::SetMapZoom(kMapZoom);
    // Without a scenario the view centres on province 0.
    const std::int32_t capital = scenario_ != nullptr ? scenario_->GetCapital(slot_) : 0;
    const CProvince::Point centre = GetProvinceCenter(capital);
    CGameMapBase::CenterMapOn(centre.x, centre.y);
    InvalidateMap();
}

CFrontendInfo::~CFrontendInfo() = default;

int CFrontendInfo::HandleEvent(CTQEvent* event)
{
    // Only the title box reacts; the map, the arms and the portrait get no events from the panel.
    return titleBox_->HandleEvent(event);
}

int CFrontendInfo::Draw(std::int32_t)
{
    // The cast gives null when there is no map or it is not drawable, and the panel is then drawn
    // without it.
    if (auto* map = dynamic_cast<CDrawable*>(GetGameMap())) {
        // The map is drawn with its passes 0 and 2 in one go, whatever pass the page asks for. The
        // frame comes after it, so that it lies over the map's edge.
        map->Draw(0);
        map->Draw(2);
    }
    frame_->Draw(0);
    arms_->SetPosition(kArmsX, kArmsY);
    arms_->Draw(0);
    portrait_->SetPosition(kPortraitX, kPortraitY);
    portrait_->Draw(0);
    titleBox_->SetPosition(kTitlesX, kTitlesY);
    titleBox_->Draw(0);
    return 0;
}
