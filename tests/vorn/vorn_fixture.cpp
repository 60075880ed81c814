#include "vorn_fixture.h"

namespace vorntest {

std::string joined(const std::vector<std::string>& words)
{
    std::string s;
    for (const auto& w : words)
        s += (s.empty() ? "" : " ") + w;
    return s;
}

json at(const json& j, const std::string& pointer)
{
    json::json_pointer p(pointer);
    return j.contains(p) ? j.at(p) : json();
}

RunResult VornTest::vorn(const std::vector<std::string>& words, const std::string& input)
{
    std::vector<std::string> argv{VORN_EXE};
    argv.insert(argv.end(), words.begin(), words.end());
    return run(argv, input);
}

void VornTest::keep(const std::string& text)
{
    for (const std::string& line : lines(text))
        if (!line.empty())
            docs_.push_back(line);
}

json VornTest::doc(const std::vector<std::string>& words, int status, const std::string& input)
{
    std::vector<std::string> w{"--json"};
    w.insert(w.end(), words.begin(), words.end());
    RunResult r = vorn(w, input);
    EXPECT_EQ(r.status, status) << "vorn --json " << joined(words) << "\n" << r.err;
    keep(r.out);
    keep(r.err);
    // One document on standard output and nothing else.
    EXPECT_EQ(lines(r.out).size(), 1u) << "vorn --json " << joined(words) << "\n" << r.out;
    json j = json::parse(r.out, nullptr, false);
    EXPECT_FALSE(j.is_discarded()) << "vorn --json " << joined(words) << ": not JSON:\n" << r.out;
    return j;
}

json VornTest::error(const std::vector<std::string>& words, int status, const std::string& input)
{
    std::vector<std::string> w{"--json"};
    w.insert(w.end(), words.begin(), words.end());
    RunResult r = vorn(w, input);
    EXPECT_EQ(r.status, status) << "vorn --json " << joined(words) << "\n" << r.out << r.err;
    EXPECT_EQ(r.out, "") << "vorn --json " << joined(words);
    keep(r.err);
    EXPECT_EQ(lines(r.err).size(), 1u) << "vorn --json " << joined(words) << "\n" << r.err;
    json j = json::parse(r.err, nullptr, false);
    EXPECT_FALSE(j.is_discarded()) << "vorn --json " << joined(words) << ": not JSON:\n" << r.err;
    if (!j.is_discarded()) {
        EXPECT_EQ(j.value("exit", -1), status) << joined(words);
    }
    return j;
}

void VornTest::TearDown()
{
    if (docs_.empty())
        return;
    std::string input;
    for (const auto& d : docs_)
        input += d + "\n";
    RunResult r = run({VORN_PYTHON, VORN_VALIDATOR, VORN_SCHEMAS}, input);
    EXPECT_EQ(r.status, 0) << "documents that do not match the shipped schemas:\n" << r.out << r.err;
}

}  // namespace vorntest
