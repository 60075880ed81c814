// Output helpers of vornapiapp: the tool log, result lines, status names.
// The command handlers and their runner are in Commands.h.
#pragma once

#include <stdint.h>
#include <stdio.h>

#include <vornapi/vornapi.h>

extern FILE *AppOutputStream;

// A line with the prefix to the tool log only.
int LOG_FILE(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
// A line with the prefix to standard output (followed by "\n") and the tool log.
void LOGFILE_STDOUT(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
// The name of a status, through LOGFILE_STDOUT.
void parseErrorCode(uint32_t code);

// A result line: the tool log (with prefix) first, then standard output.
void resultLine(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
// The "PASS" result line.
void printPass(void);
// The result of an operation without output data: "PASS" on success, else
// the status name. Returns the status.
uint32_t passOrError(uint32_t status);
// True for a failed status, whose name has then been printed
// (parseErrorCode): a handler ends with `if (failed(status)) return status;`.
bool failed(uint32_t status);

int enableLog(void);
int disableLog(void);
void printHelp(void);
void printCmdHelp(const char *topic);
