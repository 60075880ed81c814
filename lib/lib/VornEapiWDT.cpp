// Board-support layer of the watchdog: owns the /dev/watchdog descriptor,
// converts milliseconds into the device's whole seconds and drives the
// watchdog ioctls.
#include "VornEApiWDT.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <linux/watchdog.h>

#include "DbgChk.h"

namespace {

// The device timeout while the pretimeout is set: the largest the board takes.
constexpr int kSafeTimeoutSec = 127;

// One ioctl of the start sequence; on failure traces `failLine` with the
// result and errno.
bool startIoctl(unsigned long request, int *value, const char *failLine)
{
    // The value is passed by address because the driver may write back through it: a set request
    // can return the timeout actually in force.
    int ret = ioctl(wdogDescriptor, request, value);
    if (ret < 0) {
        // failLine is used as the format, so each text passed in must have two %d, the first for
        // the result and the second for errno.
        LOGFILE(failLine, ret, errno);
        return false;
    }
    return true;
}

}  // namespace

extern "C" {

// A record kept by this layer, not a query of the device. It becomes enabled at the very end of a
// successful start and disabled at the end of a successful stop; a failed stop leaves it as it
// was.
VORN_WATCH_DOG_STATUS VornWatchdogState = VORN_WATCHDOG_DISABLED;
// Holds -1 while no device is open. The start sequence, the trigger and the stop all work on this
// one descriptor.
int wdogDescriptor = -1;

VORN_WATCH_DOG_STATUS VornWDogGetStatus(void)
{
    TRACE("\n");
    return VornWatchdogState;
}

// Each pointer may be null, in which case that limit is skipped. The limits are constants, so the
// device need not be open.
VornWdtStatus_t VornWDogGetCap(uint32_t *pMaxDelay, uint32_t *pMaxEventTimeout, uint32_t *pMaxResetTimeout)
{
    TRACE("\n");
    if (pMaxDelay != NULL)
        *pMaxDelay = VORN_WDT_MAX_DELAY;
    if (pMaxEventTimeout != NULL)
        *pMaxEventTimeout = VORN_WDT_MAX_EVENT_TIMEOUT;
    if (pMaxResetTimeout != NULL)
        *pMaxResetTimeout = VORN_WDT_MAX_RESET_TIMEOUT;
    return EAPI_STATUS_SUCCESS;
}

VornWdtStatus_t VornWDogStartWatchDogService(uint32_t Delay, uint32_t ResetTimeout)
{
    TRACE(" Delay:%d, ResetTimeout:%d\n", Delay, ResetTimeout);
    return EAPI_STATUS_UNSUPPORTED;
}

// Start sequence: check the timeouts, open the device, raise the timeout, set the pretimeout, then
// set the wanted timeout and verify it. Delay is traced and has no other effect.
VornWdtStatus_t VornWDogStart(uint32_t Delay, uint32_t EventTimeout, uint32_t ResetTimeout)
{
    TRACE(" Delay:%d, EventTimeout:%d, ResetTimeout:%d\n", Delay, EventTimeout,
          ResetTimeout);
    // The event has to come before the reset, so equal values are refused too. The check runs
    // before the device is opened, so a bad call cannot arm anything.
    if (EventTimeout >= ResetTimeout) {
        TRACE(" ERROR on parameter, event:%d, reset:%d\n", EventTimeout, ResetTimeout);
        return EAPI_STATUS_INVALID_PARAMETER;
    }
    int ResetTimeoutSec;
    // Integer division would turn anything below a second into 0, so such values are raised to 1.
    // Other values are cut down: 1999 ms gives 1 s and 2500 ms gives 2 s.
    if (ResetTimeout <= 999) {
        ResetTimeoutSec = 1;
        TRACE(" change reset timeout from %d ms. to 1000 ms.\n", ResetTimeout);
    } else {
        ResetTimeoutSec = static_cast<int>(ResetTimeout / 1000);
    }

    // A descriptor left open by an earlier failed stop stays recorded until
    // the device opens again.
    int fd = open(VORN_WDT_DEVICE, O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        TRACE(" Error to oepn /dev/watchdog with errno:%d\n", errno);
        return EAPI_STATUS_ERROR;
    }
    // Recorded before the first ioctl because startIoctl and the cleanup through VornWDogStop both
    // read the global.
    wdogDescriptor = fd;

    bool ok = false;
    // A block that runs once, so that break leads from each failing step to the common cleanup
    // below.
    do {
        // The Linux watchdog core refuses a pretimeout that is not below the current timeout.
        // Raising the timeout first keeps a short one left in the device from blocking the
        // pretimeout; the wanted value follows afterwards.
        int timeout = kSafeTimeoutSec;
        TRACE(" Set reset timeout value=%d seconds\n", timeout);
        if (!startIoctl(WDIOC_SETTIMEOUT, &timeout,
                        "vornWDogStart() Setting reset timeout failed, ret:%d with errno:%d\n"))
            break;
        // Cut down to whole seconds: 2500 ms gives 2, and anything below 1000 ms gives 0, which
        // switches the pretimeout off.
        int EventTimeoutSec = static_cast<int>(EventTimeout / 1000);
        TRACE(" Set event timeout value=%d seconds\n", EventTimeoutSec);
        if (!startIoctl(WDIOC_SETPRETIMEOUT, &EventTimeoutSec,
                        "vornWDogStart() Setting event timeout failed, ret:%d with errno:%d\n"))
            break;
        if (!startIoctl(WDIOC_GETPRETIMEOUT, &EventTimeoutSec,
                        "vornWDogStart() Getting event timeout failed, ret:%d with errno:%d\n"))
            break;
        TRACE(" Get event timeout value=%d seconds\n", EventTimeoutSec);
        timeout = ResetTimeoutSec;
        TRACE(" Set reset timeout value=%d seconds\n", timeout);
        if (!startIoctl(WDIOC_SETTIMEOUT, &timeout,
                        "vornWDogStart() Setting reset timeout failed, ret:%d with errno:%d\n"))
            break;
        if (!startIoctl(WDIOC_GETTIMEOUT, &timeout,
                        "vornWDogStart() Getting ResetTimeoutSec failed, ret:%d with errno:%d\n"))
            break;
        // The driver may settle on another timeout than the one asked for. ResetTimeoutSec still
        // holds the request, as the ioctls write to timeout, and a difference counts as a failed
        // start.
        if (timeout != ResetTimeoutSec) {
            LOGFILE("Requested ResetTimeoutSec cannot be set. Set to %d sec.\n", timeout);
            break;
        }
        TRACE(" Get reset timeout value=%d seconds\n", timeout);
        ok = true;
    } while (false);

    if (!ok) {
        // Opening a Linux watchdog device normally arms it, so a failed start goes through the
        // full stop and not a bare close. The outcome of the stop is not passed on; the caller
        // gets EAPI_STATUS_ERROR either way.
        VornWDogStop();
        return EAPI_STATUS_ERROR;
    }
    VornWatchdogState = VORN_WATCHDOG_ENABLED;
    return EAPI_STATUS_SUCCESS;
}

// Restarts the device's countdown and must be called again within the reset timeout.
// VornWatchdogState is not consulted: before a start the descriptor is -1, the ioctl fails and the
// caller gets an error.
VornWdtStatus_t VornWDogTrigger(void)
{
    TRACE("\n");
    int dummy = 0;
    if (ioctl(wdogDescriptor, WDIOC_KEEPALIVE, &dummy) < 0) {
        LOGFILE("VornWDogTrigger() Trigger Watchdog failed.\n");  // capital letter kept
        return EAPI_STATUS_ERROR;
    }
    return EAPI_STATUS_SUCCESS;
}

VornWdtStatus_t VornWDogStop(void)
{
    TRACE("\n");
    // Magic close: the driver disarms the watchdog when the device closes.
    static const char kMagicClose[2] = {'V', '\0'};
    // The descriptor is tested first, so nothing is written when no device is open. One byte
    // written is enough, since the 'V' comes first.
    if (wdogDescriptor < 0 || write(wdogDescriptor, kMagicClose, sizeof kMagicClose) < 1) {
        LOGFILE("Stop Watchdog failed.\n");
        return EAPI_STATUS_ERROR;
    }
    int pretimeout = 0;
    if (ioctl(wdogDescriptor, WDIOC_SETPRETIMEOUT, &pretimeout) < 0) {
        LOGFILE("vornWDogStart() Setting event timeout failed.\n");  // under the start's name
        return EAPI_STATUS_ERROR;
    }
    // State and descriptor change after both device steps have succeeded. An earlier return leaves
    // the descriptor open and recorded, so the stop can be called again.
    VornWatchdogState = VORN_WATCHDOG_DISABLED;
    close(wdogDescriptor);
    // Once closed, the number can be reused for another file, and a later trigger or stop must not
    // reach that file.
    wdogDescriptor = -1;
    return EAPI_STATUS_SUCCESS;
}

}  // extern "C"
