// The led commands: turnoff, setoccupied, turnon, getnumberofleds, getcap.
#include "CBuffer.h"
#include "Commands.h"

namespace {

// Handlers wrap their work in ledCommand, so runCommand initialises the library before the LED
// call and uninitialises it afterwards. The two queries print their own results through
// numberOfLeds and ledCapabilities, while the three settings hand the library's status to
// passOrError. Whatever status comes back travels through runCommand and becomes the handler's
// return value.
uint32_t numberOfLeds()
{
    uint32_t count = 20;
    uint32_t status = VornLedGetNumberofLeds(&count);
    if (failed(status))
        return status;
    resultLine("Number of Leds: %d\n", static_cast<int>(count));
    return status;
}

// The number of LEDs, then the description of each.
uint32_t ledCapabilities()
{
    uint32_t count = 20;
    uint32_t status = VornLedGetNumberofLeds(&count);
    if (failed(status))
        return status;
    // A zero count ends the command here, before an array of no entries would be built and
    // queried.
    if (count == 0) {
        resultLine("ERROR, Number of Leds: %d\n", static_cast<int>(count));
        return status;
    }
    // The array holds one entry per LED just reported, which is why the count has to be fetched
    // first.
    vorn::CBuffer<LedInfo_t> ledMap(count);
    if (!ledMap) {
        parseErrorCode(EAPI_STATUS_ALLOC_ERROR);
        return EAPI_STATUS_ALLOC_ERROR;
    }
    // count goes in by address, and the value it holds after the call bounds the print loop below.
    status = VornLedGetInfo(ledMap.get(), &count);
    if (status != EAPI_STATUS_SUCCESS) {
        resultLine("Number of Leds: %d\n", static_cast<int>(count));
        parseErrorCode(status);
    } else {
        LOG_FILE("Number of Leds: %d\n", static_cast<int>(count));
        for (uint32_t i = 0; i < count; ++i) {
            int n = static_cast<int>(i);
            resultLine("ledMap[%d].LedId: %d\n", n, static_cast<int>(ledMap[i].LedId));
            resultLine("ledMap[%d].SupportedColor: %d\n", n,
                       static_cast<int>(ledMap[i].SupportedColor));
            resultLine("ledMap[%d].SystemOccupied: %d\n", n,
                       static_cast<int>(ledMap[i].SystemOccupied));
        }
    }
    return status;
}

}  // namespace

// Every led command runs the skeleton under "EapiLed".
template <typename Op>
static int ledCommand(Op op)
{
    return runCommand("EapiLed", [&](bool &) -> uint32_t { return op(); });
}

// Words count from 1 with the program name first, so word 4, the LED, is argv[3]. Text that is not
// a number gives 0.
static uint32_t word(char **argv, int n) { return static_cast<uint32_t>(atoi(argv[n - 1])); }

int ledTurnOff(int, char **argv)
{
    return ledCommand([&] { return passOrError(VornLedTurnOff(word(argv, 4))); });
}

int ledSetOccupied(int, char **argv)
{
    return ledCommand(
        [&] { return passOrError(VornLedSetSystemOccupied(word(argv, 4), word(argv, 5))); });
}

int ledTurnOn(int, char **argv)
{
    return ledCommand([&] { return passOrError(VornLedTurnOn(word(argv, 4), word(argv, 5))); });
}

int ledGetNumberOfLeds(int, char **) { return ledCommand(numberOfLeds); }

int ledGetCap(int, char **) { return ledCommand(ledCapabilities); }
