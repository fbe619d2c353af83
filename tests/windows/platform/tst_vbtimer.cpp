// The timer rules the windows are written for, with a real event loop. Only counts and states are
// asserted: how long the machine takes is never part of a check.
#include "platform/vbtimer.h"

#include <QSignalSpy>
#include <QTest>

// Checks vb::Timer and vb::setEnabled against a live event loop: intervals under 10 ms are raised
// to 10 while the asked value is kept, an interval of 0 leaves the timer active but silent, and
// switching on a running timer leaves its countdown alone. Each test parents its timers to a local
// QObject. Ticks are counted with QSignalSpy and waited for with the QTRY macros. Where a test
// must show that no tick came, it first lets a 10 ms witness timer tick five times.
class TestVbTimer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shortIntervalsWaitTen_data();
    void shortIntervalsWaitTen();
    void preciseTimerNamedAndSwitched();
    void shortIntervalTicksRepeatedly();
    void intervalZeroIsOnButNeverTicks();
    void intervalZeroThenNonZeroTicks();
    void onWhileOnKeepsItsPeriod();
    void offStopsTicks();
};

// Each row gives the asked interval and the interval the QTimer ends up with. 9 and 10 bracket the
// floor: 9 waits 10, while 11 stays 11.
void TestVbTimer::shortIntervalsWaitTen_data()
{
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("waits");
    QTest::addRow("1 ms waits 10") << 1 << 10;
    QTest::addRow("9 ms waits 10") << 9 << 10;
    QTest::addRow("10 ms as asked") << 10 << 10;
    QTest::addRow("11 ms as asked") << 11 << 11;
    QTest::addRow("3100 ms as asked") << 3100 << 3100;
}

void TestVbTimer::shortIntervalsWaitTen()
{
    QFETCH(int, asked);
    QFETCH(int, waits);
    QObject owner;
    vb::Timer timer(&owner, "Timer", asked, false);
    QCOMPARE(timer.askedInterval(), asked);
    QCOMPARE(timer.interval(), waits);
    // Moving the interval by one shows the floor is applied on every change, not only at
    // construction. Asked 1 becomes 2 and still waits 10; asked 10 becomes 11 and waits 11.
    timer.setAskedInterval(asked + 1);
    QCOMPARE(timer.interval(), std::max(asked + 1, 10));
}

void TestVbTimer::preciseTimerNamedAndSwitched()
{
    QObject owner;
    auto *timer = new vb::Timer(&owner, "Timer3", 1000, false);
    QCOMPARE(owner.findChild<QTimer *>(QStringLiteral("Timer3")), timer);
    QCOMPARE(timer->timerType(), Qt::PreciseTimer);
    QVERIFY(!timer->isSingleShot());
    QVERIFY(!timer->isActive());
    // Enabling or disabling twice in a row must leave the state the first call set.
    vb::setEnabled(timer, true);
    QVERIFY(timer->isActive());
    vb::setEnabled(timer, true);
    QVERIFY(timer->isActive());
    vb::setEnabled(timer, false);
    QVERIFY(!timer->isActive());
    vb::setEnabled(timer, false);
    QVERIFY(!timer->isActive());

    // The last constructor argument starts the timer at once.
    vb::Timer onAtStart(&owner, "Timer1", 3100, true);
    QVERIFY(onAtStart.isActive());
}

void TestVbTimer::shortIntervalTicksRepeatedly()
{
    QObject owner;
    vb::Timer timer(&owner, "Timer", 1, true);
    QSignalSpy ticks(&timer, &QTimer::timeout);
    // Three ticks within a 10 s ceiling show it repeats, without tying the count to elapsed time.
    QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 3, 10000);
    QVERIFY(timer.isActive());
}

void TestVbTimer::intervalZeroIsOnButNeverTicks()
{
    QObject owner;
    vb::Timer timer(&owner, "Timer", 0, true);
    QVERIFY(timer.isActive());
    QSignalSpy ticks(&timer, &QTimer::timeout);
    // A 10 ms timer beside it ticks several times meanwhile, so the loop really ran.
    vb::Timer witness(&owner, "witness", 10, true);
    QSignalSpy witnessTicks(&witness, &QTimer::timeout);
    QTRY_VERIFY_WITH_TIMEOUT(witnessTicks.count() >= 5, 10000);
    QCOMPARE(ticks.count(), 0);
    QVERIFY(timer.isActive());
    timer.setOn(false);
    QVERIFY(!timer.isActive());
}

void TestVbTimer::intervalZeroThenNonZeroTicks()
{
    QObject owner;
    vb::Timer timer(&owner, "Timer", 0, true);
    QSignalSpy ticks(&timer, &QTimer::timeout);
    // Raising the interval from 0 while on: 5 is floored to 10, and ticks begin without a fresh
    // setOn.
    timer.setAskedInterval(5);
    QCOMPARE(timer.interval(), 10);
    QVERIFY(timer.isActive());
    QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 2, 10000);
}

void TestVbTimer::onWhileOnKeepsItsPeriod()
{
    // Switching on a running timer must not push its next tick back: the time left goes on shrinking.
    // The period is long enough that no tick comes however slowly the machine runs.
    QObject owner;
    vb::Timer timer(&owner, "Timer3", 600'000, true);
    QTest::qWait(200);
    // 200 ms into a 600 s period, the time left must already be below the full period.
    const int before = timer.remainingTime();
    QVERIFY(before >= 0);
    QVERIFY2(before < 600'000, qPrintable(QString::number(before)));
    timer.setOn(true);
    QVERIFY(timer.isActive());
    // A restart would put remainingTime back near 600000, above `before`.
    QVERIFY2(timer.remainingTime() <= before, qPrintable(QString::number(timer.remainingTime())));
    vb::setEnabled(&timer, true);
    QVERIFY2(timer.remainingTime() <= before, qPrintable(QString::number(timer.remainingTime())));
}

void TestVbTimer::offStopsTicks()
{
    QObject owner;
    vb::Timer timer(&owner, "Timer", 10, true);
    QSignalSpy ticks(&timer, &QTimer::timeout);
    QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 1, 10000);
    timer.setOn(false);
    // Taken right after setOn(false), so any later tick would raise the spy's count while the
    // witness runs.
    const auto counted = ticks.count();
    vb::Timer witness(&owner, "witness", 10, true);
    QSignalSpy witnessTicks(&witness, &QTimer::timeout);
    QTRY_VERIFY_WITH_TIMEOUT(witnessTicks.count() >= 5, 10000);
    QCOMPARE(ticks.count(), counted);
}

QTEST_GUILESS_MAIN(TestVbTimer)
#include "tst_vbtimer.moc"
