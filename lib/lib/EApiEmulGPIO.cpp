// Emulation layer of the GPIO: status-specific report texts; the success
// report names the exported function.
#include "EApiEmulGPIO.h"

#include "Pattern.h"
#include "VornEApiGPIO.h"

namespace {

// Wraps the board-support GPIO calls behind C-linkage functions: each one traces its arguments,
// makes a single VornGpio call, traces the outcome and turns the status into an EApiStatus_t.
// Constant tables, one mapping per kind of operation, decide that last step, so the functions hold
// no branches of their own. Arguments go down unchecked, and results are traced after the call
// because the out-pointers are handed to it to be filled. No state is kept between calls.
constexpr const char kSrc[] = "lib/lib/EApiEmulGPIO";

constexpr vorn::EmulRow kBitmask{EAPI_STATUS_INVALID_BITMASK, "Bit-mask Selects Invalid Bits"};
constexpr vorn::EmulRow kUnsupported{EAPI_STATUS_UNSUPPORTED, "Unrecognised GPIO ID"};

// Other failures become EAPI_STATUS_ERROR without a report.
constexpr vorn::EmulRow kGetRows[] = {kBitmask, kUnsupported};
// A level write has a row that a read lacks: EAPI_STATUS_INVALID_PARAMETER, reported as a pin set
// to input. The same status from a read finds no row in kGetRows and ends as EAPI_STATUS_ERROR.
constexpr vorn::EmulRow kSetLevelRows[] = {
    kBitmask, kUnsupported,
    {EAPI_STATUS_INVALID_PARAMETER, "Cant Set Level on Pin that is set to input"}};
constexpr vorn::EmulRow kSetDirectionRows[] = {
    kBitmask, kUnsupported,
    {EAPI_STATUS_INVALID_DIRECTION, "Unsupported Input or Output Bits"}};
// The capabilities query takes no bit mask, so kBitmask has no place here.
constexpr vorn::EmulRow kCapsRows[] = {kUnsupported};

constexpr vorn::EmulMapping kGet{kGetRows, vorn::kEmulSilentError};
constexpr vorn::EmulMapping kSetLevel{kSetLevelRows, vorn::kEmulSilentError};
constexpr vorn::EmulMapping kSetDirection{kSetDirectionRows, vorn::kEmulSilentError};
constexpr vorn::EmulMapping kCaps{kCapsRows, vorn::kEmulSilentError};

}  // namespace

// Success is reported under the exported function's name.
#define GPIO_MAP(map, ret, apiName) EMUL_MAP_WITH((map), kSrc, (ret), "", (apiName))

extern "C" {

EApiStatus_t EApiGPIOGetLevelEmul(EApiId_t Id, uint32_t BitMask, uint32_t *pLevel)
{
    TRACE(" Id:%d, BitMask:0x%02x\n", Id, BitMask);
    VornGpioStatus_t ret = VornGpioGetLevel(Id, BitMask, pLevel);
    // The pointer goes to derefOr0 rather than being dereferenced on this line.
    TRACE(" ret:0x%02x with Id:%d, BitMask:0x%02x, *pLevel:%d \n", ret, Id,
          BitMask, vorn::derefOr0(pLevel));
    return GPIO_MAP(kGet, ret, "EApiGPIOGetLevel");
}

EApiStatus_t EApiGPIOSetLevelEmul(EApiId_t Id, uint32_t BitMask, uint32_t Level)
{
    TRACE(" Id:%d, BitMask:0x%02x, Level:0x%02x\n", Id, BitMask, Level);
    VornGpioStatus_t ret = VornGpioSetLevel(Id, BitMask, Level);
    TRACE(" ret:0x%02x with Id:%d \n", ret, Id);
    return GPIO_MAP(kSetLevel, ret, "EApiGPIOSetLevel");
}

EApiStatus_t EApiGPIOGetDirectionEmul(EApiId_t Id, uint32_t BitMask, uint32_t *pDirection)
{
    TRACE(" Id:%d, BitMask:0x%02x\n", Id, BitMask);
    VornGpioStatus_t ret = VornGpioGetDirection(Id, BitMask, pDirection);
    TRACE(" ret:0x%02x with Id:%d, BitMask:0x%02x, *pDirection:%d \n", ret,
          Id, BitMask, vorn::derefOr0(pDirection));
    // Reading a direction shares kGet with reading a level, so a row added to kGetRows changes
    // both.
    return GPIO_MAP(kGet, ret, "EApiGPIOGetDirection");
}

EApiStatus_t EApiGPIOSetDirectionEmul(EApiId_t Id, uint32_t BitMask, uint32_t Direction)
{
    TRACE(" Id:%d, BitMask:0x%02x, Direction:0x%02x\n", Id, BitMask,
          Direction);
    VornGpioStatus_t ret = VornGpioSetDirection(Id, BitMask, Direction);
    TRACE(" ret:0x%02x with Id:%d \n", ret, Id);
    return GPIO_MAP(kSetDirection, ret, "EApiGPIOSetDirection");
}

EApiStatus_t EApiGPIOGetDirectionCapsEmul(EApiId_t Id, uint32_t *pInputs, uint32_t *pOutputs)
{
    TRACE(" Id:%d \n", Id);
    VornGpioStatus_t ret = VornGpioGetDirectionCaps(Id, pInputs, pOutputs);
    TRACE(" ret:0x%02x with Id:%d, *pInputs:0x%02x, *pOutputs:0x%02x \n",
          ret, Id, vorn::derefOr0(pInputs), vorn::derefOr0(pOutputs));
    return GPIO_MAP(kCaps, ret, "EApiGPIOGetDirectionCaps");
}

}  // extern "C"
