// Entering and checking answers in the drill window: the keypad, the Enter key, the three submit buttons,
// the stale-card test, the feedback message and sounds, and the counters.
#include "drilltest.h"
#include "logic/vbnumber.h"
#include "module1/module1.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <string_view>

using drilltest::Drill;
using drilltest::enterKey;

namespace {

// The expected entries of d.host.sounds for a right and a wrong answer. Tests compare the whole
// list, so a scored answer should add exactly one of these, or none when the card sound is off.
const QString tada = QStringLiteral("/opt/zorbly/tada.wav");
const QString uhoh = QStringLiteral("/opt/zorbly/uhoh.wav");
// Expected texts of txtMessage after a right and a wrong answer. feedbackFollowsOptions shows the
// text is written even while the box stays hidden.
const QString goodJob = QStringLiteral("Good job..you got it right!!");
const QString oops = QStringLiteral("Oops..you missed that one.");

/// Types `keys` on the keyboard of the active window: they go wherever the keyboard focus is.
void typeOnKeyboard(Form4 &window, const char *keys)
{
    // Each character becomes one key click sent to the window handle rather than to a widget, so
    // the key lands on whichever widget holds the focus. This is what lets
    // keyboardFocusStaysInAnswerBox see where the focus went. The loop stops at the terminating
    // null, so an empty string sends nothing.
    for (const char *key = keys; *key; ++key)
        QTest::keyClick(window.windowHandle(), *key);
}

/// Shows the window and makes it the active one, so that it has a keyboard focus.
bool activate(Form4 &window)
{
    // qWaitForWindowActive returns false if the window does not become active before its timeout.
    // Callers wrap the result in QVERIFY, so the test stops there rather than sending keys to a
    // window without focus.
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

} // namespace

// Qt Test runs each private slot once, or once per row of its _data companion. Every slot builds
// its own Drill, so counters and cards start fresh for each row.
class TestAnswers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The four ways of submitting and how they differ.
    void submitSwitchesPauseAndPreviousAnswer_data();
    void submitSwitchesPauseAndPreviousAnswer();
    void onlyNextCardEmptiesPreviousMessage_data();
    void onlyNextCardEmptiesPreviousMessage();
    void staleCardScoresNothing_data();
    void staleCardScoresNothing();
    void staleWhenEitherNumberDiffers_data();
    void staleWhenEitherNumberDiffers();
    void nextAndNextCardAnswerTheNewCard_data();
    void nextAndNextCardAnswerTheNewCard();
    void blankCardCountsRightBeforeFirstCard_data();
    void blankCardCountsRightBeforeFirstCard();
    void divisionByZeroKeepsCorrectAnswer();

    // Reading and marking the answer.
    void answerIsReadLeniently_data();
    void answerIsReadLeniently();
    void counterTextsHaveTwoBlanks();
    void feedbackFollowsOptions_data();
    void feedbackFollowsOptions();
    void timer1HidesMessage();
    void secondAnswerDoesNotLengthenMessage();
    void answersBeyond16Bits_data();
    void answersBeyond16Bits();
    void countersStopAt32767_data();
    void countersStopAt32767();

    // The keypad and the keyboard.
    void keypadDigitsAppend();
    void keypadFollowsBlankOfNewCard();
    void keypadClearEmptiesAnswer();
    void keyboardFocusStaysInAnswerBox_data();
    void keyboardFocusStaysInAnswerBox();
    void keyboardEnterAfterKeypadSubmits();
    void enterKeyReachesTheBox_data();
    void enterKeyReachesTheBox();
    void onlyEnterItselfActs_data();
    void onlyEnterItselfActs();
};

// Builds eight rows: the four ways of submitting, each with the previous-card panel hidden and
// shown. Only the Enter-key rows expect the buttons to stay as they were.
void TestAnswers::submitSwitchesPauseAndPreviousAnswer_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("panelShown");
    QTest::addColumn<bool>("switchesButtons"); // the buttons show Pause and Next Card, hide Play

    // The panel flag is the outer loop, so each way appears once with the panel hidden and once
    // with it shown.
    for (const bool panel : { false, true }) {
        const char *suffix = panel ? "previous card shown" : "previous card hidden";
        QTest::addRow("Enter key, %s", suffix) << enterKey << panel << false;
        QTest::addRow("btnEnter, %s", suffix) << QStringLiteral("btnEnter") << panel << true;
        QTest::addRow("btnNext, %s", suffix) << QStringLiteral("btnNext") << panel << true;
        QTest::addRow("btnStartNext, %s", suffix) << QStringLiteral("btnStartNext") << panel << true;
    }
}

void TestAnswers::submitSwitchesPauseAndPreviousAnswer()
{
    QFETCH(QString, way);
    QFETCH(bool, panelShown);
    QFETCH(bool, switchesButtons);

    // Every row starts a game, because Pause has to be pressed before the submit.
    Drill d;
    // New Game hides "Next Card" and starts a 30-second countdown; "Next Card" itself can only be
    // pressed while shown, so its row starts with Start instead.
    if (way == QStringLiteral("btnStartNext"))
        d.start("rbtnAddition", QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("30"));
    else
        d.press("btnNewGame");
    // Showing the panel first checks that txtlblPreviousAnswer's visibility follows the panel
    // alone. Its text "5" is written in both cases, as the last comparison shows.
    if (panelShown)
        d.press("btnShowPreviousCard");
    // Pausing stops Timer3 and shows Play. This makes the submit's effect on both the timer and
    // the buttons visible afterwards.
    d.press("btnPause");
    QVERIFY(!d.timerOn("Timer3"));
    QVERIFY(!d.hidden("btnPlay"));
    // Records whether Next Card was visible before the submit. The Enter key does not switch
    // buttons, so afterwards Next Card can be shown only if it already was, as after Start in the
    // btnStartNext row.
    const bool nextCardBefore = !d.hidden("btnStartNext");

    d.type(QStringLiteral("5"));
    d.submit(way);

    QVERIFY(d.timerOn("Timer3")); // the Enter key too, although Play stays shown
    QCOMPARE(d.hidden("btnPlay"), switchesButtons);
    QCOMPARE(d.hidden("btnPause"), !switchesButtons);
    // Next Card must be shown if the submit switched the buttons, or if it was already shown
    // before.
    QCOMPARE(!d.hidden("btnStartNext"), switchesButtons || nextCardBefore);
    QCOMPARE(d.hidden("txtlblPreviousAnswer"), !panelShown);
    QCOMPARE(d.text("txtlblPreviousAnswer"), QStringLiteral("5"));
}

// Only btnStartNext empties txtlblAnswerMessage. The three other ways leave the verdict of the
// earlier card untouched.
void TestAnswers::onlyNextCardEmptiesPreviousMessage_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("message");

    // The verdict for 6 + 3 answered 8. It has two blanks before the number, as the comparison
    // after the first answer requires.
    const QString verdict = QStringLiteral("The Correct Answer was:  9");
    QTest::newRow("Enter key") << enterKey << verdict;
    QTest::newRow("btnEnter") << QStringLiteral("btnEnter") << verdict;
    QTest::newRow("btnNext") << QStringLiteral("btnNext") << verdict;
    QTest::newRow("btnStartNext") << QStringLiteral("btnStartNext") << QString();
}

void TestAnswers::onlyNextCardEmptiesPreviousMessage()
{
    QFETCH(QString, way);
    QFETCH(QString, message);

    Drill d;
    d.start("rbtnAddition");
    d.press("btnShowPreviousCard");
    // The card 6 + 3 is answered wrongly with the panel shown, so a verdict is written before the
    // panel is hidden.
    d.showCard(6, 3);
    d.type(QStringLiteral("8"));
    d.press("btnEnter");
    QCOMPARE(d.text("txtlblAnswerMessage"), QStringLiteral("The Correct Answer was:  9"));
    // Hiding the panel before the submit stops a new verdict from being written. Any change to the
    // message therefore comes from the emptying step alone.
    d.press("btnHidePreviousCard");

    // With the panel hidden no verdict is written, so only an emptying prelude changes the message.
    d.submit(way);
    QCOMPARE(d.text("txtlblAnswerMessage"), message);
    // The message stays hidden in every row, whether or not its text was emptied.
    QVERIFY(d.hidden("txtlblAnswerMessage"));
}

// Builds six rows: three ways after each of two resets. The typed answer 7 survives only in the
// Enter-key rows; the buttons leave TypedAnswer at 0.
void TestAnswers::staleCardScoresNothing_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("reset");
    QTest::addColumn<int>("typedAnswer"); // after the submit

    // Both resets hide "Next Card", so a stale card is submitted the other three ways only.
    for (const char *reset : { "btnStop", "mnuClear" }) {
        // The third column is the value TypedAnswer should hold after the submit, not the value
        // typed.
        QTest::addRow("Enter key after %s", reset) << enterKey << QString::fromLatin1(reset) << 7;
        QTest::addRow("btnEnter after %s", reset)
            << QStringLiteral("btnEnter") << QString::fromLatin1(reset) << 0;
        QTest::addRow("btnNext after %s", reset)
            << QStringLiteral("btnNext") << QString::fromLatin1(reset) << 0;
    }
}

void TestAnswers::staleCardScoresNothing()
{
    QFETCH(QString, way);
    QFETCH(QString, reset);
    QFETCH(int, typedAnswer);

    Drill d;
    d.start("rbtnAddition");
    // A drawn 0 + 0 card would match the emptied boxes, which read 0, and would be scored as in
    // blankCardCountsRightBeforeFirstCard. The check stops such a draw from making the row pass
    // for the wrong reason.
    QVERIFY2(d.form->TopNumber != 0 || d.form->BottomNumber != 0, "a 0 + 0 card is never stale");
    if (reset == QStringLiteral("btnStop"))
        d.press("btnStop");
    else
        windowtest::choose(d.form, "mnuClear");
    // Both resets empty the number box and the right-counter text. The emptied number box is what
    // makes the card stale.
    QCOMPARE(d.text("txtlblNumber1"), QString());
    QCOMPARE(d.text("txtlblRight"), QString());

    d.type(QStringLiteral("7"));
    d.submit(way);

    // Nothing is scored: both counters stay 0, no sound is played and no message is written.
    QCOMPARE(Module1::RightCount, std::int16_t(0));
    QCOMPARE(d.form->WrongCount, std::int16_t(0));
    QCOMPARE(d.text("txtlblRight"), QStringLiteral("RIGHT  0"));
    QCOMPARE(d.text("txtlblWrong"), QStringLiteral("WRONG  0"));
    QCOMPARE(d.host.sounds, QStringList());
    QCOMPARE(d.text("txtMessage"), QString());
    // Only the Enter key reads the box before the stale-card test; the previous card shows what it read.
    QCOMPARE(d.form->TypedAnswer, std::int16_t(typedAnswer));
    // The previous card shows the number that was read. That is "7" for the Enter key and "0" for
    // the buttons.
    QCOMPARE(d.text("txtlblPreviousAnswer"), QString::number(typedAnswer));
    // A new card all the same.
    QCOMPARE(d.text("txtOperator"), QStringLiteral("+"));
    QCOMPARE(d.text("txtlblNumber1"), vb::numberText(d.form->TopNumber));
    QCOMPARE(d.text("txtlblNumber2"), vb::numberText(d.form->BottomNumber));
    // The new card's answer box holds one blank, the same state start leaves, as
    // keypadFollowsBlankOfNewCard relies on.
    QCOMPARE(d.text("txtAnswer"), QStringLiteral(" "));
}

// Each row leaves one number matching the emptied boxes, which read 0. This shows that a single
// differing number is enough to make the card stale.
void TestAnswers::staleWhenEitherNumberDiffers_data()
{
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");

    // The emptied boxes read 0: one number still agrees with them, the other does not.
    QTest::newRow("bottom number differs") << 0 << 7;
    // The card 7 × 0 keeps the bottom number matching its emptied box, while the top number 7
    // differs from it.
    QTest::newRow("top number differs") << 7 << 0;
}

void TestAnswers::staleWhenEitherNumberDiffers()
{
    QFETCH(int, top);
    QFETCH(int, bottom);

    // Both cards answer 0, which the empty answer box would be right for if they were scored.
    Drill d;
    d.start("rbtnMultiplication");
    d.showCard(std::int16_t(top), std::int16_t(bottom));
    d.press("btnStop");
    // The answer box is left as it is; if the card were scored, an answer reading 0 would be right
    // for either product, since both are 0.
    d.press("btnEnter");
    QCOMPARE(Module1::RightCount, std::int16_t(0));
    QCOMPARE(d.form->WrongCount, std::int16_t(0));
    QCOMPARE(d.text("txtlblRight"), QStringLiteral("RIGHT  0"));
    QCOMPARE(d.host.sounds, QStringList());
}

// Builds eight rows: two cards, each submitted four ways. The answer is expected to be recomputed
// for the new card only with btnNext and btnStartNext.
void TestAnswers::nextAndNextCardAnswerTheNewCard_data()
{
    QTest::addColumn<QByteArray>("operation");
    QTest::addColumn<QString>("range");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("recomputed");

    // Multiplication with both ranges above 10 and division are the cards whose answer the draw
    // leaves unset.
    struct Card
    {
        const char *name, *operation, *range;
        int top, bottom;
    };

    // The card 11 × 11 is drawn with both ranges at 12, and 8 / 2 with both at 10.
    for (const Card &card : { Card { "11 x 11", "rbtnMultiplication", "12", 11, 11 },
             Card { "8 / 2", "rbtnDivision", "10", 8, 2 } }) {
        QTest::addRow("%s, Enter key", card.name)
            << QByteArray(card.operation) << QString::fromLatin1(card.range) << card.top << card.bottom
            << enterKey << false;
        for (const char *button : { "btnEnter", "btnNext", "btnStartNext" }) {
            QTest::addRow("%s, %s", card.name, button)
                << QByteArray(card.operation) << QString::fromLatin1(card.range) << card.top << card.bottom
                << QString::fromLatin1(button) << (button != std::string_view("btnEnter"));
        }
    }
}

// The old card's answer is typed, so the submit must score a right answer. After that,
// CorrectAnswer is checked against the newly drawn card. For example, 8 / 2 gives an old answer of
// 4. If btnNext draws 6 / 3, CorrectAnswer must become 2; after btnEnter it must still be 4.
void TestAnswers::nextAndNextCardAnswerTheNewCard()
{
    QFETCH(QByteArray, operation);
    QFETCH(QString, range);
    QFETCH(int, top);
    QFETCH(int, bottom);
    QFETCH(QString, way);
    QFETCH(bool, recomputed);

    Drill d;
    // The same range string is passed for both number ranges.
    d.start(operation.constData(), range, range);
    d.showCard(std::int16_t(top), std::int16_t(bottom));
    const bool division = operation == "rbtnDivision";
    // The test computes the old answer itself; for division this is C++ integer division, so 8 / 2
    // gives 4.
    const int oldAnswer = division ? top / bottom : top * bottom;
    d.type(QString::number(oldAnswer));
    d.submit(way);
    QCOMPARE(Module1::RightCount, std::int16_t(1));

    const int newTop = d.form->TopNumber, newBottom = d.form->BottomNumber;
    // A new division card with a bottom number of 0 would make the integer division below
    // undefined, so the test stops first.
    QVERIFY(!division || newBottom != 0);
    const int newAnswer = division ? newTop / newBottom : newTop * newBottom;
    // If the new card had the same answer as the old one, a recomputed answer and a kept answer
    // could not be told apart. The test then fails with this message instead of passing by chance.
    QVERIFY2(newAnswer != oldAnswer, "the new card has the old answer; pick another card");
    QCOMPARE(d.form->CorrectAnswer, std::int16_t(recomputed ? newAnswer : oldAnswer));
}

// Builds four rows, one for each way of submitting.
void TestAnswers::blankCardCountsRightBeforeFirstCard_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Enter key") << enterKey;
    QTest::newRow("btnEnter") << QStringLiteral("btnEnter");
    QTest::newRow("btnNext") << QStringLiteral("btnNext");
    QTest::newRow("btnStartNext") << QStringLiteral("btnStartNext");
}

void TestAnswers::blankCardCountsRightBeforeFirstCard()
{
    QFETCH(QString, way);

    // Before the first card both numbers are 0 and both boxes empty: the card passes as 0 + 0.
    Drill d;
    // The window is not started and no answer is typed. The submit therefore sees the untouched
    // starting state.
    d.submit(way);
    QCOMPARE(Module1::RightCount, std::int16_t(1));
    QCOMPARE(d.text("txtlblRight"), QStringLiteral("RIGHT  1"));
    QCOMPARE(d.text("txtlblWrong"), QStringLiteral("WRONG  0"));
    // A right answer on the blank card plays the tada sound and writes the right-answer message,
    // like any right answer.
    QCOMPARE(d.host.sounds, QStringList { tada });
    QCOMPARE(d.text("txtMessage"), goodJob);
}

void TestAnswers::divisionByZeroKeepsCorrectAnswer()
{
    // The child switches to Division while the card 7 + 0 is on display: there is no quotient, and the
    // answer of the addition card stands.
    Drill d;
    d.start("rbtnAddition");
    d.showCard(7, 0);
    // Puts 7 into CorrectAnswer as the addition card would, so that the later switch of operation
    // has a value to keep.
    drilltest::forced::correctAnswer(d.form, 7);
    // Selecting Division leaves the card 7 + 0 on display, so the answer is checked against a
    // divisor of 0.
    d.select("rbtnDivision");
    d.type(QStringLiteral("7"));
    d.press("btnEnter");
    QCOMPARE(Module1::RightCount, std::int16_t(1));
    QCOMPARE(d.text("txtlblRight"), QStringLiteral("RIGHT  1"));
    // d.boxes records nothing during this submit.
    QVERIFY(d.boxes.boxes.isEmpty());
}

void TestAnswers::answerIsReadLeniently_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("value");

    QTest::newRow("nothing typed reads 0") << QString() << 0;
    QTest::newRow("a blank reads 0") << QStringLiteral(" ") << 0;
    QTest::newRow("blank of a new card, then digits") << QStringLiteral(" 12") << 12;
    QTest::newRow("blanks between digits skipped") << QStringLiteral("1 2") << 12;
    QTest::newRow("trailing letters ignored") << QStringLiteral("12abc") << 12;
    QTest::newRow("letters read 0") << QStringLiteral("abc") << 0;
    QTest::newRow("2.5 goes to the even 2") << QStringLiteral("2.5") << 2;
    QTest::newRow("3.5 goes to the even 4") << QStringLiteral("3.5") << 4;
    QTest::newRow("-2.5 goes to the even -2") << QStringLiteral("-2.5") << -2;
}

// Each card is value + 0, so one right answer shows that the reading equals value. For example, "1
// 2" is checked against the card 12 + 0.
void TestAnswers::answerIsReadLeniently()
{
    QFETCH(QString, typed);
    QFETCH(int, value);

    // The card value + 0, whose answer is the reading expected.
    Drill d;
    d.showCard(std::int16_t(value), 0);
    d.type(typed);
    // The box keeps the raw text exactly as typed; leniency happens only when the answer is read.
    QCOMPARE(d.text("txtAnswer"), typed);
    d.submit(enterKey);
    QCOMPARE(d.form->TypedAnswer, std::int16_t(value));
    QCOMPARE(Module1::RightCount, std::int16_t(1));
    QCOMPARE(d.form->WrongCount, std::int16_t(0));
    // The previous card shows the number read, not the raw text. "12abc" is therefore shown as
    // "12".
    QCOMPARE(d.text("txtlblPreviousAnswer"), QString::number(value));
}

// Five answers are given to 6 + 3. The three 9s are right, while 8 and 1 are wrong, giving 3 right
// and 2 wrong.
void TestAnswers::counterTextsHaveTwoBlanks()
{
    Drill d;
    d.start("rbtnAddition");
    for (const char *answer : { "9", "8", "9", "1", "9" }) {
        d.showCard(6, 3);
        d.type(QLatin1String(answer));
        d.press("btnEnter");
    }
    QCOMPARE(Module1::RightCount, std::int16_t(3));
    QCOMPARE(d.form->WrongCount, std::int16_t(2));
    // Each counter text is the label, two blanks, then the count.
    QCOMPARE(d.text("txtlblRight"), QStringLiteral("RIGHT  3"));
    QCOMPARE(d.text("txtlblWrong"), QStringLiteral("WRONG  2"));
}

// The rows pass 1 and 2 as option values; the test chooses the "on" menu item only when the value
// equals optionflags::on.
void TestAnswers::feedbackFollowsOptions_data()
{
    QTest::addColumn<int>("messageOption");
    QTest::addColumn<int>("cardSoundOption");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("sounds");

    // With the message off, the text is still written but the box stays hidden. With the card
    // sound off, no sound is recorded.
    QTest::newRow("right, message and sound on") << 1 << 1 << true << goodJob << QStringList { tada };
    QTest::newRow("wrong, message and sound on") << 1 << 1 << false << oops << QStringList { uhoh };
    QTest::newRow("right, message off") << 2 << 1 << true << goodJob << QStringList { tada };
    QTest::newRow("wrong, message off") << 2 << 1 << false << oops << QStringList { uhoh };
    QTest::newRow("right, sound off") << 1 << 2 << true << goodJob << QStringList();
    QTest::newRow("wrong, sound and message off") << 2 << 2 << false << oops << QStringList();
}

void TestAnswers::feedbackFollowsOptions()
{
    QFETCH(int, messageOption);
    QFETCH(int, cardSoundOption);
    QFETCH(bool, right);
    QFETCH(QString, message);
    QFETCH(QStringList, sounds);

    Drill d;
    // Timer1 hides the empty message box shown at start, so the box is visible afterwards only if
    // the answer showed it.
    windowtest::tick(d.form, "Timer1"); // hides the empty message box shown at start
    QVERIFY(d.hidden("txtMessage"));
    windowtest::choose(d.form, messageOption == optionflags::on ? "mnuMessageOn" : "mnuMessageOff");
    windowtest::choose(d.form, cardSoundOption == optionflags::on ? "mnuFlashSoundon" : "mnuFlashSoundOff");

    d.showCard(6, 3);
    d.type(right ? QStringLiteral("9") : QStringLiteral("8"));
    d.press("btnEnter");

    QCOMPARE(d.text("txtMessage"), message); // written even when it stays hidden
    // The box stays hidden when the message option is off, even though the text has been written.
    QCOMPARE(d.hidden("txtMessage"), messageOption != 1);
    QCOMPARE(d.host.sounds, sounds);
    QCOMPARE(d.text("txtlblRight"), right ? QStringLiteral("RIGHT  1") : QStringLiteral("RIGHT  0"));
    QCOMPARE(d.text("txtlblWrong"), right ? QStringLiteral("WRONG  0") : QStringLiteral("WRONG  1"));
}

// A Timer1 tick hides the message but keeps its text and leaves the timer running.
void TestAnswers::timer1HidesMessage()
{
    Drill d;
    d.showCard(6, 3);
    d.type(QStringLiteral("9"));
    d.press("btnEnter");
    QVERIFY(!d.hidden("txtMessage"));
    QVERIFY(d.timerOn("Timer1"));
    windowtest::tick(d.form, "Timer1");
    QVERIFY(d.hidden("txtMessage"));
    QCOMPARE(d.text("txtMessage"), goodJob);
    QVERIFY(d.timerOn("Timer1"));
}

// A second answer given while the first message is still showing does not restart Timer1. The
// second message therefore disappears on the same tick that would have hidden the first.
void TestAnswers::secondAnswerDoesNotLengthenMessage()
{
    Drill d;
    // Timer1 is fetched as a QTimer so that remainingTime can be read before and after the second
    // answer.
    auto *timer1 = d.control<QTimer>("Timer1");
    QVERIFY(timer1);
    d.showCard(6, 3);
    d.type(QStringLiteral("9"));
    d.press("btnEnter");
    // Let some of the period run, so that a restart would show.
    QTRY_VERIFY(timer1->remainingTime() < 3000);

    const int before = timer1->remainingTime();
    d.showCard(6, 3);
    d.type(QStringLiteral("8"));
    d.press("btnEnter");
    const int after = timer1->remainingTime();
    // If the remaining time is unchanged or has gone down, the timer was not restarted.
    QVERIFY2(
        after <= before, qPrintable(QStringLiteral("%1 ms left before, %2 after").arg(before).arg(after)));
    QVERIFY(!d.hidden("txtMessage"));
    QCOMPARE(d.text("txtMessage"), oops);

    // Only one tick of the timer is simulated, not a real wait.
    windowtest::tick(d.form, "Timer1"); // the tick that would have hidden the first message
    QVERIFY(d.hidden("txtMessage"));
}

// The rows cover answers outside the 16-bit range. TypedAnswer holds the reading clamped to 16
// bits, but rightness is judged on the full reading. The previous card shows that full reading,
// and the verdict shows the true answer.
void TestAnswers::answersBeyond16Bits_data()
{
    QTest::addColumn<QByteArray>("operation");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("onKeypad");
    QTest::addColumn<bool>("right");
    QTest::addColumn<int>("typedAnswer"); // the nearest 16-bit value
    QTest::addColumn<QString>("shown"); // the previous card's answer: the number typed
    QTest::addColumn<QString>("answer"); // the true answer, as the verdict gives it

    // Cards whose answers are the ends of the 16-bit range: 32767 + 0 and -1 - 32767.
    const QByteArray add("rbtnAddition"), sub("rbtnSubtraction"), mul("rbtnMultiplication");
    // The texts of the two ends of the 16-bit range: 32767 and -32768.
    const QString top16 = QStringLiteral("32767"), bottom16 = QStringLiteral("-32768");
    // 40000 clamps to 32767, the correct answer, but the full reading differs, so the answer
    // counts as wrong.
    QTest::newRow("40000 against 32767") << add << 32767 << 0 << QStringLiteral("40000") << false << false
                                         << 32767 << QStringLiteral("40000") << top16;
    // 32767.5 rounds to the even 32768, one past the top. The previous card shows "32768", while
    // TypedAnswer clamps to 32767.
    QTest::newRow("32767.5 rounds past the top") << add << 32767 << 0 << QStringLiteral("32767.5") << false
                                                 << false << 32767 << QStringLiteral("32768") << top16;
    // 32767.4 rounds down to 32767, so the answer is right.
    QTest::newRow("32767.4 rounds to the top")
        << add << 32767 << 0 << QStringLiteral("32767.4") << false << true << 32767 << top16 << top16;
    // Eleven digits entered on the keypad are read as one number far beyond 16 bits.
    QTest::newRow("eleven 9s on the keypad") << add << 32767 << 0 << QStringLiteral("99999999999") << true
                                             << false << 32767 << QStringLiteral("99999999999") << top16;
    // 1e400 is beyond the range of a double, so the reading is infinite and the previous card
    // shows "Infinity".
    QTest::newRow("1e400 is beyond every number") << add << 32767 << 0 << QStringLiteral("1e400") << false
                                                  << false << 32767 << QStringLiteral("Infinity") << top16;
    // The card -1 - 32767 has the answer -32768.
    QTest::newRow("-40000 against -32768") << sub << -1 << 32767 << QStringLiteral("-40000") << false << false
                                           << -32768 << QStringLiteral("-40000") << bottom16;
    QTest::newRow("-32769 just past the bottom") << sub << -1 << 32767 << QStringLiteral("-32769") << false
                                                 << false << -32768 << QStringLiteral("-32769") << bottom16;
    // -32768.5 rounds to the even -32768, which is right.
    QTest::newRow("-32768.5 goes to the even -32768") << sub << -1 << 32767 << QStringLiteral("-32768.5")
                                                      << false << true << -32768 << bottom16 << bottom16;
    // The 0 + 0 card answered -40000: TypedAnswer clamps to -32768 and the answer is wrong.
    QTest::newRow("-40000 against 0") << add << 0 << 0 << QStringLiteral("-40000") << false << false << -32768
                                      << QStringLiteral("-40000") << QStringLiteral("0");
    // An addition card answered with Multiplication selected: its true answer, beyond 16 bits, is right.
    QTest::newRow("250 x 240 is 60000") << mul << 250 << 240 << QStringLiteral("60000") << false << true
                                        << 32767 << QStringLiteral("60000") << QStringLiteral("60000");
    // 99999 typed on the keypad for 60000 clamps to the same 32767 that 60000 would clamp to, yet
    // the answer is still wrong.
    QTest::newRow("99999 typed for 60000") << mul << 250 << 240 << QStringLiteral("99999") << true << false
                                           << 32767 << QStringLiteral("99999") << QStringLiteral("60000");
    // Typing exactly 32767 for 60000 gives TypedAnswer the same clamped value as the true answer
    // would, but the full reading differs, so the answer is wrong.
    QTest::newRow("the nearest 16-bit value is not 60000")
        << mul << 250 << 240 << QStringLiteral("32767") << false << false << 32767 << top16
        << QStringLiteral("60000");
    // -128 × 300 = -38400, below the 16-bit range. Typed exactly, it counts as right while
    // TypedAnswer clamps to -32768.
    QTest::newRow("-128 x 300 is -38400") << mul << -128 << 300 << QStringLiteral("-38400") << false << true
                                          << -32768 << QStringLiteral("-38400") << QStringLiteral("-38400");
}

void TestAnswers::answersBeyond16Bits()
{
    QFETCH(QByteArray, operation);
    QFETCH(int, top);
    QFETCH(int, bottom);
    QFETCH(QString, typed);
    QFETCH(bool, onKeypad);
    QFETCH(bool, right);
    QFETCH(int, typedAnswer);
    QFETCH(QString, shown);
    QFETCH(QString, answer);

    Drill d;
    // Only the operation is selected; no game is started before the card is set.
    d.select(operation.constData());
    d.press("btnShowPreviousCard");
    d.showCard(std::int16_t(top), std::int16_t(bottom));
    // The answer card shows the true answer, and that answer typed counts as right.
    d.press("btnCalcFlip");
    QCOMPARE(d.text("txtlblBackAnswer"), answer);
    d.press("btnCalcBack");
    // On the keypad each character is pressed as the button "btn" plus that digit; '9', for
    // example, presses btn9.
    if (onKeypad) {
        for (const QChar digit : typed)
            d.press(qPrintable(QStringLiteral("btn") + digit));
    } else {
        d.type(typed);
    }
    QCOMPARE(d.text("txtAnswer"), typed);
    d.press("btnEnter");

    QCOMPARE(d.form->TypedAnswer, std::int16_t(typedAnswer));
    QCOMPARE(Module1::RightCount, std::int16_t(right ? 1 : 0));
    QCOMPARE(d.form->WrongCount, std::int16_t(right ? 0 : 1));
    QCOMPARE(d.text("txtMessage"), right ? goodJob : oops);
    QCOMPARE(d.text("txtlblPreviousAnswer"), shown);
    // The previous card's verdict agrees, though the nearest 16-bit value may equal the answer.
    QCOMPARE(d.hidden("PictureBox1"), !right);
    QCOMPARE(d.hidden("PictureBox2"), right);
    QCOMPARE(d.text("txtlblAnswerMessage"),
        right ? QStringLiteral("You were right!") : QStringLiteral("The Correct Answer was:  ") + answer);
    QVERIFY(d.boxes.boxes.isEmpty());
}

// Builds two rows: one for right answers and one for wrong answers.
void TestAnswers::countersStopAt32767_data()
{
    QTest::addColumn<bool>("right");
    QTest::newRow("right answers") << true;
    QTest::newRow("wrong answers") << false;
}

void TestAnswers::countersStopAt32767()
{
    QFETCH(bool, right);

    Drill d;
    // Both counts start at 32766. The first answer of a row brings its count to 32767; the second
    // leaves it there, and the other count stays at 32766.
    drilltest::forced::counts(d.form, 32766, 32766);
    for (int i = 0; i < 2; ++i) {
        d.showCard(6, 3);
        d.type(right ? QStringLiteral("9") : QStringLiteral("8"));
        d.press("btnEnter");
    }
    QCOMPARE(Module1::RightCount, std::int16_t(right ? 32767 : 32766));
    QCOMPARE(d.form->WrongCount, std::int16_t(right ? 32766 : 32767));
    QCOMPARE(d.text("txtlblRight"), right ? QStringLiteral("RIGHT  32767") : QStringLiteral("RIGHT  32766"));
    QCOMPARE(d.text("txtlblWrong"), right ? QStringLiteral("WRONG  32766") : QStringLiteral("WRONG  32767"));
}

// Seven letters and digits are typed, then all ten keypad digits are pressed in order.
void TestAnswers::keypadDigitsAppend()
{
    // Each digit goes after whatever the box holds, letters included.
    Drill d;
    d.type(QStringLiteral("7x"));
    for (const char *key : { "btn0", "btn1", "btn2", "btn3", "btn4", "btn5", "btn6", "btn7", "btn8", "btn9" })
        d.press(key);
    // Each keypad press appends its digit, even after the letter x.
    QCOMPARE(d.text("txtAnswer"), QStringLiteral("7x0123456789"));
}

void TestAnswers::keypadFollowsBlankOfNewCard()
{
    Drill d;
    d.start("rbtnAddition");
    // Starting a game leaves a single blank in the answer box.
    QCOMPARE(d.text("txtAnswer"), QStringLiteral(" "));
    d.showCard(7, 5);
    d.press("btn1");
    d.press("btn2");
    // The digits follow that blank, giving " 12", which reads as 12, the answer to 7 + 5.
    QCOMPARE(d.text("txtAnswer"), QStringLiteral(" 12"));
    d.press("btnEnter");
    QCOMPARE(d.form->TypedAnswer, std::int16_t(12));
    QCOMPARE(Module1::RightCount, std::int16_t(1));
}

void TestAnswers::keypadClearEmptiesAnswer()
{
    // An empty answer reads 0: right for 4 - 4.
    Drill d;
    d.start("rbtnSubtraction");
    d.showCard(4, 4);
    d.press("btn5");
    // btnCalcClear empties the box completely rather than leaving a blank; the empty box then
    // reads 0, which is right for 4 - 4.
    d.press("btnCalcClear");
    QCOMPARE(d.text("txtAnswer"), QString());
    d.press("btnEnter");
    QCOMPARE(Module1::RightCount, std::int16_t(1));
    QCOMPARE(d.form->WrongCount, std::int16_t(0));
}

// After the buttons are pressed, the key 4 is typed on the keyboard. answerAfter shows where it
// landed. A keypad digit leaves " 04" or " 94", btnCalcClear leaves "4", and a submit draws a new
// card, giving " 4". The btnFlip rows end with "4", so the box is empty before the key.
void TestAnswers::keyboardFocusStaysInAnswerBox_data()
{
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("answerAfter"); // the answer box after the buttons and the key 4

    QTest::newRow("btn0") << QStringList { QStringLiteral("btn0") } << QStringLiteral(" 04");
    QTest::newRow("btn9") << QStringList { QStringLiteral("btn9") } << QStringLiteral(" 94");
    QTest::newRow("btnCalcClear") << QStringList { QStringLiteral("btnCalcClear") } << QStringLiteral("4");
    QTest::newRow("btnEnter") << QStringList { QStringLiteral("btnEnter") } << QStringLiteral(" 4");
    QTest::newRow("btnNext") << QStringList { QStringLiteral("btnNext") } << QStringLiteral(" 4");
    QTest::newRow("btnCalcFlip, btnCalcBack") << QStringList { QStringLiteral("btnCalcFlip"),
        QStringLiteral("btnCalcBack") } << QStringLiteral(" 4");
    QTest::newRow("btnFlip, btnBack")
        << QStringList { QStringLiteral("btnFlip"), QStringLiteral("btnBack") } << QStringLiteral("4");
    QTest::newRow("btnFlip, btnBack, btnCalcBack")
        << QStringList { QStringLiteral("btnFlip"), QStringLiteral("btnBack"), QStringLiteral("btnCalcBack") }
        << QStringLiteral("4");
}

void TestAnswers::keyboardFocusStaysInAnswerBox()
{
    QFETCH(QStringList, buttons);
    QFETCH(QString, answerAfter);

    Drill d;
    d.start("rbtnAddition");
    QVERIFY(activate(*d.form));
    auto *answer = d.control<QLineEdit>("txtAnswer");
    // The click gives the answer box the focus, and End moves the cursor past the blank so that
    // the typed key lands after it.
    QTest::mouseClick(answer, Qt::LeftButton); // the child clicks into the answer box
    QTest::keyClick(d.form->windowHandle(), Qt::Key_End);
    QCOMPARE(QApplication::focusWidget(), answer);

    for (const QString &button : buttons)
        d.press(qPrintable(button));
    // None of the buttons may take the focus away from the answer box.
    QCOMPARE(QApplication::focusWidget(), answer);
    typeOnKeyboard(*d.form, "4");
    QCOMPARE(d.text("txtAnswer"), answerAfter);
}

// After a keypad press, Return typed on the window still submits. " 9" for 6 + 3 counts as right,
// and the box is reset to a single blank for the new card.
void TestAnswers::keyboardEnterAfterKeypadSubmits()
{
    Drill d;
    d.start("rbtnAddition");
    QVERIFY(activate(*d.form));
    auto *answer = d.control<QLineEdit>("txtAnswer");
    QTest::mouseClick(answer, Qt::LeftButton);
    d.showCard(6, 3);
    d.press("btn9");
    QTest::keyClick(d.form->windowHandle(), Qt::Key_Return);
    QCOMPARE(Module1::RightCount, std::int16_t(1));
    QCOMPARE(d.text("txtAnswer"), QStringLiteral(" "));
}

// Builds two rows: the main Return key and Enter on the number pad.
void TestAnswers::enterKeyReachesTheBox_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter on the number pad") << int(Qt::Key_Enter);
}

void TestAnswers::enterKeyReachesTheBox()
{
    QFETCH(int, key);

    Drill d;
    d.start("rbtnAddition");
    auto *answer = d.control<QLineEdit>("txtAnswer");
    // returnPressed is counted so the test can show that the box itself still received the key.
    QSignalSpy returns(answer, &QLineEdit::returnPressed);
    d.showCard(6, 3);

    d.type(QStringLiteral("12"));
    QCOMPARE(d.text("txtAnswer"), QStringLiteral(" 12"));
    // Typing alone scores nothing. The wrong counter's text stays empty until the first answer is
    // scored.
    QCOMPARE(d.text("txtlblWrong"), QString()); // only Enter submits

    // 12 for 6 + 3 is wrong, so the key must raise WRONG to 1.
    QTest::keyClick(answer, Qt::Key(key));
    QCOMPARE(d.form->TypedAnswer, std::int16_t(12));
    QCOMPARE(d.text("txtlblWrong"), QStringLiteral("WRONG  1"));
    QCOMPARE(returns.count(), 1); // the box saw the key after the handler

    // After the submit, the box holds the new card's blank and still accepts any characters, which
    // are appended after it.
    d.type(QStringLiteral("3-a"));
    QCOMPARE(d.text("txtAnswer"), QStringLiteral(" 3-a"));
}

// Builds seven rows for each of the two boxes, fourteen in all. Return, keypad Enter and
// Shift+Return act; every combination with Ctrl or Alt does not.
void TestAnswers::onlyEnterItselfActs_data()
{
    // Enter gives key code 13 with Shift too; with Ctrl or Alt it gives another code or none.
    QTest::addColumn<QByteArray>("box");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("acts");
    for (const char *name : { "txtAnswer", "txtCountDown" }) {
        const QByteArray box(name);
        QTest::addRow("%s: Return", name) << box << int(Qt::Key_Return) << Qt::KeyboardModifiers() << true;
        QTest::addRow("%s: keypad Enter", name)
            << box << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << true;
        QTest::addRow("%s: Shift+Return", name)
            << box << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ShiftModifier) << true;
        QTest::addRow("%s: Ctrl+Return", name)
            << box << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
        QTest::addRow("%s: Alt+Return", name)
            << box << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::AltModifier) << false;
        QTest::addRow("%s: Ctrl+keypad Enter", name)
            << box << int(Qt::Key_Enter) << (Qt::ControlModifier | Qt::KeypadModifier) << false;
        QTest::addRow("%s: Ctrl+Shift+Return", name)
            << box << int(Qt::Key_Return) << (Qt::ControlModifier | Qt::ShiftModifier) << false;
    }
}

void TestAnswers::onlyEnterItselfActs()
{
    QFETCH(QByteArray, box);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, acts);

    // No game is started, so the operator label and the counter text stay empty unless an acting
    // Enter fills them.
    Drill d;
    d.select("rbtnAddition");
    d.showCard(6, 3);
    d.type(QStringLiteral("9"));
    QTest::keyClick(d.control<QLineEdit>(box.constData()), Qt::Key(key), modifiers);
    // Enter in the answer box scores the card and draws the next; in the countdown box it draws a card.
    if (box == QByteArray("txtAnswer"))
        QCOMPARE(d.text("txtlblRight"), acts ? QStringLiteral("RIGHT  1") : QString());
    QCOMPARE(d.text("txtOperator"), acts ? QStringLiteral("+") : QString());
    // An acting Enter resets the box to the new card's blank; otherwise the typed "9" remains.
    QCOMPARE(d.text("txtAnswer"), acts ? QStringLiteral(" ") : QStringLiteral("9"));
}

// Defines main for this test class. The moc include is needed because the Q_OBJECT class is
// declared in this source file.
ZORBLY_WINDOW_TEST_MAIN(TestAnswers)
#include "tst_answers.moc"
