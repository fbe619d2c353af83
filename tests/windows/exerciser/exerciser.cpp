/*
 * Drives the program's windows with seeded random actions, holds their timers until an action
 * ticks them, and checks invariants after every action, reporting through the flight recorder.
 * run() takes steps from a queue that plan() refills, one or several steps at a time. Each step's
 * action runs, then settle() drains the event loop and tallies the host's sounds and URLs, then
 * check() looks at windows, option flags and the per-action invariants. An application-wide event
 * filter swallows vb::Timer events outside real-time steps and catches each message box as it
 * shows, so onBoxShown can check it and post a closeBox. The cardAsked test point feeds
 * onCardAsked, which follows card draws to catch a card scored twice.
 */
#include "exerciser.h"

#include "drill/form4.h"
#include "drill/testpoints.h"
#include "flightrecorder.h"
#include "game/form1.h"
#include "help/form2zfc.h"
#include "logic/cards.h"
#include "logic/vbnumber.h"
#include "module1/module1.h"
#include "platform/vbtimer.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <exception>
#include <map>
#include <stdexcept>
#include <unistd.h>

namespace {

// How typeInto enters text. The values also index the method names in planType, so this order must
// match "by keys", "by input method", "pasted".
enum Method { Keys, InputMethod, Paste };

/// A control's name for the report: its own, or that of the nearest named control it belongs to, with its
/// window's name.
QString label(const QObject *object)
{
    // Climbs past objects with no name or a name starting "qt_". If no ancestor has a usable name
    // the walk ends at null and the class name is used instead.
    const QObject *named = object;
    while (named && (named->objectName().isEmpty() || named->objectName().startsWith(QLatin1String("qt_"))))
        named = named->parent();
    QString name = named ? named->objectName() : QLatin1String(object->metaObject()->className());
    const auto *widget = qobject_cast<const QWidget *>(object);
    // For a widget this is its top-level window. For a non-widget such as a QTimer or QAction, the
    // direct parent stands in.
    const QObject *window = widget ? widget->window() : object->parent();
    // The "@window" suffix is added only when it says something new, so a window reports as its
    // own name alone and a box reports as "box@window".
    if (window && window != named && !window->objectName().isEmpty())
        name += QLatin1Char('@') + window->objectName();
    return name;
}

/// `text` quoted for the report: short, printable ASCII, its length given when cut.
QString quoted(const QString &text)
{
    // At most 32 characters are shown, and a longer text gets its full length appended, e.g. a
    // 10000-character text ends with ...(10000 chars).
    constexpr qsizetype shown = 32;
    QString out = QStringLiteral("\"");
    for (qsizetype i = 0; i < std::min(text.size(), shown); ++i) {
        const QChar c = text.at(i);
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f && c != QLatin1Char('\\') && c != QLatin1Char('"'))
            out += c;
        else
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    out += QLatin1Char('"');
    if (text.size() > shown)
        out += QStringLiteral("...(%1 chars)").arg(text.size());
    return out;
}

// The process's resident memory in MiB, to see a long run's memory stay level.
double residentMiB()
{
    // Reads the first two fields of /proc/self/statm, total and resident size counted in pages. If
    // the file cannot be opened or read, the result is 0.
    long pages = 0, resident = 0;
    if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    // Resident pages times the page size, e.g. 25600 pages of 4096 bytes gives 100.0 MiB.
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// True only when every character lies in 0x20..0x7e; the empty string counts as printable.
// planType uses this to decide whether a text can be typed key by key.
bool printableAscii(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() >= 0x7f)
            return false;
    }
    return true;
}

/// The key a keyboard sends for a printable ASCII character.
Qt::Key keyFor(QChar c)
{
    // Both cases of a letter map to the same key, because the case travels in the text that
    // typeInto sends with the key. Characters with no key here give Key_unknown, while the event
    // still carries the character as its text.
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return Qt::Key(Qt::Key_0 + (u - u'0'));
    if (u >= u'a' && u <= u'z')
        return Qt::Key(Qt::Key_A + (u - u'a'));
    if (u >= u'A' && u <= u'Z')
        return Qt::Key(Qt::Key_A + (u - u'A'));
    switch (u) {
    case u' ':
        return Qt::Key_Space;
    case u'-':
        return Qt::Key_Minus;
    case u'+':
        return Qt::Key_Plus;
    case u'.':
        return Qt::Key_Period;
    case u',':
        return Qt::Key_Comma;
    default:
        return Qt::Key_unknown;
    }
}

// Counts as editable only when visible, enabled, and a QLineEdit or QPlainTextEdit that is not
// read-only; every other kind of widget is left out.
bool isEditable(const QWidget *widget)
{
    if (!widget->isVisible() || !widget->isEnabled())
        return false;
    if (const auto *line = qobject_cast<const QLineEdit *>(widget))
        return !line->isReadOnly();
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(widget))
        return !plain->isReadOnly();
    return false;
}

// The drill window's own message boxes, under which its countdown is held. About and the game's end
// messages leave it as it is: the countdown runs on beside them.
bool heldUnder(const QString &caption)
{
    // Captions must match exactly. Boxes with any other caption are not added to m_drillBoxes, and
    // the countdown is not checked under them.
    return caption == cards::problemCaption() || caption == QLatin1String("Game Over")
        || caption == QLatin1String("Are you ready to play Vortalon?");
}

bool countdownRuns(const Form4 &drill)
{
    // Found by object name; a window without such a timer counts as not running.
    const auto *countdown = drill.findChild<QTimer *>(QStringLiteral("Timer3"));
    return countdown && countdown->isActive();
}

QString countdownText(const Form4 &drill)
{
    // Gives an empty string when the drill window has no countdown box.
    const auto *box = drill.findChild<QLineEdit *>(QStringLiteral("txtCountDown"));
    return box ? box->text() : QString();
}

// Every invariant failure goes through flight::fail with one shared prefix, which sets it apart
// from the harness's other failures.
void broken(const QString &what) { flight::fail(QStringLiteral("invariant broken: ") + what); }

// Fires a drill menu item by its QAction object name. A missing drill window is noted in the
// report; a missing action is skipped without a note.
void trigger(Form4 *drill, const char *name)
{
    if (!drill) {
        flight::note(QStringLiteral("no drill window"));
        return;
    }
    if (auto *item = drill->findChild<QAction *>(QLatin1String(name)))
        item->trigger();
}

} // namespace

// The generator is seeded from the options, so one seed replays the same choices.
Exerciser::Exerciser(FakeHost &host, const Options &options)
    : m_host(host)
    , m_options(options)
    , m_random(options.seed)
{
    // Installed on the whole application, so every timer and show event of every object passes
    // through eventFilter.
    qApp->installEventFilter(this);
    // The test point calls back for each card the drill window asks for. The destructor clears it
    // again so no call can reach a destroyed Exerciser.
    testpoints::cardAsked = [this](const Form4 &form, bool drawn) { onCardAsked(form, drawn); };
}

Exerciser::~Exerciser()
{
    testpoints::cardAsked = nullptr;
    // Puts the program back to running with no injected fault once the exerciser is gone.
    testpoints::injected = testpoints::Fault::None;
    qApp->removeEventFilter(this);
}

// ---- Random choices -------------------------------------------------------------------------------------

std::uint64_t Exerciser::below(std::uint64_t n) { return n == 0 ? 0 : m_random() % n; }

// A draw from 0..99 compared with percent, so chance(25) is true about one time in four; chance(0)
// is never true and chance(100) always is.
bool Exerciser::chance(int percent) { return below(100) < std::uint64_t(percent); }

QPoint Exerciser::pointIn(const QWidget *widget)
{
    // Inside the edges, where a child aims.
    const QRect r = widget->rect();
    // Picks a point one pixel in from each edge, e.g. a width of 10 gives x in 1..8. A side of 2
    // pixels or less gets 0.
    const int x = r.width() > 2 ? 1 + int(below(std::uint64_t(r.width() - 2))) : 0;
    const int y = r.height() > 2 ? 1 + int(below(std::uint64_t(r.height() - 2))) : 0;
    return { x, y };
}

QString Exerciser::randomText()
{
    // Texts at the edges of number reading: empty, lone signs and points, exponents, doubles that
    // overflow or underflow, and the limits of 16- and 32-bit integers.
    static const char16_t *const plain[] = { u"", u" ", u"abc", u"x", u"-7", u"2.5", u"1e9", u"99999999999",
        u"32768", u"0", u"1", u" 5", u"12ab", u"-", u".", u"e", u"+5", u"--5", u"0.5", u"-0", u"1e308",
        u"1e309", u"-1e400", u"1e-400", u"4.9e-324", u"nan", u"inf", u"1,5", u"&H7F", u"1d2", u"0x10",
        u"   30   ", u"3 0", u"007", u"5.", u".5", u"1e", u"1e+", u"2147483648", u"-2147483649", u"65536",
        u"-32768", u"32767", u"-32769", u"182", u"12", u"3" };
    // Letters with accents, other scripts' digits, a minus that is not "-", a blank that is not " ",
    // combining marks, zero-width and characters beyond 16 bits.
    static const char16_t *const foreign[] = { u"\u00c4\u00d6\u00dc\u00df", u"\u00e9", u"\u4e09\u5341",
        u"\u0663\u0660", u"\uff11\uff12", u"\u00bd", u"\u00b2", u"\u221e", u"\u22125", u"\u00a05", u"e\u0301",
        u"\u200b", u"\U0001F600", u"\U0001D7D7", u"5\u00a0", u"\u0007", u"\t7", u"1\u30002" };
    static const int bases[]
        = { 0, 1, 2, 3, 4, 10, 11, 12, 13, 30, 181, 182, 183, 1000, 32767, -32768, 65535, -1 };
    static const char16_t junk[] = u"0123456789-+.eE ,&Habcxyz\u00e9\u4e09";

    // Twelve equally likely cases: plain texts 3/12, near-boundary integers 2/12, random digits
    // 1/12, an exponent form 1/12, junk 2/12, foreign texts 1/12, a small number 1/12, and a long
    // or plain text 1/12.
    switch (below(12)) {
    case 0:
    case 1:
    case 2:
        return QString::fromUtf16(plain[below(std::size(plain))]);
    case 3:
    case 4: {
        // A base shifted by -2..+2, e.g. 32767 with a draw of 4 gives 32769, just past the 16-bit
        // range.
        const long long n = bases[below(std::size(bases))] + (int(below(5)) - 2);
        // Four times in six the bare number; otherwise it gets ".5" appended, or a blank on each
        // side.
        switch (below(6)) {
        case 0:
            return QString::number(n) + QStringLiteral(".5");
        case 1:
            return QStringLiteral(" ") + QString::number(n) + QStringLiteral(" ");
        default:
            return QString::number(n);
        }
    }
    case 5: {
        // One to twelve digits, leading zeros allowed, with a minus in front about a quarter of
        // the time.
        const int digits = 1 + int(below(12));
        QString text = chance(25) ? QStringLiteral("-") : QString();
        for (int i = 0; i < digits; ++i)
            text += QChar(u'0' + char16_t(below(10)));
        return text;
    }
    case 6:
        // Mantissa 0..999, fraction 0..99 with no zero padding, exponent -20..19, e.g. "123.45e-7"
        // or "7.5e3".
        return QStringLiteral("%1.%2e%3").arg(below(1000)).arg(below(100)).arg(int(below(40)) - 20);
    case 7:
    case 8: {
        const int length = 1 + int(below(12));
        QString text;
        for (int i = 0; i < length; ++i)
            text += QChar(junk[below(std::size(junk) - 1)]);
        return text;
    }
    case 9:
        return QString::fromUtf16(foreign[below(std::size(foreign))]);
    case 10:
        // Either 0..19 or 0..199, each half the time.
        return QString::number(below(chance(50) ? 20 : 200));
    default:
        return chance(50) ? longText() : QString::fromUtf16(plain[below(std::size(plain))]);
    }
}

QString Exerciser::longText()
{
    // 9999, 10000 or 10001 characters, so long texts fall on both sides of 10000 and exactly on
    // it.
    const qsizetype length = 10'000 + qsizetype(below(3)) - 1;
    switch (below(8)) {
    case 0:
        return QString(length, u'9');
    case 1:
        return QString(length, u'a');
    case 2:
        // Thousands of leading blanks with one digit at the end. Like the cases after it, it keeps
        // the total at exactly length characters.
        return QString(length - 1, u' ') + QStringLiteral("7");
    case 3:
        return QStringLiteral("1") + QString(length - 1, u'0');
    case 4:
        return QStringLiteral("-") + QString(length - 1, u'9');
    case 5:
        // "0." plus length - 3 zeros plus "1" is exactly length characters, a fraction far below
        // the smallest digit most readers keep.
        return QStringLiteral("0.") + QString(length - 3, u'0') + QStringLiteral("1");
    case 6: {
        QString text;
        text.reserve(length);
        for (qsizetype i = 0; i < length; ++i)
            text += QChar(u'0' + char16_t(below(10)));
        return text;
    }
    default: {
        // As with junk, the terminating zero is left out by the size - 1 below.
        static const char16_t pool[] = u"0123456789 -.eE\u00e9\u4e09\u0663";
        QString text;
        text.reserve(length);
        for (qsizetype i = 0; i < length; ++i)
            text += QChar(pool[below(std::size(pool) - 1)]);
        return text;
    }
    }
}

// ---- What is on the screen ------------------------------------------------------------------------------

Form4 *Exerciser::openDrill() const { return m_drill && m_drill->isVisible() ? m_drill.data() : nullptr; }

// Each window is listed only while it is visible.
QList<QWidget *> Exerciser::openWindows() const
{
    // In a fixed order: the application's list of windows comes in an order that changes from run to run.
    QList<QWidget *> windows;
    if (Form4 *drill = openDrill())
        windows << drill;
    if (Form1 *game = Form1::current(); game && game->isVisible())
        windows << game;
    if (Form2ZFC *help = Form2ZFC::current(); help && help->isVisible())
        windows << help;
    return windows;
}

QWidget *Exerciser::randomWindow()
{
    // The drill window has most to play with.
    const QList<QWidget *> windows = openWindows();
    // Each window appears in the list as many times as its weight, 6 for the drill, 3 for the game
    // and 1 for help. With all three open, the drill window comes up 6 times in 10.
    QList<QWidget *> weighted;
    for (QWidget *window : windows) {
        const int weight = dynamic_cast<Form4 *>(window) ? 6 : dynamic_cast<Form1 *>(window) ? 3 : 1;
        for (int i = 0; i < weight; ++i)
            weighted << window;
    }
    return pick(weighted);
}

QList<QTimer *> Exerciser::activeTimers() const
{
    // Only vb::Timer instances that are active with a positive asked interval are listed. Plain
    // QTimers in the windows are left out.
    QList<QTimer *> timers;
    for (QWidget *window : openWindows()) {
        for (QTimer *timer : window->findChildren<QTimer *>()) {
            const auto *own = dynamic_cast<vb::Timer *>(timer);
            if (own && own->isActive() && own->askedInterval() > 0)
                timers << timer;
        }
    }
    return timers;
}

// ---- Planning -------------------------------------------------------------------------------------------

void Exerciser::queue(const char *kind, const QString &what, std::function<void()> act)
{
    // Steps run first in, first out, and run() refills the queue only when it is empty. A plan of
    // several steps therefore runs back to back, unless an injected or scenario step takes the
    // place of one of them.
    m_steps.push_back({ kind, what, std::move(act) });
}

void Exerciser::plan()
{
    if (openWindows().isEmpty()) {
        planRestart();
        return;
    }
    // Weights out of 100.
    static constexpr std::pair<int, void (Exerciser::*)()> kinds[] = {
        { 31, &Exerciser::planClick },
        { 14, &Exerciser::planType },
        { 12, &Exerciser::planKey },
        { 14, &Exerciser::planTick },
        { 6, &Exerciser::planClock },
        { 10, &Exerciser::planMenu },
        { 5, &Exerciser::planArrowKeys },
        { 5, &Exerciser::planWindow },
        { 1, &Exerciser::planPerfectGame },
        { 2, &Exerciser::planRealTime },
    };
    // A roll against the running total of the weights, which add up to 100, so some kind is always
    // chosen. For example, roll 50 passes click (31, leaving 19) and type (14, leaving 5), then
    // lands on key because 5 < 12.
    int roll = int(below(100));
    for (const auto &[weight, planKind] : kinds) {
        if (roll < weight) {
            (this->*planKind)();
            return;
        }
        roll -= weight;
    }
}

void Exerciser::planClick()
{
    QWidget *window = randomWindow();
    QList<QWidget *> targets;
    // Targets are visible, enabled buttons and line edits, the maker label, and plain text edits
    // through their viewport, which is where their mouse events arrive.
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisible() || !widget->isEnabled())
            continue;
        if (qobject_cast<QAbstractButton *>(widget) || qobject_cast<QLineEdit *>(widget)
            || widget->objectName() == QLatin1String("lblCorvelPub"))
            targets << widget;
        else if (auto *plain = qobject_cast<QPlainTextEdit *>(widget))
            targets << plain->viewport();
    }
    // Now and then anywhere in the window: on a label, a picture, the background.
    QWidget *aim = targets.isEmpty() || chance(12) ? window : pick(targets);
    // The point is mapped into window coordinates so that childAt finds whatever really lies on
    // top, which may be a different widget from the one aimed at.
    const QPoint inWindow = aim->mapTo(window, pointIn(aim));
    // The child hits whatever lies on top at that point.
    QWidget *hit = window->childAt(inWindow);
    if (!hit)
        hit = window;
    QString what = label(aim);
    if (hit != aim)
        what += QStringLiteral(" (lands on %1)").arg(label(hit));
    // If the widget hit lies inside a menu bar, the step becomes a no-op that is still reported.
    for (QWidget *up = hit; up; up = up->parentWidget()) {
        if (qobject_cast<QMenuBar *>(up)) {
            // Menus are chosen by the menu actions; an open pop-up would swallow the next actions.
            queue("click", what + QStringLiteral(": the menu bar, left alone"), [] {});
            return;
        }
    }
    const QPoint at = hit->mapFrom(window, inWindow);
    // A double-click about one time in 25.
    const bool twice = chance(4);
    what = QStringLiteral("%1 %2 at (%3, %4)")
               .arg(QLatin1String(twice ? "double-click" : "click"), what)
               .arg(at.x())
               .arg(at.y());
    // A click or a double-click on the maker label opens the site once.
    const bool onMakerLabel = hit->objectName() == QLatin1String("lblCorvelPub");
    // Held as a QPointer because the widget can be deleted before the step runs, or by the click
    // itself, so every further event checks it first.
    queue("click", what, [this, target = QPointer<QWidget>(hit), at, twice, onMakerLabel] {
        if (!target)
            return;
        // One URL is expected from the maker label and none from any other click; checkInvariants
        // compares this with m_sitesOpened after settle.
        m_sitesAskedFor = onMakerLabel ? 1 : 0;
        QTest::mouseClick(target, Qt::LeftButton, {}, at);
        if (twice && target) {
            // mouseDClick sends only a press and a double-click event, so a release follows it to
            // complete the gesture.
            QTest::mouseDClick(target, Qt::LeftButton, {}, at);
            if (target)
                QTest::mouseRelease(target, Qt::LeftButton, {}, at);
        }
    });
}

void Exerciser::planType()
{
    QWidget *window = randomWindow();
    QList<QWidget *> boxes;
    for (QWidget *candidate : window->findChildren<QWidget *>()) {
        if (isEditable(candidate))
            boxes << candidate;
    }
    // With no editable box in the chosen window, a click is planned instead, so the action still
    // does something.
    if (boxes.isEmpty()) {
        planClick();
        return;
    }
    QWidget *box = pick(boxes);
    const QString text = randomText();
    const bool replace = chance(75);
    // Printable ASCII of up to 40 characters is typed by keys 85% of the time. Other texts of up
    // to 40 characters come by input method 70% of the time. Longer texts are always pasted, e.g.
    // every 10000-character text.
    int method = Paste;
    if (text.size() <= 40 && printableAscii(text))
        method = chance(85) ? Keys : Paste;
    else if (text.size() <= 40)
        method = chance(70) ? InputMethod : Paste;
    // Enter only after a QLineEdit, and then 40% of the time.
    const bool enter = qobject_cast<QLineEdit *>(box) && chance(40);
    // Indexed by the Method value, so it follows that enum's order.
    static const char *const methods[] = { "by keys", "by input method", "pasted" };
    const QString what = QStringLiteral("%1 into %2, %3 %4%5")
                             .arg(quoted(text), label(box), QLatin1String(replace ? "replacing" : "appended"),
                                 QLatin1String(methods[method]), QLatin1String(enter ? ", then Enter" : ""));
    queue("type", what, [this, target = QPointer<QWidget>(box), text, replace, method, enter] {
        if (!target)
            return;
        typeInto(target, text, replace, method);
        if (enter && target)
            QTest::keyClick(target, Qt::Key_Return);
    });
}

// Clicks the centre of the box first to give it keyboard focus. For a plain text edit the click
// goes to the viewport, where mouse events land.
void Exerciser::typeInto(QWidget *box, const QString &text, bool replace, int method)
{
    QPointer<QWidget> target(box);
    auto *plain = qobject_cast<QPlainTextEdit *>(box);
    // A click into the box gives it the keyboard focus, as the child's would.
    QWidget *surface = plain ? plain->viewport() : box;
    QTest::mouseClick(surface, Qt::LeftButton, {}, surface->rect().center());
    // The click may close the window and delete the box; the QPointer notices this.
    if (!target)
        return;
    if (replace) {
        // Ctrl+A selects everything, so the text typed next replaces it. An empty replacement
        // types nothing, so a Backspace erases the selection instead.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Backspace);
    } else {
        // End goes to the end of a line edit; a plain text edit needs Ctrl+End to reach the end of
        // its whole document.
        QTest::keyClick(box, Qt::Key_End, plain ? Qt::ControlModifier : Qt::NoModifier);
    }
    switch (method) {
    case Keys:
        for (const QChar c : text) {
            if (!target)
                return;
            // One press and release per character, with the character as the event's text, so a
            // handler can act between two characters and even delete the box.
            QTest::sendKeyEvent(QTest::Click, box, keyFor(c), QString(c), Qt::NoModifier);
        }
        break;
    case InputMethod: {
        // One commit event inserts the whole text at once, with no key events for it.
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QCoreApplication::sendEvent(box, &commit);
        break;
    }
    default:
        // Pasted text goes in at the cursor, which is at the end or over the selection, straight
        // through the widget's own insert call.
        if (plain)
            plain->insertPlainText(text);
        else if (auto *line = qobject_cast<QLineEdit *>(box))
            line->insert(text);
        break;
    }
}

void Exerciser::planKey()
{
    QWidget *window = randomWindow();
    // The key goes to the window's focus widget, or to the window itself when it has none or that
    // widget is hidden.
    QWidget *target = window->focusWidget();
    if (!target || !target->isVisible())
        target = window;

    struct Key
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char *name;
        int weight;
    };

    // The weights add up to 100, so every roll below 100 selects one of these keys.
    static const Key keys[] = {
        { Qt::Key_Return, {}, "Return", 21 },
        { Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter", 6 },
        { Qt::Key_Return, Qt::ControlModifier, "Ctrl+Return", 2 },
        { Qt::Key_Return, Qt::AltModifier, "Alt+Return", 1 },
        { Qt::Key_Left, {}, "Left", 8 },
        { Qt::Key_Right, {}, "Right", 8 },
        { Qt::Key_Up, {}, "Up", 8 },
        { Qt::Key_Down, {}, "Down", 8 },
        { Qt::Key_Space, {}, "Space", 12 },
        { Qt::Key_Tab, {}, "Tab", 12 },
        { Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab", 5 },
        { Qt::Key_Backspace, {}, "Backspace", 5 },
        { Qt::Key_Escape, {}, "Escape", 2 },
        { Qt::Key_5, {}, "5", 2 },
    };
    int roll = int(below(100));
    // Only a starting value: since the weights add up to 100, the loop always sets chosen and
    // breaks.
    const Key *chosen = &keys[0];
    for (const Key &key : keys) {
        if (roll < key.weight) {
            chosen = &key;
            break;
        }
        roll -= key.weight;
    }
    queue("key", QStringLiteral("%1 to %2").arg(QLatin1String(chosen->name), label(target)),
        [window = QPointer<QWidget>(window), target = QPointer<QWidget>(target), chosen] {
            // The window is activated first, as it would be before a real keystroke reached it.
            if (window)
                window->activateWindow();
            if (target)
                QTest::keyClick(target, chosen->key, chosen->modifiers);
        });
}

void Exerciser::planTick()
{
    const QList<QTimer *> timers = activeTimers();
    if (timers.isEmpty()) {
        planKey();
        return;
    }
    QTimer *timer = pick(timers);
    // One tick 80% of the time, otherwise 2..5. The loop stops early once the timer stops or is
    // deleted.
    const int times = chance(80) ? 1 : 2 + int(below(4));
    queue("tick", QStringLiteral("%1 x%2").arg(label(timer)).arg(times),
        [this, timer = QPointer<QTimer>(timer), times] {
            for (int i = 0; i < times && timer && timer->isActive(); ++i)
                tick(timer);
        });
}

void Exerciser::tick(QTimer *timer)
{
    // Checked before every tick the harness delivers, so no countdown tick can slip past while a
    // drill box is up.
    if (m_drill && timer == m_drill->findChild<QTimer *>(QStringLiteral("Timer3")) && drillBoxOpen())
        broken(QStringLiteral("the countdown ticks while a message box of the drill window is up"));
    ++m_ticks;
    // Emits timeout directly, so ticks come only from actions and are counted; the event filter
    // holds the timers' own clock.
    QMetaObject::invokeMethod(timer, "timeout");
}

void Exerciser::planClock()
{
    // From 10 to 2000 ms in steps of 10.
    const int ms = 10 * (1 + int(below(200)));
    queue(
        "clock", QStringLiteral("%1 ms pass: every running timer ticks at its own pace").arg(ms), [this, ms] {
            // Where each timer stands in its period; a timer met for the first time starts at a random point.
            std::map<const QTimer *, int> into;
            std::uint64_t ticks = 0;
            // Simulated time moves in steps of vb::Timer::floorMs. The list of timers is rebuilt
            // each step because a tick can start, stop or delete timers.
            for (int now = 0; now < ms; now += vb::Timer::floorMs) {
                QList<QPointer<QTimer>> timers;
                for (QTimer *timer : activeTimers())
                    timers << timer;
                for (const QPointer<QTimer> &timer : timers) {
                    if (!timer || !timer->isActive())
                        continue;
                    // A period never shorter than one step, so a timer ticks at most once per
                    // step.
                    const int period = std::max(
                        dynamic_cast<vb::Timer *>(timer.data())->askedInterval(), vb::Timer::floorMs);
                    // A timer is fresh only the first time it is met in this action; its phase is
                    // then drawn at random within its period.
                    auto [place, fresh] = into.try_emplace(timer.data(), 0);
                    if (fresh)
                        place->second = int(below(std::uint64_t(period)));
                    place->second += vb::Timer::floorMs;
                    // The remainder carries over, so the average rate matches the period. With
                    // steps of 10 ms, a period of 25 ms and phase 0, the place reads 10, 20, 30
                    // (tick, 5), 15, 25 (tick, 0), giving ticks at 30 and 50 ms.
                    if (place->second >= period) {
                        place->second -= period;
                        tick(timer);
                        ++ticks;
                    }
                }
            }
            flight::note(QStringLiteral("%1 ticks").arg(ticks));
        });
}

void Exerciser::planMenu()
{
    // Menu steps need the drill window; without it a click is planned instead.
    Form4 *drill = openDrill();
    if (!drill) {
        planClick();
        return;
    }
    QList<QAction *> items;
    QAction *exit = nullptr;
    for (QAction *item : drill->findChildren<QAction *>()) {
        const QString name = item->objectName();
        // Only leaf actions named "mnu…" or "MenuItem…" are used; actions that open a submenu are
        // skipped.
        if (item->menu()
            || !(name.startsWith(QLatin1String("mnu")) || name.startsWith(QLatin1String("MenuItem"))))
            continue;
        if (name == QLatin1String("mnuExit"))
            exit = item;
        else
            items << item;
    }
    // File > Exit ends the program: about one choice in ninety, so that each program lives a while.
    QAction *item = exit && below(90) == 0 ? exit : pick(items);
    queue("menu", QStringLiteral("%1 \"%2\"").arg(item->objectName(), item->text()),
        [this, item = QPointer<QAction>(item)] {
            if (!item)
                return;
            // Help > Website is the only menu item expected to open one URL; every other item
            // expects none.
            m_sitesAskedFor = item->objectName() == QLatin1String("MenuItem13") ? 1 : 0; // Help > Website
            item->trigger();
        });
}

void Exerciser::planArrowKeys()
{
    // Each arrow key is held down 35% of the time, independently of the others, and set directly
    // on the host.
    const bool left = chance(35), up = chance(35), right = chance(35);
    const auto state = [](bool down) { return QLatin1String(down ? "down" : "up"); };
    queue("arrow keys", QStringLiteral("Left %1, Up %2, Right %3").arg(state(left), state(up), state(right)),
        [this, left, up, right] {
            m_host.setKey(platform::ArrowKey::Left, left);
            m_host.setKey(platform::ArrowKey::Up, up);
            m_host.setKey(platform::ArrowKey::Right, right);
        });
}

void Exerciser::planWindow()
{
    // Mostly the game and help windows open and close; the drill window's close box is rarer, as closing
    // it with nothing else open ends the program.
    Form4 *drill = openDrill();
    // With the drill open, a roll below 40 opens the game window. From 40 to 94 it opens help when
    // only the drill is open, or otherwise closes one of the other windows. From 95 up it closes
    // the drill.
    const int roll = int(below(100));
    if (drill && roll < 40) {
        queue("window", QStringLiteral("Form1::open()"), [this] {
            // Tells checkInvariants that this game window came from the exerciser, not from a
            // reward.
            m_ownGameOpen = true;
            Form1::open();
        });
        return;
    }
    QList<QWidget *> others;
    for (QWidget *window : openWindows()) {
        if (window != drill)
            others << window;
    }
    if (drill && roll < 95 && others.isEmpty()) {
        queue("window", QStringLiteral("Help > Help opens the help window"),
            [this] { trigger(openDrill(), "MenuItem10"); });
        return;
    }
    // Reached only when no drill is open, when the roll is 95 or more, or when another window is
    // open below 95. The drill is closed when the roll is high or no other window is open;
    // otherwise one of the others is.
    QWidget *window = drill && (roll >= 95 || others.isEmpty()) ? drill : pick(others);
    queue("window", QStringLiteral("close box of %1").arg(window->objectName()),
        [window = QPointer<QWidget>(window)] {
            if (window)
                window->close();
        });
}

// Queues, in order: the countdown shown, the reward game on (85% of the time), scores cleared, a
// countdown of 1..3 seconds started with Enter, 1..3 right answers, then countdown ticks.
void Exerciser::planPerfectGame()
{
    // A timed game with no wrong answer: the countdown's end shows the score and opens the reward game.
    const int seconds = 1 + int(below(3));
    const int answers = 1 + int(below(3));
    queue("perfect game", QStringLiteral("Options > Timer > On if the countdown is hidden"), [this] {
        Form4 *drill = openDrill();
        auto *box = drill ? drill->findChild<QWidget *>(QStringLiteral("txtCountDown")) : nullptr;
        // MenuItem5 is fired only while the countdown box is hidden.
        if (box && box->isHidden())
            trigger(drill, "MenuItem5");
    });
    if (chance(85))
        queue("perfect game", QStringLiteral("Game > Vortalon Game > On"),
            [this] { trigger(openDrill(), "mnuGameOn"); });
    queue("perfect game", QStringLiteral("Options > Clear"), [this] { trigger(openDrill(), "mnuClear"); });
    queue("perfect game", QStringLiteral("countdown \"%1\", Enter").arg(seconds), [this, seconds] {
        Form4 *drill = openDrill();
        auto *box = drill ? drill->findChild<QLineEdit *>(QStringLiteral("txtCountDown")) : nullptr;
        if (!box || !box->isVisible()) {
            flight::note(QStringLiteral("no countdown box to type in"));
            return;
        }
        QPointer<QLineEdit> target(box);
        // The seconds replace whatever the box held, typed key by key as a person would.
        typeInto(box, QString::number(seconds), true, Keys);
        if (target)
            QTest::keyClick(target, Qt::Key_Return);
    });
    for (int i = 0; i < answers; ++i) {
        queue("perfect game", QStringLiteral("answer the card right"), [this] {
            Form4 *drill = openDrill();
            if (!drill) {
                flight::note(QStringLiteral("no drill window"));
                return;
            }
            auto *answer = drill->findChild<QLineEdit *>(QStringLiteral("txtAnswer"));
            // The answer card up: turn it back first.
            for (const char *back : { "btnBack", "btnCalcBack" }) {
                auto *button = drill->findChild<QPushButton *>(QLatin1String(back));
                if (answer->isHidden() && button && button->isVisible())
                    QTest::mouseClick(button, Qt::LeftButton);
            }
            if (!answer->isVisible()) {
                flight::note(QStringLiteral("the answer box is hidden"));
                return;
            }
            // The operation is taken from the checked radio button; when none of the other three
            // is checked, it is division.
            cards::Operation op = cards::Operation::Division;
            if (drill->findChild<QRadioButton *>(QStringLiteral("rbtnAddition"))->isChecked())
                op = cards::Operation::Addition;
            else if (drill->findChild<QRadioButton *>(QStringLiteral("rbtnSubtraction"))->isChecked())
                op = cards::Operation::Subtraction;
            else if (drill->findChild<QRadioButton *>(QStringLiteral("rbtnMultiplication"))->isChecked())
                op = cards::Operation::Multiplication;
            const auto right = cards::answerOf(op, drill->TopNumber, drill->BottomNumber);
            // When answerOf gives no value, 0 is typed.
            const QString text = QString::number(right.value_or(0));
            flight::note(
                QStringLiteral("%1 %2 types %3").arg(drill->TopNumber).arg(drill->BottomNumber).arg(text));
            // Typing can end in the drill window being deleted, so the guard is checked before it
            // is used again.
            QPointer<Form4> guard(drill);
            typeInto(answer, text, false, Keys);
            if (!guard)
                return;
            // The answer is sent with the Enter button or the Return key, each half the time.
            if (chance(50))
                QTest::mouseClick(
                    drill->findChild<QPushButton *>(QStringLiteral("btnEnter")), Qt::LeftButton);
            else
                QTest::keyClick(answer, Qt::Key_Return);
        });
    }
    // One tick more than the seconds, e.g. 3 ticks for a two-second countdown. A tick that finds
    // the countdown already stopped is only noted.
    for (int i = 0; i <= seconds; ++i) {
        queue("perfect game", QStringLiteral("a second of the countdown (Timer3)"), [this] {
            Form4 *drill = openDrill();
            auto *countdown = drill ? drill->findChild<QTimer *>(QStringLiteral("Timer3")) : nullptr;
            if (countdown && countdown->isActive())
                tick(countdown);
            else
                flight::note(QStringLiteral("the countdown is off"));
        });
    }
}

void Exerciser::planRealTime()
{
    // From 1 to 30 ms of waiting.
    const int ms = 1 + int(below(30));
    queue("real time", QStringLiteral("%1 ms of the event loop with the clock running").arg(ms), [this, ms] {
        // Without real time the event loop still runs, but the windows' timers stay held.
        m_clockRuns = m_options.realTime;
        QTest::qWait(ms);
        m_clockRuns = false;
    });
}

void Exerciser::planRestart()
{
    queue("restart", QStringLiteral("every window is closed: the program starts again"),
        [this] { startProgram(); });
}

// Counts every start, the first included; printSummary subtracts one.
Form4 *Exerciser::startProgram()
{
    ++m_restarts;
    // A new process: the program-wide state starts at zero, as before the first load.
    Module1::RightCount = 0;
    Module1::GameSoundOption = 0;
    Module1::GameSpeedOption = 0;
    auto *drill = new Form4;
    // Closing the window deletes it, and m_drill, a QPointer, then becomes null.
    drill->setAttribute(Qt::WA_DeleteOnClose);
    drill->show();
    m_drill = drill;
    // A new window: no card up and none scored, nothing typed into its countdown box.
    m_card = 0;
    m_scoredCard.reset();
    m_counted = 0;
    m_typedCountdown.reset();
    if (auto *countdown = drill->findChild<QLineEdit *>(QStringLiteral("txtCountDown")))
        connect(countdown, &QLineEdit::textEdited, this,
            [this, window = QPointer<Form4>(drill)](const QString &text) {
                if (window == m_drill)
                    m_typedCountdown = text;
            });
    return drill;
}

// ---- Injected faults ----------------------------------------------------------------------------------

bool Exerciser::canInject(const QString &name)
{
    // The built-in faults of the harness, plus every program fault that has a scenario.
    static const QStringList faults = { QStringLiteral("hang"), QStringLiteral("block"),
        QStringLiteral("crash"), QStringLiteral("exception"), QStringLiteral("box-without-ok"),
        QStringLiteral("box-stays-open") };
    return faults.contains(name) || faultScenarios().contains(name);
}

namespace {

// The faults of the program the exerciser can put back, by the names its options give them.
const std::pair<const char *, testpoints::Fault> programFaults[] = {
    { "countdown-under-refusal", testpoints::Fault::CountdownUnderRefusal },
    { "refusal-skips-countdown-switch", testpoints::Fault::RefusalSkipsCountdownSwitch },
    { "refusal-keeps-card", testpoints::Fault::RefusalKeepsCard },
    { "shortest-countdown-text", testpoints::Fault::ShortestCountdownText },
    { "reward-despite-wrong", testpoints::Fault::RewardDespiteWrong },
    { "site-on-every-release", testpoints::Fault::SiteOnEveryRelease },
};

// Replaces the text of a box of the drill window as the child would: selected and typed over.
void typeOver(QLineEdit *box, const QString &text)
{
    // A box that is not there is skipped.
    if (!box)
        return;
    // Click for focus, select all, erase, then type the new text key by key.
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

} // namespace

// Names follow the order of programFaults.
QStringList Exerciser::faultScenarios()
{
    QStringList names;
    for (const auto &[name, fault] : programFaults)
        names << QLatin1String(name);
    return names;
}

Exerciser::Step Exerciser::faultScenario(const QString &name, bool withFault)
{
    // Each scenario plays, in one action, what meets its fault: with the fault put back an invariant
    // breaks; without it the same steps break none.
    return { withFault ? "injected" : "scenario", name,
        [this, name, withFault] {
            // A program fault is put back only when withFault is set and the name matches.
            for (const auto &[faultName, fault] : programFaults) {
                if (withFault && name == QLatin1String(faultName))
                    testpoints::injected = fault;
            }
            // A drill window of its own, the game window closed, the countdown box shown.
            Form4 *drill = openDrill() ? openDrill() : startProgram();
            if (Form1 *game = Form1::current()) {
                game->close();
                // Flushing deferred deletions removes the closed game window before the scenario
                // goes on.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
            // Any step can delete the drill window; through the guard, box then returns null and
            // press does nothing.
            QPointer<Form4> guard(drill);
            const auto box = [&](const char *boxName) {
                return guard ? guard->findChild<QLineEdit *>(QLatin1String(boxName)) : nullptr;
            };
            const auto press = [&](const char *button) {
                if (auto *control = guard ? guard->findChild<QPushButton *>(QLatin1String(button)) : nullptr)
                    QTest::mouseClick(control, Qt::LeftButton);
            };
            // Shared setup: reward game on, timer on, addition, and both numbers set to 10.
            trigger(drill, "mnuGameOn");
            trigger(drill, "MenuItem5"); // Options > Timer > On
            QTest::mouseClick(
                drill->findChild<QRadioButton *>(QStringLiteral("rbtnAddition")), Qt::LeftButton);
            typeOver(box("txtNumber1"), QStringLiteral("10"));
            typeOver(box("txtNumber2"), QStringLiteral("10"));
            // Presses the back buttons while the answer box is hidden, then returns the answer
            // box, which is null if the window is gone.
            const auto answerShown = [&] {
                for (const char *back : { "btnBack", "btnCalcBack" }) {
                    if (box("txtAnswer") && box("txtAnswer")->isHidden())
                        press(back);
                }
                return box("txtAnswer");
            };

            // Each branch plays the steps that reach its fault; check() and the invariants then
            // judge the result.
            if (name == u"countdown-under-refusal") {
                // A running countdown, then a range that gives no card, and Enter.
                typeOver(box("txtCountDown"), QStringLiteral("3"));
                press("btnStart");
                // "abc" is not a number, so no card can be drawn when Enter is pressed.
                typeOver(box("txtNumber1"), QStringLiteral("abc"));
                press("btnEnter");
            } else if (name == u"refusal-skips-countdown-switch") {
                typeOver(box("txtCountDown"), QStringLiteral("3"));
                typeOver(box("txtNumber1"), QStringLiteral("abc"));
                press("btnStart");
            } else if (name == u"refusal-keeps-card") {
                // A right answer submitted twice while the bottom range gives no card.
                typeOver(box("txtCountDown"), QStringLiteral("0"));
                press("btnStart");
                if (QLineEdit *answer = answerShown(); answer && guard)
                    typeOver(answer, QString::number(guard->CorrectAnswer));
                typeOver(box("txtNumber2"), QStringLiteral("99999"));
                press("btnEnter");
                press("btnEnter");
            } else if (name == u"shortest-countdown-text") {
                // A fractional countdown and one tick, after which checkInvariants compares the
                // countdown box with the text decimalStepText gives for its value.
                typeOver(box("txtCountDown"), QStringLiteral("2.3"));
                press("btnStart");
                if (auto *countdown = guard ? guard->findChild<QTimer *>(QStringLiteral("Timer3")) : nullptr)
                    tick(countdown);
            } else if (name == u"reward-despite-wrong") {
                // A one-second game with a wrong answer in it.
                trigger(drill, "mnuClear");
                // Return in the countdown box starts the one-second game.
                typeOver(box("txtCountDown"), QStringLiteral("1"));
                if (QLineEdit *countdown = box("txtCountDown"))
                    QTest::keyClick(countdown, Qt::Key_Return);
                if (QLineEdit *answer = answerShown(); answer && guard) {
                    // CorrectAnswer + 1 is always a wrong answer; the tick that follows ends the
                    // game with it counted.
                    typeOver(answer, QString::number(guard->CorrectAnswer + 1));
                    QTest::keyClick(answer, Qt::Key_Return);
                }
                if (auto *countdown = guard ? guard->findChild<QTimer *>(QStringLiteral("Timer3")) : nullptr)
                    tick(countdown);
            } else if (name == u"site-on-every-release") {
                // A double-click on the maker label: one page.
                auto *label = drill->findChild<QWidget *>(QStringLiteral("lblCorvelPub"));
                // A click followed by a double-click on the maker label is expected to open
                // exactly one URL.
                m_sitesAskedFor = 1;
                QTest::mouseClick(label, Qt::LeftButton);
                QTest::mouseDClick(label, Qt::LeftButton);
                QTest::mouseRelease(label, Qt::LeftButton);
            }
        } };
}

Exerciser::Step Exerciser::injected()
{
    // Names of program faults go to faultScenario with the fault put back; any other name is one
    // of the harness's own faults.
    const QString fault = m_options.inject;
    if (faultScenarios().contains(fault))
        return faultScenario(fault, true);
    return { "injected", fault, [fault] {
                if (fault == QLatin1String("hang")) {
                    QElapsedTimer spin;
                    spin.start();
                    // Busy-waits 60 seconds without handling any event.
                    while (spin.elapsed() < 60'000) { }
                } else if (fault == QLatin1String("block")) {
                    // A nested event loop that nothing ever quits.
                    QEventLoop nothingEnds; // waits for an exit nobody calls
                    nothingEnds.exec();
                } else if (fault == QLatin1String("crash")) {
                    volatile std::uintptr_t nowhere = 8; // hidden from the compiler's bounds checks
                    *reinterpret_cast<int *>(nowhere) = 1;
                } else if (fault == QLatin1String("exception")) {
                    // Thrown out of the action and caught in run().
                    throw std::runtime_error("injected");
                } else if (fault == QLatin1String("box-without-ok")) {
                    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Injected"),
                        QStringLiteral("Cancel only"), QMessageBox::Cancel);
                    // A box with Cancel and no OK, which onBoxShown reports.
                    box.exec();
                } else {
                    // OK cut off from the box: pressing it does nothing.
                    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Injected"),
                        QStringLiteral("OK does nothing"), QMessageBox::Ok);
                    // Cuts every connection of the OK button, so clicking it leaves the box open
                    // and closeBox reports that.
                    box.button(QMessageBox::Ok)->disconnect();
                    box.exec();
                }
            } };
}

// ---- Running --------------------------------------------------------------------------------------------

void Exerciser::run()
{
    // Starts the run's clock, which the progress lines and the summary read.
    m_clock.start();
    for (std::uint64_t index = 0; index < m_options.actions; ++index) {
        // The queue is refilled only when empty, so queued plans finish first.
        if (m_steps.empty())
            plan();
        Step step = std::move(m_steps.front());
        m_steps.pop_front();
        // An injected or scenario step replaces the step popped at its index. If both fall on one
        // index, the scenario wins because it is assigned last.
        if (!m_options.inject.isEmpty() && index == m_options.injectAt)
            step = injected();
        if (!m_options.scenario.isEmpty() && index == m_options.scenarioAt)
            step = faultScenario(m_options.scenario, false);
        // What the invariants follow within one action.
        m_sitesAskedFor = 0;
        m_sitesOpened = 0;
        m_ownGameOpen = false;
        m_gameOpened = false;
        m_rewardEarned = false;
        m_wrongAtGameOver.reset();
        ++m_kinds[QLatin1String(step.kind)];
        flight::startAction(index, QLatin1String(step.kind) + QStringLiteral(": ") + step.what);
        try {
            step.act();
            // settle before check, so deferred deletions and the host's sounds and URLs are
            // counted first.
            settle();
            check();
        } catch (const std::exception &e) {
            flight::fail(
                QStringLiteral("exception thrown out of the action: ") + QString::fromLocal8Bit(e.what()));
        } catch (...) {
            flight::fail(QStringLiteral(
                "exception of a type not derived from std::exception thrown out of the action"));
        }
        const flight::Took took = flight::endAction();
        m_kindNs[QLatin1String(step.kind)] += took.wallNs;
        // The slowest action is chosen by wall time; its processor time is kept beside it.
        if (took.wallNs > m_slowestNs) {
            m_slowestNs = took.wallNs;
            m_slowestCpuNs = took.cpuNs;
            m_slowest = QStringLiteral("#%1 %2: %3").arg(index).arg(QLatin1String(step.kind), step.what);
        }
        ++m_done;
        // A progressEvery of 0 turns the progress lines off.
        if (m_options.progressEvery && (index + 1) % m_options.progressEvery == 0)
            // Memory and widgets stay level over a long run when nothing is kept behind.
            std::fprintf(stderr, "exerciser: %llu actions, %.0f s, %.1f MiB resident, %lld widgets\n",
                static_cast<unsigned long long>(index + 1), double(m_clock.elapsed()) / 1000, residentMiB(),
                static_cast<long long>(QApplication::allWidgets().size()));
    }
    // The end of the run: every window closes, as at File > Exit.
    m_host.endProgram();
    // A last settle delivers the deletions and events that ending the program leaves behind.
    settle();
}

void Exerciser::settle()
{
    // What the event loop does between two of the child's actions: repaints, activations, deletions.
    QCoreApplication::processEvents();
    // processEvents does not deliver DeferredDelete events, so deleteLater'd windows and boxes go
    // only here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // A new game window is detected by a change of the current pointer; m_gameOpened lets
    // checkInvariants ask whether it was earned.
    if (Form1 *game = Form1::current(); game && game != m_lastGame) {
        ++m_gamesOpened;
        m_lastGame = game;
        m_gameOpened = true;
    }
    if (Form2ZFC *help = Form2ZFC::current(); help && help != m_lastHelp) {
        ++m_helpsOpened;
        m_lastHelp = help;
    }
    // The host's lists are cleared each time, so each settle counts only what arrived since the
    // last one.
    m_sounds += std::uint64_t(m_host.sounds.size());
    m_urls += std::uint64_t(m_host.urls.size());
    m_sitesOpened += std::uint64_t(m_host.urls.size());
    m_host.sounds.clear();
    m_host.urls.clear();
}

void Exerciser::check()
{
    int drills = 0, games = 0, helps = 0;
    // Any message box still visible fails, and visible windows are counted by kind.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        if (auto *box = qobject_cast<QMessageBox *>(window))
            flight::fail(QStringLiteral("a message box is still open after the action: ")
                + quoted(box->windowTitle()));
        drills += dynamic_cast<Form4 *>(window) ? 1 : 0;
        games += dynamic_cast<Form1 *>(window) ? 1 : 0;
        helps += dynamic_cast<Form2ZFC *>(window) ? 1 : 0;
    }
    if (drills > 1 || games > 1 || helps > 1)
        flight::fail(QStringLiteral("windows of one kind open at once: %1 drill, %2 game, %3 help")
                         .arg(drills)
                         .arg(games)
                         .arg(helps));
    const Form1 *game = Form1::current();
    // current() must name a visible window when it is set, and must be set whenever such a window
    // is visible.
    if ((game && !game->isVisible()) || (!game && games))
        flight::fail(QStringLiteral("Form1::current() does not name the open game window"));
    const Form2ZFC *help = Form2ZFC::current();
    if ((help && !help->isVisible()) || (!help && helps))
        flight::fail(QStringLiteral("Form2ZFC::current() does not name the open help window"));

    // Option flags hold 1 for on and 2 for off, never anything else; speed is 1, 2 or 3.
    if (const Form4 *drill = openDrill()) {
        // Drill flags must be 1 or 2, and the game speed 1, 2 or 3. Zero after a restart therefore
        // fails unless the program has set them by the time of the check.
        const auto flag = [](int value) { return value == 1 || value == 2; };
        if (!flag(drill->RewardGameOption) || !flag(drill->CardSoundOption) || !flag(drill->MessageOption)
            || !flag(Module1::GameSoundOption) || Module1::GameSpeedOption < 1
            || Module1::GameSpeedOption > 3)
            flight::fail(QStringLiteral("an option flag out of range"));
    }
    checkInvariants();
}

// ---- Invariants -----------------------------------------------------------------------------------------

void Exerciser::onCardAsked(const Form4 &form, bool drawn)
{
    // Calls from any drill window other than the current one are ignored.
    if (&form != m_drill.data())
        return;
    // The countdown as its switch leaves it: on unless the countdown box reads 0, drawn or refused.
    const QString countdown = countdownText(form);
    // readLenient of the countdown text decides whether the countdown should run, e.g. "3" means
    // on and "0" means off.
    if (countdownRuns(form) != (vb::readLenient(countdown) != 0))
        broken(
            QStringLiteral("the countdown is %1 with the countdown box at %2 when a card has been asked for")
                .arg(QLatin1String(countdownRuns(form) ? "on" : "off"), quoted(countdown)));
    // RIGHT plus WRONG rises by one at most for a card asked for, and never twice for one card.
    const int counted = Module1::RightCount + form.WrongCount;
    // e.g. m_counted 3 and a new count of 5 breaks; a count that falls, as after Clear, is
    // accepted.
    if (counted > m_counted + 1)
        broken(QStringLiteral("RIGHT plus WRONG rose from %1 to %2 for one card asked for")
                   .arg(m_counted)
                   .arg(counted));
    if (counted == m_counted + 1) {
        // A rise of one for the same card number that scored last time means the card was scored
        // twice.
        if (m_scoredCard == m_card)
            broken(QStringLiteral("card %1 (%2 %3 %4) scored a second time")
                       .arg(m_card)
                       .arg(form.TopNumber)
                       .arg(form.findChild<QLineEdit *>(QStringLiteral("txtOperator"))->text())
                       .arg(form.BottomNumber));
        m_scoredCard = m_card;
    }
    m_counted = counted;
    // Only drawn cards advance the card number; refused asks do not, so two scores between draws
    // point to one card.
    if (drawn)
        ++m_card;
}

bool Exerciser::drillBoxOpen()
{
    // Drops boxes that were deleted or are no longer visible, then reports whether any drill box
    // is still up.
    m_drillBoxes.removeIf([](const QPointer<QMessageBox> &box) { return !box || !box->isVisible(); });
    return !m_drillBoxes.isEmpty();
}

void Exerciser::checkInvariants()
{
    // Runs only while the drill window is open. The game and site checks below run either way.
    if (const Form4 *drill = openDrill()) {
        // Scores rise only where a card is asked for; resets between are taken as they come.
        m_counted = Module1::RightCount + drill->WrongCount;
        // The countdown box holds what the child typed, or a number as the countdown writes one: with at
        // most 15 significant digits, no binary noise.
        const QString countdown = countdownText(*drill);
        // The box passes when it equals the last text the user typed, or when it equals
        // decimalStepText of the value readStrict takes from it.
        const auto value = vb::readStrict(countdown);
        // e.g. "2" passes when decimalStepText(2) gives "2", while a long binary tail such as
        // "1.2999999999999998" fails unless it was typed.
        if (countdown != m_typedCountdown && !(value && vb::decimalStepText(*value) == countdown))
            broken(QStringLiteral("the countdown box shows %1, neither typed nor a number as the countdown "
                                  "writes it")
                       .arg(quoted(countdown)));
    }
    // The game window opens only at the end of a timed game with no wrong answer and the reward game on
    // (or when the exerciser itself opens it).
    if (m_gameOpened && !m_ownGameOpen && !m_rewardEarned)
        broken(QStringLiteral("the game window opened without a timed game ending with no wrong answer"));
    // One click on the maker label, or Help > Website, opens the site once; nothing else opens it.
    if (m_sitesOpened != std::uint64_t(m_sitesAskedFor))
        broken(QStringLiteral("%1 web-site opens in an action that asked for %2")
                   .arg(m_sitesOpened)
                   .arg(m_sitesAskedFor));
}

// ---- Message boxes and the clock ------------------------------------------------------------------------

bool Exerciser::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true swallows the event. Only vb::Timer objects are held, and only outside
    // real-time steps; every other object's timer events pass.
    if (event->type() == QEvent::Timer) {
        // The windows' timers tick when an action says so; the wall clock would make a seed unrepeatable.
        return !m_clockRuns && dynamic_cast<vb::Timer *>(watched);
    }
    // Show events are only watched; the event always goes on to the box.
    if (event->type() == QEvent::Show) {
        if (auto *box = qobject_cast<QMessageBox *>(watched))
            onBoxShown(box);
    }
    return false;
}

void Exerciser::onBoxShown(QMessageBox *box)
{
    // Boxes are counted by caption for the summary.
    ++m_boxes[box->windowTitle()];
    flight::note(QStringLiteral("box %1: %2").arg(quoted(box->windowTitle()), quoted(box->text())));
    // The program's message boxes are modal and have an OK button only and no icon.
    if (!box->button(QMessageBox::Ok) || box->standardButtons() != QMessageBox::Ok)
        flight::fail(
            QStringLiteral("a message box without an OK button of its own: ") + quoted(box->windowTitle()));
    if (box->icon() != QMessageBox::NoIcon)
        flight::fail(QStringLiteral("a message box with an icon: ") + quoted(box->windowTitle()));
    if (box->windowModality() == Qt::NonModal)
        flight::fail(QStringLiteral("a message box that is not modal: ") + quoted(box->windowTitle()));
    // The countdown check and the box tracking apply only to the drill window's own captions, and
    // only while it is open.
    if (const Form4 *drill = openDrill(); drill && heldUnder(box->windowTitle())) {
        // The drill's own boxes hold its countdown while they are up.
        if (countdownRuns(*drill))
            broken(QStringLiteral("the countdown runs while the message box %1 is up")
                       .arg(quoted(box->windowTitle())));
        // Called first to forget boxes closed since, so m_drillBoxes holds only boxes still up.
        drillBoxOpen(); // forgets the boxes closed since
        m_drillBoxes << box;
        // The score of a timed game, then the way into the reward game.
        if (box->windowTitle() == QLatin1String("Game Over"))
            m_wrongAtGameOver = drill->WrongCount;
        else if (box->windowTitle() == QLatin1String("Are you ready to play Vortalon?"))
            m_rewardEarned = m_wrongAtGameOver == 0 && drill->RewardGameOption == 1;
    }
    // Posted with zero delay, so it runs inside the box's own exec loop once the box is up. The
    // box is the context, so the call is dropped if the box is deleted first.
    QTimer::singleShot(0, box, [this, guard = QPointer<QMessageBox>(box)] { closeBox(guard); });
}

void Exerciser::closeBox(const QPointer<QMessageBox> &box)
{
    // Depth counts boxes being closed inside one another; ticks are only delivered up to depth 2,
    // so nested boxes cannot go on without bound.
    ++m_boxDepth;
    // While a box is open the windows' timers go on ticking; a tick may show a box of its own.
    const int ticks = m_boxDepth <= 2 && chance(25) ? 1 + int(below(3)) : 0;
    for (int i = 0; i < ticks; ++i) {
        const QList<QTimer *> timers = activeTimers();
        if (timers.isEmpty())
            break;
        QPointer<QTimer> timer = pick(timers);
        flight::note(QStringLiteral("while it is open, %1 ticks").arg(label(timer)));
        tick(timer);
    }
    if (!box || !box->isVisible()) {
        flight::note(QStringLiteral("box already closed"));
        --m_boxDepth;
        return;
    }
    const QString caption = box->windowTitle();
    // Return 10% of the time, Escape 10%, and a click on OK 80%.
    switch (below(10)) {
    case 0:
        flight::note(QStringLiteral("Return on the box"));
        QTest::keyClick(box, Qt::Key_Return);
        break;
    case 1:
        flight::note(QStringLiteral("Escape on the box"));
        QTest::keyClick(box, Qt::Key_Escape);
        break;
    default:
        flight::note(QStringLiteral("OK"));
        if (box && box->button(QMessageBox::Ok))
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        break;
    }
    // A box still visible after any of the three fails, whichever way was tried.
    if (box && box->isVisible())
        flight::fail(QStringLiteral("a message box stays open after OK: ") + quoted(caption));
    --m_boxDepth;
}

// ---- Summary --------------------------------------------------------------------------------------------

void Exerciser::printSummary() const
{
    // Elapsed seconds since run() started the clock; the average per action is 0 when no action
    // ran.
    const double seconds = double(m_clock.elapsed()) / 1000;
    std::printf("exerciser: seed %llu, %llu actions in %.1f s (%.2f ms each on average)\n",
        static_cast<unsigned long long>(m_options.seed), static_cast<unsigned long long>(m_done), seconds,
        m_done ? seconds * 1000 / double(m_done) : 0.0);
    std::printf("  slowest action: %.1f ms (%.1f ms of processor time), %s\n", double(m_slowestNs) / 1e6,
        double(m_slowestCpuNs) / 1e6, qPrintable(m_slowest));
    std::printf("  actions by kind (count, total time):");
    for (auto it = m_kinds.cbegin(); it != m_kinds.cend(); ++it)
        std::printf(" %s %llu, %.1f s;", qPrintable(it.key()), static_cast<unsigned long long>(it.value()),
            double(m_kindNs.value(it.key())) / 1e9);
    std::printf("\n  ticks delivered: %llu; sounds: %llu; web-site opens: %llu\n",
        static_cast<unsigned long long>(m_ticks), static_cast<unsigned long long>(m_sounds),
        static_cast<unsigned long long>(m_urls));
    // m_restarts counts every startProgram call, so one is taken off to leave only the starts
    // after the first.
    std::printf(
        "  program starts after the first: %llu; game windows opened: %llu; help windows opened: %llu\n",
        static_cast<unsigned long long>(m_restarts ? m_restarts - 1 : 0),
        static_cast<unsigned long long>(m_gamesOpened), static_cast<unsigned long long>(m_helpsOpened));
    std::printf("  message boxes closed:");
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it)
        std::printf(" %s %llu;", qPrintable(quoted(it.key())), static_cast<unsigned long long>(it.value()));
    std::printf("\n");
    std::fflush(stdout);
}
