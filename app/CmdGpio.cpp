// The gpio commands: getcap, getdirection, getlevel, setlevel, setdirection.
#include <stdlib.h>

#include "Commands.h"

namespace {

// The words of one command, converted once in gpioCommand and then read by the operations. op
// points into argv and is not a copy.
struct GpioWords {
    const char *op;
    // atoi reads decimal alone, so the bank id 0x10000 has to be typed as 65536; the hexadecimal
    // spelling would give 0. The mask and the value do accept 0x.
    int id;          // atoi of word 4
    uint32_t mask;   // strtol of word 5
    uint32_t value;  // strtol of word 6
};

uint32_t number(int argc, char **argv, int word)
{
    // word counts from 1, so word 5 is argv[4] and exists from argc 5 on. A missing word gives 0.
    return word <= argc ? static_cast<uint32_t>(strtol(argv[word - 1], NULL, 0)) : 0;
}

// Prints the name without testing the status, so it is called after a comparison has found a
// failure. In this namespace it hides the bool failed of AppLog.h; outside, an unqualified call
// would be ambiguous.
uint32_t failed(uint32_t status)
{
    parseErrorCode(status);
    return status;
}

uint32_t getCap(const GpioWords &w)
{
    LOG_FILE("eapiGpio() %s, id:%d\n", w.op, w.id);
    uint32_t inputs = 0, outputs = 0;
    uint32_t status = EApiGPIOGetDirectionCaps(static_cast<EApiId_t>(w.id), &inputs, &outputs);
    if (status != EAPI_STATUS_SUCCESS)
        return failed(status);
    // The log gets both masks in one decimal line, while standard output gets three lines with the
    // masks in hexadecimal.
    LOG_FILE("id:%d, pInputs:%d, pOutputs:%d\n", w.id, static_cast<int>(inputs), static_cast<int>(outputs));
    printf("GpioId:%d\n", w.id);
    printf("Input:0x%08x\n", inputs);
    printf("Output:0x%08x\n", outputs);
    return status;
}

// Bank ids print the whole word; single pins print their state by name.
void printPins(int id, uint32_t value, const char *one, const char *zero, const char *what)
{
    switch (static_cast<uint32_t>(id)) {
    case 0x10000: resultLine("BANK0:0x%08x\n", value); return;
    case 0x10001: resultLine("BANK1:0x%08x\n", value); return;
    case 0x10002: resultLine("BANK2:0x%08x\n", value); return;
    default: break;
    }
    // A single pin must read exactly 1 or 0. A value of 3 for pin 5 prints GPIO5:FAIL with
    // level:0x00000003, yet getOne still returns the success status.
    if (value == 1)
        resultLine("GPIO%d:%s\n", id, one);
    else if (value == 0)
        resultLine("GPIO%d:%s\n", id, zero);
    else
        resultLine("GPIO%d:FAIL with %s:0x%08x\n", id, what, value);
}

// Shared by the direction and level getters: the caller supplies the library function and the
// names for 1 and 0, such as INPUT and OUTPUT.
template <typename Get>
uint32_t getOne(const GpioWords &w, Get get, const char *one, const char *zero, const char *what)
{
    LOG_FILE("eapiGpio() %s, id:%d, bitmask:0x%02x\n", w.op, w.id, w.mask);
    uint32_t value = 0;
    uint32_t status = get(static_cast<EApiId_t>(w.id), w.mask, &value);
    if (status != EAPI_STATUS_SUCCESS)
        return failed(status);
    printPins(w.id, value, one, zero, what);
    return status;
}

template <typename Set>
uint32_t setOne(const GpioWords &w, Set set, bool level)
{
    // level chooses the label in the trace and nothing else; the library call below is the same
    // for both setters.
    if (level)
        LOG_FILE("eapiGpio() %s, id:%d, bitmask:0x%02x, level:0x%02x\n", w.op, w.id, w.mask, w.value);
    else
        LOG_FILE("eapiGpio() %s, id:%d, bitmask:0x%02x, direction:0x%02x\n", w.op, w.id, w.mask, w.value);
    uint32_t status = set(static_cast<EApiId_t>(w.id), w.mask, w.value);
    if (status != EAPI_STATUS_SUCCESS)
        return failed(status);
    printPass();
    return status;
}

}  // namespace

// Every gpio command reads its words first and runs the skeleton under
// "eapiGpio".
template <typename Op>
static int gpioCommand(int argc, char **argv, Op op)
{
    // argv[2] must exist, while the later words may be missing and then count as 0.
    const GpioWords w{argv[2], argc >= 4 ? atoi(argv[3]) : 0, number(argc, argv, 5), number(argc, argv, 6)};
    return runCommand("eapiGpio", [&](bool &) -> uint32_t { return op(w); });
}

int gpioGetCap(int argc, char **argv) { return gpioCommand(argc, argv, getCap); }

int gpioGetDirection(int argc, char **argv)
{
    return gpioCommand(argc, argv, [](const GpioWords &w) {
        return getOne(w, EApiGPIOGetDirection, "INPUT", "OUTPUT", "direction");
    });
}

int gpioGetLevel(int argc, char **argv)
{
    return gpioCommand(argc, argv, [](const GpioWords &w) {
        return getOne(w, EApiGPIOGetLevel, "HIGH", "LOW", "level");
    });
}

int gpioSetLevel(int argc, char **argv)
{
    return gpioCommand(argc, argv,
                       [](const GpioWords &w) { return setOne(w, EApiGPIOSetLevel, true); });
}

int gpioSetDirection(int argc, char **argv)
{
    return gpioCommand(argc, argv,
                       [](const GpioWords &w) { return setOne(w, EApiGPIOSetDirection, false); });
}
