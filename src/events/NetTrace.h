/** @file NetTrace.h The network trace: what the session sends and receives, discarded. */
#pragma once

/// Takes a printf format and prints nothing.
inline void NetTrace(const char*, ...) __attribute__((format(printf, 1, 2)));
inline void NetTrace(const char*, ...) {}
