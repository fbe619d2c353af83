// The timed game of the drill window: the countdown and its end, and Start, Stop, Pause, Play, New Game
// and Clear.
#include "drill/form4.h"
#include "drilltest.h"
#include "fakehost.h"
#include "game/form1.h"
#include "logic/cards.h"
#include "logic/vbnumber.h"
#include "messageboxwatcher.h"
#include "module1/module1.h"
#include "windowtest.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace windowtest;
using drilltest::answer;
using drilltest::countdownRunning;

namespace {

// The exact text of the second box shown when a timed game ends with every answer right while the
// reward game is on. It is compared whole, so any change to the window's wording breaks
// endAllRightResetsDrillAndOpensGame.
const QString congratulations = QStringLiteral(
    "Congratulations, you got them all right so you get to play Vortalon.  Use the 'left' and 'right' arrow "
    "keys on your keyboard to move left and right and use the 'up' arrow key on your keyboard to shoot, you "
    "have 10 shots to see how many times you can hit the enemy spaceship, Good Luck! You can disable the "
    "Vortalon Game under the 'Game' menu.");

/// What the end of a timed game showed, seen while one of its boxes was open.
struct SeenAtBox
{
    // Whether Timer3 was running at the moment the box opened; false means the countdown was
    // stopped before the box was shown.
    bool countdownRunning = false;
    // The text of txtCountDown as the box opened, kept as text so that "0" and "30" can be told
    // apart exactly.
    QString countdown;
    // Module1::RightCount at that moment, showing whether the drill had been cleared before this
    // box.
    int rightCount = 0;
    // True when lblPreviousCardTitle was not hidden, that is, the previous-card panel was still on
    // screen.
    bool panelShown = false;
    // Whether Form1::current() returned a window, which tells whether the reward game had already
    // opened under this box.
    bool gameOpen = false;
};

} // namespace

// Each data slot fills the table for the test slot of the same name, and Qt Test runs that test
// once per row. Qt Test also calls init before and cleanup after each row, so every row starts
// with a newly built drill window, its counters and an empty list of seen message boxes.
class TestCountdown : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    // The first row reads "30" and runs; the empty, "0" and "abc" rows all read as zero and must
    // leave the timer stopped.
    void startRunsCountdownUnlessItReadsZero_data();
    void startRunsCountdownUnlessItReadsZero();
    void enterInCountdownBoxDrawsCardAndEmptiesVerdict();
    void endWithWrongAnswerShowsScoreAndKeepsDrill_data();
    void endWithWrongAnswerShowsScoreAndKeepsDrill();
    void endAllRightResetsDrillAndOpensGame_data();
    void endAllRightResetsDrillAndOpensGame();
    void countdownNeverReadingZeroRunsOn_data();
    void countdownNeverReadingZeroRunsOn();
    void tickLeavesTextThatIsNoNumberAlone_data();
    void tickLeavesTextThatIsNoNumberAlone();
    void clearKeepsRangesOnlyWithDivision_data();
    void clearKeepsRangesOnlyWithDivision();
    void newGame_data();
    void newGame();
    void pauseKeepsRemainingTimeUntilPlay();
    void refusedCardScoresTheAnswerOnce_data();
    void refusedCardScoresTheAnswerOnce();
    void refusedCardAfterACardOfZeroAndZeroScoresNothingAgain();

private:
    /// Delivers one tick of the countdown timer; false (and no tick) when the timer is off.
    bool tickCountdown();
    /// Selects the operation by clicking its option button.
    void selectOperation(const char *button);
    /// A game under way: ranges and operation set, started, one wrong and one right answer, previous card
    /// shown.
    void playSomeCards(const char *operation);

    // Owned by the test, rebuilt in init and destroyed in cleanup; every helper reaches the window
    // through m_drill->form.
    std::unique_ptr<drilltest::Drill> m_drill;
};

void TestCountdown::init()
{
    // A new Drill for each row, so no window state, counter or watched box leaks from the row
    // before.
    m_drill = std::make_unique<drilltest::Drill>();
    // A failing QVERIFY in init aborts the current row before its test body runs.
    QVERIFY(m_drill->show());
}

// Resetting the pointer destroys the drill before the next init builds another.
void TestCountdown::cleanup() { m_drill.reset(); }

// Checks the timer first so a tick is never delivered to a stopped countdown; callers wrap the
// call in QVERIFY, so a countdown that stopped too early fails the test instead of passing
// unnoticed.
bool TestCountdown::tickCountdown()
{
    if (!countdownRunning(m_drill->form))
        return false;
    // Drives the timer named Timer3 by hand, so each tick happens at once instead of after a real
    // second.
    tick(m_drill->form, "Timer3");
    return true;
}

void TestCountdown::selectOperation(const char *button)
{
    // When no option button has that name, nothing is clicked and the operation stays as it was.
    if (auto *option = child<QRadioButton>(m_drill->form, button))
        QTest::mouseClick(option, Qt::LeftButton);
}

// The order matters: the operation and both ranges are set before Start draws the first card from
// them. The ranges 12 and 6 differ from the cleared value 10, so the tests can see whether a clear
// kept or reset them.
void TestCountdown::playSomeCards(const char *operation)
{
    selectOperation(operation);
    setText(m_drill->form, "txtNumber1", QStringLiteral("12"));
    setText(m_drill->form, "txtNumber2", QStringLiteral("6"));
    click(m_drill->form, "btnStart");
    // One wrong answer and then one right one, so both counters are non-zero and a clear has
    // something to reset.
    answer(m_drill->form, false);
    answer(m_drill->form, true);
    // Shows the previous-card panel, so the clear tests can check that it is hidden again.
    click(m_drill->form, "btnShowPreviousCard");
}

void TestCountdown::startRunsCountdownUnlessItReadsZero_data()
{
    QTest::addColumn<QString>("countdown");
    QTest::addColumn<bool>("runs");
    // "30" is the plain case; the next two rows show that Start reads a leading number and ignores
    // surrounding blanks and trailing letters.
    QTest::addRow("30 runs") << QStringLiteral("30") << true;
    QTest::addRow("blanks around a number run") << QStringLiteral(" 7 ") << true;
    QTest::addRow("number then letters runs") << QStringLiteral("5abc") << true;
    QTest::addRow("0 stays still") << QStringLiteral("0") << false;
    // Letters with no leading digits read as 0, so Start leaves the countdown still, just as "0"
    // does.
    QTest::addRow("letters read as 0 stay still") << QStringLiteral("abc") << false;
    QTest::addRow("empty stays still") << QString() << false;
}

// Start always draws a card; the countdown text decides only whether the timer runs.
void TestCountdown::startRunsCountdownUnlessItReadsZero()
{
    QFETCH(QString, countdown);
    QFETCH(bool, runs);
    setText(m_drill->form, "txtCountDown", countdown);
    click(m_drill->form, "btnStart");
    QCOMPARE(countdownRunning(m_drill->form), runs);
    // A card is drawn whether or not the timer starts, so the shown top number always matches
    // TopNumber.
    QCOMPARE(text(m_drill->form, "txtlblNumber1"), QString::number(m_drill->form->TopNumber));
    // Start never rewrites the box: " 7 " keeps its blanks and "5abc" keeps its letters.
    QCOMPARE(text(m_drill->form, "txtCountDown"), countdown);
    // Starting never opens a message box, not even when the countdown reads zero.
    QVERIFY(m_drill->boxes.boxes.isEmpty());
}

void TestCountdown::enterInCountdownBoxDrawsCardAndEmptiesVerdict()
{
    // Opens the previous-card panel first, so the card that Enter replaces must land in
    // txtlblPreviousNumber1.
    click(m_drill->form, "btnShowPreviousCard");
    click(m_drill->form, "btnStart");
    answer(m_drill->form, true);
    QCOMPARE(text(m_drill->form, "txtlblAnswerMessage"), QStringLiteral("You were right!"));
    // Pausing first shows that Enter in the countdown box restarts a stopped timer on its own.
    click(m_drill->form, "btnPause");
    // Kept so the test can show that Enter in this box draws a card without scoring the typed
    // answer.
    const std::int16_t rightBefore = Module1::RightCount;

    auto *box = child<QLineEdit>(m_drill->form, "txtCountDown");
    QVERIFY(box);
    setText(m_drill->form, "txtCountDown", QStringLiteral("10"));
    const QString cardBefore = text(m_drill->form, "txtlblNumber1");
    // Counts returnPressed on the box itself, to prove the window reacts to Enter without
    // swallowing it.
    QSignalSpy reachedBox(box, &QLineEdit::returnPressed);
    QTest::keyClick(box, Qt::Key_Return);

    QCOMPARE(reachedBox.size(), 1); // the key is not taken away from the box
    // The box keeps the "10" typed into it; Enter neither resets nor reformats it.
    QCOMPARE(text(m_drill->form, "txtCountDown"), QStringLiteral("10"));
    QVERIFY(countdownRunning(m_drill->form));
    // The verdict of the earlier answer is emptied together with the new card.
    QCOMPARE(text(m_drill->form, "txtlblAnswerMessage"), QString());
    QCOMPARE(text(m_drill->form, "txtlblPreviousNumber1"),
        cardBefore); // a new card came, the old one went to the panel
    QCOMPARE(text(m_drill->form, "txtlblNumber1"), QString::number(m_drill->form->TopNumber));
    QCOMPARE(Module1::RightCount, rightBefore); // no answer is scored
    QVERIFY(m_drill->boxes.boxes.isEmpty());
}

void TestCountdown::endWithWrongAnswerShowsScoreAndKeepsDrill_data()
{
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<QString>("score");
    // The score text has three blanks after the colon; with 12 right and 3 wrong it reads "Your
    // score is:   12 Right and 3 Wrong".
    QTest::addRow("12 right, 3 wrong") << 12 << 3 << QStringLiteral("Your score is:   12 Right and 3 Wrong");
    QTest::addRow("no right, 1 wrong") << 0 << 1 << QStringLiteral("Your score is:   0 Right and 1 Wrong");
}

void TestCountdown::endWithWrongAnswerShowsScoreAndKeepsDrill()
{
    QFETCH(int, right);
    QFETCH(int, wrong);
    QFETCH(QString, score);

    // A countdown of "1" means the first tick brings it to "0", which ends the game.
    setText(m_drill->form, "txtCountDown", QStringLiteral("1"));
    click(m_drill->form, "btnStart");
    // Wrong answers go first, so any later right answers cannot hide that the game was not all
    // right.
    for (int i = 0; i < wrong; ++i)
        answer(m_drill->form, false);
    for (int i = 0; i < right; ++i)
        answer(m_drill->form, true);
    click(m_drill->form, "btnShowPreviousCard");
    // Taken after every answer, so the comparison below sees only what the end of the game
    // changed.
    const QStringList before = drilltest::snapshot(m_drill->form);

    bool runningAtBox = true;
    // Records the timer state while the box is open, to show that the countdown stopped before the
    // score was shown.
    m_drill->boxes.onShown = [&](QMessageBox *) { runningAtBox = countdownRunning(m_drill->form); };
    QVERIFY(tickCountdown());

    // Exactly one box: with a wrong answer there is no congratulations box and no reward game.
    QCOMPARE(m_drill->boxes.boxes.size(), 1);
    const MessageBoxWatcher::Box box = m_drill->boxes.boxes.first();
    QCOMPARE(box.caption, QStringLiteral("Game Over"));
    QCOMPARE(box.text, score);
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(!runningAtBox);

    // Counters, card, previous card and the countdown "0" stay as they were; no game.
    QCOMPARE(drilltest::snapshot(m_drill->form),
        drilltest::changed(before, { QStringLiteral("Timer3=off"), QStringLiteral("text:txtCountDown=0") }));
    QCOMPARE(text(m_drill->form, "txtlblRight"), QStringLiteral("RIGHT  %1").arg(right));
    QCOMPARE(text(m_drill->form, "txtlblWrong"), QStringLiteral("WRONG  %1").arg(wrong));
    QVERIFY(!Form1::current());

    // Answers still count, and the countdown stays still as it reads 0.
    answer(m_drill->form, true);
    QCOMPARE(Module1::RightCount, right + 1);
    QVERIFY(!countdownRunning(m_drill->form));
    QCOMPARE(m_drill->boxes.boxes.size(), 1);
}

void TestCountdown::endAllRightResetsDrillAndOpensGame_data()
{
    QTest::addColumn<int>("right");
    QTest::addColumn<bool>("reward");
    QTest::addColumn<QString>("score");
    const QString greatJob = QStringLiteral("Great Job! You got them all right! Your score is:  ");
    // Zero right and zero wrong still counts as all right, so even an empty game ends with the
    // congratulations and the reward game.
    QTest::addRow("no answers, game on") << 0 << true << greatJob + QStringLiteral("0 Right and 0 Wrong");
    QTest::addRow("4 right, game on") << 4 << true << greatJob + QStringLiteral("4 Right and 0 Wrong");
    // With the reward game turned off, an all-right game shows the score box only.
    QTest::addRow("3 right, game off") << 3 << false << greatJob + QStringLiteral("3 Right and 0 Wrong");
}

void TestCountdown::endAllRightResetsDrillAndOpensGame()
{
    QFETCH(int, right);
    QFETCH(bool, reward);
    QFETCH(QString, score);

    // The menu choice is made before Start, so the whole game runs with the reward off.
    if (!reward)
        choose(m_drill->form, "mnuGameOff");
    // A top range of 7 differs from the cleared 10, so the check of txtNumber1 below proves that
    // the end of the game reset it.
    setText(m_drill->form, "txtNumber1", QStringLiteral("7"));
    setText(m_drill->form, "txtCountDown", QStringLiteral("1"));
    click(m_drill->form, "btnStart");
    for (int i = 0; i < right; ++i)
        answer(m_drill->form, true);
    click(m_drill->form, "btnShowPreviousCard");

    QList<SeenAtBox> seen;
    // Appends one entry each time a box opens, so seen[0] belongs to the score box and seen[1] to
    // the congratulations.
    m_drill->boxes.onShown = [&](QMessageBox *) {
        seen.append(
            { countdownRunning(m_drill->form), text(m_drill->form, "txtCountDown"), Module1::RightCount,
                !hidden(m_drill->form, "lblPreviousCardTitle"), Form1::current() != nullptr });
    };
    QVERIFY(tickCountdown());

    // The score box always comes first; the congratulations follow only when the reward game is
    // on.
    QStringList captions { QStringLiteral("Game Over") };
    QStringList texts { score };
    if (reward) {
        captions << QStringLiteral("Are you ready to play Vortalon?");
        texts << congratulations;
    }
    QCOMPARE(m_drill->boxes.captions(), captions);
    QCOMPARE(m_drill->boxes.texts(), texts);
    // Each box, whichever it is, is a plain message with only an Ok button.
    for (const auto &box : std::as_const(m_drill->boxes.boxes)) {
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }

    // The score box shows the drill as the game left it, the countdown already still.
    QCOMPARE(seen.size(), captions.size());
    QVERIFY(!seen[0].countdownRunning);
    QCOMPARE(seen[0].countdown, QStringLiteral("0"));
    QCOMPARE(seen[0].rightCount, right);
    QVERIFY(seen[0].panelShown);
    QVERIFY(!seen[0].gameOpen);
    if (reward) {
        // Cleared before the congratulations; the game opens only once they are closed.
        QCOMPARE(seen[1].countdown, QStringLiteral("30"));
        QCOMPARE(seen[1].rightCount, 0);
        QVERIFY(!seen[1].panelShown);
        QVERIFY(!seen[1].gameOpen);
    }

    // Cleared, the previous card hidden, 30 seconds set but not running.
    QCOMPARE(text(m_drill->form, "txtCountDown"), QStringLiteral("30"));
    QVERIFY(!countdownRunning(m_drill->form));
    QCOMPARE(text(m_drill->form, "txtNumber1"), QStringLiteral("10"));
    QCOMPARE(text(m_drill->form, "txtNumber2"), QStringLiteral("10"));
    for (const char *box :
        { "txtlblRight", "txtlblWrong", "txtAnswer", "txtOperator", "txtlblNumber1", "txtlblNumber2" })
        QCOMPARE(text(m_drill->form, box), QString());
    QCOMPARE(Module1::RightCount, 0);
    QCOMPARE(m_drill->form->WrongCount, 0);
    QVERIFY(!hidden(m_drill->form, "btnStart"));
    QVERIFY(hidden(m_drill->form, "btnStartNext"));
    QVERIFY(hidden(m_drill->form, "lblPreviousCardTitle"));
    QVERIFY(!hidden(m_drill->form, "btnShowPreviousCard"));

    // A QPointer, so a game window destroyed later reads as null instead of pointing at freed
    // memory.
    QPointer<Form1> game = Form1::current();
    QCOMPARE(!game.isNull(), reward);
    if (game) {
        QVERIFY(game->isVisible());
        // The game is a top-level, non-modal window, so it does not block the drill.
        QVERIFY(!game->parentWidget());
        QCOMPARE(game->windowModality(), Qt::NonModal);
    }

    // The drill goes on beside the game: a new card, and a countdown running from 30.
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(m_drill->form->isEnabled());
    click(m_drill->form, "btnStart");
    QCOMPARE(text(m_drill->form, "txtlblNumber1"), QString::number(m_drill->form->TopNumber));
    // Start runs the countdown again from 30, and one tick gives 29.
    QVERIFY(tickCountdown());
    QCOMPARE(text(m_drill->form, "txtCountDown"), QStringLiteral("29"));
    // No further box opened and the same game window is still current, so restarting does not open
    // a second game.
    QCOMPARE(m_drill->boxes.boxes.size(), captions.size());
    QCOMPARE(game.data(), Form1::current());
}

void TestCountdown::countdownNeverReadingZeroRunsOn_data()
{
    QTest::addColumn<QString>("countdown");
    QTest::addColumn<QString>("startWith");
    QTest::addColumn<QString>("thenWhileRunning");
    QTest::addColumn<QStringList>("ticks");
    const QString none;
    // Every row passes through 0 without a tick landing on exactly 0, so the countdown runs on
    // into negative numbers. Starting from "0" by Enter, the first tick already gives "-1".
    QTest::addRow("Enter at 0") << QStringLiteral("0") << QStringLiteral("Enter") << none
                                << QStringList { QStringLiteral("-1"), QStringLiteral("-2"),
                                       QStringLiteral("-3") };
    // Pause and then Play also start the timer from "0", and it counts down past 0 without ending.
    QTest::addRow("Play at 0") << QStringLiteral("0") << QStringLiteral("Play") << none
                               << QStringList { QStringLiteral("-1"), QStringLiteral("-2") };
    // 2.5 goes 1.5, 0.5, -0.5: no tick lands on 0, so the game never ends.
    QTest::addRow("fraction 2.5") << QStringLiteral("2.5") << QStringLiteral("Start") << none
                                  << QStringList { QStringLiteral("1.5"), QStringLiteral("0.5"),
                                         QStringLiteral("-0.5"), QStringLiteral("-1.5") };
    // In binary floating point 2.3 - 1 is 1.2999999999999998, yet the box must read "1.3", so the
    // text written back is rounded to the decimal digits.
    QTest::addRow("fraction 2.3, without binary noise")
        << QStringLiteral("2.3") << QStringLiteral("Start") << none
        << QStringList { QStringLiteral("1.3"), QStringLiteral("0.3"), QStringLiteral("-0.7"),
               QStringLiteral("-1.7") };
    // The blanks of " 30 " are gone once the first tick writes back "29".
    QTest::addRow("blanks around 30") << QStringLiteral(" 30 ") << QStringLiteral("Start") << none
                                      << QStringList { QStringLiteral("29"), QStringLiteral("28") };
    QTest::addRow("negative") << QStringLiteral("-3") << QStringLiteral("Start") << none
                              << QStringList { QStringLiteral("-4"), QStringLiteral("-5") };
    // Typing "0" while the timer runs does not end the game; the next tick writes "-1".
    QTest::addRow("0 typed while running")
        << QStringLiteral("30") << QStringLiteral("Start") << QStringLiteral("type 0")
        << QStringList { QStringLiteral("-1"), QStringLiteral("-2") };
    // Per the expected ticks, choosing mnuGameOff while the timer runs leaves the box reading 0,
    // and the next tick gives "-1" without ending the game.
    QTest::addRow("Vortalon Game Off while running")
        << QStringLiteral("30") << QStringLiteral("Start") << QStringLiteral("mnuGameOff")
        << QStringList { QStringLiteral("-1"), QStringLiteral("-2") };
}

void TestCountdown::countdownNeverReadingZeroRunsOn()
{
    QFETCH(QString, countdown);
    QFETCH(QString, startWith);
    QFETCH(QString, thenWhileRunning);
    QFETCH(QStringList, ticks);

    setText(m_drill->form, "txtCountDown", countdown);
    if (startWith == QLatin1String("Enter")) {
        // Enter in the countdown box draws a card and starts the timer, as the two checks below
        // confirm.
        QTest::keyClick(child<QLineEdit>(m_drill->form, "txtCountDown"), Qt::Key_Return);
        QCOMPARE(
            text(m_drill->form, "txtlblNumber1"), QString::number(m_drill->form->TopNumber)); // a card came
        QCOMPARE(text(m_drill->form, "txtCountDown"), countdown);
    } else if (startWith == QLatin1String("Play")) {
        // Pause then Play starts the timer without pressing Start.
        click(m_drill->form, "btnPause");
        click(m_drill->form, "btnPlay");
    } else {
        click(m_drill->form, "btnStart");
    }
    // "type 0" overwrites the box while running; any other non-empty value names a menu item to
    // choose.
    if (thenWhileRunning == QLatin1String("type 0"))
        setText(m_drill->form, "txtCountDown", QStringLiteral("0"));
    else if (!thenWhileRunning.isEmpty())
        choose(m_drill->form, qPrintable(thenWhileRunning));

    for (const QString &expected : std::as_const(ticks)) {
        // Each expected value first needs a running timer, and the failure message names the value
        // that was still to come.
        QVERIFY2(tickCountdown(), qPrintable(QStringLiteral("still before %1").arg(expected)));
        QCOMPARE(text(m_drill->form, "txtCountDown"), expected);
    }
    // After all ticks the timer still runs, and no box or game window was opened.
    QVERIFY(countdownRunning(m_drill->form));
    QVERIFY(m_drill->boxes.boxes.isEmpty());
    QVERIFY(!Form1::current());
}

void TestCountdown::tickLeavesTextThatIsNoNumberAlone_data()
{
    QTest::addColumn<QString>("countdown");
    QTest::addRow("empty") << QString();
    QTest::addRow("blank") << QStringLiteral(" ");
    QTest::addRow("letters") << QStringLiteral("abc");
    // "5abc" starts a countdown at Start, yet a tick leaves it alone: a tick needs the whole text
    // to be a number, while Start reads only a leading one.
    QTest::addRow("number then letters") << QStringLiteral("5abc");
    // Two numbers with a blank between them are not one number, so ticks leave the text unchanged.
    QTest::addRow("two numbers") << QStringLiteral("1 2");
    QTest::addRow("sign alone") << QStringLiteral("-");
}

void TestCountdown::tickLeavesTextThatIsNoNumberAlone()
{
    QFETCH(QString, countdown);
    // The default countdown is 30, as the first tick giving "29" shows.
    click(m_drill->form, "btnStart");
    answer(m_drill->form, true);
    QVERIFY(tickCountdown());
    QCOMPARE(text(m_drill->form, "txtCountDown"), QStringLiteral("29"));

    // The child empties the box to type a new time while the countdown runs.
    setText(m_drill->form, "txtCountDown", countdown);
    // Taken after the new text is typed, so the two ticks must change nothing at all, not the
    // counters nor the text.
    const QStringList before = drilltest::snapshot(m_drill->form);
    QVERIFY(tickCountdown());
    QVERIFY(tickCountdown());
    QCOMPARE(drilltest::snapshot(m_drill->form), before);
    QVERIFY(m_drill->boxes.boxes.isEmpty());
    // The window neither ended the program nor closed on text it could not read.
    QCOMPARE(m_drill->host.programEnds, 0);
    QVERIFY(m_drill->form->isVisible());

    // Once a number is typed, ticking resumes at once: "5" gives "4".
    setText(m_drill->form, "txtCountDown", QStringLiteral("5"));
    QVERIFY(tickCountdown());
    QCOMPARE(text(m_drill->form, "txtCountDown"), QStringLiteral("4"));
}

void TestCountdown::clearKeepsRangesOnlyWithDivision_data()
{
    QTest::addColumn<QByteArray>("operation");
    QTest::addColumn<QByteArray>("clearedBy");
    QTest::addColumn<bool>("rangesKept");
    const QByteArray stop("btnStop"), menu("mnuClear");
    // Stop and the Clear menu item clear the same way; only Division keeps the ranges 12 and 6,
    // while the other operations reset them to 10.
    QTest::addRow("Stop, Addition") << QByteArray("rbtnAddition") << stop << false;
    QTest::addRow("Stop, Subtraction") << QByteArray("rbtnSubtraction") << stop << false;
    QTest::addRow("Stop, Multiplication") << QByteArray("rbtnMultiplication") << stop << false;
    QTest::addRow("Stop, Division") << QByteArray("rbtnDivision") << stop << true;
    QTest::addRow("Options Clear, Addition") << QByteArray("rbtnAddition") << menu << false;
    QTest::addRow("Options Clear, Division") << QByteArray("rbtnDivision") << menu << true;
}

void TestCountdown::clearKeepsRangesOnlyWithDivision()
{
    QFETCH(QByteArray, operation);
    QFETCH(QByteArray, clearedBy);
    QFETCH(bool, rangesKept);

    playSomeCards(operation.constData());
    // Running before the clear, so "Timer3=off" in the expected changes is a real change.
    QVERIFY(countdownRunning(m_drill->form));
    const QStringList before = drilltest::snapshot(m_drill->form);

    if (clearedBy == "btnStop")
        click(m_drill->form, "btnStop");
    else
        choose(m_drill->form, clearedBy.constData());

    // The card's numbers stay in TopNumber and BottomNumber; only the boxes are emptied.
    QStringList changes {
        QStringLiteral("Timer3=off"),
        QStringLiteral("text:txtCountDown=0"),
        QStringLiteral("text:txtlblRight="),
        QStringLiteral("text:txtlblWrong="),
        QStringLiteral("text:txtAnswer="),
        QStringLiteral("text:txtOperator="),
        QStringLiteral("text:txtlblNumber1="),
        QStringLiteral("text:txtlblNumber2="),
        QStringLiteral("RightCount=0"),
        QStringLiteral("WrongCount=0"),
        QStringLiteral("btnStart=shown"),
        QStringLiteral("btnStartNext=hidden"),
        QStringLiteral("lblPreviousCardTitle=hidden"),
        QStringLiteral("btnShowPreviousCard=shown"),
        QStringLiteral("btnHidePreviousCard=hidden"),
        QStringLiteral("PictureBox1=hidden"),
        QStringLiteral("PictureBox2=hidden"),
        QStringLiteral("txtlblAnswerMessage=hidden"),
    };
    // Under Division the ranges stay unchanged, so their entries are left out of the expected
    // changes.
    if (!rangesKept)
        changes << QStringLiteral("text:txtNumber1=10") << QStringLiteral("text:txtNumber2=10");
    QCOMPARE(drilltest::snapshot(m_drill->form), drilltest::changed(before, changes));
    QVERIFY(m_drill->boxes.boxes.isEmpty());
}

void TestCountdown::newGame_data()
{
    QTest::addColumn<bool>("reward");
    QTest::addColumn<QByteArray>("operation");
    QTest::addColumn<QString>("countdown");
    QTest::addColumn<QString>("topRange");
    QTest::addColumn<QString>("bottomRange");
    QTest::addColumn<bool>("runs");
    // With the reward game on, New Game sets 30 and runs it, and resets the ranges to 10 even
    // under Division.
    QTest::addRow("game on") << true << QByteArray("rbtnAddition") << QStringLiteral("30")
                             << QStringLiteral("10") << QStringLiteral("10") << true;
    QTest::addRow("game on, Division") << true << QByteArray("rbtnDivision") << QStringLiteral("30")
                                       << QStringLiteral("10") << QStringLiteral("10") << true;
    // With the reward game off, New Game sets "0" and leaves the timer stopped; only Division
    // keeps the ranges 12 and 6.
    QTest::addRow("game off") << false << QByteArray("rbtnAddition") << QStringLiteral("0")
                              << QStringLiteral("10") << QStringLiteral("10") << false;
    QTest::addRow("game off, Division") << false << QByteArray("rbtnDivision") << QStringLiteral("0")
                                        << QStringLiteral("12") << QStringLiteral("6") << false;
}

void TestCountdown::newGame()
{
    QFETCH(bool, reward);
    QFETCH(QByteArray, operation);
    QFETCH(QString, countdown);
    QFETCH(QString, topRange);
    QFETCH(QString, bottomRange);
    QFETCH(bool, runs);

    if (!reward)
        choose(m_drill->form, "mnuGameOff");
    // A countdown of 20 differs from both possible results, so the 30 or the 0 read afterwards is
    // proven to come from New Game.
    setText(m_drill->form, "txtCountDown", QStringLiteral("20"));
    playSomeCards(operation.constData());
    QVERIFY(countdownRunning(m_drill->form));

    // New Game clears everything the way Stop does and then draws a card.
    click(m_drill->form, "btnNewGame");

    QCOMPARE(text(m_drill->form, "txtCountDown"), countdown);
    QCOMPARE(text(m_drill->form, "txtNumber1"), topRange);
    QCOMPARE(text(m_drill->form, "txtNumber2"), bottomRange);
    QCOMPARE(countdownRunning(m_drill->form), runs);
    QCOMPARE(Module1::RightCount, 0);
    QCOMPARE(m_drill->form->WrongCount, 0);
    QCOMPARE(text(m_drill->form, "txtlblRight"), QString());
    QCOMPARE(text(m_drill->form, "txtlblWrong"), QString());
    QVERIFY(!hidden(m_drill->form, "btnStart"));
    QVERIFY(hidden(m_drill->form, "btnStartNext"));
    QVERIFY(hidden(m_drill->form, "lblPreviousCardTitle"));
    QVERIFY(!hidden(m_drill->form, "btnShowPreviousCard"));

    // A fresh card, drawn last.
    QCOMPARE(text(m_drill->form, "txtlblNumber1"), QString::number(m_drill->form->TopNumber));
    QCOMPARE(text(m_drill->form, "txtlblNumber2"), QString::number(m_drill->form->BottomNumber));
    QVERIFY(!text(m_drill->form, "txtOperator").isEmpty());
    // A new card leaves a single blank in the answer box, not an empty one.
    QCOMPARE(text(m_drill->form, "txtAnswer"), QStringLiteral(" "));
    QVERIFY(m_drill->boxes.boxes.isEmpty());
}

void TestCountdown::pauseKeepsRemainingTimeUntilPlay()
{
    click(m_drill->form, "btnStart");
    QVERIFY(tickCountdown());
    QCOMPARE(text(m_drill->form, "txtCountDown"), QStringLiteral("29"));

    // Pause stops the timer and swaps the Pause and Play buttons, keeping the 29 seconds that were
    // left.
    click(m_drill->form, "btnPause");
    QVERIFY(!countdownRunning(m_drill->form));
    QVERIFY(hidden(m_drill->form, "btnPause"));
    QVERIFY(!hidden(m_drill->form, "btnPlay"));
    QCOMPARE(text(m_drill->form, "txtCountDown"), QStringLiteral("29"));

    click(m_drill->form, "btnPlay");
    QVERIFY(countdownRunning(m_drill->form));
    QVERIFY(hidden(m_drill->form, "btnPlay"));
    QVERIFY(!hidden(m_drill->form, "btnPause"));
    // Play continues from the kept 29, so the next tick gives 28.
    QVERIFY(tickCountdown());
    QCOMPARE(text(m_drill->form, "txtCountDown"), QStringLiteral("28"));
}

void TestCountdown::refusedCardScoresTheAnswerOnce_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("countdown");
    // The four ways of submitting an answer, each with every kind of range that gives no next card.
    for (const char *way : { "Enter key", "btnEnter", "btnNext", "btnStartNext" }) {
        for (const char *refusal :
            { "letters in the top range", "bottom above 32767", "products beyond 16 bits", "division top 2" })
            QTest::addRow("%s, %s", way, refusal)
                << QString::fromLatin1(way) << QString::fromLatin1(refusal) << QStringLiteral("3");
        QTest::addRow("%s, countdown still at 0", way)
            << QString::fromLatin1(way) << QStringLiteral("letters in the top range") << QStringLiteral("0");
    }
    // Asking for a card without submitting an answer: no verdict, the countdown held all the same.
    for (const char *way : { "btnStart", "Enter in the countdown box" }) {
        QTest::addRow("%s, countdown running", way)
            << QString::fromLatin1(way) << QStringLiteral("letters in the top range") << QStringLiteral("3");
        QTest::addRow("%s, countdown still at 0", way)
            << QString::fromLatin1(way) << QStringLiteral("letters in the top range") << QStringLiteral("0");
    }
    // With the reward game off New Game clears to a countdown of 0; Division keeps the ranges.
    QTest::addRow("btnNewGame, reward game off")
        << QStringLiteral("btnNewGame") << QStringLiteral("division top 2") << QStringLiteral("0");
}

void TestCountdown::refusedCardScoresTheAnswerOnce()
{
    QFETCH(QString, way);
    QFETCH(QString, refusal);
    QFETCH(QString, countdown);
    // True for the Enter key, btnEnter, btnNext and btnStartNext, which score the typed answer;
    // false for btnStart, btnNewGame and Enter in the countdown box.
    const bool submits = way != u"btnStart" && way != u"btnNewGame" && !way.startsWith(u"Enter in");
    Form4 *form = m_drill->form;
    // Enter in the countdown box is sent as a key press; every other way goes through
    // m_drill->submit with its name.
    const auto askForCard = [&] {
        if (way == u"Enter in the countdown box")
            QTest::keyClick(child<QLineEdit>(form, "txtCountDown"), Qt::Key_Return);
        else
            m_drill->submit(way);
    };

    // A card on display with the previous-card panel shown; then a range that gives no next card, and
    // the right answer to the card typed.
    if (way == u"btnNewGame")
        choose(form, "mnuGameOff");
    click(form, "btnShowPreviousCard");
    // Only the product row needs 300, so that the card drawn under Addition can later be answered
    // as a product beyond 32767.
    const QString ranges
        = refusal == u"products beyond 16 bits" ? QStringLiteral("300") : QStringLiteral("10");
    // The card is drawn with valid ranges first; only after that is the range broken, so the
    // refusal comes with the next card.
    m_drill->start(refusal == u"division top 2" ? "rbtnDivision" : "rbtnAddition", ranges, ranges, countdown);
    // With "0" the timer stays stopped; with "3" it runs.
    QCOMPARE(countdownRunning(form), countdown != u"0");
    // Kept to check that the refused request still moves this card into the previous-card panel.
    const QString top = text(form, "txtlblNumber1");
    const QString bottom = text(form, "txtlblNumber2");
    if (refusal == u"letters in the top range")
        setText(form, "txtNumber1", QStringLiteral("abc"));
    else if (refusal == u"bottom above 32767")
        setText(form, "txtNumber2", QStringLiteral("99999"));
    else if (refusal == u"products beyond 16 bits") // 299 x 299 passes 32767; the card answered as a product
        m_drill->select("rbtnMultiplication");
    else
        setText(form, "txtNumber1", QStringLiteral("2"));
    // For products the answer is multiplied as a double, so a card such as 299 x 299 gives 89401
    // instead of wrapping at 16 bits. Division rows use the Division answer and the other rows use
    // Addition, matching the operation the card was drawn with.
    const double rightAnswer = refusal == u"products beyond 16 bits"
        ? double(form->TopNumber) * form->BottomNumber
        : *cards::exactAnswerOf(
            refusal == u"division top 2" ? cards::Operation::Division : cards::Operation::Addition,
            form->TopNumber, form->BottomNumber);
    // Typed in the window's own number text, so the answer matches the text the window itself
    // shows.
    m_drill->type(vb::numberText(rightAnswer));

    QList<bool> runningAtBox;
    // One entry per box, each recording whether the timer was running while that box was open.
    m_drill->boxes.onShown = [&](QMessageBox *) { runningAtBox << countdownRunning(form); };
    askForCard();

    // Refused, after the answer was scored: the countdown held under the box, then switched by the box.
    QCOMPARE(m_drill->boxes.captions(), QStringList { QStringLiteral("Zorbly Math Flashcards 1.0") });
    // The timer is stopped while the refusal is on screen.
    QCOMPARE(runningAtBox, QList<bool> { false });
    // Afterwards it runs again if it was running before, or if it was asked for by Enter in the
    // countdown box, which starts it even at 0.
    QCOMPARE(countdownRunning(form), way.startsWith(u"Enter in") || countdown != u"0");
    // New Game clears the card itself, so the blank card and the previous-card checks are skipped
    // for it.
    if (way != u"btnNewGame") {
        // The card blanked and copied into the previous card, as for any card asked for.
        QCOMPARE(text(form, "txtlblNumber1"), QStringLiteral(" "));
        QCOMPARE(text(form, "txtlblNumber2"), QStringLiteral(" "));
        QCOMPARE(text(form, "txtAnswer"), QStringLiteral(" "));
        QCOMPARE(text(form, "txtlblPreviousNumber1"), top);
        QCOMPARE(text(form, "txtlblPreviousNumber2"), bottom);
    }
    if (submits) {
        // The answer scored, sounded, counted and shown, with its verdict on the previous card.
        QCOMPARE(Module1::RightCount, 1);
        QCOMPARE(form->WrongCount, 0);
        QCOMPARE(m_drill->host.sounds, QStringList { QStringLiteral("/opt/zorbly/tada.wav") });
        QCOMPARE(text(form, "txtMessage"), QStringLiteral("Good job..you got it right!!"));
        QCOMPARE(text(form, "txtlblRight"), QStringLiteral("RIGHT  1"));
        QCOMPARE(text(form, "txtlblWrong"), QStringLiteral("WRONG  0"));
        QCOMPARE(text(form, "txtlblPreviousAnswer"), vb::numberText(rightAnswer));
        QCOMPARE(text(form, "txtlblAnswerMessage"), QStringLiteral("You were right!"));
    } else {
        // Ways that do not submit score nothing, neither right nor wrong.
        QCOMPARE(Module1::RightCount + form->WrongCount, 0);
    }

    // Asked again before the ranges are mended: refused again, and the blank card scores nothing.
    askForCard();
    askForCard();
    QCOMPARE(m_drill->boxes.boxes.size(), 3);
    QCOMPARE(runningAtBox, QList<bool>(3, false));
    // The blank card is never scored, so the counters and the sound count stay as they were after
    // the first request.
    QCOMPARE(Module1::RightCount, submits ? 1 : 0);
    QCOMPARE(form->WrongCount, 0);
    QCOMPARE(m_drill->host.sounds.size(), submits ? 1 : 0);

    // Mended, the next card comes, and the blank card is still not scored.
    setText(form, "txtNumber1", QStringLiteral("10"));
    setText(form, "txtNumber2", QStringLiteral("10"));
    // Cleared so the recorder no longer runs; no box is expected now.
    m_drill->boxes.onShown = nullptr;
    askForCard();
    // No new box and no new score: the blank card is passed over and a real card is drawn.
    QCOMPARE(m_drill->boxes.boxes.size(), 3);
    QCOMPARE(Module1::RightCount + form->WrongCount, submits ? 1 : 0);
    QVERIFY(text(form, "txtlblNumber1") != u" ");
}

void TestCountdown::refusedCardAfterACardOfZeroAndZeroScoresNothingAgain()
{
    // A blank card reads 0 and 0: after a card of 0 + 0 only the refusal tells it from that card.
    Form4 *form = m_drill->form;
    // Ranges of 1 give a card of 0 + 0, as the two checks confirm.
    m_drill->start("rbtnAddition", QStringLiteral("1"), QStringLiteral("1"));
    QCOMPARE(form->TopNumber, 0);
    QCOMPARE(form->BottomNumber, 0);
    // Letters in the top range make every later request a refusal.
    setText(form, "txtNumber1", QStringLiteral("abc"));
    // Three submits make three refusals, but only the first one scores; the blank card that
    // follows reads the same 0 and 0 and must not count again.
    for (int i = 0; i < 3; ++i)
        m_drill->submit(QStringLiteral("btnEnter"));
    QCOMPARE(m_drill->boxes.boxes.size(), 3);
    // A single right answer, even though the blank card is indistinguishable from the 0 + 0 card
    // by its numbers.
    QCOMPARE(Module1::RightCount, 1);
    QCOMPARE(text(form, "txtlblRight"), QStringLiteral("RIGHT  1"));
}

ZORBLY_WINDOW_TEST_MAIN(TestCountdown)
#include "tst_countdown.moc"
