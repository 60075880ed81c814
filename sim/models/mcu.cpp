// The MCU's I2C side: registers, framing, the shared request and response
// registers, and the link-level fault knobs. The command table is in
// mcu_commands.cpp, the accelerometer in accel.cpp.
#include "mcu.h"

#include "accel.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>

namespace vornsim::mcu {
namespace {

// Link state.
constexpr std::string_view kRegPtrKey = "mcu.reg";
constexpr std::string_view kRequestKey = "mcu.req";
constexpr std::string_view kResponseKey = "mcu.resp";
constexpr std::string_view kReadyKey = "mcu.resp.ready";
constexpr std::string_view kPartKey = "mcu.resp.part";
// An absolute steady-clock time, not a delay, so a later transfer can compare it with the clock.
constexpr std::string_view kDueKey = "mcu.resp.due_us";
constexpr std::string_view kFormatKey = "mcu.status.format";
constexpr std::string_view kLatencyKey = "mcu.latency_ms";

// Fault knobs.
constexpr std::string_view kFaultNotReady = "mcu.fault.notready";
constexpr std::string_view kFaultBusy = "mcu.fault.busy";
constexpr std::string_view kFaultFormat = "mcu.fault.format";
constexpr std::string_view kFaultNetfn = "mcu.fault.netfn";
constexpr std::string_view kFaultCmd = "mcu.fault.cmd";
constexpr std::string_view kFaultCc = "mcu.fault.cc";
constexpr std::string_view kFaultCount = "mcu.fault.count";
constexpr std::string_view kFaultShort = "mcu.fault.short";
constexpr std::string_view kFaultShortLen = "mcu.fault.short.len";
constexpr std::string_view kFaultMarker = "mcu.fault.marker";
constexpr std::string_view kFaultNak = "mcu.fault.nak";
constexpr std::string_view kFaultNakStatus = "mcu.fault.nak.status";
constexpr std::string_view kFaultNakRequest = "mcu.fault.nak.request";
constexpr std::string_view kFaultNakNext = "mcu.fault.nak.next";

constexpr size_t kFirstPartPayload = kFrameSize - 3;  // count, 0x00 0x01
constexpr size_t kLaterPartPayload = kFrameSize - 2;  // count, marker

long long steadyMicros()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

// A counted fault: 0 off, N > 0 for the next N occasions, negative for every
// occasion. Returns whether it strikes now and counts it down.
bool strikes(StateStore& s, std::string_view key)
{
    // Asking uses up an occasion: a knob of 2 strikes twice and is then 0, while -1 stays. Callers
    // must therefore ask just where the fault can take hold, and the order of conditions around a
    // call matters.
    long long n = s.getInt(key);
    if (n == 0)
        return false;
    if (n > 0)
        s.setInt(key, n - 1);
    return true;
}

// "NETFN:CMD:CC" with "*" for any netfn or command.
bool forcedCc(const StateStore& s, uint8_t netfn, uint8_t cmd, uint8_t* cc)
{
    // A rule that is incomplete or does not parse is ignored, and *cc is written on a match alone.
    // "0x06:*:0xC0" answers every command of netfn 6 with 0xC0.
    const std::string rule = s.get(kFaultCc);
    if (rule.empty())
        return false;
    size_t a = rule.find(':');
    // Without a first colon, b takes over npos, so one test covers both separators.
    size_t b = a == std::string::npos ? a : rule.find(':', a + 1);
    if (b == std::string::npos)
        return false;
    auto field = [](const std::string& f, int want) {
        if (f == "*")
            return true;
        char* end = nullptr;
        long v = std::strtol(f.c_str(), &end, 0);
        return end && *end == '\0' && !f.empty() && v == want;
    };
    if (!field(rule.substr(0, a), netfn) || !field(rule.substr(a + 1, b - a - 1), cmd))
        return false;
    const std::string c = rule.substr(b + 1);
    char* end = nullptr;
    long v = std::strtol(c.c_str(), &end, 0);
    // A code above 0xFF voids the rule instead of being cut to its low byte.
    if (c.empty() || !end || *end != '\0' || v < 0 || v > 0xFF)
        return false;
    *cc = static_cast<uint8_t>(v);
    return true;
}

// Checks the framing, runs the command and leaves the whole response in the state for readStatus()
// and readResponse(). The shortest valid body is 3 bytes, for example 02 06 01, where the count 2
// equals 3 - 1. The format fault is asked first, so it is used up even by a request that is
// malformed anyway.
void takeRequest(StateStore& s, std::span<const uint8_t> body)
{
    // body: count N, netfn, command, data; N counts the bytes after itself.
    if (strikes(s, kFaultFormat) || body.size() < 3 || body[0] != body.size() - 1) {
        // Rejected: no response, and the one before is gone too, so a
        // reader that skips the status read sees an empty frame.
        s.setInt(kFormatKey, 1);
        s.setInt(kReadyKey, 0);
        s.set(kResponseKey, "");
        s.setInt(kPartKey, 0);
        return;
    }
    const uint8_t netfn = body[1];
    const uint8_t cmd = body[2];
    const auto data = body.subspan(3);
    // Stored without the count byte; rejected requests do not get here, so the key keeps the last
    // one taken.
    s.setBytes(kRequestKey, body.subspan(1));

    Reply reply;
    uint8_t cc = 0;
    if (forcedCc(s, netfn, cmd, &cc)) {
        // The command still runs, on the scratch state, so its reply data follows the forced
        // completion code.
        ScratchStateStore scratch(s);  // a command answered so does nothing
        reply = execute(scratch, netfn, cmd, data);
        reply.cc = cc;
    } else {
        reply = execute(s, netfn, cmd, data);
    }

    std::vector<uint8_t> response;
    response.reserve(3 + reply.data.size());
    // A response carries the request's netfn plus one. Each of the two faults spoils its own
    // field, so a caller's checks on netfn and command can be tried apart.
    response.push_back(static_cast<uint8_t>(strikes(s, kFaultNetfn) ? netfn : netfn + 1));
    response.push_back(static_cast<uint8_t>(strikes(s, kFaultCmd) ? cmd + 1 : cmd));
    response.push_back(reply.cc);
    response.insert(response.end(), reply.data.begin(), reply.data.end());

    s.setBytes(kResponseKey, response);
    s.setInt(kReadyKey, 1);
    // A new response starts again at its first part, even if the one before was read halfway.
    s.setInt(kPartKey, 0);
    s.setInt(kFormatKey, 0);
    // The command has already taken effect; the latency holds back just the answer. With latency 0
    // the due time is reached by the next look at the clock.
    s.setInt(kDueKey, steadyMicros() + s.getInt(kLatencyKey) * 1000);
}

bool stillWorking(const StateStore& s) { return steadyMicros() < s.getInt(kDueKey); }

void readStatus(StateStore& s, std::vector<uint8_t>& out)
{
    uint8_t st[kStatusSize] = {0, 0, 0, 0};
    // A waiting response shows as busy (byte 3, bit 7) until its due time and as ready (byte 0,
    // bit 0) from then on, not as both.
    if (s.getInt(kReadyKey) != 0) {
        if (stillWorking(s))
            st[3] |= 0x80;
        else
            st[0] |= 0x01;
    }
    if (s.getInt(kFormatKey) != 0)
        st[1] |= 0x80;
    // Busy is asked first, so a not-ready count is not used up while busy strikes. Both faults
    // change the status bytes alone; the response stays and can still be read.
    if (strikes(s, kFaultBusy)) {
        st[0] &= static_cast<uint8_t>(~0x01);
        st[3] |= 0x80;
    } else if (strikes(s, kFaultNotReady)) {
        st[0] &= static_cast<uint8_t>(~0x01);
    }
    // The read may be longer or shorter than the status: extra bytes are 0, and a short read gets
    // the front.
    std::fill(out.begin(), out.end(), 0);
    std::copy_n(st, std::min(out.size(), kStatusSize), out.begin());
}

// The frame-level faults: wrong count byte, wrong part marker, a reply that
// breaks off (the rest of the read sees an idle bus, 0xFF).
void garble(StateStore& s, std::vector<uint8_t>& frame, size_t partNo, bool multiPart, bool lastPart)
{
    // The count is changed after framing, so the payload stays intact and disagrees with its count
    // byte.
    if (strikes(s, kFaultCount))
        frame[0] = static_cast<uint8_t>(frame[0] + 1);
    // Unlike the counted faults, this knob names a part, starting at 1, and stays in force until
    // it is changed. Single-frame responses have no marker and are left alone.
    if (multiPart && s.getInt(kFaultMarker) == static_cast<long long>(partNo)) {
        if (partNo == 1)
            frame[2] = 0x02;  // start marker 0x00 0x02 instead of 0x00 0x01
        else
            frame[1] = lastPart ? 0x00 : static_cast<uint8_t>(frame[1] + 1);
    }
    if (strikes(s, kFaultShort)) {
        // A length of 3 leaves the count byte and two more. The clamp keeps the start of the fill
        // inside the frame.
        size_t keep = static_cast<size_t>(std::clamp<long long>(s.getInt(kFaultShortLen), 0, kFrameSize));
        std::fill(frame.begin() + static_cast<long>(keep), frame.end(), 0xFF);
    }
}

// A read of the response register (first part) or the continuation register.
bool readResponse(StateStore& s, bool continuation, std::vector<uint8_t>& out)
{
    // Comes before any change to the state, so a refused read can be repeated for the same part.
    if (strikes(s, kFaultNak))
        return false;
    std::fill(out.begin(), out.end(), 0);
    const std::vector<uint8_t> response = s.getBytes(kResponseKey);
    if (response.empty() || stillWorking(s))
        return true;  // nothing to hand out: an empty frame
    // The parts are cut anew from the stored response on each read; the index in the state is all
    // that carries over between transfers.
    const auto parts = frames(response);
    // A read of the response register starts again at the first part, whatever was read before.
    size_t index = continuation ? static_cast<size_t>(std::max(0LL, s.getInt(kPartKey))) : 0;
    // Index 0 means the first part has not been read yet; an index at the end means all parts are
    // out. Both give an empty frame.
    if (continuation && (index == 0 || index >= parts.size()))
        return true;  // no further part pending
    // The index moves on before the frame is garbled, so a spoiled part counts as delivered and
    // the next continuation read gives the part after it.
    s.setInt(kPartKey, static_cast<long long>(index + 1));
    // Handing out the last part clears the ready flag but not the response, so the response
    // register can still be read again.
    if (index + 1 == parts.size())
        s.setInt(kReadyKey, 0);
    std::vector<uint8_t> frame = parts[index];
    garble(s, frame, index + 1, parts.size() > 1, index + 1 == parts.size());
    std::copy_n(frame.begin(), std::min(out.size(), frame.size()), out.begin());
    return true;
}

class Mcu : public I2cDevice {
public:
    bool transfer(StateStore& s, std::span<I2cMsg> msgs) override
    {
        // Messages take effect one by one. When one is not acknowledged, what the earlier ones did
        // remains in the state.
        for (auto& m : msgs) {
            if (!m.read) {
                if (m.data.empty())
                    continue;  // address probe
                // The size test leaves a write that merely selects the request register out of the
                // count. A strike returns before the pointer is moved.
                if (m.data[0] == kRegRequest && m.data.size() > 1 && strikes(s, kFaultNakRequest))
                    return false;  // not acknowledged: the request is not taken
                // The pointer is kept in the board state, so the read that follows may come in a
                // later transfer.
                s.setInt(kRegPtrKey, m.data[0]);
                if (m.data[0] == kRegRequest && m.data.size() > 1)
                    takeRequest(s, std::span<const uint8_t>(m.data).subspan(1));
                continue;
            }
            switch (static_cast<uint8_t>(s.getInt(kRegPtrKey))) {
            case kRegStatus:
                if (strikes(s, kFaultNakStatus))
                    return false;
                readStatus(s, m.data);
                break;
            case kRegResponse:
                if (!readResponse(s, false, m.data))
                    return false;
                break;
            case kRegNextPart:
                // The fault for continuation reads is asked first; when it strikes, the part index
                // stays and the general response fault is not used up.
                if (strikes(s, kFaultNakNext) || !readResponse(s, true, m.data))
                    return false;
                break;
            default:
                std::fill(m.data.begin(), m.data.end(), 0);
                break;
            }
        }
        return true;
    }
};

}  // namespace

// Cuts a response into frames of kFrameSize bytes, each led by a count of the bytes after it. The
// padding is not included in the count.
std::vector<std::vector<uint8_t>> frames(std::span<const uint8_t> response)
{
    std::vector<std::vector<uint8_t>> out;
    // One byte is needed for the count, so a response of kFrameSize bytes already takes two parts.
    if (response.size() < kFrameSize) {
        std::vector<uint8_t> f{static_cast<uint8_t>(response.size())};
        f.insert(f.end(), response.begin(), response.end());
        f.resize(kFrameSize, 0);
        out.push_back(std::move(f));
        return out;
    }
    // 0x20 says that 32 bytes follow, and 0x00 0x01 marks the start of a multi-part response.
    std::vector<uint8_t> first{0x20, 0x00, 0x01};
    first.insert(first.end(), response.begin(), response.begin() + kFirstPartPayload);
    out.push_back(std::move(first));
    auto rest = response.subspan(kFirstPartPayload);
    uint8_t block = 0;
    // Middle parts are numbered from 0. The strict comparison sends a remainder that just fills a
    // part as the last one, so the last part is not empty.
    while (rest.size() > kLaterPartPayload) {
        std::vector<uint8_t> mid{0x20, block++};
        mid.insert(mid.end(), rest.begin(), rest.begin() + kLaterPartPayload);
        out.push_back(std::move(mid));
        rest = rest.subspan(kLaterPartPayload);
    }
    // The count includes the marker. The shortest multi-part response leaves 3 bytes for this
    // part, which gives a count of 4.
    std::vector<uint8_t> last{static_cast<uint8_t>(rest.size() + 1), 0xFF};
    last.insert(last.end(), rest.begin(), rest.end());
    last.resize(kFrameSize, 0);
    out.push_back(std::move(last));
    return out;
}

std::vector<KnobInfo> knobs()
{
    std::vector<KnobInfo> k = {
        {std::string(kRegPtrKey), "0", "MCU register selected by the last write"},
        {std::string(kRequestKey), "", "last request taken: netfn, command, data (hex)"},
        {std::string(kResponseKey), "", "response register: netfn+1, command, completion code, data (hex)"},
        {std::string(kReadyKey), "0", "1 while a response waits to be read"},
        {std::string(kPartKey), "0", "next part of a multi-part response for register 0x09"},
        {std::string(kDueKey), "0", "host monotonic time (us) when the pending response becomes ready"},
        {std::string(kFormatKey), "0", "1 when the last request was rejected for its format"},
        {std::string(kLatencyKey), "0", "milliseconds the MCU works on a request before it is ready"},
        {std::string(kFaultNotReady), "0", "status reads report no response ready: N next reads, -1 always"},
        {std::string(kFaultBusy), "0", "status reads report the MCU busy: N next reads, -1 always"},
        {std::string(kFaultFormat), "0", "requests are rejected as badly formatted: N next, -1 always"},
        {std::string(kFaultNetfn), "0", "responses carry the request netfn instead of netfn+1: N next, -1 always"},
        {std::string(kFaultCmd), "0", "responses carry command+1 instead of the command: N next, -1 always"},
        {std::string(kFaultCc), "", "NETFN:CMD:CC - answer that command (* = any) with completion code CC, without effect"},
        {std::string(kFaultCount), "0", "frames read from 0x03/0x09 carry count+1: N next, -1 always"},
        {std::string(kFaultShort), "0", "frames break off after mcu.fault.short.len bytes, rest reads 0xff: N next, -1 always"},
        {std::string(kFaultShortLen), "3", "bytes a broken-off frame still delivers (count byte included)"},
        {std::string(kFaultMarker), "0", "part number (1 = first) of multi-part responses that carries a wrong marker; 0 off"},
        {std::string(kFaultNak), "0", "response reads (0x03/0x09) are not acknowledged: N next, -1 always"},
        {std::string(kFaultNakStatus), "0", "status reads (0x00) are not acknowledged: N next, -1 always"},
        {std::string(kFaultNakNext), "0",
         "continuation reads (0x09) alone are not acknowledged, the part stays: N next, -1 always"},
        {std::string(kFaultNakRequest), "0",
         "request writes (0x02) are not acknowledged and not taken: N next, -1 always"},
    };
    for (auto& c : commandKnobs())
        k.push_back(std::move(c));
    // The sensor sits behind the MCU, so its knobs are listed with the MCU's and the registration
    // below claims the accel. prefix too.
    for (auto& a : accel::knobs())
        k.push_back(std::move(a));
    return k;
}

namespace {
// Registers during static initialisation. The factory builds an Mcu without members: pointer,
// response and fault counts are all in the StateStore passed to transfer().
const bool registered = registerModel(
    {"mcu", kBus, kAddr, {"VORN RV820B"}, [] { return std::make_unique<Mcu>(); }, {"mcu.", "accel."}, knobs});
}  // namespace

}  // namespace vornsim::mcu
