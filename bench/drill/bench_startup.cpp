// Start-up of the drill window against a bare Qt window with as many widgets: each program is started
// afresh `runs` times, and the time from starting the process to the window's first paint is taken.
//
//   bench_startup [runs]      (default 20; QT_QPA_PLATFORM defaults to offscreen)
#include "measure.h"

#include <QCoreApplication>
#include <QProcess>

#include <cstdio>

namespace {

struct Start
{
    double ms = -1;
    long long widgets = 0;
};

Start startOnce(const QString &program, const QStringList &arguments)
{
    QProcess child;
    const long long before = measure::monotonicNs();
    child.start(program, arguments);
    if (!child.waitForFinished(30'000))
        return {};
    long long paintedAt = 0, widgets = 0;
    if (std::sscanf(child.readAllStandardOutput().constData(), "%lld %lld", &paintedAt, &widgets) != 2)
        return {};
    return { double(paintedAt - before) / 1e6, widgets };
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const QString folder = QCoreApplication::applicationDirPath();

    const Start probe = startOnce(folder + QStringLiteral("/startup_child_drill"), {});
    if (probe.ms < 0) {
        std::fprintf(stderr, "the drill window did not start\n");
        return 1;
    }
    const QStringList widgetCount { QString::number(probe.widgets) };

    std::vector<double> drill, bare;
    for (int i = 0; i < runs; ++i) {
        drill.push_back(startOnce(folder + QStringLiteral("/startup_child_drill"), {}).ms);
        bare.push_back(startOnce(folder + QStringLiteral("/startup_child_bare"), widgetCount).ms);
    }
    const double drillMs = measure::percentile(drill, 0.5);
    const double bareMs = measure::percentile(bare, 0.5);
    std::printf("Start-up to first paint, median of %d starts (%s, %lld widgets)\n", runs,
        qPrintable(qEnvironmentVariable("QT_QPA_PLATFORM")), probe.widgets);
    std::printf("  bare Qt window                   %8.1f ms\n", bareMs);
    std::printf("  drill window                     %8.1f ms\n", drillMs);
    std::printf("  ratio drill / bare               %8.2fx  (target at most 1.2x)\n", drillMs / bareMs);
    return 0;
}
