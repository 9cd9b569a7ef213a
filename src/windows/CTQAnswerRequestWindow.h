/** @file CTQAnswerRequestWindow.h The pop-up that asks the local player to answer a request. */
#pragma once

#include "countries/CRequest.h"
#include "data/CTQID.h"
#include "widgets/CNewListBox.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

/// Stand-in until the in-game windows arrive: the pop-up as a record of what it shows
/// (the question in seven text boxes, the kind, the portraits) whose Yes and No a test
/// presses. The windows it opens stay in the list of open pop-ups, pressed or not,
/// until they are all closed. The real pop-up is drawn, closes when pressed and goes
/// grey once the request is no longer open.
class CTQAnswerRequestWindow {
public:
    /// Opens the pop-up for the local player's country of the slot; it owns the request.
    static CTQAnswerRequestWindow& Open(std::int32_t playerSlot, std::unique_ptr<CRequest> request);
    /// The pop-ups opened, oldest first.
    static const std::vector<std::unique_ptr<CTQAnswerRequestWindow>>& GetOpenWindows();
    /// Closes every pop-up and releases its request.
    static void CloseAll();

    CTQAnswerRequestWindow(std::int32_t playerSlot, std::unique_ptr<CRequest> request);

    /// Answer yes (1) or no (0) through the request.
    void PressYes();
    void PressNo();
    /// The answer pressed, if any.
    std::optional<std::int32_t> GetPressed() const { return pressed_; }

    /// The request is still open: valid, still acceptable and not past its answer date.
    bool IsRequestOpen() const;
    std::int32_t GetPlayerSlot() const { return playerSlot_; }
    std::uint32_t GetKind() const { return kind_; }
    /// The seven text boxes, the question's lines word-wrapped in them.
    const std::array<std::unique_ptr<CNewListBox>, CRequest::kQuestionLines>& GetTextBoxes() const
    {
        return textBoxes_;
    }
    /// The characters of the two portraits, the left one first; fewer when the request
    /// names fewer.
    const std::vector<CTQID>& GetPortraits() const { return portraits_; }
    const CRequest& GetRequest() const { return *request_; }

private:
    void Press(std::int32_t answer);

    std::int32_t playerSlot_;
    std::unique_ptr<CRequest> request_;
    std::uint32_t kind_;
    std::array<std::unique_ptr<CNewListBox>, CRequest::kQuestionLines> textBoxes_;
    std::vector<CTQID> portraits_;
    std::optional<std::int32_t> pressed_;
};
