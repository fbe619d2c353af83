// One start of a window, for bench_startup: prints the monotonic clock (ns) at the window's first paint,
// and the number of widgets it holds, then quits.
//
// Built twice: the drill window of the program with its real host, sound player included (ZORBLY_DRILL),
// and a bare Qt window holding the same number of plain widgets, linked with Qt Widgets only.
#include "measure.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>

#include <cstdio>

#ifdef ZORBLY_DRILL
#include "drill/form4.h"
#include "platform/qthost.h"
#endif

namespace {

class FirstPaint : public QObject
{
public:
    explicit FirstPaint(QWidget *window)
        : m_window(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched == m_window && !m_done) {
            m_done = true;
            const long long at = measure::monotonicNs();
            std::printf(
                "%lld %lld\n", at, static_cast<long long>(m_window->findChildren<QWidget *>().size()));
            std::fflush(stdout);
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *m_window;
    bool m_done = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
#ifdef ZORBLY_DRILL
    platform::QtHost host;
    platform::setHost(&host);
    auto *window = new Form4;
#else
    // A plain window of the drill window's size with as many widgets, a third each of labels, text
    // boxes and buttons.
    const int widgets = argc > 1 ? std::atoi(argv[1]) : 100;
    auto *window = new QMainWindow;
    auto *client = new QWidget(window);
    window->setCentralWidget(client);
    for (int i = 0; i < widgets - 1; ++i) {
        QWidget *w = nullptr;
        if (i % 3 == 0)
            w = new QLabel(QStringLiteral("Label"), client);
        else if (i % 3 == 1)
            w = new QLineEdit(QStringLiteral("10"), client);
        else
            w = new QPushButton(QStringLiteral("Button"), client);
        w->setGeometry((i % 10) * 60, (i / 10) * 40, 55, 35);
    }
    window->resize(599, 490);
#endif
    FirstPaint firstPaint(window);
    window->show();
    const int result = QApplication::exec();
    delete window;
    return result;
}
