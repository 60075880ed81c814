// Board state keys of the simulated modem tool (vorn_cellctl) and failover
// tool (linkswap), with their defaults and one-line help texts.
//
// Header only: the registration in sim/models/cell_knobs.cpp hands the
// table to the board state, so the tools, `vornsim get` and `vornsim set
// --help` all read the defaults from it.
#pragma once

#include "../core/device.h"

#include <string>
#include <string_view>
#include <vector>

namespace vornsim::cell {

// Modem slots the simulated board can hold ("cell.modems" says how many are
// fitted; slot i answers to the index in "cell.modem.<i>.index").
inline constexpr int kMaxModems = 4;

// Commands of each tool, as used in the fault keys "cell.fault.<command>"
// and "linkswap.fault.<command>". "all" applies to every command.
inline const std::vector<std::string>& cellctlCommands()
{
    static const std::vector<std::string> names = {
        "get_modems", "start", "stop", "power_on", "power_off", "power_cycle",
        "switch_sim", "unlock_pin", "set_flight_mode", "set_apn", "set_user",
        "set_password", "set_ip_type", "reset_profile", "switch_carrier",
        "attach_status", "status", "check_carrier", "iccid", "imsi", "signal",
        "signal_adv", "get_profile", "location_info", "keepalive"};
    return names;
}

inline const std::vector<std::string>& linkswapCommands()
{
    static const std::vector<std::string> names = {
        "set_status", "show_status", "show_group", "set_group", "set_mm_keepalive"};
    return names;
}

// The twelve signal measurements: state key suffix, output label and the
// default value ("--": not measured).
struct Measurement {
    const char* key;
    const char* label;
    const char* byDefault = "--";
};
inline constexpr Measurement kMeasurements[] = {
    {"evdo_rssi", "Evdo rssi: "},           {"evdo_ecio", "Evdo ecio: "},
    {"evdo_sinr", "Evdo sinr: "},           {"evdo_io", "Evdo io: "},
    {"gsm_rssi", "Gsm rssi: "},             {"umts_rssi", "Umts rssi: "},
    {"umts_rscp", "Umts rscp: "},           {"umts_ecio", "Umts ecio: "},
    {"lte_rssi", "Lte rssi: ", "-65 dBm"},  {"lte_rsrq", "Lte rsrq: ", "-9.5 dB"},
    {"lte_rsrp", "Lte rsrp: ", "-95.5 dBm"}, {"lte_snr", "Lte snr: ", "13.0 dB"},
};

// The keys of the data profile and the serving cell, and the keep-alive.
struct FixedKey {
    const char* key;
    const char* byDefault;
    const char* help;
};
inline constexpr FixedKey kProfileAndCell[] = {
    {"cell.profile.apn", "internet", "data profile APN"},
    {"cell.profile.user", "", "data profile user name"},
    {"cell.profile.password", "", "data profile password"},
    {"cell.profile.ipv4", "automatic", "IPv4 method: automatic or disabled"},
    {"cell.profile.ipv6", "automatic", "IPv6 method: automatic or disabled"},
    {"cell.location.operator_code", "00101", "serving cell operator code"},
    {"cell.location.operator_name", "Vornsim Mobile", "serving cell operator name"},
    {"cell.location.lac", "2B1C", "serving cell location area code"},
    {"cell.location.tac", "3D2E", "serving cell tracking area code"},
    {"cell.location.cell_id", "01A2B3C4", "serving cell id"},
    {"cell.keepalive", "off", "modem keep-alive: on or off (set by linkswap, shown by vorn_cellctl)"},
};

inline std::string modemKey(int slot, std::string_view field)
{
    return "cell.modem." + std::to_string(slot) + "." + std::string(field);
}

inline const char* kFaultHelp =
    "fault items separated by ';': exit=N signal=N empty nonl extra line=TEXT tail=TEXT "
    "long=N pad=N colons nul word=TEXT drop=LABEL missing sep=blank|comma|mixed|newline";

// Whether a key of the table holds a number or text.
enum class Kind { Text, Number };

// Every key of both tools with its default. Built once. Most values are
// text printed as they are, even where they look like numbers (MNC 08, an
// IMSI or MTU): `vornsim set` checks only the numbers as numbers.
inline const std::vector<KnobInfo>& knobs()
{
    static const std::vector<KnobInfo> table = [] {
        std::vector<KnobInfo> t;
        auto add = [&](std::string key, std::string def, std::string help, Kind kind = Kind::Text) {
            t.push_back({std::move(key), std::move(def), std::move(help), kind == Kind::Text});
        };
        add("cell.modems", "1", "number of modems fitted (0-4)", Kind::Number);
        for (int i = 0; i < kMaxModems; ++i) {
            const std::string n = std::to_string(i);
            auto m = [&](std::string_view f, std::string def, std::string help, Kind kind = Kind::Text) {
                add(modemKey(i, f), std::move(def), "modem slot " + n + ": " + help, kind);
            };
            m("index", n, "index the modem tool shows and accepts");
            m("path", "/org/vornel/cell/Modem/" + n, "device path");
            m("manufacturer", "Vornel Wireless", "manufacturer");
            m("name", "VW-LTE4 Cat-4", "model name");
            m("version", "VW4.02.07 2024-03-12 10:21:33", "firmware version");
            m("power", "on", "power: on or off");
            m("flight", "off", "flight mode: on or off");
            m("registration", "auto",
              "registration word shown; auto derives it from power, flight mode, SIM lock and connection");
            m("radio", "lte", "radio interface word shown");
            m("connected", "yes", "data connection wanted: yes or no (shown only while the radio is up)");
            m("interface", "wwan" + n, "network interface of the data connection");
            m("roaming", "no", "roaming: yes or no");
            m("ipv4.address", "192.0.2." + std::to_string(10 + i), "IPv4 address while connected");
            m("ipv4.gateway", "192.0.2.1", "IPv4 gateway");
            m("ipv4.mtu", "1500", "IPv4 MTU");
            m("ipv4.dns", "198.51.100.53 198.51.100.54", "IPv4 DNS servers");
            m("ipv6.address", "2001:db8:" + n + "::17", "IPv6 address while connected");
            m("ipv6.gateway", "2001:db8:" + n + "::1", "IPv6 gateway");
            m("ipv6.mtu", "1500", "IPv6 MTU");
            m("ipv6.dns", "2001:db8::53", "IPv6 DNS servers");
            m("mcc", "001", "mobile country code of the carrier");
            m("mnc", "01", "mobile network code of the carrier");
            m("operator", "Vornsim Mobile", "carrier name");
            m("sim", "0", "active SIM slot (0 or 1)", Kind::Number);
            for (int s = 0; s < 2; ++s) {
                const std::string sn = std::to_string(s);
                m("sim" + sn + ".iccid", "89001012012341234" + std::to_string(40 + 10 * s + i) + "0",
                  "SIM slot " + sn + " ICCID");
                m("sim" + sn + ".imsi", "00101012345" + std::to_string(6700 + 10 * s + i),
                  "SIM slot " + sn + " IMSI");
                m("sim" + sn + ".pin", s == 0 ? "1234" : "0000", "SIM slot " + sn + " PIN");
                m("sim" + sn + ".locked", s == 0 ? "0" : "1",
                  "SIM slot " + sn + " locked until its PIN is given: 0 or 1", Kind::Number);
            }
            m("signal", "75", "signal strength in percent", Kind::Number);
            for (const auto& ms : kMeasurements)
                m(std::string("sig.") + ms.key, ms.byDefault, "measurement shown by signal_adv ('--' = not measured)");
        }
        for (const auto& f : kProfileAndCell)
            add(f.key, f.byDefault, f.help);
        add("cell.fault.install", "present",
            "vorn_cellctl in the board: present, absent or noexec (applied when the tools are installed)");
        add("cell.fault.all", "", std::string("vorn_cellctl, every command: ") + kFaultHelp);
        for (const auto& c : cellctlCommands())
            add("cell.fault." + c, "", "vorn_cellctl " + c + ": " + kFaultHelp);
        add("linkswap.status", "off", "failover: on or off");
        add("linkswap.group", "wwan0 eth0", "failover interface group, names separated by blanks");
        add("linkswap.fault.install", "present",
            "linkswap in the board: present, absent or noexec (applied when the tools are installed)");
        add("linkswap.fault.all", "", std::string("linkswap, every command: ") + kFaultHelp);
        for (const auto& c : linkswapCommands())
            add("linkswap.fault." + c, "", "linkswap " + c + ": " + kFaultHelp);
        return t;
    }();
    return table;
}

}  // namespace vornsim::cell
