/** @file CClaimIconBoxEntry.cpp A claim in an overlap box. */
#include "widgets/CClaimIconBoxEntry.h"

#include "data/CNewText.h"
#include "data/FormatText.h"
#include "graphics/CImageNode.h"
#include "graphics/CPortrait.h"
#include "realm/CCharacter.h"
#include "realm/CClaim.h"
#include "realm/CTitle.h"
#include "widgets/CCoatOfArms.h"
#include "widgets/ClaimSubject.h"

#include <string>

namespace {

constexpr std::int32_t kDepth = 16;

/// Callers copy a tooltip at once, so the entries share one text.
std::string& TooltipText()
{
    static std::string text;
    return text;
}

/// Draws the part into the picture at the point, within the picture whatever the
/// screen's size.
void DrawOnto(CSprite& part, CImageNode& picture, std::int32_t x, std::int32_t y)
{
    part.SetSurface(&picture);
    part.SetClip(0, 0, picture.GetWidth(), picture.GetHeight());
    part.SetPosition(x, y);
    part.Draw(0);
}

} // namespace

CClaimIconBoxEntry::CClaimIconBoxEntry(CTQID claimId) : claimId_(claimId)
{
    const ClaimSubject subject(claimId);
    const std::unique_ptr<CPortrait> portrait = subject.MakePortrait();
    const std::unique_ptr<CCoatOfArms> arms = subject.MakeArms();
    if (arms == nullptr) {
        return;
    }
    const std::int32_t halfWidth = portrait != nullptr ? portrait->GetWidth() / 2 : 0;
    const std::int32_t halfHeight = portrait != nullptr ? portrait->GetHeight() / 2 : 0;
    picture_ = std::make_unique<CSprite>(arms->GetWidth() + halfWidth, arms->GetHeight() + halfHeight, kDepth);
    CImageNode* image = picture_->GetImage();
    if (image == nullptr) {
        return;
    }
    if (portrait != nullptr) {
        DrawOnto(*portrait, *image, 0, 0);
    }
    DrawOnto(*arms, *image, halfWidth, halfHeight);
}

CClaimIconBoxEntry::~CClaimIconBoxEntry() = default;

const char* CClaimIconBoxEntry::GetTooltip(CPoint)
{
    const ClaimSubject subject(claimId_);
    const CTitle* title = subject.claim != nullptr ? subject.claim->GetTitle() : nullptr;
    if (title == nullptr || subject.holder == nullptr) {
        return nullptr;
    }
    const std::string holder = subject.holder->GetFullName();
    // Copied into the one text rather than moved, so that it keeps its storage while
    // the new text fits and a caller's pointer reads the new text, not freed memory.
    const std::string text = FormatText(LookupText("CLAIM_INFO_IRO"), title->GetName(), holder.c_str());
    TooltipText().assign(text);
    return TooltipText().c_str();
}

CList<CBoxEntry*> MakeClaimIconBoxEntries(const CCharacter& character)
{
    CList<CBoxEntry*> entries;
    for (const CTQID id : character.GetClaims()) {
        if (const CClaim* claim = GetClaimById(id)) {
            entries.AddTail(new CClaimIconBoxEntry(claim->GetId()));
        }
    }
    return entries;
}
