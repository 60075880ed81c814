// vorn metrics: the parts of vorn status in the Prometheus text format, on
// standard output or, for node_exporter's textfile collector, as
// DIR/vornapi.prom (a new file beside it, renamed over it: a scrape never
// reads half a file).
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "collect.h"
#include "render.h"

namespace vorncli {

namespace {

constexpr char kTextfileName[] = "vornapi.prom";

bool writeAll(int fd, const std::string &text)
{
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Writes `text` as DIR/vornapi.prom, mode 0644 whatever the umask: a new
// file in DIR (a name the textfile collector skips: it reads *.prom only),
// written, synced and renamed over the old one. An empty string, or why not.
std::string writeTextfile(const std::string &dir, const std::string &text)
{
    std::string target = dir + "/" + kTextfileName;
    std::string temp = dir + "/." + kTextfileName + ".XXXXXX";
    int fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return "cannot make a file in " + dir + ": " + strerror(errno);
    bool ok = writeAll(fd, text) && fchmod(fd, 0644) == 0 && fsync(fd) == 0;
    int err = errno;
    if (close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && rename(temp.c_str(), target.c_str()) == 0)
        return std::string();
    if (ok)
        err = errno;
    unlink(temp.c_str());
    return "cannot write " + target + ": " + strerror(err);
}

int metrics(Invocation &inv)
{
    if (inv.ctx.opt.json)
        inv.bad("the metrics are in the Prometheus text format: --json does not apply");
    bool toFile = inv.has("--textfile");
    std::string dir = inv.text("--textfile");
    if (toFile) {
        struct stat st;
        if (dir.empty())
            inv.bad("--textfile: give the textfile collector's folder");
        // Checked before the board is read: a wrong folder fails at once.
        if (stat(dir.c_str(), &st) != 0) {
            fprintf(stderr, "vorn: metrics: %s: %s\n", dir.c_str(), strerror(errno));
            return kExitFailed;
        }
        if (!S_ISDIR(st.st_mode)) {
            fprintf(stderr, "vorn: metrics: %s is not a folder\n", dir.c_str());
            return kExitFailed;
        }
    }
    std::vector<double> seconds;
    Document doc = collectParts(inv.ctx.lib, {}, &seconds);
    std::string text = metricsText(doc, seconds);
    // A part that failed is in the metrics (vornapi_up, vornapi_part_failed):
    // the exit status says whether the metrics were written.
    if (!toFile) {
        bool ok = fwrite(text.data(), 1, text.size(), stdout) == text.size();
        ok = fflush(stdout) == 0 && ok;
        if (!ok) {
            fprintf(stderr, "vorn: metrics: cannot write to standard output: %s\n", strerror(errno));
            return kExitFailed;
        }
        return kExitOk;
    }
    std::string error = writeTextfile(dir, text);
    if (!error.empty()) {
        fprintf(stderr, "vorn: metrics: %s\n", error.c_str());
        return kExitFailed;
    }
    return kExitOk;
}

}  // namespace

void metricsRows(std::vector<Row> &rows)
{
    rows.push_back({{"metrics"},
                    "Print every part of the board in the Prometheus text format, or write it for node_exporter's "
                    "textfile collector; a part that fails sets its collector's vornapi_up to 0",
                    {{"--textfile", "DIR",
                      "Write DIR/vornapi.prom (replaced whole, mode 0644) instead of printing; "
                      "Debian's node_exporter reads /var/lib/prometheus/node-exporter"}},
                    metrics});
}

}  // namespace vorncli
