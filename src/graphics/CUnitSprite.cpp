/** @file CUnitSprite.cpp The unit figure: its key, its look from the set, its direction, animation and hit test. */
#include "graphics/CUnitSprite.h"

#include "data/CScriptReader.h"
#include "events/ClockEvents.h"
#include "events/EventTypes.h"
#include "network/CDirectPlay.h"
#include "platform/sound/CSimpleSound.h"
#include "world/CGameMapBase.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t kVariants = 5;

/// The looks read from the animation files, by the hash of their keys; a bucket's
/// later looks come first in a look-up, so the file read last wins a shared key.
struct SSpriteSet {
    std::vector<std::vector<std::unique_ptr<CUnitSprite>>> buckets{CUnitSprite::kBuckets};
    std::uint32_t count = 0;
};

// Null before the first figure and after FreeSpriteSet; look-ups then find nothing.
std::unique_ptr<SSpriteSet>& Set()
{
    static std::unique_ptr<SSpriteSet> set;
    return set;
}

std::int32_t g_live = 0;

// Different keys can share a bucket, so a look-up must still compare the whole key. The starting
// key (5, 0, 3, 10, 1) gives 5 + 0 + 96 + 1280 + 512 = 1893, which is bucket 360 modulo 511.
std::uint32_t HashOf(const SAnimationKey& key)
{
    const auto part = [](std::int32_t value) { return static_cast<std::uint32_t>(value); };
    return (part(key.kind) + part(key.culture) * 8U + part(key.action) * 32U + part(key.direction) * 128U +
            part(key.variant) * 512U) %
           CUnitSprite::kBuckets;
}

/// The variants come from a generator of the display's own, so that nothing the game
/// draws from its generators depends on what is shown.
std::minstd_rand& Variants()
{
    // Default-seeded, so each run draws the same sequence.
    static std::minstd_rand generator;
    return generator;
}

} // namespace

CUnitSprite::CUnitSprite()
{
    SetName("d");
    // Counted before the set is read: LoadSpriteSet makes figures itself, and they must find the
    // count above 1 or they would start another load.
    if (++g_live == 1) {
        Set() = std::make_unique<SSpriteSet>();
        LoadSpriteSet();
    }
    sprite_ = std::make_unique<CSpriteWorld>();
    Reselect();
    SoundIdle();
    // Looks are figures too, so during the long read of the animation files the sound and the
    // session get a turn with each file.
    if (CDirectPlay* session = GetDirectPlay()) {
        session->ServiceNetwork();
    }
}

CUnitSprite::~CUnitSprite()
{
    sprite_.reset();
    --g_live;
}

std::int32_t CUnitSprite::CountLive()
{
    return g_live;
}

void CUnitSprite::LoadSpriteSet()
{
    SSpriteSet* set = Set().get();
    if (set == nullptr) {
        return;
    }
    for (const std::string& name : ListAnimationFiles(kAnimationFolder)) {
        const std::string path = std::string(kAnimationFolder) + "/" + name;
        auto look = std::make_unique<CUnitSprite>();
        // The key goes in without a look-up, and before HashOf below, which picks the bucket from
        // it.
        look->StoreKey(ParseAnimationFileName(name));
        CScriptReader reader;
        reader.Open(path.c_str(), "r");
        CSpriteWorld& sprite = look->GetSprite();
        sprite.Read(reader);
        sprite.RestartAnimation(sprite.GetSpeed());
        reader.Close();
        set->buckets[HashOf(look->GetKey())].push_back(std::move(look));
        ++set->count;
    }
}

void CUnitSprite::FreeSpriteSet()
{
    // The looks go while the set still stands, so that none of them reads it anew.
    std::unique_ptr<SSpriteSet> set = std::move(Set());
    Set() = nullptr;
    if (set != nullptr) {
        for (auto& bucket : set->buckets) {
            bucket.clear();
        }
    }
}

// The pointer stays good until FreeSpriteSet, even when a bucket grows, because the buckets own
// the looks through pointers.
const CUnitSprite* CUnitSprite::FindTemplateSprite() const
{
    const SSpriteSet* set = Set().get();
    if (set == nullptr) {
        return nullptr;
    }
    const auto& bucket = set->buckets[HashOf(key_)];
    const auto found = std::find_if(bucket.rbegin(), bucket.rend(),
                                    [this](const std::unique_ptr<CUnitSprite>& look) { return look->key_ == key_; });
    return found != bucket.rend() ? found->get() : nullptr;
}

// Without a match the figure keeps its former picture while the key stays changed, so key and
// picture can differ.
void CUnitSprite::Reselect()
{
    if (const CUnitSprite* look = FindTemplateSprite()) {
        ApplyTemplate(*look);
    }
}

void CUnitSprite::ApplyTemplate(const CUnitSprite& look)
{
    const CSpriteWorld& from = look.GetSprite();
    sprite_->LoadImage(from.GetImageName());
    sprite_->SetFrameCount(from.GetFrameCount());
    sprite_->SetOrigin(from.GetOriginX(), from.GetOriginY());
    sprite_->SetSpeed(from.GetSpeed());
    // Only these two actions report the end of a cycle, which is what makes HandleEvent draw a new
    // variant.
    sprite_->SetReportFinished(key_.action == kIdle || key_.action == kFire);
    sprite_->SetFrame(0);
    sprite_->RestartAnimation(from.GetSpeed());
    sprite_->SetPalette(from.GetPalette());
    if (from.IsStatic()) {
        sprite_->MakeStatic();
    } else {
        sprite_->UseMapView();
    }
}

void CUnitSprite::SetKey(std::int32_t culture, std::int32_t kind, std::int32_t action, std::int32_t direction,
                         std::int32_t variant)
{
    // The parameters start with the culture, the key with the kind. All five parts change before
    // the single look-up, so no half-changed key can pick a look.
    key_ = {kind, culture, action, direction, variant};
    Reselect();
}

void CUnitSprite::SetKeyPart(int part, std::int32_t value)
{
    switch (part) {
    case kKind: key_.kind = value; break;
    case kCulture: key_.culture = value; break;
    case kAction: key_.action = value; break;
    case kDirection: key_.direction = value; break;
    case kVariant: key_.variant = value; break;
    default: return;
    }
    Reselect();
}

std::int32_t CUnitSprite::GetKeyPart(int part) const
{
    switch (part) {
    case kKind: return key_.kind;
    case kCulture: return key_.culture;
    case kAction: return key_.action;
    case kDirection: return key_.direction;
    case kVariant: return key_.variant;
    default: return 0;
    }
}

std::int32_t CUnitSprite::GetDirectionOf(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    // Map y grows downwards, so y1 - y2 makes the angle run counter-clockwise from east.
    float a = std::atan2(static_cast<float>(y1) - static_cast<float>(y2), static_cast<float>(x2) - static_cast<float>(x1));
    if (a < 0.0F) {
        a += 6.2831855F;
    }
    // The factor is 16 / (2 * pi), so v runs from 0 to 16 and each direction spans two units. A
    // step from (0, 0) to (10, -10) has v = 2 and gives 1, north-east; one to (0, 10) has v = 12
    // and gives 4, south.
    const float v = a * 2.546479F;
    if (v >= 1.0F && v <= 3.0F) {
        return 1;
    }
    if (v > 3.0F && v <= 5.0F) {
        return 0;
    }
    if (v > 5.0F && v <= 7.0F) {
        return 7;
    }
    if (v > 7.0F && v <= 9.0F) {
        return 6;
    }
    if (v > 9.0F && v <= 11.0F) {
        return 5;
    }
    if (v > 11.0F && v <= 13.0F) {
        return 4;
    }
    if (v > 13.0F && v <= 15.0F) {
        return 3;
    }
    // East straddles the wrap of the angle: v below 1 or above 15.
    return 2;
}

void CUnitSprite::SetPosition(std::int32_t x, std::int32_t y)
{
    sprite_->SetMapPosition(x, y);
}

CPoint CUnitSprite::GetPosition() const
{
    return sprite_->GetMapPosition();
}

std::int32_t CUnitSprite::GetHeight() const
{
    return sprite_->GetHeight();
}

int CUnitSprite::Draw(std::int32_t pass)
{
    return sprite_->Draw(pass);
}

int CUnitSprite::HandleEvent(CTQEvent* event)
{
    const int answer = sprite_->HandleEvent(event);
    // The sprite's report of a finished cycle ends here: the caller gets kNotTaken, and the figure
    // lives on with a new variant.
    if (answer != kTakenDelete) {
        return answer;
    }
    // The remainder 0..4 becomes 1..5. The same variant may come up again, and a variant without a
    // look leaves the old picture in place.
    key_.variant = static_cast<std::int32_t>(Variants()() % kVariants) + 1;
    Reselect();
    return kNotTaken;
}

bool CUnitSprite::HitTest(std::int32_t x, std::int32_t y)
{
    const std::int32_t width = sprite_->GetWidth();
    if (width <= kHitWidth) {
        return sprite_->HitTestMap(x, y, false) != 0;
    }
    const std::int32_t height = sprite_->GetHeight();
    // Also keeps the division by the height below from dividing by zero; the width is already
    // above 50 here.
    if (height <= 0) {
        return false;
    }
    const std::int32_t h = std::clamp(height, 1, kHitHeight);
    const CPoint map = sprite_->GetMapPosition();
    // The hot spot shrinks in proportion to the box. With a picture 100 x 140 and origin (60,
    // 120), ox = 3000 / 100 = 30 and oy = 6000 / 100 = 60 in the box of 50 x 70.
    const std::int32_t ox = (sprite_->GetOriginX() * 5000 / width) / 100;
    const std::int32_t oy = (h * sprite_->GetOriginY() * 100 / height) / 100;
    CPoint at;
    CGameMapBase::MapToScreen(map.x - ox, map.y - oy, at);
    const std::int32_t z = CGameMapBase::GetMapZoom();
    // The box is compared in screen pixels, halved for each zoom step: 50 x 70 becomes 25 x 35 at
    // zoom 1. The left and top edges count as hits, the right and bottom ones do not.
    return at.x <= x && x < at.x + (kHitWidth >> z) && at.y <= y && y < at.y + (h >> z);
}
