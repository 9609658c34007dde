#pragma once

// What the whole-process benches share: a store that keeps their games out of the player's
// saved game, the CPU time of this process and of the X server that
// draws its windows, the peak memory, and the spread of a figure over several rounds.
//
// The X server is the one at the other end of this program's own connection (asked of the
// socket itself), or the process named by VERDAL_XSERVER_PID. Its time is read from the
// scheduler's nanosecond count of every thread (/proc/<pid>/task/*/schedstat); where that is
// missing, from utime + stime in /proc/<pid>/stat, which counts in 10 ms ticks only. Give each
// bench an X server of its own: the server's time is whatever it did for anyone.

#include "services/SettingsStore.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QString>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace bench {

// Keeps the bench's game out of the player's saved game.
class NullStore final : public services::SettingsStore {
public:
    std::optional<QString> read(const QString&) override { return std::nullopt; }
    void write(const QString&, const QString&) override {}
    services::SyncResult sync() override { return services::SyncResult::Written; }
    QString location() const override { return QStringLiteral("nowhere"); }
};

// Each round runs as a child process of the bench itself, started as `--child=KIND SECONDS`.
struct ChildRound {
    std::string kind;
    int seconds = 5;
};
inline std::optional<ChildRound> childRound(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--child=", 8) != 0)
            continue;
        const int seconds = i + 1 < argc ? std::atoi(argv[i + 1]) : 5;
        return ChildRound{argv[i] + 8, seconds > 0 ? seconds : 5};
    }
    return std::nullopt;
}

// CPU seconds this process has used, every thread, user and system.
inline double ownCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The X server's process id, or 0 when it cannot be told (not on X, or a server over TCP).
inline pid_t xServerPid() {
    const QByteArray given = qgetenv("VERDAL_XSERVER_PID");
    if (!given.isEmpty())
        return static_cast<pid_t>(given.toLong());
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return 0;
    ucred peer{};
    socklen_t size = sizeof peer;
    if (getsockopt(xcb_get_file_descriptor(x11->connection()), SOL_SOCKET, SO_PEERCRED, &peer,
                   &size) != 0)
        return 0;
    return peer.pid;
}

// CPU seconds process `pid` has used, or a negative number if it cannot be read.
inline double processCpuSeconds(pid_t pid) {
    if (pid <= 0)
        return -1;
    const QString base = QStringLiteral("/proc/%1").arg(pid);
    const QStringList tasks =
        QDir(base + QStringLiteral("/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    double nanoseconds = 0;
    bool read = false;
    for (const QString& task : tasks) {
        QFile file(base + QStringLiteral("/task/") + task + QStringLiteral("/schedstat"));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        bool ok = false;
        const double ns = file.readAll().split(' ').value(0).toDouble(&ok);
        if (ok) {
            nanoseconds += ns;
            read = true;
        }
    }
    if (read)
        return nanoseconds / 1e9;
    QFile stat(base + QStringLiteral("/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    // The fields after the command name, which may itself hold blanks: utime and stime are the
    // 12th and 13th of them.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    return (fields[11].toDouble() + fields[12].toDouble()) /
           static_cast<double>(sysconf(_SC_CLK_TCK));
}

// A line of /proc/self/status in kB (VmHWM: the peak resident memory so far; VmRSS: now).
inline long statusKb(const char* key) {
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(key) + ':';
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLong();
    return -1;
}

struct Spread {
    double min = 0, median = 0, max = 0;
};

inline Spread spreadOf(std::vector<double> v) {
    if (v.empty())
        return {};
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    const double median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    return {v.front(), median, v.back()};
}

inline void printSpread(const char* what, const std::vector<double>& v, const char* unit) {
    const Spread s = spreadOf(v);
    std::printf("  %-38s min %6.2f%s  median %6.2f%s  max %6.2f%s\n", what, s.min, unit, s.median,
                unit, s.max, unit);
}

} // namespace bench
