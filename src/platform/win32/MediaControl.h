/** @file MediaControl.h The media-control interface that the CD audio drives. */
#pragma once

#include "platform/win32/WinTypes.h"

#include <cstdint>
#include <functional>

namespace Windows {

using MCIDEVICEID = UINT;
using MCIERROR = DWORD;

constexpr UINT MCI_OPEN = 0x803;
constexpr UINT MCI_CLOSE = 0x804;
constexpr UINT MCI_PLAY = 0x806;
constexpr UINT MCI_STOP = 0x808;
constexpr UINT MCI_PAUSE = 0x809;
constexpr UINT MCI_SET = 0x80D;
constexpr UINT MCI_STATUS = 0x814;
constexpr UINT MCI_RESUME = 0x855;

constexpr std::uintptr_t MCI_NOTIFY = 0x1;
constexpr std::uintptr_t MCI_WAIT = 0x2;
constexpr std::uintptr_t MCI_FROM = 0x4;
constexpr std::uintptr_t MCI_TO = 0x8;
constexpr std::uintptr_t MCI_TRACK = 0x10;
constexpr std::uintptr_t MCI_STATUS_ITEM = 0x100;
constexpr std::uintptr_t MCI_SET_TIME_FORMAT = 0x400;
constexpr std::uintptr_t MCI_OPEN_TYPE_ID = 0x1000;
constexpr std::uintptr_t MCI_OPEN_TYPE = 0x2000;

constexpr DWORD MCI_STATUS_LENGTH = 1;
constexpr DWORD MCI_STATUS_NUMBER_OF_TRACKS = 3;
constexpr DWORD MCI_FORMAT_TMSF = 10;
constexpr DWORD MCI_DEVTYPE_CD_AUDIO = 516;

/// The parameters of the commands the CD audio sends, as Win32 lays them out.
struct MCI_GENERIC_PARMS {
    std::uintptr_t dwCallback = 0;
};
struct MCI_OPEN_PARMS {
    std::uintptr_t dwCallback = 0;
    MCIDEVICEID wDeviceID = 0;
    /// With MCI_OPEN_TYPE_ID, the device type's number in place of a name.
    std::uintptr_t lpstrDeviceType = 0;
    const char* lpstrElementName = nullptr;
    const char* lpstrAlias = nullptr;
};
struct MCI_SET_PARMS {
    std::uintptr_t dwCallback = 0;
    DWORD dwTimeFormat = 0;
    DWORD dwAudio = 0;
};
struct MCI_STATUS_PARMS {
    std::uintptr_t dwCallback = 0;
    std::uintptr_t dwReturn = 0;
    DWORD dwItem = 0;
    DWORD dwTrack = 0;
};
struct MCI_PLAY_PARMS {
    std::uintptr_t dwCallback = 0;
    DWORD dwFrom = 0;
    DWORD dwTo = 0;
};

/// 0 for every command, writing nothing into the parameters: there is no CD device, and
/// the CD audio takes every command as done. Tests answer in its place.
MCIERROR mciSendCommand(MCIDEVICEID device, UINT message, std::uintptr_t flags, void* parameters);

} // namespace Windows

namespace Tarsk {

using MediaControl = std::function<Windows::MCIERROR(Windows::MCIDEVICEID, Windows::UINT, std::uintptr_t, void*)>;
/// Makes mciSendCommand answer through `control`; an empty one restores the device-less answer.
void SetMediaControl(MediaControl control);

} // namespace Tarsk
