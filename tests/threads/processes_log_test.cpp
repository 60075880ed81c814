// Several programs writing the library log at once: the log is opened for
// appending, so no program writes over the lines of another, and a log over
// its size limit is started anew once, not by every program that finds it
// so.
#include <fcntl.h>

#include <algorithm>

#include "threads_fixture.h"

using namespace threadtest;

namespace {

constexpr size_t kLimit = 2500000;
const std::string kOldLine = "an old line of the log";

// The starting states of the log.
struct Start {
    const char *name;
    bool present;
};
const Start kStarts[] = {{"missing", false}, {"over its size limit", true}};

void prepareLog(const Start &s)
{
    removeFile(kLibLog);
    if (s.present) {
        std::string text;
        while (text.size() < kLimit)
            text += kOldLine + "\n";
        writeFile(kLibLog, text);
    }
    writeFile(kSettingFile, "");
}

void call()
{
    uint32_t v = 0;
    EApiBoardGetValue(EAPI_ID_BOARD_PNPID_VAL, &v);
}

// Checks the log that `programs` programs each wrote in a session of their
// own with `calls` calls: every program's lines whole and complete, the
// old lines gone.
void expectEveryProgramsLines(int programs, int calls, const std::vector<std::string> &oneCall)
{
    const std::vector<std::string> all = libLogLines();
    EXPECT_EQ(brokenLines(all), std::vector<std::string>{});
    EXPECT_EQ(std::count(all.begin(), all.end(), kOldLine), 0);
    EXPECT_EQ(std::count(all.begin(), all.end(), "# Version 1.0"), programs);
    EXPECT_EQ(std::count(all.begin(), all.end(), "# Exit "), programs);
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const std::string &l) { return l.starts_with("ModelName: "); }),
              programs);
    std::vector<std::string> want = {reportLine('L', "lib/iotapi", "EApiLibInitialize", "SUCCESS", "")};
    for (int i = 0; i < calls; ++i)
        want.insert(want.end(), oneCall.begin(), oneCall.end());
    want.push_back("eApiLibUnInitialize() ");
    auto byProgram = recordsBy(logRecords(readFile(kLibLog)), true);
    EXPECT_EQ(byProgram.size(), static_cast<size_t>(programs));
    for (const auto &[pid, lines] : byProgram)
        EXPECT_EQ(lines, want) << "program " << pid;
}

// Two programs taking turns: the first opens the log, the second opens it,
// the first writes, the second writes, each closes it.
TEST(LogProcesses, TheSecondProgramsLinesOutliveTheFirstsWrites)
{
    const std::vector<std::string> oneCall = recordsOfOneCall(call);
    for (const Start &s : kStarts) {
        SCOPED_TRACE(s.name);
        prepareLog(s);
        int to[2][2], from[2];
        ASSERT_EQ(pipe(from), 0);
        pid_t kids[2];
        for (int k = 0; k < 2; ++k) {
            ASSERT_EQ(pipe(to[k]), 0);
            kids[k] = fork();
            if (kids[k] == 0) {
                close(from[0]);
                close(to[k][1]);
                char c;
                const std::function<void()> steps[] = {[] { EApiLibInitialize(); }, [] { call(); },
                                                       [] { EApiLibUnInitialize(); }};
                for (const auto &step : steps) {
                    if (read(to[k][0], &c, 1) != 1)
                        _exit(1);
                    step();
                    (void)!write(from[1], &c, 1);
                }
                _exit(0);
            }
            close(to[k][0]);
        }
        close(from[1]);
        for (int step = 0; step < 3; ++step)
            for (int k = 0; k < 2; ++k) {
                char c = 's';
                ASSERT_EQ(write(to[k][1], &c, 1), 1);
                ASSERT_EQ(read(from[0], &c, 1), 1);
            }
        for (int k = 0; k < 2; ++k) {
            close(to[k][1]);
            int st = 0;
            waitpid(kids[k], &st, 0);
            EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0);
        }
        close(from[0]);
        expectEveryProgramsLines(2, 1, oneCall);
    }
}

TEST(LogProcesses, ProgramsStartingTogetherKeepEachOthersLines)
{
    constexpr int kPrograms = 4, kCalls = 10;
    const std::vector<std::string> oneCall = recordsOfOneCall(call);
    for (const Start &s : kStarts) {
        SCOPED_TRACE(s.name);
        prepareLog(s);
        std::vector<int> results = runProcesses(kPrograms, [](int) {
            if (EApiLibInitialize() != EAPI_STATUS_SUCCESS)
                return 1;
            for (int i = 0; i < kCalls; ++i)
                call();
            return EApiLibUnInitialize() == EAPI_STATUS_SUCCESS ? 0 : 1;
        });
        EXPECT_EQ(results, std::vector<int>(kPrograms, 0));
        expectEveryProgramsLines(kPrograms, kCalls, oneCall);
    }
}

}  // namespace
