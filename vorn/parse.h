// Reading the values of the command line: numbers with their units, names,
// times. A word that does not fit is a usage error naming the argument.
#pragma once

#include <stdint.h>
#include <time.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "cli.h"
#include "model.h"

namespace vorncli {

// A name and the value it stands for. Names compare without regard to
// letter case, and '-' counts as '_' ("ignition-off" is "ignition_off").
struct Word {
    const char *word;
    int value;
};

int parseWord(const Invocation &inv, const char *what, const std::string &text, std::initializer_list<Word> words);
// Every word of a list of names separated by commas (or several words).
std::vector<int> parseWords(const Invocation &inv, const char *what, const std::vector<std::string> &texts,
                            std::initializer_list<Word> words);
// The words of a list, for help texts: "a, b or c".
std::string wordList(std::initializer_list<Word> words);

// A whole number, decimal or 0x hexadecimal, from min to max.
uint64_t parseNumber(const Invocation &inv, const char *what, const std::string &text, uint64_t min, uint64_t max);
int64_t parseSigned(const Invocation &inv, const char *what, const std::string &text, int64_t min, int64_t max);

// An amount in `unit`: a number, optionally followed by the unit or a
// scaled form of it (V or mV; s, ms, min or h; g or mg), from min to max.
double parseAmount(const Invocation &inv, const char *what, const std::string &text, Unit unit, double min,
                   double max);

// on/off, yes/no, true/false, 1/0, enable/disable.
bool parseOnOff(const Invocation &inv, const char *what, const std::string &text);

// An ISO 8601 date and time, "2024-02-29T13:45:07" with an optional "Z" or
// "+hh:mm" offset (without one it is UTC); the UTC time it names.
struct tm parseTime(const Invocation &inv, const char *what, const std::string &text);

// The canonical spelling of a name: lower case, '-' as '_'.
std::string canonical(const std::string &word);

}  // namespace vorncli
