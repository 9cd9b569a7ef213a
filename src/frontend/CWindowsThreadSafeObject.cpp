/** @file CWindowsThreadSafeObject.cpp A lock on a critical section of its own. */
#include "frontend/CWindowsThreadSafeObject.h"

CWindowsThreadSafeObject::CWindowsThreadSafeObject()
{
    Windows::InitializeCriticalSection(&section_);
}

CWindowsThreadSafeObject::~CWindowsThreadSafeObject()
{
    Windows::DeleteCriticalSection(&section_);
}

void CWindowsThreadSafeObject::Lock()
{
    Windows::EnterCriticalSection(&section_);
}

void CWindowsThreadSafeObject::Unlock()
{
    Windows::LeaveCriticalSection(&section_);
}
