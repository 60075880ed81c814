// The renderers of the data model: text for people, JSON for scripts. They
// print what the collectors gathered and decide nothing about the board.
#pragma once

#include <stdio.h>

#include <string>

#include "model.h"

namespace vorncli {

// The JSON documents (docs/vorn-json.md; a schema per kind in vorn/schemas).
// `pretty`: indented, for a terminal.
std::string jsonDocument(const Document &doc, bool pretty);
std::string jsonResult(const Result &r, bool pretty);
// The error document: the failure's status, message and library output, or
// (usage errors) no status and the message alone.
std::string jsonError(int exitStatus, const Failure *f, const std::string &message, bool pretty);
std::string jsonVersion(const char *version, bool pretty);

// Text: aligned labels, values with their units; colour only when asked.
void printDocument(FILE *out, const Document &doc, bool color);
void printResult(FILE *out, const Result &r, bool color);
// "vorn: <message>" and the library's lines below it.
void printFailure(FILE *err, const std::string &message, const std::vector<std::string> &output, bool color);

// One value as text with its unit ("12.00 V", "on", "-").
std::string textValue(const Reading &r);

}  // namespace vorncli
