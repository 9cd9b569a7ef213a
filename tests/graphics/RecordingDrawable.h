/** @file RecordingDrawable.h A drawable for the list tests: it writes what it is asked into a shared log. */
#pragma once

#include "graphics/CDrawable.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

/// Logs "draw <name> <pass>", "event <name>" and "gone <name>", and answers events with
/// its answer (or what its hook answers).
class RecordingDrawable : public CDrawable {
public:
    RecordingDrawable(std::string name, std::vector<std::string>& log, int answer = 0)
        : name_(std::move(name)), log_(log), answer_(answer)
    {
    }
    ~RecordingDrawable() override { log_.push_back("gone " + name_); }

    int HandleEvent(CTQEvent*) override
    {
        log_.push_back("event " + name_);
        return onEvent ? onEvent() : answer_;
    }
    int Draw(std::int32_t pass) override
    {
        log_.push_back("draw " + name_ + " " + std::to_string(pass));
        if (onDraw) {
            onDraw();
        }
        return 0;
    }

    std::function<int()> onEvent;
    std::function<void()> onDraw;

private:
    std::string name_;
    std::vector<std::string>& log_;
    int answer_;
};
