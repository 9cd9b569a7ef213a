/** @file CTQPlayerDisband.cpp The local player's confirmations: the dialog on screen and the disbanding of units and divisions that he confirms. */
#include "windows/CTQPlayer.h"

#include "data/CNewText.h"
#include "data/FormatText.h"
#include "military/CDivision.h"
#include "military/CTQSelectedUnitList.h"
#include "military/CTQUnit.h"
#include "widgets/CActionConfirmDialog.h"
#include "widgets/CConfirmDialog.h"
#include "widgets/CDisbandCommander.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

#include <string>
#include <vector>

namespace {

/// Kinds of a disband confirmation.
constexpr std::int32_t kDisbandUnit = 0;
constexpr std::int32_t kDisbandDivision = 1;

/// What the confirmation runs once the player agrees: the local player's disbanding.
class PlayerDisbandCommand : public CDisbandCommander {
public:
    void RunDisbandCommand(std::int32_t kind) override
    {
        if (CTQPlayer* player = GetLocalPlayer()) {
            player->OnDisbandConfirmed(kind);
        }
    }
};

PlayerDisbandCommand g_disbandCommand;

const char* ProvinceName(std::int32_t id)
{
    if (id < 0 || id >= kProvinceCount) {
        return "";
    }
    const CProvince* province = GetProvince(id);
    const char* name = province != nullptr ? province->GetName() : nullptr;
    return name != nullptr ? name : "";
}

} // namespace

void CTQPlayer::ClearTextBuffers()
{
    textBufferA_[0] = '\0';
    textBufferB_[0] = '\0';
}

void CTQPlayer::ShowConfirmDialog(CConfirmDialog* dialog)
{
    // Only one dialog is on screen; the one it replaces would be lost.
    if (confirmDialog_ != dialog) {
        delete confirmDialog_;
    }
    confirmDialog_ = dialog;
    ClearTextBuffers();
    if (dialog != nullptr) {
        dialog->Show();
    }
}

void CTQPlayer::ConfirmDisband(std::int32_t kind)
{
    ClearTextBuffers();
    std::string question;
    if (kind == kDisbandDivision) {
        const char* name = selectedDivision_ != nullptr ? ProvinceName(selectedDivision_->GetHome()) : "";
        question = FormatText(LookupText("CONFIRMDISBAND"), name);
    } else {
        const char* name = selectedUnits_->IsEmpty() ? "" : ProvinceName(GetCapitalId());
        question = FormatText(LookupText("CONFIRMDISBANDUNIT"), name);
    }
    ShowConfirmDialog(new CActionConfirmDialog(question.c_str(), kind, g_disbandCommand));
}

void CTQPlayer::OnDisbandConfirmed(std::int32_t kind)
{
    if (kind == kDisbandUnit) {
        if (selectedUnits_->IsEmpty()) {
            return;
        }
        CTQUnit& unit = *selectedUnits_->GetHead()->data;
        // Each kill takes its division out of the unit at once.
        std::vector<CDivision*> divisions;
        for (CDivision* division : unit) {
            divisions.push_back(division);
        }
        for (CDivision* division : divisions) {
            PostKillDivisionEvent(division, 1, 0);
        }
        PostRequestDisbandUnitEvent(unit);
        ShowWindow(kCountryWindow, 1);
        return;
    }
    if (kind != kDisbandDivision || selectedDivision_ == nullptr || selectedDivision_->GetUnit() == nullptr) {
        return;
    }
    CTQUnit& unit = *selectedDivision_->GetUnit();
    if (selectedUnits_->IsEmpty()) {
        SelectUnit(unit);
    }
    ShowWindow(kUnitWindow, 1);
    const std::uint32_t divisions = unit.GetDivisionCount();
    PostKillDivisionEvent(selectedDivision_, 1, 0);
    // The kill deleted the division.
    selectedDivision_ = nullptr;
    if (divisions == 1) {
        PostRequestDisbandUnitEvent(unit);
        ShowWindow(kCountryWindow, 1);
    }
}
