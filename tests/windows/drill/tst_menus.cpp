// The drill window's menu bar: the tree of menus, what each item does, File > Exit, the About box and the
// link to the maker's web site.
#include "drill/form4.h"
#include "drilltest.h"
#include "fakehost.h"
#include "game/form1.h"
#include "help/form2zfc.h"
#include "messageboxwatcher.h"
#include "module1/module1.h"
#include "windowtest.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QWindow>

#include <memory>

using namespace windowtest;

namespace {

// Converted once from Form4::makerSite and compared with every URL the host records.
const QString site = QLatin1String(Form4::makerSite);

/// One line per menu and item of `menu` (a menu bar or a menu), in display order: the names from the menu
/// bar down, then the caption.
void describe(QWidget *menu, const QString &path, QStringList &lines)
{
    const auto actions = menu->actions();
    for (QAction *action : actions) {
        // Each level appends "/" and its objectName to the parent's path, and the empty starting
        // path makes top-level menus begin with "/".
        const QString name = path + QLatin1Char('/') + action->objectName();
        lines << name + QStringLiteral(" \"") + action->text() + QLatin1Char('"');
        // Recursing before the next sibling keeps a menu's items directly under it, so File, then
        // File/Exit, then Options come out in that order.
        if (action->menu())
            describe(action->menu(), name, lines);
    }
}

} // namespace

// Drives the drill window's menu bar and maker label, comparing snapshots taken before and after
// each step.
class TestMenus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void menuTreeAsDesigned();
    void itemsShowNoStateAndHaveNoKeys();
    void itemAction_data();
    void itemAction();
    void exitClosesEveryWindowAtOnce();
    void closingDrillLeavesOtherWindowOpen_data();
    void closingDrillLeavesOtherWindowOpen();
    void aboutShowsVersionLine_data();
    void aboutShowsVersionLine();
    void websiteOpensMakerSite_data();
    void websiteOpensMakerSite();
    void makerLabelOpensSiteOncePerClick_data();
    void makerLabelOpensSiteOncePerClick();

private:
    /// The drill's snapshot together with what the host and the message boxes saw.
    QStringList snapshot() const;

    // Rebuilt and shown by init before each test function; its host and boxes members record
    // opened URLs, program ends and message boxes.
    std::unique_ptr<drilltest::Drill> m_drill;
};

// A failed QVERIFY here fails the coming test function if the window cannot be shown.
void TestMenus::init()
{
    m_drill = std::make_unique<drilltest::Drill>();
    QVERIFY(m_drill->show());
}

void TestMenus::cleanup() { m_drill.reset(); }

// Sorting makes the list independent of the order in which the lines are added, and each record
// forms a single line, so a change shows up as one replaced line.
QStringList TestMenus::snapshot() const
{
    QStringList lines = drilltest::snapshot(m_drill->form);
    QStringList urls;
    for (const QUrl &url : std::as_const(m_drill->host.urls))
        urls << url.toString();
    QStringList boxes;
    // Each box becomes "caption: text"; boxes are joined by " | " and URLs by a space, so an empty
    // record still yields a bare "urls=" or "boxes=" line.
    for (const auto &box : std::as_const(m_drill->boxes.boxes))
        boxes << box.caption + QStringLiteral(": ") + box.text;
    lines << QStringLiteral("urls=") + urls.join(QLatin1Char(' '));
    lines << QStringLiteral("boxes=") + boxes.join(QStringLiteral(" | "));
    lines << QStringLiteral("programEnds=%1").arg(m_drill->host.programEnds);
    lines.sort();
    return lines;
}

// The expected list is in display order, depth first, with exact captions, so the trailing space
// in MenuItem16's "Off " is part of the check.
void TestMenus::menuTreeAsDesigned()
{
    const QStringList expected {
        QStringLiteral("/MenuItem1 \"File\""),
        QStringLiteral("/MenuItem1/mnuExit \"Exit\""),
        QStringLiteral("/MenuItem2 \"Options\""),
        QStringLiteral("/MenuItem2/mnuFlashSound \"Sound\""),
        QStringLiteral("/MenuItem2/mnuFlashSound/mnuFlashSoundon \"On\""),
        QStringLiteral("/MenuItem2/mnuFlashSound/mnuFlashSoundOff \"Off\""),
        QStringLiteral("/MenuItem2/mnuMessage \"Message\""),
        QStringLiteral("/MenuItem2/mnuMessage/mnuMessageOn \"On\""),
        QStringLiteral("/MenuItem2/mnuMessage/mnuMessageOff \"Off\""),
        QStringLiteral("/MenuItem2/mnuTimer \"Timer\""),
        QStringLiteral("/MenuItem2/mnuTimer/MenuItem5 \"On\""),
        QStringLiteral("/MenuItem2/mnuTimer/MenuItem6 \"Off\""),
        QStringLiteral("/MenuItem2/MenuItem4 \"Answer Card\""),
        QStringLiteral("/MenuItem2/MenuItem4/MenuItem15 \"On\""),
        QStringLiteral("/MenuItem2/MenuItem4/MenuItem16 \"Off \""),
        QStringLiteral("/MenuItem2/MenuItem11 \"Pause Button\""),
        QStringLiteral("/MenuItem2/MenuItem11/MenuItem12 \"On\""),
        QStringLiteral("/MenuItem2/MenuItem11/MenuItem14 \"Off\""),
        QStringLiteral("/MenuItem2/mnuClear \"Clear\""),
        QStringLiteral("/mnuVortalon \"Game\""),
        QStringLiteral("/mnuVortalon/mnuGame \"Vortalon Game\""),
        QStringLiteral("/mnuVortalon/mnuGame/mnuGameOn \"On\""),
        QStringLiteral("/mnuVortalon/mnuGame/mnuGameOff \"Off\""),
        QStringLiteral("/mnuVortalon/mnuSound \"Vortalon Sound\""),
        QStringLiteral("/mnuVortalon/mnuSound/mnuSoundOn \"On\""),
        QStringLiteral("/mnuVortalon/mnuSound/mnuSoundOff \"Off\""),
        QStringLiteral("/mnuVortalon/mnuSpeed \"Speed\""),
        QStringLiteral("/mnuVortalon/mnuSpeed/mnuSpeedSlow \"Slow\""),
        QStringLiteral("/mnuVortalon/mnuSpeed/mnuSpeedMedium \"Medium\""),
        QStringLiteral("/mnuVortalon/mnuSpeed/mnuSpeedFast \"Fast\""),
        QStringLiteral("/MenuItem3 \"Help\""),
        QStringLiteral("/MenuItem3/MenuItem10 \"Help\""),
        QStringLiteral("/MenuItem3/MenuItem13 \"Website\""),
        QStringLiteral("/MenuItem3/mnuAbout \"About\""),
    };
    QStringList lines;
    describe(m_drill->form->menuBar(), QString(), lines);
    QCOMPARE(lines, expected);

    // Each menu is found under its own name too, holding the items listed under it.
    for (const char *name : { "MenuItem1", "MenuItem2", "mnuFlashSound", "mnuMessage", "mnuTimer",
             "MenuItem4", "MenuItem11", "mnuVortalon", "mnuGame", "mnuSound", "mnuSpeed", "MenuItem3" }) {
        auto *menu = child<QMenu>(m_drill->form, name);
        QVERIFY(menu);
        QCOMPARE(menu->menuAction()->objectName(), QLatin1String(name));
        QVERIFY(!menu->actions().isEmpty());
    }

    // A menu that holds items has no action of its own.
    const QStringList start = snapshot();
    const auto menuActions = m_drill->form->findChildren<QMenu *>();
    for (QMenu *menu : menuActions)
        menu->menuAction()->trigger();
    QCOMPARE(snapshot(), start);
}

// Every action at every level must be a plain, enabled, visible entry without separator, mnemonic,
// shortcut, check state or icon.
void TestMenus::itemsShowNoStateAndHaveNoKeys()
{
    // After every option item has been chosen, so that a check mark would have had its chance.
    for (const char *name : { "mnuFlashSoundOff", "mnuMessageOff", "MenuItem6", "MenuItem16", "MenuItem14",
             "mnuGameOff", "mnuSoundOff", "mnuSpeedFast", "mnuSpeedMedium" })
        choose(m_drill->form, name);
    QList<QAction *> actions = m_drill->form->menuBar()->actions();
    // Indexing rather than a range-for lets the list grow while it is read: each submenu's actions
    // are appended and visited later, so all levels are covered breadth first.
    for (qsizetype i = 0; i < actions.size(); ++i) {
        if (actions[i]->menu())
            actions += actions[i]->menu()->actions();
    }
    for (QAction *action : std::as_const(actions)) {
        const QString what = action->objectName();
        QVERIFY2(!action->isSeparator(), qPrintable(what));
        // An '&' in a caption would turn the following letter into a keyboard mnemonic.
        QVERIFY2(!action->text().contains(QLatin1Char('&')), qPrintable(what));
        QVERIFY2(action->shortcuts().isEmpty(), qPrintable(what));
        QVERIFY2(!action->isCheckable() && !action->isChecked(), qPrintable(what));
        QVERIFY2(action->isEnabled(), qPrintable(what));
        QVERIFY2(action->isVisible(), qPrintable(what));
        QVERIFY2(action->icon().isNull(), qPrintable(what));
    }
    const int items = int(actions.size());
    QCOMPARE(items, 34); // 12 menus and 22 items
}

// Each row triggers one item after its preparation steps and lists the snapshot lines expected to
// differ afterwards; the row tag is the menu path.
void TestMenus::itemAction_data()
{
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("before"); // controls clicked or items chosen first
    QTest::addColumn<QStringList>("changes");

    const auto row = [](const char *path, const char *item, const char *caption, QStringList before,
                         QStringList changes) {
        QTest::newRow(path) << QByteArray(item) << QString(QLatin1String(caption)) << before << changes;
    };
    // s shortens the Latin-1 conversions in the rows below.
    const auto s = [](const char *text) { return QString(QLatin1String(text)); };

    // Exit records one program end and closes the drill.
    row("File > Exit", "mnuExit", "Exit", {}, { s("programEnds=1"), s("drill=closed") });
    row("Options > Sound > On", "mnuFlashSoundon", "On", { s("mnuFlashSoundOff") },
        { s("CardSoundOption=1") });
    row("Options > Sound > Off", "mnuFlashSoundOff", "Off", {}, { s("CardSoundOption=2") });
    row("Options > Message > On", "mnuMessageOn", "On", { s("mnuMessageOff") }, { s("MessageOption=1") });
    row("Options > Message > Off", "mnuMessageOff", "Off", {}, { s("MessageOption=2") });
    // A 30-second countdown running out of sight: On stops it and shows the box, its text untouched.
    row("Options > Timer > On", "MenuItem5", "On", { s("MenuItem6"), s("mnuGameOn"), s("btnStart") },
        { s("Timer3=off"), s("txtCountDown=shown"), s("lblCountDownText=shown") });
    row("Options > Timer > Off", "MenuItem6", "Off", { s("btnStart") },
        { s("txtCountDown=hidden"), s("lblCountDownText=hidden"), s("text:txtCountDown=0"),
            s("Timer3=off") });
    row("Options > Answer Card > On", "MenuItem15", "On", { s("MenuItem16") },
        { s("btnFlip=shown"), s("btnCalcFlip=shown") });
    row("Options > Answer Card > Off", "MenuItem16", "Off ", {},
        { s("btnFlip=hidden"), s("btnCalcFlip=hidden") });
    // The answer card turned over by the keypad's "Answer": the "Back" under the card stays.
    row("Options > Answer Card > Off, answer card shown", "MenuItem16", "Off ",
        { s("btnStart"), s("btnCalcFlip") }, { s("btnCalcBack=hidden") });
    row("Options > Pause Button > On", "MenuItem12", "On", { s("MenuItem14") },
        { s("btnPause=shown"), s("btnPlay=shown") });
    // At load btnPause is already shown and btnPlay hidden, so only btnPlay changes.
    row("Options > Pause Button > On, from the start", "MenuItem12", "On", {}, { s("btnPlay=shown") });
    row("Options > Pause Button > Off", "MenuItem14", "Off", { s("MenuItem12") },
        { s("btnPause=hidden"), s("btnPlay=hidden") });
    // Starting, answering wrong and right, and showing the previous card first gives every
    // counter, text and panel something for Clear to reset.
    row("Options > Clear", "mnuClear", "Clear",
        { s("btnStart"), s("wrong answer"), s("right answer"), s("btnShowPreviousCard") },
        { s("Timer3=off"), s("text:txtCountDown=0"), s("text:txtlblRight="), s("text:txtlblWrong="),
            s("text:txtAnswer="), s("text:txtOperator="), s("text:txtlblNumber1="), s("text:txtlblNumber2="),
            s("RightCount=0"), s("WrongCount=0"), s("btnStartNext=hidden"), s("lblPreviousCardTitle=hidden"),
            s("btnShowPreviousCard=shown"), s("btnHidePreviousCard=hidden"), s("PictureBox1=hidden"),
            s("PictureBox2=hidden"), s("txtlblAnswerMessage=hidden") });
    // The countdown keeps running or stays still; only its text is written.
    row("Game > Vortalon Game > On", "mnuGameOn", "On", { s("btnStart"), s("mnuGameOff") },
        { s("RewardGameOption=1"), s("text:txtCountDown=30") });
    row("Game > Vortalon Game > On, countdown hidden", "mnuGameOn", "On", { s("MenuItem6"), s("mnuGameOff") },
        { s("RewardGameOption=1"), s("text:txtCountDown=30") });
    row("Game > Vortalon Game > Off", "mnuGameOff", "Off", { s("btnStart") },
        { s("RewardGameOption=2"), s("text:txtCountDown=0") });
    row("Game > Vortalon Sound > On", "mnuSoundOn", "On", { s("mnuSoundOff") }, { s("GameSoundOption=1") });
    row("Game > Vortalon Sound > Off", "mnuSoundOff", "Off", {}, { s("GameSoundOption=2") });
    // The stored speed values do not follow the menu order: Slow is 1, Fast 2 and Medium 3.
    row("Game > Speed > Slow", "mnuSpeedSlow", "Slow", { s("mnuSpeedFast") }, { s("GameSpeedOption=1") });
    row("Game > Speed > Medium", "mnuSpeedMedium", "Medium", {}, { s("GameSpeedOption=3") });
    row("Game > Speed > Fast", "mnuSpeedFast", "Fast", {}, { s("GameSpeedOption=2") });
    row("Help > Help", "MenuItem10", "Help", {}, { s("help=open") });
    row("Help > Website", "MenuItem13", "Website", {}, { QStringLiteral("urls=") + site });
    row("Help > About", "mnuAbout", "About", {},
        { s("boxes=About Zorbly Math Flashcards 1.0: Zorbly Math Flashcards  VERSION 1.0") });
}

// Runs the row's preparation, takes a snapshot, triggers the item and compares the result with
// drilltest::changed applied to the earlier snapshot.
void TestMenus::itemAction()
{
    QFETCH(QByteArray, item);
    QFETCH(QString, caption);
    QFETCH(QStringList, before);
    QFETCH(QStringList, changes);

    for (const QString &step : std::as_const(before)) {
        // "wrong answer" and "right answer" go to drilltest::answer, with right chosen by the
        // prefix; names of actions are chosen from the menus, and anything else is clicked as a
        // control.
        if (step == QLatin1String("wrong answer") || step == QLatin1String("right answer"))
            drilltest::answer(m_drill->form, step.startsWith(QLatin1String("right")));
        else if (m_drill->form->findChild<QAction *>(step))
            choose(m_drill->form, qPrintable(step));
        else
            click(m_drill->form, qPrintable(step));
    }
    // Taken after the preparation, so only the item's own effect is compared.
    const QStringList start = snapshot();

    auto *action = child<QAction>(m_drill->form, item.constData());
    QVERIFY(action);
    // Checking the caption guards against a row naming the wrong item.
    QCOMPARE(action->text(), caption);
    action->trigger();

    QCOMPARE(snapshot(), drilltest::changed(start, changes));
}

// Opens the help and game windows and starts a countdown, then checks that a single Exit ends the
// program, closes all three windows and shows no message box.
void TestMenus::exitClosesEveryWindowAtOnce()
{
    // WA_DeleteOnClose makes closing schedule deletion through deleteLater, which is why the
    // QPointers are tested only after drilltest::deleteClosedWindows.
    m_drill->form->setAttribute(Qt::WA_DeleteOnClose); // as the program opens it
    click(m_drill->form, "btnStart");
    choose(m_drill->form, "MenuItem10");
    QPointer<Form2ZFC> help = Form2ZFC::current();
    QPointer<Form1> game = Form1::open();
    QVERIFY(help && help->isVisible());
    QVERIFY(game && game->isVisible());

    choose(m_drill->form, "mnuExit");

    QCOMPARE(m_drill->host.programEnds, 1);
    QVERIFY(!Form1::current());
    drilltest::deleteClosedWindows();
    QVERIFY(!m_drill->form);
    QVERIFY(!help);
    QVERIFY(!game);
    QVERIFY(!Form2ZFC::current());
    // Any top-level widget still visible fails the test with its name.
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows)
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
    QVERIFY(m_drill->boxes.boxes.isEmpty()); // no prompt, and no game-over message
}

void TestMenus::closingDrillLeavesOtherWindowOpen_data()
{
    QTest::addColumn<bool>("help");
    QTest::addRow("help window") << true;
    QTest::addRow("game window") << false;
}

// Closing the drill on its own must not end the program while the help or game window stays open.
void TestMenus::closingDrillLeavesOtherWindowOpen()
{
    QFETCH(bool, help);
    QVERIFY(QApplication::quitOnLastWindowClosed());
    m_drill->form->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QWidget> other;
    if (help) {
        choose(m_drill->form, "MenuItem10");
        other = Form2ZFC::current();
    } else {
        other = Form1::open();
    }
    QVERIFY(other);

    // close returns true only when the close was accepted.
    QVERIFY(m_drill->form->close());
    drilltest::deleteClosedWindows();

    QVERIFY(!m_drill->form);
    QVERIFY(other);
    QVERIFY(other->isVisible());
    QCOMPARE(m_drill->host.programEnds, 0);
}

// A null version leaves txtlblversion as loaded; the expected text holds two spaces between the
// name and the version line.
void TestMenus::aboutShowsVersionLine_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("text");
    QTest::addRow("version line as loaded")
        << QString() << QStringLiteral("Zorbly Math Flashcards  VERSION 1.0");
    QTest::addRow("version line changed")
        << QStringLiteral("VERSION 2.0") << QStringLiteral("Zorbly Math Flashcards  VERSION 2.0");
}

void TestMenus::aboutShowsVersionLine()
{
    QFETCH(QString, version);
    QFETCH(QString, text);
    // isNull rather than isEmpty, so the first row's QString() skips the write.
    if (!version.isNull())
        setText(m_drill->form, "txtlblversion", version);

    // The watcher's onShown hook runs while the box is showing, so modality is read there rather
    // than afterwards.
    bool modal = false;
    m_drill->boxes.onShown = [&](QMessageBox *box) { modal = box->isModal(); };
    choose(m_drill->form, "mnuAbout");

    // Exactly one box, with no icon and only an OK button.
    QCOMPARE(m_drill->boxes.boxes.size(), 1);
    const MessageBoxWatcher::Box box = m_drill->boxes.boxes.first();
    QCOMPARE(box.caption, QStringLiteral("About Zorbly Math Flashcards 1.0"));
    QCOMPARE(box.text, text);
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(modal);
}

// Two rows per theme, one for each way of opening the site; the empty theme gets the tag "start".
void TestMenus::websiteOpensMakerSite_data()
{
    QTest::addColumn<bool>("byLabel");
    QTest::addColumn<QByteArray>("operation"); // the theme the maker label shows; none before the first card
    const QList<QByteArray> themes { QByteArray(), QByteArray("rbtnAddition"), QByteArray("rbtnSubtraction"),
        QByteArray("rbtnMultiplication"), QByteArray("rbtnDivision") };
    for (const QByteArray &theme : themes) {
        // Skipping four characters drops the "rbtn" prefix, so rbtnDivision gives the tag
        // "Division theme".
        const char *name = theme.isEmpty() ? "start" : theme.constData() + 4;
        QTest::addRow("Help > Website, %s theme", name) << false << theme;
        QTest::addRow("maker label, %s theme", name) << true << theme;
    }
}

void TestMenus::websiteOpensMakerSite()
{
    QFETCH(bool, byLabel);
    QFETCH(QByteArray, operation);
    // With an operation given, it is picked and a game started before the snapshot, so the label
    // carries that theme.
    if (!operation.isEmpty()) {
        QTest::mouseClick(child<QRadioButton>(m_drill->form, operation.constData()), Qt::LeftButton);
        click(m_drill->form, "btnStart");
    }
    const QStringList start = snapshot();

    if (byLabel)
        QTest::mouseClick(child<QLabel>(m_drill->form, "lblCorvelPub"), Qt::LeftButton);
    else
        choose(m_drill->form, "MenuItem13");

    // Exactly one URL, the maker site over https, and nothing else in the snapshot changes.
    QCOMPARE(m_drill->host.urls, QList<QUrl> { QUrl(site) });
    QCOMPARE(m_drill->host.urls.first().scheme(), QStringLiteral("https"));
    QCOMPARE(snapshot(), drilltest::changed(start, { QStringLiteral("urls=") + site }));
}

// Each clicks entry lists, separated by ", ", single clicks and widget or window double-clicks;
// opened is how many times the site must open.
void TestMenus::makerLabelOpensSiteOncePerClick_data()
{
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<int>("opened");
    QTest::addRow("double-click through the window system") << QStringLiteral("window double") << 1;
    QTest::addRow("press, release, double-click, release") << QStringLiteral("widget double") << 1;
    QTest::addRow("two clicks apart") << QStringLiteral("single, single") << 2;
    QTest::addRow("a click, then a double-click") << QStringLiteral("single, window double") << 2;
}

void TestMenus::makerLabelOpensSiteOncePerClick()
{
    QFETCH(QString, clicks);
    QFETCH(int, opened);
    auto *label = child<QLabel>(m_drill->form, "lblCorvelPub");
    const QPoint at = label->rect().center();
    for (const QString &way : clicks.split(QStringLiteral(", "))) {
        if (way == u"window double") {
            // As the desktop delivers it: two presses in quick succession, recognised by Qt as a
            // double-click.
            QWindow *window = m_drill->form->windowHandle();
            // The label's centre is mapped to global and then to window coordinates, because the
            // window overload takes a position relative to the window.
            QTest::mouseDClick(window, Qt::LeftButton, {}, window->mapFromGlobal(label->mapToGlobal(at)));
        } else if (way == u"widget double") {
            // These events go straight to the label rather than through the window.
            QTest::mouseClick(label, Qt::LeftButton, {}, at);
            QTest::mouseDClick(label, Qt::LeftButton, {}, at);
            QTest::mouseRelease(label, Qt::LeftButton, {}, at);
        } else {
            // Anything else is a plain press and release on the label.
            QTest::mouseClick(label, Qt::LeftButton, {}, at);
        }
    }
    // A double-click counts once, while two separate clicks open the site twice.
    QCOMPARE(m_drill->host.urls.size(), opened);
    for (const QUrl &url : std::as_const(m_drill->host.urls))
        QCOMPARE(url, QUrl(site));
}

ZORBLY_WINDOW_TEST_MAIN(TestMenus)
#include "tst_menus.moc"
