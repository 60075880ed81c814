// MCU command link of the RV820B: runs i2ctransfer command lines through a
// shell pipe, splits their output into tokens and reads the MCU's status
// register. Every MCU interface function (mcui_*) builds on it.
//
// The link operations read_cmd, write_cmd, split and is_bmc_done have C
// linkage under their own names. The MCU has one request and one response
// register, so one exchange (request, wait, status, response and every
// further response part) must never overlap another, not even from another
// process: every exchange holds the MCU link lock (below) from its request
// through its last response read.
#pragma once

#include <stddef.h>
#include <stdint.h>

// The link's result values (also the results of the mcui_* functions).
#define MCU_LINK_MISMATCH (-1)     // no response ready, or the reply did not match the request
#define MCU_LINK_CMD_FAILED (-2)   // the command could not be run or exited non-zero
#define MCU_LINK_BAD_ARG (-22)     // an argument was out of range (nothing was sent)
#define MCU_LINK_NO_PIPE (-86)     // the pipe to the command could not be opened

// Buffer sizes of the replies (one line of i2ctransfer output).
#define MCU_STATUS_BUF_LEN 21      // "0x.. 0x.. 0x.. 0x..\n" and the NUL
#define MCU_STATUS_TOKENS 4
#define MCU_REPLY_BUF_LEN 166      // 33 bytes as "0x.." with blanks, newline and NUL
#define MCU_REPLY_TOKENS 33

// The lock file of the MCU link lock.
#define MCU_LINK_LOCK_FILE "/run/lock/vornapi-mcu.lock"

// How long an exchange waits for a holder that keeps the MCU link lock, in
// seconds: well above the longest exchange (a G-sensor enable, whose
// register write and register dump hold the lock for about 0.3 s each).
// The exchange then fails as a failed request write does (-2), with the
// message "mcu_link_lock: /run/lock/vornapi-mcu.lock is held elsewhere; gave
// up after 5 s" on standard output and in the library log. While the lock
// keeps changing hands among other waiters the exchange waits on, at most
// 30 s in all.
#define MCU_LINK_LOCK_WAIT_S 5

extern "C" {

// Cuts `str` in place at every character of `del` and stores a pointer to
// each token, in order, into arr[0], arr[1], ...; empty tokens are skipped,
// the array is not terminated. At most MCU_REPLY_TOKENS (33) tokens are
// stored, so `arr` must hold 33 pointers; use split_max for a smaller array.
void split(char **arr, char *str, const char *del);

// split storing at most `max` tokens; returns the number stored.
int split_max(char **arr, int max, char *str, const char *del);

// Runs `cmd` through the shell, reads the first line of its output into
// read_buf (at most len - 1 characters, NUL-terminated; empty when the
// command printed nothing) and waits for it. 0 when it exited with 0, -2
// when not (or the wait failed), -86 when the pipe could not be opened.
// Prints "read_cmd: ..." messages on standard output.
int read_cmd(const char *cmd, char *read_buf, int len);

// Runs `cmd` through the shell with a pipe to its standard input, closes
// the pipe at once and waits for it; its output goes to our standard
// output. Results as read_cmd.
int write_cmd(const char *cmd);

// Reads the MCU status register once: 1 when a response is ready, 0 in
// every other case ("is_bmc_done: incorrect format message" or
// "is_bmc_done: BMC is busy" printed when the MCU says so).
int is_bmc_done(void);

// The MCU link lock: an advisory flock on MCU_LINK_LOCK_FILE (created with
// mode 0666 when missing; a symbolic link in its place is not followed),
// shared by every process and every thread on the board. mcu_link_lock()
// waits for the lock (MCU_LINK_LOCK_WAIT_S above) and returns a handle to
// pass to mcu_link_unlock(). When the lock file can be neither created nor
// opened, or a symbolic link stands in its place, it returns -1 and the
// caller goes on without the lock (mcu_link_unlock(-1) does nothing); when
// another holder kept the lock it returns -2 and the caller's exchange
// fails with -2 (MCU_LINK_CMD_FAILED). The lock is not recursive: a holder
// must not take it again (the second call would give up after the wait).
// The exchange helpers below take it themselves; code that runs its own
// sequence of write_cmd and read_cmd (the accelerometer exchanges) holds it
// around the whole sequence, best through vorn::McuLinkLock.
int mcu_link_lock(void);
void mcu_link_unlock(int handle);

}  // extern "C"

namespace vorn {

// Holds the MCU link lock for its lifetime:
//     {
//         vorn::McuLinkLock lock;
//         int ret = lock.timedOut() ? MCU_LINK_CMD_FAILED : write_cmd(request);
//         ... usleep(50000); read_cmd(response, ...);
//     }
class McuLinkLock {
public:
    McuLinkLock() : handle_(mcu_link_lock()) {}
    ~McuLinkLock() { mcu_link_unlock(handle_); }
    McuLinkLock(const McuLinkLock &) = delete;
    McuLinkLock &operator=(const McuLinkLock &) = delete;
    bool held() const { return handle_ >= 0; }
    // Another holder kept the lock: the exchange must not run, and fails
    // with MCU_LINK_CMD_FAILED.
    bool timedOut() const { return handle_ == MCU_LINK_CMD_FAILED; }

private:
    int handle_;
};

// One response frame read from the MCU: the text line, its tokens and the
// byte values of the leading tokens that are hexadecimal numbers 0-255.
struct McuReply {
    char line[MCU_REPLY_BUF_LEN];
    int count;                       // bytes[0 .. count-1] are valid
    uint8_t bytes[MCU_REPLY_TOKENS];
};

// Parses one reply token as strtol base 16 does ("0x" prefix allowed,
// trailing blanks or newline ignored); false when it is not a hexadecimal
// number or above 0xFF.
bool mcuHexByte(const char *token, uint8_t *value);

// Judges a status-register line as read_cmd left it (cut in place): 1 when
// its four bytes say a response is ready, 0 in every other case (a short
// or garbled line included), with is_bmc_done's messages.
int mcuStatusReady(char *line);

// Fills reply->count and reply->bytes from the NUL-terminated reply->line:
// the leading tokens that are hexadecimal bytes.
void mcuParseFrame(McuReply *reply);

// Formats `n` bytes as "0x%02x" separated by blanks into out (NUL-terminated).
void mcuFormatBytes(char *out, size_t size, const uint8_t *data, int n);

// One MCU command: its netfn, command code and the fixed start of its
// request line, for example {0x30, 0x0F, "/usr/sbin/i2ctransfer -y 3 w4@0x10
// 0x02 0x02 0x30 0x0F"} (the write length and byte count fit the data the
// command carries).
struct McuCommand {
    uint8_t netfn;
    uint8_t cmd;
    const char *prefix;
};

// The request line: the command's prefix, a blank and the data bytes as
// "0x%02x" (no data: the prefix alone).
void mcuRequestLine(char *out, size_t size, const McuCommand &command, const uint8_t *data, int n);

// Writes the request, sleeps 20 ms and reads the status register once.
// 0 when a response is ready; write_cmd's negative result; -1 when not
// ready. The caller holds the link lock.
int mcuRequest(const McuCommand &command, const uint8_t *data, int n);

// Reads one response frame from register 0x03 (first part) or 0x09 (next
// part) into reply. 0, or read_cmd's negative result. The caller holds the
// link lock.
int mcuReadFrame(uint8_t reg, McuReply *reply);

// The standard exchange under the link lock: request, 20 ms, status check,
// response read, netfn + 1 and command check. `need` is the number of reply
// bytes the caller will use (at least 4: count, netfn, command, completion
// code); a reply with fewer is a mismatch. Result: the completion code
// (reply->bytes[3]), or -1, -2, -86.
int mcuExchange(const McuCommand &command, const uint8_t *data, int n, McuReply *reply, int need = 4);

}  // namespace vorn
