// The MCU's COM ports (netfn 0x30, 0x20-0x24; index 0 = COM3, 1 = COM4).
#include "mcu_commands.h"

#include <algorithm>
#include <optional>
#include <string>

namespace vornsim::mcu {
namespace {

constexpr uint32_t kBauds[] = {2400, 4800, 9600, 19200, 38400, 57600, 115200};

// The state key `field` of a port: mcu.com.<port>.<field>.
std::string portKey(long long port, const char* field) { return key("mcu.com.%lld.", port) + field; }

// Takes the port, the baud rate in four bytes, low byte first, and the control byte: 00 00 C2 01
// 00 14 sets port 0 to 0x0001C200 = 115200 with control 0x14. The rate must match a table entry
// exactly, and the value 3 is refused in bits 5-4 and 7-6. Both keys are written only after every
// check has passed.
Reply comConfigure(StateStore& s, Data d)
{
    const uint32_t baud = le32(d, 1);
    const uint8_t ctrl = d[5];
    if (d[0] > 1 || std::find(std::begin(kBauds), std::end(kBauds), baud) == std::end(kBauds) ||
        ((ctrl >> 4) & 3) == 3 || (ctrl >> 6) == 3)
        return fail(kCcInvalidData);
    s.setInt(portKey(d[0], "baud"), baud);
    s.setInt(portKey(d[0], "ctrl"), ctrl);
    return ok();
}

// Changes the flag alone: the line settings and the rx and tx bytes survive a disable.
Reply comEnable(StateStore& s, Data d)
{
    if (d[0] > 1 || d[1] > 1)
        return fail(kCcInvalidData);
    s.setInt(portKey(d[0], "enabled"), d[1]);
    return ok();
}

// Why a transfer on the port named in the first byte is refused: no such
// port, or the port is not enabled.
std::optional<Reply> refusal(const StateStore& s, Data d)
{
    if (d[0] > 1)
        return fail(kCcInvalidData);
    if (s.getInt(portKey(d[0], "enabled")) == 0)
        return fail(kCcWrongState);
    return std::nullopt;
}

// Appends the 8 bytes after the port number to tx, which nothing here empties. The row's length of
// 9 fixes the data at 8 bytes, hence the constant count in the answer.
Reply comWrite(StateStore& s, Data d)
{
    if (auto r = refusal(s, d))
        return *r;
    const std::string k = portKey(d[0], "tx");
    std::vector<uint8_t> tx = s.getBytes(k);
    tx.insert(tx.end(), d.begin() + 1, d.end());
    s.setBytes(k, tx);
    return ok({8});
}

// Reading consumes: up to 8 bytes leave the front of rx. With 10 waiting, the first read answers
// count 8 and leaves 2, the second answers count 2, those bytes and six zeros.
Reply comRead(StateStore& s, Data d)
{
    if (auto r = refusal(s, d))
        return *r;
    const std::string k = portKey(d[0], "rx");
    std::vector<uint8_t> rx = s.getBytes(k);
    const size_t n = std::min<size_t>(8, rx.size());
    std::vector<uint8_t> out{static_cast<uint8_t>(n)};
    out.insert(out.end(), rx.begin(), rx.begin() + static_cast<long>(n));
    // Pads to the fixed 9 bytes, so the caller has to go by the count to tell data from filling.
    out.resize(9, 0);
    rx.erase(rx.begin(), rx.begin() + static_cast<long>(n));
    s.setBytes(k, rx);
    return ok(std::move(out));
}

// Does not go through refusal(), so a disabled port still answers: bit 0 enabled, bit 1 bytes
// waiting in rx.
Reply comStatus(StateStore& s, Data d)
{
    if (d[0] > 1)
        return fail(kCcInvalidData);
    uint8_t st = s.getInt(portKey(d[0], "enabled")) != 0 ? 0x01 : 0x00;
    if (!s.getBytes(portKey(d[0], "rx")).empty())
        st |= 0x02;
    return ok({st});
}

// execute() enforces these lengths before the handler runs; the handlers index their data without
// a check of their own and depend on them.
constexpr Command kCommands[] = {
    {0x30, 0x20, 6, comConfigure},
    {0x30, 0x21, 9, comWrite},
    {0x30, 0x22, 1, comRead},
    {0x30, 0x23, 1, comStatus},
    {0x30, 0x24, 2, comEnable},
};

std::vector<KnobInfo> peripheralKnobs()
{
    std::vector<KnobInfo> k;
    // The range matches the handlers' check for ports above 1; another port needs both changed.
    for (int p = 0; p <= 1; ++p) {
        const char* port = p == 0 ? "COM3" : "COM4";
        k.push_back({portKey(p, "baud"), "115200", std::string(port) + " baud rate"});
        k.push_back({portKey(p, "ctrl"), "0x14",
                     std::string(port) + " control bits: 0 RS-485, 1 flow, 3-2 stop, 5-4 data, 7-6 parity"});
        k.push_back({portKey(p, "enabled"), "0", std::string(port) + " enabled (1) or not (0)"});
        k.push_back({portKey(p, "rx"), "", std::string(port) + " bytes waiting to be read (hex)"});
        k.push_back({portKey(p, "tx"), "", std::string(port) + " bytes written so far (hex)"});
    }
    return k;
}

}  // namespace

constexpr Peripheral kCom{kCommands, peripheralKnobs};

}  // namespace vornsim::mcu
