/** @file CTitleEntry.h A title in the title actions' candidate lists: its arms at a quarter size and its full name. */
#pragma once

#include "data/CTQID.h"
#include "widgets/CNewListBoxEntry.h"

#include <cstdint>
#include <memory>

class CCharacter;
class CCoatOfArms;
class CTitle;

/// The arms of the title's index for the viewer's culture and religion, shown at a
/// quarter size, beside the title's full name as the viewer calls it.
class CTitleEntry : public CNewListBoxEntry {
public:
    static constexpr std::size_t kTextSize = 256;
    static constexpr std::int32_t kWidth = 218;

    CTitleEntry(const CTitle& title, const CCharacter& viewer);
    ~CTitleEntry() override;

    /// The arms at (x + 16, y), the name at (x + 54, y + 6): white, sand under the pointer.
    int Draw(std::int32_t pass) override;
    /// The arms' height and 6.
    std::int32_t GetHeight() const override;
    std::int32_t GetWidth() const override;

    const char* GetText() const { return text_; }
    CTQID GetTitleId() const { return titleId_; }
    CCoatOfArms& GetCoatOfArms() const { return *coatOfArms_; }

private:
    std::unique_ptr<CCoatOfArms> coatOfArms_;
    char text_[kTextSize] = {};
    CTQID titleId_;
};
