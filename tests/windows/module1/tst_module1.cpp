/*
 * Checks that each of the four Module1 sound procedures plays its own wave file, named by the host
 * folder plus a slash plus the file name. Both tests are data-driven: each row carries an index
 * into the procedure table, and the test calls that entry with a FakeHost whose folder is set
 * first. The test then expects exactly that one path in the host's recorded sounds. The second
 * test also loads the expected file through sound::SoundFiles to check that the shipped file
 * exists.
 */
#include "fakehost.h"
#include "module1/module1.h"
#include "sound/soundfile.h"
#include "windowtest.h"

#include <QCoreApplication>
#include <QTest>

namespace {

// Pairs a row tag with a procedure and the file name it is expected to play.
struct Procedure
{
    const char *name;
    void (*play)();
    const char *fileName;
};

// The order matters: hand-written data rows refer to entries by index, so 0 must stay
// PlayTadaSound and 2 must stay PlayFireSound.
constexpr Procedure procedures[] = {
    { "PlayTadaSound", Module1::PlayTadaSound, "tada.wav" },
    { "PlayUhOhSound", Module1::PlayUhOhSound, "uhoh.wav" },
    { "PlayFireSound", Module1::PlayFireSound, "fire.wav" },
    { "PlayExplosionSound", Module1::PlayExplosionSound, "explosion.wav" },
};

} // namespace

class TestModule1 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void playsItsOwnFileFromProgramFolder_data();
    void playsItsOwnFileFromProgramFolder();
    void shippedFilePlaysFromBuildFolder_data();
    void shippedFilePlaysFromBuildFolder();
};

void TestModule1::playsItsOwnFileFromProgramFolder_data()
{
    QTest::addColumn<int>("procedure");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("path");
    // Adds one row per table entry; for example, PlayFireSound with /opt/zorbly expects
    // /opt/zorbly/fire.wav.
    for (int i = 0; i < int(std::size(procedures)); ++i) {
        const auto &p = procedures[i];
        QTest::addRow("%s", p.name) << i << QStringLiteral("/opt/zorbly")
                                    << QStringLiteral("/opt/zorbly/") + QLatin1String(p.fileName);
    }
    // Plain concatenation: a program at the root gets a doubled separator.
    QTest::addRow("PlayTadaSound at the root") << 0 << QStringLiteral("/") << QStringLiteral("//tada.wav");
    QTest::addRow("PlayFireSound, folder with blanks and accents")
        << 2 << QStringLiteral("/home/zoë/My Games") << QStringLiteral("/home/zoë/My Games/fire.wav");
}

void TestModule1::playsItsOwnFileFromProgramFolder()
{
    QFETCH(int, procedure);
    QFETCH(QString, folder);
    QFETCH(QString, path);

    FakeHost host;
    host.folder = folder;
    procedures[procedure].play();
    // A one-entry list means that playing nothing, or playing twice, also fails.
    QCOMPARE(host.sounds, QStringList { path });
}

void TestModule1::shippedFilePlaysFromBuildFolder_data()
{
    QTest::addColumn<int>("procedure");
    for (int i = 0; i < int(std::size(procedures)); ++i)
        QTest::addRow("%s", procedures[i].name) << i;
}

void TestModule1::shippedFilePlaysFromBuildFolder()
{
    QFETCH(int, procedure);

    // The build places the sound files beside every executable, this test's included, and each is a
    // sound the player plays as it is rather than the default sound.
    FakeHost host;
    host.folder = QCoreApplication::applicationDirPath();
    procedures[procedure].play();

    // For example, with a build folder of /b, index 3 expects /b/explosion.wav.
    const QString expected = host.folder + u'/' + QLatin1String(procedures[procedure].fileName);
    QCOMPARE(host.sounds, QStringList { expected });
    sound::SoundFiles files;
    const auto sound = files.load(expected);
    QVERIFY(sound);
    QVERIFY(sound->samples != sound::SoundFiles::defaultSound()->samples);
}

ZORBLY_WINDOW_TEST_MAIN(TestModule1)
#include "tst_module1.moc"
