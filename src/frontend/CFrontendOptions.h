/** @file CFrontendOptions.h The box of game options on the menu pages: difficulty, aggressiveness, speed, autosave and the named options. */
#pragma once

#include <cstdint>
#include <memory>

class COptionEntry;
class CNewListBox;
class CSprite;
class CTQBtn;
class CTQEvent;

/// Shown over the right-hand side of a page while its Options button is down. Accept
/// writes the rows' values into the settings (and, in a network session, sends them to
/// the other machines); the page's Back button closes it without writing. On a network
/// client the rows are read-only and its own OK button closes it.
class CFrontendOptions {
public:
    static constexpr const char* kBoxFile = "gfx\\interface\\frontend\\box_options.bmp";
    static constexpr const char* kOkFile = "gfx\\interface\\frontend\\btn_frontend.bmp";
    static constexpr const char* kLabelFont = "gfx\\fonts\\proformaB12.bmp";
    /// The ids of the first four rows.
    static constexpr std::int32_t kDifficultyRow = 0;
    static constexpr std::int32_t kAggressivenessRow = 1;
    static constexpr std::int32_t kGameSpeedRow = 2;
    static constexpr std::int32_t kAutosaveRow = 4;
    /// The row of a named option.
    static constexpr std::int32_t kNamedOptionRow = -1;
    /// The lowest game speed the box offers: its first value.
    static constexpr std::int32_t kLowestSpeed = 2;

    /// The page's buttons that cancel and accept (not owned; they must outlive the box).
    CFrontendOptions(CTQBtn* cancel, CTQBtn* accept);
    virtual ~CFrontendOptions();

    CFrontendOptions(const CFrontendOptions&) = delete;
    CFrontendOptions& operator=(const CFrontendOptions&) = delete;

    /// Places the buttons and the picture and makes the rows anew from the settings
    /// (and the scenario's imposed values); the page calls it each time it shows the box.
    void Build();
    /// 1 when Accept, Back or OK closed the box; 0 not taken; else the rows' answer.
    virtual int HandleEvent(CTQEvent* event);
    /// The header, the picture, the buttons of this machine and the rows. 0.
    virtual int Draw(std::int32_t pass);

    /// 1 after Accept or OK, 0 after Back.
    bool IsAccepted() const { return accepted_ != 0; }
    /// The rows; null before the first Build.
    CNewListBox* GetRows() const { return rows_.get(); }
    /// The row of the id (the first with it); null when there is none.
    COptionEntry* FindRow(std::int32_t id) const;
    CTQBtn* GetOkButton() const { return ok_.get(); }

private:
    /// The rows' values into the settings, and to the other machines of a session.
    void WriteSettings();

    std::unique_ptr<CNewListBox> rows_;
    std::unique_ptr<CSprite> box_;
    CTQBtn* cancel_;
    CTQBtn* accept_;
    std::unique_ptr<CTQBtn> ok_;
    std::uint32_t accepted_ = 0;
    COptionEntry* current_ = nullptr;
};
