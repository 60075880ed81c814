// Board-support layer of the board information: fixed texts and values,
// and the board name and revision from /proc.
#include "VornEApiBoardInfo.h"

#include <string.h>

#include "DbgChk.h"
#include "Process.h"
#include "StringCopy.h"

namespace {

// PnP vendor id: three capital letters, five bits each (first letter in
// bits 14-10), the two bytes of the word swapped.
constexpr uint32_t packPnpId(const char (&id)[4])
{
    // Subtracting 0x40 turns 'A' into 1 and 'Z' into 26, which fits five bits. For "VRN" the
    // letters are 22, 18 and 14: 0x5800 | 0x0240 | 0x000E = 0x5A4E.
    uint32_t word = (uint32_t(id[0] - 0x40) << 10) | (uint32_t(id[1] - 0x40) << 5) |
                    uint32_t(id[2] - 0x40);
    // The swap turns 0x5A4E into 0x4E5A.
    return ((word & 0xFF) << 8) | ((word >> 8) & 0xFF);
}
constexpr uint32_t kPnpId = packPnpId("VRN");
// Checks letter packing and byte swap together at compile time; another vendor id needs a new
// constant here.
static_assert(kPnpId == 0x4E5A, "Vornel PnP id");

constexpr uint32_t kVersion_1_0_0 = 0x01000000;

// First line of a /proc file, read through its fixed command line.
VornBoardInfoStatus_t procFirstLine(const char *func, const char *path, const char *command,
                                    char *pBuffer, uint32_t *pBufLen)
{
    char StringPtr[128];
    // Cleared first, so that a read that stores nothing leaves an empty string for the length
    // check below.
    memset(StringPtr, 0, sizeof StringPtr);
    // The path serves only this test and the trace; the reading is done by the command. Both must
    // name the same file, so change them together in the callers.
    if (!vorn::fileReadable(path)) {
        TRACE_OF(func, " ERROR cannot read:%s \n", path);
        return EAPI_STATUS_UNSUPPORTED;
    }
    if (!vorn::readFirstLine(command, StringPtr, sizeof StringPtr)) {
        TRACE_OF(func, " ERROR on fName:NULL\n");
        return EAPI_STATUS_UNSUPPORTED;
    }
    // An empty first line counts as information the board does not have, so the caller does not
    // get an empty text reported as success.
    if (strlen(StringPtr) == 0) {
        TRACE_OF(func, " ERROR on strlen(StringPtr):%d\n", static_cast<int>(strlen(StringPtr)));
        return EAPI_STATUS_UNSUPPORTED;
    }
    // The status of the copy rule is returned as it is, so what it says about the caller's buffer
    // is passed on.
    return vorn::copyStringRule(StringPtr, pBuffer, *pBufLen, pBufLen);
}

// A placeholder text that the board does not really have: the copy rule's
// success becomes "unsupported".
VornBoardInfoStatus_t placeholder(const char *text, char *pBuffer, uint32_t *pBufLen)
{
    EApiStatus_t status = vorn::copyStringRule(text, pBuffer, *pBufLen, pBufLen);
    // Only success is replaced. Any other status of the copy rule goes back unchanged, so a caller
    // can meet a buffer error here before it learns that the text is unsupported.
    return status == EAPI_STATUS_SUCCESS ? EAPI_STATUS_UNSUPPORTED : status;
}

}  // namespace

extern "C" {

VornBoardInfoStatus_t VornInfoGetBoardManufacturerStr(char *pBuffer, uint32_t *pBufLen)
{
    // The length is read here and again for the copy without a null check, so pBufLen must be
    // valid on entry; the same holds for the other string functions below.
    TRACE(" *pBufLen:%d\n", *pBufLen);
    // A real text, so the copy rule's success stands, unlike the serial number and BIOS revision,
    // which go through placeholder().
    return vorn::copyStringRule("Vornel Computer Inc.", pBuffer, *pBufLen, pBufLen);
}

VornBoardInfoStatus_t VornInfoGetBoardNameStr(char *pBuffer, uint32_t *pBufLen)
{
    TRACE(" *pBufLen:%d\n", *pBufLen);
    // __func__ is handed on so that the error traces of procFirstLine() carry the name of this
    // function.
    return procFirstLine(__func__, "/proc/boardinfo", "cat /proc/boardinfo",
                         pBuffer, pBufLen);
}

VornBoardInfoStatus_t VornInfoGetBoardHWRevisionStr(char *pBuffer, uint32_t *pBufLen)
{
    TRACE(" *pBufLen:%d\n", *pBufLen);
    // Same path as the board name: an unreadable file, a failed read and an empty line all end as
    // EAPI_STATUS_UNSUPPORTED.
    return procFirstLine(__func__, "/proc/boardver", "cat /proc/boardver",
                         pBuffer, pBufLen);
}

VornBoardInfoStatus_t VornInfoGetBoardSerialStr(char *pBuffer, uint32_t *pBufLen)
{
    TRACE(" *pBufLen:%d\n", *pBufLen);
    return placeholder("BoardSerial", pBuffer, pBufLen);
}

VornBoardInfoStatus_t VornInfoGetBoardBiosRevisionStr(char *pBuffer, uint32_t *pBufLen)
{
    TRACE(" *pBufLen:%d\n", *pBufLen);
    return placeholder("BiosRevision", pBuffer, pBufLen);
}

VornBoardInfoStatus_t VornInfoGetBoardPlatformTypeStr(char *, uint32_t *pBufLen)
{
    // The length is only traced: neither the buffer nor *pBufLen is written, so the caller learns
    // no needed size.
    TRACE(" *pBufLen:%d\n", *pBufLen);
    return EAPI_STATUS_UNSUPPORTED;
}

// Value providers: trace, write the value, answer with the status.
#define VORN_VALUE_PROVIDER(Name, value, status) \
    VornBoardInfoStatus_t Name(uint32_t *pValue) \
    {                                            \
        TRACE("\n");                             \
        *pValue = (value);                       \
        return (status);                         \
    }

// The value is written whatever the status, so callers must go by the status and not by a changed
// *pValue: VornInfoGetHwmonVoltageVCORE stores 1300 and still answers EAPI_STATUS_UNSUPPORTED.
// Only the PnP id and the library version are answered with success.
VORN_VALUE_PROVIDER(VornInfoGetBoardBootCounterVal, 16, EAPI_STATUS_UNSUPPORTED)
VORN_VALUE_PROVIDER(VornInfoGetBoardRunningTimeMeterVal, 0x10000, EAPI_STATUS_UNSUPPORTED)
VORN_VALUE_PROVIDER(VornInfoGetBoardPnpidVal, kPnpId, EAPI_STATUS_SUCCESS)
VORN_VALUE_PROVIDER(VornInfoGetBoardDriverVersionVal, 0, EAPI_STATUS_UNSUPPORTED)
VORN_VALUE_PROVIDER(VornInfoGetBoardLibVersionVal, kVersion_1_0_0, EAPI_STATUS_SUCCESS)
VORN_VALUE_PROVIDER(VornInfoGetHwmonCpuTemp, 3733, EAPI_STATUS_UNSUPPORTED)
VORN_VALUE_PROVIDER(VornInfoGetHwmonChipsetTemp, 3193, EAPI_STATUS_UNSUPPORTED)
VORN_VALUE_PROVIDER(VornInfoGetHwmonSystemTemp, 2277, EAPI_STATUS_UNSUPPORTED)
VORN_VALUE_PROVIDER(VornInfoGetHwmonVoltageVCORE, 1300, EAPI_STATUS_UNSUPPORTED)
VORN_VALUE_PROVIDER(VornInfoGetHwmonVoltage2V5, 2500, EAPI_STATUS_UNSUPPORTED)
VORN_VALUE_PROVIDER(VornInfoGetHwmonVoltage3V3, 3300, EAPI_STATUS_UNSUPPORTED)
VORN_VALUE_PROVIDER(VornInfoGetHwmonVoltageVBAT, 3000, EAPI_STATUS_UNSUPPORTED)
VORN_VALUE_PROVIDER(VornInfoGetHwmonVoltage5V, 5000, EAPI_STATUS_UNSUPPORTED)
VORN_VALUE_PROVIDER(VornInfoGetHwmonVoltage5VSB, 5000, EAPI_STATUS_UNSUPPORTED)
VORN_VALUE_PROVIDER(VornInfoGetHwmonVoltage12V, 12000, EAPI_STATUS_UNSUPPORTED)
VORN_VALUE_PROVIDER(VornInfoGetHwmonFanCpu, 5000, EAPI_STATUS_UNSUPPORTED)
VORN_VALUE_PROVIDER(VornInfoGetHwmonFanSystem, 2500, EAPI_STATUS_UNSUPPORTED)
VORN_VALUE_PROVIDER(VornInfoGetHwmonVoltageVTT, 1201, EAPI_STATUS_UNSUPPORTED)
VORN_VALUE_PROVIDER(VornInfoGetHwmonVoltageDCIN, 1202, EAPI_STATUS_UNSUPPORTED)
VORN_VALUE_PROVIDER(VornInfoGetHwmonCurrentSystem, 123, EAPI_STATUS_UNSUPPORTED)

#undef VORN_VALUE_PROVIDER

VornBoardInfoStatus_t VornInfoGetBoardPlatformRevVal(uint32_t *)
{
    // Unlike the providers above, this one leaves the caller's variable untouched.
    TRACE("\n");
    return EAPI_STATUS_UNSUPPORTED;
}

VornBoardInfoStatus_t VornInfoSetHwmonFanCpu(uint32_t Value)
{
    // The requested value is traced and then dropped; no fan setting is changed.
    TRACE(" Value:%d\n", Value);
    return EAPI_STATUS_UNSUPPORTED;
}

VornBoardInfoStatus_t VornInfoSetHwmonFanSystem(uint32_t Value)
{
    TRACE(" Value:%d\n", Value);
    // Refused for every value, as for the CPU fan.
    return EAPI_STATUS_UNSUPPORTED;
}

}  // extern "C"
