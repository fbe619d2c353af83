// What a screen reader finds in the three windows and what the windows tell it, and the drill played
// with the keyboard alone: Tab through every control, Space or Enter on buttons, arrow keys for the
// operation, Enter for answers and messages. (Qt reports no accessibility events on the offscreen
// platform: what Orca hears of them is the screenreader test's business.)
#include "drilltest.h"
#include "fakehost.h"
#include "messageboxwatcher.h"
#include "platform/keytracker.h"

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Roles a child acts on: every one of them needs a name, as does any object that takes the focus.
bool isInteractive(const QAccessibleInterface *object)
{
    switch (object->role()) {
    case QAccessible::Button:
    case QAccessible::RadioButton:
    case QAccessible::CheckBox:
    case QAccessible::EditableText:
    case QAccessible::MenuItem:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
        return true;
    default:
        return object->state().focusable;
    }
}

struct Walk
{
    int interactive = 0;
    QStringList unnamed; // "objectName (role)"
};

// Every object below `object`, children first to last, the way a screen reader walks a window.
void walk(QAccessibleInterface *object, Walk &result)
{
    if (!object)
        return;
    if (isInteractive(object)) {
        ++result.interactive;
        if (object->text(QAccessible::Name).trimmed().isEmpty()) {
            const QObject *o = object->object();
            result.unnamed << QStringLiteral("%1 (role 0x%2)")
                                  .arg(o ? o->objectName() : QStringLiteral("?"))
                                  .arg(int(object->role()), 0, 16);
        }
    }
    for (int i = 0; i < object->childCount(); ++i)
        walk(object->child(i), result);
}

/// The items of `items`, separated by "|".
QStringList list(const char *items) { return QString::fromLatin1(items).split(u'|', Qt::SkipEmptyParts); }

Walk walk(QObject *window)
{
    Walk result;
    walk(QAccessible::queryAccessibleInterface(window), result);
    return result;
}

/// What `window` last told screen readers through its notification, once the handlers have run; fails
/// the test when the notification is not one, or not shown.
QString announcement(QWidget *window)
{
    QCoreApplication::sendPostedEvents(); // the message is spoken once control is back in the event loop
    auto *notice = window->findChild<QWidget *>(QStringLiteral("announcer"));
    if (!notice) {
        QTest::qFail("no announcer", __FILE__, __LINE__);
        return QString();
    }
    QAccessibleInterface *object = QAccessible::queryAccessibleInterface(notice);
    if (object->role() != QAccessible::Notification || notice->isHidden()
        || notice->focusPolicy() != Qt::NoFocus || !notice->size().isEmpty()) {
        QTest::qFail("the announcer is not a shown, empty, unfocusable notification", __FILE__, __LINE__);
        return QString();
    }
    return object->text(QAccessible::Name);
}

/// A host whose arrow keys are the keyboard's, as the real program's are: key presses reach the game
/// through Qt's key events.
class KeyboardHost : public FakeHost
{
public:
    bool keyPressed(platform::ArrowKey key) override { return m_keys.query(key); }

private:
    platform::KeyTracker m_keys;
};

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void walkFindsAnUnnamedControl();
    void everyControlHasAName_data();
    void everyControlHasAName();
    void namesAndValues_data();
    void namesAndValues();
    void windowsAreFrames_data();
    void windowsAreFrames();
    void textBoxIsReadWhole_data();
    void textBoxIsReadWhole();
    void reachableControlsHaveDistinctNamesAndDescriptions_data();
    void reachableControlsHaveDistinctNamesAndDescriptions();
    void drillSpeaksVerdictsAndCards_data();
    void drillSpeaksVerdictsAndCards();
    void gameSpeaksShotsAndHits();

    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();

    void tabReachesEveryControlInOrder();
    void arrowKeysChooseTheOperation();
    void spaceOnATakingTurnsButtonLeavesFocusOnItsTwin_data();
    void spaceOnATakingTurnsButtonLeavesFocusOnItsTwin();
    void timedGamePlayedWithKeysOnly();

private:
    QObject *window(const QString &name);
    /// Shows the drill window and makes it the active one, as it is when the program starts.
    void activateDrill();
    /// Presses `key` where the keyboard focus is.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void type(const QString &text);
    QString focused() const;
    /// Presses Tab until the control `name` has the focus, at most once round the window.
    void tabTo(const char *name);
    /// The sum on the card, read from the card as the child reads it.
    QString sumOnCard() const;

    std::unique_ptr<drilltest::Drill> m_drill;
};

void TestAccessibility::init()
{
    auto host = std::make_unique<KeyboardHost>();
    host->nextSeed = 1; // the first cards are 6 + 2 and 7 + 3
    m_drill = std::make_unique<drilltest::Drill>(std::move(host));
    // Message boxes are closed with the Enter key.
    m_drill->boxes.autoClose = false;
    m_drill->boxes.onShown = [](QMessageBox *box) {
        QTimer::singleShot(0, box, [box] { QTest::keyClick(box, Qt::Key_Return); });
    };
}

void TestAccessibility::cleanup() { m_drill.reset(); }

QObject *TestAccessibility::window(const QString &name)
{
    if (name == u"help")
        return Form2ZFC::open();
    if (name == u"game")
        return Form1::open();
    return m_drill->form;
}

void TestAccessibility::activateDrill()
{
    m_drill->form->show();
    m_drill->form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_drill->form));
}

void TestAccessibility::press(int key, Qt::KeyboardModifiers modifiers)
{
    QWidget *target = QApplication::focusWidget();
    QVERIFY2(target, "nothing has the keyboard focus");
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

void TestAccessibility::type(const QString &text)
{
    QWidget *target = QApplication::focusWidget();
    QVERIFY2(target, "nothing has the keyboard focus");
    QTest::keyClicks(target, text);
}

QString TestAccessibility::focused() const
{
    const QWidget *widget = QApplication::focusWidget();
    return widget ? widget->objectName() : QString();
}

void TestAccessibility::tabTo(const char *name)
{
    for (int i = 0; i < 40 && focused() != QLatin1String(name); ++i)
        press(Qt::Key_Tab);
    QCOMPARE(focused(), QLatin1String(name));
}

QString TestAccessibility::sumOnCard() const
{
    const int top = windowtest::text(m_drill->form, "txtlblNumber1").toInt();
    const int bottom = windowtest::text(m_drill->form, "txtlblNumber2").toInt();
    return QString::number(top + bottom);
}

void TestAccessibility::walkFindsAnUnnamedControl()
{
    // The walk below would prove nothing if it missed what it looks for.
    QWidget panel;
    panel.setObjectName(QStringLiteral("panel"));
    auto *bare = new QPushButton(&panel);
    bare->setObjectName(QStringLiteral("bare"));
    new QPushButton(QStringLiteral("Named"), &panel);
    const Walk found = walk(&panel);
    QCOMPARE(found.interactive, 2);
    QCOMPARE(found.unnamed.size(), 1);
    QVERIFY(found.unnamed.first().startsWith(u"bare "));
}

void TestAccessibility::everyControlHasAName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("atLeast"); // interactive objects the window surely has
    // The drill: 28 buttons, 4 operations, 16 text boxes and the menu items.
    QTest::newRow("drill") << QStringLiteral("drill") << 70;
    QTest::newRow("help") << QStringLiteral("help") << 1;
    QTest::newRow("game") << QStringLiteral("game") << 3;
}

void TestAccessibility::everyControlHasAName()
{
    QFETCH(QString, name);
    QFETCH(int, atLeast);
    // Hidden controls count too: they are shown later, with the name they have now.
    const Walk found = walk(window(name));
    QVERIFY2(found.interactive >= atLeast, qPrintable(QString::number(found.interactive)));
    QVERIFY2(found.unnamed.isEmpty(), qPrintable(QStringLiteral("no name: ") + found.unnamed.join(u", ")));
}

void TestAccessibility::namesAndValues_data()
{
    // Read after the first card (6 + 2) was answered right with the previous card shown: the card is now
    // 7 + 3. A text box is named for its role and its text is the value; a null value is not checked.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("accessibleName");
    QTest::addColumn<QString>("value");
    const auto row = [](const char *windowName, const char *control, QAccessible::Role role, const char *name,
                         const QString &value) {
        QTest::addRow("%s", control) << QString::fromLatin1(windowName) << QString::fromLatin1(control)
                                     << int(role) << QString::fromUtf8(name) << value;
    };
    const auto text = QAccessible::EditableText;
    row("drill", "txtlblNumber1", text, "Top number", QStringLiteral("7"));
    row("drill", "txtOperator", text, "Operator", QStringLiteral("plus")); // "+", read in words
    row("drill", "txtlblNumber2", text, "Bottom number", QStringLiteral("3"));
    row("drill", "txtAnswer", text, "Your answer", QStringLiteral(" ")); // the blank a new card leaves
    row("drill", "txtCountDown", text, "Countdown", QStringLiteral("30"));
    row("drill", "txtlblRight", text, "Right answers", QStringLiteral("RIGHT  1"));
    row("drill", "txtlblWrong", text, "Wrong answers", QStringLiteral("WRONG  0"));
    row("drill", "txtNumber1", text, "Top number range", QStringLiteral("10"));
    row("drill", "txtNumber2", text, "Bottom number range", QStringLiteral("10"));
    row("drill", "txtMessage", text, "Feedback message", QStringLiteral("Good job..you got it right!!"));
    row("drill", "txtlblPreviousNumber1", text, "Previous top number", QStringLiteral("6"));
    row("drill", "txtlblPreviousOperator", text, "Previous operator", QStringLiteral("plus"));
    row("drill", "txtlblPreviousAnswer", text, "Your previous answer", QStringLiteral("8"));
    row("drill", "txtlblAnswerMessage", text, "Previous card verdict", QStringLiteral("You were right!"));
    row("drill", "PictureBox1", QAccessible::Graphic, "Previous answer right", QString());
    row("drill", "rbtnAddition", QAccessible::RadioButton, "Operation: Addition", QString());
    row("drill", "rbtnDivision", QAccessible::RadioButton, "Operation: Division", QString());
    row("drill", "btn7", QAccessible::Button, "7", QString());
    row("drill", "btnCalcFlip", QAccessible::Button, "Answer", QString());
    row("drill", "btnBack", QAccessible::Button, "Back, under the card", QString());
    row("drill", "btnCalcBack", QAccessible::Button, "Back, on the keypad", QString());
    row("drill", "Label1", QAccessible::StaticText, "0 to", QString());
    row("help", "Text1", text, "Help text", Form2ZFC::helpText());
    row("game", "txtShots", text, "Shots fired", QStringLiteral("0"));
    row("game", "txtEnemy", text, "Hits", QStringLiteral("0"));
    row("game", "txtScore", text, "Hit percentage", QStringLiteral("0%"));
    row("game", "Picture4", QAccessible::Canvas, "Play field", QString());
    row("game", "Shape1", QAccessible::Graphic, "Your ship", QString());
    row("game", "Picture5", QAccessible::Graphic, "Enemy ship", QString());
}

void TestAccessibility::namesAndValues()
{
    QFETCH(QString, name);
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, accessibleName);
    QFETCH(QString, value);
    windowtest::click(m_drill->form, "btnShowPreviousCard");
    windowtest::click(m_drill->form, "btnStart");
    drilltest::answer(m_drill->form, true);
    QCOMPARE(windowtest::text(m_drill->form, "txtlblNumber1"), QStringLiteral("7"));

    auto *widget = windowtest::child<QWidget>(window(name), qPrintable(control));
    QVERIFY(widget);
    QAccessibleInterface *object = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(object);
    QCOMPARE(int(object->role()), role);
    QCOMPARE(object->text(QAccessible::Name), accessibleName);
    if (!value.isNull()) {
        // Text boxes give their text through the text interface as well, which is what Orca reads.
        const auto lines = [](QString s) { return s.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); };
        QCOMPARE(lines(object->text(QAccessible::Value)), lines(value));
        QVERIFY(object->textInterface());
    }
}

void TestAccessibility::windowsAreFrames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("drill") << QStringLiteral("drill");
    QTest::newRow("help") << QStringLiteral("help");
    QTest::newRow("game") << QStringLiteral("game");
}

void TestAccessibility::windowsAreFrames()
{
    // A screen reader names the window it enters only when the window is a frame.
    QFETCH(QString, name);
    QCOMPARE(int(QAccessible::queryAccessibleInterface(window(name))->role()), int(QAccessible::Window));
}

void TestAccessibility::textBoxIsReadWhole_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("read");
    const auto row = [](const char *tag, const char *windowName, const char *control, const char *shown,
                         const char *read) {
        QTest::newRow(tag) << QString::fromLatin1(windowName) << QString::fromLatin1(control)
                           << QString::fromLatin1(shown) << QString::fromLatin1(read);
    };
    row("countdown", "drill", "txtCountDown", "30", "30");
    row("one digit", "drill", "txtlblNumber1", "7", "7");
    row("counter", "drill", "txtlblRight", "RIGHT  12", "RIGHT  12");
    row("empty answer", "drill", "txtAnswer", "", "");
    row("hit percentage", "game", "txtScore", "20%", "20%");
    row("plus", "drill", "txtOperator", "+", "plus");
    row("minus", "drill", "txtOperator", "-", "minus");
    row("times", "drill", "txtOperator", "x", "times");
    row("divided by", "drill", "txtOperator", "/", "divided by");
    row("previous operator", "drill", "txtlblPreviousOperator", "x", "times");
}

void TestAccessibility::textBoxIsReadWhole()
{
    // A screen reader reads a box run by run of text attributes; a box has none, so its whole text is one
    // run from every offset. (Qt's own runs are empty, and Orca then reads "30" as "3".)
    QFETCH(QString, name);
    QFETCH(QString, control);
    QFETCH(QString, shown);
    QFETCH(QString, read);
    auto *box = windowtest::child<QLineEdit>(window(name), qPrintable(control));
    QVERIFY(box);
    box->setText(shown);
    QAccessibleInterface *object = QAccessible::queryAccessibleInterface(box);
    QAccessibleTextInterface *text = object->textInterface();
    QVERIFY(text);
    QCOMPARE(object->text(QAccessible::Value), read);
    QCOMPARE(text->characterCount(), int(read.size()));
    QCOMPARE(text->text(0, text->characterCount()), read);
    for (int offset = 0; offset < read.size(); ++offset) {
        int start = -1, end = -1;
        text->attributes(offset, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, int(read.size()));
    }
}

void TestAccessibility::reachableControlsHaveDistinctNamesAndDescriptions_data()
{
    // Each row brings two look-alike controls within reach at once: "click" a button, "choose" a menu item.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("together");
    QTest::newRow("at start: Answer and the answer box, Enter, Next and Next Card")
        << QStringList() << list("btnCalcFlip|txtAnswer|btnEnter|btnNext|btnStartNext");
    QTest::newRow("answer card from the keypad: both Backs")
        << list("click btnStart|click btnCalcFlip") << list("btnBack|btnCalcBack");
    QTest::newRow("Flip, then Back: the keypad's Back over Answer")
        << list("click btnStart|click btnFlip|click btnBack") << list("btnCalcBack|btnCalcFlip|btnFlip");
    QTest::newRow("Pause Button On: Pause and Play") << list("choose MenuItem12") << list("btnPause|btnPlay");
}

void TestAccessibility::reachableControlsHaveDistinctNamesAndDescriptions()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, together);
    Form4 *drill = m_drill->form;
    for (const QString &step : steps) {
        const QByteArray name = step.section(u' ', 1).toLatin1();
        if (step.startsWith(u"click "))
            windowtest::click(drill, name.constData());
        else
            windowtest::choose(drill, name.constData());
    }
    for (const QString &name : together)
        QVERIFY2(windowtest::child<QWidget>(drill, qPrintable(name))->isVisibleTo(drill), qPrintable(name));

    // What Tab reaches: shown, enabled controls that take the focus; of the operations, the chosen one.
    QStringList names, descriptions;
    for (QWidget *control : drill->centralWidget()->findChildren<QWidget *>()) {
        const auto *option = qobject_cast<QRadioButton *>(control);
        if (!control->isVisibleTo(drill) || !control->isEnabled() || !(control->focusPolicy() & Qt::TabFocus)
            || (option && !option->isChecked()))
            continue;
        const QAccessibleInterface *object = QAccessible::queryAccessibleInterface(control);
        names << object->text(QAccessible::Name);
        if (!object->text(QAccessible::Description).isEmpty())
            descriptions << object->text(QAccessible::Description);
    }
    for (const QStringList &said : { names, descriptions }) {
        QStringList twice;
        for (const QString &text : said)
            if (said.count(text) > 1 && !twice.contains(text))
                twice << text;
        QVERIFY2(twice.isEmpty(), qPrintable(QStringLiteral("said of two controls: ") + twice.join(u" | ")));
    }
}

void TestAccessibility::drillSpeaksVerdictsAndCards_data()
{
    // The first cards are 6 + 2 and 7 + 3. Steps: "click" a button, "choose" a menu item, "check" an
    // operation, "type" into the answer box, "enter" for the Enter key there, "right" or "wrong" for an
    // answer sent with the keypad's Enter.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("spoken");
    const QString right = QStringLiteral("Good job..you got it right!! 1 right, 0 wrong. ");
    QTest::newRow("Start: the card") << list("click btnStart") << QStringLiteral("6 plus 2");
    QTest::newRow("Enter key: the verdict, the counts, the next card")
        << list("click btnStart|type 8|enter") << right + QStringLiteral("7 plus 3");
    QTest::newRow("keypad Enter, a wrong answer") << list(
        "click btnStart|wrong") << QStringLiteral("Oops..you missed that one. 0 right, 1 wrong. 7 plus 3");
    QTest::newRow("Next") << list("click btnStart|type 8|click btnNext")
                          << right + QStringLiteral("7 plus 3");
    QTest::newRow("Next Card") << list("click btnStart|type 8|click btnStartNext")
                               << right + QStringLiteral("7 plus 3");
    QTest::newRow("message off: the counts without the verdict")
        << list("choose mnuMessageOff|click btnStart|right") << QStringLiteral("1 right, 0 wrong. 7 plus 3");
    QTest::newRow("after Stop nothing is scored: the new card alone")
        << list("click btnStart|click btnStop|click btnEnter") << QStringLiteral("7 plus 3");
    QTest::newRow("Flip: the answer card")
        << list("click btnStart|click btnFlip") << QStringLiteral("Answer card: 6 plus 2 equals 8");
    QTest::newRow("keypad Answer: the answer card")
        << list("click btnStart|click btnCalcFlip") << QStringLiteral("Answer card: 6 plus 2 equals 8");
    QTest::newRow("Back under the card: the front")
        << list("click btnStart|click btnFlip|click btnBack") << QStringLiteral("6 plus 2");
    QTest::newRow("keypad Back: the front")
        << list("click btnStart|click btnCalcFlip|click btnCalcBack") << QStringLiteral("6 plus 2");
    QTest::newRow("a card drawn on the answer card is read as it shows") << list(
        "click btnStart|click btnFlip|right") << right + QStringLiteral("Answer card: 7 plus 3 equals 8");
    QTest::newRow("multiplication") << list("check rbtnMultiplication|click btnStart")
                                    << QStringLiteral("3 times 9");
    QTest::newRow("division") << list("check rbtnDivision|click btnStart")
                              << QStringLiteral("5 divided by 5");
}

void TestAccessibility::drillSpeaksVerdictsAndCards()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, spoken);
    Form4 *drill = m_drill->form;
    drill->show();
    auto *answerBox = windowtest::child<QLineEdit>(drill, "txtAnswer");
    for (const QString &step : steps) {
        const QString argument = step.section(u' ', 1);
        const QByteArray name = argument.toLatin1();
        if (step.startsWith(u"click "))
            windowtest::click(drill, name.constData());
        else if (step.startsWith(u"choose "))
            windowtest::choose(drill, name.constData());
        else if (step.startsWith(u"check "))
            windowtest::child<QRadioButton>(drill, name.constData())->setChecked(true);
        else if (step.startsWith(u"type "))
            QTest::keyClicks(answerBox, argument);
        else if (step == u"enter")
            QTest::keyClick(answerBox, Qt::Key_Return);
        else
            drilltest::answer(drill, step == u"right");
        QCoreApplication::sendPostedEvents(); // back in the event loop, as after every click or key
    }
    QCOMPARE(announcement(drill), spoken);
}

void TestAccessibility::gameSpeaksShotsAndHits()
{
    QPointer<Form1> game = Form1::open();
    windowtest::stopTimers(game); // nothing moves while the window becomes active: the test ticks itself
    game->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(game));
    press(Qt::Key_Up);
    windowtest::tick(game, "Timer1");
    QCOMPARE(windowtest::text(game, "txtShots"), QStringLiteral("1"));
    QCOMPARE(announcement(game), QStringLiteral("Shot 1."));

    // The enemy ship put where the missile flies: the missile's centre is its left + 67.5.
    auto *missile = windowtest::child<QWidget>(game, "RichTextBox1");
    windowtest::child<QWidget>(game, "Picture5")
        ->setProperty("twipsLeft", missile->property("twipsLeft").toFloat() - 200);
    auto *flight = windowtest::child<QTimer>(game, "Timer2");
    for (int step = 0; step < 100 && flight->isActive(); ++step)
        windowtest::tick(game, "Timer2");
    QCOMPARE(windowtest::text(game, "txtEnemy"), QStringLiteral("1"));
    QCOMPARE(announcement(game), QStringLiteral("Hit! 1 hit."));
}

void TestAccessibility::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("held"); // a key held down repeats its press
    QTest::addColumn<bool>("pressed");
    QTest::newRow("Return on Start") << QStringLiteral("btnStart") << int(Qt::Key_Return) << 0 << false
                                     << true;
    QTest::newRow("keypad Enter on a digit")
        << QStringLiteral("btn7") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << false << true;
    QTest::newRow("Return on Pause") << QStringLiteral("btnPause") << int(Qt::Key_Return) << 0 << false
                                     << true;
    QTest::newRow("a held Return presses once")
        << QStringLiteral("btnStart") << int(Qt::Key_Return) << 0 << true << false;
    QTest::newRow("Shift+Return is not Return")
        << QStringLiteral("btnStart") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << false << false;
}

void TestAccessibility::enterPressesTheFocusedButton()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, held);
    QFETCH(bool, pressed);
    activateDrill();
    auto *target = windowtest::child<QPushButton>(m_drill->form, qPrintable(button));
    target->setFocus();
    QSignalSpy clicks(target, &QAbstractButton::clicked);
    QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), QString(), held);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::KeyboardModifiers(modifiers), QString(), held);
    QApplication::sendEvent(target, &release);
    QCOMPARE(clicks.count(), pressed ? 1 : 0);
}

void TestAccessibility::tabReachesEveryControlInOrder()
{
    // From the countdown, where the focus is at start, Tab goes round every button and box the child
    // can reach: the game buttons and keypad on the right, the card's buttons, the operation (the
    // selected one stands for its group), the ranges, the previous-card button and the message box.
    activateDrill();
    QStringList order { focused() };
    for (int i = 0; i < 27; ++i) {
        press(Qt::Key_Tab);
        order << focused();
    }
    const QStringList expected = QStringList { QStringLiteral("txtCountDown"), QStringLiteral("txtAnswer"),
        QStringLiteral("btnStart"), QStringLiteral("btnPause"), QStringLiteral("btnStop"),
        QStringLiteral("btn7"), QStringLiteral("btn8"), QStringLiteral("btn9"), QStringLiteral("btn4"),
        QStringLiteral("btn5"), QStringLiteral("btn6"), QStringLiteral("btn1"), QStringLiteral("btn2"),
        QStringLiteral("btn3"), QStringLiteral("btn0"), QStringLiteral("btnEnter"),
        QStringLiteral("btnCalcClear"), QStringLiteral("btnCalcFlip"), QStringLiteral("btnStartNext"),
        QStringLiteral("btnNewGame"), QStringLiteral("btnNext"), QStringLiteral("btnFlip"),
        QStringLiteral("rbtnAddition"), QStringLiteral("txtNumber1"), QStringLiteral("txtNumber2"),
        QStringLiteral("btnShowPreviousCard"), QStringLiteral("txtMessage"), QStringLiteral("txtCountDown") };
    QCOMPARE(order, expected);

    // Nothing the mouse can act on is left out: every shown button, editable box and the operation.
    QStringList missing;
    for (QWidget *control : m_drill->form->centralWidget()->findChildren<QWidget *>()) {
        const bool actedOn = qobject_cast<QPushButton *>(control) || qobject_cast<QRadioButton *>(control)
            || control->focusPolicy() != Qt::NoFocus;
        const auto *option = qobject_cast<QRadioButton *>(control);
        if (actedOn && control->isVisible() && (!option || option->isChecked())
            && !order.contains(control->objectName()))
            missing << control->objectName();
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u", ")));

    // Shift+Tab goes back the same way.
    press(Qt::Key_Backtab);
    QCOMPARE(focused(), QStringLiteral("txtMessage"));
}

void TestAccessibility::arrowKeysChooseTheOperation()
{
    activateDrill();
    tabTo("rbtnAddition");
    const auto checked = [this](const char *name) {
        return windowtest::child<QRadioButton>(m_drill->form, name)->isChecked();
    };
    press(Qt::Key_Down);
    QCOMPARE(focused(), QStringLiteral("rbtnSubtraction"));
    QVERIFY(checked("rbtnSubtraction"));
    QVERIFY(!checked("rbtnAddition"));
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    QVERIFY(checked("rbtnDivision"));
    press(Qt::Key_Down); // the last stays
    QVERIFY(checked("rbtnDivision"));
    press(Qt::Key_Up);
    QCOMPARE(focused(), QStringLiteral("rbtnMultiplication"));
    QVERIFY(checked("rbtnMultiplication"));

    // The buttons stand in a column: Left and Right move along it too.
    press(Qt::Key_Left);
    QCOMPARE(focused(), QStringLiteral("rbtnSubtraction"));
    QVERIFY(checked("rbtnSubtraction"));
    press(Qt::Key_Left);
    press(Qt::Key_Left); // the first stays
    QCOMPARE(focused(), QStringLiteral("rbtnAddition"));
    QVERIFY(checked("rbtnAddition"));
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    QCOMPARE(focused(), QStringLiteral("rbtnMultiplication"));
    QVERIFY(checked("rbtnMultiplication"));
    QVERIFY(!checked("rbtnAddition"));

    // The group is one stop in the tab chain, at the operation chosen; the next card is drawn with it.
    press(Qt::Key_Tab);
    QCOMPARE(focused(), QStringLiteral("txtNumber1"));
    press(Qt::Key_Backtab);
    QCOMPARE(focused(), QStringLiteral("rbtnMultiplication"));
    tabTo("btnStart");
    press(Qt::Key_Space);
    QCOMPARE(windowtest::text(m_drill->form, "txtOperator"), QStringLiteral("x"));
}

void TestAccessibility::spaceOnATakingTurnsButtonLeavesFocusOnItsTwin_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("Pause, Play") << QStringLiteral("btnPause") << QStringLiteral("btnPlay");
    QTest::newRow("Flip, Back") << QStringLiteral("btnFlip") << QStringLiteral("btnBack");
    QTest::newRow("Answer, Back") << QStringLiteral("btnCalcFlip") << QStringLiteral("btnCalcBack");
    QTest::newRow("Show, Hide Previous Card")
        << QStringLiteral("btnShowPreviousCard") << QStringLiteral("btnHidePreviousCard");
}

void TestAccessibility::spaceOnATakingTurnsButtonLeavesFocusOnItsTwin()
{
    // Space on Pause shows Play in its place: a second Space must press Play, not the next button (Stop).
    QFETCH(QString, first);
    QFETCH(QString, second);
    activateDrill();
    press(Qt::Key_Return); // a card to turn over
    tabTo(qPrintable(first));
    press(Qt::Key_Space);
    QVERIFY(windowtest::hidden(m_drill->form, qPrintable(first)));
    QCOMPARE(focused(), second);
    press(Qt::Key_Space);
    QVERIFY(windowtest::hidden(m_drill->form, qPrintable(second)));
    QCOMPARE(focused(), first);
}

void TestAccessibility::timedGamePlayedWithKeysOnly()
{
    activateDrill();
    Form4 *drill = m_drill->form;

    // A three-second game, started with Enter in the countdown box.
    QCOMPARE(focused(), QStringLiteral("txtCountDown"));
    press(Qt::Key_A, Qt::ControlModifier);
    type(QStringLiteral("3"));
    press(Qt::Key_Return);
    QVERIFY(drilltest::countdownRunning(drill));
    QCOMPARE(windowtest::text(drill, "txtlblNumber1"), QStringLiteral("6"));

    // First card typed into the answer box and sent with Enter.
    press(Qt::Key_Tab);
    QCOMPARE(focused(), QStringLiteral("txtAnswer"));
    type(sumOnCard());
    press(Qt::Key_Return);
    QCOMPARE(windowtest::text(drill, "txtlblRight"), QStringLiteral("RIGHT  1"));

    // Second card (7 + 3) on the keypad: Tab to a key, Space presses it; the focus stays on the keypad.
    QCOMPARE(sumOnCard(), QStringLiteral("10"));
    tabTo("btn1");
    press(Qt::Key_Space);
    tabTo("btn0");
    press(Qt::Key_Space);
    QCOMPARE(focused(), QStringLiteral("btn0"));
    QCOMPARE(windowtest::text(drill, "txtAnswer"), QStringLiteral(" 10"));
    tabTo("btnEnter");
    press(Qt::Key_Space);
    QCOMPARE(windowtest::text(drill, "txtlblRight"), QStringLiteral("RIGHT  2"));
    QCOMPARE(windowtest::text(drill, "txtlblWrong"), QStringLiteral("WRONG  0"));

    // The countdown runs out; each message is closed with Enter, and with no wrong answer the reward
    // game opens.
    for (int second = 0; second < 3; ++second)
        windowtest::tick(drill, "Timer3");
    QCOMPARE(m_drill->boxes.captions(),
        QStringList({ QStringLiteral("Game Over"), QStringLiteral("Are you ready to play Vortalon?") }));
    QPointer<Form1> game = Form1::current();
    QVERIFY(game);
    windowtest::stopTimers(game); // nothing moves while the window becomes active: the test ticks itself
    game->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(game));

    // Shots with the Up arrow key, each missile flying to its end: the eleventh flies like the others, and
    // the press after it ends the game.
    for (int shot = 1; shot <= 11; ++shot) {
        press(Qt::Key_Up);
        windowtest::tick(game, "Timer1");
        QCOMPARE(windowtest::text(game, "txtShots"), QString::number(shot));
        auto *missile = windowtest::child<QTimer>(game, "Timer2");
        for (int step = 0; step < 100 && missile->isActive(); ++step)
            windowtest::tick(game, "Timer2");
        QVERIFY(!missile->isActive());
        QCOMPARE(announcement(game), QStringLiteral("Shot %1.").arg(shot));
    }
    // The shots box goes back to 10 at the end, which is no shot: what was heard last stays the shot.
    QString heardAtTheEnd;
    const auto closeWithEnter = m_drill->boxes.onShown;
    m_drill->boxes.onShown = [&](QMessageBox *box) {
        heardAtTheEnd = announcement(game);
        closeWithEnter(box);
    };
    press(Qt::Key_Up);
    windowtest::tick(game, "Timer1");
    QCOMPARE(heardAtTheEnd, QStringLiteral("Shot 11."));
    QCOMPARE(m_drill->boxes.captions().size(), 3);
    QCOMPARE(m_drill->boxes.captions().last(), QStringLiteral("Thanks for playing Vortalon"));
    QVERIFY(m_drill->boxes.texts().last().startsWith(u"Game Over! You hit the spaceship "));
    QVERIFY(!Form1::current());
}

ZORBLY_WINDOW_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
