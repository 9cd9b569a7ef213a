/** @file CRadioListBoxEntry.h A row of the realm window's radio lists: its background by group, its mark and mini seal, and the colour of its content. */
#pragma once

#include "graphics/CSprite.h"
#include "widgets/CNewListBoxEntry.h"

#include <cstdint>

class CFont;
class CImage;
class CTQCountry;
class CTQPlayer;

/// One row of a CRadioListBox, 160 x 12: a background whose picture alternates with the
/// parity of the row's group, and the content the kind of row draws over it. The row
/// looks the country up through the player at every draw.
class CRadioListBoxEntry : public CNewListBoxEntry {
public:
    static constexpr std::int32_t kWidth = 160;
    static constexpr std::int32_t kHeight = 12;

    /// A row of the group standing for the value; the player is asked for the country.
    CRadioListBoxEntry(CTQPlayer& player, std::int32_t group, std::int32_t value);
    ~CRadioListBoxEntry() override;

    /// The background at the row's place, then the content in the row's colour. 0.
    int Draw(std::int32_t pass) override;
    std::int32_t GetHeight() const override;
    std::int32_t GetWidth() const override;
    /// The row's content at (x, y): what it shows of the country, in the font and colour.
    virtual void DrawContent(CImage* surface, std::int32_t x, std::int32_t y, const CTQCountry& country, CFont* font,
                             std::uint16_t colour) = 0;

    std::int32_t GetGroup() const { return group_; }
    std::int32_t GetValue() const { return value_; }
    bool IsMarked() const { return mark_ != 0; }
    void SetMarked(bool marked) { mark_ = marked ? 1 : 0; }
    /// The colour of the content: the hovered row's, else the marked row's, else the plain.
    std::uint16_t GetContentColour() const;

protected:
    CSprite& GetMiniSeal() { return miniSeal_; }

private:
    CTQPlayer& player_;
    std::int32_t group_;
    std::int32_t value_;
    std::int32_t mark_ = 0;
    CSprite background_;
    CSprite miniSeal_;
};
