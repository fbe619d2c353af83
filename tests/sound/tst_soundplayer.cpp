/*
 * Tests SoundPlayer, which plays a WAV file through a QSoundEffect and falls back to a default
 * sound when the file is missing or malformed. init gives each test a fresh temporary folder.
 * copyOf copies a shipped sound into that folder, and makeBad writes a damaged copy of tada.wav
 * there as bad.wav. After each play the tests read lastSource and lastEffect. They also count the
 * player's QSoundEffect children to check two things: the player keeps one effect per file, and
 * only one effect plays at a time. Several tests check that play, and deleting the player, return
 * with no audio device present.
 */
#include "platform/soundplayer.h"

#include <QDir>
#include <QFile>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <memory>

using platform::SoundPlayer;

namespace {

// Ends in a slash so that a file name can be appended directly, as in shipped + name.
const QString shipped = QStringLiteral(ZORBLY_SOUNDS_DIR "/");

// Files that must never reach Qt's loader: it would wait for their missing bytes for ever.
enum class Bad { Missing, Empty, Truncated, DataPastEnd, PartialFrame, Text, Folder };

} // namespace

class TestSoundPlayer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void defaultSoundLoads();
    void playsGoodFile();
    void badFileGivesDefaultSound_data();
    void badFileGivesDefaultSound();
    void fileSpoiltAfterPlayingGivesDefaultSound_data();
    void fileSpoiltAfterPlayingGivesDefaultSound();
    void newSoundStopsThePlayingOne();
    void keepsOneEffectPerFile();
    void returnsWithoutSoundDevice();
    void playerGoesAfterBadFilesAndANewOneStillPlays();

private:
    QString copyOf(const QString &name);
    QString makeBad(Bad kind);

    // init replaces this before each test function and data row, and the replaced QTemporaryDir
    // removes its folder, so no file from one test reaches the next.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestSoundPlayer::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

QString TestSoundPlayer::copyOf(const QString &name)
{
    const QString path = m_dir->filePath(name);
    // QFile::copy does not overwrite an existing file, so any earlier copy is removed first.
    QFile::remove(path);
    if (!QFile::copy(shipped + name, path))
        qFatal("cannot copy %s", qPrintable(name));
    return path;
}

QString TestSoundPlayer::makeBad(Bad kind)
{
    // Every kind uses the same name, bad.wav, so a test can spoil a file it has already played by
    // calling this again with the path it holds.
    const QString path = m_dir->filePath(QStringLiteral("bad.wav"));
    QFile source(shipped + QStringLiteral("tada.wav"));
    if (!source.open(QIODevice::ReadOnly))
        qFatal("cannot read tada.wav");
    QByteArray bytes = source.readAll();
    switch (kind) {
    // Missing and Folder write nothing, so the sound bytes read above go unused for them.
    case Bad::Missing:
        return path;
    case Bad::Folder:
        QDir(m_dir->path()).mkdir(QStringLiteral("bad.wav"));
        return path;
    case Bad::Empty:
        bytes.clear();
        break;
    case Bad::Truncated:
        bytes.truncate(100);
        break;
    case Bad::DataPastEnd:
        // Dropping the last 1000 bytes leaves the header's sizes claiming 1000 bytes more than the
        // file holds.
        bytes.chop(1000);
        break;
    case Bad::PartialFrame: // sound and size grow by one byte: half a frame
        bytes += '\0';
        // Offset 4 is the RIFF size. With a 16-byte fmt chunk directly after the RIFF header,
        // offset 40 (12 + 24 + 4) is the data chunk's size. Both are raised by one to match the
        // added byte, and a 16-bit mono frame is two bytes, so one byte is half a frame.
        qToLittleEndian(qFromLittleEndian<quint32>(bytes.constData() + 40) + 1, bytes.data() + 40);
        qToLittleEndian(qFromLittleEndian<quint32>(bytes.constData() + 4) + 1, bytes.data() + 4);
        break;
    case Bad::Text:
        bytes = "not a sound\n";
        break;
    }
    QFile file(path);
    // A short write would give a different fault than the row names, so it stops the run.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void TestSoundPlayer::defaultSoundLoads()
{
    SoundPlayer player;
    player.play(m_dir->filePath(QStringLiteral("missing.wav")));
    QCOMPARE(player.lastSource(), SoundPlayer::defaultSource());
    QVERIFY(player.lastEffect());
    QCOMPARE(player.lastEffect()->source(), SoundPlayer::defaultSource());
    // QSoundEffect loads asynchronously; QTRY_COMPARE keeps processing events until the status is
    // Ready or its default 5-second timeout passes.
    QTRY_COMPARE(player.lastEffect()->status(), QSoundEffect::Ready);
}

void TestSoundPlayer::playsGoodFile()
{
    const QString path = copyOf(QStringLiteral("tada.wav"));
    SoundPlayer player;
    player.play(path);
    QCOMPARE(player.lastSource(), QUrl::fromLocalFile(path));
    QCOMPARE(player.lastEffect()->source(), QUrl::fromLocalFile(path));
    // Playing is reported at once, before loading has finished and status turns Ready.
    QVERIFY(player.lastEffect()->isPlaying());
    QTRY_COMPARE(player.lastEffect()->status(), QSoundEffect::Ready);
}

void TestSoundPlayer::badFileGivesDefaultSound_data()
{
    QTest::addColumn<Bad>("kind");
    QTest::addRow("missing") << Bad::Missing;
    QTest::addRow("0 bytes") << Bad::Empty;
    QTest::addRow("cut inside the header") << Bad::Truncated;
    QTest::addRow("data larger than the file") << Bad::DataPastEnd;
    QTest::addRow("half a frame at the end") << Bad::PartialFrame;
    QTest::addRow("not a WAVE file") << Bad::Text;
    QTest::addRow("a folder") << Bad::Folder;
}

void TestSoundPlayer::badFileGivesDefaultSound()
{
    QFETCH(Bad, kind);
    // The good file is copied before the player exists, so only the bad file is new to it.
    const QString good = copyOf(QStringLiteral("fire.wav"));
    SoundPlayer player;

    player.play(makeBad(kind));
    QCOMPARE(player.lastSource(), SoundPlayer::defaultSource());
    // The default sound plays in place of the bad file, so play never goes silent.
    QVERIFY(player.lastEffect()->isPlaying());

    // Had the bad file reached Qt, releasing this effect with the player would block for good.
    player.play(good);
    QCOMPARE(player.lastSource(), QUrl::fromLocalFile(good));
    QTRY_COMPARE(player.lastEffect()->status(), QSoundEffect::Ready);
}

void TestSoundPlayer::fileSpoiltAfterPlayingGivesDefaultSound_data()
{
    QTest::addColumn<Bad>("kind");
    QTest::addRow("deleted") << Bad::Missing;
    QTest::addRow("emptied") << Bad::Empty;
    QTest::addRow("cut short") << Bad::DataPastEnd;
}

void TestSoundPlayer::fileSpoiltAfterPlayingGivesDefaultSound()
{
    QFETCH(Bad, kind);
    SoundPlayer player;
    const QString path = m_dir->filePath(QStringLiteral("bad.wav"));
    QVERIFY(QFile::copy(shipped + QStringLiteral("uhoh.wav"), path));
    player.play(path);
    QCOMPARE(player.lastSource(), QUrl::fromLocalFile(path));
    const QSoundEffect *fileEffect = player.lastEffect();
    QTRY_COMPARE(fileEffect->status(), QSoundEffect::Ready); // Qt now holds the sound in memory

    QVERIFY(QFile::remove(path));
    // The same path now holds a spoilt file, or none for Missing. The player checks the file again
    // on each play instead of reusing the sound Qt already holds.
    makeBad(kind);
    player.play(path);
    QCOMPARE(player.lastSource(), SoundPlayer::defaultSource());

    // Put right again, the file plays once more, through the effect it had.
    QFile::remove(path);
    QVERIFY(QFile::copy(shipped + QStringLiteral("uhoh.wav"), path));
    player.play(path);
    QCOMPARE(player.lastSource(), QUrl::fromLocalFile(path));
    // The effect made for this path earlier is reused, not replaced.
    QCOMPARE(player.lastEffect(), fileEffect);
}

void TestSoundPlayer::newSoundStopsThePlayingOne()
{
    SoundPlayer player;
    player.play(copyOf(QStringLiteral("fire.wav")));
    const QSoundEffect *fire = player.lastEffect();
    QVERIFY(fire->isPlaying());

    player.play(copyOf(QStringLiteral("explosion.wav")));
    const QSoundEffect *explosion = player.lastEffect();
    QVERIFY(explosion != fire);
    QVERIFY(!fire->isPlaying());
    QVERIFY(explosion->isPlaying());

    // A missing file plays the default effect, and that also stops the explosion.
    player.play(m_dir->filePath(QStringLiteral("missing.wav")));
    QVERIFY(!explosion->isPlaying());
    QVERIFY(player.lastEffect()->isPlaying());

    // The same sound again starts over: still exactly one playing.
    player.play(m_dir->filePath(QStringLiteral("fire.wav")));
    // The second play of the same file restarts the existing fire effect instead of adding one.
    player.play(m_dir->filePath(QStringLiteral("fire.wav")));
    const auto effects = player.findChildren<QSoundEffect *>();
    QCOMPARE(std::count_if(effects.begin(), effects.end(), [](auto *e) { return e->isPlaying(); }), 1);
    QVERIFY(fire->isPlaying());
}

void TestSoundPlayer::keepsOneEffectPerFile()
{
    SoundPlayer player;
    const QString tada = copyOf(QStringLiteral("tada.wav"));
    const QString fire = copyOf(QStringLiteral("fire.wav"));

    player.play(tada);
    const QSoundEffect *tadaEffect = player.lastEffect();
    player.play(fire);
    const QSoundEffect *fireEffect = player.lastEffect();
    player.play(m_dir->filePath(QStringLiteral("missing.wav")));
    const QSoundEffect *defaultEffect = player.lastEffect();
    // Three rounds show that repeated plays keep returning the same three effects.
    for (int round = 0; round < 3; ++round) {
        player.play(tada);
        QCOMPARE(player.lastEffect(), tadaEffect);
        player.play(fire);
        QCOMPARE(player.lastEffect(), fireEffect);
        // A different missing name still maps to the same default effect.
        player.play(m_dir->filePath(QStringLiteral("other-missing.wav")));
        QCOMPARE(player.lastEffect(), defaultEffect);
    }
    // Three effects: tada, fire and the default.
    QCOMPARE(player.findChildren<QSoundEffect *>().size(), 3);
}

void TestSoundPlayer::returnsWithoutSoundDevice()
{
    // This machine and CI have no audio device and no sound server: where a waiting call would hang.
    // As the game's 10-millisecond timers would call it: all four sounds and a missing one in turn.
    SoundPlayer player;
    const QStringList paths { copyOf(QStringLiteral("tada.wav")), copyOf(QStringLiteral("uhoh.wav")),
        copyOf(QStringLiteral("fire.wav")), copyOf(QStringLiteral("explosion.wav")),
        m_dir->filePath(QStringLiteral("missing.wav")) };
    // The 200 calls cycle through the 5 paths. The last call is 199, and 199 % 5 = 4, which is the
    // missing file, so the last source checked below is the default.
    for (int call = 0; call < 200; ++call)
        player.play(paths.at(call % paths.size()));

    QCOMPARE(player.lastSource(), SoundPlayer::defaultSource());
    const auto effects = player.findChildren<QSoundEffect *>();
    QCOMPARE(std::count_if(effects.begin(), effects.end(), [](auto *e) { return e->isPlaying(); }), 1);
}

void TestSoundPlayer::playerGoesAfterBadFilesAndANewOneStillPlays()
{
    auto player = std::make_unique<SoundPlayer>();
    // Missing and Folder are not in this list.
    for (Bad kind : { Bad::Empty, Bad::Truncated, Bad::DataPastEnd, Bad::PartialFrame, Bad::Text }) {
        player->play(makeBad(kind));
        player->play(copyOf(QStringLiteral("tada.wav")));
    }
    player.reset(); // returns: no effect waits on a file that never finishes loading

    SoundPlayer next;
    next.play(copyOf(QStringLiteral("explosion.wav")));
    // The new player's effect still reaches Ready after the first player has gone.
    QTRY_COMPARE(next.lastEffect()->status(), QSoundEffect::Ready);
}

QTEST_MAIN(TestSoundPlayer)
#include "tst_soundplayer.moc"
