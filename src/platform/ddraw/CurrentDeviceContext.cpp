/** @file CurrentDeviceContext.cpp The context of the display's current Direct3D device. */
#include "platform/ddraw/CurrentDeviceContext.h"

#include <utility>

namespace Tarsk {

namespace {

CurrentDeviceContextQuery& InstalledQuery()
{
    static CurrentDeviceContextQuery query;
    return query;
}

} // namespace

CurrentDeviceContextQuery SetCurrentDeviceContextQuery(CurrentDeviceContextQuery query)
{
    return std::exchange(InstalledQuery(), std::move(query));
}

bool GetCurrentDeviceContext(GLContextRef& context)
{
    const CurrentDeviceContextQuery& query = InstalledQuery();
    return query && query(context);
}

} // namespace Tarsk
