// Cellular connectivity: the modems (identity, registration, connection,
// signal, SIM, carrier, serving cell), the data profile, connection
// failover and the modem keep-alive, through the library's connectivity
// functions (which run the modem tool and the failover tool).
#include <ctype.h>
#include <string.h>

#include <algorithm>

#include "collect.h"
#include "parse.h"
#include "secret.h"

namespace vorncli {

namespace {

// A text out-field of the connectivity records: a buffer that the library
// fills and its length. When a value does not fit, the library says how
// much it needs and the call is made again with room for it.
struct Text {
    // The capacity the next call may use is `buf.size()`; `len` starts out equal to it and is
    // overwritten by the library, so the two differ after a call until reset() makes them equal
    // again.
    std::vector<char> buf;
    uint32_t len;
    explicit Text(uint32_t size = 256) : buf(size, '\0'), len(size) {}
    // Throws away what the last call left and restores the rule that a call starts with `len`
    // equal to the buffer's size.
    void reset(uint32_t size)
    {
        buf.assign(size, '\0');
        len = size;
    }
    // Stops at the first zero byte, or at the end of the buffer when the library filled it to the
    // last byte, so a missing terminator cannot lead the read past the end. `len` is not
    // consulted.
    std::string str() const { return std::string(buf.data(), strnlen(buf.data(), buf.size())); }
};

// 1,048,576 bytes. withRoom() ignores a request above this, so a nonsensical length from a tool
// cannot make the program allocate without bound.
constexpr uint32_t kMostText = 1u << 20;

// Calls `fill` with the fields at their present sizes; on MORE_DATA makes
// every field that asked for more as large as it asked and calls again.
template <typename Fill>
std::optional<Failure> withRoom(Library &lib, const std::string &subject, std::vector<Text *> fields, Fill fill)
{
    // Several rounds, because the value can change between two calls and need more room than the
    // round before asked for. Each round either returns or has enlarged at least one field.
    for (int attempt = 0; attempt < 4; ++attempt) {
        // The capacities in use for this call, kept to compare with the lengths that the library
        // writes into the fields.
        std::vector<uint32_t> sizes;
        for (Text *t : fields)
            sizes.push_back(static_cast<uint32_t>(t->buf.size()));
        // `fill` runs again in each round, so it has to fetch the buffer addresses itself: an
        // address taken before reset() may be stale.
        auto f = lib.eapi(subject, fill);
        if (!f || f->status != EAPI_STATUS_MORE_DATA)
            return f;
        // Remembers whether one field at least became larger; without that, another call would
        // have the same room and meet the same answer.
        bool grown = false;
        for (size_t i = 0; i < fields.size(); ++i) {
            uint32_t need = fields[i]->len;
            // A field only grows. With 256 bytes, a need of 300 gives 300, a need of 10 keeps 256,
            // and a need of 2,000,000 is over the limit and also keeps 256.
            uint32_t size = need > sizes[i] && need <= kMostText ? need : sizes[i];
            // Fields that did not grow are reset as well: the failed call may have changed their
            // `len`, and the next call must see the full capacity again.
            fields[i]->reset(size);
            grown = grown || size > sizes[i];
        }
        // MORE_DATA without an acceptable request for more room: the failure goes back to the
        // caller as it is.
        if (!grown)
            return f;
    }
    // The last enlargement still deserves a call, which makes five at most. Its result is final,
    // even when it is MORE_DATA once more.
    return lib.eapi(subject, fill);
}

Names splitList(const std::string &text)
{
    Names n;
    std::string cur;
    for (char c : text) {
        if (c == ' ' || c == ',' || c == '\t') {
            // Empty between two neighbouring separators and at a leading one; skipping it keeps
            // empty names out of the list.
            if (!cur.empty())
                n.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    // The last name has no separator after it, so the loop has not stored it yet.
    if (!cur.empty())
        n.push_back(cur);
    return n;
}

// The tool's yes or no; nothing for a word it does not use.
std::optional<bool> yesNo(const std::string &text)
{
    // The comparisons below are exact, so the words have to be in the spelling that canonical()
    // produces.
    std::string c = canonical(text);
    if (c == "yes" || c == "true" || c == "on" || c == "1" || c == "connected")
        return true;
    if (c == "no" || c == "false" || c == "off" || c == "0" || c == "disconnected")
        return false;
    // An unknown or empty word becomes "no value" and not "no", so a reading does not claim a
    // state that the tool did not report.
    return std::nullopt;
}

// The tool gives the MTU as text. Only plain digits become a number; an empty text, a sign, a
// blank or a unit gives no value.
Value mtu(const std::string &text)
{
    // Nine digits at most keep std::stoll from throwing on overflow. The cast to unsigned char is
    // needed because isdigit() is undefined for negative char values.
    if (text.empty() || text.size() > 9 || !std::all_of(text.begin(), text.end(), [](char c) { return isdigit(static_cast<unsigned char>(c)); }))
        return Value();
    return static_cast<int64_t>(std::stoll(text));
}

// An empty text from the library means that nothing was reported, which is shown as no value and
// not as an empty string.
Value textOrNull(const std::string &text) { return text.empty() ? Value() : Value(text); }

// Indexed by the state minus CMMODEM_STATE_FAILED, so the order here has to follow the library's
// enum, and the count of 13 in attach() has to follow this list.
const char *const kRegistration[] = {"failed",     "unknown",   "initializing", "locked",    "disabled",
                                     "disabling",  "enabling",  "enabled",      "searching", "registered",
                                     "disconnecting", "connecting", "connected"};
// Indexed by the access technology minus CMMODEM_ACCESS_TECHNOLOGY_UNKNOWN: an offset of 15 is
// "lte", 16 is "5gnr". attach() passes the count of 18, which has to change with the list.
const char *const kRadio[] = {"unknown", "pots", "gsm",   "gsm_compact", "gprs",  "edge",   "umts",
                              "hsdpa",   "hsupa", "hspa", "hspa_plus",   "1xrtt", "evdo0",  "evdoa",
                              "evdob",   "lte",   "5gnr", "any"};

// Looks up words[v - base]. A value outside the table gives no value, so a state added by a newer
// library is not shown under a wrong word.
Value enumWord(uint32_t v, uint32_t base, const char *const *words, size_t count)
{
    // The test against `base` comes first because the subtraction is unsigned: with v below base
    // it would wrap to a huge number.
    if (v < base || v - base >= count)
        return Value();
    return std::string(words[v - base]);
}

// Lets a collector return before its library call when none of its readings is wanted, as each
// call may run a tool.
bool wantsAny(const Want &want, std::initializer_list<const char *> names)
{
    for (const char *n : names)
        if (want(n))
            return true;
    return false;
}

// ---- per modem

void identity(Part &p, Item &it, const Want &want, const ConnMgrModemInfo_t *info)
{
    // Readings taken from the list record that collectModem() already holds, so this function
    // makes no library call of its own.
    struct F {
        const char *name;
        const char *label;
        const char *text;
    };
    // `info` is null when the list call failed or the modem asked for is not in the list; the
    // readings then still appear, without a value.
    F fields[] = {{"name", "Name", info ? info->ModemName : nullptr},
                  {"manufacturer", "Manufacturer", info ? info->Manufacturer : nullptr},
                  {"firmware", "Firmware", info ? info->FirmwareRevision : nullptr},
                  {"path", "Path", info ? info->Path : nullptr}};
    // The name length is bounded by 256 bytes in strnlen(), so a field that ends earlier with a
    // zero byte is cut there.
    for (const F &f : fields)
        if (want(f.name))
            put(p, it, reading(f.name, f.label, f.text ? Value(std::string(f.text, strnlen(f.text, 256))) : Value()));
}

// One call fills the record for all three readings, so they share its failure: when it fails, `f`
// goes to readOr() for each wanted one.
void attach(Library &lib, Part &p, Item &it, const Want &want, uint32_t index, const std::string &subject)
{
    if (!wantsAny(want, {"registration", "radio", "flight_mode"}))
        return;
    // Fields the tool does not report stay at these.
    ConnMgrModemAttachedStatus_t st;
    st.RegistrationState = CMMODEM_STATE_UNKNOWN;
    st.RadioInterface = CMMODEM_ACCESS_TECHNOLOGY_UNKNOWN;
    // Neither 0 (off) nor 1 (on). If the call succeeds without setting the field, the `fm <= 1`
    // test below turns this into no value instead of a false "off".
    st.FlightModeState = static_cast<VORN_CMM_FLIGHT_MODE_STATE>(2);
    auto f = lib.eapi(subject, [&] { return VornConnMgrModemGetAttachedStatus(index, &st); });
    if (want("registration"))
        put(p, it, readOr(f, "registration", "Registration", Unit::None, [&] {
                return reading("registration", "Registration",
                               enumWord(st.RegistrationState, CMMODEM_STATE_FAILED, kRegistration, 13));
            }));
    if (want("radio"))
        put(p, it, readOr(f, "radio", "Radio", Unit::None, [&] {
                return reading("radio", "Radio", enumWord(st.RadioInterface, CMMODEM_ACCESS_TECHNOLOGY_UNKNOWN, kRadio, 18));
            }));
    if (want("flight_mode"))
        put(p, it, readOr(f, "flight_mode", "Flight mode", Unit::None, [&] {
                // Read as unsigned, so that a negative value would also land above 1 and count as
                // unknown.
                uint32_t fm = st.FlightModeState;
                return flag("flight_mode", "Flight mode", fm <= 1 ? std::optional<bool>(fm == 1) : std::nullopt, "on", "off");
            }));
}

// Fetches twelve texts with one call and turns them into readings. The position i ties everything
// together: names[i], labels[i], t[i] and the i-th pointer in `bufs` all mean the same field, so a
// new field has to go in at the same place in each of them.
void connection(Library &lib, Part &p, Item &it, const Want &want, uint32_t index, const std::string &subject)
{
    static const char *const names[] = {"connected",      "interface",    "apn",      "roaming",
                                        "ipv4_address",   "ipv4_gateway", "ipv4_mtu", "ipv4_dns",
                                        "ipv6_address",   "ipv6_gateway", "ipv6_mtu", "ipv6_dns"};
    static const char *const labels[] = {"Connected",    "Interface",    "APN",      "Roaming",
                                         "IPv4 address", "IPv4 gateway", "IPv4 MTU", "IPv4 DNS",
                                         "IPv6 address", "IPv6 gateway", "IPv6 MTU", "IPv6 DNS"};
    // The call fetches all twelve texts at once, so it is made when one of them is wanted and
    // skipped when none is.
    bool any = false;
    for (const char *n : names)
        any = any || want(n);
    if (!any)
        return;
    // 0 to 3 are the connection, 4 to 7 IPv4 and 8 to 11 IPv6, each group in the order of `names`.
    Text t[12];
    ConnMgrModemIpv4Status_t v4 = {t[4].buf.data(), &t[4].len, t[5].buf.data(), &t[5].len,
                                   t[6].buf.data(), &t[6].len, t[7].buf.data(), &t[7].len};
    ConnMgrModemIpv6Status_t v6 = {t[8].buf.data(), &t[8].len, t[9].buf.data(), &t[9].len,
                                   t[10].buf.data(), &t[10].len, t[11].buf.data(), &t[11].len};
    // The records hold bare pointers into `t`. The `len` addresses stay good for the whole
    // function, since the Text objects do not move; the buffer addresses may change with each
    // reset().
    ConnMgrModemStatus_t st = {t[0].buf.data(), &t[0].len, t[1].buf.data(), &t[1].len, t[2].buf.data(), &t[2].len,
                               t[3].buf.data(), &t[3].len, &v4, &v6};
    // withRoom() works on the Text objects themselves, so it gets pointers to them, not copies.
    std::vector<Text *> fields;
    for (Text &x : t)
        fields.push_back(&x);
    auto f = withRoom(lib, subject, fields, [&] {
        // The buffers may have grown: point the records at them again.
        char **bufs[12] = {&st.pConnected, &st.pInterface, &st.pApn, &st.pRoaming, &v4.pAddress, &v4.pGateway,
                           &v4.pMtu, &v4.pDns, &v6.pAddress, &v6.pGateway, &v6.pMtu, &v6.pDns};
        // Only the buffer pointers are set again; the records' length pointers still lead to the
        // same `len` members, which reset() has updated in place.
        for (int i = 0; i < 12; ++i)
            *bufs[i] = t[i].buf.data();
        return VornConnMgrModemGetStatus(index, &st);
    });
    // Unwanted fields were fetched too, and are dropped here.
    for (int i = 0; i < 12; ++i) {
        if (!want(names[i]))
            continue;
        std::string s = t[i].str();
        // 6 and 10 are the two MTUs. The unit is needed here as well as in the reading, because
        // readOr() takes it alongside the failure.
        Unit unit = (i == 6 || i == 10) ? Unit::Byte : Unit::None;
        put(p, it, readOr(f, names[i], labels[i], unit, [&]() -> Reading {
                // By position: 0 and 3 are yes/no words, 6 and 10 numbers, 7 and 11 lists of DNS
                // servers; the others are plain text.
                switch (i) {
                case 0:
                case 3: return flag(names[i], labels[i], yesNo(s), "yes", "no");
                case 6:
                case 10: return reading(names[i], labels[i], mtu(s), Unit::Byte);
                case 7:
                case 11: return reading(names[i], labels[i], splitList(s));
                default: return reading(names[i], labels[i], textOrNull(s));
                }
            }));
    }
}

// Makes up to two separate calls, one for the overall percentage and one for the measurements per
// radio technology. Each has its own failure, so one can fail while the other still gives its
// readings.
void signal(Library &lib, Part &p, Item &it, const Want &want, uint32_t index, const std::string &subject)
{
    if (want("signal")) {
        uint32_t percent = 0;
        auto f = lib.eapi(subject, [&] { return VornConnMgrModemGetSignalStrength(index, &percent); });
        put(p, it, readOr(f, "signal", "Signal", Unit::Percent,
                          [&] { return reading("signal", "Signal", int64_t{percent}, Unit::Percent); }));
    }
    struct M {
        const char *name;
        const char *label;
        Unit unit;
    };
    // Same order as `values` below; the loop pairs the two by index, so an entry added here needs
    // its partner at the same place there.
    static const M measures[] = {
        {"evdo_rssi", "EV-DO RSSI", Unit::DecibelMilliwatt}, {"evdo_ecio", "EV-DO Ec/Io", Unit::Decibel},
        {"evdo_sinr", "EV-DO SINR", Unit::Decibel},          {"evdo_io", "EV-DO Io", Unit::DecibelMilliwatt},
        {"gsm_rssi", "GSM RSSI", Unit::DecibelMilliwatt},    {"umts_rssi", "UMTS RSSI", Unit::DecibelMilliwatt},
        {"umts_rscp", "UMTS RSCP", Unit::DecibelMilliwatt},  {"umts_ecio", "UMTS Ec/Io", Unit::Decibel},
        {"lte_rssi", "LTE RSSI", Unit::DecibelMilliwatt},    {"lte_rsrq", "LTE RSRQ", Unit::Decibel},
        {"lte_rsrp", "LTE RSRP", Unit::DecibelMilliwatt},    {"lte_snr", "LTE SNR", Unit::Decibel},
    };
    bool any = false;
    for (const M &m : measures)
        any = any || want(m.name);
    if (!any)
        return;
    ConnMgrModemAdvSignalInfo_t s;
    // Clears the valid flags as well, so a technology that the library leaves untouched counts as
    // not measured.
    memset(&s, 0, sizeof s);
    auto f = lib.eapi(subject, [&] { return VornConnMgrModemGetAdvancedSignalInfo(index, &s); });
    struct V {
        float value;
        bool valid;
    };
    // Each technology has its own validFlag, with one bit per measurement in the order of the
    // record: for LTE, 1 is RSSI, 2 RSRQ, 4 RSRP and 8 SNR. A flag of 5 there means that RSSI and
    // RSRP were measured and the other two get no value. Without the bit, a 0 could be taken for a
    // real level.
    const V values[] = {{s.Evdo.rssi, (s.Evdo.validFlag & 1) != 0}, {s.Evdo.ecio, (s.Evdo.validFlag & 2) != 0},
                        {s.Evdo.sinr, (s.Evdo.validFlag & 4) != 0}, {s.Evdo.io, (s.Evdo.validFlag & 8) != 0},
                        {s.Gsm.rssi, (s.Gsm.validFlag & 1) != 0},   {s.Umts.rssi, (s.Umts.validFlag & 1) != 0},
                        {s.Umts.rscp, (s.Umts.validFlag & 2) != 0}, {s.Umts.ecio, (s.Umts.validFlag & 4) != 0},
                        {s.Lte.rssi, (s.Lte.validFlag & 1) != 0},   {s.Lte.rsrq, (s.Lte.validFlag & 2) != 0},
                        {s.Lte.rsrp, (s.Lte.validFlag & 4) != 0},   {s.Lte.snr, (s.Lte.validFlag & 8) != 0}};
    // 12 is the length of both `measures` and `values`.
    for (size_t i = 0; i < 12; ++i) {
        const M &m = measures[i];
        if (!want(m.name))
            continue;
        put(p, it, readOr(f, m.name, m.label, m.unit, [&] {
                // A float holds about 7 digits: print what the tool said, not the float's tail.
                double v = std::stod(std::to_string(values[i].value));
                return reading(m.name, m.label, values[i].valid ? Value(v) : Value(), m.unit, 1);
            }));
    }
}

// ICCID and IMSI come from two calls of the same shape, so a loop over the function pointers
// serves both. Asking for one does not call the other, and each keeps its own failure.
void simCard(Library &lib, Part &p, Item &it, const Want &want, uint32_t index, const std::string &subject)
{
    struct Id {
        const char *name;
        const char *label;
        EApiStatus_t (*get)(uint32_t, char *, uint32_t *);
    };
    for (const Id &id : {Id{"iccid", "ICCID", VornConnMgrModemGetICCID}, Id{"imsi", "IMSI", VornConnMgrModemGetIMSI}}) {
        if (!want(id.name))
            continue;
        // A fresh buffer for each identifier, so nothing of the ICCID can remain when the IMSI is
        // read. It starts at 64 bytes and withRoom() enlarges it on request.
        Text t(64);
        auto f = withRoom(lib, subject, {&t}, [&] { return id.get(index, t.buf.data(), &t.len); });
        put(p, it, readOr(f, id.name, id.label, Unit::None, [&] { return reading(id.name, id.label, textOrNull(t.str())); }));
    }
}

// One call gives country code, network code and operator name. The codes stay text, which
// preserves leading zeros: "01" must not become 1.
void carrier(Library &lib, Part &p, Item &it, const Want &want, uint32_t index, const std::string &subject)
{
    if (!wantsAny(want, {"mcc", "mnc", "operator"}))
        return;
    // The codes are a few digits and start with 16 bytes; the operator name starts with the
    // default 256.
    Text mcc(16), mnc(16), name;
    ConnMgrModemCarrierMcc_t m = {};
    ConnMgrModemCarrierMnc_t n = {};
    ConnMgrModemCarrierName_t o = {};
    // `info` points at the three records, not at the buffers. It can therefore be filled once,
    // while the records are refilled in each round.
    ConnMgrModemCarrierInfo_t info = {&m, &n, &o};
    auto f = withRoom(lib, subject, {&mcc, &mnc, &name}, [&] {
        // Assigned inside the lambda, so that each round uses the buffer addresses that are valid
        // after a possible reset().
        m = {mcc.buf.data(), &mcc.len};
        n = {mnc.buf.data(), &mnc.len};
        o = {name.buf.data(), &name.len};
        return VornConnMgrModemCheckCarrier(index, &info);
    });
    const std::pair<const char *, const char *> fields[] = {{"mcc", "MCC"}, {"mnc", "MNC"}, {"operator", "Operator"}};
    // In the order of `fields`, since the loop uses one index for both.
    Text *texts[] = {&mcc, &mnc, &name};
    for (int i = 0; i < 3; ++i)
        if (want(fields[i].first))
            put(p, it, readOr(f, fields[i].first, fields[i].second, Unit::None,
                              [&] { return reading(fields[i].first, fields[i].second, textOrNull(texts[i]->str())); }));
}

// Works like connection(), with five plain texts from one call: names[i], labels[i] and t[i]
// belong together.
void cell(Library &lib, Part &p, Item &it, const Want &want, uint32_t index, const std::string &subject)
{
    static const char *const names[] = {"operator_code", "operator_name", "location_area_code", "tracking_area_code", "cell_id"};
    static const char *const labels[] = {"Cell operator code", "Cell operator", "Location area code",
                                         "Tracking area code", "Cell id"};
    bool any = false;
    for (const char *nm : names)
        any = any || want(nm);
    if (!any)
        return;
    Text t[5];
    ConnMgrModemCellLocationInfo_t c = {};
    std::vector<Text *> fields;
    for (Text &x : t)
        fields.push_back(&x);
    auto f = withRoom(lib, subject, fields, [&] {
        // The record is rebuilt whole for each round, with its pairs of buffer and length in the
        // order of `names`.
        c = {t[0].buf.data(), &t[0].len, t[1].buf.data(), &t[1].len, t[2].buf.data(), &t[2].len,
             t[3].buf.data(), &t[3].len, t[4].buf.data(), &t[4].len};
        return VornConnMgrModemGetCellLocationInfo(index, &c);
    });
    for (int i = 0; i < 5; ++i)
        if (want(names[i]))
            put(p, it, readOr(f, names[i], labels[i], Unit::None,
                              [&] { return reading(names[i], labels[i], textOrNull(t[i].str())); }));
}

// The names of all readings that belong to a single modem. collectModem() uses them to decide
// whether it has to look at the modems at all, so a reading added to a function above but not here
// would be missing when it is asked for alone.
const char *const kItemReadings[] = {
    "name",         "manufacturer", "firmware",     "path",         "registration", "radio",       "flight_mode",
    "connected",    "interface",    "apn",          "roaming",      "ipv4_address", "ipv4_gateway", "ipv4_mtu",
    "ipv4_dns",     "ipv6_address", "ipv6_gateway", "ipv6_mtu",     "ipv6_dns",     "signal",      "evdo_rssi",
    "evdo_ecio",    "evdo_sinr",    "evdo_io",      "gsm_rssi",     "umts_rssi",    "umts_rscp",   "umts_ecio",
    "lte_rssi",     "lte_rsrq",     "lte_rsrp",     "lte_snr",      "iccid",        "imsi",        "mcc",
    "mnc",          "operator",     "operator_code", "operator_name", "location_area_code", "tracking_area_code",
    "cell_id"};

// The profile belongs to the board and not to one modem, so its readings go straight into the part
// and not into an item. One call fetches all five texts.
void profile(Library &lib, Part &p, const Want &want)
{
    static const char *const names[] = {"profile_apn", "profile_user", "profile_password_set", "profile_ipv4", "profile_ipv6"};
    bool any = false;
    for (const char *n : names)
        any = any || want(n);
    if (!any)
        return;
    Text t[5];
    ConnMgrModemProfile_t pr = {};
    std::vector<Text *> fields;
    for (Text &x : t)
        fields.push_back(&x);
    auto f = withRoom(lib, "profile", fields, [&] {
        // The third pair is the password; the reading below depends on it staying at position 2.
        pr = {t[0].buf.data(), &t[0].len, t[1].buf.data(), &t[1].len, t[2].buf.data(), &t[2].len,
              t[3].buf.data(), &t[3].len, t[4].buf.data(), &t[4].len};
        return VornConnMgrModemGetProfile(&pr);
    });
    // The password itself is never shown: only whether there is one.
    bool passwordSet = t[2].str().size() > 0;
    // The test above has to come before this: once the buffer is zeroed, the text would read as
    // empty. explicit_bzero() is used because the compiler may drop a plain memset() of memory
    // that is not read again.
    explicit_bzero(t[2].buf.data(), t[2].buf.size());
    // These texts are passed on as they are, without textOrNull(): an empty APN or user is a
    // setting of the profile and is shown as empty text, not as no value.
    if (want("profile_apn"))
        put(p, readOr(f, "profile_apn", "Profile APN", Unit::None, [&] { return reading("profile_apn", "Profile APN", t[0].str()); }));
    if (want("profile_user"))
        put(p, readOr(f, "profile_user", "Profile user", Unit::None, [&] { return reading("profile_user", "Profile user", t[1].str()); }));
    if (want("profile_password_set"))
        put(p, readOr(f, "profile_password_set", "Profile password", Unit::None,
                      [&] { return flag("profile_password_set", "Profile password", passwordSet, "set", "none"); }));
    if (want("profile_ipv4"))
        put(p, readOr(f, "profile_ipv4", "Profile IPv4", Unit::None, [&] { return reading("profile_ipv4", "Profile IPv4", t[3].str()); }));
    if (want("profile_ipv6"))
        put(p, readOr(f, "profile_ipv6", "Profile IPv6", Unit::None, [&] { return reading("profile_ipv6", "Profile IPv6", t[4].str()); }));
}

}  // namespace

// Builds the "modem" part in steps: count the modems, read the profile, fetch the list, then ask
// about each modem. `want` decides which of the later steps happen, and `index` narrows the items
// to one modem; empty means all that the list holds.
Part collectModem(Library &lib, const Want &want, const std::string &index)
{
    Part p;
    p.name = "modem";
    p.title = "Modems";
    uint32_t count = 0;
    // Made whatever is wanted, since its outcome tells whether the tool is there and how long the
    // list has to be.
    auto f = lib.eapi("modem", [&] { return VornConnMgrModemGetNumberofModems(&count); });
    if (f && f->absent()) {
        // Every board has the connectivity family: without its tool the
        // part fails (it is not absent), and nothing else is asked.
        f->detail = "the modem tool vorn_cellctl is not installed";
        // The detail is set before this, so the note on the part and the failed readings below
        // carry the same explanation.
        p.noteFailure(*f);
        const std::pair<const char *, const char *> readings[] = {
            {"count", "Number of modems"},           {"profile_apn", "Profile APN"},   {"profile_user", "Profile user"},
            {"profile_password_set", "Profile password"}, {"profile_ipv4", "Profile IPv4"}, {"profile_ipv6", "Profile IPv6"}};
        for (const auto &[name, label] : readings)
            if (want(name))
                put(p, failed(name, label, Unit::None, *f));
        // The collection is added without items, so the part still has its "modems" when the tool
        // is not there.
        p.collections.push_back(Collection{"modems", "modem", "Modem", "Modems", {}});
        return p;
    }
    if (want("count"))
        put(p, readOr(f, "count", "Number of modems", Unit::None, [&] { return reading("count", "Number of modems", int64_t{count}); }));
    // Independent of the count: the profile is asked for even when the count failed or is 0.
    profile(lib, p, want);

    // When only the count or profile readings are wanted, the function returns before the list is
    // fetched and no collection is added.
    bool items = false;
    for (const char *n : kItemReadings)
        items = items || want(n);
    if (!items)
        return p;
    Collection c{"modems", "modem", "Modem", "Modems", {}};
    std::vector<ConnMgrModemInfo_t> list;
    // Without a count there is no size for the list, and with a count of 0 there is nothing to
    // fetch.
    if (!f && count > 0) {
        list.resize(count);
        memset(list.data(), 0, list.size() * sizeof(ConnMgrModemInfo_t));
        // In: the room in `list`. Out: the number of records filled, which may differ from `count`
        // if a modem came or went in between.
        uint32_t n = count;
        auto lf = lib.eapi("modem list", [&] { return VornConnMgrModemGetModemInfo(list.data(), &n); });
        if (lf) {
            // Not the end of the work: a modem asked for by index is still queried below, only
            // without the identity fields.
            p.noteFailure(*lf);
            list.clear();
        } else {
            // Cuts off records that were not filled. The minimum guards the other direction: if 3
            // were counted and the library reports 5, the list stays at the 3 that exist in
            // memory.
            list.resize(std::min<uint32_t>(n, count));
        }
    }
    // The modems to show: the one asked for, or every modem of the list.
    std::vector<std::string> keys;
    // An index given by the user is taken without looking for it in the list; whether that modem
    // exists is left to the calls below.
    if (!index.empty())
        keys.push_back(index);
    else
        for (const auto &m : list)
            keys.push_back(std::string(1, m.Index));
    for (const std::string &key : keys) {
        Item it{key, {}};
        // Points into `list`, which is not changed after this point, so the pointer stays valid.
        const ConnMgrModemInfo_t *info = nullptr;
        // The record's index is a single character, so only a key of one character can match: "0"
        // finds the record whose Index is '0'.
        for (const auto &m : list)
            if (key.size() == 1 && m.Index == key[0])
                info = &m;
        identity(p, it, want, info);
        std::string subject = "modem " + key;
        // The calls below take a number, while a list record gives a character that need not be a
        // digit. Nine digits at most also keep std::stoul within uint32_t: 999,999,999 is less
        // than 4,294,967,295.
        bool numeric = !key.empty() && key.size() <= 9 &&
                       std::all_of(key.begin(), key.end(), [](char ch) { return isdigit(static_cast<unsigned char>(ch)); });
        // A key that is not a number still gets an item with its identity readings, but no calls.
        if (numeric) {
            uint32_t i = static_cast<uint32_t>(std::stoul(key));
            // Each of these checks `want` itself and makes no call when none of its readings is
            // wanted, so a narrow command stays quick. A failure in one does not stop the next.
            attach(lib, p, it, want, i, subject);
            connection(lib, p, it, want, i, subject);
            signal(lib, p, it, want, i, subject);
            simCard(lib, p, it, want, i, subject);
            carrier(lib, p, it, want, i, subject);
            cell(lib, p, it, want, i, subject);
        }
        c.items.push_back(std::move(it));
    }
    p.collections.push_back(std::move(c));
    return p;
}

// Three independent questions: is failover on, which interfaces form its group, and is the modem
// keep-alive on. The first is always asked, because it also shows whether the failover tool is
// installed.
Part collectFailover(Library &lib, const Want &want)
{
    Part p;
    p.name = "failover";
    p.title = "Failover";
    uint32_t on = 0;
    auto f = lib.eapi("failover", [&] { return VornConnMgrGetFailoverStatus(&on); });
    // Kept in a flag because the group needs the same tool: if it is missing, the group is
    // reported as failed below without another call.
    bool noTool = f && f->absent();
    if (noTool)
        f->detail = "the failover tool linkswap is not installed";
    if (want("enabled"))
        put(p, readOr(f, "enabled", "Failover", Unit::None, [&] { return flag("enabled", "Failover", on == 1, "on", "off"); }));
    // The group gets the failure of the first call, including the detail about the missing tool.
    if (want("group") && noTool) {
        put(p, failed("group", "Interface group", Unit::None, *f));
    } else if (want("group")) {
        // Rows and columns grow until the whole group fits.
        uint32_t rows = 16, columns = 64;
        std::optional<Failure> gf;
        Names group;
        // Six attempts at most. Starting at 16 rows of 64 bytes, MORE_DATA with n still 16 leads
        // to 64 rows of 256; MORE_DATA with n at 3 leads to 16 rows of 256. If the last attempt is
        // still too small, `gf` keeps that failure and the group stays empty.
        for (int attempt = 0; attempt < 6; ++attempt) {
            // The library wants an array of char pointers, so each row is a buffer of its own.
            // `store` owns them and `ptrs` only points into them, which is why both are made anew
            // whenever the sizes change.
            std::vector<std::vector<char>> store(rows, std::vector<char>(columns, '\0'));
            std::vector<char *> ptrs;
            for (auto &r : store)
                ptrs.push_back(r.data());
            // Set again in each attempt, as the library overwrites it and the test below compares
            // it with `rows`.
            uint32_t n = rows;
            gf = lib.eapi("failover group", [&] { return VornConnMgrGetFailoverGroup(ptrs.data(), &n, columns); });
            if (gf && gf->status == EAPI_STATUS_MORE_DATA) {
                // Too few rows: the count stays ours; too narrow: the count is the names'.
                if (n == rows)
                    rows *= 4;
                // The width grows in both cases, since a lack of rows does not tell whether the
                // names would have fitted.
                columns *= 4;
                continue;
            }
            if (!gf)
                for (uint32_t i = 0; i < n && i < rows; ++i)
                    group.push_back(std::string(store[i].data(), strnlen(store[i].data(), columns)));
            break;
        }
        put(p, readOr(gf, "group", "Interface group", Unit::None, [&] { return reading("group", "Interface group", group); }));
    }
    // This goes through the modem tool, not the failover tool, so it is asked even when `noTool`
    // is set.
    if (want("keepalive")) {
        uint32_t ka = 0;
        auto kf = lib.eapi("modem keep-alive", [&] { return VornConnMgrModemGetKeepAliveStatus(&ka); });
        // Without the modem tool the keep-alive cannot be read: no value.
        if (kf && kf->absent())
            put(p, flag("keepalive", "Modem keep-alive", std::nullopt, "on", "off"));
        else
            put(p, readOr(kf, "keepalive", "Modem keep-alive", Unit::None,
                          [&] { return flag("keepalive", "Modem keep-alive", ka == 1, "on", "off"); }));
    }
    return p;
}

namespace {

// The index for the commands that only show something; an empty result makes collectModem() take
// every modem. Printing the parsed number gives plain decimal digits without leading zeros, the
// form in which the list's one-character indexes are compared.
std::string indexArg(const Invocation &inv)
{
    if (!inv.has("INDEX"))
        return std::string();
    return std::to_string(parseNumber(inv, "INDEX", inv.text("INDEX"), 0, 0xFFFFFFFFu));
}

// For commands that act on a modem: here INDEX is required, and there is no "all modems" case. The
// upper limit is the largest uint32_t, so the cast loses nothing.
uint32_t indexOf(const Invocation &inv)
{
    return static_cast<uint32_t>(parseNumber(inv, "INDEX", inv.text("INDEX"), 0, 0xFFFFFFFFu));
}

int showModem(Invocation &inv, const Want &want) { return inv.ctx.showPart("modem", collectModem(inv.ctx.lib, want, indexArg(inv))); }

// Takes no index. The wanted names are the count and those that identity() serves from the list,
// so no modem is queried one by one.
int modemList(Invocation &inv) { return inv.ctx.showPart("modem", collectModem(inv.ctx.lib, Want{"count", "name", "manufacturer", "firmware", "path"})); }
int modemStatus(Invocation &inv)
{
    // These names belong to attach() and connection(), so the signal, SIM, carrier, cell and
    // profile calls are left out.
    return showModem(inv, Want{"registration", "radio", "flight_mode", "connected", "interface", "apn", "roaming",
                               "ipv4_address", "ipv4_gateway", "ipv4_mtu", "ipv4_dns", "ipv6_address",
                               "ipv6_gateway", "ipv6_mtu", "ipv6_dns"});
}
int modemSignal(Invocation &inv)
{
    // All of these come from signal(): the first from the percentage call, the others from the one
    // for the measurements.
    return showModem(inv, Want{"signal", "evdo_rssi", "evdo_ecio", "evdo_sinr", "evdo_io", "gsm_rssi", "umts_rssi",
                               "umts_rscp", "umts_ecio", "lte_rssi", "lte_rsrq", "lte_rsrp", "lte_snr"});
}
int modemSim(Invocation &inv) { return showModem(inv, Want{"iccid", "imsi"}); }
int modemInfo(Invocation &inv)
{
    // Combines identity(), carrier() and cell(), which makes up to two calls for each modem
    // besides the count and the list.
    return showModem(inv, Want{"name", "manufacturer", "firmware", "path", "mcc", "mnc", "operator", "operator_code",
                               "operator_name", "location_area_code", "tracking_area_code", "cell_id"});
}
int modemProfile(Invocation &inv)
{
    return inv.ctx.showPart("modem", collectModem(inv.ctx.lib, Want{"profile_apn", "profile_user", "profile_password_set",
                                                                    "profile_ipv4", "profile_ipv6"}));
}

// An action on one modem.
template <typename Call>
int onModem(Invocation &inv, const std::string &what, Call call)
{
    // INDEX is parsed before anything is sent to the library. `call` gets the number; `what` is
    // the text for the success message, as in "modem 0: connected". act() receives both the
    // failure, if there is one, and the prepared result, and gives the exit status.
    uint32_t index = indexOf(inv);
    std::string subject = "modem " + std::to_string(index);
    auto f = inv.ctx.lib.eapi(subject, [&] { return call(index); });
    return act(inv.ctx, f, Result{inv.command(), subject + ": " + what, {reading("modem", "Modem", std::to_string(index))}});
}

// The words offered for the arguments in modemRows(), each list ended by nullptr. They have to
// agree with the words that the command functions parse.
const char *const kPowerWords[] = {"on", "off", "cycle", nullptr};
const char *const kOnOff[] = {"on", "off", nullptr};
const char *const kSlots[] = {"0", "1", nullptr};
const char *const kIpTypes[] = {"ipv4", "ipv6", "ipv4v6", nullptr};

int modemPower(Invocation &inv)
{
    // The numbers serve twice: as the index into `text` (0 off, 1 on, 2 cycle) and to choose the
    // library call below. A change to one needs the same change in the others.
    int what = parseWord(inv, "STATE", inv.text("STATE"), {{"on", 1}, {"off", 0}, {"cycle", 2}});
    const char *text[] = {"powered off", "powered on", "power-cycled"};
    return onModem(inv, text[what], [&](uint32_t i) {
        return what == 1 ? VornConnMgrModemPowerOn(i) : what == 0 ? VornConnMgrModemPowerOff(i) : VornConnMgrModemRestart(i);
    });
}
int modemConnect(Invocation &inv) { return onModem(inv, "connected", VornConnMgrModemStartNetwork); }
int modemDisconnect(Invocation &inv) { return onModem(inv, "disconnected", VornConnMgrModemStopNetwork); }
int modemFlightMode(Invocation &inv)
{
    bool on = parseOnOff(inv, "STATE", inv.text("STATE"));
    return onModem(inv, std::string("flight mode ") + (on ? "on" : "off"), [&](uint32_t i) {
        return VornConnMgrModemSetFlightMode(i, on ? VORN_CMM_FLIGHT_MODE_ON : VORN_CMM_FLIGHT_MODE_OFF);
    });
}
int modemSlot(Invocation &inv)
{
    // The range 0 to 1 matches kSlots, the words offered for this argument.
    uint32_t slot = static_cast<uint32_t>(parseNumber(inv, "SLOT", inv.text("SLOT"), 0, 1));
    return onModem(inv, "SIM slot " + std::to_string(slot) + " active",
                   [&](uint32_t i) { return VornConnMgrModemSwitchSIM(i, slot); });
}
int modemCarrier(Invocation &inv)
{
    // Both codes are handled as text and not as numbers, because MNC "01" and "001" are different
    // networks.
    std::string mcc = inv.text("MCC"), mnc = inv.text("MNC");
    auto digits = [](const std::string &s) {
        return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return isdigit(static_cast<unsigned char>(c)); });
    };
    // The length is checked as well as the digits: an MCC has exactly three, an MNC two or three.
    if (!digits(mcc) || mcc.size() != 3)
        inv.bad("MCC: three digits");
    if (!digits(mnc) || mnc.size() < 2 || mnc.size() > 3)
        inv.bad("MNC: two or three digits");
    // The library's records take writable char pointers, so the codes are copied into buffers of
    // our own that live until the call is done.
    std::vector<char> m(mcc.begin(), mcc.end()), n(mnc.begin(), mnc.end());
    m.push_back('\0');
    n.push_back('\0');
    // Lengths without the closing zero byte: "262" and "01" give 3 and 2, although the buffers
    // hold 4 and 3 bytes.
    uint32_t ml = static_cast<uint32_t>(mcc.size()), nl = static_cast<uint32_t>(mnc.size());
    ConnMgrModemCarrierMcc_t cm = {m.data(), &ml};
    ConnMgrModemCarrierMnc_t cn = {n.data(), &nl};
    return onModem(inv, "carrier " + mcc + " " + mnc, [&](uint32_t i) { return VornConnMgrModemSwitchCarrier(i, &cm, &cn); });
}

int modemPinUnlock(Invocation &inv)
{
    // Parsed before the PIN is read, so a wrong index is found before the user has typed anything.
    uint32_t index = indexOf(inv);
    Secret pin;
    pin.read(inv, "PIN", inv.text("--pin-file"), "SIM PIN: ");
    // The format is checked here because a SIM counts wrong PINs and blocks itself after a few; a
    // text that cannot be a PIN does not reach the card. The messages do not repeat what was
    // typed.
    for (size_t i = 0; i < pin.size(); ++i)
        if (!isdigit(static_cast<unsigned char>(pin.text()[i])))
            inv.bad("the PIN is 4 to 8 digits");
    // Also catches an empty PIN, for which the loop above has nothing to test.
    if (pin.size() < 4 || pin.size() > 8)
        inv.bad("the PIN is 4 to 8 digits");
    std::string subject = "modem " + std::to_string(index);
    auto f = inv.ctx.lib.eapi(subject, [&] { return VornConnMgrModemUnlockSIMByPIN(index, pin.text()); });
    // The result names the modem only; the PIN is left out of the message and the readings.
    return act(inv.ctx, f, Result{inv.command(), subject + ": SIM unlocked", {reading("modem", "Modem", std::to_string(index))}});
}

// A profile text: shown without TEXT, set with it.
int profileText(Invocation &inv, const char *name, const char *label, EApiStatus_t (*set)(const char *))
{
    // Showing asks collectModem() for this one reading, so `name` has to be one of the names that
    // profile() knows.
    if (!inv.has("TEXT"))
        return inv.ctx.showPart("modem", collectModem(inv.ctx.lib, Want{name}));
    std::string text = inv.text("TEXT");
    // A text of exactly VORN_CMM_MAX_TEXT_LEN bytes is accepted. The limit counts bytes, so a text
    // with characters outside ASCII reaches it sooner.
    if (text.size() > VORN_CMM_MAX_TEXT_LEN)
        inv.bad(std::string("the ") + label + " is longer than " + std::to_string(VORN_CMM_MAX_TEXT_LEN) + " bytes");
    for (char c : text)
        if (c == '\n' || c == '\r')
            inv.bad(std::string("the ") + label + " holds a line break");
    auto f = inv.ctx.lib.eapi(std::string("profile ") + label, [&] { return set(text.c_str()); });
    // Repeats the text in the message and the reading. That suits the APN and the user, but not
    // the password, which has its own function below.
    return act(inv.ctx, f, Result{inv.command(), std::string("profile ") + label + " set to \"" + text + "\"",
                                  {reading(name, label, text)}});
}
int modemApn(Invocation &inv) { return profileText(inv, "profile_apn", "APN", VornConnMgrModemSetAPN); }
int modemUser(Invocation &inv) { return profileText(inv, "profile_user", "user", VornConnMgrModemSetUser); }

int modemPasswordSet(Invocation &inv)
{
    Secret password;
    password.read(inv, "password", inv.text("--file"), "Profile password: ");
    // The result says only that a password is set, in the same flag that profile() reports.
    auto f = inv.ctx.lib.eapi("profile password", [&] { return VornConnMgrModemSetPassword(password.text()); });
    return act(inv.ctx, f, Result{inv.command(), "profile password set",
                                  {flag("profile_password_set", "Profile password", true, "set", "none")}});
}
int modemPasswordClear(Invocation &inv)
{
    auto f = inv.ctx.lib.eapi("profile password", [&] { return VornConnMgrModemSetPassword(""); });
    return act(inv.ctx, f, Result{inv.command(), "profile password cleared",
                                  {flag("profile_password_set", "Profile password", false, "set", "none")}});
}
int modemIpType(Invocation &inv)
{
    if (!inv.has("TYPE"))
        return inv.ctx.showPart("modem", collectModem(inv.ctx.lib, Want{"profile_ipv4", "profile_ipv6"}));
    // The numbers are both the library's argument and the index into `names`, so the two lists
    // must keep the same order.
    int type = parseWord(inv, "TYPE", inv.text("TYPE"), {{"ipv4", 0}, {"ipv6", 1}, {"ipv4v6", 2}});
    const char *names[] = {"ipv4", "ipv6", "ipv4v6"};
    auto f = inv.ctx.lib.eapi("profile IP type", [&] { return VornConnMgrModemSetIPType(static_cast<uint32_t>(type)); });
    return act(inv.ctx, f, Result{inv.command(), std::string("profile IP type set to ") + names[type],
                                  {reading("ip_type", "IP type", std::string(names[type]))}});
}
int modemProfileReset(Invocation &inv)
{
    auto f = inv.ctx.lib.eapi("profile", [&] { return VornConnMgrModemResetProfile(); });
    return act(inv.ctx, f, Result{inv.command(), "profile reset to its defaults", {}});
}

// ---- failover

int failoverStatus(Invocation &inv) { return inv.ctx.showPart("failover", collectFailover(inv.ctx.lib)); }

int failoverSwitch(Invocation &inv, bool on)
{
    // One function for both directions. The reading in the result is the state that was requested;
    // it is not read back from the library.
    auto f = inv.ctx.lib.eapi("failover", [&] { return VornConnMgrSetFailover(on ? 1 : 0); });
    return act(inv.ctx, f, Result{inv.command(), std::string("failover ") + (on ? "on" : "off"),
                                  {flag("enabled", "Failover", on, "on", "off")}});
}
int failoverEnable(Invocation &inv) { return failoverSwitch(inv, true); }
int failoverDisable(Invocation &inv) { return failoverSwitch(inv, false); }

int failoverGroup(Invocation &inv)
{
    // Three uses: no argument shows the group, names replace it, and --clear empties it. Names
    // together with --clear are refused, since the two contradict each other.
    std::vector<std::string> names = inv.list("INTERFACE");
    bool clear = inv.has("--clear");
    if (!clear && names.empty())
        return inv.ctx.showPart("failover", collectFailover(inv.ctx.lib, Want{"group"}));
    if (clear && !names.empty())
        inv.bad("give interfaces or --clear, not both");
    // All names are checked before the call, so one bad name leaves the group as it was.
    for (const std::string &n : names) {
        if (n.empty() || n.size() > 255)
            inv.bad("an interface name has 1 to 255 characters");
        // The cast makes bytes above 0x7F compare as 128 to 255; as negative chars they would
        // count as control characters.
        for (char c : n)
            if (c == ' ' || c == ',' || c == '\t' || static_cast<unsigned char>(c) < 0x20)
                inv.bad("an interface name holds no blank, comma or control character");
    }
    // The pointers lead into the strings of `names`, which must not be changed or moved until the
    // call is done. Their order is the order of preference.
    std::vector<char *> ptrs;
    for (std::string &n : names)
        ptrs.push_back(n.data());
    auto f = inv.ctx.lib.eapi("failover group", [&] {
        // An empty group is passed as a null pointer with a count of 0, because data() of an empty
        // vector need not be null.
        return VornConnMgrSetFailoverGroup(ptrs.empty() ? nullptr : ptrs.data(), static_cast<uint32_t>(ptrs.size()));
    });
    std::string list;
    // A blank goes in front of each name but the first: "eth0" and "wwan0" become "eth0 wwan0".
    for (const auto &n : names)
        list += (list.empty() ? "" : " ") + n;
    return act(inv.ctx, f, Result{inv.command(), clear ? "failover group emptied" : "failover group set to " + list,
                                  {reading("group", "Interface group", Names(names.begin(), names.end()))}});
}

int failoverKeepalive(Invocation &inv)
{
    if (!inv.has("STATE"))
        return inv.ctx.showPart("failover", collectFailover(inv.ctx.lib, Want{"keepalive"}));
    // Without STATE the function has returned above, so a word is present here.
    bool on = parseOnOff(inv, "STATE", inv.text("STATE"));
    auto f = inv.ctx.lib.eapi("modem keep-alive", [&] { return VornConnMgrModemSetKeepAlive(on ? 1 : 0); });
    return act(inv.ctx, f, Result{inv.command(), std::string("modem keep-alive ") + (on ? "on" : "off"),
                                  {flag("keepalive", "Modem keep-alive", on, "on", "off")}});
}

}  // namespace

void modemRows(std::vector<Row> &rows)
{
    // Two forms of the same argument: left out, the showing commands take every modem, through
    // indexArg(). Commands that change something use the required form, so an omitted index cannot
    // switch all modems at once.
    const Arg index{"INDEX", nullptr, "The modem's index (as vorn modem list shows it); every modem when left out"};
    const Arg indexRequired{"INDEX", nullptr, "The modem's index (as vorn modem list shows it)", kRequired};
    // A row without a function stands for the group of commands that begin with its words.
    rows.push_back({{"modem"}, "Cellular modems and the data profile", {}, nullptr});
    rows.push_back({{"modem", "list"}, "List the modems: index, name, manufacturer, firmware", {}, modemList});
    rows.push_back({{"modem", "status"}, "Show registration, radio, flight mode, connection and IP settings", {index}, modemStatus});
    rows.push_back({{"modem", "signal"}, "Show the signal strength and the signal measurements", {index}, modemSignal});
    rows.push_back({{"modem", "sim"}, "Show the SIM card's ICCID and IMSI", {index}, modemSim});
    rows.push_back({{"modem", "info"}, "Show the modem, its carrier and its serving cell", {index}, modemInfo});
    rows.push_back({{"modem", "power"},
                    "Power a modem on or off, or power-cycle it",
                    {indexRequired, {"STATE", nullptr, "on, off or cycle", kRequired, kPowerWords}},
                    modemPower});
    rows.push_back({{"modem", "connect"}, "Start a modem's data connection", {indexRequired}, modemConnect});
    rows.push_back({{"modem", "disconnect"}, "Stop a modem's data connection", {indexRequired}, modemDisconnect});
    rows.push_back({{"modem", "flight-mode"},
                    "Switch a modem's flight mode on or off",
                    {indexRequired, {"STATE", nullptr, "on or off", kRequired, kOnOff}},
                    modemFlightMode});
    rows.push_back({{"modem", "slot"},
                    "Make a SIM slot of the modem the active one",
                    {indexRequired, {"SLOT", nullptr, "SIM slot 0 or 1", kRequired, kSlots}},
                    modemSlot});
    // The number of digits stated here is checked in modemCarrier().
    rows.push_back({{"modem", "carrier"},
                    "Select a carrier by its MCC and MNC",
                    {indexRequired, {"MCC", nullptr, "Mobile country code (3 digits)", kRequired},
                     {"MNC", nullptr, "Mobile network code (2 or 3 digits)", kRequired}},
                    modemCarrier});
    rows.push_back({{"modem", "pin"}, "The active SIM's PIN", {}, nullptr});
    // The PIN is not an argument, because other users can see the arguments of a running program
    // in the process list.
    rows.push_back({{"modem", "pin", "unlock"},
                    "Unlock the active SIM with its PIN, read from standard input (never the command line)",
                    {indexRequired, {"--pin-file", "FILE", "Read the PIN from the first line of FILE instead"}},
                    modemPinUnlock,
                    true});
    rows.push_back({{"modem", "profile"}, "Show the data profile (the password only as set or none)", {}, modemProfile});
    rows.push_back({{"modem", "profile", "reset"}, "Put the data profile back to its defaults", {}, modemProfileReset});
    rows.push_back({{"modem", "apn"}, "Show or set the profile's APN", {{"TEXT", nullptr, "The APN to set"}}, modemApn});
    rows.push_back({{"modem", "user"}, "Show or set the profile's user name", {{"TEXT", nullptr, "The user name to set"}}, modemUser});
    rows.push_back({{"modem", "password"}, "The data profile's password", {}, nullptr});
    rows.push_back({{"modem", "password", "set"},
                    "Set the profile's password, read from standard input (never the command line)",
                    {{"--file", "FILE", "Read the password from the first line of FILE instead"}},
                    modemPasswordSet,
                    true});
    rows.push_back({{"modem", "password", "clear"}, "Set an empty profile password", {}, modemPasswordClear});
    rows.push_back({{"modem", "ip-type"},
                    "Show or set the profile's IP type",
                    {{"TYPE", nullptr, "The IP type to set", 0, kIpTypes}},
                    modemIpType});
    rows.push_back({{"failover"}, "Connection failover and the modem keep-alive", {}, nullptr});
    rows.push_back({{"failover", "status"}, "Show connection failover, its interface group and the modem keep-alive", {}, failoverStatus});
    rows.push_back({{"failover", "enable"}, "Switch connection failover on", {}, failoverEnable});
    rows.push_back({{"failover", "disable"}, "Switch connection failover off", {}, failoverDisable});
    // The order in which the names are given is kept down to the library call in failoverGroup().
    rows.push_back({{"failover", "group"},
                    "Show or set the interfaces of the failover group, in order",
                    {{"INTERFACE", nullptr, "The interfaces, first choice first", kMany},
                     {"--clear", nullptr, "Empty the group", kFlag}},
                    failoverGroup});
    rows.push_back({{"failover", "keepalive"},
                    "Show or switch the modem keep-alive",
                    {{"STATE", nullptr, "on or off", 0, kOnOff}},
                    failoverKeepalive});
}

}  // namespace vorncli
