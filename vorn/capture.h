// Keeps the library's own messages out of vorn's output.
//
// The MCU link, the MCU interface layer and the G-sensor code print their
// messages on standard output, and the programs the library runs
// (i2ctransfer, the shell, the modem and failover tools) print theirs on
// standard output or standard error. While a Capture lives, file
// descriptors 1 and 2 of the process point at an in-memory file, which every
// child inherits; finish() puts the descriptors back and returns the lines.
// vorn writes its own document and messages only while no Capture lives, so
// its standard output holds its document and nothing else.
#pragma once

#include <string>
#include <vector>

namespace vorncli {

class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture &) = delete;
    Capture &operator=(const Capture &) = delete;

    // Restores descriptors 1 and 2 and returns what was written meanwhile,
    // one entry per line (without line ends; empty lines dropped).
    std::vector<std::string> finish();

private:
    bool active_ = false;
};

}  // namespace vorncli
