/** @file CActionConfirmDialog.cpp The confirmation of a disband command. */
#include "widgets/CActionConfirmDialog.h"

#include "widgets/CDisbandCommander.h"

// Holds a question and a command number until the user confirms, then hands the number to the
// player object, which is held by reference and must outlive the dialog.
CActionConfirmDialog::CActionConfirmDialog(const char* question, std::int32_t command, CDisbandCommander& player)
    : player_(player), question_(question != nullptr ? question : ""), command_(command)
{
}

CActionConfirmDialog::~CActionConfirmDialog() = default;

std::string CActionConfirmDialog::GetText() const
{
    return question_;
}

void CActionConfirmDialog::OnConfirm()
{
    player_.RunDisbandCommand(command_);
}
