// The command line: CLI11 parses the words against the rows of every
// family, the row that matched runs, and its exit status is vorn's.
#include "cli.h"

#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "render.h"

#ifndef VORN_VERSION
// Without a version from the build, --version prints "vorn 0".
#define VORN_VERSION "0"
#endif

namespace vorncli {

// ---------------------------------------------------------------- rows

const std::vector<Row> &allRows()
{
    // Built on the first call and kept until the program ends, so the Row and Arg addresses that
    // runCommandLine() stores in Bound stay valid. The order of the calls is the order in which
    // --list-commands prints the families.
    static const std::vector<Row> rows = [] {
        std::vector<Row> r;
        boardRows(r);
        metricsRows(r);
        mcuRows(r);
        gsensorRows(r);
        ioRows(r);
        watchdogRows(r);
        absentFamilyRows(r);
        modemRows(r);
        return r;
    }();
    return rows;
}

// ---------------------------------------------------------------- output

namespace {

// Asks about standard output only. Error documents go to standard error, so fail() and usage()
// pass false instead.
bool pretty() { return isatty(1) != 0; }

std::string joined(const std::vector<const char *> &words)
{
    std::string s;
    for (const char *w : words)
        s += (s.empty() ? "" : " ") + std::string(w);
    return s;
}

// Asked once for each descriptor, because standard output may go to a file while standard error is
// still on the terminal.
bool colorWanted(const std::string &mode, int fd)
{
    if (mode == "always")
        return true;
    if (mode == "never")
        return false;
    const char *term = getenv("TERM");
    // Reached for "auto". NO_COLOR counts as soon as it is set, even to an empty value; an unset
    // TERM does not rule colour out, but "dumb" does.
    return isatty(fd) && !getenv("NO_COLOR") && !(term && strcmp(term, "dumb") == 0);
}

// The answer for standard error, set by runCommandLine() before fail() or usage() can print; the
// one for standard output travels in Options::color.
bool colorErr = false;

}  // namespace

int Context::show(Document doc)
{
    doc.time = nowIso8601();
    if (opt.json)
        printf("%s\n", jsonDocument(doc, pretty()).c_str());
    else
        printDocument(stdout, doc, opt.color);
    fflush(stdout);
    // The document already shows every part, so only the first failed part with a failure is
    // reported here. An absent part does not change the exit status.
    for (const Part &p : doc.parts)
        if (p.state == PartState::Failed && p.failure) {
            // The status fail() returns is dropped: once a document has been printed, a failed
            // part gives kExitFailed, even if its failure counts as absent.
            fail(*p.failure);
            return kExitFailed;
        }
    return kExitOk;
}

namespace {

// A reading of the part was read (it may be one the board has no value for).
bool anyRead(const Part &p)
{
    for (const Reading &r : p.readings)
        if (!r.failure)
            return true;
    for (const Collection &c : p.collections)
        for (const Item &it : c.items)
            for (const Reading &r : it.readings)
                if (!r.failure)
                    return true;
    // A part without any readings or items ends here too, so showPart() reports its failure alone.
    return false;
}

}  // namespace

int Context::showPart(const std::string &kind, Part part)
{
    // Not on this board (no such hardware, id or tool), or nothing could be
    // read: the error alone.
    if (part.failure && (part.state == PartState::Absent || part.failure->absent() || !anyRead(part)))
        return fail(*part.failure);
    // A part that gets here has no failure, or has one beside at least one good reading. In the
    // second case show() prints what was read and, if the state is Failed, the error after it.
    Document doc;
    doc.kind = kind;
    doc.parts.push_back(std::move(part));
    return show(std::move(doc));
}

int Context::done(const Result &r)
{
    if (opt.json)
        printf("%s\n", jsonResult(r, pretty()).c_str());
    else
        printResult(stdout, r, opt.color);
    fflush(stdout);
    return kExitOk;
}

int Context::fail(const Failure &f)
{
    // A separate status lets a script tell a board that lacks the thing from one where reading it
    // went wrong.
    int status = f.absent() ? kExitNotOnBoard : kExitFailed;
    std::string message = f.message();
    if (f.absent())
        message = f.subject + ": not on this board (" + statusName(f.status) +
                  (f.detail.empty() ? std::string() : ": " + f.detail) + ")";
    // Flushed first, so that the error follows the earlier output when both streams lead to the
    // same place.
    fflush(stdout);
    if (opt.json)
        fprintf(stderr, "%s\n", jsonError(status, &f, message, false).c_str());
    else
        printFailure(stderr, message, f.output, colorErr);
    fflush(stderr);
    return status;
}

int Context::usage(const std::string &command, const std::string &message)
{
    // The command is empty when no command word was recognised; the message then stands without a
    // prefix.
    std::string m = command.empty() ? message : command + ": " + message;
    if (opt.json) {
        fprintf(stderr, "%s\n", jsonError(kExitUsage, nullptr, m, false).c_str());
    } else {
        printFailure(stderr, m, {}, colorErr);
        // For "modem pin" this prints "Try 'vorn modem pin --help'.", and without a command "Try
        // 'vorn --help'.".
        fprintf(stderr, "Try 'vorn %s%s--help'.\n", command.c_str(), command.empty() ? "" : " ");
    }
    return kExitUsage;
}

// ---------------------------------------------------------------- invocation

std::string Invocation::command() const { return joined(row.words); }

// The name must be spelled as in the row's Arg. runCommandLine() enters only what was given, so
// this tells an omitted argument from an empty one, while text() returns an empty string for both.
bool Invocation::has(const char *name) const
{
    auto it = values_.find(name);
    return it != values_.end() && !it->second.empty();
}

// When an argument has several values, the last one counts; list() returns them all.
std::string Invocation::text(const char *name) const
{
    auto it = values_.find(name);
    return it == values_.end() || it->second.empty() ? std::string() : it->second.back();
}

std::vector<std::string> Invocation::list(const char *name) const
{
    auto it = values_.find(name);
    return it == values_.end() ? std::vector<std::string>() : it->second;
}

// Does not return: the exception leaves the row's function, and runCommandLine() turns it into a
// usage error under the command's name.
void Invocation::bad(const std::string &message) const { throw UsageError(message); }

// ---------------------------------------------------------------- parsing

namespace {

// The array ends with a null pointer, and a null array gives an empty string. The choices "on" and
// "off" give "on|off".
std::string choiceText(const char *const *choices)
{
    std::string s;
    for (const char *const *c = choices; c && *c; ++c)
        s += (s.empty() ? "" : "|") + std::string(*c);
    return s;
}

// The argument as the synopsis shows it.
std::string synopsis(const Arg &a)
{
    std::string s = a.name;
    // An option "--port" with meta "N" gives "[--port N]"; a required positional "id" that takes
    // many gives "id...", an optional one "[id]". Options are bracketed whatever their flags, as
    // runCommandLine() enforces kRequired on positionals only.
    if (a.name[0] == '-') {
        if (a.meta)
            s += std::string(" ") + a.meta;
        return "[" + s + "]";
    }
    if (a.flags & kMany)
        s += "...";
    return (a.flags & kRequired) ? s : "[" + s + "]";
}

// The hidden --list-commands: the rows for the manual and the completion,
// one TAB-separated line each.
void listCommands()
{
    // The global options belong to no row, so these lines must be kept in step by hand with the
    // options runCommandLine() adds. Empty columns are still printed, to keep the later ones in
    // place.
    printf("G\t--json\t\tPrint one JSON document on standard output (errors as JSON on standard error)\t\n");
    printf("G\t--color\tWHEN\tColour the text output: auto (on a terminal), always or never\tauto,always,never\n");
    printf("G\t--verbose\t\tAlso show the library's own messages, on standard error\t\n");
    printf("G\t--version\t\tPrint the version and exit\t\n");
    for (const Row &r : allRows()) {
        std::string syn;
        for (const Arg &a : r.args)
            syn += (syn.empty() ? "" : " ") + synopsis(a);
        // A row without a function only groups other commands and is marked so in the last column.
        printf("C\t%s\t%s\t%s\t%s\n", joined(r.words).c_str(), syn.c_str(), r.help, r.run ? "" : "group");
        for (const Arg &a : r.args) {
            std::string choices = choiceText(a.choices);
            for (char &c : choices)
                if (c == '|')
                    c = ',';
            std::string flags = (a.flags & kRequired) ? "required" : "";
            if (a.flags & kMany)
                flags += flags.empty() ? "many" : ",many";
            printf("A\t%s\t%s\t%s\t%s\t%s\t%s\n", joined(r.words).c_str(), a.name, a.meta ? a.meta : "", a.help,
                   choices.c_str(), flags.c_str());
        }
    }
}

// Leads from a parsed command back to its row, and from each option to the Arg it was made from.
// It owns nothing: the rows live in allRows(), the options in the CLI::App.
struct Bound {
    const Row *row;
    std::vector<std::pair<const Arg *, CLI::Option *>> options;
};

// The deepest command CLI11 recognised, and its words ("modem pin unlock").
CLI::App *deepestCommand(CLI::App &app, std::string &words)
{
    CLI::App *cur = &app;
    for (;;) {
        // Without an argument, get_subcommands() returns the commands found in parsing.
        // require_subcommand(0, 1) allows one per level, so front() is the whole choice.
        auto subs = cur->get_subcommands();
        if (subs.empty())
            return cur;
        cur = subs.front();
        words += (words.empty() ? "" : " ") + cur->get_name();
    }
}

}  // namespace

int runCommandLine(int argc, char **argv)
{
    Options opt;
    std::string colorMode = "auto";
    // The global options may stand anywhere before "--"; they are moved to
    // the front, so that no word after a command is ever taken for another
    // command. --json is seen before parsing, so that a parse error is
    // already reported in the form asked for.
    std::vector<char *> words = {argv[0]}, rest;
    // For example, "vorn sim --json 2 -- -v" is reordered to "vorn --json sim 2 -- -v"; the -v
    // behind "--" stays an argument.
    for (int i = 1; i < argc; ++i) {
        const char *w = argv[i];
        if (strcmp(w, "--") == 0) {
            rest.insert(rest.end(), argv + i, argv + argc);
            break;
        }
        bool global = strcmp(w, "--json") == 0 || strcmp(w, "-v") == 0 || strcmp(w, "--verbose") == 0 ||
                      strcmp(w, "--version") == 0 || strcmp(w, "--list-commands") == 0 ||
                      strncmp(w, "--color=", 8) == 0;
        // The value has to move along with --color, or it would be left among the command's words.
        // A --color with nothing after it stays in the rest for the parser to judge.
        if (strcmp(w, "--color") == 0 && i + 1 < argc) {
            words.push_back(argv[i]);
            words.push_back(argv[++i]);
            continue;
        }
        if (strcmp(w, "--json") == 0)
            opt.json = true;
        (global ? words : rest).push_back(argv[i]);
    }
    words.insert(words.end(), rest.begin(), rest.end());

    CLI::App app{"vorn: every function of a Vornel board by name, for people and scripts.\n"
                 "Readings print as aligned text, or with --json as one JSON document.",
                 "vorn"};
    app.add_flag("--json", opt.json, "Print one JSON document on standard output (errors as JSON on standard error)");
    // Other words are refused in parsing, so colorWanted() can treat whatever is neither "always"
    // nor "never" as "auto".
    app.add_option("--color", colorMode, "Colour the text output: auto (on a terminal), always or never")
        ->check(CLI::IsMember({"auto", "always", "never"}))
        ->type_name("WHEN");
    app.add_flag("-v,--verbose", opt.verbose, "Also show the library's own messages, on standard error");
    bool version = false, list = false;
    app.add_flag("--version", version, "Print the version and exit");
    app.add_flag("--list-commands", list)->group("");  // for the manual and completion
    // At most one command word per level: once a level has its command, a
    // later word is never taken for a command again ("vorn modem apn sim").
    app.require_subcommand(0, 1);

    // Only the command's own family is built when the first word names
    // one: a run of vorn pays for its command, not for every command.
    std::string first;
    for (size_t i = 1; i < words.size() && first.empty(); ++i) {
        // Skips the value of --color: in "vorn --color never sim" the first word is "sim", not
        // "never".
        if (strcmp(words[i], "--color") == 0)
            ++i;
        else if (words[i][0] != '-')
            first = words[i];
    }
    // A first word that begins no row leaves `known` false; the loop below then builds all rows,
    // and the parser judges the word against the full set.
    bool known = false, listing = false;
    for (const Row &r : allRows())
        known = known || first == r.words[0];
    for (const char *w : words)
        listing = listing || strcmp(w, "--list-commands") == 0;
    std::map<CLI::App *, Bound> bound;
    std::map<std::string, CLI::App *> byPath;
    for (const Row &r : allRows()) {
        if (!listing && known && first != r.words[0])
            continue;
        if (!listing && first.empty() && r.words.size() > 1)
            continue;  // no command: the first words are enough
        CLI::App *parent = &app;
        std::string path;
        for (size_t i = 0; i < r.words.size(); ++i) {
            path += (path.empty() ? "" : " ") + std::string(r.words[i]);
            // Rows that share leading words share their commands: "modem pin unlock" hangs under
            // the "modem pin" that another row may have made already.
            auto it = byPath.find(path);
            if (it == byPath.end()) {
                CLI::App *sub = parent->add_subcommand(r.words[i], i + 1 == r.words.size() ? r.help : "");
                sub->require_subcommand(0, 1);
                it = byPath.emplace(path, sub).first;
            }
            parent = it->second;
        }
        // Sets the help again, for a command that a longer row created earlier as a mere step on
        // its path, with an empty description.
        parent->description(r.help);
        // A group gets no entry in `bound`, which is how the code after parsing knows to ask for a
        // command.
        if (!r.run)
            continue;
        Bound b{&r, {}};
        for (const Arg &a : r.args) {
            std::string help = a.help;
            if (a.choices)
                help += " (" + choiceText(a.choices) + ")";
            // (No help text as the second argument: CLI11 would bind the
            // option to it as its variable.)
            CLI::Option *o;
            if (a.flags & kFlag) {
                o = parent->add_flag(a.name);
            } else {
                o = parent->add_option(a.name);
                if (a.name[0] == '-') {
                    o->type_name(a.meta ? a.meta : "VALUE")->expected(1);
                } else {
                    o->type_name("");
                    // Takes one value or more and keeps them all, in the order given, for
                    // Invocation::list().
                    if (a.flags & kMany)
                        o->expected(1, CLI::detail::expected_max_vector_size)
                            ->allow_extra_args()
                            ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
                    else
                        o->expected(1);
                    if (a.flags & kRequired)
                        o->required();
                }
            }
            o->description(help);
            b.options.emplace_back(&a, o);
        }
        bound[parent] = std::move(b);
    }

    try {
        app.parse(static_cast<int>(words.size()), words.data());
    } catch (const CLI::CallForHelp &e) {
        // CallForHelp is itself a ParseError, so it must be caught first, or a request for help
        // would end as a usage error.
        return app.exit(e);
    } catch (const CLI::ParseError &e) {
        Context ctx(opt);
        colorErr = colorWanted(colorMode, 2);
        // The deepest command that was recognised names the error.
        std::string command;
        CLI::App *cur = deepestCommand(app, command);
        // The parser's message can quote words it could not place, and after such a command one of
        // them may be the secret; a fixed text is printed instead.
        auto it = bound.find(cur);
        if (it != bound.end() && it->second.row->secret)
            return ctx.usage(command, "the secret is read from standard input or a file, never from the command line "
                                      "(the words after the command are not shown here)");
        return ctx.usage(command, e.what());
    }
    opt.color = colorWanted(colorMode, 1);
    colorErr = colorWanted(colorMode, 2);

    // The list comes before the version when both are asked for, and either one returns before a
    // command could run.
    if (list) {
        listCommands();
        return kExitOk;
    }
    if (version) {
        if (opt.json)
            printf("%s\n", jsonVersion(VORN_VERSION, pretty()).c_str());
        else
            printf("vorn %s\n", VORN_VERSION);
        return kExitOk;
    }

    std::string command;
    CLI::App *cur = deepestCommand(app, command);
    Context ctx(opt);
    auto it = bound.find(cur);
    if (it == bound.end() || !it->second.row->run) {
        std::string choices;
        // The empty filter makes get_subcommands() return every command defined at this level, not
        // just those parsed.
        for (const CLI::App *s : cur->get_subcommands({}))
            choices += (choices.empty() ? "" : ", ") + s->get_name();
        return ctx.usage(command, choices.empty() ? std::string("give a command") : "give a command: " + choices);
    }
    std::map<std::string, std::vector<std::string>> values;
    for (const auto &[arg, o] : it->second.options) {
        // A flag has no text of its own; a single "1" is enough for has() to find it, however
        // often it was repeated.
        if (arg->flags & kFlag) {
            if (o->count() > 0)
                values[arg->name].push_back("1");
        } else if (o->count() > 0) {
            // Passed on as typed. The choices went only into the help text, so a value outside
            // them reaches the row's function, which can refuse it with bad().
            values[arg->name] = o->results();
        }
    }
    Invocation inv(ctx, *it->second.row, std::move(values));
    try {
        return it->second.row->run(inv);
    } catch (const UsageError &e) {
        return ctx.usage(command, e.what());
    }
}

}  // namespace vorncli
