// Sound files are read when they are asked for, and what was read serves while the file is unchanged.
#include "sound/soundfile.h"
#include "wavbuilder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <utime.h>

using namespace wavbuilder;
using sound::SoundFiles;

namespace {

// A run of `bytes` copies of one byte; each test fills with its own letter, so the samples a load
// returns show which write they came from.
QByteArray samples(char fill, int bytes = 400) { return QByteArray(bytes, fill); }

QByteArray file(const QByteArray &data)
{
    // Wraps the samples in a RIFF file with one format chunk and one data chunk; readsTheSamples
    // shows that the second and third format arguments are the channel count and the sample rate.
    return riff(chunk("fmt ", format(1, 1, 22050, 16)) + chunk("data", data));
}

// A failed QVERIFY or QCOMPARE here records the failure and returns from put only, so the calling
// test runs on and fails later at its own checks.
void put(const QString &path, const QByteArray &bytes)
{
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(out.write(bytes), bytes.size());
}

} // namespace

// Each row gets a fresh temporary folder from init; a cached read shows as the same shared pointer
// coming back from load, a fresh read as a different one.
class TestSoundFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void readsTheSamples();
    void unchangedFileIsReused();
    void changedFileIsReadAgain_data();
    void changedFileIsReadAgain();
    void unplayableFileGivesNothingUntilPutRight_data();
    void unplayableFileGivesNothingUntilPutRight();
    void keepsTheSoundsUsedLast();
    void defaultSoundIsCompiledIn();

private:
    // Held by pointer so that init can replace it, which deletes the previous row's folder and its
    // files.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

void TestSoundFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_path = m_dir->filePath(QStringLiteral("sound.wav"));
}

void TestSoundFile::readsTheSamples()
{
    // A LIST chunk before the samples and half a frame after them.
    const QByteArray data = samples('a', 200) + samples('b', 200);
    // Two channels at 44100, a LIST chunk whose five-byte body is evened out by the zero byte
    // after it, then 401 data bytes; the trailing 'c' is not a whole frame and must not appear in
    // the samples.
    put(m_path,
        riff(chunk("fmt ", format(1, 2, 44100, 16)) + chunk("LIST", "INFOx") + '\0'
            + chunk("data", data + 'c')));
    SoundFiles files;
    const auto sound = files.load(m_path);
    QVERIFY(sound);
    QCOMPARE(sound->format.channels, std::uint16_t(2));
    QCOMPARE(sound->format.sampleRate, 44100u);
    QCOMPARE(sound->samples, data);
}

void TestSoundFile::unchangedFileIsReused()
{
    put(m_path, file(samples('a')));
    SoundFiles files;
    const auto first = files.load(m_path);
    QVERIFY(first);
    // Same path, file untouched: the very same object comes back, not an equal copy.
    QCOMPARE(files.load(m_path), first);
    QCOMPARE(files.load(m_path), first);
}

enum class Change { Replaced, Rewritten, SameSizeLater };

void TestSoundFile::changedFileIsReadAgain_data()
{
    QTest::addColumn<Change>("change");
    QTest::addRow("replaced by another file (new inode)") << Change::Replaced;
    QTest::addRow("rewritten in place, longer") << Change::Rewritten;
    QTest::addRow("rewritten in place, same size, later time") << Change::SameSizeLater;
}

void TestSoundFile::changedFileIsReadAgain()
{
    QFETCH(Change, change);
    put(m_path, file(samples('a')));
    // The old time, a second back, so that a rewrite within the same clock tick still shows.
    utimbuf past { 1'000'000, 1'000'000 };
    QCOMPARE(::utime(QFile::encodeName(m_path).constData(), &past), 0);
    SoundFiles files;
    const auto before = files.load(m_path);
    QVERIFY(before);

    QByteArray data = samples('b');
    switch (change) {
    case Change::Replaced: {
        const QString other = m_dir->filePath(QStringLiteral("other.wav"));
        put(other, file(data));
        QVERIFY(::utime(QFile::encodeName(other).constData(), &past)
            == 0); // same time and size: only the inode differs
        // rename puts the other file under m_path in one step, so the path now leads to another
        // inode.
        QVERIFY(::rename(QFile::encodeName(other).constData(), QFile::encodeName(m_path).constData()) == 0);
        break;
    }
    case Change::Rewritten:
        // 800 bytes of samples instead of 400, so the size alone shows the change.
        data = samples('c', 800);
        put(m_path, file(data));
        break;
    case Change::SameSizeLater:
        // Same 400 bytes; only the modification time, now later than the back-dated one, shows the
        // change.
        put(m_path, file(data));
        break;
    }
    const auto after = files.load(m_path);
    QVERIFY(after);
    QVERIFY(after != before);
    QCOMPARE(after->samples, data);
    QCOMPARE(before->samples, samples('a')); // what was read before stays as it was
}

enum class Bad { Missing, Folder, Pipe, Truncated, Text, Compressed };

void TestSoundFile::unplayableFileGivesNothingUntilPutRight_data()
{
    QTest::addColumn<Bad>("bad");
    QTest::addRow("missing") << Bad::Missing;
    QTest::addRow("a folder") << Bad::Folder;
    QTest::addRow("a named pipe, never opened") << Bad::Pipe;
    QTest::addRow("truncated") << Bad::Truncated;
    QTest::addRow("not a WAVE file") << Bad::Text;
    QTest::addRow("compressed") << Bad::Compressed;
}

void TestSoundFile::unplayableFileGivesNothingUntilPutRight()
{
    QFETCH(Bad, bad);
    SoundFiles files;
    put(m_path, file(samples('a')));
    QVERIFY(files.load(m_path)); // played once, then spoilt

    // Every case starts from an absent path; Missing leaves it so.
    QFile::remove(m_path);
    switch (bad) {
    case Bad::Missing:
        break;
    case Bad::Folder:
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("sound.wav")));
        break;
    case Bad::Pipe:
        // Opening a FIFO for reading waits for a writer, so load has to give nothing here without
        // opening it, as the row's name says.
        QCOMPARE(::mkfifo(QFile::encodeName(m_path).constData(), 0600), 0);
        break;
    case Bad::Truncated:
        // Two bytes short, so the data chunk claims more bytes than follow it.
        put(m_path, file(samples('a')).chopped(2));
        break;
    case Bad::Text:
        put(m_path, "not a sound\n");
        break;
    case Bad::Compressed:
        // A well-formed RIFF whose format chunk differs from the one file() writes in its first
        // and last fields, which the row calls compressed.
        put(m_path, riff(chunk("fmt ", format(2, 1, 8000, 4)) + chunk("data", samples('a'))));
        break;
    }
    // Asked twice: the failure must repeat, and neither call may fall back on the sound cached
    // before the file was spoilt.
    QVERIFY(!files.load(m_path));
    QVERIFY(!files.load(m_path));

    // Clears whichever form the bad path took; each call returns false where there is nothing of
    // its kind to remove.
    QDir(m_dir->path()).rmdir(QStringLiteral("sound.wav"));
    QFile::remove(m_path);
    put(m_path, file(samples('d')));
    // A good file at the same path loads again, so a failure is not remembered for good.
    const auto sound = files.load(m_path);
    QVERIFY(sound);
    QCOMPARE(sound->samples, samples('d'));
}

void TestSoundFile::keepsTheSoundsUsedLast()
{
    SoundFiles files;
    QList<std::shared_ptr<const sound::Sound>> first;
    // One file more than SoundFiles::kept, so the first one loaded is the one let go.
    const int count = int(SoundFiles::kept) + 1;
    for (int i = 0; i < count; ++i) {
        put(m_dir->filePath(QString::number(i)), file(samples(char('a' + i))));
        first << files.load(m_dir->filePath(QString::number(i)));
    }
    // The newest are kept; the oldest was let go and is read afresh.
    QCOMPARE(files.load(m_dir->filePath(QString::number(count - 1))), first.last());
    // Checked before file 0 is read again, since that read adds an entry and would push out the
    // sound used least lately.
    QCOMPARE(files.load(m_dir->filePath(QString::number(1))), first.at(1));
    const auto again = files.load(m_dir->filePath(QString::number(0)));
    QVERIFY(again != first.at(0));
    // A fresh object holding the same bytes as the one let go.
    QCOMPARE(again->samples, first.at(0)->samples);
}

void TestSoundFile::defaultSoundIsCompiledIn()
{
    const auto sound = SoundFiles::defaultSound();
    QVERIFY(sound);
    QCOMPARE(sound->format.sampleRate, 22050u);
    QVERIFY(sound->samples.size() > 1000);
    // Each call returns the same shared object.
    QCOMPARE(SoundFiles::defaultSound(), sound);
}

QTEST_GUILESS_MAIN(TestSoundFile)
#include "tst_soundfile.moc"
