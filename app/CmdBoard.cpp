// The board-information commands: getstring, getvalue, setvalue.

#include "Commands.h"

int eapiGetString(int id)
{
    return runCommand("eapiGetString", [&](bool &) -> uint32_t {
        char buffer[1024] = {};
        // size goes in as the capacity, 1,024, and the buffer starts zeroed, so a call that
        // succeeds without writing a text prints an empty line.
        uint32_t size = sizeof buffer;
        uint32_t status = EApiBoardGetStringA(static_cast<EApiId_t>(id), buffer, &size);
        if (failed(status))
            return status;
        LOG_FILE("%s\n", buffer);
        puts(buffer);
        return status;
    });
}

namespace {

// Version words: major in bits 31-24, minor in bits 23-16, revision in 15-0.
void versionLine(const char *fmt, uint32_t v)
{
    // The casts match the three %d of the Version formats. 0x01020003 gives 1, 2 and 3 and prints
    // as 1.2.3.
    resultLine(fmt, static_cast<int>(v >> 24), static_cast<int>((v >> 16) & 0xFF),
               static_cast<int>(v & 0xFFFF));
}

// Temperatures in tenths of a kelvin.
void temperatureLine(const char *fmt, uint32_t v)
{
    // v becomes an int before 2731 is taken off, because unsigned arithmetic would wrap below zero
    // Celsius. 2631 gives -100 and prints as -10.00, with the raw 2631 after it.
    resultLine(fmt, (static_cast<int>(v) - 2731) / 10.0, static_cast<int>(v));
}

// Ties an id to the shape of its output. fmt has to fit kind, since a format taken from a table is
// not checked at the call: three %d for Version, %.2f then %d for Temperature, one %d for Plain.
struct ValueLine {
    EApiId_t id;
    enum { Version, Temperature, Plain } kind;
    const char *fmt;
};

constexpr ValueLine kValueLines[] = {
    {EAPI_ID_GET_EAPI_SPEC_VERSION, ValueLine::Version, "Spec. Version: %d.%d.%d\n"},
    {EAPI_ID_BOARD_PLATFORM_REV_VAL, ValueLine::Version, "Platform Revision: %d.%d.%d\n"},
    {EAPI_ID_BOARD_DRIVER_VERSION_VAL, ValueLine::Version, "Board Driver Version: %d.%d.%d\n"},
    {EAPI_ID_BOARD_LIB_VERSION_VAL, ValueLine::Version, "Board Lib. Version: %d.%d.%d\n"},
    {EAPI_ID_HWMON_CPU_TEMP, ValueLine::Temperature, "CPU Temp.: %.2f Celcius (%d)\n"},
    {EAPI_ID_HWMON_CHIPSET_TEMP, ValueLine::Temperature, "Chipset Temp.: %.2f Celcius (%d)\n"},
    {EAPI_ID_HWMON_SYSTEM_TEMP, ValueLine::Temperature, "System Temp.: %.2f Celcius (%d)\n"},
    {EAPI_ID_HWMON_VOLTAGE_VCORE, ValueLine::Plain, "VOLTAGE_VCORE: %d millivolts\n"},
    {EAPI_ID_HWMON_VOLTAGE_2V5, ValueLine::Plain, "VOLTAGE_2V5: %d millivolts\n"},
    {EAPI_ID_HWMON_VOLTAGE_3V3, ValueLine::Plain, "VOLTAGE_3V3: %d millivolts\n"},
    {EAPI_ID_HWMON_VOLTAGE_VBAT, ValueLine::Plain, "VOLTAGE_VBAT: %d millivolts\n"},
    {EAPI_ID_HWMON_VOLTAGE_5V, ValueLine::Plain, "VOLTAGE_5V: %d millivolts\n"},
    {EAPI_ID_HWMON_VOLTAGE_5VSB, ValueLine::Plain, "VOLTAGE_5VSB: %d millivolts\n"},
    {EAPI_ID_HWMON_VOLTAGE_12V, ValueLine::Plain, "VOLTAGE_12V: %d millivolts\n"},
    {VORN_ID_HWMON_VOLTAGE_VTT, ValueLine::Plain, "VOLTAGE_VTT: %d millivolts\n"},
    {VORN_ID_HWMON_VOLTAGE_DCIN, ValueLine::Plain, "VOLTAGE_DCIN: %d millivolts\n"},
    {EAPI_ID_HWMON_FAN_CPU, ValueLine::Plain, "FAN_CPU: %d RPM\n"},
    {EAPI_ID_HWMON_FAN_SYSTEM, ValueLine::Plain, "FAN_SYSTEM: %d RPM\n"},
};

// Chooses the output by id: the two ids with their own layout first, then the table, and at the
// end a bare number for an id found in neither.
void printValue(EApiId_t id, uint32_t v)
{
    if (id == EAPI_ID_BOARD_PNPID_VAL) {
        // Swaps the two low bytes, then reads three 5-bit letters in which 1 stands for A. For v =
        // 0x2104 the word is 0x0421, its groups are 1, 1 and 1, and the line shows AAA.
        uint32_t word = ((v & 0xFF) << 8) | ((v >> 8) & 0xFF);
        resultLine("Board PNPID: %c%c%c\n", static_cast<char>(((word >> 10) & 0x1F) + 0x40),
                   static_cast<char>(((word >> 5) & 0x1F) + 0x40),
                   static_cast<char>((word & 0x1F) + 0x40));
        return;
    }
    if (id == VORN_ID_HWMON_CURRENT_SYSTEM) {
        // The log text has no colon and the printed one has, so a single resultLine call, which
        // uses one format for both, cannot replace this pair.
        LOG_FILE("SYSTEM_CURRENT %d milliamperes\n", static_cast<int>(v));
        printf("SYSTEM_CURRENT: %d milliamperes\n", static_cast<int>(v));
        return;
    }
    for (const ValueLine &line : kValueLines) {
        if (line.id != id)
            continue;
        switch (line.kind) {
        case ValueLine::Version: versionLine(line.fmt, v); return;
        case ValueLine::Temperature: temperatureLine(line.fmt, v); return;
        case ValueLine::Plain: resultLine(line.fmt, static_cast<int>(v)); return;
        }
    }
    resultLine("%d\n", static_cast<int>(v));
}

}  // namespace

int eapiGetValue(int id)
{
    return runCommand("eapiGetValue", [&](bool &) -> uint32_t {
        uint32_t value = 0;
        uint32_t status = EApiBoardGetValue(static_cast<EApiId_t>(id), &value);
        if (failed(status))
            return status;
        printValue(static_cast<EApiId_t>(id), value);
        return status;
    });
}

int eapiSetValue(int id, int value)
{
    return runCommand("eapiSetValue", [&](bool &) -> uint32_t {
        // A negative value keeps its 32-bit pattern in the cast: -1 is passed on as 0xFFFFFFFF.
        return passOrError(VornBoardSetValue(static_cast<EApiId_t>(id), static_cast<uint32_t>(value)));
    });
}
