/** @file IUnknownImp.h The reference-counted base of the emulated interfaces, also the kit's plain handle object. */
#pragma once

#include "platform/win32/WinTypes.h"

#include <cstdint>

namespace Windows {

/// An interface id, equal when all its 16 bytes are.
struct GUID {
    std::uint32_t data1 = 0;
    std::uint16_t data2 = 0;
    std::uint16_t data3 = 0;
    std::uint8_t data4[8] = {};

    bool operator==(const GUID&) const = default;
};

class IUnknown {
public:
    virtual HRESULT QueryInterface(const GUID& id, void** object) = 0;
    virtual std::uint32_t AddRef() = 0;
    virtual std::uint32_t Release() = 0;

protected:
    virtual ~IUnknown() = default;
};

} // namespace Windows

namespace Tarsk {

/// What the emulated Win32 and DirectX calls answer for every failure of their own (0xFFFFF81C).
inline constexpr Windows::HRESULT kDXFailure = -2020;

/// Counts its references and deletes itself when the last one goes. The counts are not
/// atomic: one object's AddRef and Release come from one thread at a time.
class IUnknownImp : public Windows::IUnknown {
public:
    /// 0 (S_OK), writing nothing into *object.
    Windows::HRESULT QueryInterface(const Windows::GUID& id, void** object) override;
    /// The new count.
    std::uint32_t AddRef() override;
    /// Deletes the object when the count falls below 1; 0 in every case.
    std::uint32_t Release() override;

    std::uint32_t GetReferenceCount() const { return references_; }

protected:
    ~IUnknownImp() override;

private:
    std::uint32_t references_ = 1;
};

} // namespace Tarsk
