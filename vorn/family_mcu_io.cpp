// The RV820B's MCU, continued: wakeup sources, the four digital inputs and
// outputs, the COM ports (their electrical mode, state and line settings),
// the mPCIe slot's mode and the SIM select.
#include "collect.h"
#include "mcui.h"
#include "parse.h"

namespace vorncli {

// ---------------------------------------------------------------- wakeup

namespace {

// One bit of the MCU's wakeup mask with the word that users type and see for it. The mask calls
// take and return these bits, so name and bit have to stay paired.
struct Source {
    const char *name;
    uint32_t bit;
};
// The order here is the order in which wakeupSources and sourceNames give their names, whatever
// order the user typed them in.
const Source kSources[] = {
    {"di0", VCP_WAKEUP_TYPE_DI0},       {"di1", VCP_WAKEUP_TYPE_DI1},
    {"di2", VCP_WAKEUP_TYPE_DI2},       {"di3", VCP_WAKEUP_TYPE_DI3},
    {"ignition_off", VCP_WAKEUP_TYPE_IGNITION_OFF}, {"ignition_on", VCP_WAKEUP_TYPE_IGNITION_ON},
    {"gsensor", VCP_WAKEUP_TYPE_GSENSOR}, {"lte", VCP_WAKEUP_TYPE_LTE},
    {"pmic", VCP_WAKEUP_TYPE_PMIC},
};
// The MCU switches all but ignition_on and pmic.
const char *const kSwitchable[] = {"di0", "di1", "di2", "di3", "ignition_off", "gsensor", "lte", nullptr};

// Turns a mask into names. Bits found in kSources come first, in table order, then bits 0x200 to
// 0x8000 that have no name are added as hex text, so a newer or odd source still shows up. A mask
// of 0 gives an empty list, and bits above 0x8000 are dropped.
Names sourceNames(uint32_t mask)
{
    Names n;
    for (const Source &s : kSources)
        if (mask & s.bit)
            n.push_back(s.name);
    // Walks the unnamed bits one at a time: a mask of 0x1200 adds "0x200" and then "0x1000". A
    // source added to kSources with a bit in this range would be listed twice unless the start
    // value moves up as well.
    for (uint32_t bit = 0x200; bit != 0 && bit <= 0x8000; bit <<= 1)
        if (mask & bit) {
            char text[16];
            snprintf(text, sizeof text, "0x%03x", bit);
            n.push_back(text);
        }
    return n;
}

}  // namespace

// Lists the names of all sources in kSources, including ignition_on and pmic, which can be
// reported but not switched.
Names wakeupSources()
{
    Names n;
    for (const Source &s : kSources)
        n.push_back(s.name);
    return n;
}

// Builds the wakeup part from two independent masks: the sources now enabled and the source of the
// last wakeup. Each is asked for only if want names its key, and a failure of one call does not
// keep the other reading from being put into the part.
Part collectWakeup(Library &lib, const Want &want)
{
    Part p = mcuPart(lib, "wakeup", "Wakeup");
    // When mcuPart marks the part Absent it goes back as it is, before any wakeup call is made.
    if (p.state == PartState::Absent)
        return p;
    if (want("enabled")) {
        uint32_t mask = 0;
        // The lambda writes into mask, so this call has to come before readOr, whose own lambda
        // turns the filled mask into names.
        auto f = lib.eapi("enabled wakeup sources", [&] { return VornVcpGetEnabledWakeupTypes(&mask); });
        put(p, readOr(f, "enabled", "Enabled sources", Unit::None,
                      [&] { return reading("enabled", "Enabled sources", sourceNames(mask)); }));
    }
    if (want("last")) {
        uint32_t mask = 0;
        auto f = lib.eapi("last wakeup source", [&] { return VornVcpGetLastWakeupSource(&mask); });
        put(p, readOr(f, "last", "Last wakeup by", Unit::None,
                      [&] { return reading("last", "Last wakeup by", sourceNames(mask)); }));
    }
    return p;
}

namespace {

int wakeupGet(Invocation &inv) { return inv.ctx.showPart("wakeup", collectWakeup(inv.ctx.lib)); }

// Shared body of enable and disable. The words become bits, each bit is switched by its own
// library call, and the bits that succeeded are gathered in mask for the closing message.
int wakeupSwitch(Invocation &inv, bool enable)
{
    // These numbers must equal the bits in kSources: each one goes through sourceNames below, and
    // front() on the result needs at least one name. 0x20 is left out because ignition_on cannot
    // be switched, and pmic has no entry either.
    std::vector<int> bits = parseWords(inv, "SOURCE", inv.list("SOURCE"),
                                       {{"di0", 0x01}, {"di1", 0x02}, {"di2", 0x04}, {"di3", 0x08},
                                        {"ignition_off", 0x10}, {"gsensor", 0x40}, {"lte", 0x80}});
    Library &lib = inv.ctx.lib;
    if (auto absent = lib.needMcu("wakeup"))
        return inv.ctx.fail(*absent);
    uint32_t mask = 0;
    for (int bit : bits) {
        Names one = sourceNames(static_cast<uint32_t>(bit));
        auto f = lib.eapi("wakeup " + one.front(), [&] {
            return enable ? VornVcpWakeupTypeEnable(static_cast<uint32_t>(bit))
                          : VornVcpWakeupTypeDisable(static_cast<uint32_t>(bit));
        });
        // The first failure ends the command with that error. Sources handled before it stay
        // switched: with di0 and lte given and lte failing, di0 has already changed.
        if (f)
            return inv.ctx.fail(*f);
        mask |= static_cast<uint32_t>(bit);
    }
    // Building the list from the mask rather than from the words removes duplicates and restores
    // table order, so "lte di0 di0" is reported as "di0, lte".
    Names names = sourceNames(mask);
    std::string list;
    for (const auto &n : names)
        list += (list.empty() ? "" : ", ") + n;
    Result r{inv.command(), std::string("wakeup ") + (enable ? "enabled" : "disabled") + " for " + list,
             {reading(enable ? "enabled" : "disabled", enable ? "Enabled" : "Disabled", names)}};
    return inv.ctx.done(r);
}

int wakeupEnable(Invocation &inv) { return wakeupSwitch(inv, true); }
int wakeupDisable(Invocation &inv) { return wakeupSwitch(inv, false); }

// ---------------------------------------------------------------- dio

const char *const kInputs[] = {"di0", "di1", "di2", "di3", nullptr};
// Like the other word lists here, this one ends in nullptr because ioRows hands it over as a bare
// pointer without a length. The first four entries are also indexed by output number, so their
// order must not change.
const char *const kOutputs[] = {"do0", "do1", "do2", "do3", nullptr};
const char *const kLevels[] = {"high", "low", nullptr};
// Only the words to offer, in reading order. The codes differ from the positions: dioInterrupt
// maps falling to 1 and rising to 2.
const char *const kEdges[] = {"off", "rising", "falling", "both", nullptr};

// The interrupt setting as a word: off, or the edges it fires on.
Value edgeWord(int enable, int trigger)
{
    if (!enable)
        return std::string("off");
    // The same codes that dioInterrupt sends: 1 falling, 2 rising, 3 both. An enabled interrupt
    // with another trigger code reads "none", which keeps it apart from "off". Every branch
    // returns a string, and dioInterrupt depends on that when it takes the word out with std::get.
    switch (trigger) {
    case 1: return std::string("falling");
    case 2: return std::string("rising");
    case 3: return std::string("both");
    default: return std::string("none");
    }
}

}  // namespace

// Builds the dio part as two collections, inputs and outputs, each with four items. Inputs carry a
// level and an interrupt setting, outputs only a level. Each collection is read and added only if
// want asks for it.
Part collectDio(Library &lib, const Want &want)
{
    Part p = mcuPart(lib, "dio", "Digital I/O");
    if (p.state == PartState::Absent)
        return p;
    if (want("inputs")) {
        Collection c{"inputs", "input", "Input", "Inputs", {}};
        int levels = 0;
        // One call fetches all four levels, with bit n for input n: a value of 5 (binary 0101)
        // means di0 and di2 are high, di1 and di3 low. The outcome f is reused for each item, so a
        // failed read shows on all four inputs.
        auto f = lib.mcu("digital inputs", [&] { return mcui_dio_read_input_multiple(&levels); });
        for (int n = 0; n < 4; ++n) {
            Item it{std::string(kInputs[n]), {}};
            put(p, it, readOr(f, "level", "Level", Unit::None,
                              [&] { return flag("level", "Level", (levels >> n) & 1, "high", "low"); }));
            // Declared inside the loop so that one input's values cannot carry over to the next.
            // The call takes a mask, not an index: di2 is asked for with 1 << 2, which is 4. Its
            // failure affects this input's interrupt reading alone.
            int enable = 0, trigger = 0;
            auto fi = lib.mcu(std::string("interrupt of ") + kInputs[n],
                              [&] { return mcui_di_read_interrupt(1 << n, &enable, &trigger); });
            put(p, it, readOr(fi, "interrupt", "Interrupt", Unit::None,
                              [&] { return reading("interrupt", "Interrupt", edgeWord(enable, trigger)); }));
            c.items.push_back(std::move(it));
        }
        p.collections.push_back(std::move(c));
    }
    if (want("outputs")) {
        Collection c{"outputs", "output", "Output", "Outputs", {}};
        int levels = 0;
        // Same bit layout as for the inputs: bit n is the level of output n, and one read serves
        // all four items.
        auto f = lib.mcu("digital outputs", [&] { return mcui_dio_read_output_multiple(&levels); });
        for (int n = 0; n < 4; ++n) {
            Item it{std::string(kOutputs[n]), {}};
            put(p, it, readOr(f, "level", "Level", Unit::None,
                              [&] { return flag("level", "Level", (levels >> n) & 1, "high", "low"); }));
            c.items.push_back(std::move(it));
        }
        p.collections.push_back(std::move(c));
    }
    return p;
}

namespace {

int dioGet(Invocation &inv) { return inv.ctx.showPart("dio", collectDio(inv.ctx.lib)); }

// Drives one output. Both words are parsed before the MCU is looked for. The level shown
// afterwards is the one requested, not one read back from the MCU.
int dioSet(Invocation &inv)
{
    int n = parseWord(inv, "OUTPUT", inv.text("OUTPUT"), {{"do0", 0}, {"do1", 1}, {"do2", 2}, {"do3", 3}});
    bool high = parseWord(inv, "LEVEL", inv.text("LEVEL"), {{"high", 1}, {"low", 0}, {"1", 1}, {"0", 0}}) != 0;
    Library &lib = inv.ctx.lib;
    if (auto absent = lib.needMcu("dio"))
        return inv.ctx.fail(*absent);
    // The first argument selects the output as a mask and the second is a plain 0 or 1 that is not
    // shifted with it: setting do2 high sends 4 and 1.
    auto f = lib.mcu(kOutputs[n], [&] { return mcui_dio_write_output(1 << n, high ? 1 : 0); });
    Result r{inv.command(), std::string(kOutputs[n]) + " set " + (high ? "high" : "low"),
             {reading("output", "Output", std::string(kOutputs[n])), flag("level", "Level", high, "high", "low")}};
    return act(inv.ctx, f, r);
}

// Sets which edges of one input raise an interrupt. A single code stands for both the on/off state
// and the trigger.
int dioInterrupt(Invocation &inv)
{
    int n = parseWord(inv, "INPUT", inv.text("INPUT"), {{"di0", 0}, {"di1", 1}, {"di2", 2}, {"di3", 3}});
    int edge = parseWord(inv, "EDGE", inv.text("EDGE"), {{"off", 0}, {"falling", 1}, {"rising", 2}, {"both", 3}});
    Library &lib = inv.ctx.lib;
    if (auto absent = lib.needMcu("dio"))
        return inv.ctx.fail(*absent);
    // The code splits into two arguments: "off" is 0 and sends disabled with trigger 0, while
    // "both" is 3 and sends enabled with trigger 3. The codes must stay in step with edgeWord,
    // which also words the reply and the readings in collectDio.
    auto f = lib.mcu(std::string("interrupt of ") + kInputs[n],
                     [&] { return mcui_di_write_interrupt(1 << n, edge != 0, edge); });
    Value word = edgeWord(edge != 0, edge);
    Result r{inv.command(), std::string("interrupt of ") + kInputs[n] + " set to " + std::get<std::string>(word),
             {reading("input", "Input", std::string(kInputs[n])), reading("interrupt", "Interrupt", word)}};
    return act(inv.ctx, f, r);
}

// ---------------------------------------------------------------- com

const char *const kModes[] = {"rs232", "rs422", "rs485", "486", nullptr};
const char *const kParities[] = {"none", "even", "odd", nullptr};
const char *const kDataBits[] = {"7", "8", "9", nullptr};
const char *const kStopBits[] = {"0.5", "1", "1.5", "2", nullptr};
const char *const kOnOff[] = {"on", "off", nullptr};
const char *const kBauds[] = {"2400", "4800", "9600", "19200", "38400", "57600", "115200", nullptr};
const char *const kComPorts[] = {"1", "2", "3", "4", nullptr};
// The ports that have a UART on the MCU, the only ones com enable, disable and config accept. It
// matches the lower bound of 3 that their handlers give to parsePort.
const char *const kUartPorts[] = {"3", "4", nullptr};

// The reverse of parseMode for display. An unknown code gives an empty Value instead of a string,
// so a caller that takes the word out with std::get<std::string> must first be sure that the code
// is one of these four.
Value modeWord(int code)
{
    switch (code) {
    case 232: return std::string("rs232");
    case 422: return std::string("rs422");
    case 485: return std::string("rs485");
    case 486: return std::string("486");
    default: return Value();
    }
}

// Accepts the name with or without the "rs" prefix, so "rs485" and "485" both give 485. The
// results are the very numbers that the mode calls use, and modeWord knows each of them.
int parseMode(const Invocation &inv, const char *what, const std::string &text)
{
    return parseWord(inv, what, text,
                     {{"rs232", 232}, {"rs422", 422}, {"rs485", 485}, {"486", 486}, {"232", 232}, {"422", 422},
                      {"485", 485}});
}

// Reads a port given as "3" or "com3". The prefix is cut only at the start of the text, and the
// rest must be a number from first to 4. Callers pass 1 where any port will do and 3 where the
// port needs a UART on the MCU.
int parsePort(const Invocation &inv, const std::string &text, int first)
{
    std::string t = canonical(text);
    if (t.rfind("com", 0) == 0)
        t = t.substr(3);
    return static_cast<int>(parseNumber(inv, "PORT", t, static_cast<uint64_t>(first), 4));
}

// Adds one port to the collection c. Mode and status come from separate calls, so either can fail
// while the other is still shown.
void collectComPort(Library &lib, Part &p, Collection &c, int port)
{
    Item it{int64_t{port}, {}};
    std::string subject = "COM" + std::to_string(port);
    // Kept outside the lambda because the raw result is needed twice: lib.mcu is given 0 in place
    // of -22 and so sees no failure, and the mode reading then checks for -22 to show an empty
    // value instead of the word for code.
    int code = 0, result = 0;
    // -22 for a port that exists: a mode field that no mode has (no mode to show).
    auto f = lib.mcu(subject + " mode", [&] {
        result = mcui_get_com_mode(port, &code);
        return result == -22 ? 0 : result;
    });
    put(p, it, readOr(f, "mode", "Mode", Unit::None,
                      [&] { return reading("mode", "Mode", result == -22 ? Value() : modeWord(code)); }));
    // Only COM3 and COM4 have a status byte to read. Bit 0 means enabled and bit 1 means data
    // waiting, so 1 is an enabled port with nothing to read and 3 an enabled port with data. Both
    // readings share the one call and its outcome.
    if (port >= 3) {
        unsigned char status = 0;
        auto fs = lib.mcu(subject + " status", [&] { return mcui_comport_get_status(port, &status); });
        put(p, it, readOr(fs, "enabled", "Enabled", Unit::None,
                          [&] { return flag("enabled", "Enabled", status & 1, "yes", "no"); }));
        put(p, it, readOr(fs, "data_waiting", "Data waiting", Unit::None,
                          [&] { return flag("data_waiting", "Data waiting", (status >> 1) & 1, "yes", "no"); }));
    } else {
        // COM1 and COM2 have no UART on the MCU: nothing to enable.
        put(p, it, reading("enabled", "Enabled", Value()));
        put(p, it, reading("data_waiting", "Data waiting", Value()));
    }
    c.items.push_back(std::move(it));
}

}  // namespace

// Builds the com part with one item per wanted port. The keys are "com1" to "com4", and comStatus
// and comMode build the same strings to narrow the result to one port. The collection is added
// even if no port matches.
Part collectCom(Library &lib, const Want &want)
{
    Part p = mcuPart(lib, "com", "COM ports");
    if (p.state == PartState::Absent)
        return p;
    Collection c{"ports", "port", "Port", "COM ports", {}};
    for (int port = 1; port <= 4; ++port)
        if (want(("com" + std::to_string(port)).c_str()))
            collectComPort(lib, p, c, port);
    p.collections.push_back(std::move(c));
    return p;
}

namespace {

int comList(Invocation &inv) { return inv.ctx.showPart("com", collectCom(inv.ctx.lib)); }

int comStatus(Invocation &inv)
{
    int port = parsePort(inv, inv.text("PORT"), 1);
    std::string name = "com" + std::to_string(port);
    return inv.ctx.showPart("com", collectCom(inv.ctx.lib, Want{name.c_str()}));
}

// Shared body of enable and disable. The lower bound of 3 keeps out COM1 and COM2, which have no
// UART on the MCU to switch.
int comSwitch(Invocation &inv, bool enable)
{
    int port = parsePort(inv, inv.text("PORT"), 3);
    Library &lib = inv.ctx.lib;
    std::string subject = "COM" + std::to_string(port);
    if (auto absent = lib.needMcu(subject))
        return inv.ctx.fail(*absent);
    auto f = lib.eapi(subject, [&] {
        return enable ? VornVcpComPortEnable(static_cast<uint32_t>(port))
                      : VornVcpComPortDisable(static_cast<uint32_t>(port));
    });
    Result r{inv.command(), subject + (enable ? " enabled" : " disabled"),
             {reading("port", "Port", int64_t{port}), flag("enabled", "Enabled", enable, "yes", "no")}};
    return act(inv.ctx, f, r);
}

int comEnable(Invocation &inv) { return comSwitch(inv, true); }
int comDisable(Invocation &inv) { return comSwitch(inv, false); }

// Two commands in one. Without MODE it only reads and shows the same as com status: the port's
// mode along with its enabled and data waiting state. With MODE it sets the electrical mode.
int comMode(Invocation &inv)
{
    int port = parsePort(inv, inv.text("PORT"), 1);
    if (!inv.has("MODE")) {
        std::string name = "com" + std::to_string(port);
        return inv.ctx.showPart("com", collectCom(inv.ctx.lib, Want{name.c_str()}));
    }
    int mode = parseMode(inv, "MODE", inv.text("MODE"));
    Library &lib = inv.ctx.lib;
    std::string subject = "COM" + std::to_string(port) + " mode";
    if (auto absent = lib.needMcu(subject))
        return inv.ctx.fail(*absent);
    // The chosen mode goes to the MCU for any port from 1 to 4. No table here says which port can
    // take which mode, so that is left to the outcome of this call.
    auto f = lib.mcu(subject, [&] { return mcui_set_com_mode(port, mode); });
    // std::get below is sound only because parseMode yields none but the four codes that modeWord
    // turns into strings. A mode added to one of the two must be added to the other.
    Value word = modeWord(mode);
    Result r{inv.command(), "COM" + std::to_string(port) + " set to " + std::get<std::string>(word),
             {reading("port", "Port", int64_t{port}), reading("mode", "Mode", word)}};
    return act(inv.ctx, f, r);
}

// Sets mode, baud rate, parity, data bits, stop bits and flow control in a single init call. An
// option left out takes its default, not the port's present setting: "com config 3 --baud 9600"
// also sets 8 data bits, no parity, 1 stop bit and no flow control. Only the mode is looked up on
// the port when it is missing.
int comConfig(Invocation &inv)
{
    int port = parsePort(inv, inv.text("PORT"), 3);
    // Stays empty if --mode is not given, which is the sign further down to ask the MCU for the
    // port's mode.
    std::optional<int> mode;
    if (inv.has("--mode")) {
        mode = parseMode(inv, "--mode", inv.text("--mode"));
        // parseMode accepts 486 because com mode uses it too, but the line settings have no such
        // mode, so it is turned down here before the MCU is touched.
        if (*mode == 486)
            inv.bad("--mode: the line settings know rs232, rs422 and rs485");
    }
    uint32_t baud = 115200;
    if (inv.has("--baud"))
        baud = static_cast<uint32_t>(parseWord(inv, "--baud", inv.text("--baud"),
                                               {{"2400", 2400}, {"4800", 4800}, {"9600", 9600}, {"19200", 19200},
                                                {"38400", 38400}, {"57600", 57600}, {"115200", 115200}}));
    uint32_t parity = VCP_COM_PORT_PARITY_NONE;
    if (inv.has("--parity"))
        parity = static_cast<uint32_t>(parseWord(inv, "--parity", inv.text("--parity"),
                                                 {{"none", VCP_COM_PORT_PARITY_NONE},
                                                  {"even", VCP_COM_PORT_PARITY_EVEN},
                                                  {"odd", VCP_COM_PORT_PARITY_ODD}}));
    uint32_t data = VCP_COM_PORT_DATA_8_BIT;
    if (inv.has("--data-bits"))
        data = static_cast<uint32_t>(parseWord(inv, "--data-bits", inv.text("--data-bits"),
                                               {{"7", VCP_COM_PORT_DATA_7_BIT}, {"8", VCP_COM_PORT_DATA_8_BIT},
                                                {"9", VCP_COM_PORT_DATA_9_BIT}}));
    uint32_t stop = VCP_COM_PORT_STOP_1_BIT;
    if (inv.has("--stop-bits"))
        stop = static_cast<uint32_t>(parseWord(inv, "--stop-bits", inv.text("--stop-bits"),
                                               {{"0.5", VCP_COM_PORT_STOP_0_5_BIT}, {"1", VCP_COM_PORT_STOP_1_BIT},
                                                {"1.5", VCP_COM_PORT_STOP_1_5_BIT}, {"2", VCP_COM_PORT_STOP_2_BIT}}));
    // The text is parsed only if the option is present. Without it the left side is false and flow
    // control is off.
    bool flow = inv.has("--flow-control") && parseOnOff(inv, "--flow-control", inv.text("--flow-control"));

    Library &lib = inv.ctx.lib;
    std::string subject = "COM" + std::to_string(port);
    if (auto absent = lib.needMcu(subject))
        return inv.ctx.fail(*absent);
    // Comes after the needMcu check because it has to query the port.
    if (!mode) {
        // The line settings follow the port's electrical mode unless told otherwise.
        int code = 0;
        auto f = lib.mcu(subject + " mode", [&] { return mcui_get_com_mode(port, &code); });
        // Only the three modes known to the line settings are taken over. A port that reads 485
        // keeps 485; one that reads 486 or another code, or whose mode cannot be read, gets 232. A
        // failed read is not reported, it just leads to this default. From here on mode holds a
        // value.
        mode = (!f && (code == 232 || code == 422 || code == 485)) ? code : 232;
    }
    auto f = lib.eapi(subject, [&] {
        return VornVcpComPortInit(static_cast<uint32_t>(port), static_cast<uint32_t>(*mode), baud, parity, data,
                                  stop, flow ? VCP_COM_PORT_FLOW_CONTROL_ENABLED : VCP_COM_PORT_FLOW_CONTROL_DISABLED);
    });
    // Indexed directly by the parity and stop bit codes, so the order of the words has to follow
    // the values of the VCP constants.
    static const char *const parityNames[] = {"none", "even", "odd"};
    static const char *const stopNames[] = {"0.5", "1", "1.5", "2"};
    // 7 + data relies on the data bit codes counting up from 0 at 7 bits, so that code 1 prints as
    // 8. The mode is 232, 422 or 485 at this point, so modeWord returns a string for std::get.
    std::string summary = subject + " set to " + std::get<std::string>(modeWord(*mode)) + ", " +
                          std::to_string(baud) + " baud, " + std::to_string(7 + data) + " data bits, parity " +
                          parityNames[parity] + ", " + stopNames[stop] + " stop bits, flow control " +
                          (flow ? "on" : "off");
    Result r{inv.command(),
             summary,
             {reading("port", "Port", int64_t{port}), reading("mode", "Mode", modeWord(*mode)),
              reading("baud", "Baud rate", int64_t{baud}), reading("data_bits", "Data bits", int64_t{7 + data}),
              reading("parity", "Parity", std::string(parityNames[parity])),
              reading("stop_bits", "Stop bits", std::string(stopNames[stop])),
              flag("flow_control", "Flow control", flow, "on", "off")}};
    return act(inv.ctx, f, r);
}

// ---------------------------------------------------------------- pcie, sim

const char *const kPcieModes[] = {"pcie", "sata", nullptr};
const char *const kSims[] = {"sim1", "sim2", nullptr};

}  // namespace

// The unnamed Want is ignored: there is a single reading, and it is always fetched when the part
// is present.
Part collectPcie(Library &lib, const Want &)
{
    Part p = mcuPart(lib, "pcie", "mPCIe slot");
    if (p.state == PartState::Absent)
        return p;
    int mode = 0;
    auto f = lib.mcu("mPCIe mode", [&] { return mcui_get_mpcie_mode(&mode); });
    // 0 is shown as pcie and any other value as sata, the same pairing that pcieSet uses for
    // writing.
    put(p, readOr(f, "mode", "Mode", Unit::None,
                  [&] { return reading("mode", "Mode", std::string(mode ? "sata" : "pcie")); }));
    return p;
}

// Like collectPcie, this takes no notice of Want, as the part has only one reading.
Part collectSim(Library &lib, const Want &)
{
    Part p = mcuPart(lib, "sim", "SIM select");
    if (p.state == PartState::Absent)
        return p;
    int sim = 0;
    auto f = lib.mcu("SIM select", [&] { return mcui_get_sim_select(&sim); });
    // The MCU counts from 0: a value of 0 is shown as sim1 and any other as sim2.
    put(p, readOr(f, "selected", "Selected", Unit::None,
                  [&] { return reading("selected", "Selected", std::string(sim ? "sim2" : "sim1")); }));
    return p;
}

namespace {

int pcieGet(Invocation &inv) { return inv.ctx.showPart("pcie", collectPcie(inv.ctx.lib)); }

// Sets the slot's mode, 0 for pcie and 1 for sata. The word in the reply comes from the requested
// mode and is not read back.
int pcieSet(Invocation &inv)
{
    int mode = parseWord(inv, "MODE", inv.text("MODE"), {{"pcie", 0}, {"sata", 1}});
    Library &lib = inv.ctx.lib;
    if (auto absent = lib.needMcu("mPCIe mode"))
        return inv.ctx.fail(*absent);
    auto f = lib.mcu("mPCIe mode", [&] { return mcui_set_mpcie_mode(mode); });
    const char *word = mode ? "sata" : "pcie";
    return act(inv.ctx, f, Result{inv.command(), std::string("mPCIe slot set to ") + word,
                                  {reading("mode", "Mode", std::string(word))}});
}

int simGet(Invocation &inv) { return inv.ctx.showPart("sim", collectSim(inv.ctx.lib)); }

int simSelect(Invocation &inv)
{
    // Users count the cards from 1 and the MCU from 0, so "1" and "sim1" both send 0, and "2" and
    // "sim2" both send 1. The words reported below undo the same shift.
    int sim = parseWord(inv, "SIM", inv.text("SIM"), {{"sim1", 0}, {"sim2", 1}, {"1", 0}, {"2", 1}});
    Library &lib = inv.ctx.lib;
    if (auto absent = lib.needMcu("SIM select"))
        return inv.ctx.fail(*absent);
    auto f = lib.mcu("SIM select", [&] { return mcui_set_sim_select(sim); });
    const char *word = sim ? "sim2" : "sim1";
    return act(inv.ctx, f, Result{inv.command(), std::string(word) + " selected",
                                  {reading("selected", "Selected", std::string(word))}});
}

}  // namespace

// Adds this group's commands to the table. A row with a nullptr handler only describes a command
// group; the others name the function to run. Argument names such as "PORT" or "--baud" must match
// the strings the handlers pass to inv.text and inv.has.
void ioRows(std::vector<Row> &rows)
{
    rows.push_back({{"wakeup"}, "Wakeup sources: di0-di3, ignition_off, ignition_on, gsensor, lte, pmic", {}, nullptr});
    rows.push_back({{"wakeup", "get"}, "Show the enabled wakeup sources and the source of the last wakeup", {}, wakeupGet});
    // kMany allows several sources, which wakeupSwitch fetches with inv.list instead of inv.text.
    // kSwitchable has to name the same seven words as the table parsed there.
    rows.push_back({{"wakeup", "enable"},
                    "Let sources wake the system",
                    {{"SOURCE", nullptr, "Wakeup sources (names or a comma-separated list)", kRequired | kMany, kSwitchable}},
                    wakeupEnable});
    rows.push_back({{"wakeup", "disable"},
                    "Stop sources from waking the system",
                    {{"SOURCE", nullptr, "Wakeup sources (names or a comma-separated list)", kRequired | kMany, kSwitchable}},
                    wakeupDisable});
    rows.push_back({{"dio"}, "The MCU's digital inputs di0-di3 and outputs do0-do3", {}, nullptr});
    rows.push_back({{"dio", "get"}, "Show the digital inputs (with their interrupts) and outputs", {}, dioGet});
    rows.push_back({{"dio", "set"},
                    "Drive a digital output high or low",
                    {{"OUTPUT", nullptr, "The output", kRequired, kOutputs}, {"LEVEL", nullptr, "The level", kRequired, kLevels}},
                    dioSet});
    rows.push_back({{"dio", "interrupt"},
                    "Set the edges on which a digital input raises an interrupt",
                    {{"INPUT", nullptr, "The input", kRequired, kInputs}, {"EDGE", nullptr, "The edges", kRequired, kEdges}},
                    dioInterrupt});
    rows.push_back({{"com"}, "COM ports: electrical mode, state and line settings", {}, nullptr});
    rows.push_back({{"com", "list"}, "Show every COM port: electrical mode, enabled, data waiting", {}, comList});
    rows.push_back({{"com", "status"},
                    "Show one COM port",
                    {{"PORT", nullptr, "COM port 1 to 4 (3 or com3)", kRequired, kComPorts}},
                    comStatus});
    rows.push_back({{"com", "enable"},
                    "Enable a COM port of the MCU",
                    {{"PORT", nullptr, "COM port 3 or 4", kRequired, kUartPorts}},
                    comEnable});
    rows.push_back({{"com", "disable"},
                    "Disable a COM port of the MCU",
                    {{"PORT", nullptr, "COM port 3 or 4", kRequired, kUartPorts}},
                    comDisable});
    // MODE carries no kRequired flag because comMode takes its absence as a request to show the
    // port.
    rows.push_back({{"com", "mode"},
                    "Show or set the electrical mode of a COM port",
                    {{"PORT", nullptr, "COM port 1 to 4", kRequired, kComPorts},
                     {"MODE", nullptr, "The mode to set (COM2: rs232 or rs422; 486 is the MCU's fourth mode)", 0, kModes}},
                    comMode});
    // The defaults named in this text are set in comConfig, so the two have to change together.
    // The choices for --mode come from the list shared with com mode and include 486, which
    // comConfig turns down itself.
    rows.push_back({{"com", "config"},
                    "Set the line settings of a COM port of the MCU (defaults: the port's mode, 115200 baud, 8 data "
                    "bits, no parity, 1 stop bit, no flow control)",
                    {{"PORT", nullptr, "COM port 3 or 4", kRequired, kUartPorts},
                     {"--mode", "MODE", "rs232, rs422 or rs485", 0, kModes},
                     {"--baud", "RATE", "Baud rate", 0, kBauds},
                     {"--parity", "PARITY", "Parity", 0, kParities},
                     {"--data-bits", "BITS", "Data bits", 0, kDataBits},
                     {"--stop-bits", "BITS", "Stop bits", 0, kStopBits},
                     {"--flow-control", "ON", "Hardware flow control (off in rs485)", 0, kOnOff}},
                    comConfig});
    rows.push_back({{"pcie"}, "The mPCIe slot's mode: pcie or sata", {}, nullptr});
    rows.push_back({{"pcie", "get"}, "Show the mode of the mPCIe slot", {}, pcieGet});
    rows.push_back({{"pcie", "set"},
                    "Set the mode of the mPCIe slot",
                    {{"MODE", nullptr, "The mode", kRequired, kPcieModes}},
                    pcieSet});
    rows.push_back({{"sim"}, "The MCU's SIM card select: sim1 or sim2", {}, nullptr});
    rows.push_back({{"sim", "get"}, "Show which SIM card the MCU selects", {}, simGet});
    // kSims holds just the long names, while simSelect also understands the short forms 1 and 2
    // given in the help text.
    rows.push_back({{"sim", "select"},
                    "Select a SIM card",
                    {{"SIM", nullptr, "The SIM card (1 or sim1, 2 or sim2)", kRequired, kSims}},
                    simSelect});
}

}  // namespace vorncli
