/** @file EndedProcess.h Seeing how a call would have ended the process, without ending it. */
#pragma once

#include "app/EndProcess.h"

#include <functional>

/// What the tests' end of the process throws instead of ending it.
struct ProcessEnded {
    int code;
};

/// The code with which the call ended the process; -1 when it returned.
inline int EndCodeOf(const std::function<void()>& call)
{
    SetProcessEnd([](int code) { throw ProcessEnded{code}; });
    int code = -1;
    try {
        call();
    } catch (const ProcessEnded& ended) {
        code = ended.code;
    }
    SetProcessEnd(nullptr);
    return code;
}
