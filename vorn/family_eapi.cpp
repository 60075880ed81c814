// The EAPI families besides the board's strings and values: GPIO (the
// RG640C's digital I/O), I2C, and the families no board of the family backs
// with hardware (LEDs, boot schedule, storage area, backlight), which answer
// "not on this board" as the library does.
#include <string.h>

#include "collect.h"
#include "parse.h"

namespace vorncli {

namespace {

// Addresses pins 0 to 31 together, one bit per pin, for reading. gpioSet and gpioDirection address
// a single pin by its own id instead.
constexpr uint32_t kBank = EAPI_ID_GPIO_BANK00;

// The words offered for the argument; the parseWord call in gpioSet also maps "1" and "0".
const char *const kLevels[] = {"high", "low", nullptr};
const char *const kDirections[] = {"in", "out", nullptr};

// Names the pin the same way in failures and in the messages of successful actions.
std::string pinSubject(uint32_t pin) { return "gpio pin " + std::to_string(pin); }

}  // namespace

// ---------------------------------------------------------------- gpio

Part collectGpio(Library &lib, const Want &want)
{
    // Asks first which pins exist, then reads all their directions in one call and all their
    // levels in another, and finally splits the two words into one item per pin.
    Part p;
    p.name = "gpio";
    p.title = "GPIO";
    uint32_t inputs = 0, outputs = 0;
    // Fills two masks in which bit n stands for pin n: the pins that can be inputs and those that
    // can be outputs.
    auto f = lib.eapi("gpio", [&] { return EApiGPIOGetDirectionCaps(kBank, &inputs, &outputs); });
    // An absent part returns without the pin collection. gpioGet tests for an empty collection
    // list before it looks into the first one, and must keep doing so.
    if (f && f->absent()) {
        p.markAbsent(*f);
        return p;
    }
    Collection c{"pins", "pin", "Pin", "Pins", {}};
    // Any other failure still adds the pin collection, empty. The noted failure is what tells this
    // apart from a wanted pin that does not exist.
    if (f) {
        p.noteFailure(*f);
        p.collections.push_back(std::move(c));
        return p;
    }
    // A pin exists if it can be either: inputs 0x0F and outputs 0xF0 give 0xFF, pins 0 to 7.
    uint32_t mask = inputs | outputs;
    uint32_t directions = 0, levels = 0;
    // Directions and levels keep separate failures, so when one call fails the pins still show
    // what the other returned.
    auto fd = lib.eapi("gpio directions", [&] { return EApiGPIOGetDirection(kBank, mask, &directions); });
    auto fl = lib.eapi("gpio levels", [&] { return EApiGPIOGetLevel(kBank, mask, &levels); });
    for (uint32_t pin = 0; pin < 32; ++pin) {
        // `want` is asked with the pin's decimal number, the same text gpioGet builds for a single
        // pin.
        if (!(mask & (1u << pin)) || !want(std::to_string(pin).c_str()))
            continue;
        Item it{int64_t{pin}, {}};
        // The reading goes to the item but its failure goes to the part. A set bit means input:
        // directions 0x0F makes pin 3 "in" and pin 4 "out".
        put(p, it, readOr(fd, "direction", "Direction", Unit::None, [&] {
                return reading("direction", "Direction", std::string(directions & (1u << pin) ? "in" : "out"));
            }));
        put(p, it, readOr(fl, "level", "Level", Unit::None,
                          [&] { return flag("level", "Level", (levels >> pin) & 1, "high", "low"); }));
        c.items.push_back(std::move(it));
    }
    p.collections.push_back(std::move(c));
    return p;
}

namespace {

// Range-checked before the cast, so the narrowing loses nothing. The limit is wider than the 32
// pins collectGpio looks at: pin 40 passes here, and gpioGet then reports that the board has no
// such pin.
uint32_t pinArg(const Invocation &inv) { return static_cast<uint32_t>(parseNumber(inv, "PIN", inv.text("PIN"), 0, 0xFFFF)); }

// Without PIN it shows every pin. With one it collects through the same function, so both forms
// print the same kind of document.
int gpioGet(Invocation &inv)
{
    if (!inv.has("PIN"))
        return inv.ctx.showPart("gpio", collectGpio(inv.ctx.lib));
    uint32_t pin = pinArg(inv);
    Part p = collectGpio(inv.ctx.lib, Want{std::to_string(pin).c_str()});
    // An empty list means "no such pin" only if the part itself is Ok. An absent or failed part
    // falls through to showPart, which reports the true cause.
    if (p.state == PartState::Ok && !p.collections.empty() && p.collections.front().items.empty())
        return inv.ctx.fail(notOnBoard(pinSubject(pin), "the board has no such pin"));
    return inv.ctx.showPart("gpio", std::move(p));
}

// Both arguments are parsed before the library is called, so a usage error never leaves the pin
// changed.
int gpioSet(Invocation &inv)
{
    uint32_t pin = pinArg(inv);
    bool high = parseWord(inv, "LEVEL", inv.text("LEVEL"), {{"high", 1}, {"low", 0}, {"1", 1}, {"0", 0}}) != 0;
    // The pin is addressed by its own id, so the mask is 1: a single pin, in bit 0, whatever its
    // number. Shifting the mask by the pin number would be the bank form.
    auto f = inv.ctx.lib.eapi(pinSubject(pin), [&] { return EApiGPIOSetLevel(pin, 1, high ? EAPI_GPIO_HIGH : EAPI_GPIO_LOW); });
    // Only the detail text is replaced; the status stays as the library gave it, and act() still
    // ends the command with this failure.
    if (f && f->status == EAPI_STATUS_INVALID_PARAMETER)
        f->detail = "the pin is an input";
    // The Result is built in either case, but act() prints it only when there is no failure, so it
    // may be worded as a success.
    return act(inv.ctx, f, Result{inv.command(), pinSubject(pin) + " set " + (high ? "high" : "low"),
                                  {reading("pin", "Pin", int64_t{pin}), flag("level", "Level", high, "high", "low")}});
}

// Without DIRECTION this is gpioGet for the same pin, so the level is shown along with the
// direction.
int gpioDirection(Invocation &inv)
{
    if (!inv.has("DIRECTION"))
        return gpioGet(inv);
    uint32_t pin = pinArg(inv);
    // The long forms "input" and "output" are mapped here too, besides the words in kDirections.
    bool in = parseWord(inv, "DIRECTION", inv.text("DIRECTION"), {{"in", 1}, {"out", 0}, {"input", 1}, {"output", 0}}) != 0;
    auto f = inv.ctx.lib.eapi(pinSubject(pin),
                              [&] { return EApiGPIOSetDirection(pin, 1, in ? EAPI_GPIO_INPUT : EAPI_GPIO_OUTPUT); });
    // Says which direction was refused, since the status alone does not carry the one that was
    // asked for.
    if (f && f->status == EAPI_STATUS_INVALID_DIRECTION)
        f->detail = std::string("the pin cannot be an ") + (in ? "input" : "output");
    return act(inv.ctx, f, Result{inv.command(), pinSubject(pin) + " is an " + (in ? "input" : "output"),
                                  {reading("pin", "Pin", int64_t{pin}), reading("direction", "Direction", std::string(in ? "in" : "out"))}});
}

// ---------------------------------------------------------------- i2c

struct Target {
    // The bus number as typed, passed to the EAPI as its bus id.
    uint32_t bus;
    uint32_t address;  // 7-bit
};

// BUS may be any 32-bit number, and whether it exists is left to the library. ADDRESS must be the
// plain 7-bit form: 0x50 is taken, while 0xA0, the same address shifted left for the read/write
// bit, is refused. The braces evaluate in order, so a bad BUS is reported before a bad ADDRESS.
Target target(const Invocation &inv)
{
    return {static_cast<uint32_t>(parseNumber(inv, "BUS", inv.text("BUS"), 0, 0xFFFFFFFFu)),
            static_cast<uint32_t>(parseNumber(inv, "ADDRESS", inv.text("ADDRESS"), 0, 0x7F))};
}

// The subject line for failures and messages, such as "i2c bus 1 address 0x50". The longest
// possible text is 31 characters, well inside the buffer.
std::string where(const Target &t)
{
    char text[64];
    snprintf(text, sizeof text, "i2c bus %u address 0x%02x", t.bus, t.address);
    return text;
}

// The EAPI command word of --register / --register16, or "no command".
uint32_t command(const Invocation &inv, std::optional<int64_t> &reg)
{
    // Checked first because each option alone would be accepted below, and the 8-bit one would win
    // without a word.
    if (inv.has("--register") && inv.has("--register16"))
        inv.bad("give --register or --register16, not both");
    if (inv.has("--register")) {
        // `reg` keeps the plain number for display while the returned word carries the EAPI's
        // encoding. Showing the returned word instead would print the encoding bits as part of a
        // 16-bit register.
        reg = static_cast<int64_t>(parseNumber(inv, "--register", inv.text("--register"), 0, 0xFF));
        return EAPI_I2C_ENC_STD_CMD(static_cast<uint32_t>(*reg));
    }
    if (inv.has("--register16")) {
        reg = static_cast<int64_t>(parseNumber(inv, "--register16", inv.text("--register16"), 0, 0xFFFF));
        return EAPI_I2C_ENC_EXT_CMD(static_cast<uint32_t>(*reg));
    }
    // `reg` stays empty here, and the read and write commands then show the register without a
    // value.
    return EAPI_I2C_NO_CMD;
}

// The opening readings shared by read and probe. The hex mark is set on the last reading, so it
// has to follow the address directly; a reading inserted between them would take the mark instead.
Part i2cPart(const Target &t)
{
    Part p;
    p.name = "i2c";
    p.title = "I2C";
    p.readings.push_back(reading("bus", "Bus", int64_t{t.bus}));
    p.readings.push_back(reading("address", "Address", int64_t{t.address}));
    p.readings.back().hex = true;
    return p;
}

int i2cRead(Invocation &inv)
{
    Target t = target(inv);
    // At least one byte, at most 4096, which also bounds the buffer allocated below.
    uint32_t count = static_cast<uint32_t>(parseNumber(inv, "COUNT", inv.text("COUNT"), 1, 4096));
    std::optional<int64_t> reg;
    uint32_t cmd = command(inv, reg);
    Bytes data(count, 0);
    // `count` is passed twice, as the buffer's size and as the number of bytes wanted, and the two
    // must not differ from data.size(). The address macro shifts the 7-bit address left by one:
    // 0x50 becomes 0xA0.
    auto f = inv.ctx.lib.eapi(where(t), [&] {
        return EApiI2CReadTransfer(t.bus, EAPI_I2C_ENC_7BIT_ADDR(t.address), cmd, data.data(), count, count);
    });
    // A failed read prints no part, so the zeros the buffer started with are never shown as data.
    if (f)
        return inv.ctx.fail(*f);
    Part p = i2cPart(t);
    // The register is marked hex right after it is added, before the data becomes the last
    // reading.
    p.readings.push_back(reading("register", "Register", reg ? Value(*reg) : Value()));
    p.readings.back().hex = true;
    p.readings.push_back(reading("data", "Data", data));
    return inv.ctx.showPart("i2c", std::move(p));
}

// Address, register and all bytes are parsed before the one transfer, so a bad byte at the end of
// the list stops the command with nothing written.
int i2cWrite(Invocation &inv)
{
    Target t = target(inv);
    std::optional<int64_t> reg;
    uint32_t cmd = command(inv, reg);
    Bytes data;
    for (const std::string &b : inv.list("BYTE"))
        data.push_back(static_cast<uint8_t>(parseNumber(inv, "BYTE", b, 0, 0xFF)));
    auto f = inv.ctx.lib.eapi(where(t), [&] {
        return EApiI2CWriteTransfer(t.bus, EAPI_I2C_ENC_7BIT_ADDR(t.address), cmd, data.data(),
                                    static_cast<uint32_t>(data.size()));
    });
    // The result repeats the bytes as parsed, so "18" and "0x12" are reported alike.
    return act(inv.ctx, f, Result{inv.command(), std::to_string(data.size()) + " bytes written to " + where(t),
                                  {reading("bus", "Bus", int64_t{t.bus}), reading("address", "Address", int64_t{t.address}),
                                   reading("register", "Register", reg ? Value(*reg) : Value()), reading("data", "Data", data)}});
}

int i2cProbe(Invocation &inv)
{
    Target t = target(inv);
    // Three outcomes: no failure means the device is present, EAPI_STATUS_ERROR means it does not
    // answer, and any other status ends the command as a failure. The first two both go through
    // showPart, so scripts must read the `present` value rather than the exit status.
    auto f = inv.ctx.lib.eapi(where(t), [&] { return EApiI2CProbeDevice(t.bus, EAPI_I2C_ENC_7BIT_ADDR(t.address)); });
    // A device that does not acknowledge is an answer, not a failure.
    if (f && f->status != EAPI_STATUS_ERROR)
        return inv.ctx.fail(*f);
    Part p = i2cPart(t);
    p.readings.push_back(flag("present", "Device", !f, "answers", "does not answer"));
    return inv.ctx.showPart("i2c", std::move(p));
}

// Asks about the bus alone, so it takes no address and sends nothing to a device by name.
int i2cInfo(Invocation &inv)
{
    uint32_t bus = static_cast<uint32_t>(parseNumber(inv, "BUS", inv.text("BUS"), 0, 0xFFFFFFFFu));
    uint32_t most = 0;
    auto f = inv.ctx.lib.eapi("i2c bus " + std::to_string(bus), [&] { return EApiI2CGetBusCap(bus, &most); });
    if (f)
        return inv.ctx.fail(*f);
    Part p;
    p.name = "i2c";
    p.title = "I2C";
    p.readings.push_back(reading("bus", "Bus", int64_t{bus}));
    p.readings.push_back(reading("max_transfer", "Longest transfer", int64_t{most}, Unit::Byte));
    return inv.ctx.showPart("i2c", std::move(p));
}

}  // namespace

// ---------------------------------------------------------------- led

Part collectLed(Library &lib, const Want &)
{
    // Reads the number of LEDs first, because the list call needs a buffer of that many entries.
    Part p;
    p.name = "led";
    p.title = "LEDs";
    uint32_t count = 0;
    auto f = lib.eapi("led", [&] { return VornLedGetNumberofLeds(&count); });
    if (f && f->absent()) {
        p.markAbsent(*f);
        return p;
    }
    // Added after a failure too, so the count's line shows the error in its place and the list
    // below is skipped.
    put(p, readOr(f, "count", "Number of LEDs", Unit::None, [&] { return reading("count", "Number of LEDs", int64_t{count}); }));
    Collection c{"leds", "led", "LED", "LEDs", {}};
    if (!f && count > 0) {
        // The buffer holds `count` entries, and `n` tells the call how many. The call may change
        // `n`, so the loop is bounded by both and stays inside the buffer even if a larger number
        // comes back.
        std::vector<LedInfo_t> leds(count);
        uint32_t n = count;
        auto fi = lib.eapi("led list", [&] { return VornLedGetInfo(leds.data(), &n); });
        if (fi)
            p.noteFailure(*fi);
        for (uint32_t i = 0; !fi && i < n && i < count; ++i) {
            Item it{int64_t{leds[i].LedId}, {}};
            Names colors;
            // Walks the 32 bits from the lowest; shifting out of the top bit gives 0 and ends the
            // loop. Each set bit is listed as its own code, the number `led on` takes: a mask of 5
            // gives "1" and "4".
            for (uint32_t bit = 1; bit != 0; bit <<= 1)
                if (leds[i].SupportedColor & bit)
                    colors.push_back(std::to_string(bit));
            put(p, it, reading("colors", "Colour codes", colors));
            // Exactly 1 counts as controlled by the system; any other number is shown as
            // "applications".
            put(p, it, flag("system_controlled", "Controlled by", leds[i].SystemOccupied == 1, "system", "applications"));
            c.items.push_back(std::move(it));
        }
    }
    // Added even when empty, so a board with no LEDs, or a list that failed, still has its "leds"
    // collection in the document.
    p.collections.push_back(std::move(c));
    return p;
}

namespace {

// The texts of the single-bit codes that ledOn maps to numbers; a new code belongs in both places.
const char *const kColors[] = {"1", "2", "4", nullptr};
const char *const kControl[] = {"system", "app", nullptr};

// Accepts the whole 32-bit range, because ids come from the board and need not run from 0; the
// library decides whether the id exists.
uint32_t ledArg(const Invocation &inv) { return static_cast<uint32_t>(parseNumber(inv, "LED", inv.text("LED"), 0, 0xFFFFFFFFu)); }

int ledList(Invocation &inv) { return inv.ctx.showPart("led", collectLed(inv.ctx.lib)); }

// Takes one colour at a time: 1, 2 or 4 pass, but a combination such as 3 is not in the word list.
int ledOn(Invocation &inv)
{
    uint32_t led = ledArg(inv);
    uint32_t color = static_cast<uint32_t>(parseWord(inv, "COLOR", inv.text("COLOR"), {{"1", 1}, {"2", 2}, {"4", 4}}));
    auto f = inv.ctx.lib.eapi("led " + std::to_string(led), [&] { return VornLedTurnOn(led, color); });
    return act(inv.ctx, f, Result{inv.command(), "led " + std::to_string(led) + " on in colour " + std::to_string(color),
                                  {reading("led", "LED", int64_t{led}), reading("color", "Colour", int64_t{color})}});
}

int ledOff(Invocation &inv)
{
    uint32_t led = ledArg(inv);
    auto f = inv.ctx.lib.eapi("led " + std::to_string(led), [&] { return VornLedTurnOff(led); });
    return act(inv.ctx, f, Result{inv.command(), "led " + std::to_string(led) + " off", {reading("led", "LED", int64_t{led})}});
}

// "application" is mapped like "app". The flag sent is 1 for the system, the same number
// collectLed tests for when it shows who controls an LED.
int ledControl(Invocation &inv)
{
    uint32_t led = ledArg(inv);
    bool system = parseWord(inv, "BY", inv.text("BY"), {{"system", 1}, {"app", 0}, {"application", 0}}) != 0;
    auto f = inv.ctx.lib.eapi("led " + std::to_string(led), [&] { return VornLedSetSystemOccupied(led, system ? 1 : 0); });
    return act(inv.ctx, f, Result{inv.command(), "led " + std::to_string(led) + " controlled by " + (system ? "the system" : "applications"),
                                  {reading("led", "LED", int64_t{led}),
                                   flag("system_controlled", "Controlled by", system, "system", "applications")}});
}

// ---------------------------------------------------------------- boot

struct Event {
    const char *name;
    uint32_t id;
};
// The order is part of the meaning: bootGet and bootSet map the event words to the indexes 0 to 3
// of this array, so a reordered or inserted row must be matched in both.
const Event kEvents[] = {{"bootup", VORN_ID_SYSTEM_BOOT_BOOTUP},
                         {"shutdown", VORN_ID_SYSTEM_BOOT_SHUTDOWN},
                         {"sleep", VORN_ID_SYSTEM_BOOT_SLEEP},
                         {"restart", VORN_ID_SYSTEM_BOOT_RESTART}};
const char *const kEventNames[] = {"bootup", "shutdown", "sleep", "restart", nullptr};
// Indexed by the library's repeat number, 0 for off to 3 for monthly, both when a schedule is
// shown and when one is set.
const char *const kFrequencies[] = {"off", "daily", "weekly", "monthly", nullptr};
// Indexed by the library's weekday number, with Sunday as 0.
const char *const kDays[] = {"sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday", nullptr};

}  // namespace

Part collectBoot(Library &lib, const Want &want)
{
    // Makes one item per wanted event. Which fields carry a value depends on the repeat: with freq
    // 2, weekday 1 and the time 7, 30, 0 the item shows weekly, no day of month, monday and
    // 07:30:00.
    Part p;
    p.name = "boot";
    p.title = "Boot schedule";
    Collection c{"events", "event", "Event", "Events", {}};
    for (const Event &e : kEvents) {
        if (!want(e.name))
            continue;
        // Declared inside the loop so that nothing read for one event carries over to the next.
        uint32_t freq = 0, day = 0, weekday = 0, h = 0, m = 0, s = 0;
        auto f = lib.eapi(std::string("boot ") + e.name,
                          [&] { return VornSystemBootGet(e.id, &freq, &day, &weekday, &h, &m, &s); });
        // One absent event makes the whole part absent. The collection has not been added to the
        // part yet, so events already read are dropped with it.
        if (f && f->absent()) {
            p.markAbsent(*f);
            return p;
        }
        Item it{std::string(e.name), {}};
        // A repeat number above 3 is shown as no value; without the test it would index past the
        // names, onto the closing nullptr or beyond.
        put(p, it, readOr(f, "frequency", "Repeats", Unit::None,
                          [&] { return reading("frequency", "Repeats", freq <= 3 ? Value(std::string(kFrequencies[freq])) : Value()); }));
        // The day of the month means something only for a monthly schedule (3), so for the others
        // it is left without a value.
        put(p, it, readOr(f, "day_of_month", "Day of month", Unit::None,
                          [&] { return reading("day_of_month", "Day of month", freq == 3 ? Value(int64_t{day}) : Value()); }));
        // Likewise only for a weekly schedule (2), and only up to 6, the last index with a name.
        put(p, it, readOr(f, "day_of_week", "Day of week", Unit::None, [&] {
                return reading("day_of_week", "Day of week", freq == 2 && weekday <= 6 ? Value(std::string(kDays[weekday])) : Value());
            }));
        char at[16];
        // Formatted even when the read failed, but readOr then returns the failure and never looks
        // at the text. The time of an event that is off is not shown either.
        snprintf(at, sizeof at, "%02u:%02u:%02u", h, m, s);
        put(p, it, readOr(f, "time", "At", Unit::None, [&] { return reading("time", "At", freq != 0 ? Value(std::string(at)) : Value()); }));
        c.items.push_back(std::move(it));
    }
    p.collections.push_back(std::move(c));
    return p;
}

namespace {

// Without EVENT the default Want leaves all four events in. With one, the parsed index picks the
// name collectBoot filters by.
int bootGet(Invocation &inv)
{
    Want want;
    if (inv.has("EVENT")) {
        int e = parseWord(inv, "EVENT", inv.text("EVENT"), {{"bootup", 0}, {"shutdown", 1}, {"sleep", 2}, {"restart", 3}});
        want = Want{kEvents[e].name};
    }
    return inv.ctx.showPart("boot", collectBoot(inv.ctx.lib, want));
}

int bootSet(Invocation &inv)
{
    int e = parseWord(inv, "EVENT", inv.text("EVENT"), {{"bootup", 0}, {"shutdown", 1}, {"sleep", 2}, {"restart", 3}});
    uint32_t freq = static_cast<uint32_t>(parseWord(inv, "REPEAT", inv.text("REPEAT"),
                                                    {{"off", 0}, {"daily", 1}, {"weekly", 2}, {"monthly", 3}}));
    // Sent as they stand when the schedule has no use for them: the first of the month, Sunday,
    // midnight. A --day given with a weekly schedule, or a --weekday with a monthly one, is not
    // even parsed.
    uint32_t day = 1, weekday = 0, h = 0, m = 0, s = 0;
    // The option is needed only for this repeat, so it is checked here and not marked kRequired in
    // the row. Any day from 1 to 31 is passed on without regard to shorter months.
    if (freq == 3) {
        if (!inv.has("--day"))
            inv.bad("monthly needs --day");
        day = static_cast<uint32_t>(parseNumber(inv, "--day", inv.text("--day"), 1, 31));
    }
    if (freq == 2) {
        if (!inv.has("--weekday"))
            inv.bad("weekly needs --weekday");
        weekday = static_cast<uint32_t>(parseWord(inv, "--weekday", inv.text("--weekday"),
                                                  {{"sunday", 0}, {"monday", 1}, {"tuesday", 2}, {"wednesday", 3},
                                                   {"thursday", 4}, {"friday", 5}, {"saturday", 6}}));
    }
    // sscanf must fill all three numbers, and %n, which is not counted in its result, must show
    // that the whole text was used. "7:5:0" is accepted, "07:30" fills only two numbers,
    // "07:30:00x" leaves a character over, and "24:00:00" fails the range test. The count is
    // tested first, because `n` stays 0 when the scan stops early.
    if (inv.has("--at")) {
        int n = 0;
        std::string at = inv.text("--at");
        if (sscanf(at.c_str(), "%2u:%2u:%2u%n", &h, &m, &s, &n) != 3 || static_cast<size_t>(n) != at.size() || h > 23 ||
            m > 59 || s > 59)
            inv.bad("--at: '" + at + "' is not a time of day (HH:MM:SS)");
    }
    // Writes the complete schedule of the event, so the time goes back to 00:00:00 when --at is
    // left out, whatever was set before.
    auto f = inv.ctx.lib.eapi(std::string("boot ") + kEvents[e].name,
                              [&] { return VornSystemBootSet(kEvents[e].id, freq, day, weekday, h, m, s); });
    return act(inv.ctx, f, Result{inv.command(), std::string(kEvents[e].name) + " schedule set to " + kFrequencies[freq],
                                  {reading("event", "Event", std::string(kEvents[e].name)),
                                   reading("frequency", "Repeats", std::string(kFrequencies[freq]))}});
}

}  // namespace

// ---------------------------------------------------------------- storage

Part collectStorage(Library &lib, const Want &)
{
    Part p;
    p.name = "storage";
    p.title = "Storage area";
    uint32_t size = 0, block = 0;
    // One call returns both the size and the block length, so a failure appears in both readings.
    auto f = lib.eapi("storage", [&] { return EApiStorageCap(EAPI_ID_STORAGE_STD, &size, &block); });
    if (f && f->absent()) {
        p.markAbsent(*f);
        return p;
    }
    put(p, readOr(f, "size", "Size", Unit::Byte, [&] { return reading("size", "Size", int64_t{size}, Unit::Byte); }));
    put(p, readOr(f, "block_length", "Block length", Unit::Byte,
                  [&] { return reading("block_length", "Block length", int64_t{block}, Unit::Byte); }));
    return p;
}

namespace {

int storageInfo(Invocation &inv) { return inv.ctx.showPart("storage", collectStorage(inv.ctx.lib)); }

int storageRead(Invocation &inv)
{
    // Offset and count are checked only for their own ranges. Whether they lie inside the area is
    // for the library to answer, and its status becomes the command's failure.
    uint32_t offset = static_cast<uint32_t>(parseNumber(inv, "OFFSET", inv.text("OFFSET"), 0, 0xFFFFFFFFu));
    uint32_t count = static_cast<uint32_t>(parseNumber(inv, "COUNT", inv.text("COUNT"), 1, 65536));
    Bytes data(count, 0);
    // `count` appears twice, as the buffer's size and as the bytes to read; both must match the
    // allocation above.
    auto f = inv.ctx.lib.eapi("storage", [&] { return EApiStorageAreaRead(EAPI_ID_STORAGE_STD, offset, data.data(), count, count); });
    if (f)
        return inv.ctx.fail(*f);
    Part p;
    p.name = "storage";
    p.title = "Storage area";
    p.readings.push_back(reading("offset", "Offset", int64_t{offset}, Unit::Byte));
    p.readings.push_back(reading("data", "Data", data));
    return inv.ctx.showPart("storage", std::move(p));
}

// Parses every byte before the single write call, so a bad word changes nothing. Offset and length
// are passed on as given; `storage info` shows the block length the board reports.
int storageWrite(Invocation &inv)
{
    uint32_t offset = static_cast<uint32_t>(parseNumber(inv, "OFFSET", inv.text("OFFSET"), 0, 0xFFFFFFFFu));
    Bytes data;
    for (const std::string &b : inv.list("BYTE"))
        data.push_back(static_cast<uint8_t>(parseNumber(inv, "BYTE", b, 0, 0xFF)));
    auto f = inv.ctx.lib.eapi("storage", [&] {
        return EApiStorageAreaWrite(EAPI_ID_STORAGE_STD, offset, data.data(), static_cast<uint32_t>(data.size()));
    });
    return act(inv.ctx, f, Result{inv.command(), std::to_string(data.size()) + " bytes written to the storage area",
                                  {reading("offset", "Offset", int64_t{offset}, Unit::Byte), reading("data", "Data", data)}});
}

}  // namespace

// ---------------------------------------------------------------- backlight

Part collectBacklight(Library &lib, const Want &)
{
    // Makes two independent calls. Only the first can mark the part absent; after any other
    // failure the brightness is still read, and each reading carries its own error.
    Part p;
    p.name = "backlight";
    p.title = "Backlight";
    uint32_t enable = 0, bright = 0;
    auto f = lib.eapi("backlight", [&] { return EApiVgaGetBacklightEnable(EAPI_ID_BACKLIGHT_1, &enable); });
    if (f && f->absent()) {
        p.markAbsent(*f);
        return p;
    }
    // Only the EAPI's own "on" value counts as on; anything else is shown as "off".
    put(p, readOr(f, "enabled", "Backlight", Unit::None,
                  [&] { return flag("enabled", "Backlight", enable == EAPI_BACKLIGHT_SET_ON, "on", "off"); }));
    auto fb = lib.eapi("backlight brightness", [&] { return EApiVgaGetBacklightBrightness(EAPI_ID_BACKLIGHT_1, &bright); });
    put(p, readOr(fb, "brightness", "Brightness (0-255)", Unit::None,
                  [&] { return reading("brightness", "Brightness (0-255)", int64_t{bright}); }));
    return p;
}

namespace {

int backlightGet(Invocation &inv) { return inv.ctx.showPart("backlight", collectBacklight(inv.ctx.lib)); }

// One argument serves two settings. The words "on" and "off" switch the backlight and return;
// everything else must be a number from 0 to 255. So "0" sets the brightness to 0 and does not go
// through the switch, and "1" is a brightness too.
int backlightSet(Invocation &inv)
{
    std::string v = canonical(inv.text("VALUE"));
    if (v == "on" || v == "off") {
        bool on = v == "on";
        auto f = inv.ctx.lib.eapi("backlight", [&] {
            return EApiVgaSetBacklightEnable(EAPI_ID_BACKLIGHT_1, on ? EAPI_BACKLIGHT_SET_ON : EAPI_BACKLIGHT_SET_OFF);
        });
        return act(inv.ctx, f, Result{inv.command(), std::string("backlight ") + v, {flag("enabled", "Backlight", on, "on", "off")}});
    }
    uint32_t b = static_cast<uint32_t>(parseNumber(inv, "VALUE", inv.text("VALUE"), 0, 255));
    auto f = inv.ctx.lib.eapi("backlight brightness", [&] { return EApiVgaSetBacklightBrightness(EAPI_ID_BACKLIGHT_1, b); });
    return act(inv.ctx, f, Result{inv.command(), "backlight brightness set to " + std::to_string(b),
                                  {reading("brightness", "Brightness (0-255)", int64_t{b})}});
}

}  // namespace

// Each family starts with a row without a handler, which only groups the commands after it. The
// order of the rows is the order of the help and the manual.
void absentFamilyRows(std::vector<Row> &rows)
{
    rows.push_back({{"gpio"}, "GPIO pins (the RG640C's digital I/O)", {}, nullptr});
    // PIN has no kRequired flag here, which is what lets gpioGet list every pin.
    rows.push_back({{"gpio", "get"}, "Show the direction and level of every pin, or of one", {{"PIN", nullptr, "The pin (0 to 7 on an RG640C)"}}, gpioGet});
    rows.push_back({{"gpio", "set"},
                    "Drive an output pin high or low",
                    {{"PIN", nullptr, "The pin", kRequired}, {"LEVEL", nullptr, "The level", kRequired, kLevels}},
                    gpioSet});
    // DIRECTION is optional on purpose: gpioDirection turns into a query when it is missing.
    rows.push_back({{"gpio", "direction"},
                    "Show a pin's direction, or set it (the RG640C's pins have fixed directions)",
                    {{"PIN", nullptr, "The pin", kRequired}, {"DIRECTION", nullptr, "The direction to set", 0, kDirections}},
                    gpioDirection});
    rows.push_back({{"i2c"}, "I2C buses: read, write, probe", {}, nullptr});
    // Shared by the i2c rows, so the argument names match what target() and command() look up; a
    // renamed argument has to change there as well.
    const Arg bus{"BUS", nullptr, "I2C bus number (/dev/i2c-N)", kRequired};
    const Arg address{"ADDRESS", nullptr, "7-bit device address (0x50)", kRequired};
    // Both register options are offered by read and write; that they exclude each other is
    // enforced in command(), not by the rows.
    const Arg reg{"--register", "REG", "Register (command byte) to read from or write to"};
    const Arg reg16{"--register16", "REG", "16-bit register address, sent high byte first"};
    rows.push_back({{"i2c", "read"}, "Read bytes from a device", {bus, address, {"COUNT", nullptr, "How many bytes", kRequired}, reg, reg16}, i2cRead});
    // kRequired with kMany asks for at least one byte, so i2cWrite does not have to deal with an
    // empty list.
    rows.push_back({{"i2c", "write"}, "Write bytes to a device", {bus, address, {"BYTE", nullptr, "The bytes (0x12 or 18)", kRequired | kMany}, reg, reg16}, i2cWrite});
    rows.push_back({{"i2c", "probe"}, "Tell whether a device answers at an address", {bus, address}, i2cProbe});
    rows.push_back({{"i2c", "info"}, "Show the longest transfer a bus takes", {bus}, i2cInfo});
    rows.push_back({{"led"}, "LEDs", {}, nullptr});
    rows.push_back({{"led", "list"}, "List the board's LEDs", {}, ledList});
    rows.push_back({{"led", "on"},
                    "Switch an LED on in a colour",
                    {{"LED", nullptr, "The LED's id", kRequired}, {"COLOR", nullptr, "The colour code", kRequired, kColors}},
                    ledOn});
    rows.push_back({{"led", "off"}, "Switch an LED off", {{"LED", nullptr, "The LED's id", kRequired}}, ledOff});
    rows.push_back({{"led", "control"},
                    "Leave an LED to the system or take it for applications",
                    {{"LED", nullptr, "The LED's id", kRequired}, {"BY", nullptr, "Who controls it", kRequired, kControl}},
                    ledControl});
    rows.push_back({{"boot"}, "The boot schedule: bootup, shutdown, sleep and restart events", {}, nullptr});
    rows.push_back({{"boot", "get"}, "Show the boot schedule", {{"EVENT", nullptr, "One event only", 0, kEventNames}}, bootGet});
    // --day and --weekday are plain options here because the need for them depends on REPEAT,
    // which bootSet checks.
    rows.push_back({{"boot", "set"},
                    "Schedule an event",
                    {{"EVENT", nullptr, "The event", kRequired, kEventNames},
                     {"REPEAT", nullptr, "How often", kRequired, kFrequencies},
                     {"--day", "DAY", "Day of the month (monthly)"},
                     {"--weekday", "DAY", "Day of the week (weekly)", 0, kDays},
                     {"--at", "HH:MM:SS", "Time of day (default 00:00:00)"}},
                    bootSet});
    rows.push_back({{"storage"}, "The user storage area", {}, nullptr});
    rows.push_back({{"storage", "info"}, "Show the size of the user storage area", {}, storageInfo});
    rows.push_back({{"storage", "read"},
                    "Read bytes from the user storage area",
                    {{"OFFSET", nullptr, "Where to start", kRequired}, {"COUNT", nullptr, "How many bytes", kRequired}},
                    storageRead});
    rows.push_back({{"storage", "write"},
                    "Write bytes to the user storage area",
                    {{"OFFSET", nullptr, "Where to start", kRequired}, {"BYTE", nullptr, "The bytes", kRequired | kMany}},
                    storageWrite});
    rows.push_back({{"backlight"}, "The display backlight", {}, nullptr});
    rows.push_back({{"backlight", "get"}, "Show the display backlight", {}, backlightGet});
    // No list of choices, because VALUE may be a number as well as a word; backlightSet tells them
    // apart.
    rows.push_back({{"backlight", "set"},
                    "Switch the display backlight on or off, or set its brightness",
                    {{"VALUE", nullptr, "on, off or a brightness from 0 to 255", kRequired}},
                    backlightSet});
}

}  // namespace vorncli
