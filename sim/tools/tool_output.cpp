#include "tool_output.h"

#include "cell_keys.h"

#include <cctype>
#include <charconv>

namespace vornsim::cell {

namespace {

std::optional<int> toInt(std::string_view text)
{
    int n = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || p != text.data() + text.size())
        return std::nullopt;
    return n;
}

// The fault items without an argument.
bool Faults::*flagNamed(std::string_view name)
{
    constexpr std::pair<std::string_view, bool Faults::*> kFlags[] = {
        {"empty", &Faults::empty},   {"nonl", &Faults::nonl},       {"extra", &Faults::extra},
        {"colons", &Faults::colons}, {"missing", &Faults::missing}, {"nul", &Faults::nul},
    };
    for (const auto& [n, flag] : kFlags)
        if (n == name)
            return flag;
    return nullptr;
}

}  // namespace

void parseFaults(std::string_view items, Faults& f)
{
    while (!items.empty()) {
        size_t semi = items.find(';');
        std::string_view item = items.substr(0, semi);
        items = semi == std::string_view::npos ? std::string_view{} : items.substr(semi + 1);
        if (item.empty())
            continue;
        size_t eq = item.find('=');
        std::string_view name = item.substr(0, eq);
        std::string_view arg = eq == std::string_view::npos ? std::string_view{} : item.substr(eq + 1);
        bool hasArg = eq != std::string_view::npos;
        auto num = hasArg ? toInt(arg) : std::nullopt;
        bool ok = true;
        if (name == "exit" && num)
            f.exit = *num;
        else if (name == "signal" && num && *num > 0)
            f.signal = *num;
        else if (name == "long" && num && *num >= 0)
            f.longLines.push_back(*num);
        else if (name == "pad" && num && *num >= 0)
            f.pad = *num;
        else if (name == "line" && hasArg)
            f.head.emplace_back(arg);
        else if (name == "tail" && hasArg)
            f.tail.emplace_back(arg);
        else if (name == "drop" && hasArg && !arg.empty())
            f.drop.emplace_back(arg);
        else if (name == "word" && hasArg)
            f.word = std::string(arg);
        else if (name == "sep" && (arg == "blank" || arg == "comma" || arg == "mixed" || arg == "newline"))
            f.sep = std::string(arg);
        else if (bool Faults::*flag = hasArg ? nullptr : flagNamed(name))
            f.*flag = true;
        else
            ok = false;
        if (!ok)
            f.ignored.emplace_back(item);
    }
}

std::string render(const std::vector<Line>& lines, const Faults& f, std::string_view tool)
{
    if (f.empty)
        return {};
    std::vector<std::string> out;
    for (const auto& h : f.head)
        out.push_back(h);
    for (int n : f.longLines)
        out.push_back(std::string(static_cast<size_t>(n), 'x'));
    if (f.extra) {
        out.push_back(std::string(tool) + " (simulated) notice: answer follows");
        out.push_back("");
        // The first label in the wrong letter case: not a value line.
        for (const auto& l : lines)
            if (l.isValue && !l.label.empty()) {
                std::string lower = l.label;
                for (auto& ch : lower)
                    ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
                out.push_back(lower + "not-a-value");
                break;
            }
    }
    for (const auto& l : lines) {
        if (!l.isValue) {
            out.push_back(l.value);
            continue;
        }
        if (f.missing)
            continue;
        bool dropped = false;
        for (const auto& d : f.drop)
            if (!l.label.empty() && l.label.compare(0, d.size(), d) == 0)
                dropped = true;
        if (dropped)
            continue;
        std::string v = f.word ? *f.word : l.value;
        if (f.colons)
            v += " (note: at 12:30:45, see: a:b c)";
        if (f.nul)
            v += std::string("\0tail", 5);
        std::string line = l.label + v;
        if (f.pad > 0 && line.size() < static_cast<size_t>(f.pad))
            line.append(static_cast<size_t>(f.pad) - line.size(), 'x');
        out.push_back(std::move(line));
    }
    if (f.extra) {
        out.push_back("  Indented: not a value line");
        out.push_back("done");
    }
    for (const auto& t : f.tail)
        out.push_back(t);

    std::string text;
    for (const auto& o : out) {
        text += o;
        text += '\n';
    }
    if (f.nonl && !text.empty())
        text.pop_back();
    return text;
}

std::optional<std::string> StagedStore::stored(std::string_view key) const
{
    auto it = changes_.find(key);
    if (it == changes_.end())
        return base_.stored(key);
    return it->second;
}

void StagedStore::set(std::string_view key, std::string_view v)
{
    changes_[std::string(key)] = std::string(v);
}

void StagedStore::erase(std::string_view key)
{
    changes_[std::string(key)] = std::nullopt;
}

void StagedStore::commit()
{
    for (const auto& [k, v] : changes_) {
        if (v)
            base_.set(k, *v);
        else
            base_.erase(k);
    }
    changes_.clear();
}

Faults faultsFor(const StateStore& st, std::string_view prefix, std::string_view command)
{
    Faults f;
    const std::string p = std::string(prefix) + ".fault.";
    parseFaults(st.get(p + "all"), f);
    if (!command.empty())
        parseFaults(st.get(p + std::string(command)), f);
    return f;
}

ToolRun finish(Command& c, std::string_view tool)
{
    ToolRun r;
    r.out = render(c.lines, c.faults, tool);
    r.err = c.err;
    for (const auto& item : c.faults.ignored)
        r.err += std::string(tool) + ": fault item not understood: " + item + "\n";
    r.status = c.faults.exit ? *c.faults.exit : c.status;
    r.signal = c.faults.signal;
    if (r.status == 0 && r.signal == 0)
        c.state.commit();
    return r;
}

std::optional<ToolRun> helpRun(const std::vector<std::string>& args, const char* usage)
{
    if (args.size() != 1 || (args[0] != "--help" && args[0] != "-h" && args[0] != "help"))
        return std::nullopt;
    ToolRun r;
    r.out = usage;
    return r;
}

}  // namespace vornsim::cell
