// linkswap: the failover tool of the simulated board. It answers on standard
// output, errors included, since its callers read that.
#include "cell_keys.h"
#include "celltools.h"
#include "tool_output.h"

#include <algorithm>

namespace vornsim {

using namespace cell;

namespace {

constexpr const char* kTool = "linkswap";

const char* kUsage =
    "usage: linkswap set status on|off\n"
    "       linkswap show status\n"
    "       linkswap show group\n"
    "       linkswap set group IFNAME... | linkswap set group null\n"
    "       linkswap set mm_keepalive on|off\n";

void failOut(Command& c, int status, const std::string& text)
{
    c.status = status;
    c.say(std::string(kTool) + ": " + text);
}

std::vector<std::string> splitBlanks(const std::string& s)
{
    std::vector<std::string> names;
    size_t i = 0;
    while (i < s.size()) {
        size_t j = s.find(' ', i);
        if (j == std::string::npos)
            j = s.size();
        if (j > i)
            names.push_back(s.substr(i, j - i));
        i = j + 1;
    }
    return names;
}

// Interface names: not empty, not "." or "..", no '/', ':' or white space;
// commas would break the group answer. The length is not limited (callers
// may pass names of up to 255 characters), so what they pass can be read
// back whole.
bool validName(const std::string& n)
{
    if (n.empty() || n == "." || n == "..")
        return false;
    return std::none_of(n.begin(), n.end(), [](char ch) {
        return ch == '/' || ch == ':' || ch == ',' || ch == ' ' || (ch >= '\t' && ch <= '\r') ||
               static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f;
    });
}

std::string joinGroup(const std::vector<std::string>& names, const std::string& sep)
{
    static const char* mixed[] = {", ", " ", ",", " ,  ", ",,"};
    std::string line;
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0) {
            if (sep == "comma")
                line += ",";
            else if (sep == "mixed")
                line += mixed[(i - 1) % std::size(mixed)];
            else if (sep == "newline")
                line += "\n";
            else
                line += " ";
        }
        line += names[i];
    }
    return line;
}

bool onOff(Command& c, const std::string& word)
{
    if (word == "on" || word == "off")
        return true;
    failOut(c, 2, "expected on or off, got " + word);
    return false;
}

void setGroup(Command& c, const std::vector<std::string>& args)
{
    std::vector<std::string> names(args.begin() + 2, args.end());
    if (names.empty()) {
        failOut(c, 2, "set group needs interface names or null");
        return;
    }
    if (names.size() == 1 && names[0] == "null") {
        c.state.set("linkswap.group", "");
        return;
    }
    for (size_t i = 0; i < names.size(); ++i) {
        if (!validName(names[i])) {
            failOut(c, 1, "invalid interface name: " + names[i]);
            return;
        }
        if (std::find(names.begin(), names.begin() + static_cast<long>(i), names[i]) !=
            names.begin() + static_cast<long>(i)) {
            failOut(c, 1, "interface named twice: " + names[i]);
            return;
        }
    }
    std::string stored;
    for (const auto& n : names)
        stored += (stored.empty() ? "" : " ") + n;
    c.state.set("linkswap.group", stored);
}

}  // namespace

ToolRun linkswapRun(const std::vector<std::string>& args, StateStore& state)
{
    if (auto help = helpRun(args, kUsage))
        return *help;
    Command c(state);
    const std::string verb = args.size() >= 2 ? args[0] : "";
    const std::string what = args.size() >= 2 ? args[1] : "";
    const std::string key = verb + "_" + what;
    const auto& known = linkswapCommands();
    if (std::find(known.begin(), known.end(), key) == known.end()) {
        c.faults = faultsFor(state, "linkswap", "");
        failOut(c, 2, "unknown command");
        const std::string usage = kUsage;
        c.say(usage.substr(0, usage.size() - 1));
        return finish(c, kTool);
    }
    c.faults = faultsFor(state, "linkswap", key);
    size_t want = key == "set_group" ? args.size() : (verb == "set" ? 3 : 2);
    if (args.size() != want) {
        failOut(c, 2, "wrong number of arguments");
    } else if (key == "set_status") {
        if (onOff(c, args[2])) {
            c.state.set("linkswap.status", args[2]);
            c.say(std::string("failover ") + (args[2] == "on" ? "enabled" : "disabled"));
        }
    } else if (key == "show_status") {
        c.show("", c.get("linkswap.status"));
    } else if (key == "show_group") {
        c.show("", joinGroup(splitBlanks(c.get("linkswap.group")), c.faults.sep));
    } else if (key == "set_group") {
        setGroup(c, args);
    } else if (key == "set_mm_keepalive") {
        if (onOff(c, args[2])) {
            c.state.set("cell.keepalive", args[2]);
            c.say("modem keep-alive " + args[2]);
        }
    }
    return finish(c, kTool);
}

}  // namespace vornsim
