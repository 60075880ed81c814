// Board-support layer of the board information: one provider per id.
#pragma once

#include <vornapi/vornapi.h>

#ifdef __cplusplus
extern "C" {
#endif

// Declares, with C linkage, the calls behind the board information: identity strings, plain
// numbers, sensor readings and fan control. Every call returns a VornBoardInfoStatus_t, so the
// data itself travels through the parameters. String getters take a buffer and a pointer to its
// length, number getters take one uint32_t pointer, and the two setters take a value.
VornBoardInfoStatus_t VornInfoGetBoardManufacturerStr(char *pBuffer, uint32_t *pBufLen);
VornBoardInfoStatus_t VornInfoGetBoardNameStr(char *pBuffer, uint32_t *pBufLen);
VornBoardInfoStatus_t VornInfoGetBoardHWRevisionStr(char *pBuffer, uint32_t *pBufLen);
VornBoardInfoStatus_t VornInfoGetBoardSerialStr(char *pBuffer, uint32_t *pBufLen);
VornBoardInfoStatus_t VornInfoGetBoardBiosRevisionStr(char *pBuffer, uint32_t *pBufLen);
VornBoardInfoStatus_t VornInfoGetBoardPlatformTypeStr(char *pBuffer, uint32_t *pBufLen);

// The number getters from here on share one signature, so the compiler does not notice when one is
// called in place of another.
VornBoardInfoStatus_t VornInfoGetBoardBootCounterVal(uint32_t *pValue);
VornBoardInfoStatus_t VornInfoGetBoardRunningTimeMeterVal(uint32_t *pValue);
VornBoardInfoStatus_t VornInfoGetBoardPnpidVal(uint32_t *pValue);
VornBoardInfoStatus_t VornInfoGetBoardPlatformRevVal(uint32_t *pValue);
VornBoardInfoStatus_t VornInfoGetBoardDriverVersionVal(uint32_t *pValue);
VornBoardInfoStatus_t VornInfoGetBoardLibVersionVal(uint32_t *pValue);
// Readings come back as uint32_t, which holds neither a sign nor a fraction, and the type says
// nothing of the unit.
VornBoardInfoStatus_t VornInfoGetHwmonCpuTemp(uint32_t *pValue);
VornBoardInfoStatus_t VornInfoGetHwmonChipsetTemp(uint32_t *pValue);
VornBoardInfoStatus_t VornInfoGetHwmonSystemTemp(uint32_t *pValue);
VornBoardInfoStatus_t VornInfoGetHwmonVoltageVCORE(uint32_t *pValue);
VornBoardInfoStatus_t VornInfoGetHwmonVoltage2V5(uint32_t *pValue);
VornBoardInfoStatus_t VornInfoGetHwmonVoltage3V3(uint32_t *pValue);
VornBoardInfoStatus_t VornInfoGetHwmonVoltageVBAT(uint32_t *pValue);
VornBoardInfoStatus_t VornInfoGetHwmonVoltage5V(uint32_t *pValue);
VornBoardInfoStatus_t VornInfoGetHwmonVoltage5VSB(uint32_t *pValue);
VornBoardInfoStatus_t VornInfoGetHwmonVoltage12V(uint32_t *pValue);
VornBoardInfoStatus_t VornInfoGetHwmonFanCpu(uint32_t *pValue);
VornBoardInfoStatus_t VornInfoGetHwmonFanSystem(uint32_t *pValue);
VornBoardInfoStatus_t VornInfoGetHwmonVoltageVTT(uint32_t *pValue);
VornBoardInfoStatus_t VornInfoGetHwmonVoltageDCIN(uint32_t *pValue);
VornBoardInfoStatus_t VornInfoGetHwmonCurrentSystem(uint32_t *pValue);

// The new setting goes in by value, so the status is all that comes back to the caller.
VornBoardInfoStatus_t VornInfoSetHwmonFanCpu(uint32_t Value);
VornBoardInfoStatus_t VornInfoSetHwmonFanSystem(uint32_t Value);

#ifdef __cplusplus
}
#endif
