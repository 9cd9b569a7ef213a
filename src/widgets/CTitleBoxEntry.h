/** @file CTitleBoxEntry.h A title in an overlap box: its coat of arms, named by the title, that shows its realm when clicked. */
#pragma once

#include "widgets/CBoxEntry.h"

#include <cstdint>
#include <memory>

class CCoatOfArms;

/// The arms are those of the title's index as its holder would bear them (his culture
/// and religion choose the frame), composed once when the entry is made.
class CTitleBoxEntry : public CBoxEntry {
public:
    /// The entry of the title of the index 0..1422.
    explicit CTitleBoxEntry(std::uint32_t titleIndex);
    ~CTitleBoxEntry() override;

    /// The arms' answer; a click completed on them shows the title's realm.
    int HandleEvent(CTQEvent* event) override;
    CSprite* GetDrawable() override;
    /// The title's name; null for an index the title table does not hold.
    const char* GetTooltip(CPoint point) override;
    /// None.
    const char* GetDropDownText(CPoint) override { return nullptr; }

private:
    /// Selects the capital of the country at the title's index and centres the map on
    /// it, and the local player views that country in his action window; nothing when
    /// there is no such country or it has no capital province.
    void ShowRealm() const;

    std::uint32_t titleIndex_;
    std::unique_ptr<CCoatOfArms> arms_;
};
