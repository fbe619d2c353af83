// Drawing cards in the drill window: the countdown switch, the previous card and its verdict, the blank
// card, the themes, the answers Condition gives, and ranges that cannot give a card.
#include "drilltest.h"
#include "logic/vbnumber.h"
#include "module1/module1.h"
#include "windowtest.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <memory>
#include <set>

using cards::Problem;
using windowtest::backColour;
using windowtest::child;
using windowtest::click;
using windowtest::foreColour;
using windowtest::hidden;
using windowtest::setText;
using windowtest::text;

// Drives the drill window through its start button, the Enter key in the countdown and answer
// boxes, and the flip button, then checks the card, operator, previous-card panel, verdict
// pictures, theme colours, timers and the drill's numbers that result. Every test function, and
// every data row, gets a fresh drilltest::Drill from init, which cleanup destroys. The
// drilltest::forced helpers set the window's typed answer, correct answer and numbers directly, so
// a test can set up a case without drawing it. Message boxes the window raises are recorded in
// m_drill->boxes, and most tests check that this list stays empty. Problem is declared as a
// metatype so it can serve as a QTest data column.
Q_DECLARE_METATYPE(Problem)

namespace {

// Expected colours for the themes, the counters, the message text and the previous card's numbers.
const QColor blue(0, 0, 255), red(255, 0, 0), yellow(255, 255, 0), magenta(255, 0, 255), green(0, 255, 0),
    white(255, 255, 255), silver(192, 192, 192);

// The controls whose background follows the theme, besides the window and the maker label.
const char *const themedBackgrounds[] = { "txtlblRight", "txtlblWrong", "txtlblversion", "lblCountDownText",
    "lblAddition", "lblSubtraction", "lblMultiplication", "lblDivision", "rbtnAddition", "rbtnSubtraction",
    "rbtnMultiplication", "rbtnDivision", "lblTopNumber", "lblBottomNumber", "Label1", "Label2" };

// An invalid colour prints as "none" instead of an invalid name, so snapshot lines from two calls
// still compare equal.
QString colourName(const QColor &colour) { return colour.isValid() ? colour.name() : QStringLiteral("none"); }

} // namespace

// Each private slot is a QtTest test function; a slot ending in _data fills the rows for the slot
// of the same name without that suffix.
class TestStartFlash : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void countdownSwitch_data();
    void countdownSwitch();
    void countdownOnWhileOnKeepsItsPeriod();
    void countdownEnterKeyDrawsACard();
    void blankCardThenNewNumbers_data();
    void blankCardThenNewNumbers();
    void divisionCardsFromTheWindow();
    void previousCardCopiedShownOrNot_data();
    void previousCardCopiedShownOrNot();
    void firstCardAfterStartIsRight();
    void verdict_data();
    void verdict();
    void hiddenPanelLeavesVerdictAlone();
    void themes_data();
    void themes();
    void countersKeepSystemTextUntilFirstCard();
    void themeChangesLeaveOtherPalettesAlone();
    void conditionThroughFlip_data();
    void conditionThroughFlip();
    void conditionUsesOperationSelectedNow();
    void answerBeyond16BitsNeverCountsRight();
    void loadReseedsFromTheClock();
    void rangesWithoutACardBlankTheCardOnly_data();
    void rangesWithoutACardBlankTheCardOnly();

private:
    // The window owned by the current drill; valid only between init and cleanup.
    Form4 &window() { return *m_drill->form; }

    // The countdown timer; the tests read it as on or off after each start.
    QTimer *timer3() { return child<QTimer>(m_drill->form, "Timer3"); }

    // Checks the radio button with this object name; a name with no matching child leaves the
    // current operation selected.
    void choose(const char *operation);

    // Draws a card the way a click on the window's start button does.
    void start() { click(m_drill->form, "btnStart"); }

    // Everything a child could see or the drill keeps: texts, visibility and colours of every control,
    // the timers and the state.
    QStringList snapshot();

    // Recreated for every row, so no window state carries over from one row to the next.
    std::unique_ptr<drilltest::Drill> m_drill;
};

// QVERIFY returns from init on failure, so the row fails before its body runs.
void TestStartFlash::init()
{
    m_drill = std::make_unique<drilltest::Drill>();
    QVERIFY(m_drill->show());
}

// Resetting the pointer destroys the drill and its window after each row.
void TestStartFlash::cleanup() { m_drill.reset(); }

void TestStartFlash::choose(const char *operation)
{
    if (auto *option = child<QRadioButton>(m_drill->form, operation))
        option->setChecked(true);
}

// Each line starts with a name, such as "window", a control's object name, "Timer1" or "state".
// This lets a caller diff two snapshots and take the first word of each changed line.
QStringList TestStartFlash::snapshot()
{
    QStringList lines;
    QWidget *client = m_drill->form->centralWidget();
    lines << QStringLiteral("window %1").arg(colourName(backColour(client)));
    // Only the direct children of the central widget are listed; QTimer children are not widgets
    // and are recorded on their own below.
    for (QObject *object : client->children()) {
        auto *control = qobject_cast<QWidget *>(object);
        if (!control)
            continue;
        const QPalette &p = control->palette();
        QString line = QStringLiteral("%1 hidden=%2 back=%3 fore=%4 button=%5")
                           .arg(control->objectName())
                           .arg(control->isHidden())
                           .arg(colourName(backColour(control)), colourName(foreColour(control)),
                               p.color(QPalette::Button).name());
        // Line edits add their text and radio buttons their checked state, so a blanked card or a
        // changed operation shows up as a changed line.
        if (auto *box = qobject_cast<QLineEdit *>(control))
            line += QStringLiteral(" text='%1'").arg(box->text());
        if (auto *option = qobject_cast<QRadioButton *>(control))
            line += QStringLiteral(" checked=%1").arg(option->isChecked());
        lines << line;
    }
    const Form4 &w = *m_drill->form;
    // Both timers share one line that begins with "Timer1", so a change in either reports the name
    // Timer1.
    lines << QStringLiteral("Timer1 %1 Timer3 %2")
                 .arg(child<QTimer>(m_drill->form, "Timer1")->isActive())
                 .arg(timer3()->isActive());
    // TopNumber, BottomNumber, TypedAnswer, CorrectAnswer and WrongCount on one line, so any
    // change to the drill's numbers changes this single "state" line.
    lines << QStringLiteral("state %1 %2 %3 %4 %5")
                 .arg(w.TopNumber)
                 .arg(w.BottomNumber)
                 .arg(w.TypedAnswer)
                 .arg(w.CorrectAnswer)
                 .arg(w.WrongCount);
    return lines;
}

// Texts that begin with a number, even after a blank, with letters after it, or with a minus sign,
// turn the countdown on. Zero, 0.0, empty text and letters alone turn it off.
void TestStartFlash::countdownSwitch_data()
{
    QTest::addColumn<QString>("countdown");
    QTest::addColumn<bool>("on");
    QTest::addRow("30") << QStringLiteral("30") << true;
    QTest::addRow("leading blank") << QStringLiteral(" 5") << true;
    QTest::addRow("number then letters") << QStringLiteral("5abc") << true;
    QTest::addRow("negative") << QStringLiteral("-3") << true;
    QTest::addRow("0") << QStringLiteral("0") << false;
    QTest::addRow("empty") << QString() << false;
    QTest::addRow("letters only") << QStringLiteral("abc") << false;
    QTest::addRow("0 with a point") << QStringLiteral("0.0") << false;
}

void TestStartFlash::countdownSwitch()
{
    QFETCH(QString, countdown);
    QFETCH(bool, on);
    // The countdown starts in the other state, so the switch must really move it.
    if (!on) {
        start();
        QVERIFY(timer3()->isActive());
    }
    setText(m_drill->form, "txtCountDown", countdown);
    start();
    QCOMPARE(timer3()->isActive(), on);
    // No text here, however odd, raises a message box.
    QVERIFY(m_drill->boxes.boxes.isEmpty());
}

void TestStartFlash::countdownOnWhileOnKeepsItsPeriod()
{
    start();
    QVERIFY(timer3()->isActive());
    // Some of the period runs first, so that a restart would show; no tick comes between here and the check,
    // as the event loop does not run.
    QTRY_VERIFY(timer3()->remainingTime() < 1000);
    // QTRY_VERIFY ran the event loop until under a second was left; this is the value the second
    // start must not raise.
    const int before = timer3()->remainingTime();
    start();
    QVERIFY(timer3()->isActive());
    // A restarted timer would jump back up to its full period, above before.
    QVERIFY2(timer3()->remainingTime() <= before, qPrintable(QString::number(timer3()->remainingTime())));
}

void TestStartFlash::countdownEnterKeyDrawsACard()
{
    auto *countdown = child<QLineEdit>(m_drill->form, "txtCountDown");
    QVERIFY(countdown);
    // Return in the countdown box draws a card like the start button: the answer is blanked to a
    // single space, the default addition operator shows, and the countdown starts.
    QTest::keyClick(countdown, Qt::Key_Return);
    QCOMPARE(text(m_drill->form, "txtAnswer"), QStringLiteral(" "));
    QCOMPARE(text(m_drill->form, "txtOperator"), QStringLiteral("+"));
    QCOMPARE(text(m_drill->form, "txtlblNumber1"), vb::numberText(window().TopNumber));
    QCOMPARE(text(m_drill->form, "txtlblNumber2"), vb::numberText(window().BottomNumber));
    QVERIFY(timer3()->isActive());
}

// Addition and subtraction keep the larger number on top. Multiplication up to 10 may put the
// smaller on top and sets the answer. Above 10 it keeps the order and leaves CorrectAnswer alone.
void TestStartFlash::blankCardThenNewNumbers_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("range");
    QTest::addColumn<QString>("op");
    QTest::addColumn<bool>("ordered");
    QTest::addColumn<bool>("setsAnswer");
    QTest::addRow("addition") << QStringLiteral("rbtnAddition") << QStringLiteral("10") << QStringLiteral("+")
                              << true << true;
    QTest::addRow("subtraction") << QStringLiteral("rbtnSubtraction") << QStringLiteral("10")
                                 << QStringLiteral("-") << true << true;
    QTest::addRow("multiplication to 10") << QStringLiteral("rbtnMultiplication") << QStringLiteral("10")
                                          << QStringLiteral("x") << false << true;
    QTest::addRow("multiplication above 10") << QStringLiteral("rbtnMultiplication") << QStringLiteral("11")
                                             << QStringLiteral("x") << true << false;
}

void TestStartFlash::blankCardThenNewNumbers()
{
    QFETCH(QString, operation);
    QFETCH(QString, range);
    QFETCH(QString, op);
    QFETCH(bool, ordered);
    QFETCH(bool, setsAnswer);
    choose(qPrintable(operation));
    setText(m_drill->form, "txtNumber1", range);
    setText(m_drill->form, "txtNumber2", range);
    // A range of "10" allows numbers 0 to 9, so highest is 9.
    const int highest = int(vb::readStrict(range).value()) - 1;
    bool smallerOnTop = false;
    // 300 draws, so the unordered multiplication row is all but sure to put the smaller number on
    // top at least once.
    for (int i = 0; i < 300; ++i) {
        Form4 &w = window();
        // A draw that sets no answer leaves this -1, which the setsAnswer == false branch checks.
        drilltest::forced::correctAnswer(&w, -1); // no card's answer
        // A typed "12" makes the blanking to " " visible after each draw.
        setText(m_drill->form, "txtAnswer", QStringLiteral("12"));
        start();
        QCOMPARE(text(m_drill->form, "txtAnswer"), QStringLiteral(" "));
        QCOMPARE(text(m_drill->form, "txtOperator"), op);
        QCOMPARE(text(m_drill->form, "txtlblNumber1"), vb::numberText(w.TopNumber));
        QCOMPARE(text(m_drill->form, "txtlblNumber2"), vb::numberText(w.BottomNumber));
        QVERIFY(
            w.TopNumber >= 0 && w.TopNumber <= highest && w.BottomNumber >= 0 && w.BottomNumber <= highest);
        if (ordered)
            QVERIFY(w.TopNumber >= w.BottomNumber);
        smallerOnTop = smallerOnTop || w.TopNumber < w.BottomNumber;
        if (!setsAnswer)
            QCOMPARE(w.CorrectAnswer, -1);
        else if (op == u"+")
            QCOMPARE(w.CorrectAnswer, w.TopNumber + w.BottomNumber);
        else if (op == u"-")
            QCOMPARE(w.CorrectAnswer, w.TopNumber - w.BottomNumber);
        else
            QCOMPARE(w.CorrectAnswer, w.TopNumber * w.BottomNumber);
    }
    // Ordered rows must never see the smaller number on top, and the unordered row must see it at
    // least once.
    QCOMPARE(smallerOnTop, !ordered);
}

void TestStartFlash::divisionCardsFromTheWindow()
{
    // The only division cards allowed: a top from 3 to 9 with a bottom that divides it, e.g. 8
    // with 1, 2, 4 or 8. No card has a top below 3.
    const std::set<std::pair<int, int>> twenty { { 3, 1 }, { 3, 3 }, { 4, 1 }, { 4, 2 }, { 4, 4 }, { 5, 1 },
        { 5, 5 }, { 6, 1 }, { 6, 2 }, { 6, 3 }, { 6, 6 }, { 7, 1 }, { 7, 7 }, { 8, 1 }, { 8, 2 }, { 8, 4 },
        { 8, 8 }, { 9, 1 }, { 9, 3 }, { 9, 9 } };
    choose("rbtnDivision");
    Form4 &w = window();
    drilltest::forced::correctAnswer(&w, -1);
    // Division draws take seeds from the host's clock; the difference counts how many were taken.
    const auto seedsBefore = m_drill->host.nextSeed;
    for (int i = 0; i < 200; ++i) {
        start();
        QVERIFY2(twenty.count({ w.TopNumber, w.BottomNumber }),
            qPrintable(QStringLiteral("%1 / %2").arg(w.TopNumber).arg(w.BottomNumber)));
        QCOMPARE(text(m_drill->form, "txtlblNumber1"), vb::numberText(w.TopNumber));
        QCOMPARE(text(m_drill->form, "txtlblNumber2"), vb::numberText(w.BottomNumber));
        QCOMPARE(text(m_drill->form, "txtOperator"), QStringLiteral("/"));
        QCOMPARE(w.CorrectAnswer, -1); // left for Condition
    }
    // Every card starts from a new seed taken from the clock.
    QVERIFY(m_drill->host.nextSeed - seedsBefore >= 200);
    QVERIFY(m_drill->boxes.boxes.isEmpty());
}

void TestStartFlash::previousCardCopiedShownOrNot_data()
{
    QTest::addColumn<bool>("panelShown");
    QTest::addRow("panel hidden") << false;
    QTest::addRow("panel shown") << true;
}

// Whether or not the panel is shown, each start copies the card on display into the previous-card
// fields.
void TestStartFlash::previousCardCopiedShownOrNot()
{
    QFETCH(bool, panelShown);
    if (panelShown)
        click(m_drill->form, "btnShowPreviousCard");
    choose("rbtnSubtraction");
    start();
    const QString top = text(m_drill->form, "txtlblNumber1");
    const QString bottom = text(m_drill->form, "txtlblNumber2");
    // A negative typed answer must reach the previous card as "-42".
    drilltest::forced::typedAnswer(&window(), -42);
    choose("rbtnMultiplication");
    start();
    QCOMPARE(text(m_drill->form, "txtlblPreviousNumber1"), top);
    QCOMPARE(text(m_drill->form, "txtlblPreviousNumber2"), bottom);
    // The previous card keeps the subtraction operator it was drawn with, while the new card shows
    // multiplication.
    QCOMPARE(text(m_drill->form, "txtlblPreviousOperator"), QStringLiteral("-"));
    QCOMPARE(text(m_drill->form, "txtlblPreviousAnswer"), QStringLiteral("-42"));
    QCOMPARE(text(m_drill->form, "txtOperator"), QStringLiteral("x"));
}

void TestStartFlash::firstCardAfterStartIsRight()
{
    // Before any card both answers are 0, so the first verdict is a right one.
    click(m_drill->form, "btnShowPreviousCard");
    start();
    QVERIFY(!hidden(m_drill->form, "PictureBox1"));
    QVERIFY(hidden(m_drill->form, "PictureBox2"));
    QVERIFY(!hidden(m_drill->form, "txtlblAnswerMessage"));
    QCOMPARE(text(m_drill->form, "txtlblAnswerMessage"), QStringLiteral("You were right!"));
    QCOMPARE(text(m_drill->form, "txtlblPreviousAnswer"), QStringLiteral("0"));
    // No card was on display before the first start, so the first number copied is empty.
    QCOMPARE(text(m_drill->form, "txtlblPreviousNumber1"), QString());
}

// The wrong message has two spaces before the number and shows negative answers with their sign.
void TestStartFlash::verdict_data()
{
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("correct");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("message");
    QTest::addRow("right") << 12 << 12 << true << QStringLiteral("You were right!");
    QTest::addRow("wrong, answer 12") << 5 << 12 << false << QStringLiteral("The Correct Answer was:  12");
    QTest::addRow("wrong, negative answer")
        << 0 << -3 << false << QStringLiteral("The Correct Answer was:  -3");
    QTest::addRow("right at 0") << 0 << 0 << true << QStringLiteral("You were right!");
}

void TestStartFlash::verdict()
{
    QFETCH(int, typed);
    QFETCH(int, correct);
    QFETCH(bool, right);
    QFETCH(QString, message);
    Form4 &w = window();
    click(m_drill->form, "btnShowPreviousCard");
    start();
    // The panel first shows the other verdict, so this one must change it.
    drilltest::forced::typedAnswer(&w, 1);
    // For a right row, 1 against 2 first gives a wrong verdict; for a wrong row, 1 against 1 first
    // gives a right one.
    drilltest::forced::correctAnswer(&w, right ? 2 : 1);
    start();
    // PictureBox1 is visible for a right verdict and hidden for a wrong one, as the checks after
    // the next start show.
    QCOMPARE(hidden(m_drill->form, "PictureBox1"), right);

    // The forced setters take 16-bit values, so the int columns are narrowed here.
    drilltest::forced::typedAnswer(&w, std::int16_t(typed));
    drilltest::forced::correctAnswer(&w, std::int16_t(correct));
    start();
    QCOMPARE(hidden(m_drill->form, "PictureBox1"), !right);
    QCOMPARE(hidden(m_drill->form, "PictureBox2"), right);
    QVERIFY(!hidden(m_drill->form, "txtlblAnswerMessage"));
    QCOMPARE(text(m_drill->form, "txtlblAnswerMessage"), message);
}

void TestStartFlash::hiddenPanelLeavesVerdictAlone()
{
    Form4 &w = window();
    click(m_drill->form, "btnShowPreviousCard");
    start();
    click(m_drill->form, "btnHidePreviousCard");
    // The hide button hides itself once clicked.
    QVERIFY(hidden(m_drill->form, "btnHidePreviousCard"));
    const QString message = text(m_drill->form, "txtlblAnswerMessage");
    QCOMPARE(message, QStringLiteral("You were right!"));

    drilltest::forced::typedAnswer(&w, 5);
    drilltest::forced::correctAnswer(&w, 12);
    start();
    QVERIFY(hidden(m_drill->form, "PictureBox1"));
    QVERIFY(hidden(m_drill->form, "PictureBox2"));
    QVERIFY(hidden(m_drill->form, "txtlblAnswerMessage"));
    // With the panel hidden, the wrong answer 5 against 12 does not change the message, which
    // still says right; the typed answer is still copied.
    QCOMPARE(text(m_drill->form, "txtlblAnswerMessage"), message);
    QCOMPARE(text(m_drill->form, "txtlblPreviousAnswer"), QStringLiteral("5"));
}

// before always differs from operation, so the second draw must change the theme. Only
// subtraction, on its red background, has blue wrong-count text.
void TestStartFlash::themes_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("before"); // the operation of the card drawn first
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("makerText");
    QTest::addColumn<QColor>("wrongText");
    QTest::addColumn<QString>("op");
    QTest::addRow("addition") << QStringLiteral("rbtnAddition") << QStringLiteral("rbtnSubtraction") << blue
                              << white << red << QStringLiteral("+");
    QTest::addRow("subtraction") << QStringLiteral("rbtnSubtraction") << QStringLiteral("rbtnAddition") << red
                                 << blue << blue << QStringLiteral("-");
    QTest::addRow("multiplication") << QStringLiteral("rbtnMultiplication")
                                    << QStringLiteral("rbtnSubtraction") << yellow << blue << red
                                    << QStringLiteral("x");
    QTest::addRow("division") << QStringLiteral("rbtnDivision") << QStringLiteral("rbtnSubtraction")
                              << magenta << blue << red << QStringLiteral("/");
}

void TestStartFlash::themes()
{
    QFETCH(QString, operation);
    QFETCH(QString, before);
    QFETCH(QColor, background);
    QFETCH(QColor, makerText);
    QFETCH(QColor, wrongText);
    QFETCH(QString, op);
    Form4 *w = m_drill->form;
    // Taken before any draw, so unthemed controls can be compared with the system colours.
    const QPalette system = QGuiApplication::palette();
    choose(qPrintable(before));
    start();
    choose(qPrintable(operation));
    start();

    QWidget *client = w->centralWidget();
    QCOMPARE(backColour(client), background);
    // A pixel of the client area checks that the background is painted in the theme colour, not
    // just set in the palette.
    QCOMPARE(client->grab(QRect(590, 20, 1, 1)).toImage().pixelColor(0, 0), background);
    QCOMPARE(backColour(child<QWidget>(w, "lblCorvelPub")), background);
    QCOMPARE(foreColour(child<QWidget>(w, "lblCorvelPub")), makerText);
    QCOMPARE(foreColour(child<QWidget>(w, "Line1")), makerText);
    for (const char *name : themedBackgrounds)
        QVERIFY2(backColour(child<QWidget>(w, name)) == background, name);
    QCOMPARE(foreColour(child<QWidget>(w, "txtlblWrong")), wrongText);
    QCOMPARE(foreColour(child<QWidget>(w, "txtlblRight")), green);
    QCOMPARE(text(w, "txtOperator"), op);

    // Nothing else changes colour.
    QCOMPARE(backColour(child<QWidget>(w, "lblFlashCard")), white);
    QCOMPARE(foreColour(child<QWidget>(w, "txtlblversion")), system.color(QPalette::Text));
    QCOMPARE(foreColour(child<QWidget>(w, "lblCountDownText")), system.color(QPalette::Text));
    // The message text stays red and the previous card's numbers stay silver under every theme.
    QCOMPARE(foreColour(child<QWidget>(w, "txtMessage")), red);
    QCOMPARE(foreColour(child<QWidget>(w, "txtlblPreviousNumber1")), silver);
    for (const char *name : { "txtAnswer", "txtCountDown", "txtNumber1", "txtlblNumber1", "txtOperator" }) {
        QVERIFY2(backColour(child<QWidget>(w, name)) == system.color(QPalette::Base), name);
        QVERIFY2(foreColour(child<QWidget>(w, name)) == system.color(QPalette::Text), name);
    }
    // Buttons keep the system button colour under every theme.
    for (const char *name : { "btnStart", "btn5", "btnEnter", "btnNext", "btnShowPreviousCard" })
        QVERIFY2(child<QWidget>(w, name)->palette().color(QPalette::Button) == system.color(QPalette::Button),
            name);
}

void TestStartFlash::countersKeepSystemTextUntilFirstCard()
{
    // Before any card, both counters use the system text colour; the first start gives them green
    // and red.
    const QColor systemText = QGuiApplication::palette().color(QPalette::Text);
    QCOMPARE(foreColour(child<QWidget>(m_drill->form, "txtlblRight")), systemText);
    QCOMPARE(foreColour(child<QWidget>(m_drill->form, "txtlblWrong")), systemText);
    start();
    QCOMPARE(foreColour(child<QWidget>(m_drill->form, "txtlblRight")), green);
    QCOMPARE(foreColour(child<QWidget>(m_drill->form, "txtlblWrong")), red);
}

void TestStartFlash::themeChangesLeaveOtherPalettesAlone()
{
    // A control drawn with a new palette gets new keys in the style's cache of drawn pixmaps: a window that
    // handed its colour down to every control would grow that cache with each change of theme. Only the
    // controls the themes colour get palettes of their own.
    std::set<QString> themed { QStringLiteral("lblCorvelPub"), QStringLiteral("Line1") };
    for (const char *name : themedBackgrounds)
        themed.insert(QLatin1String(name));
    std::map<QString, qint64> keys;
    const auto paletteKeys = [&] {
        std::map<QString, qint64> now;
        for (QWidget *control : m_drill->form->centralWidget()->findChildren<QWidget *>()) {
            // Unnamed widgets cannot be matched between calls, and themed ones are expected to
            // change, so both are left out.
            if (!control->objectName().isEmpty() && !themed.count(control->objectName()))
                now[control->objectName()] = control->palette().cacheKey();
        }
        return now;
    };
    start();
    keys = paletteKeys();
    // Over 40 named, unthemed controls must be found, so the check below covers most of the
    // window.
    QVERIFY(keys.size() > 40);
    for (const char *operation :
        { "rbtnSubtraction", "rbtnMultiplication", "rbtnDivision", "rbtnAddition" }) {
        choose(operation);
        start();
        // An unchanged cache key means the control still has the palette it had after the first
        // card.
        for (const auto &[name, key] : paletteKeys())
            QVERIFY2(keys[name] == key,
                qPrintable(name + QStringLiteral(" has a new palette with ") + QLatin1String(operation)));
    }
}

// Division rounds halves to even: 7/2 = 3.5 gives 4 and 5/2 = 2.5 gives 2. Division by 0 keeps the
// last answer. So do results outside -32768 to 32767, such as 200 x 200 = 40000 and -32768 / -1 =
// 32768, while the back of the card shows the true value.
void TestStartFlash::conditionThroughFlip_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("shown");
    QTest::addRow("7 / 2 rounds to even 4")
        << QStringLiteral("rbtnDivision") << 7 << 2 << 0 << 4 << QStringLiteral("4");
    QTest::addRow("5 / 2 rounds to even 2")
        << QStringLiteral("rbtnDivision") << 5 << 2 << 0 << 2 << QStringLiteral("2");
    QTest::addRow("6 + 3") << QStringLiteral("rbtnAddition") << 6 << 3 << 0 << 9 << QStringLiteral("9");
    QTest::addRow("6 - 3") << QStringLiteral("rbtnSubtraction") << 6 << 3 << 0 << 3 << QStringLiteral("3");
    QTest::addRow("7 x 8") << QStringLiteral("rbtnMultiplication") << 7 << 8 << 0 << 56
                           << QStringLiteral("56");
    QTest::addRow("division by 0 keeps the last answer")
        << QStringLiteral("rbtnDivision") << 7 << 0 << 99 << 99 << QStringLiteral("99");
    QTest::addRow("0 / 0 keeps the last answer")
        << QStringLiteral("rbtnDivision") << 0 << 0 << -5 << -5 << QStringLiteral("-5");
    QTest::addRow("product beyond 16 bits keeps the last answer, shows the true one")
        << QStringLiteral("rbtnMultiplication") << 200 << 200 << 17 << 17 << QStringLiteral("40000");
    QTest::addRow("-32768 / -1 keeps the last answer, shows the true one")
        << QStringLiteral("rbtnDivision") << -32768 << -1 << 3 << 3 << QStringLiteral("32768");
}

void TestStartFlash::conditionThroughFlip()
{
    QFETCH(QString, operation);
    QFETCH(int, top);
    QFETCH(int, bottom);
    QFETCH(int, before);
    QFETCH(int, answer);
    QFETCH(QString, shown);
    Form4 &w = window();
    choose(qPrintable(operation));
    // The numbers go in directly, so a flip computes the answer from them with the operation
    // selected now.
    drilltest::forced::numbers(&w, std::int16_t(top), std::int16_t(bottom));
    drilltest::forced::correctAnswer(&w, std::int16_t(before));
    click(m_drill->form, "btnFlip");
    QCOMPARE(w.CorrectAnswer, answer);
    QCOMPARE(text(m_drill->form, "txtlblBackAnswer"), shown);
    QVERIFY(!hidden(m_drill->form, "txtlblBackAnswer"));
    // Not even division by 0 or a result beyond 16 bits raises a message box.
    QVERIFY(m_drill->boxes.boxes.isEmpty());
}

void TestStartFlash::answerBeyond16BitsNeverCountsRight()
{
    // A 200 + 200 card answered after Multiplication is selected has no 16-bit answer: the old sum
    // typed in is wrong, and the previous card shows the true product.
    Form4 &w = window();
    click(m_drill->form, "btnShowPreviousCard");
    drilltest::forced::numbers(&w, 200, 200);
    drilltest::forced::correctAnswer(&w, 400);
    // The card's labels match the forced numbers, so the card copied to the previous card shows
    // 200 and 200.
    setText(m_drill->form, "txtlblNumber1", QStringLiteral("200"));
    setText(m_drill->form, "txtlblNumber2", QStringLiteral("200"));
    choose("rbtnMultiplication");
    auto *answer = child<QLineEdit>(m_drill->form, "txtAnswer");
    answer->setText(QStringLiteral("400"));
    // Return in the answer box submits the answer.
    QTest::keyClick(answer, Qt::Key_Return);
    // The typed 400 counts as wrong even though CorrectAnswer held 400 before the answer was
    // checked.
    QCOMPARE(Module1::RightCount, 0);
    QCOMPARE(w.WrongCount, 1);
    QCOMPARE(text(m_drill->form, "txtlblAnswerMessage"), QStringLiteral("The Correct Answer was:  40000"));
    QVERIFY(m_drill->boxes.boxes.isEmpty());
}

void TestStartFlash::conditionUsesOperationSelectedNow()
{
    // An addition card answered after Subtraction is selected gets the difference as its answer.
    Form4 &w = window();
    start();
    const int sum = w.TopNumber + w.BottomNumber;
    QCOMPARE(w.CorrectAnswer, sum);
    choose("rbtnSubtraction");
    click(m_drill->form, "btnFlip");
    QCOMPARE(w.CorrectAnswer, w.TopNumber - w.BottomNumber);
    QCOMPARE(text(m_drill->form, "txtlblBackAnswer"), vb::numberText(w.TopNumber - w.BottomNumber));
    // Flipping does not redraw, so the card keeps the operator it was drawn with.
    QCOMPARE(text(m_drill->form, "txtOperator"), QStringLiteral("+"));
}

void TestStartFlash::loadReseedsFromTheClock()
{
    // Each window takes a seed from the clock as it loads: the same seed deals the same cards, the next
    // seed others.
    const auto deal = [](Form4 &w) {
        QStringList cards;
        for (int i = 0; i < 12; ++i) {
            click(&w, "btnStart");
            cards << text(&w, "txtlblNumber1") + u'+' + text(&w, "txtlblNumber2");
        }
        return cards;
    };
    // The drill's window is deleted, so only the three windows made below deal cards.
    delete m_drill->form.data();
    m_drill->host.nextSeed = 1;
    Form4 first;
    const QStringList firstCards = deal(first);
    // Creating a window took exactly one seed; the 12 addition draws took none, unlike the
    // division draws above.
    QCOMPARE(m_drill->host.nextSeed, 2u);
    Form4 second;
    const QStringList secondCards = deal(second);
    // The same seed as the first window, so the third window must deal the same 12 cards.
    m_drill->host.nextSeed = 1;
    Form4 again;
    QCOMPARE(deal(again), firstCards);
    QVERIFY(secondCards != firstCards);
}

// Ranges that begin with a number but have letters after it are not numbers here, unlike the
// countdown. For division, a top below 3, a bottom of 0 or an empty bottom all give
// NoDivisionCard, but a top above 32767 still gives TopTooLarge. A sum of 32767 + 32767 = 65534
// does not fit in 16 bits.
void TestStartFlash::rangesWithoutACardBlankTheCardOnly_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("bottom");
    QTest::addColumn<Problem>("problem");
    // newRow is used because the row names here contain no format specifiers.
    const auto row
        = [](const char *name, const char *operation, const char *top, const char *bottom, Problem problem) {
              QTest::newRow(name) << QString::fromLatin1(operation) << QString::fromLatin1(top)
                                  << QString::fromLatin1(bottom) << problem;
          };
    row("empty top range", "rbtnAddition", "", "10", Problem::TopNotANumber);
    row("letters in the top range", "rbtnSubtraction", "abc", "10", Problem::TopNotANumber);
    row("number then letters", "rbtnMultiplication", "5abc", "10", Problem::TopNotANumber);
    row("empty bottom range", "rbtnAddition", "10", "", Problem::BottomNotANumber);
    row("top above 32767", "rbtnAddition", "40000", "10", Problem::TopTooLarge);
    row("bottom below -32768", "rbtnSubtraction", "10", "-32769", Problem::BottomTooLarge);
    row("product 1000 x 1000", "rbtnMultiplication", "1000", "1000", Problem::AnswerTooLarge);
    row("sum 32767 + 32767", "rbtnAddition", "32767", "32767", Problem::AnswerTooLarge);
    row("negative top, positive bottom", "rbtnSubtraction", "-10", "10", Problem::NoOrderedCard);
    row("division top below 3", "rbtnDivision", "2", "10", Problem::NoDivisionCard);
    row("division bottom 0", "rbtnDivision", "10", "0", Problem::NoDivisionCard);
    row("division empty bottom", "rbtnDivision", "10", "", Problem::NoDivisionCard);
    row("division top above 32767", "rbtnDivision", "40000", "10", Problem::TopTooLarge);
}

void TestStartFlash::rangesWithoutACardBlankTheCardOnly()
{
    QFETCH(QString, operation);
    QFETCH(QString, top);
    QFETCH(QString, bottom);
    QFETCH(Problem, problem);
    Form4 &w = window();

    // A card on display with the countdown off and the previous-card panel shown; then a countdown of 30
    // and a wrong last answer, so that any step taken would show. No timer runs that could change the
    // window while the message is open: the countdown is held while it is up.
    click(m_drill->form, "btnShowPreviousCard");
    // A countdown of 0 keeps Timer3 off, so the failed draw's switch to 30 shows up as a change.
    setText(m_drill->form, "txtCountDown", QStringLiteral("0"));
    start();
    QVERIFY(!timer3()->isActive());
    windowtest::tick(m_drill->form, "Timer1");
    setText(m_drill->form, "txtCountDown", QStringLiteral("30"));
    drilltest::forced::typedAnswer(&w, 5);
    drilltest::forced::correctAnswer(&w, 12);
    choose(qPrintable(operation));
    setText(m_drill->form, "txtNumber1", top);
    setText(m_drill->form, "txtNumber2", bottom);
    // Typed in before the snapshot, so its effect is part of the baseline and not counted as a
    // change.
    m_drill->type(QStringLiteral("7"));
    const QStringList before = snapshot();

    start();
    // Exactly one message box is raised, with the window's caption and the text for this row's
    // problem.
    QCOMPARE(m_drill->boxes.captions(), QStringList { QStringLiteral("Zorbly Math Flashcards 1.0") });
    QCOMPARE(m_drill->boxes.texts(), QStringList { cards::problemText(problem) });
    // Only the steps before the draw: the countdown switch (30 runs), the card copied into the previous
    // card with the verdict on the last answer, and the card blanked. No theme, operator or numbers.
    QStringList changedControls;
    // A line counts as changed if it does not appear verbatim in the earlier snapshot; its first
    // word names the control.
    for (const QString &line : snapshot()) {
        if (!before.contains(line))
            changedControls << line.section(u' ', 0, 0);
    }
    changedControls.sort();
    // Neither "window" nor "state" is in the list, so neither the background nor the drill's
    // numbers change, and WrongCount stays as it was despite the wrong verdict.
    QCOMPARE(changedControls,
        QStringLiteral("PictureBox1 PictureBox2 Timer1 txtAnswer txtlblAnswerMessage txtlblNumber1 "
                       "txtlblNumber2 txtlblPreviousAnswer txtlblPreviousNumber1 txtlblPreviousNumber2 "
                       "txtlblPreviousOperator")
            .split(u' '));
    QVERIFY(timer3()->isActive());
    for (const char *name : { "txtlblNumber1", "txtlblNumber2", "txtAnswer" })
        QCOMPARE(text(m_drill->form, name), QStringLiteral(" "));
    QCOMPARE(text(m_drill->form, "txtlblPreviousAnswer"), QStringLiteral("5"));
    QVERIFY(hidden(m_drill->form, "PictureBox1"));
    QVERIFY(!hidden(m_drill->form, "PictureBox2"));
    QCOMPARE(text(m_drill->form, "txtlblAnswerMessage"), QStringLiteral("The Correct Answer was:  12"));

    // Ranges that give cards draw one at once.
    setText(m_drill->form, "txtNumber1", QStringLiteral("10"));
    setText(m_drill->form, "txtNumber2", QStringLiteral("10"));
    start();
    // The list still holds only the first box, so the good ranges raised none.
    QCOMPARE(m_drill->boxes.boxes.size(), 1);
    // The verdict is taken again on the same 5 against 12 and gives the same text.
    QCOMPARE(text(m_drill->form, "txtlblAnswerMessage"), QStringLiteral("The Correct Answer was:  12"));
    QVERIFY(timer3()->isActive());
}

ZORBLY_WINDOW_TEST_MAIN(TestStartFlash)
#include "tst_startflash.moc"
