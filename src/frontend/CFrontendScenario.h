/** @file CFrontendScenario.h The countries of a chosen scenario or save, in three lists by rank behind three tabs. */
#pragma once

#include "graphics/CDrawable.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class CNewListBox;
class CScriptReader;
class CTQBtn;
class CTQScenarioInformation;

/// Reads the opening statements of the file (its name and its header) and offers the
/// header's countries as kingdoms, duchies and counties, each list sorted by name, one
/// list shown at a time. The chosen country is the row last picked in the list shown.
class CFrontendScenario : public CDrawable {
public:
    /// The tabs' values.
    static constexpr std::uint32_t kCountyTab = 0;
    static constexpr std::uint32_t kDuchyTab = 1;
    static constexpr std::uint32_t kKingdomTab = 2;
    static constexpr std::int32_t kListWidth = 194;
    static constexpr std::int32_t kListHeight = 296;

    /// The file is the path and ".tqg". A file that cannot be read offers no country.
    explicit CFrontendScenario(const char* path);
    ~CFrontendScenario() override;

    /// The selectable countries' rows lose their grey; the list shown takes the event,
    /// and while it has a picked row that row is the chosen country (3). Else the tab
    /// buttons take it, and a click on one shows its list.
    int HandleEvent(CTQEvent* event) override;
    /// The list shown at (290, 120) and the three tabs over it. 0.
    int Draw(std::int32_t pass) override;

    /// The chosen title id; -1 for none.
    std::int32_t GetChosenCountry() const;
    /// Picks the row of the title id in the first list that has it (kingdoms, duchies,
    /// counties), shows that list and makes it the chosen country; a list searched in
    /// vain loses its pick. 0 when no list has it (0 clears every pick).
    int SelectCountry(std::int32_t titleId);

    const std::string& GetPath() const { return path_; }
    std::uint32_t GetTab() const { return tab_; }
    /// The list of the tab (0 counties, 1 duchies, 2 kingdoms).
    CNewListBox& GetList(std::uint32_t tab) const { return *lists_.at(tab); }
    /// The tab button of the tab.
    CTQBtn& GetTabButton(std::uint32_t tab) const { return *tabButtons_.at(tab); }
    /// The header read; null when the file gave none.
    CTQScenarioInformation* GetInformation() const { return information_; }

private:
    /// The file's name and header, read into the global data's scenario information.
    void Load();
    /// A row for every country of the header, by rank, in the order of their names.
    void FillLists();

    std::string path_;
    std::int32_t chosen_ = 0;
    CTQScenarioInformation* information_ = nullptr;
    std::unique_ptr<CScriptReader> reader_;
    std::uint32_t tab_ = kKingdomTab;
    std::array<std::unique_ptr<CNewListBox>, 3> lists_;
    std::array<std::unique_ptr<CTQBtn>, 3> tabButtons_;
};
