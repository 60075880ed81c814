// vornapiapp on any words: the tool's own main (renamed) with its real
// command handlers and the real library, on a simulated board. The pause
// of watchdog start is skipped (sleep returns at once), so that a large
// pause is not a hang.
//
// Input: the words after the program name, separated by NUL bytes.
#include <cstdint>
#include <string>
#include <unistd.h>
#include <vector>

int vornapiappMain(int argc, char **argv);

// The tool's own calls of sleep come here instead of the C library's.
extern "C" unsigned int sleep(unsigned int) { return 0; }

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
