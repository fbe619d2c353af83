// The timed game of the drill window: the countdown and its end, and Start, Stop, Pause, Play, New Game
// and Clear.
#include "drill/form4.h"
#include "drilltest.h"
#include "fakehost.h"
#include "game/form1.h"
#include "messageboxwatcher.h"
#include "platform/vbnumber.h"
#include "sound/module1.h"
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

// The exact text of the second box after an all-right game with the reward game on, compared word
// for word, double spaces included.
const QString congratulations = QStringLiteral(
    "Congratulations, you got them all right so you get to play Vortalon.  Use the 'left' and 'right' arrow "
    "keys on your keyboard to move left and right and use the 'up' arrow key on your keyboard to shoot, you "
    "have 10 shots to see how many times you can hit the enemy spaceship, Good Luck! You can disable the "
    "Vortalon Game under the 'Game' menu.");

/// What the end of a timed game showed, seen while one of its boxes was open.
struct SeenAtBox
{
    // Read from the countdown timer at the moment a box is shown, not after the box closes.
    bool countdownRunning = false;
    QString countdown;
    // Module1::RightCount as it stood while the box was open.
    int rightCount = 0;
    // True when lblPreviousCardTitle is not hidden, which means the previous-card panel is shown.
    bool panelShown = false;
    // True when a Form1 reward game window already exists.
    bool gameOpen = false;
};

} // namespace

// Each private slot is one test; a slot ending in _data supplies the rows that the slot of the
// same name runs once each. The fixture supplies m_form, m_boxes and m_host.
class TestCountdown : public QObject, drilltest::DrillFixture
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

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
    void refusedRangesHoldTheCountdownAndScoreNothing_data();
    void refusedRangesHoldTheCountdownAndScoreNothing();

private:
    /// Delivers one tick of the countdown timer; false (and no tick) when the timer is off.
    bool tickCountdown();
    /// Selects the operation by clicking its option button.
    void selectOperation(const char *button);
    /// A game under way: ranges and operation set, started, one wrong and one right answer, previous card
    /// shown.
    void playSomeCards(const char *operation);

};

// Every test starts on a freshly opened drill, and the test fails at once if that drill cannot be
// opened.
void TestCountdown::init() { QVERIFY(openDrill()); }

void TestCountdown::cleanup()
{
    closeDrill();
}

// A QVERIFY on the result checks two things: that the timer was on, and that one tick was then
// delivered.
bool TestCountdown::tickCountdown()
{
    if (!countdownRunning(m_form))
        return false;
    tick(m_form, "Timer3");
    return true;
}

void TestCountdown::selectOperation(const char *button)
{
    if (auto *option = child<QRadioButton>(m_form, button))
        QTest::mouseClick(option, Qt::LeftButton);
}

// The ranges 12 and 6 differ from the cleared value 10, so a snapshot shows whether a clear kept
// them. One wrong and one right answer give both counters something to reset.
void TestCountdown::playSomeCards(const char *operation)
{
    selectOperation(operation);
    setText(m_form, "txtNumber1", QStringLiteral("12"));
    setText(m_form, "txtNumber2", QStringLiteral("6"));
    click(m_form, "btnStart");
    answer(m_form, false);
    answer(m_form, true);
    click(m_form, "btnShowPreviousCard");
}

// The countdown text is read from its leading number: "5abc" reads 5 and runs, while "abc" and an
// empty box read 0 and stay still.
void TestCountdown::startRunsCountdownUnlessItReadsZero_data()
{
    QTest::addColumn<QString>("countdown");
    QTest::addColumn<bool>("runs");
    QTest::addRow("30 runs") << QStringLiteral("30") << true;
    QTest::addRow("blanks around a number run") << QStringLiteral(" 7 ") << true;
    QTest::addRow("number then letters runs") << QStringLiteral("5abc") << true;
    QTest::addRow("0 stays still") << QStringLiteral("0") << false;
    QTest::addRow("letters read as 0 stay still") << QStringLiteral("abc") << false;
    QTest::addRow("empty stays still") << QString() << false;
}

// Start draws a card whether or not the countdown runs, and it leaves the countdown text exactly
// as it was typed.
void TestCountdown::startRunsCountdownUnlessItReadsZero()
{
    QFETCH(QString, countdown);
    QFETCH(bool, runs);
    setText(m_form, "txtCountDown", countdown);
    click(m_form, "btnStart");
    QCOMPARE(countdownRunning(m_form), runs);
    QCOMPARE(text(m_form, "txtlblNumber1"), QString::number(m_form->TopNumber));
    QCOMPARE(text(m_form, "txtCountDown"), countdown);
    QVERIFY(m_boxes->boxes.isEmpty());
}

// The game is paused first, so any running countdown afterwards can only come from the Enter key
// in the countdown box.
void TestCountdown::enterInCountdownBoxDrawsCardAndEmptiesVerdict()
{
    click(m_form, "btnShowPreviousCard");
    click(m_form, "btnStart");
    answer(m_form, true);
    QCOMPARE(text(m_form, "txtlblAnswerMessage"), QStringLiteral("You were right!"));
    click(m_form, "btnPause");
    const std::int16_t rightBefore = Module1::RightCount;

    auto *box = child<QLineEdit>(m_form, "txtCountDown");
    QVERIFY(box);
    setText(m_form, "txtCountDown", QStringLiteral("10"));
    const QString cardBefore = text(m_form, "txtlblNumber1");
    // Counting returnPressed shows that the key still reaches the box, not only the form.
    QSignalSpy reachedBox(box, &QLineEdit::returnPressed);
    QTest::keyClick(box, Qt::Key_Return);

    QCOMPARE(reachedBox.size(), 1); // the key is not taken away from the box
    QCOMPARE(text(m_form, "txtCountDown"), QStringLiteral("10"));
    QVERIFY(countdownRunning(m_form));
    QCOMPARE(text(m_form, "txtlblAnswerMessage"), QString());
    QCOMPARE(
        text(m_form, "txtlblPreviousNumber1"), cardBefore); // a new card came, the old one went to the panel
    QCOMPARE(text(m_form, "txtlblNumber1"), QString::number(m_form->TopNumber));
    QCOMPARE(Module1::RightCount, rightBefore); // no answer is scored
    QVERIFY(m_boxes->boxes.isEmpty());
}

// Every row has at least one wrong answer, which selects the plain score box rather than the
// all-right one.
void TestCountdown::endWithWrongAnswerShowsScoreAndKeepsDrill_data()
{
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<QString>("score");
    QTest::addRow("12 right, 3 wrong") << 12 << 3 << QStringLiteral("Your score is:   12 Right and 3 Wrong");
    QTest::addRow("no right, 1 wrong") << 0 << 1 << QStringLiteral("Your score is:   0 Right and 1 Wrong");
}

// A countdown of 1 lets a single tick bring it to 0 and end the game.
void TestCountdown::endWithWrongAnswerShowsScoreAndKeepsDrill()
{
    QFETCH(int, right);
    QFETCH(int, wrong);
    QFETCH(QString, score);

    setText(m_form, "txtCountDown", QStringLiteral("1"));
    click(m_form, "btnStart");
    for (int i = 0; i < wrong; ++i)
        answer(m_form, false);
    for (int i = 0; i < right; ++i)
        answer(m_form, true);
    click(m_form, "btnShowPreviousCard");
    const QStringList before = drilltest::snapshot(m_form);

    // onShown runs while the box is open, so this records whether the timer was stopped before the
    // box appeared.
    bool runningAtBox = true;
    m_boxes->onShown = [&](QMessageBox *) { runningAtBox = countdownRunning(m_form); };
    QVERIFY(tickCountdown());

    QCOMPARE(m_boxes->boxes.size(), 1);
    const MessageBoxWatcher::Box box = m_boxes->boxes.first();
    QCOMPARE(box.caption, QStringLiteral("Game Over"));
    QCOMPARE(box.text, score);
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(!runningAtBox);

    // Counters, card, previous card and the countdown "0" stay as they were; no game.
    QCOMPARE(drilltest::snapshot(m_form),
        drilltest::changed(before, { QStringLiteral("Timer3=off"), QStringLiteral("text:txtCountDown=0") }));
    QCOMPARE(text(m_form, "txtlblRight"), QStringLiteral("RIGHT  %1").arg(right));
    QCOMPARE(text(m_form, "txtlblWrong"), QStringLiteral("WRONG  %1").arg(wrong));
    QVERIFY(!Form1::current());

    // Answers still count, and the countdown stays still as it reads 0.
    answer(m_form, true);
    QCOMPARE(Module1::RightCount, right + 1);
    QVERIFY(!countdownRunning(m_form));
    QCOMPARE(m_boxes->boxes.size(), 1);
}

// Zero answers count as all right, so the first row ends with the reward. The last row shows the
// same score text, but the reward box is dropped when the game is off.
void TestCountdown::endAllRightResetsDrillAndOpensGame_data()
{
    QTest::addColumn<int>("right");
    QTest::addColumn<bool>("reward");
    QTest::addColumn<QString>("score");
    const QString greatJob = QStringLiteral("Great Job! You got them all right! Your score is:  ");
    QTest::addRow("no answers, game on") << 0 << true << greatJob + QStringLiteral("0 Right and 0 Wrong");
    QTest::addRow("4 right, game on") << 4 << true << greatJob + QStringLiteral("4 Right and 0 Wrong");
    QTest::addRow("3 right, game off") << 3 << false << greatJob + QStringLiteral("3 Right and 0 Wrong");
}

// One timed game ending with every answer right: the score box, then the clearing, then the reward
// game only if it is on.
void TestCountdown::endAllRightResetsDrillAndOpensGame()
{
    QFETCH(int, right);
    QFETCH(bool, reward);
    QFETCH(QString, score);

    // Switching the reward game off before starting selects the row where only the score box
    // appears.
    if (!reward)
        choose(m_form, "mnuGameOff");
    // A top range of 7 makes the later reset to "10" visible.
    setText(m_form, "txtNumber1", QStringLiteral("7"));
    setText(m_form, "txtCountDown", QStringLiteral("1"));
    click(m_form, "btnStart");
    for (int i = 0; i < right; ++i)
        answer(m_form, true);
    click(m_form, "btnShowPreviousCard");

    // One entry per box shown, in order, so seen[0] is the score box and seen[1] the
    // congratulations box.
    QList<SeenAtBox> seen;
    m_boxes->onShown = [&](QMessageBox *) {
        seen.append({ countdownRunning(m_form), text(m_form, "txtCountDown"), Module1::RightCount,
            !hidden(m_form, "lblPreviousCardTitle"), Form1::current() != nullptr });
    };
    QVERIFY(tickCountdown());

    QStringList captions { QStringLiteral("Game Over") };
    QStringList texts { score };
    if (reward) {
        captions << QStringLiteral("Are you ready to play Vortalon?");
        texts << congratulations;
    }
    QCOMPARE(m_boxes->captions(), captions);
    QCOMPARE(m_boxes->texts(), texts);
    for (const auto &box : std::as_const(m_boxes->boxes)) {
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }

    // The score box shows the drill as the game left it, the countdown already still.
    QCOMPARE(seen.size(), captions.size());
    // At the score box the drill still shows the finished game: countdown 0 and still, the count
    // unchanged, and the panel open from the click above.
    QVERIFY(!seen[0].countdownRunning);
    QCOMPARE(seen[0].countdown, QStringLiteral("0"));
    QCOMPARE(seen[0].rightCount, right);
    QVERIFY(seen[0].panelShown);
    QVERIFY(!seen[0].gameOpen);
    // The clear happens between the two boxes, so the congratulations box already sees countdown
    // 30, count 0 and a closed panel.
    if (reward) {
        // Cleared before the congratulations; the game opens only once they are closed.
        QCOMPARE(seen[1].countdown, QStringLiteral("30"));
        QCOMPARE(seen[1].rightCount, 0);
        QVERIFY(!seen[1].panelShown);
        QVERIFY(!seen[1].gameOpen);
    }

    // Cleared, the previous card hidden, 30 seconds set but not running.
    QCOMPARE(text(m_form, "txtCountDown"), QStringLiteral("30"));
    QVERIFY(!countdownRunning(m_form));
    QCOMPARE(text(m_form, "txtNumber1"), QStringLiteral("10"));
    QCOMPARE(text(m_form, "txtNumber2"), QStringLiteral("10"));
    for (const char *box :
        { "txtlblRight", "txtlblWrong", "txtAnswer", "txtOperator", "txtlblNumber1", "txtlblNumber2" })
        QCOMPARE(text(m_form, box), QString());
    QCOMPARE(Module1::RightCount, 0);
    QCOMPARE(m_form->WrongCount, 0);
    QVERIFY(!hidden(m_form, "btnStart"));
    QVERIFY(hidden(m_form, "btnStartNext"));
    QVERIFY(hidden(m_form, "lblPreviousCardTitle"));
    QVERIFY(!hidden(m_form, "btnShowPreviousCard"));

    // QPointer turns null if the game window is deleted, so the final compare also checks that it
    // survives the further play below.
    QPointer<Form1> game = Form1::current();
    QCOMPARE(!game.isNull(), reward);
    if (game) {
        QVERIFY(game->isVisible());
        QVERIFY(!game->parentWidget());
        QCOMPARE(game->windowModality(), Qt::NonModal);
    }

    // The drill goes on beside the game: a new card, and a countdown running from 30.
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(m_form->isEnabled());
    click(m_form, "btnStart");
    QCOMPARE(text(m_form, "txtlblNumber1"), QString::number(m_form->TopNumber));
    // The reset countdown of 30 runs again, and one tick brings it to 29 without any new box.
    QVERIFY(tickCountdown());
    QCOMPARE(text(m_form, "txtCountDown"), QStringLiteral("29"));
    QCOMPARE(m_boxes->boxes.size(), captions.size());
    QCOMPARE(game.data(), Form1::current());
}

// Once running, the game ends only on a tick that leaves the box reading 0. Countdowns that step
// past 0 or start below it run on into negative numbers.
void TestCountdown::countdownNeverReadingZeroRunsOn_data()
{
    QTest::addColumn<QString>("countdown");
    QTest::addColumn<QString>("startWith");
    QTest::addColumn<QString>("thenWhileRunning");
    QTest::addColumn<QStringList>("ticks");
    // An empty thenWhileRunning means nothing is done while the countdown runs.
    const QString none;
    QTest::addRow("Enter at 0") << QStringLiteral("0") << QStringLiteral("Enter") << none
                                << QStringList { QStringLiteral("-1"), QStringLiteral("-2"),
                                       QStringLiteral("-3") };
    QTest::addRow("Play at 0") << QStringLiteral("0") << QStringLiteral("Play") << none
                               << QStringList { QStringLiteral("-1"), QStringLiteral("-2") };
    // From 2.5 each tick takes away 1, so the steps 1.5, 0.5, -0.5 never land on 0.
    QTest::addRow("fraction 2.5") << QStringLiteral("2.5") << QStringLiteral("Start") << none
                                  << QStringList { QStringLiteral("1.5"), QStringLiteral("0.5"),
                                         QStringLiteral("-0.5"), QStringLiteral("-1.5") };
    // The texts expected after 2.3 are plain decimals, so a tick must not show binary rounding
    // such as 0.29999.
    QTest::addRow("fraction 2.3, without binary noise")
        << QStringLiteral("2.3") << QStringLiteral("Start") << none
        << QStringList { QStringLiteral("1.3"), QStringLiteral("0.3"), QStringLiteral("-0.7"),
               QStringLiteral("-1.7") };
    QTest::addRow("blanks around 30") << QStringLiteral(" 30 ") << QStringLiteral("Start") << none
                                      << QStringList { QStringLiteral("29"), QStringLiteral("28") };
    QTest::addRow("negative") << QStringLiteral("-3") << QStringLiteral("Start") << none
                              << QStringList { QStringLiteral("-4"), QStringLiteral("-5") };
    QTest::addRow("0 typed while running")
        << QStringLiteral("30") << QStringLiteral("Start") << QStringLiteral("type 0")
        << QStringList { QStringLiteral("-1"), QStringLiteral("-2") };
    // Starting from 30, the first tick gives -1, so the Game Off menu must have left the box
    // reading 0 while the countdown ran on.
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

    setText(m_form, "txtCountDown", countdown);
    // Enter in the countdown box starts the countdown even at 0, draws a card and leaves the
    // countdown text as typed.
    if (startWith == QLatin1String("Enter")) {
        QTest::keyClick(child<QLineEdit>(m_form, "txtCountDown"), Qt::Key_Return);
        QCOMPARE(text(m_form, "txtlblNumber1"), QString::number(m_form->TopNumber)); // a card came
        QCOMPARE(text(m_form, "txtCountDown"), countdown);
    } else if (startWith == QLatin1String("Play")) {
        // Pause then Play switches the timer on even though the box reads 0.
        click(m_form, "btnPause");
        click(m_form, "btnPlay");
    } else {
        click(m_form, "btnStart");
    }
    // Both changes happen after the start, while the timer already runs.
    if (thenWhileRunning == QLatin1String("type 0"))
        setText(m_form, "txtCountDown", QStringLiteral("0"));
    else if (!thenWhileRunning.isEmpty())
        choose(m_form, qPrintable(thenWhileRunning));

    // Each tick must find the timer still on, so an end at any step fails the QVERIFY2 with the
    // step's expected text.
    for (const QString &expected : std::as_const(ticks)) {
        QVERIFY2(tickCountdown(), qPrintable(QStringLiteral("still before %1").arg(expected)));
        QCOMPARE(text(m_form, "txtCountDown"), expected);
    }
    // After all the ticks there is still no box and no game, so none of these rows ever ended the
    // game.
    QVERIFY(countdownRunning(m_form));
    QVERIFY(m_boxes->boxes.isEmpty());
    QVERIFY(!Form1::current());
}

// Texts that are not a single number, including "5abc", which Start still reads as 5.
void TestCountdown::tickLeavesTextThatIsNoNumberAlone_data()
{
    QTest::addColumn<QString>("countdown");
    QTest::addRow("empty") << QString();
    QTest::addRow("blank") << QStringLiteral(" ");
    QTest::addRow("letters") << QStringLiteral("abc");
    QTest::addRow("number then letters") << QStringLiteral("5abc");
    QTest::addRow("two numbers") << QStringLiteral("1 2");
    QTest::addRow("sign alone") << QStringLiteral("-");
}

// A tick on such a text changes nothing at all, including the running timer. With one right answer
// already scored, an end of the game would have shown boxes.
void TestCountdown::tickLeavesTextThatIsNoNumberAlone()
{
    QFETCH(QString, countdown);
    click(m_form, "btnStart");
    answer(m_form, true);
    QVERIFY(tickCountdown());
    QCOMPARE(text(m_form, "txtCountDown"), QStringLiteral("29"));

    // The child empties the box to type a new time while the countdown runs.
    setText(m_form, "txtCountDown", countdown);
    const QStringList before = drilltest::snapshot(m_form);
    QVERIFY(tickCountdown());
    QVERIFY(tickCountdown());
    QCOMPARE(drilltest::snapshot(m_form), before);
    QVERIFY(m_boxes->boxes.isEmpty());
    // The fake host counts program ends; a tick on bad text must not end the program.
    QCOMPARE(m_host->programEnds, 0);
    QVERIFY(m_form->isVisible());

    // Once a number is typed again, ticking goes on counting down from that number.
    setText(m_form, "txtCountDown", QStringLiteral("5"));
    QVERIFY(tickCountdown());
    QCOMPARE(text(m_form, "txtCountDown"), QStringLiteral("4"));
}

// Stop and Options Clear give the same clearing. Only with Division are the ranges 12 and 6 kept;
// every other operation puts them back to 10.
void TestCountdown::clearKeepsRangesOnlyWithDivision_data()
{
    QTest::addColumn<QByteArray>("operation");
    QTest::addColumn<QByteArray>("clearedBy");
    QTest::addColumn<bool>("rangesKept");
    const QByteArray stop("btnStop"), menu("mnuClear");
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

    // playSomeCards starts from the default countdown, which must run for the QVERIFY below.
    playSomeCards(operation.constData());
    QVERIFY(countdownRunning(m_form));
    const QStringList before = drilltest::snapshot(m_form);

    // Stop is a button, while Clear is reached through the Options menu.
    if (clearedBy == "btnStop")
        click(m_form, "btnStop");
    else
        choose(m_form, clearedBy.constData());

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
    // These are the only extra changes for operations other than Division; with Division the
    // ranges stay at 12 and 6.
    if (!rangesKept)
        changes << QStringLiteral("text:txtNumber1=10") << QStringLiteral("text:txtNumber2=10");
    QCOMPARE(drilltest::snapshot(m_form), drilltest::changed(before, changes));
    QVERIFY(m_boxes->boxes.isEmpty());
}

// With the reward game on, New Game resets the countdown to 30 and runs it, and resets the ranges
// to 10 even with Division. With the game off, the countdown is set to 0 and stays still, and
// Division keeps 12 and 6.
void TestCountdown::newGame_data()
{
    QTest::addColumn<bool>("reward");
    QTest::addColumn<QByteArray>("operation");
    QTest::addColumn<QString>("countdown");
    QTest::addColumn<QString>("topRange");
    QTest::addColumn<QString>("bottomRange");
    QTest::addColumn<bool>("runs");
    QTest::addRow("game on") << true << QByteArray("rbtnAddition") << QStringLiteral("30")
                             << QStringLiteral("10") << QStringLiteral("10") << true;
    QTest::addRow("game on, Division") << true << QByteArray("rbtnDivision") << QStringLiteral("30")
                                       << QStringLiteral("10") << QStringLiteral("10") << true;
    QTest::addRow("game off") << false << QByteArray("rbtnAddition") << QStringLiteral("0")
                              << QStringLiteral("10") << QStringLiteral("10") << false;
    QTest::addRow("game off, Division") << false << QByteArray("rbtnDivision") << QStringLiteral("0")
                                        << QStringLiteral("12") << QStringLiteral("6") << false;
}

// New Game clears the drill like Stop does, then draws a fresh card.
void TestCountdown::newGame()
{
    QFETCH(bool, reward);
    QFETCH(QByteArray, operation);
    QFETCH(QString, countdown);
    QFETCH(QString, topRange);
    QFETCH(QString, bottomRange);
    QFETCH(bool, runs);

    if (!reward)
        choose(m_form, "mnuGameOff");
    // A countdown of 20 differs from both 30 and 0, so the value New Game sets is visible.
    setText(m_form, "txtCountDown", QStringLiteral("20"));
    playSomeCards(operation.constData());
    QVERIFY(countdownRunning(m_form));

    click(m_form, "btnNewGame");

    QCOMPARE(text(m_form, "txtCountDown"), countdown);
    QCOMPARE(text(m_form, "txtNumber1"), topRange);
    QCOMPARE(text(m_form, "txtNumber2"), bottomRange);
    QCOMPARE(countdownRunning(m_form), runs);
    QCOMPARE(Module1::RightCount, 0);
    QCOMPARE(m_form->WrongCount, 0);
    QCOMPARE(text(m_form, "txtlblRight"), QString());
    QCOMPARE(text(m_form, "txtlblWrong"), QString());
    QVERIFY(!hidden(m_form, "btnStart"));
    QVERIFY(hidden(m_form, "btnStartNext"));
    QVERIFY(hidden(m_form, "lblPreviousCardTitle"));
    QVERIFY(!hidden(m_form, "btnShowPreviousCard"));

    // A fresh card, drawn last.
    QCOMPARE(text(m_form, "txtlblNumber1"), QString::number(m_form->TopNumber));
    QCOMPARE(text(m_form, "txtlblNumber2"), QString::number(m_form->BottomNumber));
    QVERIFY(!text(m_form, "txtOperator").isEmpty());
    // After a card is drawn, the answer box holds a single blank, not an empty string.
    QCOMPARE(text(m_form, "txtAnswer"), QStringLiteral(" "));
    QVERIFY(m_boxes->boxes.isEmpty());
}

// Pause keeps the remaining time, and Play continues from it instead of from the start value.
void TestCountdown::pauseKeepsRemainingTimeUntilPlay()
{
    click(m_form, "btnStart");
    QVERIFY(tickCountdown());
    QCOMPARE(text(m_form, "txtCountDown"), QStringLiteral("29"));

    // Pause and Play share one place: each hides itself and shows the other.
    click(m_form, "btnPause");
    QVERIFY(!countdownRunning(m_form));
    QVERIFY(hidden(m_form, "btnPause"));
    QVERIFY(!hidden(m_form, "btnPlay"));
    QCOMPARE(text(m_form, "txtCountDown"), QStringLiteral("29"));

    click(m_form, "btnPlay");
    QVERIFY(countdownRunning(m_form));
    QVERIFY(hidden(m_form, "btnPlay"));
    QVERIFY(!hidden(m_form, "btnPause"));
    QVERIFY(tickCountdown());
    QCOMPARE(text(m_form, "txtCountDown"), QStringLiteral("28"));
}

// Every way of drawing or submitting a card is tried, both with the countdown running from 3 and
// with it still at 0.
void TestCountdown::refusedRangesHoldTheCountdownAndScoreNothing_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("countdown");
    for (const char *way :
        { "Enter key", "btnEnter", "btnNext", "btnStartNext", "btnStart", "Enter in the countdown box" }) {
        QTest::addRow("%s, countdown running", way) << QString::fromLatin1(way) << QStringLiteral("3");
        QTest::addRow("%s, countdown still at 0", way) << QString::fromLatin1(way) << QStringLiteral("0");
    }
    // With the reward game off New Game clears to a countdown of 0; Division keeps the ranges.
    QTest::addRow("btnNewGame, reward game off") << QStringLiteral("btnNewGame") << QStringLiteral("0");
}

// A top range that cannot give a card is refused by a box every time; the displayed card is scored
// only after the range is mended.
void TestCountdown::refusedRangesHoldTheCountdownAndScoreNothing()
{
    QFETCH(QString, way);
    QFETCH(QString, countdown);
    // Only the Enter key in the answer box and the three submit buttons score an answer. Start,
    // New Game and Enter in the countdown box draw a card without scoring.
    const bool submits = way != u"btnStart" && way != u"btnNewGame" && !way.startsWith(u"Enter in");

    // A card on display, answered right but not yet submitted; then a range that gives no card.
    if (way == u"btnNewGame") {
        choose(m_form, "mnuGameOff");
        selectOperation("rbtnDivision");
    }
    setText(m_form, "txtCountDown", countdown);
    click(m_form, "btnStart");
    // Start runs the countdown only when it does not read 0.
    QCOMPARE(countdownRunning(m_form), countdown != u"0");
    // The correct answer is typed, so any submission that got through would raise RightCount.
    QTest::keyClicks(child<QLineEdit>(m_form, "txtAnswer"), QString::number(m_form->CorrectAnswer));
    // For the New Game row the top range becomes "2", since the text "abc" would be reset by the
    // clear.
    const QString range = way == u"btnNewGame" ? QStringLiteral("2") : QStringLiteral("abc");
    setText(m_form, "txtNumber1", range);

    // Records the timer state once per refusal box.
    QList<bool> runningAtBox;
    m_boxes->onShown = [&](QMessageBox *) { runningAtBox << countdownRunning(m_form); };
    // Three tries show that repeated refusals neither score the card nor pile up any state.
    for (int i = 0; i < 3; ++i) {
        if (way == u"Enter key")
            QTest::keyClick(child<QLineEdit>(m_form, "txtAnswer"), Qt::Key_Return);
        else if (way.startsWith(u"Enter in"))
            QTest::keyClick(child<QLineEdit>(m_form, "txtCountDown"), Qt::Key_Return);
        else
            click(m_form, qPrintable(way));
    }

    // Three refusals, each with the countdown held while its box is up.
    QCOMPARE(m_boxes->captions(), QStringList(3, QStringLiteral("Zorbly Math Flashcards 1.0")));
    // Each refusal box appears with the countdown already stopped.
    QCOMPARE(runningAtBox, QList<bool>(3, false));
    // Then switched as any card would switch it; the Enter key of the countdown box sets it on after.
    QCOMPARE(countdownRunning(m_form), way.startsWith(u"Enter in") || countdown != u"0");
    // The card on display is not scored while no next card can come, however often it is submitted.
    QCOMPARE(Module1::RightCount, 0);
    QCOMPARE(m_form->WrongCount, 0);
    // For the other ways the displayed card is still the one that was drawn before the range went
    // bad.
    if (way != u"btnNewGame")
        QCOMPARE(text(m_form, "txtlblNumber1"), vb::numberText(m_form->TopNumber));

    // Mended, the card is scored once and the next one comes.
    setText(m_form, "txtNumber1", QStringLiteral("10"));
    // No further box is expected, so recording stops here.
    m_boxes->onShown = nullptr;
    // Only the submitting ways score; after the range is mended one submit counts the right answer
    // once and draws the next card.
    if (submits) {
        if (way == u"Enter key")
            QTest::keyClick(child<QLineEdit>(m_form, "txtAnswer"), Qt::Key_Return);
        else
            click(m_form, qPrintable(way));
        QCOMPARE(Module1::RightCount, 1);
        QCOMPARE(text(m_form, "txtAnswer"), QStringLiteral(" "));
    }
    // Mending the range adds no box to the three refusals.
    QCOMPARE(m_boxes->boxes.size(), 3);
}

// QTEST_MAIN supplies main, which creates the application and runs each test slot with init before
// it and cleanup after it.
QTEST_MAIN(TestCountdown)
#include "tst_countdown.moc"
