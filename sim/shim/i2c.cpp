// A bus descriptor's ioctls (as i2c-dev answers them), and read and write on
// it, carried out on the board's emulated adapter.
#include "shim.h"

#include <algorithm>
#include <cstring>
#include <linux/i2c-dev.h>
#include <linux/i2c.h>
#include <vector>

namespace vornsim::shim {

namespace {

constexpr size_t kMaxMessage = 8192;

uint16_t slaveOf(Desc* d)
{
    std::lock_guard<std::mutex> g(tableLock());
    return d->addr;
}

// I2C_SMBUS with i2c-dev's checks: the transfer kinds it knows, a direction,
// data for every transfer but a quick one and a byte write; the data copied
// in and out as much as the kind uses.
int smbusIoctl(Desc* d, uint8_t readWrite, uint8_t command, uint32_t size, i2c_smbus_data* user)
{
    switch (size) {
    case I2C_SMBUS_QUICK:
    case I2C_SMBUS_BYTE:
    case I2C_SMBUS_BYTE_DATA:
    case I2C_SMBUS_WORD_DATA:
    case I2C_SMBUS_PROC_CALL:
    case I2C_SMBUS_BLOCK_DATA:
    case I2C_SMBUS_I2C_BLOCK_BROKEN:
    case I2C_SMBUS_I2C_BLOCK_DATA:
    case I2C_SMBUS_BLOCK_PROC_CALL:
        break;
    default:
        return -EINVAL;
    }
    if (readWrite != I2C_SMBUS_READ && readWrite != I2C_SMBUS_WRITE)
        return -EINVAL;
    if (size == I2C_SMBUS_QUICK || (size == I2C_SMBUS_BYTE && readWrite == I2C_SMBUS_WRITE))
        return smbusTransfer(d->root, d->bus, slaveOf(d), readWrite, command, size, nullptr);
    if (!user)
        return -EINVAL;
    size_t dataSize = sizeof user->block;
    if (size == I2C_SMBUS_BYTE_DATA || size == I2C_SMBUS_BYTE)
        dataSize = sizeof user->byte;
    else if (size == I2C_SMBUS_WORD_DATA || size == I2C_SMBUS_PROC_CALL)
        dataSize = sizeof user->word;
    i2c_smbus_data temp {};
    if (size == I2C_SMBUS_PROC_CALL || size == I2C_SMBUS_BLOCK_PROC_CALL || size == I2C_SMBUS_I2C_BLOCK_DATA ||
        readWrite == I2C_SMBUS_WRITE)
        std::memcpy(&temp, user, dataSize);
    if (size == I2C_SMBUS_I2C_BLOCK_BROKEN) {  // the old I2C block call: reads 32 bytes
        size = I2C_SMBUS_I2C_BLOCK_DATA;
        if (readWrite == I2C_SMBUS_READ)
            temp.block[0] = I2C_SMBUS_BLOCK_MAX;
    }
    int rc = smbusTransfer(d->root, d->bus, slaveOf(d), readWrite, command, size, &temp);
    if (rc == 0 && (size == I2C_SMBUS_PROC_CALL || size == I2C_SMBUS_BLOCK_PROC_CALL || readWrite == I2C_SMBUS_READ))
        std::memcpy(user, &temp, dataSize);
    return rc;
}

// I2C_RDWR: i2c-dev's checks of every message, then one transfer of all.
int rdwrIoctl(Desc* d, i2c_rdwr_ioctl_data* rdwr)
{
    if (!rdwr || !rdwr->msgs)
        return -EFAULT;
    if (rdwr->nmsgs > I2C_RDWR_IOCTL_MAX_MSGS)
        return -EINVAL;
    std::vector<I2cMsg> msgs(rdwr->nmsgs);
    for (unsigned i = 0; i < rdwr->nmsgs; ++i) {
        const i2c_msg& m = rdwr->msgs[i];
        if (m.len > kMaxMessage)
            return -EINVAL;
        if (m.len && !m.buf)
            return -EFAULT;
        if (m.flags & I2C_M_TEN)
            return -EOPNOTSUPP;
        msgs[i].addr = m.addr;
        msgs[i].read = (m.flags & I2C_M_RD) != 0;
        if (m.flags & I2C_M_RECV_LEN) {
            // The buffer must hold the longest block: its first byte
            // tells the bytes beyond the data (at least the count).
            if (!msgs[i].read || !m.len || m.buf[0] < 1 || m.len < m.buf[0] + I2C_SMBUS_BLOCK_MAX)
                return -EINVAL;
            msgs[i].recvLen = true;
            msgs[i].data.assign(1, 0);
        } else if (msgs[i].read) {
            msgs[i].data.assign(m.len, 0);
        } else {
            msgs[i].data.assign(m.buf, m.buf + m.len);
        }
    }
    int rc = i2cTransfer(d->root, d->bus, msgs);
    if (rc < 0)
        return rc;
    for (unsigned i = 0; i < rdwr->nmsgs; ++i)
        if (msgs[i].read && !msgs[i].data.empty())
            std::memcpy(rdwr->msgs[i].buf, msgs[i].data.data(), msgs[i].data.size());
    return static_cast<int>(rdwr->nmsgs);
}

}  // namespace

long plainTransfer(Desc* d, void* buf, size_t n, bool read)
{
    n = std::min(n, kMaxMessage);
    std::vector<I2cMsg> msg(1);
    msg[0].addr = slaveOf(d);
    msg[0].read = read && n > 0;  // nothing to read: the address alone
    if (read)
        msg[0].data.assign(n, 0);
    else
        msg[0].data.assign(static_cast<const uint8_t*>(buf), static_cast<const uint8_t*>(buf) + n);
    int rc = i2cTransfer(d->root, d->bus, msg);
    if (rc < 0)
        return rc;
    if (read && n)
        std::memcpy(buf, msg[0].data.data(), n);
    return static_cast<long>(n);
}

int i2cIoctl(Desc* d, unsigned long req, void* arg)
{
    switch (req) {
    case I2C_SLAVE:
    case I2C_SLAVE_FORCE: {
        unsigned long a = reinterpret_cast<unsigned long>(arg);
        if (a > 0x7f)
            return -EINVAL;
        std::lock_guard<std::mutex> g(tableLock());
        d->addr = static_cast<uint16_t>(a);
        return 0;
    }
    case I2C_TENBIT:
        return arg ? -EOPNOTSUPP : 0;
    case I2C_PEC:
    case I2C_RETRIES:
    case I2C_TIMEOUT:
        return 0;
    case I2C_FUNCS:
        if (!arg)
            return -EFAULT;
        *static_cast<unsigned long*>(arg) = adapterFuncs(d->bus);
        return 0;
    case I2C_RDWR:
        return rdwrIoctl(d, static_cast<i2c_rdwr_ioctl_data*>(arg));
    case I2C_SMBUS: {
        auto* a = static_cast<i2c_smbus_ioctl_data*>(arg);
        if (!a)
            return -EFAULT;
        return smbusIoctl(d, a->read_write, a->command, a->size, a->data);
    }
    default:
        return -ENOTTY;
    }
}

}  // namespace vornsim::shim
