/** @file CPortrait.h A character's picture: a face composed from his genes, or a generic one, under overlays for his rank and state. */
#pragma once

#include "core/CRef.h"
#include "widgets/CTQLightedButton.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class CCharacter;
class CImage;

/// A 128 x 128 button showing a character. An adult's face is composed once, when the
/// portrait is made, from the strips of face parts that his genes select; children and
/// the two reserved characters show generic pictures. The overlays are pictures of the
/// portrait's own size drawn over it: frames for the highest rank, marks for the pope,
/// pregnancy, a council seat and battle outcomes.
class CPortrait : public CTQLightedButton {
public:
    enum Overlay : std::int32_t {
        kBattleWithdrawn,
        kBattleRouted,
        kFrameNoTitle,
        kFrameCount,
        kFrameDuke,
        kFrameKing,
        kPapalController,
        kPregnant,
        kPositionMarshal,
        kPositionChancellor,
        kPositionBishop,
        kPositionSteward,
        kPositionSpymaster,
        kOverlayCount,
    };

    /// The portrait of the character, with the overlays his title, office and state call for.
    explicit CPortrait(CCharacter& character);
    /// A face composed from the genes for no character, every overlay hidden.
    CPortrait(const char* genes, std::uint32_t sex, std::int32_t culture);

    /// A dead character's portrait darkens to half brightness for good; the overlays
    /// keep their own. Answers what the portrait itself answered.
    int Draw(std::int32_t pass) override;
    void SetPosition(std::int32_t x, std::int32_t y) override;
    void Move(std::int32_t dx, std::int32_t dy) override;
    /// A shown overlay that is hit, else the portrait itself.
    int HitTest(std::int32_t x, std::int32_t y) override;
    int SetSurface(CImage* surface) override;
    void SetZoom(std::int32_t zoom) override;

    /// Shows (non-zero) or hides overlay n; other numbers are ignored.
    void SetPart(std::int32_t n, std::int32_t value);
    bool IsPartShown(std::int32_t n) const;
    /// The character shown, while his id still resolves; null for a portrait of genes.
    CCharacter* GetCharacter() const;
    /// Empty without a character.
    virtual std::string GetCharacterName() const;
    /// Empty without a character.
    virtual std::string GetTooltipText() const;

private:
    /// Draws the face the genes select in the look of the sex and culture into the
    /// portrait's own picture.
    void Compose(const char* genes, std::uint32_t sex, std::int32_t culture);
    /// Draws the generic picture into the portrait's own picture.
    void DrawGeneric(std::int32_t which);
    /// Draws a strip's current frame into the portrait's own picture at its top left corner.
    void DrawIntoImage(CSprite& sheet);
    void CreateOverlays();
    void ShowOverlaysOf(CCharacter& character);

    CRef<CCharacter> character_;
    std::array<std::unique_ptr<CSprite>, kOverlayCount> overlays_;
    std::array<std::int32_t, kOverlayCount> shown_{};
};
