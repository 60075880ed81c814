// The readers of the modem tool's output on any output: the modem list (its
// count and its blocks), the reports of labelled lines (text values, words,
// digit runs, measurements with "--"), the keep-alive status and the traced
// output of the commands judged by their exit status. The library's own
// emulation and board-support layers run, with the tool's output and exit
// status scripted (scripted_child.h); on a simulated board, where the tool
// is present.
//
// Input: byte 0 picks the report, byte 1 the exit status (bit 7: the tool
// cannot be started; bit 6: the modem list changes between its count and
// its read), byte 2 the capacity of every text field or the list, the rest
// is the tool's output.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "EApiEmulModemMgmt.h"
#include "scripted_child.h"

namespace {

// The secrets the commands give the tool (no log prefix can hold them).
constexpr char kPin[] = "Qz7pin";
constexpr char kPassword[] = "Qz7password";

// A text out-field of `capacity` bytes (exactly: no slack for an overrun),
// filled with a byte that is no terminator.
struct TextField {
    explicit TextField(uint32_t capacity) : cap(capacity), len(capacity), buf(new char[capacity])
    {
        std::memset(buf.get(), 'x', cap);
    }
    uint32_t cap;
    uint32_t len;
    std::unique_ptr<char[]> buf;

    // The text rule: a length beyond the capacity comes only with
    // MORE_DATA; within it, the text stored last (that length) is there.
    void check(EApiStatus_t status) const
    {
        if (len > cap) {
            if (status != EAPI_STATUS_MORE_DATA)
                std::abort();
            return;
        }
        if (const void *nul = std::memchr(buf.get(), '\0', cap))
            if (static_cast<const char *>(nul) - buf.get() + 1 != static_cast<long>(len))
                std::abort();
    }
};

// `count` text fields of one capacity.
struct Fields {
    Fields(size_t count, uint32_t capacity)
    {
        for (size_t i = 0; i < count; ++i)
            f.emplace_back(std::make_unique<TextField>(capacity));
    }
    char *buf(size_t i) { return f[i]->buf.get(); }
    uint32_t *len(size_t i) { return &f[i]->len; }
    void check(EApiStatus_t status) const
    {
        for (const auto &field : f)
            field->check(status);
    }
    std::vector<std::unique_ptr<TextField>> f;
};

// True when a trace line of the profile report holds an output line that
// begins with "Password: " (the first trace text of a log line is the
// library's own; what the tool printed follows it).
bool tracesPasswordLine(const std::string &log)
{
    static const std::string kTrace = "] vornMMTGetProfile() log:";
    size_t start = 0;
    while (start < log.size()) {
        size_t end = log.find('\n', start);
        if (end == std::string::npos)
            end = log.size();
        const size_t at = log.find(kTrace, start);
        // (a bare "Password:" line shows as "Password: " with the trace's
        // own blank, holding nothing)
        if (at < end && log.compare(at + kTrace.size(), 10, "Password: ") == 0 && at + kTrace.size() + 10 < end)
            return true;
        start = end + 1;
    }
    return false;
}

// The output as a command's trace shows it: the pieces after `trace` in
// order, a piece of 255 characters continuing its line, a shorter one
// ending it (its line feed was removed). Exact for an output without NUL
// bytes (a piece shows up to its first NUL).
std::string tracedOutput(const std::string &log, const std::string &trace)
{
    std::string out;
    size_t at = 0;
    while ((at = log.find(trace, at)) != std::string::npos) {
        at += trace.size();
        const size_t end = log.find(" \n", at);
        if (end == std::string::npos)
            break;
        const std::string piece = log.substr(at, end - at);
        out += piece;
        if (piece.size() < 255)
            out += '\n';
        at = end;
    }
    return out;
}

bool terminatedWithin(const char *text, size_t size) { return std::memchr(text, '\0', size) != nullptr; }

void modemList(uint32_t capacity)
{
    const uint32_t given = capacity % 8 + 1;
    std::unique_ptr<ConnMgrModemInfo_t[]> list(new ConnMgrModemInfo_t[given]);
    std::memset(list.get(), 'x', sizeof(ConnMgrModemInfo_t) * given);
    uint32_t count = given;
    const EApiStatus_t st = EApiModemMgmtGetModemInfoEmul(list.get(), &count);
    if (st == EAPI_STATUS_SUCCESS) {
        if (count == 0 || count > given)
            std::abort();
        for (uint32_t i = 0; i < count; ++i) {
            const ConnMgrModemInfo_t &m = list[i];
            // a field the list filled is a C string of at most 255 characters
            for (const char *field : {m.Path, m.Manufacturer, m.ModemName, m.FirmwareRevision})
                if (field[0] != 'x' && !terminatedWithin(field, 256))
                    std::abort();
        }
    } else if (st == EAPI_STATUS_MORE_DATA && count <= given) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 3)
        return 0;
    const int which = data[0] % 15;
    const scripted::Run run = scripted::runOfInput(data, size, 3, 0x3f);
    scripted::clear();
    if (data[1] & 0x40) {
        // the list as counted, then as read: the two halves
        scripted::Run first = run, second = run;
        first.output.resize(run.output.size() / 2);
        second.output.erase(0, run.output.size() / 2);
        scripted::runs = {first, second};
    } else {
        scripted::runs = {run};
    }
    // the log is looked at where a secret or the password line may reach it
    scripted::captureLog(which == 9 || which == 13 || which == 14);
    const uint32_t capacity = data[2];
    const uint32_t index = data[2] % 4;
    EApiStatus_t st = EAPI_STATUS_SUCCESS;

    switch (which) {
    case 0: {
        uint32_t n = 0xdeadbeef;
        st = EApiModemMgmtGetNumberofModemsEmul(&n);
        if (st == EAPI_STATUS_SUCCESS && n == 0xdeadbeef)
            std::abort();
        break;
    }
    case 1:
        modemList(capacity);
        break;
    case 2: {
        ConnMgrModemAttachedStatus_t s{};
        st = EApiModemMgmtGetAttachedStatusEmul(index, &s);
        break;
    }
    case 3: {
        Fields f(12, capacity);
        ConnMgrModemIpv4Status_t v4{f.buf(4), f.len(4), f.buf(5), f.len(5), f.buf(6), f.len(6), f.buf(7), f.len(7)};
        ConnMgrModemIpv6Status_t v6{f.buf(8), f.len(8), f.buf(9), f.len(9), f.buf(10), f.len(10), f.buf(11), f.len(11)};
        ConnMgrModemStatus_t s{f.buf(0), f.len(0), f.buf(1), f.len(1), f.buf(2), f.len(2), f.buf(3), f.len(3), &v4, &v6};
        st = EApiModemMgmtGetStatusEmul(index, &s);
        f.check(st);
        break;
    }
    case 4: {
        Fields f(3, capacity);
        ConnMgrModemCarrierMcc_t mcc{f.buf(0), f.len(0)};
        ConnMgrModemCarrierMnc_t mnc{f.buf(1), f.len(1)};
        ConnMgrModemCarrierName_t name{f.buf(2), f.len(2)};
        ConnMgrModemCarrierInfo_t info{&mcc, &mnc, &name};
        st = EApiModemMgmtCheckCarrierEmul(index, &info);
        f.check(st);
        break;
    }
    case 5:
    case 6: {
        Fields f(1, capacity);
        st = which == 5 ? EApiModemMgmtGetICCIDEmul(index, f.buf(0), f.len(0))
                        : EApiModemMgmtGetIMSIEmul(index, f.buf(0), f.len(0));
        f.check(st);
        break;
    }
    case 7: {
        uint32_t v = 0;
        st = EApiModemMgmtGetSignalStrengthEmul(index, &v);
        break;
    }
    case 8: {
        ConnMgrModemAdvSignalInfo_t s;
        std::memset(&s, 0xff, sizeof s);
        st = EApiModemMgmtGetAdvancedSignalInfoEmul(index, &s);
        if (st == EAPI_STATUS_SUCCESS &&
            (s.Evdo.validFlag > 15 || s.Gsm.validFlag > 1 || s.Umts.validFlag > 7 || s.Lte.validFlag > 15))
            std::abort();
        break;
    }
    case 9: {
        Fields f(5, capacity);
        ConnMgrModemProfile_t p{f.buf(0), f.len(0), f.buf(1), f.len(1), f.buf(2), f.len(2),
                                f.buf(3), f.len(3), f.buf(4), f.len(4)};
        st = EApiModemMgmtGetProfileEmul(&p);
        f.check(st);
        break;
    }
    case 10: {
        Fields f(5, capacity);
        ConnMgrModemCellLocationInfo_t c{f.buf(0), f.len(0), f.buf(1), f.len(1), f.buf(2),
                                         f.len(2), f.buf(3), f.len(3), f.buf(4), f.len(4)};
        st = EApiModemMgmtGetCellLocationInfoEmul(index, &c);
        f.check(st);
        break;
    }
    case 11: {
        uint32_t v = 7;
        st = EApiModemMgmtGetKeepAliveStatusEmul(&v);
        if (v > 1 && v != 7)
            std::abort();
        break;
    }
    case 12:
        st = EApiModemMgmtStartNetworkEmul(index);
        break;
    case 13:
        st = EApiModemMgmtUnlockPINEmul(index, kPin);
        break;
    case 14:
        st = EApiModemMgmtSetPasswordEmul(kPassword);
        break;
    }
    (void)st;

    // A secret given to the tool never reaches the log, even when the tool
    // prints it back; nor does the profile's password line.
    if ((which == 13 && scripted::log.find(kPin) != std::string::npos) ||
        (which == 14 && scripted::log.find(kPassword) != std::string::npos))
        std::abort();
    // nor in parts, where the echo is cut into pieces for the log
    if (which == 13 || which == 14) {
        const bool pin = which == 13;
        const std::string shown =
            tracedOutput(scripted::log, pin ? "] vornMMTUnlockPIN() log:" : "] vornMMTSetPassword() log:");
        if (run.output.find('\0') == std::string::npos && shown.find(pin ? kPin : kPassword) != std::string::npos)
            std::abort();
    }
    if (which == 9 && tracesPasswordLine(scripted::log))
        std::abort();
    return 0;
}
