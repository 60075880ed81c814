// Emulation layer of the board information: the tables of recognised ids
// and the mapping of provider results.
#include "EApiEmulBoardInfo.h"

#include <stdlib.h>
#include <string.h>

#include "Pattern.h"
#include "StringCopy.h"
#include "VornEApiBoardInfo.h"

namespace {

// Answers board information requests by finding the id in a lookup table and calling the provider
// at the same index of a parallel table. Provider results then pass through a mapping that reports
// failures and decides what counts as success. Text takes a detour through a local buffer and a
// heap copy before it reaches the caller, while values go straight into the caller's variable.
// Setting a value uses the value table only to recognise the id and then picks the setter by
// comparison.
constexpr const char kSrc[] = "lib/lib/EApiEmulBoardInfo";

using StringProvider = VornBoardInfoStatus_t (*)(char *, uint32_t *);
using ValueProvider = VornBoardInfoStatus_t (*)(uint32_t *);

// Providers, in the row order of StringLookup and ValueLookup.
constexpr StringProvider kStringProviders[7] = {
    VornInfoGetBoardManufacturerStr, VornInfoGetBoardNameStr,
    VornInfoGetBoardHWRevisionStr,   VornInfoGetBoardSerialStr,
    VornInfoGetBoardBiosRevisionStr, VornInfoGetBoardPlatformTypeStr,
    VornInfoGetBoardHWRevisionStr,
};

// Entry i serves row i of ValueLookup: index 9 is VCORE in both, index 16 the CPU fan. A new value
// needs its row at the same place in both tables and both sizes raised. An entry left out would
// still compile and leave a null function pointer at the end.
constexpr ValueProvider kValueProviders[21] = {
    VornInfoGetBoardBootCounterVal, VornInfoGetBoardRunningTimeMeterVal,
    VornInfoGetBoardPnpidVal,       VornInfoGetBoardPlatformRevVal,
    VornInfoGetBoardDriverVersionVal, VornInfoGetBoardLibVersionVal,
    VornInfoGetHwmonCpuTemp,        VornInfoGetHwmonChipsetTemp,
    VornInfoGetHwmonSystemTemp,     VornInfoGetHwmonVoltageVCORE,
    VornInfoGetHwmonVoltage2V5,     VornInfoGetHwmonVoltage3V3,
    VornInfoGetHwmonVoltageVBAT,    VornInfoGetHwmonVoltage5V,
    VornInfoGetHwmonVoltage5VSB,    VornInfoGetHwmonVoltage12V,
    VornInfoGetHwmonFanCpu,         VornInfoGetHwmonFanSystem,
    VornInfoGetHwmonVoltageVTT,     VornInfoGetHwmonVoltageDCIN,
    VornInfoGetHwmonCurrentSystem,
};

// The string providers' statuses: these are reported and handed up, any
// other goes on to the copy of the text.
constexpr vorn::EmulRow kStringRows[] = {
    {EAPI_STATUS_MORE_DATA, "string length over bytes"},
    {EAPI_STATUS_UNSUPPORTED, "Unsupported String ID"},
    {EAPI_STATUS_ERROR, "Unknown Error Occurred"},
};
// A status without a row becomes success with no line written, because the copy to the caller can
// still fail. EApiBoardGetStringAEmul reports success itself at its end.
constexpr vorn::EmulMapping kStringMapping{
    kStringRows, {vorn::EmulLine::None, EAPI_STATUS_SUCCESS}, vorn::EmulLine::None};

// The value getters' and setters' statuses: these are reported and handed
// up, any other counts as success.
constexpr vorn::EmulRow kValueRows[] = {
    {EAPI_STATUS_UNSUPPORTED, "Unsupported Value ID"},
    {EAPI_STATUS_ERROR, "Unknown Error Occurred"},
};
// Here the provider call is the last step that can fail, so the success line belongs to the
// mapping itself.
constexpr vorn::EmulMapping kValueMapping{kValueRows,
                                          {vorn::EmulLine::Success, EAPI_STATUS_SUCCESS}};

// Returns the index of the first row with this Id, or -1 if there is none; callers must test for
// that before they index a table. N is taken from the array itself, so the loop bound follows the
// table size.
template <typename Row, size_t N>
int findRow(Row (&table)[N], EApiId_t Id)
{
    for (size_t i = 0; i < N; ++i)
        if (table[i].Id == Id)
            return static_cast<int>(i);
    return -1;
}

}  // namespace

extern "C" {

// StringPtr is NULL except while a call for that row is running, which is why the table cannot be
// const.
StringLookupTbl_t StringLookup[7] = {
    {EAPI_ID_BOARD_MANUFACTURER_STR, NULL},  {EAPI_ID_BOARD_NAME_STR, NULL},
    {EAPI_ID_BOARD_REVISION_STR, NULL},      {EAPI_ID_BOARD_SERIAL_STR, NULL},
    {EAPI_ID_BOARD_BIOS_REVISION_STR, NULL}, {EAPI_ID_BOARD_PLATFORM_TYPE_STR, NULL},
    {EAPI_ID_BOARD_HW_REVISION_STR, NULL},
};

ValueLookupTbl_t ValueLookup[21] = {
    {EAPI_ID_BOARD_BOOT_COUNTER_VAL, 0},   {EAPI_ID_BOARD_RUNNING_TIME_METER_VAL, 0},
    {EAPI_ID_BOARD_PNPID_VAL, 0},          {EAPI_ID_BOARD_PLATFORM_REV_VAL, 0},
    {EAPI_ID_BOARD_DRIVER_VERSION_VAL, 0}, {EAPI_ID_BOARD_LIB_VERSION_VAL, 0},
    {EAPI_ID_HWMON_CPU_TEMP, 0},           {EAPI_ID_HWMON_CHIPSET_TEMP, 0},
    {EAPI_ID_HWMON_SYSTEM_TEMP, 0},        {EAPI_ID_HWMON_VOLTAGE_VCORE, 0},
    {EAPI_ID_HWMON_VOLTAGE_2V5, 0},        {EAPI_ID_HWMON_VOLTAGE_3V3, 0},
    {EAPI_ID_HWMON_VOLTAGE_VBAT, 0},       {EAPI_ID_HWMON_VOLTAGE_5V, 0},
    {EAPI_ID_HWMON_VOLTAGE_5VSB, 0},       {EAPI_ID_HWMON_VOLTAGE_12V, 0},
    {EAPI_ID_HWMON_FAN_CPU, 0},            {EAPI_ID_HWMON_FAN_SYSTEM, 0},
    {VORN_ID_HWMON_VOLTAGE_VTT, 0},        {VORN_ID_HWMON_VOLTAGE_DCIN, 0},
    {VORN_ID_HWMON_CURRENT_SYSTEM, 0},
};

// pBufLen carries the buffer size in and is handed to the copy rule for the length going out. It
// is read without a null test, so the caller must pass a valid pointer; pBuffer may be null.
EApiStatus_t EApiBoardGetStringAEmul(EApiId_t Id, char *pBuffer, uint32_t *pBufLen)
{
    int row = findRow(StringLookup, Id);
    if (row < 0) {
        REPORT_E(kSrc, EAPI_STATUS_UNSUPPORTED, "Unrecognised String ID");
        return EAPI_STATUS_UNSUPPORTED;
    }
    // Saved before the copy rule receives pBufLen, so the buffer size is still known for the test
    // and the log after it.
    uint32_t BufLenSav = *pBufLen;
    char retString[512] = {};
    uint32_t retLen = sizeof retString;
    LOGFILE("eApiBoardGetStringAEmul() Id:%d, len:%d\n", Id, retLen);

    EApiStatus_t ret = kStringProviders[row](retString, &retLen);
    LOGFILE("eApiBoardGetStringAEmul() ret:0x%02x with Id:%d, vornFunc str:%s, len:%d, "
            "strlen(str):%d\n",
            ret, Id, retString, retLen, static_cast<int>(strlen(retString)));
    // The mapping only decides whether to stop; the provider's own status is what goes back.
    if (EMUL_MAP_WITH(kStringMapping, kSrc, ret) != EAPI_STATUS_SUCCESS)
        return ret;

    // The provider's text, at most the 512 bytes it was given.
    size_t copyLen = retLen < sizeof retString ? retLen : sizeof retString;
    // One byte more than the text, for the terminator: a retLen of 600 is cut to 512 and takes 513
    // bytes. The provider's buffer may be full with no terminator inside, so the end is set from
    // the length.
    char *text = static_cast<char *>(malloc(copyLen + 1));
    if (text == NULL) {
        REPORT_E(kSrc, EAPI_STATUS_ALLOC_ERROR, "Out of memory");
        return EAPI_STATUS_ALLOC_ERROR;
    }
    memcpy(text, retString, copyLen);
    text[copyLen] = '\0';
    // The table shows the text while the call runs; concurrent calls may
    // each set it, so it is set and cleared atomically (nothing reads it).
    __atomic_store_n(&StringLookup[row].StringPtr, text, __ATOMIC_RELAXED);
    LOGFILE("eApiBoardGetStringAEmul() StringLookup[%d].StringPtr:%s, "
            "strlen(StringLookup[%d].StringPtr):%d\n",
            row, text, row, static_cast<int>(strlen(text)));

    EApiStatus_t copy = vorn::copyStringRule(text, pBuffer, BufLenSav, pBufLen);
    // With a null or zero-sized buffer there is no text to log, so strlen and %s must not touch
    // pBuffer.
    bool copied = pBuffer != NULL && BufLenSav != 0;
    LOGFILE("eApiBoardGetStringAEmul() BufLenSav:%d, *pBufLen:%d, strlen(pBuffer):%d, "
            "pBuffer:%s\n",
            BufLenSav, *pBufLen, copied ? static_cast<int>(strlen(pBuffer)) : 0,
            copied ? pBuffer : "");

    // The text is owned by this call alone. It can go only now, after the copy and the log lines
    // that use it.
    free(text);
    __atomic_store_n(&StringLookup[row].StringPtr, static_cast<char *>(NULL), __ATOMIC_RELAXED);

    // Any other result of the copy rule ends as success below.
    if (copy == EAPI_STATUS_MORE_DATA) {
        REPORT_E(kSrc, copy, "pBuffer Overrun Prevented");
        return copy;
    }
    REPORT_SUCCESS(kSrc);
    return EAPI_STATUS_SUCCESS;
}

EApiStatus_t EApiBoardGetValueEmul(EApiId_t Id, uint32_t *pValue)
{
    int row = findRow(ValueLookup, Id);
    if (row < 0) {
        REPORT_E(kSrc, EAPI_STATUS_UNSUPPORTED, "Unrecognised Value ID");
        return EAPI_STATUS_UNSUPPORTED;
    }
    LOGFILE("eApiBoardGetValueEmul() Id:%d\n", Id);
    // The provider fills a local variable, so a failed call leaves the caller's *pValue untouched.
    uint32_t value = 0;
    EApiStatus_t ret = kValueProviders[row](&value);
    LOGFILE("eApiBoardGetValueEmul() ret:0x%02x with Id:%d, value:%d\n", ret, Id, value);
    // These are the two statuses listed in kValueRows. The lists must stay in step, or a value
    // could be stored for a call that is reported as failed.
    if (ret != EAPI_STATUS_UNSUPPORTED && ret != EAPI_STATUS_ERROR) {
        __atomic_store_n(&ValueLookup[row].Value, value, __ATOMIC_RELAXED);  // kept, never read
        *pValue = value;
    }
    return EMUL_MAP_WITH(kValueMapping, kSrc, ret);
}

EApiStatus_t EApiBoardSetValueEmul(EApiId_t Id, uint32_t Value)
{
    // Only membership counts here, the row number is not needed. An id missing from the table is
    // "Unrecognised", while a known one without a setter, such as the CPU temperature, gets as far
    // as the last branch and is "Unsupported".
    if (findRow(ValueLookup, Id) < 0) {
        REPORT_E(kSrc, EAPI_STATUS_UNSUPPORTED, "Unrecognised Value ID");
        return EAPI_STATUS_UNSUPPORTED;
    }
    LOGFILE("eApiBoardSetValueEmul() Id:%d, Value:%d\n", Id, Value);
    EApiStatus_t ret;
    // The two fans are the only values with a setter; a further one needs its own branch here as
    // well as a table row.
    if (Id == EAPI_ID_HWMON_FAN_CPU) {
        ret = VornInfoSetHwmonFanCpu(Value);
    } else if (Id == EAPI_ID_HWMON_FAN_SYSTEM) {
        ret = VornInfoSetHwmonFanSystem(Value);
    } else {
        LOGFILE("eApiBoardSetValueEmul() ret: 0x%02x with Id:%d, Value:%d\n",
                EAPI_STATUS_UNSUPPORTED, Id, Value);
        REPORT_E(kSrc, EAPI_STATUS_UNSUPPORTED, "Unsupported Value ID");
        return EAPI_STATUS_UNSUPPORTED;
    }
    LOGFILE("eApiBoardSetValueEmul() ret: 0x%02x with Id:%d, Value:%d\n", ret, Id, Value);
    return EMUL_MAP_WITH(kValueMapping, kSrc, ret);
}

}  // extern "C"
