// The program loads the sound module, and Qt Multimedia with it, only when a sound is near.
#include "platform/soundloader.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>

namespace {

bool multimediaMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Multimedia");
}

} // namespace

class TestSoundLoader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void multimediaLoadsWithTheFirstSound();
    void missingModuleLeavesSoundsOut();
};

void TestSoundLoader::multimediaLoadsWithTheFirstSound()
{
    QVERIFY(!multimediaMapped());
    platform::SoundLoader loader(QCoreApplication::applicationDirPath());
    QVERIFY(!loader.loaded());
    QVERIFY(!multimediaMapped());
    loader.play(QCoreApplication::applicationDirPath() + QStringLiteral("/tada.wav"));
    QVERIFY(loader.loaded());
    QVERIFY(multimediaMapped());
    QTRY_VERIFY(loader.ready());
    loader.play(QStringLiteral("/nowhere/uhoh.wav")); // the default sound, from the same module
    QTRY_VERIFY(loader.ready());
}

void TestSoundLoader::missingModuleLeavesSoundsOut()
{
    platform::SoundLoader loader(QStringLiteral("/nowhere"));
    loader.preload();
    loader.play(QCoreApplication::applicationDirPath() + QStringLiteral("/tada.wav"));
    QVERIFY(!loader.loaded());
    QVERIFY(!loader.ready());
}

QTEST_MAIN(TestSoundLoader)
#include "tst_soundloader.moc"
