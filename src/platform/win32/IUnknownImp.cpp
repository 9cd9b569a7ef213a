/** @file IUnknownImp.cpp The reference-counted base of the emulated interfaces. */
#include "platform/win32/IUnknownImp.h"

namespace Tarsk {

namespace {
/// Left in the count of a deleted object, so that a use after the last Release shows.
constexpr std::uint32_t kDeletedCount = 0xDEADBEEF;
} // namespace

Windows::HRESULT IUnknownImp::QueryInterface(const Windows::GUID&, void**)
{
    return 0;
}

std::uint32_t IUnknownImp::AddRef()
{
    return ++references_;
}

std::uint32_t IUnknownImp::Release()
{
    if (references_ <= 1) {
        references_ = 0;
        delete this;
        return 0;
    }
    --references_;
    return 0;
}

IUnknownImp::~IUnknownImp()
{
    references_ = kDeletedCount;
}

} // namespace Tarsk
