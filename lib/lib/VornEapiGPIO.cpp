// Board-support layer of the GPIO: the RG640C's eight digital I/O lines are
// the pins of an I2C I/O expander (pins 0-3 inputs, 4-7 outputs, fixed).
// Registers: 0x00 direction (1 = input), 0x09 port levels, 0x0A output latch.
#include "VornEApiGPIO.h"

#include <pthread.h>

#include "DbgChk.h"
#include "EApiInitLib.h"
#include "LockFile.h"
#include "VornEApiI2C.h"

namespace {

constexpr uint8_t kRegDirection = 0x00;
constexpr uint8_t kRegPort = 0x09;
constexpr uint8_t kRegLatch = 0x0A;
constexpr uint8_t kWantedDirection = 0x0F;  // [7-4] output, [3-0] input
constexpr EApiId_t kBankId = EAPI_ID_GPIO_BANK00;

// A read-modify-write of an expander register (the output latch, the
// direction register) is one step for every program and thread on the
// board: it holds this lock.
constexpr char kDioLockFile[] = "/run/lock/vornapi-dio.lock";

// Bus and encoded address of the expander; set by the first model check.
uint32_t DIO_BUS = 0;
uint32_t DIO_ADDR = 0;

void initDIO()
{
    DIO_ADDR = 0x40;
    DIO_BUS = 2;
    GPIOIDMapping = RG640C_DIOIDMapping;
    GPIOIDMapping_Size = 9;
}

// The set-up is done once, by the first thread that passes the model gate.
pthread_once_t dioOnce = PTHREAD_ONCE_INIT;

// Takes the expander's lock for the function `func`; false (traced) when another
// holder kept it. Without a lock file (or with a symbolic link in its place,
// which is not followed) the step goes on unlocked.
bool lockDio(vorn::LockFileGuard &lock, const char *func)
{
    switch (lock.take()) {
    case vorn::LockTake::Held:
    case vorn::LockTake::NoLockFile:
        return true;
    case vorn::LockTake::SymbolicLink:
        TRACE_OF(func, " ERROR %s is a symbolic link, not followed; going on without the lock\n",
                 kDioLockFile);
        return true;
    case vorn::LockTake::TimedOut:
        break;
    }
    TRACE_OF(func, " ERROR %s is held elsewhere; gave up after %d s\n", kDioLockFile,
             vorn::kLockHolderWaitMs / 1000);
    return false;
}

// Writes one expander register.
VornGpioStatus_t writeDIOValue(uint8_t cmd, uint8_t value)
{
    uint8_t buf[2] = {cmd, value};
    VornGpioStatus_t ret =
        VornI2CWriteReadRaw(DIO_BUS, static_cast<uint8_t>(DIO_ADDR), buf, sizeof buf, NULL, 0);
    if (ret != EAPI_STATUS_SUCCESS)
        TRACE(" ERROR register:0x%02x, ret:0x%02x\n", cmd, ret);
    return ret;
}

// Checks the direction register and corrects it when it is not 0x0F (read
// again, and written, under the expander's lock).
VornGpioStatus_t initDIODirection()
{
    TRACE("\n");
    uint32_t direction = 0;
    VornGpioStatus_t ret = readDIOValue(kRegDirection, &direction);
    if (ret != EAPI_STATUS_SUCCESS)
        return ret;
    if (direction == kWantedDirection)
        return EAPI_STATUS_SUCCESS;
    vorn::LockFileGuard lock(kDioLockFile);
    if (!lockDio(lock, "initDIODirection"))
        return EAPI_STATUS_ERROR;
    ret = readDIOValue(kRegDirection, &direction);
    if (ret != EAPI_STATUS_SUCCESS || direction == kWantedDirection)
        return ret;
    TRACE(" direction register is 0x%02x, set to [7-4] output and [3-0] input\n",
          direction);
    return writeDIOValue(kRegDirection, kWantedDirection);
}

// The row of Id in the active table, or NULL.
const GPIOIDMappingsTbl_t *findRow(EApiId_t Id)
{
    for (uint32_t i = 0; GPIOIDMapping != NULL && i < GPIOIDMapping_Size; ++i)
        if (GPIOIDMapping[i].Id == Id)
            return &GPIOIDMapping[i];
    return NULL;
}

// The steps every function starts with: the board check and the row lookup.
// On failure *status holds the result and NULL is returned.
const GPIOIDMappingsTbl_t *boardRow(const char *func, EApiId_t Id, VornGpioStatus_t *status)
{
    int support = isDIOSupport();
    if (support <= 0) {
        *status = support == 0 ? EAPI_STATUS_UNSUPPORTED : EAPI_STATUS_ERROR;
        return NULL;
    }
    const GPIOIDMappingsTbl_t *row = findRow(Id);
    if (row == NULL) {
        TRACE_OF(func, " Id is invalid\n");
        *status = EAPI_STATUS_UNSUPPORTED;
    }
    return row;
}

// The bit-mask check: bits that are neither input nor output bits.
bool invalidBits(const char *func, const GPIOIDMappingsTbl_t *row, uint32_t BitMask)
{
    if ((BitMask & ~(row->InputMask | row->OutputMask)) == 0)
        return false;
    TRACE_OF(func, " Bit-mask Selects Invalid Bits\n");
    return true;
}

// The row, after the board check, the lookup and the bit-mask check.
const GPIOIDMappingsTbl_t *checkedRow(const char *func, EApiId_t Id, uint32_t BitMask,
                                      VornGpioStatus_t *status)
{
    const GPIOIDMappingsTbl_t *row = boardRow(func, Id, status);
    if (row != NULL && invalidBits(func, row, BitMask)) {
        *status = EAPI_STATUS_INVALID_BITMASK;
        return NULL;
    }
    return row;
}

}  // namespace

extern "C" {

const GPIOIDMappingsTbl_t RG640C_DIOIDMapping[9] = {
    {kBankId, 0x0F, 0xF0},
    {0, 1, 0}, {1, 1, 0}, {2, 1, 0}, {3, 1, 0},
    {4, 0, 1}, {5, 0, 1}, {6, 0, 1}, {7, 0, 1},
};
const GPIOIDMappingsTbl_t *GPIOIDMapping = NULL;
uint32_t GPIOIDMapping_Size = 0;

int isDIOSupport(void)
{
    if (!vorn::modelGate(MODEL_NAME_RG640C, __func__))
        return 0;
    pthread_once(&dioOnce, initDIO);
    return initDIODirection() == EAPI_STATUS_SUCCESS ? 1 : -1;
}

VornGpioStatus_t readDIOValue(uint8_t cmd, uint32_t *value)
{
    uint8_t byte = 0;
    VornGpioStatus_t ret = VornI2CWriteReadRaw(DIO_BUS, static_cast<uint8_t>(DIO_ADDR), &cmd, 1, &byte, 1);
    if (ret != EAPI_STATUS_SUCCESS) {
        TRACE(" ERROR register:0x%02x, ret:0x%02x\n", cmd, ret);
        return ret;
    }
    *value = byte;
    TRACE(" value = 0x%02x\n", *value);
    return EAPI_STATUS_SUCCESS;
}

VornGpioStatus_t VornGpioGetLevel(EApiId_t Id, uint32_t BitMask, uint32_t *pLevel)
{
    TRACE(" Id:%d, BitMask:0x%02x\n", Id, BitMask);
    VornGpioStatus_t status = EAPI_STATUS_SUCCESS;
    const GPIOIDMappingsTbl_t *row = checkedRow(__func__, Id, BitMask, &status);
    if (row == NULL)
        return status;
    uint32_t port = 0;
    if (readDIOValue(kRegPort, &port) != EAPI_STATUS_SUCCESS)
        return EAPI_STATUS_ERROR;
    *pLevel = Id == kBankId ? (port & BitMask) : ((port >> Id) & 1u);
    return EAPI_STATUS_SUCCESS;
}

VornGpioStatus_t VornGpioSetLevel(EApiId_t Id, uint32_t BitMask, uint32_t Level)
{
    TRACE(" Id:%d, BitMask:0x%02x, Level:0x%02x\n", Id, BitMask, Level);
    VornGpioStatus_t status = EAPI_STATUS_SUCCESS;
    const GPIOIDMappingsTbl_t *row = checkedRow(__func__, Id, BitMask, &status);
    if (row == NULL)
        return status;
    if ((BitMask & ~row->OutputMask) != 0) {
        TRACE(" Cant Set Level on Pin that is not output\n");
        return EAPI_STATUS_INVALID_PARAMETER;
    }
    vorn::LockFileGuard lock(kDioLockFile);
    if (!lockDio(lock, __func__))
        return EAPI_STATUS_ERROR;
    uint32_t value = 0;
    if (readDIOValue(kRegPort, &value) != EAPI_STATUS_SUCCESS)
        return EAPI_STATUS_ERROR;
    if (Id == kBankId)
        value = (value & ~BitMask) | (Level & BitMask);
    else if (Level != 0)
        value |= 1u << Id;
    else
        value &= ~(1u << Id);
    if (writeDIOValue(kRegLatch, static_cast<uint8_t>(value)) != EAPI_STATUS_SUCCESS)
        return EAPI_STATUS_ERROR;
    return EAPI_STATUS_SUCCESS;
}

VornGpioStatus_t VornGpioGetDirection(EApiId_t Id, uint32_t BitMask, uint32_t *pDirection)
{
    TRACE(" Id:%d, BitMask:0x%02x\n", Id, BitMask);
    VornGpioStatus_t status = EAPI_STATUS_SUCCESS;
    const GPIOIDMappingsTbl_t *row = checkedRow(__func__, Id, BitMask, &status);
    if (row == NULL)
        return status;
    *pDirection = Id == kBankId ? (BitMask & row->InputMask) : row->InputMask;
    return EAPI_STATUS_SUCCESS;
}

VornGpioStatus_t VornGpioSetDirection(EApiId_t Id, uint32_t BitMask, uint32_t Direction)
{
    TRACE(" Id:%d, BitMask:0x%02x, Direction:0x%02x\n", Id, BitMask, Direction);
    VornGpioStatus_t status = EAPI_STATUS_SUCCESS;
    const GPIOIDMappingsTbl_t *row = checkedRow(__func__, Id, BitMask, &status);
    if (row == NULL)
        return status;
    if ((BitMask & Direction & ~row->InputMask) != 0) {
        TRACE(" Unsupported Input Bits\n");
        return EAPI_STATUS_INVALID_DIRECTION;
    }
    if ((BitMask & ~Direction & ~row->OutputMask) != 0) {
        TRACE(" Unsupported Output Bits\n");
        return EAPI_STATUS_INVALID_DIRECTION;
    }
    TRACE(" direction has been set on initDIO()\n");
    return EAPI_STATUS_SUCCESS;
}

VornGpioStatus_t VornGpioGetDirectionCaps(EApiId_t Id, uint32_t *pInputs, uint32_t *pOutputs)
{
    TRACE(" Id:%d\n", Id);
    VornGpioStatus_t status = EAPI_STATUS_SUCCESS;
    const GPIOIDMappingsTbl_t *row = boardRow(__func__, Id, &status);
    if (row == NULL)
        return status;
    *pInputs = row->InputMask;
    *pOutputs = row->OutputMask;
    return EAPI_STATUS_SUCCESS;
}

}  // extern "C"
