/** @file CNewListBoxEntry.h The base of every row of a new list box: where the box placed it, whether the pointer is over it, one word for its owner. */
#pragma once

#include "graphics/CDrawable.h"

#include <cstdint>

class CImage;

/// A row of a CNewListBox. The box places it before it draws or hands it an event; the
/// row kinds (text lines, dividers, the game's own rows) give it its size and looks. Its
/// selected mark means the pointer is over it: the box renews it every frame. Every kind
/// must be at least one pixel high, or paging through its box would never advance.
class CNewListBoxEntry : public CDrawable {
public:
    /// At (0, 0) on the screen's surface, not selected, data 0. The colour is left to
    /// the kind that derives from it.
    CNewListBoxEntry();
    ~CNewListBoxEntry() override;

    /// 0: the base takes nothing.
    int HandleEvent(CTQEvent* event) override;
    /// The base draws nothing.
    int Draw(std::int32_t pass) override;

    /// Nothing in the base.
    virtual void SetHeight(std::int32_t height);
    /// 0 in the base.
    virtual std::int32_t GetHeight() const;
    /// 0 in the base.
    virtual std::int32_t GetWidth() const;
    /// The pointer is over it; the box's width is for kinds as wide as their box.
    virtual void Select(std::int32_t boxWidth);
    virtual void Deselect();
    virtual bool IsSelected() const;
    /// Strictly inside: the entry's own top row and left column do not hit.
    virtual bool HitTest(std::int32_t x, std::int32_t y) const;
    virtual std::uint32_t GetData() const;
    virtual void SetData(std::uint32_t data);
    virtual void SetPosition(std::int32_t x, std::int32_t y);

    std::int32_t GetX() const { return x_; }
    std::int32_t GetY() const { return y_; }
    std::uint16_t GetColour() const { return colour_; }
    void SetColour(std::uint16_t colour) { colour_ = colour; }
    CImage* GetSurface() const { return surface_; }
    void SetSurface(CImage* surface) { surface_ = surface; }

protected:
    std::uint16_t colour_ = 0;
    std::int32_t x_ = 0;
    std::int32_t y_ = 0;
    CImage* surface_ = nullptr;
    std::int32_t selected_ = 0;
    std::uint32_t data_ = 0;
};
