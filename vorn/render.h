// The renderers of the data model: text for people, JSON for scripts, the
// Prometheus text format for monitoring. They print what the collectors
// gathered and decide nothing about the board.
#pragma once

#include <stdio.h>

#include <string>
#include <vector>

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

// The Prometheus text exposition of a status document's parts
// (docs/metrics.md names every series); `seconds` holds each part's
// collection time, in the order of doc.parts.
std::string metricsText(const Document &doc, const std::vector<double> &seconds);
// The metrics collector a part belongs to (board, mcu, gsensor, modem or
// failover); nullptr for a part that has none.
const char *metricsCollector(const std::string &part);
// The names of every metric family the exposition may hold.
std::vector<std::string> metricsFamilies();

// One value as text with its unit ("12.00 V", "on", "-").
std::string textValue(const Reading &r);

}  // namespace vorncli
