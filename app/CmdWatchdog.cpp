// The watchdog commands: getcap, start.
#include <stdlib.h>
#include <unistd.h>

#include "Commands.h"

namespace {

// Ends a start run early: the library is uninitialised here and the
// command ends with `status`.
uint32_t abandon(uint32_t status, bool &finished)
{
    parseErrorCode(status);
    // The result is only logged, so a failure to uninitialise does not replace the status that
    // ended the run.
    int rc = static_cast<int>(EApiLibUnInitialize());
    LOG_FILE("EApiLibUnInitialize return:%d\n", rc);
    // Tells runCommand to return at once. Left false, it would uninitialise the library a second
    // time.
    finished = true;
    return status;
}

uint32_t getCap(const char *op)
{
    // op is the operation word, used for this log line alone.
    LOG_FILE("eapiWatchdog() %s\n", op);
    uint32_t maxDelay = 0, maxEvent = 0, maxReset = 0;
    uint32_t status = EApiWDogGetCap(&maxDelay, &maxEvent, &maxReset);
    if (failed(status))
        return status;
    resultLine("MaxDelay:%d, MaxEventTimeout:%d, MaxResetTimeout:%d\n", static_cast<int>(maxDelay),
               static_cast<int>(maxEvent), static_cast<int>(maxReset));
    return status;
}

void passLine(const char *text)
{
    LOG_FILE("%s\n", text);
    puts(text);
}

// start <delay> <event timeout> <reset timeout> <period>: start, five
// triggers each followed by the pause, stop.
uint32_t start(char **argv, bool &finished)
{
    const int delay = atoi(argv[3]);
    const int eventTimeout = atoi(argv[4]);
    const int resetTimeout = atoi(argv[5]);
    const int period = atoi(argv[6]);
    // The period is in milliseconds but sleep takes whole seconds, so the remainder is dropped:
    // 2500 gives 2, and 999 gives 0. Negative periods also give 0.
    const int pauseSec = period > 0 ? period / 1000 : 0;
    LOG_FILE("eapiWatchdog() %s, delay:%d, eventTimeout:%d, resetTimeout:%d\n", argv[2], delay,
             eventTimeout, resetTimeout);
    uint32_t status = EApiWDogStart(static_cast<uint32_t>(delay), static_cast<uint32_t>(eventTimeout),
                                    static_cast<uint32_t>(resetTimeout));
    if (status != EAPI_STATUS_SUCCESS) {
        LOGFILE_STDOUT("EApiWDogStart() ERROR return:0x%02x\n", status);
        // The timer did not start, so this path releases the library without a stop call.
        return abandon(status, finished);
    }
    passLine("EApiWDogStart() PASS");
    // The pause also follows the fifth trigger, so a period of 2000 takes about ten seconds before
    // the stop.
    for (int i = 0; i < 5; ++i) {
        status = EApiWDogTrigger();
        if (status != EAPI_STATUS_SUCCESS) {
            LOGFILE_STDOUT("EApiWDogTrigger() ERROR return:0x%02x\n", status);
            parseErrorCode(status);
            // The timer is running at this point and has to be stopped before the library is
            // released. The stop's result is ignored, and the trigger's status is what the command
            // returns.
            EApiWDogStop();
            int rc = static_cast<int>(EApiLibUnInitialize());
            LOG_FILE("EApiLibUnInitialize return:%d\n", rc);
            finished = true;
            return status;
        }
        passLine("EApiWDogTrigger() PASS");
        // With no whole second to wait, the triggers follow one another directly.
        if (pauseSec > 0)
            sleep(static_cast<unsigned>(pauseSec));
    }
    status = EApiWDogStop();
    if (status != EAPI_STATUS_SUCCESS) {
        LOGFILE_STDOUT("EApiWDogStop ERROR return:0x%02x\n", status);
        // finished stays false after a failed stop, so runCommand still does the uninitialising
        // and returns this status.
        parseErrorCode(status);
    } else {
        passLine("EApiWDogStop() PASS");
    }
    return status;
}

}  // namespace

// Both watchdog commands close under the name of the stop call.
int watchdogGetCap(int, char **argv)
{
    return runCommand("eapiWatchdog", "EApiWDogStop",
                      [&](bool &) -> uint32_t { return getCap(argv[2]); });
}

int watchdogStart(int, char **argv)
{
    return runCommand("eapiWatchdog", "EApiWDogStop",
                      [&](bool &finished) -> uint32_t { return start(argv, finished); });
}
