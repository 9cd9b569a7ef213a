/** @file ChatBoxSlot.h The local player's chat box as the interface routes input to it and sends its line. */
#pragma once

#include <memory>
#include <string>

class CTQEvent;

/// What the interface asks of the open chat box: its answer to an input (1 closes it),
/// whether Return has sent the line, and the line.
class ChatBox {
public:
    virtual ~ChatBox() = default;
    virtual int HandleEvent(CTQEvent* input) = 0;
    virtual bool IsSendSet() const = 0;
    virtual std::string GetText() const = 0;
};

/// The local player's chat-box field: the box opened with the Tab key in a multiplayer
/// game, owned here until the interface deletes it; empty while none is open.
void SetOpenChatBox(std::unique_ptr<ChatBox> box);
ChatBox* GetOpenChatBox();
void DeleteOpenChatBox();
