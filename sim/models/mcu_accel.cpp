// The MCU's way to the accelerometer on its own bus: Master Write-Read
// (netfn 0x06, 0x52) and the sensor module's calibration record (netfn 0x30,
// 0xEE). The sensor itself is in accel.cpp.
#include "mcu_commands.h"

#include "accel.h"

namespace vornsim::mcu {
namespace {

// The data is bus, slave, read count, then the bytes to write. Bus, slave and fault are checked
// before the register pointer or the sensor is touched, so a refused transfer changes neither.
Reply masterWriteRead(StateStore& s, Data d)
{
    if (d.size() < 3)
        return fail(kCcBadLength);
    const uint8_t bus = d[0], slave = d[1], readCount = d[2];
    const Data writes = d.subspan(3);
    if (bus != accel::kBusId)
        return fail(kCcBusError);
    if (slave != accel::kSlaveAddr)
        return fail(kCcNakOnWrite);
    // A positive count fails that many transfers and then stops; a negative one is never counted
    // down, so the fault stays until the key is changed.
    long long nak = s.getInt("accel.fault.nak");
    if (nak != 0) {
        if (nak > 0)
            s.setInt("accel.fault.nak", nak - 1);
        return fail(kCcNakOnWrite);
    }
    uint8_t ptr = static_cast<uint8_t>(s.getInt("accel.ptr") % accel::kRegCount);
    if (!writes.empty()) {
        // The first written byte only selects the register; the bytes after it are stored from
        // there on. With no bytes to write, the pointer kept in the state is used, so a read can
        // follow in a later request.
        ptr = writes[0] % accel::kRegCount;
        if (writes.size() > 1)
            accel::write(s, ptr, writes.subspan(1));
    }
    s.setInt("accel.ptr", ptr);
    if (readCount == 0)
        return ok();
    return ok(accel::read(s, ptr, readCount));
}

Reply calibrationRecord(StateStore& s, Data d)
{
    if (d.empty()) {
        std::vector<uint8_t> rec = s.getBytes("accel.eeprom");
        // The answer has 5 bytes whatever is stored: a 3-byte record gains two 0xFF, a longer one
        // is cut. The stored value stays as it is.
        rec.resize(5, 0xFF);
        return ok(std::move(rec));
    }
    if (d.size() != 5)
        return fail(kCcBadLength);
    s.setBytes("accel.eeprom", d);
    return ok();
}

constexpr Command kCommands[] = {
    {0x06, 0x52, kAnyLength, masterWriteRead},
    {0x30, 0xEE, kAnyLength, calibrationRecord},
};

std::vector<KnobInfo> peripheralKnobs()
{
    return {
        {"accel.eeprom", "a50c03fb0a", "accelerometer module's calibration record, 5 bytes hex"},
    };
}

}  // namespace

constexpr Peripheral kAccelLink{kCommands, peripheralKnobs};

}  // namespace vornsim::mcu
