// The led commands: turnoff, setoccupied, turnon, getnumberofleds, getcap.
#include <stdlib.h>
#include <string.h>

#include "AppLog.h"

namespace {

// Status of an operation without output data: "PASS" or the status name.
uint32_t passOrError(uint32_t status)
{
    if (status != EAPI_STATUS_SUCCESS)
        parseErrorCode(status);
    else
        printPass();
    return status;
}

uint32_t numberOfLeds()
{
    uint32_t count = 20;
    uint32_t status = VornLedGetNumberofLeds(&count);
    if (status != EAPI_STATUS_SUCCESS) {
        parseErrorCode(status);
        return status;
    }
    resultLine("Number of Leds: %d\n", static_cast<int>(count));
    return status;
}

// The number of LEDs, then the description of each.
uint32_t ledCapabilities()
{
    uint32_t count = 20;
    uint32_t status = VornLedGetNumberofLeds(&count);
    if (status != EAPI_STATUS_SUCCESS) {
        parseErrorCode(status);
        return status;
    }
    if (count == 0) {
        resultLine("ERROR, Number of Leds: %d\n", static_cast<int>(count));
        return status;
    }
    LedInfo_t *ledMap = static_cast<LedInfo_t *>(calloc(count, sizeof(LedInfo_t)));
    if (ledMap == NULL) {
        parseErrorCode(EAPI_STATUS_ALLOC_ERROR);
        return EAPI_STATUS_ALLOC_ERROR;
    }
    status = VornLedGetInfo(ledMap, &count);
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
    free(ledMap);
    return status;
}

}  // namespace

int eapiLed(int, char **argv)
{
    return runCommand("EapiLed", [&](bool &) -> uint32_t {
        const char *op = argv[2];
        if (strcmp(op, "turnoff") == 0)
            return passOrError(VornLedTurnOff(static_cast<uint32_t>(atoi(argv[3]))));
        if (strcmp(op, "setoccupied") == 0)
            return passOrError(VornLedSetSystemOccupied(static_cast<uint32_t>(atoi(argv[3])),
                                                        static_cast<uint32_t>(atoi(argv[4]))));
        if (strcmp(op, "turnon") == 0)
            return passOrError(VornLedTurnOn(static_cast<uint32_t>(atoi(argv[3])),
                                             static_cast<uint32_t>(atoi(argv[4]))));
        if (strcmp(op, "getnumberofleds") == 0)
            return numberOfLeds();
        if (strcmp(op, "getcap") == 0)
            return ledCapabilities();
        return EAPI_STATUS_ERROR;  // main accepts no other operation
    });
}
