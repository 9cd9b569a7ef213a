/** @file SessionService.cpp The installed session service. */
#include "core/SessionService.h"

namespace {

SessionServiceCall g_service = nullptr;

} // namespace

void SetSessionService(SessionServiceCall service)
{
    g_service = service;
}

void ServiceSession()
{
    if (g_service != nullptr) {
        g_service();
    }
}
