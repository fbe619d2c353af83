/*
 * Drives a Form4 drill window in tests the way a child would, by finding each control by name
 * through windowtest and clicking or typing into it with QTest. When control() finds nothing, each
 * helper returns without acting. press() and select() add their own test failures for clicks that
 * a child could not make or that do not take effect. showCard() sets both the window's card fields
 * and the two card labels, so the two always agree.
 */
#include "drill.h"

#include "platform/vbnumber.h"
#include "sound/module1.h"
#include "windowtest.h"

#include <QRadioButton>
#include <QTest>

// RightCount is a program-wide counter, so each new drill starts it at 0 rather than carrying over
// a count from an earlier test.
Drill::Drill() { Module1::RightCount = 0; }

QString Drill::text(const char *name) { return windowtest::text(&window, name); }

bool Drill::hidden(const char *name) { return windowtest::hidden(&window, name); }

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
    // A hidden button is reported as a test failure instead of being clicked, since a child could
    // never reach it.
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
    // The click must leave the option checked; if it does not, the test fails here rather than
    // going on with the wrong operation.
    if (!option->isChecked())
        QTest::qFail(qPrintable(QStringLiteral("%1 not selected by a click").arg(QLatin1String(operation))),
            __FILE__, __LINE__);
}

void Drill::start(const char *operation, const QString &top, const QString &bottom, const QString &countdown)
{
    select(operation);
    windowtest::setText(&window, "txtNumber1", top);
    windowtest::setText(&window, "txtNumber2", bottom);
    windowtest::setText(&window, "txtCountDown", countdown);
    press("btnStart");
}

void Drill::showCard(std::int16_t top, std::int16_t bottom)
{
    // The labels get their text from vb::numberText, so the displayed card matches TopNumber and
    // BottomNumber.
    window.TopNumber = top;
    window.BottomNumber = bottom;
    windowtest::setText(&window, "txtlblNumber1", vb::numberText(top));
    windowtest::setText(&window, "txtlblNumber2", vb::numberText(bottom));
}

void Drill::type(const QString &keys)
{
    if (auto *box = control<QLineEdit>("txtAnswer"))
        QTest::keyClicks(box, keys);
}

void Drill::submit(const QString &way)
{
    // Only the exact enterKey text means the Enter key; any other value is taken as a button name.
    if (way == enterKey) {
        if (auto *box = control<QLineEdit>("txtAnswer"))
            QTest::keyClick(box, Qt::Key_Return);
    } else {
        press(qPrintable(way));
    }
}
