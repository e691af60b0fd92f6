// For the start-up benchmark: when the first widget is about to paint, writes to standard output
// the time since the moment the benchmark gave in QUORVIN_SPAWNED_NS (CLOCK_MONOTONIC, in ns)
// and the resident memory, "MS KIB", then ends the process.
#pragma once

#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

class FirstPaintReport : public QObject {
public:
    static void Install() { QCoreApplication::instance()->installEventFilter(new FirstPaintReport); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) report();
        return QObject::eventFilter(watched, event);
    }

private:
    static void report() {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        const char* spawned = std::getenv("QUORVIN_SPAWNED_NS");
        const double since = static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec) -
                             (spawned ? std::strtod(spawned, nullptr) : 0.0);
        long residentKib = 0;
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);) {
            if (line.rfind("VmRSS:", 0) == 0) residentKib = std::strtol(line.c_str() + 6, nullptr, 10);
        }
        std::printf("%.3f %ld\n", since / 1e6, residentKib);
        std::fflush(stdout);
        _exit(0);
    }
};
