// A stand-in for the start and the wait of vorn::ChildProcess in the fuzz
// targets of the tool readers: no process runs; the "child's output" is a
// text the target chooses, read through a real descriptor by the library's
// own reading code (ChildOutput.cpp), and its exit status is chosen too.
// The library log can go into a string the target looks at.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace scripted {

struct Run {
    std::string output;    // what the program prints
    int exitStatus = 0;    // its exit status
    bool noStart = false;  // the program cannot be started (ENOENT)
};

// The runs the next starts get, in order (the last one repeats).
extern std::vector<Run> runs;
// The argument words of every start since the last clear().
extern std::vector<std::vector<std::string>> started;
// The library log since the last clear().
extern std::string log;

// The run a fuzz input describes: data[1] holds the exit status (the bits
// of `exitMask`) and, in its top bit, "cannot be started"; the output is
// what follows the first `head` bytes. The input has at least `head` bytes.
inline Run runOfInput(const unsigned char *data, size_t size, size_t head, int exitMask)
{
    Run run;
    run.exitStatus = data[1] & exitMask;
    run.noStart = (data[1] & 0x80) != 0;
    run.output.assign(reinterpret_cast<const char *>(data + head), size - head);
    return run;
}

// Sends the library log into `log`, or (off) turns it off: a log line
// costs system calls (time, process and thread ids), so a target logs only
// where it looks at the log.
void captureLog(bool on);
// Forgets the runs, the starts and the log.
void clear();

}  // namespace scripted
