// vornapiapp's command-line checks on any words: the tool's own main with
// every command handler replaced by one that only checks what it was given.
//
// Input: the words after the program name, separated by NUL bytes.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "AppLog.h"

int vornapiappMain(int argc, char **argv);  // the tool's main, renamed

namespace {

int handled(int argc, char **argv)
{
    // main hands over only a known family with at least its three words
    if (argc < 3 || argv[argc] != nullptr)
        std::abort();
    return 0;
}

}  // namespace

int eapiGetString(int) { return 0; }
int eapiGetValue(int) { return 0; }
int eapiSetValue(int, int) { return 0; }
int eapiLed(int argc, char **argv) { return handled(argc, argv); }
int eapiSystemBoot(int argc, char **argv) { return handled(argc, argv); }
int eapiWatchdog(int argc, char **argv) { return handled(argc, argv); }
int EApiVcpRtc(int argc, char **argv) { return handled(argc, argv); }
int EApiVcpPowerMgmt(int argc, char **argv) { return handled(argc, argv); }
int EApiVcpWakeup(int argc, char **argv) { return handled(argc, argv); }
int EApiVcpComPort(int argc, char **argv) { return handled(argc, argv); }
int EApiVcpGSensor(int argc, char **argv) { return handled(argc, argv); }
int eapiI2C(int argc, char **argv) { return handled(argc, argv); }
int eapiModemMgmt(int argc, char **argv) { return handled(argc, argv); }
int eapiGpio(int argc, char **argv) { return handled(argc, argv); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::vector<std::string> words{"vornapiapp"};
    std::string word;
    for (size_t i = 0; i < size && words.size() < 32; ++i) {
        if (data[i] == 0) {
            words.push_back(word);
            word.clear();
        } else {
            word += static_cast<char>(data[i]);
        }
    }
    if (size > 0 && words.size() < 32)
        words.push_back(word);
    std::vector<char *> argv;
    for (auto &w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    optind = 0;  // getopt starts afresh
    vornapiappMain(static_cast<int>(words.size()), argv.data());
    return 0;
}
