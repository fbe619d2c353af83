#pragma once

#include "drill/form4.h"
#include "fakehost.h"
#include "forcedstate.h"
#include "game/form1.h"
#include "help/form2zfc.h"
#include "messageboxwatcher.h"
#include "module1/module1.h"
#include "windowtest.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <cstdint>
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

/// A test's drill window: loaded as at program start with the program-wide right counter at 0, on a fake
/// host (program folder "/opt/zorbly") and with a watcher that records and closes message boxes, driven
/// through its controls as a child would. Deleting it deletes the window and closes the game and help
/// windows left open. Seeds, flags and host settings a load should see are set before it is made.
class Drill
{
    std::unique_ptr<FakeHost> m_host;

public:
    /// Loads the window on `fakeHost`; the window is not shown.
    explicit Drill(std::unique_ptr<FakeHost> fakeHost = std::make_unique<FakeHost>());
    ~Drill();
    Drill(const Drill &) = delete;
    Drill &operator=(const Drill &) = delete;

    FakeHost &host;
    MessageBoxWatcher boxes; // a box shown by mistake is recorded and closed, never left waiting
    QPointer<Form4> form; // the window may delete itself, at File > Exit

    /// Shows the window; false when it was not shown.
    bool show();

    template <typename T = QWidget> T *control(const char *name) { return windowtest::child<T>(form, name); }

    QString text(const char *name);
    bool hidden(const char *name);
    bool timerOn(const char *name);

    /// Clicks the button `name`; a button that is hidden cannot be clicked, so that fails the test.
    void press(const char *name);
    /// Selects the operation of the option button `operation`, writes the two ranges and the countdown,
    /// and presses Start. A countdown of "0" keeps Timer3 off, so no tick comes while a test waits.
    void start(const char *operation, const QString &top = QStringLiteral("10"),
        const QString &bottom = QStringLiteral("10"), const QString &countdown = QStringLiteral("0"));
    /// Selects the operation of the option button `operation` without drawing a card.
    void select(const char *operation);
    /// Puts the card `top` over `bottom` on display, as if it had been drawn.
    void showCard(std::int16_t top, std::int16_t bottom);
    /// Types `keys` into the answer box.
    void type(const QString &keys);
    /// Submits the answer box by `way`: "Enter key" (pressed in the answer box) or the name of one of
    /// the submit buttons btnEnter, btnNext, btnStartNext.
    void submit(const QString &way);
};

/// The Enter key pressed in the answer box, as `Drill::submit` takes it; the submit buttons go by name.
inline const QString enterKey = QStringLiteral("Enter key");

} // namespace drilltest
