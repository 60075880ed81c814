// The MCU's COM ports (netfn 0x30, 0x20-0x24; index 0 = COM3, 1 = COM4).
#include "mcu_commands.h"

#include <algorithm>
#include <string>

namespace vornsim::mcu {
namespace {

constexpr uint32_t kBauds[] = {2400, 4800, 9600, 19200, 38400, 57600, 115200};

Reply comConfigure(StateStore& s, Data d)
{
    if (d.size() != 6)
        return fail(kCcBadLength);
    const uint32_t baud = le32(d, 1);
    const uint8_t ctrl = d[5];
    if (d[0] > 1 || std::find(std::begin(kBauds), std::end(kBauds), baud) == std::end(kBauds) ||
        ((ctrl >> 4) & 3) == 3 || (ctrl >> 6) == 3)
        return fail(kCcInvalidData);
    s.setInt(key("mcu.com.%lld.baud", d[0]), baud);
    s.setInt(key("mcu.com.%lld.ctrl", d[0]), ctrl);
    return ok();
}

Reply comEnable(StateStore& s, Data d)
{
    if (d.size() != 2)
        return fail(kCcBadLength);
    if (d[0] > 1 || d[1] > 1)
        return fail(kCcInvalidData);
    s.setInt(key("mcu.com.%lld.enabled", d[0]), d[1]);
    return ok();
}

Reply comWrite(StateStore& s, Data d)
{
    if (d.size() != 9)
        return fail(kCcBadLength);
    if (d[0] > 1)
        return fail(kCcInvalidData);
    if (s.getInt(key("mcu.com.%lld.enabled", d[0])) == 0)
        return fail(kCcWrongState);
    const std::string k = key("mcu.com.%lld.tx", d[0]);
    std::vector<uint8_t> tx = s.getBytes(k);
    tx.insert(tx.end(), d.begin() + 1, d.end());
    s.setBytes(k, tx);
    return ok({8});
}

Reply comRead(StateStore& s, Data d)
{
    if (d.size() != 1)
        return fail(kCcBadLength);
    if (d[0] > 1)
        return fail(kCcInvalidData);
    if (s.getInt(key("mcu.com.%lld.enabled", d[0])) == 0)
        return fail(kCcWrongState);
    const std::string k = key("mcu.com.%lld.rx", d[0]);
    std::vector<uint8_t> rx = s.getBytes(k);
    const size_t n = std::min<size_t>(8, rx.size());
    std::vector<uint8_t> out{static_cast<uint8_t>(n)};
    out.insert(out.end(), rx.begin(), rx.begin() + static_cast<long>(n));
    out.resize(9, 0);
    rx.erase(rx.begin(), rx.begin() + static_cast<long>(n));
    s.setBytes(k, rx);
    return ok(std::move(out));
}

Reply comStatus(StateStore& s, Data d)
{
    if (d.size() != 1)
        return fail(kCcBadLength);
    if (d[0] > 1)
        return fail(kCcInvalidData);
    uint8_t st = s.getInt(key("mcu.com.%lld.enabled", d[0])) != 0 ? 0x01 : 0x00;
    if (!s.getBytes(key("mcu.com.%lld.rx", d[0])).empty())
        st |= 0x02;
    return ok({st});
}

constexpr Command kCommands[] = {
    {0x30, 0x20, comConfigure},
    {0x30, 0x21, comWrite},
    {0x30, 0x22, comRead},
    {0x30, 0x23, comStatus},
    {0x30, 0x24, comEnable},
};

std::vector<KnobInfo> peripheralKnobs()
{
    std::vector<KnobInfo> k;
    for (int p = 0; p <= 1; ++p) {
        const char* port = p == 0 ? "COM3" : "COM4";
        k.push_back({key("mcu.com.%lld.baud", p), "115200", std::string(port) + " baud rate"});
        k.push_back({key("mcu.com.%lld.ctrl", p), "0x14",
                     std::string(port) + " control bits: 0 RS-485, 1 flow, 3-2 stop, 5-4 data, 7-6 parity"});
        k.push_back({key("mcu.com.%lld.enabled", p), "0", std::string(port) + " enabled (1) or not (0)"});
        k.push_back({key("mcu.com.%lld.rx", p), "", std::string(port) + " bytes waiting to be read (hex)"});
        k.push_back({key("mcu.com.%lld.tx", p), "", std::string(port) + " bytes written so far (hex)"});
    }
    return k;
}

}  // namespace

constexpr Peripheral kCom{kCommands, peripheralKnobs};

}  // namespace vornsim::mcu
