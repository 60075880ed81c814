// Fault knobs of both tools: every kind, per command and for all commands.
#include "tool_fixture.h"

#include <algorithm>
#include <functional>

namespace vornsim::test {
namespace {

// Runs both tools on an in-memory state that also holds fault strings, and checks how the output,
// exit status or signal changes. Each table row supplies a state key, a fault string, one argument
// list and a check; the parameterised test stores the string, runs the chosen tool and hands the
// whole result to that check. Because faults sit in the same store as the tools' data, they have
// to be set before the command runs. Two separate tests cover mixed group separators and commands
// that are made to fail.
struct FaultCase {
    const char* name;
    const char* key;
    const char* faults;
    // An empty list selects linkswap, so a row cannot express cellctl run without arguments.
    std::vector<std::string> cellctlArgs;  // empty: the linkswap args below
    std::vector<std::string> linkswapArgs;
    std::function<void(const ToolRun&)> check;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in place of the raw
// bytes of the struct.
[[maybe_unused]] void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

// GoogleTest builds a new fixture object for each row, so a fault stored by one row cannot reach
// the next.
class ToolFaults : public CellToolTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(ToolFaults, ShapeTheAnswer)
{
    const auto& c = GetParam();
    state.set(c.key, c.faults);
    ToolRun r = c.cellctlArgs.empty() ? linkswap(c.linkswapArgs) : cellctl(c.cellctlArgs);
    c.check(r);
}

// Matches at the start of the line and by exact letter case: "Apn: x" counts, while "apn:
// not-a-value" does not, which is what lets the extra-lines row still count exactly five labels.
bool isLabelled(const std::string& line)
{
    for (const char* label : {"Apn: ", "User: ", "Password: ", "Ipv4: ", "Ipv6: "})
        if (line.rfind(label, 0) == 0)
            return true;
    return false;
}

const FaultCase kFaults[] = {
    {"ExitStatus", "cell.fault.get_profile", "exit=3", {"get_profile"}, {},
     [](const ToolRun& r) {
         EXPECT_EQ(r.status, 3);
         EXPECT_EQ(lines(r.out).size(), 5u) << "the answer is still printed";
     }},
    {"Signal", "cell.fault.signal", "signal=15", {"signal", "0"}, {},
     [](const ToolRun& r) { EXPECT_EQ(r.signal, 15); }},
    {"Empty", "linkswap.fault.show_status", "empty", {}, {"show", "status"},
     [](const ToolRun& r) { EXPECT_EQ(r.out, ""); }},
    {"NoFinalLineFeed", "cell.fault.iccid", "nonl", {"iccid", "0"}, {},
     [](const ToolRun& r) {
         // Calling back() on an empty string is undefined, so this has to stop the check first.
         ASSERT_FALSE(r.out.empty());
         EXPECT_NE(r.out.back(), '\n');
         EXPECT_EQ(r.out.rfind("Iccid: ", 0), 0u);
     }},
    {"ExtraLines", "cell.fault.get_profile", "extra", {"get_profile"}, {},
     [](const ToolRun& r) {
         auto l = lines(r.out);
         ASSERT_GT(l.size(), 5u);
         EXPECT_FALSE(isLabelled(l.front()));
         EXPECT_FALSE(isLabelled(l.back()));
         // The added lines must not pass for real ones: all five labelled lines are still there,
         // and none is added.
         EXPECT_EQ(std::count_if(l.begin(), l.end(), isLabelled), 5);
         EXPECT_NE(std::find(l.begin(), l.end(), "apn: not-a-value"), l.end()) << "wrong letter case";
     }},
    {"ExtraFirstLineOfAGroupAnswer", "linkswap.fault.show_group", "extra", {}, {"show", "group"},
     [](const ToolRun& r) { EXPECT_NE(lines(r.out)[0], "wwan0 eth0"); }},
    {"ChosenLines", "cell.fault.get_modems", "line=Modem Index list;tail=end", {"get_modems"}, {},
     [](const ToolRun& r) {
         auto l = lines(r.out);
         EXPECT_EQ(l.front(), "Modem Index list");
         EXPECT_EQ(l.back(), "end");
         // The chosen line takes position 0 and pushes the real first line to position 1. The
         // semicolon parts the two faults, so a chosen text may contain blanks.
         EXPECT_EQ(l[1], "Index: 0");
     }},
    {"LongLines", "cell.fault.start", "long=300;long=1000", {"start", "0"}, {},
     [](const ToolRun& r) {
         auto l = lines(r.out);
         ASSERT_GE(l.size(), 2u);
         // A repeated fault is not overridden by the later one: each adds its own line, in the
         // order written.
         EXPECT_EQ(l[0], std::string(300, 'x'));
         EXPECT_EQ(l[1], std::string(1000, 'x'));
     }},
    {"PaddedValueLines", "cell.fault.status", "pad=1000", {"status", "0"}, {},
     [](const ToolRun& r) {
         auto l = lines(r.out);
         ASSERT_EQ(l.size(), 12u);
         for (const auto& x : l)
             EXPECT_EQ(x.size(), 1000u);
         // The filler follows the value directly, without a blank, and the 1000 characters include
         // the label: "Connected: yes" is 14 characters, so 986 are filler.
         EXPECT_EQ(l[0].rfind("Connected: yesxx", 0), 0u);
     }},
    {"ColonsAndBlanks", "cell.fault.check_carrier", "colons", {"check_carrier", "0"}, {},
     [](const ToolRun& r) {
         for (const auto& x : lines(r.out)) {
             // Skips the label and its ": " separator; otherwise the label's own colon and blank
             // would satisfy both checks.
             std::string v = x.substr(x.find(": ") + 2);
             EXPECT_NE(v.find(':'), std::string::npos) << x;
             EXPECT_NE(v.find(' '), std::string::npos) << x;
         }
     }},
    {"NulBytes", "cell.fault.iccid", "nul", {"iccid", "0"}, {},
     [](const ToolRun& r) {
         // The explicit length 6 covers the NUL, "tail" and the line feed. Without it the string
         // would end at the NUL and the comparison would lose the tail.
         EXPECT_EQ(r.out, std::string("Iccid: 89001012012341234400") + std::string("\0tail\n", 6));
     }},
    {"DropOneLabel", "cell.fault.get_profile", "drop=Password", {"get_profile"}, {},
     [](const ToolRun& r) {
         auto l = lines(r.out);
         // Four lines, not five: the dropped label's line goes away entirely and is not left
         // blank.
         EXPECT_EQ(l.size(), 4u);
         for (const auto& x : l)
             EXPECT_NE(x.rfind("Password: ", 0), 0u);
     }},
    {"MissingLabels", "cell.fault.attach_status", "missing;tail=no data", {"attach_status", "0"}, {},
     [](const ToolRun& r) { EXPECT_EQ(r.out, "no data\n"); }},
    {"UnknownKeepAliveWord", "cell.fault.keepalive", "word=disabled", {"keepalive", "status"}, {},
     [](const ToolRun& r) { EXPECT_EQ(r.out, "Keepalive status: disabled\n"); }},
    {"OddStatusAnswer", "linkswap.fault.show_status", "word=unknown", {}, {"show", "status"},
     [](const ToolRun& r) { EXPECT_EQ(r.out, "unknown\n"); }},
    {"GroupCommas", "linkswap.fault.show_group", "sep=comma", {}, {"show", "group"},
     [](const ToolRun& r) { EXPECT_EQ(r.out, "wwan0,eth0\n"); }},
    {"GroupLineFeeds", "linkswap.fault.show_group", "sep=newline", {}, {"show", "group"},
     [](const ToolRun& r) { EXPECT_EQ(r.out, "wwan0\neth0\n"); }},
    {"GroupWriteAnswered", "linkswap.fault.set_group", "line=done", {}, {"set", "group", "eth0"},
     [](const ToolRun& r) {
         EXPECT_EQ(r.status, 0);
         EXPECT_EQ(r.out, "done\n");
     }},
    {"AllCommands", "cell.fault.all", "exit=1", {"imsi", "0"}, {},
     [](const ToolRun& r) { EXPECT_EQ(r.status, 1); }},
    {"OtherToolUntouched", "cell.fault.all", "empty;exit=4", {}, {"show", "status"},
     [](const ToolRun& r) {
         // The "all" key covers the commands of the tool named in its prefix, so linkswap ignores
         // both the empty answer and the exit status.
         EXPECT_EQ(r.status, 0);
         EXPECT_EQ(r.out, "off\n");
     }},
    {"OtherCommandUntouched", "cell.fault.imsi", "empty", {"iccid", "0"}, {},
     [](const ToolRun& r) { EXPECT_FALSE(r.out.empty()); }},
    {"NotUnderstood", "cell.fault.imsi", "bogus;exit=x", {"imsi", "0"}, {},
     [](const ToolRun& r) {
         // Neither part takes effect: the unknown word and the exit value that is no number are
         // each named on standard error, and the command still succeeds.
         EXPECT_EQ(r.status, 0);
         EXPECT_NE(r.err.find("bogus"), std::string::npos);
         EXPECT_NE(r.err.find("exit=x"), std::string::npos);
     }},
};

// The row name becomes the test name's suffix, so names must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Faults, ToolFaults, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CellToolTest, MixedGroupSeparatorsKeepTheNames)
{
    // Seven names leave six gaps, and those gaps have to show a comma, a blank and two commas in a
    // row.
    ASSERT_EQ(linkswap({"set", "group", "wwan0", "eth0", "wlan0", "eth1", "usb0", "br0", "tun0"}).status, 0);
    state.set("linkswap.fault.show_group", "sep=mixed");
    std::string line = linkswap({"show", "group"}).out;
    EXPECT_NE(line.find(','), std::string::npos);
    EXPECT_NE(line.find(' '), std::string::npos);
    EXPECT_NE(line.find(",,"), std::string::npos) << "separators that follow each other";
    std::vector<std::string> names;
    std::string cur;
    for (char ch : line) {
        if (ch == ' ' || ch == ',' || ch == '\n') {
            // Adjacent separators yield empty pieces, which are skipped: "a,,b" gives a and b. The
            // last name is stored only because the closing line feed also counts as a separator.
            if (!cur.empty())
                names.push_back(cur);
            cur.clear();
        } else {
            cur += ch;
        }
    }
    EXPECT_EQ(names, (std::vector<std::string>{"wwan0", "eth0", "wlan0", "eth1", "usb0", "br0", "tun0"}));
}

TEST_F(CellToolTest, CommandMadeToFailChangesNothing)
{
    for (const char* faults : {"exit=1", "signal=9"}) {
        // Each pass starts from a default store, so nothing left by the previous fault can hide a
        // change.
        state = MemoryStateStore();
        state.set("cell.fault.set_apn", faults);
        state.set("linkswap.fault.set_group", faults);
        // Taken after the knobs are stored, so they appear on both sides of the later comparison
        // and only a write by the commands would show.
        auto before = state.entries();
        ToolRun a = cellctl({"set_apn", "other"});
        ToolRun g = linkswap({"set", "group", "eth9"});
        // The exit=1 pass shows in the status and the signal=9 pass in the signal, so either one
        // counts as failure.
        EXPECT_TRUE(a.status != 0 || a.signal != 0);
        EXPECT_TRUE(g.status != 0 || g.signal != 0);
        EXPECT_EQ(state.entries(), before) << faults;
    }
    // exit=0 on a failing command makes it look successful but changes nothing.
    state = MemoryStateStore();
    state.set("cell.fault.unlock_pin", "exit=0");
    state.set("cell.modem.0.sim0.locked", "1");
    EXPECT_EQ(cellctl({"unlock_pin", "0000", "0"}).status, 0);
    EXPECT_EQ(state.get("cell.modem.0.sim0.locked"), "1");
}

}  // namespace
}  // namespace vornsim::test
