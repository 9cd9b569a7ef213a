/** @file CStateSelection.cpp The map-mode history's caption button. */
#include "widgets/CStateSelection.h"

#include "graphics/CFontDB.h"

namespace {

constexpr std::int32_t kNoHotkey = -1;

} // namespace

CStateSelection::CStateSelection(const char* caption, std::uint32_t mapMode, const CTQID& selection)
    : CTQBtn(kPicture, caption, CFontDB::GetFont(GetFontDatabase(), kFont), 0, kNoHotkey), mapMode_(mapMode),
      selection_(selection)
{
}
