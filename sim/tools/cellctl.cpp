// vorn_cellctl: the modem tool of the simulated board.
#include "cell_keys.h"
#include "celltools.h"
#include "tool_output.h"

#include <cctype>
#include <functional>
#include <initializer_list>
#include <map>

namespace vornsim {

using namespace cell;

namespace {

constexpr const char* kTool = "vorn_cellctl";

const char* kUsage =
    "usage: vorn_cellctl COMMAND [ARGS]\n"
    "  get_modems                      list the modems\n"
    "  start|stop INDEX                start or stop the data connection\n"
    "  power_on|power_off|power_cycle INDEX\n"
    "  switch_sim INDEX SLOT           select SIM slot 0 or 1\n"
    "  unlock_pin PIN INDEX            unlock the active SIM\n"
    "  set_flight_mode on|off INDEX\n"
    "  set_apn|set_user|set_password VALUE\n"
    "  set_ip_type ipv4|ipv6|ipv4v6\n"
    "  reset_profile\n"
    "  switch_carrier MCCMNC INDEX\n"
    "  attach_status|status|check_carrier|iccid|imsi|signal|signal_adv INDEX\n"
    "  get_profile\n"
    "  location_info\n"
    "  keepalive status\n";

// One modem slot of the board state.
struct Modem {
    const Command& c;
    int slot;
    std::string get(std::string_view f) const { return c.get(modemKey(slot, f)); }
    std::string simKey(std::string_view f) const { return "sim" + get("sim") + "." + std::string(f); }
    bool powered() const { return get("power") == "on"; }
    bool radioUp() const { return powered() && get("flight") != "on"; }
    bool simLocked() const { return get(simKey("locked")) == "1"; }
    bool registered() const { return radioUp() && !simLocked(); }
    bool connected() const { return registered() && get("connected") == "yes"; }
    std::string registration() const
    {
        std::string r = get("registration");
        if (r != "auto")
            return r;
        if (!radioUp())
            return "disabled";
        if (simLocked())
            return "locked";
        return connected() ? "connected" : "registered";
    }
};

int modemCount(const Command& c)
{
    long long n = c.state.getInt("cell.modems");
    if (n < 0)
        return 0;
    return n > kMaxModems ? kMaxModems : static_cast<int>(n);
}

// The slot whose index is `index`, or -1 (with the error set).
int findModem(Command& c, const std::string& index)
{
    for (int i = 0; i < modemCount(c); ++i)
        if (c.get(modemKey(i, "index")) == index)
            return i;
    c.fail(1, std::string(kTool) + ": no modem with index " + index);
    return -1;
}

bool onOff(Command& c, const std::string& word)
{
    if (word == "on" || word == "off")
        return true;
    c.fail(2, std::string(kTool) + ": expected on or off, got " + word);
    return false;
}

// A profile or other text value must stay on one output line.
bool oneLine(Command& c, const std::string& v)
{
    if (v.find('\n') == std::string::npos && v.find('\r') == std::string::npos)
        return true;
    c.fail(1, std::string(kTool) + ": the value must not contain a line break");
    return false;
}

bool allDigits(const std::string& s)
{
    if (s.empty())
        return false;
    for (char ch : s)
        if (!std::isdigit(static_cast<unsigned char>(ch)))
            return false;
    return true;
}

using Args = std::vector<std::string>;

// A command: its word count after the command word, and its handler.
struct Handler {
    size_t argc;
    std::function<void(Command&, const Args&)> run;
};

void getModems(Command& c, const Args&)
{
    for (int i = 0; i < modemCount(c); ++i) {
        Modem m{c, i};
        if (i > 0)
            c.say("");
        c.show("Index: ", m.get("index"));
        c.show("Path: ", m.get("path"));
        c.show("Manufacturer: ", m.get("manufacturer"));
        c.show("Name: ", m.get("name"));
        c.show("Version: ", m.get("version"));
    }
}

// Commands that act on a modem: the modem's slot is found from args[at].
void withModem(Command& c, const Args& a, size_t at, const std::function<void(Modem)>& fn)
{
    int slot = findModem(c, a[at]);
    if (slot >= 0)
        fn(Modem{c, slot});
}

void start(Command& c, const Args& a)
{
    withModem(c, a, 1, [&](Modem m) {
        if (!m.registered()) {
            c.fail(1, std::string(kTool) + ": modem " + a[1] + " is not registered (" + m.registration() + ")");
            return;
        }
        if (m.connected()) {
            c.say("modem " + a[1] + ": already connected");
            return;
        }
        c.state.set(modemKey(m.slot, "connected"), "yes");
        c.say("modem " + a[1] + ": connected on " + m.get("interface"));
    });
}

void stop(Command& c, const Args& a)
{
    withModem(c, a, 1, [&](Modem m) {
        c.state.set(modemKey(m.slot, "connected"), "no");
        c.say("modem " + a[1] + ": disconnected");
    });
}

void powerOn(Command& c, const Args& a)
{
    withModem(c, a, 1, [&](Modem m) {
        c.state.set(modemKey(m.slot, "power"), "on");
        c.say("modem " + a[1] + ": powered on");
    });
}

void powerOff(Command& c, const Args& a)
{
    withModem(c, a, 1, [&](Modem m) {
        c.state.set(modemKey(m.slot, "power"), "off");
        c.state.set(modemKey(m.slot, "connected"), "no");
        c.say("modem " + a[1] + ": powered off");
    });
}

void powerCycle(Command& c, const Args& a)
{
    withModem(c, a, 1, [&](Modem m) {
        c.state.set(modemKey(m.slot, "power"), "on");
        c.state.set(modemKey(m.slot, "connected"), "no");
        c.say("modem " + a[1] + ": powered off");
        c.say("modem " + a[1] + ": powered on");
    });
}

void switchSim(Command& c, const Args& a)
{
    withModem(c, a, 1, [&](Modem m) {
        if (a[2] != "0" && a[2] != "1") {
            c.fail(2, std::string(kTool) + ": SIM slot must be 0 or 1");
            return;
        }
        c.state.set(modemKey(m.slot, "sim"), a[2]);
        c.state.set(modemKey(m.slot, "connected"), "no");
        c.say("modem " + a[1] + ": SIM slot " + a[2] + " selected");
    });
}

void unlockPin(Command& c, const Args& a)
{
    withModem(c, a, 2, [&](Modem m) {
        if (!m.simLocked()) {
            c.say("modem " + a[2] + ": SIM is not locked");
            return;
        }
        if (a[1] != m.get(m.simKey("pin"))) {
            c.fail(1, std::string(kTool) + ": modem " + a[2] + ": wrong PIN");
            return;
        }
        c.state.set(modemKey(m.slot, m.simKey("locked")), "0");
        c.say("modem " + a[2] + ": SIM unlocked");
    });
}

void setFlightMode(Command& c, const Args& a)
{
    if (!onOff(c, a[1]))
        return;
    withModem(c, a, 2, [&](Modem m) {
        c.state.set(modemKey(m.slot, "flight"), a[1]);
        c.say("modem " + a[2] + ": flight mode " + a[1]);
    });
}

void setProfileText(Command& c, const Args& a, const char* field, const char* what, bool secret)
{
    if (!oneLine(c, a[1]))
        return;
    c.state.set(std::string("cell.profile.") + field, a[1]);
    c.say(secret ? std::string(what) + " set" : std::string(what) + " set to " + a[1]);
}

void setIpType(Command& c, const Args& a)
{
    static const std::map<std::string, std::pair<const char*, const char*>> types = {
        {"ipv4", {"automatic", "disabled"}},
        {"ipv6", {"disabled", "automatic"}},
        {"ipv4v6", {"automatic", "automatic"}},
    };
    auto it = types.find(a[1]);
    if (it == types.end()) {
        c.fail(2, std::string(kTool) + ": IP type must be ipv4, ipv6 or ipv4v6");
        return;
    }
    c.state.set("cell.profile.ipv4", it->second.first);
    c.state.set("cell.profile.ipv6", it->second.second);
    c.say("IP type set to " + a[1]);
}

void resetProfile(Command& c, const Args&)
{
    for (const char* f : {"apn", "user", "password", "ipv4", "ipv6"})
        c.state.erase(std::string("cell.profile.") + f);
    c.say("profile reset to defaults");
}

void switchCarrier(Command& c, const Args& a)
{
    withModem(c, a, 2, [&](Modem m) {
        const std::string& code = a[1];
        if (!allDigits(code) || code.size() < 5 || code.size() > 6) {
            c.fail(1, std::string(kTool) + ": carrier must be MCC and MNC, 5 or 6 digits");
            return;
        }
        std::string mcc = code.substr(0, 3), mnc = code.substr(3);
        if (mcc != m.get("mcc") || mnc != m.get("mnc")) {
            c.state.set(modemKey(m.slot, "mcc"), mcc);
            c.state.set(modemKey(m.slot, "mnc"), mnc);
            c.state.set(modemKey(m.slot, "operator"), "Carrier " + mcc + " " + mnc);
            c.state.set(modemKey(m.slot, "connected"), "no");
        }
        c.say("modem " + a[2] + ": carrier " + mcc + " " + mnc + " selected");
    });
}

void attachStatus(Command& c, const Args& a)
{
    withModem(c, a, 1, [&](Modem m) {
        c.show("Registration state: ", m.registration());
        c.show("Flight mode: ", m.get("flight"));
        c.show("Radio interface: ", m.get("radio"));
    });
}

void status(Command& c, const Args& a)
{
    withModem(c, a, 1, [&](Modem m) {
        bool up = m.connected();
        c.show("Connected: ", up ? "yes" : "no");
        c.show("Interface: ", m.get("interface"));
        c.show("Apn: ", up ? c.get("cell.profile.apn") : "");
        c.show("Roaming: ", m.get("roaming"));
        for (const char* fam : {"ipv4", "ipv6"}) {
            bool on = up && c.get(std::string("cell.profile.") + fam) != "disabled";
            std::string label = fam[3] == '4' ? "IPv4 " : "IPv6 ";
            for (const char* f : {"address", "gateway", "mtu", "dns"})
                c.show(label + f + ": ", on ? m.get(std::string(fam) + "." + f) : "");
        }
    });
}

void checkCarrier(Command& c, const Args& a)
{
    withModem(c, a, 1, [&](Modem m) {
        c.show("MCC: ", m.get("mcc"));
        c.show("MNC: ", m.get("mnc"));
        c.show("Operator name: ", m.get("operator"));
    });
}

void iccid(Command& c, const Args& a)
{
    withModem(c, a, 1, [&](Modem m) { c.show("Iccid: ", m.get(m.simKey("iccid"))); });
}

void imsi(Command& c, const Args& a)
{
    withModem(c, a, 1, [&](Modem m) { c.show("Imsi: ", m.get(m.simKey("imsi"))); });
}

void signal(Command& c, const Args& a)
{
    withModem(c, a, 1, [&](Modem m) {
        c.show("Signal strength: ", (m.radioUp() ? m.get("signal") : "0") + "%");
    });
}

void signalAdv(Command& c, const Args& a)
{
    withModem(c, a, 1, [&](Modem m) {
        for (const auto& ms : kMeasurements)
            c.show(ms.label, m.radioUp() ? m.get(std::string("sig.") + ms.key) : "--");
    });
}

// Value lines of state keys: label and key, one pair each.
void showKeys(Command& c, std::initializer_list<std::pair<const char*, const char*>> labelsAndKeys)
{
    for (const auto& [label, key] : labelsAndKeys)
        c.show(label, c.get(key));
}

void getProfile(Command& c, const Args&)
{
    showKeys(c, {{"Apn: ", "cell.profile.apn"}, {"User: ", "cell.profile.user"},
                 {"Password: ", "cell.profile.password"}, {"Ipv4: ", "cell.profile.ipv4"},
                 {"Ipv6: ", "cell.profile.ipv6"}});
}

void locationInfo(Command& c, const Args&)
{
    showKeys(c, {{"Operator code: ", "cell.location.operator_code"},
                 {"Operator name: ", "cell.location.operator_name"}, {"Location area code: ", "cell.location.lac"},
                 {"Tracking area code: ", "cell.location.tac"}, {"Cell id: ", "cell.location.cell_id"}});
}

void keepalive(Command& c, const Args& a)
{
    if (a[1] != "status") {
        c.fail(2, std::string(kTool) + ": usage: vorn_cellctl keepalive status");
        return;
    }
    c.show("Keepalive status: ", c.get("cell.keepalive"));
}

const std::map<std::string, Handler>& handlers()
{
    static const std::map<std::string, Handler> table = {
        {"get_modems", {0, getModems}},
        {"start", {1, start}},
        {"stop", {1, stop}},
        {"power_on", {1, powerOn}},
        {"power_off", {1, powerOff}},
        {"power_cycle", {1, powerCycle}},
        {"switch_sim", {2, switchSim}},
        {"unlock_pin", {2, unlockPin}},
        {"set_flight_mode", {2, setFlightMode}},
        {"set_apn", {1, [](Command& c, const Args& a) { setProfileText(c, a, "apn", "APN", false); }}},
        {"set_user", {1, [](Command& c, const Args& a) { setProfileText(c, a, "user", "user", false); }}},
        {"set_password",
         {1, [](Command& c, const Args& a) { setProfileText(c, a, "password", "password", true); }}},
        {"set_ip_type", {1, setIpType}},
        {"reset_profile", {0, resetProfile}},
        {"switch_carrier", {2, switchCarrier}},
        {"attach_status", {1, attachStatus}},
        {"status", {1, status}},
        {"check_carrier", {1, checkCarrier}},
        {"iccid", {1, iccid}},
        {"imsi", {1, imsi}},
        {"signal", {1, signal}},
        {"signal_adv", {1, signalAdv}},
        {"get_profile", {0, getProfile}},
        {"location_info", {0, locationInfo}},
        {"keepalive", {1, keepalive}},
    };
    return table;
}

}  // namespace

ToolRun cellctlRun(const std::vector<std::string>& args, StateStore& state)
{
    if (auto help = helpRun(args, kUsage))
        return *help;
    Command c(state);
    auto it = args.empty() ? handlers().end() : handlers().find(args[0]);
    if (it == handlers().end()) {
        if (!args.empty())
            c.err = std::string(kTool) + ": unknown command " + args[0] + "\n";
        c.err += kUsage;
        c.status = 2;
        c.faults = faultsFor(state, "cell", "");
        return finish(c, kTool);
    }
    c.faults = faultsFor(state, "cell", args[0]);
    if (args.size() - 1 != it->second.argc)
        c.fail(2, std::string(kTool) + ": " + args[0] + " takes " + std::to_string(it->second.argc) +
                      " argument(s)\n" + kUsage);
    else
        it->second.run(c, args);
    return finish(c, kTool);
}

}  // namespace vornsim
