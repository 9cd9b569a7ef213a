/** @file DirectInput.h The DirectInput 8 interfaces the kit offers: one keyboard device, whose state is 256 key bytes. */
#pragma once

#include "platform/win32/IUnknownImp.h"

#include <cstddef>
#include <cstdint>

namespace Windows {

// The three device identifiers differ only in the last byte of their first field, so a comparison
// has to include that field.
inline constexpr GUID GUID_SysKeyboard{0x6F1D2B61, 0xD5A0, 0x11CF, {0xBF, 0xC7, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
inline constexpr GUID GUID_SysMouse{0x6F1D2B60, 0xD5A0, 0x11CF, {0xBF, 0xC7, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
inline constexpr GUID GUID_Joystick{0x6F1D2B70, 0xD5A0, 0x11CF, {0xBF, 0xC7, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};

/// A device's capabilities: 44 bytes, of which the kit fills the flags.
struct DIDEVCAPS {
    // By DirectInput's convention the caller states the record's size here before the call. It
    // starts at 0, not at 44.
    DWORD dwSize = 0;
    DWORD dwFlags = 0;
    DWORD dwDevType = 0;
    DWORD dwAxes = 0;
    DWORD dwButtons = 0;
    DWORD dwPOVs = 0;
    DWORD dwFFSamplePeriod = 0;
    DWORD dwFFMinTimeResolution = 0;
    DWORD dwFirmwareRevision = 0;
    DWORD dwHardwareRevision = 0;
    DWORD dwFFDriverVersion = 0;
};
// Eleven fields of four bytes. The check stops the build if DWORD is ever wider, as an eight-byte
// unsigned long would make this 88.
static_assert(sizeof(DIDEVCAPS) == 44);
// A bit of dwFlags, to be tested with a mask because other flags may be set beside it. In
// DirectInput it tells that the device's data must be fetched by polling.
inline constexpr DWORD DIDC_POLLEDDATAFORMAT = 8;

/// What a device enumeration hands its callback: 580 bytes.
struct DIDEVICEINSTANCEA {
    DWORD dwSize = 0;
    GUID guidInstance;
    GUID guidProduct;
    DWORD dwDevType = 0;
    // Fixed arrays of 260 bytes, terminator included, so a name can hold 259 characters. They
    // start zeroed and thus read as empty strings until filled.
    char tszInstanceName[260] = {};
    char tszProductName[260] = {};
    GUID guidFFDriver;
    WORD wUsagePage = 0;
    WORD wUsage = 0;
};
// The sum is 4 + 16 + 16 + 4 + 260 + 260 + 16 + 2 + 2. No padding creeps in, since the last GUID
// starts at 560, a multiple of four. Changing a field's size or order breaks the layout callbacks
// rely on.
static_assert(sizeof(DIDEVICEINSTANCEA) == 580);
using LPDIENUMDEVICESCALLBACKA = BOOL (*)(const DIDEVICEINSTANCEA* device, void* user);

/// The records that operations nothing calls take; the kit never looks into them.
struct DIDEVICEOBJECTINSTANCEA;
// Declared without a body, which is enough to pass pointers around; code that sees only this
// declaration cannot create one or read its fields.
struct DIPROPHEADER;
struct DIDEVICEOBJECTDATA;
struct DIDATAFORMAT;
struct DIEFFECT;
struct DIEFFECTINFOA;
struct DIEFFESCAPE;
struct DIFILEEFFECT;
struct DIACTIONFORMATA;
struct DIDEVICEIMAGEINFOHEADERA;
struct DICONFIGUREDEVICESPARAMS;
class IDirectInputEffect;
using LPDIENUMDEVICEOBJECTSCALLBACKA = BOOL (*)(const DIDEVICEOBJECTINSTANCEA*, void*);
using LPDIENUMEFFECTSCALLBACKA = BOOL (*)(const DIEFFECTINFOA*, void*);
using LPDIENUMCREATEDEFFECTOBJECTSCALLBACK = BOOL (*)(IDirectInputEffect*, void*);
using LPDIENUMEFFECTSINFILECALLBACK = BOOL (*)(const DIFILEEFFECT*, void*);
// Named ahead of its definition because the callback type below takes a pointer to it.
class IDirectInputDevice8A;
using LPDIENUMDEVICESBYSEMANTICSCBA = BOOL (*)(const DIDEVICEINSTANCEA*, IDirectInputDevice8A*, DWORD, DWORD, void*);
using LPDICONFIGUREDEVICESCALLBACK = BOOL (*)(IUnknown*, void*);

// The declaration order fixes the order of the virtual table and follows DirectInput's own
// interface, so new methods must not be slipped in between. All are pure: an implementation has to
// define even those it does not support before it can be created.
class IDirectInputDevice8A : public IUnknown {
public:
    virtual HRESULT GetCapabilities(DIDEVCAPS* capabilities) = 0;
    virtual HRESULT EnumObjects(LPDIENUMDEVICEOBJECTSCALLBACKA callback, void* user, DWORD flags) = 0;
    virtual HRESULT GetProperty(const GUID& property, DIPROPHEADER* header) = 0;
    virtual HRESULT SetProperty(const GUID& property, const DIPROPHEADER* header) = 0;
    // In DirectInput the data format and the cooperative level are set before this call, and the
    // device state can be read only while the device is acquired.
    virtual HRESULT Acquire() = 0;
    virtual HRESULT Unacquire() = 0;
    // size is the byte length of data and has to match the data format: 256 for the keyboard, one
    // byte per key. DirectInput marks a pressed key by the high bit, 0x80, of its byte.
    virtual HRESULT GetDeviceState(DWORD size, void* data) = 0;
    // Unlike GetDeviceState, which gives a snapshot, this hands out buffered events. count goes in
    // as the room in data and comes back as the number of records.
    virtual HRESULT GetDeviceData(DWORD size, DIDEVICEOBJECTDATA* data, DWORD* count, DWORD flags) = 0;
    virtual HRESULT SetDataFormat(const DIDATAFORMAT* format) = 0;
    virtual HRESULT SetEventNotification(HANDLE event) = 0;
    virtual HRESULT SetCooperativeLevel(HWND window, DWORD flags) = 0;
    virtual HRESULT GetObjectInfo(DIDEVICEOBJECTINSTANCEA* object, DWORD which, DWORD how) = 0;
    virtual HRESULT GetDeviceInfo(DIDEVICEINSTANCEA* device) = 0;
    virtual HRESULT RunControlPanel(HWND owner, DWORD flags) = 0;
    virtual HRESULT Initialize(HINSTANCE instance, DWORD version, const GUID& id) = 0;
    virtual HRESULT CreateEffect(const GUID& id, const DIEFFECT* effect, IDirectInputEffect** out, IUnknown* outer) = 0;
    virtual HRESULT EnumEffects(LPDIENUMEFFECTSCALLBACKA callback, void* user, DWORD type) = 0;
    virtual HRESULT GetEffectInfo(DIEFFECTINFOA* info, const GUID& id) = 0;
    virtual HRESULT GetForceFeedbackState(DWORD* state) = 0;
    virtual HRESULT SendForceFeedbackCommand(DWORD flags) = 0;
    virtual HRESULT EnumCreatedEffectObjects(LPDIENUMCREATEDEFFECTOBJECTSCALLBACK callback, void* user,
                                             DWORD flags) = 0;
    virtual HRESULT Escape(DIEFFESCAPE* escape) = 0;
    // For devices that do not report changes by themselves; DirectInput expects it before the
    // state is read.
    virtual HRESULT Poll() = 0;
    virtual HRESULT SendDeviceData(DWORD size, const DIDEVICEOBJECTDATA* data, DWORD* count, DWORD flags) = 0;
    virtual HRESULT EnumEffectsInFile(const char* file, LPDIENUMEFFECTSINFILECALLBACK callback, void* user,
                                      DWORD flags) = 0;
    virtual HRESULT WriteEffectToFile(const char* file, DWORD count, DIFILEEFFECT* effects, DWORD flags) = 0;
    virtual HRESULT BuildActionMap(DIACTIONFORMATA* format, const char* user, DWORD flags) = 0;
    virtual HRESULT SetActionMap(DIACTIONFORMATA* format, const char* user, DWORD flags) = 0;
    virtual HRESULT GetImageInfo(DIDEVICEIMAGEINFOHEADERA* header) = 0;
};

// The entry object: it finds and creates devices, which then live by their own reference counts.
// The same rule on method order holds here.
class IDirectInput8A : public IUnknown {
public:
    virtual HRESULT CreateDevice(const GUID& device, IDirectInputDevice8A** out, IUnknown* outer) = 0;
    // The callback runs once per device found, and its return value tells whether the enumeration
    // goes on. user is passed through to it untouched.
    virtual HRESULT EnumDevices(DWORD type, LPDIENUMDEVICESCALLBACKA callback, void* user, DWORD flags) = 0;
    virtual HRESULT GetDeviceStatus(const GUID& device) = 0;
    virtual HRESULT RunControlPanel(HWND owner, DWORD flags) = 0;
    virtual HRESULT Initialize(HINSTANCE instance, DWORD version) = 0;
    virtual HRESULT FindDevice(const GUID& deviceClass, const char* name, GUID* instance) = 0;
    virtual HRESULT EnumDevicesBySemantics(const char* user, DIACTIONFORMATA* format,
                                           LPDIENUMDEVICESBYSEMANTICSCBA callback, void* context, DWORD flags) = 0;
    virtual HRESULT ConfigureDevices(LPDICONFIGUREDEVICESCALLBACK callback, DICONFIGUREDEVICESPARAMS* parameters,
                                     DWORD flags, void* user) = 0;
};

/// Makes the DirectInput object: 0, *out the new object.
HRESULT DirectInput8Create(HINSTANCE instance, DWORD version, const GUID& interfaceId, void** out, IUnknown* outer);

} // namespace Windows
