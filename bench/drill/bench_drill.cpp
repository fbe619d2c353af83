// Speed of the drill window's card procedures, and what the idle window costs.
//
//   bench_drill            StartFlash per operation, GenerateDivision at large ranges, idle CPU,
//                          resident memory with the drill window and with the game open
//
// StartFlash runs through the Start button, as a child starts it; the window is not shown, so the
// figures are the handler's own work without painting.
#include "drill/form4.h"
#include "game/form1.h"
#include "measure.h"
#include "platform/qthost.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <cstdio>
#include <map>

namespace {

struct Figures
{
    double median = 0, p99 = 0, worst = 0;
    double cpuMedian = 0, cpuP99 = 0, cpuWorst = 0;
};

Figures clickTimes(Form4 &form, int count)
{
    auto *start = form.findChild<QPushButton *>(QStringLiteral("btnStart"));
    std::vector<double> wall, cpu;
    wall.reserve(std::size_t(count));
    cpu.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        const auto t0 = measure::Clock::now();
        const double c0 = measure::threadCpuMs();
        start->click();
        cpu.push_back(measure::threadCpuMs() - c0);
        wall.push_back(measure::millisecondsSince(t0));
    }
    using measure::percentile;
    return { percentile(wall, 0.5), percentile(wall, 0.99), percentile(wall, 1.0), percentile(cpu, 0.5),
        percentile(cpu, 0.99), percentile(cpu, 1.0) };
}

void select(Form4 &form, const char *option, const char *top, const char *bottom)
{
    form.findChild<QRadioButton *>(QLatin1String(option))->setChecked(true);
    form.findChild<QLineEdit *>(QStringLiteral("txtNumber1"))->setText(QLatin1String(top));
    form.findChild<QLineEdit *>(QStringLiteral("txtNumber2"))->setText(QLatin1String(bottom));
}

// Counts the timer events the application delivers, by receiver, to show what wakes an idle window.
class TimerEventCounter : public QObject
{
public:
    std::map<QString, int> counts;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Timer) {
            const QString name = watched->objectName().isEmpty()
                ? QLatin1String(watched->metaObject()->className())
                : watched->objectName();
            ++counts[name];
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::QtHost host;
    platform::setHost(&host);

    std::printf("StartFlash at ranges 10/10 (10000 cards each, ms; wall clock, then thread CPU time)\n");
    std::printf("  %-16s %10s %10s %10s   %10s %10s %10s\n", "operation", "median", "p99", "worst", "cpu med",
        "cpu p99", "cpu worst");
    {
        Form4 form;
        const std::pair<const char *, const char *> operations[] = {
            { "Addition", "rbtnAddition" },
            { "Subtraction", "rbtnSubtraction" },
            { "Multiplication", "rbtnMultiplication" },
            { "Division", "rbtnDivision" },
        };
        for (const auto &[name, option] : operations) {
            select(form, option, "10", "10");
            const Figures f = clickTimes(form, 10000);
            std::printf("  %-16s %10.4f %10.4f %10.4f   %10.4f %10.4f %10.4f\n", name, f.median, f.p99,
                f.worst, f.cpuMedian, f.cpuP99, f.cpuWorst);
        }
    }

    std::printf(
        "\nGenerateDivision through StartFlash (1000 cards each, ms; wall clock, then thread CPU time)\n");
    std::printf("  %-22s %10s %10s   %10s %10s\n", "ranges", "median", "worst", "cpu med", "cpu worst");
    {
        Form4 form;
        // The last two give few cards: after 5,000 digit-tail draws without one, a card is drawn directly
        // from the pairs of fractions that make one (the first such card also counts the tails).
        const std::pair<const char *, const char *> ranges[] = { { "12", "12" }, { "100", "100" },
            { "1000", "12" }, { "32767", "12" }, { "      9", "1.0" }, { "00032767", "12" } };
        for (const auto &[top, bottom] : ranges) {
            select(form, "rbtnDivision", top, bottom);
            const Figures f = clickTimes(form, 1000);
            const QString name
                = QStringLiteral("\"%1\"/\"%2\"").arg(QLatin1String(top), QLatin1String(bottom));
            std::printf("  %-22s %10.4f %10.4f   %10.4f %10.4f\n", qPrintable(name), f.median, f.worst,
                f.cpuMedian, f.cpuWorst);
        }
    }

    // The idle window: shown, nothing touched, for ten seconds of the real event loop.
    {
        auto *form = new Form4;
        form->show();
        TimerEventCounter counter;
        app.installEventFilter(&counter);
        QApplication::processEvents();
        constexpr int idleMs = 10'000;
        const double cpu0 = measure::cpuMilliseconds();
        QTimer::singleShot(idleMs, &app, &QCoreApplication::quit);
        QApplication::exec();
        const double cpu = measure::cpuMilliseconds() - cpu0;
        std::printf("\nIdle drill window for %d s: CPU %.2f%% of one core; timer events by receiver:\n",
            idleMs / 1000, 100.0 * cpu / idleMs);
        for (const auto &[receiver, count] : counter.counts)
            std::printf("  %-28s %d\n", qPrintable(receiver), count);
        app.removeEventFilter(&counter);

        // Resident memory with the drill window shown, then with the game window open beside it.
        const long drillKiB = measure::residentKiB();
        Form1::open();
        QTimer::singleShot(1000, &app, &QCoreApplication::quit);
        QApplication::exec();
        const long gameKiB = measure::residentKiB();
        std::printf("\nResident memory: drill window %ld KiB, with the game window open %ld KiB\n", drillKiB,
            gameKiB);
        if (Form1 *game = Form1::current())
            game->close();
        delete form;
    }
    platform::setHost(nullptr);
    return 0;
}
