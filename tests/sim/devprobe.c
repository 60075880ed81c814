/* A plain C program that drives the board's devices the way board software
 * does, one operation per word, and prints one result line per operation:
 *
 *   open-i2c N       open /dev/i2c/N, else /dev/i2c-N     -> "open ok" / "open err ERRNO"
 *   slave A | force A   I2C_SLAVE / I2C_SLAVE_FORCE      -> "slave ok" / "slave err ERRNO"
 *   funcs            I2C_FUNCS                            -> "funcs 0x..."
 *   xfer A W R       I2C_RDWR: write W (hex bytes, "-" for a zero-length
 *                    write) to A, then read R bytes (0 = no read message)
 *                                                         -> "xfer N b0 b1 ..." / "xfer err ERRNO"
 *   close            close the bus                        -> "close ok"
 *   loop-xfer N A W R   N times: open, slave, xfer, close; then the number
 *                    of open descriptors before and after -> "fds BEFORE AFTER fails F"
 *   wdt-open | wdt-close | wdt-magic | wdt-ping
 *   wdt-set T | wdt-get | wdt-setpre T | wdt-getpre       -> "wdt ... ok VALUE" / "wdt ... err ERRNO"
 */
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <linux/i2c-dev.h>
#include <linux/i2c.h>
#include <linux/watchdog.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ioctl.h>
#include <unistd.h>

static int bus = -1, wdt = -1;

static int open_bus(int n)
{
    char path[32];
    snprintf(path, sizeof path, "/dev/i2c/%d", n);
    int fd = open(path, O_RDWR);
    if (fd < 0) {
        snprintf(path, sizeof path, "/dev/i2c-%d", n);
        fd = open(path, O_RDWR);
    }
    return fd;
}

static int parse_hex(const char* text, unsigned char* out, int max)
{
    int n = 0;
    if (strcmp(text, "-") == 0)
        return 0;
    while (*text && n < max) {
        unsigned v;
        if (sscanf(text, "%2x", &v) != 1)
            break;
        out[n++] = (unsigned char)v;
        text += 2;
    }
    return n;
}

static int xfer(int fd, int addr, const char* w, int rlen, int quiet)
{
    unsigned char wbuf[64], rbuf[64];
    struct i2c_msg msgs[2];
    struct i2c_rdwr_ioctl_data data = {msgs, 1};
    msgs[0].addr = (unsigned short)addr;
    msgs[0].flags = 0;
    msgs[0].len = (unsigned short)parse_hex(w, wbuf, sizeof wbuf);
    msgs[0].buf = wbuf;
    if (rlen > 0) {
        msgs[1].addr = (unsigned short)addr;
        msgs[1].flags = I2C_M_RD;
        msgs[1].len = (unsigned short)rlen;
        msgs[1].buf = rbuf;
        data.nmsgs = 2;
    }
    int rc = ioctl(fd, I2C_RDWR, &data);
    if (quiet)
        return rc;
    if (rc < 0) {
        printf("xfer err %d\n", errno);
        return rc;
    }
    printf("xfer %d", rc);
    for (int i = 0; i < rlen; ++i)
        printf(" %02x", rbuf[i]);
    printf("\n");
    return rc;
}

static int count_fds(void)
{
    DIR* d = opendir("/proc/self/fd");
    int n = 0;
    if (!d)
        return -1;
    while (readdir(d))
        ++n;
    closedir(d);
    return n - 3; /* ".", ".." and the directory itself */
}

static void wdt_int(const char* name, unsigned long req, int value)
{
    int v = value;
    if (ioctl(wdt, req, &v) < 0)
        printf("%s err %d\n", name, errno);
    else
        printf("%s ok %d\n", name, v);
}

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const char* op = argv[i];
        const char* a1 = i + 1 < argc ? argv[i + 1] : "0";
        if (strcmp(op, "open-i2c") == 0) {
            bus = open_bus(atoi(a1));
            ++i;
            if (bus < 0)
                printf("open err %d\n", errno);
            else
                printf("open ok\n");
        } else if (strcmp(op, "slave") == 0 || strcmp(op, "force") == 0) {
            unsigned long req = op[0] == 's' ? I2C_SLAVE : I2C_SLAVE_FORCE;
            ++i;
            if (ioctl(bus, req, strtol(a1, NULL, 0)) < 0)
                printf("slave err %d\n", errno);
            else
                printf("slave ok\n");
        } else if (strcmp(op, "funcs") == 0) {
            unsigned long f = 0;
            if (ioctl(bus, I2C_FUNCS, &f) < 0)
                printf("funcs err %d\n", errno);
            else
                printf("funcs 0x%lx\n", f);
        } else if (strcmp(op, "xfer") == 0 && i + 3 < argc) {
            xfer(bus, (int)strtol(argv[i + 1], NULL, 0), argv[i + 2], atoi(argv[i + 3]), 0);
            i += 3;
        } else if (strcmp(op, "close") == 0) {
            close(bus);
            bus = -1;
            printf("close ok\n");
        } else if (strcmp(op, "loop-xfer") == 0 && i + 5 < argc) {
            int n = atoi(argv[i + 1]), b = atoi(argv[i + 2]), addr = (int)strtol(argv[i + 3], NULL, 0);
            int before = count_fds(), fails = 0;
            for (int k = 0; k < n; ++k) {
                int fd = open_bus(b);
                if (fd < 0 || ioctl(fd, I2C_SLAVE, addr) < 0 || xfer(fd, addr, argv[i + 4], atoi(argv[i + 5]), 1) < 0)
                    ++fails;
                if (fd >= 0)
                    close(fd);
            }
            printf("fds %d %d fails %d\n", before, count_fds(), fails);
            i += 5;
        } else if (strcmp(op, "wdt-open") == 0) {
            wdt = open("/dev/watchdog", O_WRONLY);
            if (wdt < 0)
                printf("wdt-open err %d\n", errno);
            else
                printf("wdt-open ok\n");
        } else if (strcmp(op, "wdt-magic") == 0) {
            if (write(wdt, "V", 2) < 1)
                printf("wdt-magic err %d\n", errno);
            else
                printf("wdt-magic ok\n");
        } else if (strcmp(op, "wdt-close") == 0) {
            close(wdt);
            wdt = -1;
            printf("wdt-close ok\n");
        } else if (strcmp(op, "wdt-ping") == 0) {
            wdt_int("wdt-ping", WDIOC_KEEPALIVE, 0);
        } else if (strcmp(op, "wdt-set") == 0) {
            wdt_int("wdt-set", WDIOC_SETTIMEOUT, atoi(a1));
            ++i;
        } else if (strcmp(op, "wdt-get") == 0) {
            wdt_int("wdt-get", WDIOC_GETTIMEOUT, -1);
        } else if (strcmp(op, "wdt-setpre") == 0) {
            wdt_int("wdt-setpre", WDIOC_SETPRETIMEOUT, atoi(a1));
            ++i;
        } else if (strcmp(op, "wdt-getpre") == 0) {
            wdt_int("wdt-getpre", WDIOC_GETPRETIMEOUT, -1);
        } else {
            fprintf(stderr, "devprobe: bad operation %s\n", op);
            return 2;
        }
    }
    return 0;
}
