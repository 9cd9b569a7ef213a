/** @file CAction.cpp The actions' base: name, icon and plate, never available, with nothing to say. */
#include "windows/CAction.h"

#include "graphics/CSprite.h"

#include <utility>

namespace {

/// The sprite at the point on the surface.
void DrawSpriteOn(CSprite& sprite, std::int32_t x, std::int32_t y, CImage* surface)
{
    sprite.SetSurface(surface);
    sprite.SetPosition(x, y);
    sprite.Draw(0);
}

} // namespace

// Only the name's pointer is kept, so the text must outlive the action.
CAction::CAction(const char* name, const char* iconFile, const char* plateFile)
    : icon_(std::make_unique<CSprite>(iconFile)), name_(name), plate_(std::make_unique<CSprite>(plateFile))
{
}

// Defined here because the header only declares CSprite, and the sprite pointers need the full
// type to delete it.
CAction::~CAction() = default;

const char* CAction::GetName() const
{
    return name_;
}

void CAction::RebuildCandidates()
{
}

void CAction::OnDeselect()
{
}

void CAction::Draw(std::int32_t x, std::int32_t y, CImage* surface)
{
    DrawSpriteOn(*icon_, x + 8, y + 36, surface);
    DrawSpriteOn(*plate_, x, y + 348, surface);
}

int CAction::HandleInput(CTQEvent*)
{
    return 0;
}

bool CAction::CanPerform()
{
    // The base does not hold the seal back; what keeps it from being performed is IsAvailable,
    // since the list ignores a click on an unavailable row.
    return true;
}

bool CAction::IsAvailable()
{
    return false;
}

void CAction::Perform()
{
}

const char* CAction::GetCostText(std::int32_t, std::int32_t)
{
    return nullptr;
}

const char* CAction::GetDropDownText(std::int32_t, std::int32_t)
{
    return nullptr;
}

const char* CAction::GetTooltip(std::int32_t, std::int32_t)
{
    return nullptr;
}

const char* CAction::GetSealTooltip()
{
    return nullptr;
}

const char* CAction::GetSealDropDownText()
{
    return nullptr;
}

const char* CAction::Keep(std::string text)
{
    // Replaces the previous text, so a pointer handed out earlier must not be used after this. The
    // text comes by value, so it may be built from the old one.
    text_ = std::move(text);
    return text_.c_str();
}
