#pragma once

#include "drill/form4.h"
#include "fakehost.h"
#include "game/form1.h"
#include "help/form2zfc.h"
#include "messageboxwatcher.h"
#include "sound/module1.h"
#include "windowtest.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <memory>

// Playing the drill window in a test: answering cards, reading its whole visible state at once, and
// leaving no other window behind.
namespace drilltest {

/// Types an answer to the card on display after the blank the card leaves in the answer box, the right
/// one or one more than it, and presses "Enter".
inline void answer(Form4 *form, bool right)
{
    auto *box = windowtest::child<QLineEdit>(form, "txtAnswer");
    if (!box)
        return;
    QTest::keyClicks(box, QString::number(form->CorrectAnswer + (right ? 0 : 1)));
    windowtest::click(form, "btnEnter");
}

/// Whether the countdown timer is on.
inline bool countdownRunning(Form4 *form)
{
    auto *timer = windowtest::child<QTimer>(form, "Timer3");
    return timer && timer->isActive();
}

/// Deletes the windows that closed themselves; Qt does so once control is back in the event loop.
inline void deleteClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

/// Closes the game and help windows a test left open.
inline void closeOtherWindows()
{
    if (Form1 *game = Form1::current())
        game->close();
    if (Form2ZFC *help = Form2ZFC::current())
        help->close();
    deleteClosedWindows();
}

/// What the child can see of the drill, and the state behind it, one "name=value" line each, sorted:
/// two snapshots compared show every change a handler made.
inline QStringList snapshot(Form4 *form)
{
    QStringList lines;
    const auto number = [&](const char *name, int value) {
        lines << QStringLiteral("%1=%2").arg(QLatin1String(name)).arg(value);
    };
    number("CardSoundOption", form->CardSoundOption);
    number("MessageOption", form->MessageOption);
    number("RewardGameOption", form->RewardGameOption);
    number("GameSoundOption", Module1::GameSoundOption);
    number("GameSpeedOption", Module1::GameSpeedOption);
    number("RightCount", Module1::RightCount);
    number("WrongCount", form->WrongCount);
    number("TopNumber", form->TopNumber);
    number("BottomNumber", form->BottomNumber);
    const auto either
        = [](bool yes, const char *ifYes, const char *ifNo) { return QLatin1String(yes ? ifYes : ifNo); };
    lines << QStringLiteral("Timer3=") + either(countdownRunning(form), "on", "off");

    for (const char *name : { "txtCountDown", "txtNumber1", "txtNumber2", "txtlblRight", "txtlblWrong",
             "txtAnswer", "txtOperator", "txtlblNumber1", "txtlblNumber2", "txtlblAnswerMessage" })
        lines << QStringLiteral("text:%1=%2").arg(QLatin1String(name), windowtest::text(form, name));
    for (const char *name : { "txtCountDown", "lblCountDownText", "btnStart", "btnStartNext", "btnPause",
             "btnPlay", "btnFlip", "btnBack", "btnNext", "btnCalcFlip", "btnCalcBack", "txtAnswer",
             "txtlblBackAnswer", "lblPreviousCardTitle", "btnShowPreviousCard", "btnHidePreviousCard",
             "PictureBox1", "PictureBox2", "txtlblAnswerMessage" })
        lines << QStringLiteral("%1=%2").arg(
            QLatin1String(name), either(windowtest::hidden(form, name), "hidden", "shown"));

    lines << QStringLiteral("drill=") + either(form->isVisible(), "open", "closed");
    lines << QStringLiteral("help=")
            + either(Form2ZFC::current() && Form2ZFC::current()->isVisible(), "open", "closed");
    lines << QStringLiteral("game=")
            + either(Form1::current() && Form1::current()->isVisible(), "open", "closed");
    lines.sort();
    return lines;
}

/// `before` with each "name=value" of `changes` put in place of the line of that name.
inline QStringList changed(QStringList before, const QStringList &changes)
{
    for (const QString &change : changes) {
        const QString key = change.section(QLatin1Char('='), 0, 0) + QLatin1Char('=');
        bool found = false;
        for (QString &line : before) {
            if (line.startsWith(key)) {
                line = change;
                found = true;
            }
        }
        if (!found)
            before << change;
    }
    before.sort();
    return before;
}

/// A test's drill window, open as at program start, with a fake host and a watcher that closes message
/// boxes: openDrill() in init(), closeDrill() in cleanup(), which also closes the windows left open.
class DrillFixture
{
protected:
    /// Opens the window; false when it was not shown.
    bool openDrill()
    {
        m_host = std::make_unique<FakeHost>();
        m_boxes = std::make_unique<MessageBoxWatcher>();
        Module1::RightCount = 0; // as at program start
        m_form = new Form4;
        m_form->show();
        return QTest::qWaitForWindowExposed(m_form);
    }

    void closeDrill()
    {
        delete m_form.data();
        closeOtherWindows();
        m_boxes.reset();
        m_host.reset();
    }

    std::unique_ptr<FakeHost> m_host;
    std::unique_ptr<MessageBoxWatcher> m_boxes;
    QPointer<Form4> m_form; // the window may delete itself, at File > Exit
};

} // namespace drilltest
