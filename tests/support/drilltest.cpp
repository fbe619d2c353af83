/*
 * Implements Drill, a harness that drives the drill window Form4 in tests. The constructor takes
 * ownership of the fake host and creates a fresh Form4. The destructor deletes that window and
 * closes the game and help windows. The remaining methods find controls by object name through
 * windowtest and operate them with QTest mouse and key events, failing the test when a hidden
 * button is pressed or a click does not select an option.
 */
#include "drilltest.h"

#include "forcedstate.h"

#include <QRadioButton>

namespace drilltest {

// m_host is declared before host, so it is initialised first, and host can bind to the object it
// owns.
Drill::Drill(std::unique_ptr<FakeHost> fakeHost)
    : m_host(std::move(fakeHost))
    , host(*m_host)
{
    Module1::RightCount = 0; // as at program start
    form = new Form4;
}

Drill::~Drill()
{
    // form is a QPointer, so it is null if the window deleted itself, and deleting null does
    // nothing.
    delete form.data();
    closeOtherWindows();
}

bool Drill::show()
{
    form->show();
    return QTest::qWaitForWindowExposed(form);
}

QString Drill::text(const char *name) { return windowtest::text(form, name); }

bool Drill::hidden(const char *name) { return windowtest::hidden(form, name); }

bool Drill::timerOn(const char *name)
{
    auto *timer = control<QTimer>(name);
    return timer && timer->isActive();
}

void Drill::press(const char *name)
{
    auto *button = control<QPushButton>(name);
    if (!button)
        return;
    // qFail records the failure, and the early return means the hidden button is never clicked.
    if (button->isHidden()) {
        QTest::qFail(
            qPrintable(QStringLiteral("%1 is hidden and cannot be clicked").arg(QLatin1String(name))),
            __FILE__, __LINE__);
        return;
    }
    QTest::mouseClick(button, Qt::LeftButton);
}

void Drill::select(const char *operation)
{
    auto *option = control<QRadioButton>(operation);
    if (!option)
        return;
    QTest::mouseClick(option, Qt::LeftButton);
    // A click on a radio button that leaves it unchecked fails the test.
    if (!option->isChecked())
        QTest::qFail(qPrintable(QStringLiteral("%1 not selected by a click").arg(QLatin1String(operation))),
            __FILE__, __LINE__);
}

void Drill::start(const char *operation, const QString &top, const QString &bottom, const QString &countdown)
{
    // The operation and all three boxes are set before Start is pressed, so Start reads the new
    // values.
    select(operation);
    windowtest::setText(form, "txtNumber1", top);
    windowtest::setText(form, "txtNumber2", bottom);
    windowtest::setText(form, "txtCountDown", countdown);
    press("btnStart");
}

void Drill::showCard(std::int16_t top, std::int16_t bottom) { forced::card(form, top, bottom); }

void Drill::type(const QString &keys)
{
    if (auto *box = control<QLineEdit>("txtAnswer"))
        QTest::keyClicks(box, keys);
}

void Drill::submit(const QString &way)
{
    // Only the exact enterKey text means the key; any other text is treated as a button name.
    if (way == enterKey) {
        if (auto *box = control<QLineEdit>("txtAnswer"))
            QTest::keyClick(box, Qt::Key_Return);
    } else {
        press(qPrintable(way));
    }
}

} // namespace drilltest
