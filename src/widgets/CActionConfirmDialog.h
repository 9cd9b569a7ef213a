/** @file CActionConfirmDialog.h The confirmation of one of the local player's disband commands. */
#pragma once

#include "widgets/CConfirmDialog.h"

#include <cstdint>
#include <string>

class CDisbandCommander;

/// Asks the question it was given; OK runs the player's disband command of the number.
class CActionConfirmDialog : public CConfirmDialog {
public:
    /// Keeps a copy of the question (null: none).
    CActionConfirmDialog(const char* question, std::int32_t command, CDisbandCommander& player);
    ~CActionConfirmDialog() override;

    std::string GetText() const override;
    void OnConfirm() override;

    std::int32_t GetCommand() const { return command_; }

private:
    CDisbandCommander& player_;
    std::string question_;
    std::int32_t command_;
};
