#include "fakehost.h"
#include "game/form1.h"
#include "platform/keytracker.h"
#include "windowtest.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <memory>

using platform::ArrowKey;

Q_DECLARE_METATYPE(ArrowKey)

namespace {

/// Makes `window` the active window, as the window system does when the child clicks it.
bool activate(QWidget *window)
{
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

} // namespace

// The game reads the arrow keys through the tracker at every tick: held keys count at every query, a
// short press between two queries counts once, and any of the program's windows may be the active one.
class TestKeyTracker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void heldKeyCountsAtEveryQuery_data();
    void heldKeyCountsAtEveryQuery();
    void pressReleasedBetweenQueriesCountsOnce();
    void keysAreTrackedApart();
    void autoRepeatIsNotARelease();
    void keysActWhicheverProgramWindowIsActive();
    void losingFocusToAnotherProgramReleasesHeldKeys();
    void otherKeysAreIgnoredAndPassOn();
    void gameStartsWithNoPressFromBeforeIt_data();
    void gameStartsWithNoPressFromBeforeIt();

private:
    std::unique_ptr<platform::KeyTracker> tracker;
    std::unique_ptr<QWidget> window;
    QLineEdit *box = nullptr; // a focus widget inside the window, as the game's score boxes are
};

void TestKeyTracker::init()
{
    tracker = std::make_unique<platform::KeyTracker>();
    window = std::make_unique<QWidget>();
    box = new QLineEdit(window.get());
    window->show();
    QVERIFY(activate(window.get()));
    box->setFocus();
}

void TestKeyTracker::cleanup()
{
    if (Form1 *game = Form1::current())
        game->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window.reset();
    tracker.reset();
}

void TestKeyTracker::heldKeyCountsAtEveryQuery_data()
{
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<ArrowKey>("key");
    QTest::addRow("Left") << int(Qt::Key_Left) << ArrowKey::Left;
    QTest::addRow("Up") << int(Qt::Key_Up) << ArrowKey::Up;
    QTest::addRow("Right") << int(Qt::Key_Right) << ArrowKey::Right;
}

void TestKeyTracker::heldKeyCountsAtEveryQuery()
{
    QFETCH(int, qtKey);
    QFETCH(ArrowKey, key);
    QVERIFY(!tracker->query(key));
    QTest::keyPress(box, Qt::Key(qtKey));
    for (int i = 0; i < 5; ++i)
        QVERIFY(tracker->query(key));
    QTest::keyRelease(box, Qt::Key(qtKey));
    QVERIFY(!tracker->query(key));
}

void TestKeyTracker::pressReleasedBetweenQueriesCountsOnce()
{
    QTest::keyClick(box, Qt::Key_Up);
    QVERIFY(tracker->query(ArrowKey::Up));
    QVERIFY(!tracker->query(ArrowKey::Up));
    // Several taps between two queries still count once.
    QTest::keyClick(box, Qt::Key_Up);
    QTest::keyClick(box, Qt::Key_Up);
    QVERIFY(tracker->query(ArrowKey::Up));
    QVERIFY(!tracker->query(ArrowKey::Up));
}

void TestKeyTracker::keysAreTrackedApart()
{
    // A tap of Left while Right is held, not asked for in that tick, waits for the next query of Left.
    QTest::keyPress(box, Qt::Key_Right);
    QTest::keyClick(box, Qt::Key_Left);
    QVERIFY(tracker->query(ArrowKey::Right));
    QVERIFY(!tracker->query(ArrowKey::Up));
    QTest::keyRelease(box, Qt::Key_Right);
    QVERIFY(!tracker->query(ArrowKey::Right));
    QVERIFY(tracker->query(ArrowKey::Left));
    QVERIFY(!tracker->query(ArrowKey::Left));
}

void TestKeyTracker::autoRepeatIsNotARelease()
{
    QTest::keyPress(box, Qt::Key_Left);
    // A held key repeats as release and press pairs marked as auto-repeat.
    QKeyEvent repeatRelease(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(box, &repeatRelease);
    QVERIFY(tracker->query(ArrowKey::Left));
    QKeyEvent repeatPress(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(box, &repeatPress);
    QVERIFY(tracker->query(ArrowKey::Left));
    QTest::keyRelease(box, Qt::Key_Left);
    QVERIFY(!tracker->query(ArrowKey::Left));
}

void TestKeyTracker::keysActWhicheverProgramWindowIsActive()
{
    QWidget other;
    auto *otherBox = new QLineEdit(&other);
    other.show();
    QVERIFY(activate(&other));
    otherBox->setFocus();
    QCOMPARE(QApplication::activeWindow(), &other);

    QTest::keyPress(otherBox, Qt::Key_Right);
    QVERIFY(tracker->query(ArrowKey::Right));
    // Held on into the first window: still held, and released there.
    QVERIFY(activate(window.get()));
    QVERIFY(tracker->query(ArrowKey::Right));
    QTest::keyRelease(box, Qt::Key_Right);
    QVERIFY(!tracker->query(ArrowKey::Right));
    QTest::keyClick(&other, Qt::Key_Up);
    QVERIFY(tracker->query(ArrowKey::Up));
}

void TestKeyTracker::losingFocusToAnotherProgramReleasesHeldKeys()
{
    QTest::keyPress(box, Qt::Key_Left);
    QTest::keyPress(box, Qt::Key_Right);
    QVERIFY(tracker->query(ArrowKey::Left));
    // Another program takes the keyboard: Qt reports the application deactivated. The releases made
    // meanwhile will not be seen, so they count as made.
    QEvent deactivate(QEvent::ApplicationDeactivate);
    QCoreApplication::sendEvent(qApp, &deactivate);
    QVERIFY(!tracker->query(ArrowKey::Left));
    // Right was pressed after the last query of Right: that press is still seen, once.
    QVERIFY(tracker->query(ArrowKey::Right));
    QVERIFY(!tracker->query(ArrowKey::Right));
}

void TestKeyTracker::otherKeysAreIgnoredAndPassOn()
{
    QTest::keyClicks(box, QStringLiteral("ab"));
    QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(box->text(), QStringLiteral("ab")); // the tracker swallows nothing
    QVERIFY(!tracker->query(ArrowKey::Left));
    QVERIFY(!tracker->query(ArrowKey::Up));
    QVERIFY(!tracker->query(ArrowKey::Right));
    // Arrow keys reach the focus widget too.
    QTest::keyClick(box, Qt::Key_Left);
    QCOMPARE(box->cursorPosition(), 1);
}

namespace {

/// A host whose arrow keys are read through the tracker, as the real program's are.
class TrackingHost : public FakeHost
{
public:
    explicit TrackingHost(platform::KeyTracker &tracker)
        : m_tracker(tracker)
    { }

    bool keyPressed(ArrowKey key) override { return m_tracker.query(key); }

    void forgetKeyPresses() override { m_tracker.forgetPresses(); }

private:
    platform::KeyTracker &m_tracker;
};

} // namespace

void TestKeyTracker::gameStartsWithNoPressFromBeforeIt_data()
{
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<bool>("held"); // still held down when the game opens
    QTest::addColumn<QString>("shots");
    QTest::addColumn<float>("shipLeft");
    QTest::addRow("Up tapped before") << int(Qt::Key_Up) << false << QStringLiteral("0") << 2400.0f;
    QTest::addRow("Left tapped before") << int(Qt::Key_Left) << false << QStringLiteral("0") << 2400.0f;
    QTest::addRow("Right tapped before") << int(Qt::Key_Right) << false << QStringLiteral("0") << 2400.0f;
    // A key held down as the game opens is pressed now, not remembered.
    QTest::addRow("Up held") << int(Qt::Key_Up) << true << QStringLiteral("1") << 2400.0f;
    QTest::addRow("Left held") << int(Qt::Key_Left) << true << QStringLiteral("0") << 2370.0f;
}

void TestKeyTracker::gameStartsWithNoPressFromBeforeIt()
{
    QFETCH(int, qtKey);
    QFETCH(bool, held);
    QFETCH(QString, shots);
    QFETCH(float, shipLeft);
    TrackingHost host(*tracker);

    // Keys pressed in another window of the program before the game window opens.
    if (held)
        QTest::keyPress(box, Qt::Key(qtKey));
    else
        QTest::keyClick(box, Qt::Key(qtKey));
    QPointer<Form1> game = Form1::open();
    QVERIFY(game);
    QMetaObject::invokeMethod(game->findChild<QTimer *>(QStringLiteral("Timer1")), "timeout");
    QCOMPARE(game->findChild<QLineEdit *>(QStringLiteral("txtShots"))->text(), shots);
    QCOMPARE(game->findChild<QWidget *>(QStringLiteral("Shape1"))->property("twipsLeft").toFloat(), shipLeft);
    if (held)
        QTest::keyRelease(box, Qt::Key(qtKey));
}

ZORBLY_WINDOW_TEST_MAIN(TestKeyTracker)
#include "tst_keytracker.moc"
