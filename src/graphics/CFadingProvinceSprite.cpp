/** @file CFadingProvinceSprite.cpp The fading copy of a deleted army's figure: its ticks, its opacity and its end. */
#include "graphics/CFadingProvinceSprite.h"

#include "events/ClockEvents.h"
#include "events/EventTypes.h"
#include "graphics/CDisplayList.h"
#include "graphics/CSprite.h"

#include <algorithm>
#include <vector>

namespace {

/// The copies still fading, oldest first, so that a game's end can take them all.
std::vector<CFadingProvinceSprite*>& Fading()
{
    // Shared by the constructor, which appends, the destructor, which erases, and DeleteAll, which
    // empties it. The pointers do not own the copies.
    static std::vector<CFadingProvinceSprite*> fading;
    return fading;
}

} // namespace

CFadingProvinceSprite::CFadingProvinceSprite(const UnitFigure& figure, std::int32_t province)
    : CProvinceSprite(province)
{
    SetKey(figure.GetKeyPart(kCulture), figure.GetKeyPart(kKind), figure.GetKeyPart(kAction),
           figure.GetKeyPart(kDirection), figure.GetKeyPart(kVariant));
    const CPoint at = figure.GetPosition();
    SetPosition(at.x, at.y);
    // Frozen where it stood.
    GetSprite().RestartAnimation(0);
    Fading().push_back(this);
}

CFadingProvinceSprite::~CFadingProvinceSprite()
{
    // Erasing here keeps the register right whether the display list or DeleteAll deletes the
    // copy.
    auto& fading = Fading();
    fading.erase(std::remove(fading.begin(), fading.end(), this), fading.end());
}

int CFadingProvinceSprite::HandleEvent(CTQEvent* event)
{
    if (event->GetType() == CTQEVT_TICK_ANIMATIONS) {
        elapsed_ += static_cast<std::int32_t>(CTQAnimTickEvent(*event).Get(CTQAnimTickEventData::ticks));
        // With 180 ticks and 32 as opaque, 90 elapsed ticks give 16 and leave opacity 16; 5 give
        // 0.89, cut to 0, so the copy is still opaque. A late tick at 200 gives 35, and the clamp
        // holds the result at 0.
        const float faded = static_cast<float>(elapsed_) * static_cast<float>(CSprite::kOpaque) /
                            static_cast<float>(duration_);
        GetSprite().SetOpacity(std::clamp(CSprite::kOpaque - static_cast<std::int32_t>(faded), 0, CSprite::kOpaque));
        if (elapsed_ >= duration_) {
            return kTakenDelete;
        }
    }
    return CProvinceSprite::HandleEvent(event);
}

int CFadingProvinceSprite::Draw(std::int32_t pass)
{
    // Only the drawing stops; ticks go on counting, so a copy lit again later shows further faded.
    if (!IsProvinceLit()) {
        return 0;
    }
    return CProvinceSprite::Draw(pass);
}

void CFadingProvinceSprite::Fade(const UnitFigure& figure, std::int32_t province)
{
    CDisplayList* list = GetDisplayList();
    if (list == nullptr) {
        return;
    }
    // The pass has to be 0, because the display list offers events to that pass alone and the copy
    // fades by them.
    list->Add(new CFadingProvinceSprite(figure, province), kLayer, kPass);
}

void CFadingProvinceSprite::DeleteAll()
{
    CDisplayList* list = GetDisplayList();
    while (!Fading().empty()) {
        // The destructor takes the copy out of the register, which is what moves this loop on to
        // the next one.
        CFadingProvinceSprite* sprite = Fading().front();
        if (list != nullptr) {
            list->Remove(sprite);
        }
        delete sprite;
    }
}
