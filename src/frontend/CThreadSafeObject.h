/** @file CThreadSafeObject.h Something a thread locks before it touches what another thread shares. */
#pragma once

/// A lock taken and let go by the threads of one page around the lists they share.
class CThreadSafeObject {
public:
    virtual ~CThreadSafeObject() = default;
    virtual void Lock() = 0;
    virtual void Unlock() = 0;
};
