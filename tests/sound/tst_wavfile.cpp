/*
 * Tests wav::check, which parses WAV bytes into a header and a Fault, and wav::checkFile, which
 * does the same for a file on disk. The header holds the format fields and where the samples lie.
 * Helpers build RIFF files from parts: chunk writes an id, a size and a body, format writes the
 * 16-byte fmt body, and riff writes the outer header with its size computed. good() is a 16-bit
 * mono 22050 Hz file with 400 sample bytes. Data rows cover accepted layouts and each fault, and
 * further tests read back header fields, check the shipped sounds and try several kinds of file
 * system entries.
 */
#include "platform/wavfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <sys/stat.h>

namespace {

QByteArray le16(std::uint16_t value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray le32(std::uint32_t value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

/// A chunk: id, size, body. `statedSize` overrides the size field; no pad byte is added.
QByteArray chunk(const char *id, const QByteArray &body, qint64 statedSize = -1)
{
    // statedSize lets the size field disagree with the body. For example, chunk("data", samples,
    // 1'000'000) states 1000000 bytes while carrying 400.
    const auto size = static_cast<std::uint32_t>(statedSize < 0 ? body.size() : statedSize);
    return QByteArray(id, 4) + le32(size) + body;
}

/// The 16 bytes of a "fmt " chunk; `blockAlign` -1 means the consistent value.
QByteArray format(
    std::uint16_t tag, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits, int blockAlign = -1)
{
    // The default align is channels times bytes per sample: 2 channels of 16 bits give 4. The byte
    // rate is rate * align, so mono 16-bit at 22050 gives 44100.
    const auto align = static_cast<std::uint16_t>(blockAlign < 0 ? channels * bits / 8 : blockAlign);
    return le16(tag) + le16(channels) + le32(rate) + le32(rate * align) + le16(align) + le16(bits);
}

QByteArray riff(const QByteArray &chunks, const char *form = "WAVE")
{
    const QByteArray body = QByteArray(form, 4) + chunks;
    // For good() the body is 4 + 24 (fmt) + 408 (data) = 436 bytes, and the whole file is 444
    // bytes.
    return "RIFF" + le32(static_cast<std::uint32_t>(body.size())) + body;
}

const QByteArray mono16 = chunk("fmt ", format(1, 1, 22050, 16));
// At two bytes per 16-bit mono frame, 400 bytes is 200 frames.
const QByteArray samples(400, '\x11'); // 200 frames of 16-bit mono

QByteArray good() { return riff(mono16 + chunk("data", samples)); }

} // namespace

class TestWavFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void check_data();
    void check();
    void readsFormatAndWhereTheSamplesLie();
    void shippedSoundsAreShortPlainPcm_data();
    void shippedSoundsAreShortPlainPcm();
    void checkFile_data();
    void checkFile();
};

void TestWavFile::check_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<wav::Fault>("fault");

    using wav::Fault;
    QTest::addRow("16-bit mono") << good() << Fault::None;
    QTest::addRow("8-bit stereo") << riff(chunk("fmt ", format(1, 2, 11025, 8)) + chunk("data", samples))
                                  << Fault::None;
    QTest::addRow("32-bit at 192 kHz")
        << riff(chunk("fmt ", format(1, 1, 192000, 32)) + chunk("data", samples)) << Fault::None;
    QTest::addRow("chunks before and between")
        << riff(chunk("JUNK", "ab") + mono16 + chunk("LIST", "INFOxy") + chunk("data", samples))
        << Fault::None;
    QTest::addRow("fmt chunk of 18 bytes")
        << riff(chunk("fmt ", format(1, 1, 22050, 16) + le16(0)) + chunk("data", samples)) << Fault::None;
    QTest::addRow("bytes after the samples") << good() + "tail" << Fault::None;
    QByteArray wrongRiffSize = good();
    // Only the RIFF size field at offset 4 changes. The row expects no fault, so check does not
    // rely on that field.
    wrongRiffSize.replace(4, 4, le32(1'000'000));
    QTest::addRow("RIFF size not trusted") << wrongRiffSize << Fault::None;

    QTest::addRow("0 bytes") << QByteArray() << Fault::NotWave;
    QTest::addRow("text") << QByteArray("hello, this is not a sound at all\n") << Fault::NotWave;
    QTest::addRow("big-endian RIFX") << "RIFX" + good().mid(4) << Fault::NotWave;
    QTest::addRow("RIFF of another form") << riff(mono16 + chunk("data", samples), "AVI ") << Fault::NotWave;
    // In good(), bytes 0 to 11 are the RIFF header, 12 to 35 the fmt chunk and 36 to 43 the data
    // header, and the samples start at 44. The cuts below fall inside or between these.
    QTest::addRow("cut inside the RIFF header") << good().left(10) << Fault::NotWave;
    QTest::addRow("RIFF header alone") << good().left(12) << Fault::NoFormat;
    QTest::addRow("cut inside the fmt chunk") << good().left(30) << Fault::ChunkPastEnd;
    QTest::addRow("cut after the fmt chunk") << good().left(36) << Fault::NoData;
    QTest::addRow("cut inside the data header") << good().left(40) << Fault::NoData;
    // 144 bytes keeps 100 of the 400 sample bytes the data header promises.
    QTest::addRow("cut inside the samples") << good().left(44 + 100) << Fault::DataPastEnd;
    QTest::addRow("data larger than the file")
        << riff(mono16 + chunk("data", samples, 1'000'000)) << Fault::DataPastEnd;
    // The largest 32-bit size must give DataPastEnd like any other oversized one.
    QTest::addRow("data size at its maximum")
        << riff(mono16 + chunk("data", samples, 0xFFFFFFFF)) << Fault::DataPastEnd;
    QTest::addRow("no samples") << riff(mono16 + chunk("data", {})) << Fault::NoData;
    QTest::addRow("no data chunk") << riff(mono16 + chunk("LIST", "INFO")) << Fault::NoData;
    // 401 bytes is 200.5 frames of 16-bit mono.
    QTest::addRow("half a 16-bit frame")
        << riff(mono16 + chunk("data", samples + 'x')) << Fault::PartialFrame;
    QTest::addRow("half a stereo frame")
        << riff(chunk("fmt ", format(1, 2, 22050, 16)) + chunk("data", "ab")) << Fault::PartialFrame;
    QTest::addRow("chunk past the end before data")
        << riff(mono16 + chunk("LIST", "INFO", 5000)) << Fault::ChunkPastEnd;
    // The LIST body "INFOa" is 5 bytes and is followed by its pad byte. An odd-sized chunk before
    // the data is still rejected.
    QTest::addRow("odd chunk before data")
        << riff(mono16 + chunk("LIST", "INFOa") + '\0' + chunk("data", samples)) << Fault::OddChunk;
    // A data chunk that comes before fmt counts as no format.
    QTest::addRow("data before fmt") << riff(chunk("data", samples) + mono16) << Fault::NoFormat;
    // Only 14 of the 16 fmt bytes are present, which leaves out bits per sample.
    QTest::addRow("fmt of 14 bytes") << riff(chunk("fmt ", format(1, 1, 22050, 16).left(14))
        + chunk("data", samples)) << Fault::NoFormat;
    // Format tags other than 1 give NotPcm: 3, 0xFFFE and 6 are tried.
    QTest::addRow("IEEE float") << riff(chunk("fmt ", format(3, 1, 22050, 32)) + chunk("data", samples))
                                << Fault::NotPcm;
    QTest::addRow("extensible header")
        << riff(chunk("fmt ", format(0xFFFE, 1, 22050, 16)) + chunk("data", samples)) << Fault::NotPcm;
    QTest::addRow("A-law") << riff(chunk("fmt ", format(6, 1, 8000, 8)) + chunk("data", samples))
                           << Fault::NotPcm;
    // The rows bound the format. Channels 1 and 2 pass, 0 and 9 fail. Rates 11025 to 192000 pass,
    // 999 and 192001 fail. 8, 16 and 32 bits pass, 24 fails.
    QTest::addRow("no channels") << riff(chunk("fmt ", format(1, 0, 22050, 16)) + chunk("data", samples))
                                 << Fault::BadFormat;
    QTest::addRow("9 channels") << riff(chunk("fmt ", format(1, 9, 22050, 16)) + chunk("data", samples))
                                << Fault::BadFormat;
    QTest::addRow("rate 0") << riff(chunk("fmt ", format(1, 1, 0, 16)) + chunk("data", samples))
                            << Fault::BadFormat;
    QTest::addRow("rate 999") << riff(chunk("fmt ", format(1, 1, 999, 16)) + chunk("data", samples))
                              << Fault::BadFormat;
    QTest::addRow("rate 192001") << riff(chunk("fmt ", format(1, 1, 192001, 16)) + chunk("data", samples))
                                 << Fault::BadFormat;
    QTest::addRow("24-bit") << riff(chunk("fmt ", format(1, 1, 22050, 24)) + chunk("data", samples))
                            << Fault::BadFormat;
    // Mono 16-bit needs a block size of 2, so a block size of 4 is rejected.
    QTest::addRow("block size not channels times sample size")
        << riff(chunk("fmt ", format(1, 1, 22050, 16, 4)) + chunk("data", samples)) << Fault::BadFormat;
}

void TestWavFile::check()
{
    QFETCH(QByteArray, bytes);
    QFETCH(wav::Fault, fault);
    // Only the fault is compared; the header fields are checked in the next test.
    QCOMPARE(wav::check(bytes).fault, fault);
}

void TestWavFile::readsFormatAndWhereTheSamplesLie()
{
    const auto header = wav::check(
        riff(chunk("fmt ", format(1, 2, 44100, 16)) + chunk("LIST", "INFOab") + chunk("data", samples)));
    QVERIFY(header.playable());
    QCOMPARE(header.channels, std::uint16_t(2));
    QCOMPARE(header.sampleRate, 44100u);
    QCOMPARE(header.bitsPerSample, std::uint16_t(16));
    // 12 (RIFF header) + 24 (fmt chunk) + 14 (LIST: 8 plus "INFOab") + 8 (data header) = 58.
    QCOMPARE(header.dataOffset, std::int64_t(12 + 24 + 14 + 8));
    QCOMPARE(header.dataBytes, samples.size());
}

void TestWavFile::shippedSoundsAreShortPlainPcm_data()
{
    QTest::addColumn<QString>("path");
    const QString folder = QStringLiteral(ZORBLY_SOUNDS_DIR "/");
    for (const char *name : { "tada.wav", "uhoh.wav", "fire.wav", "explosion.wav" })
        QTest::addRow("%s", name) << folder + QLatin1String(name);
    // The ":/" prefix reads from the Qt resources built into the program.
    QTest::addRow("default sound, compiled in") << QStringLiteral(":/sounds/default.wav");
}

void TestWavFile::shippedSoundsAreShortPlainPcm()
{
    QFETCH(QString, path);
    const auto header = wav::checkFile(path);
    QCOMPARE(header.fault, wav::Fault::None);
    QCOMPARE(header.sampleRate, 22050u);
    QCOMPARE(header.bitsPerSample, std::uint16_t(16));
    QCOMPARE(header.channels, std::uint16_t(1));
    // One second of 16-bit mono at 22050 Hz is 22050 * 2 = 44100 bytes.
    QVERIFY2(header.dataBytes < 22050 * 2, "longer than one second");
    QCOMPARE(QFileInfo(path).size(), header.dataOffset + header.dataBytes); // nothing after the samples
}

enum class Place { Missing, Folder, Pipe, Empty, Good, Truncated, TooLarge };

void TestWavFile::checkFile_data()
{
    QTest::addColumn<Place>("place");
    QTest::addColumn<wav::Fault>("fault");
    QTest::addRow("missing") << Place::Missing << wav::Fault::Unreadable;
    QTest::addRow("a folder") << Place::Folder << wav::Fault::Unreadable;
    // Opening a named pipe for reading waits for a writer, so this row returns only if checkFile
    // gives Unreadable without reading it.
    QTest::addRow("a named pipe, never read") << Place::Pipe << wav::Fault::Unreadable;
    QTest::addRow("0 bytes") << Place::Empty << wav::Fault::NotWave;
    QTest::addRow("good") << Place::Good << wav::Fault::None;
    QTest::addRow("truncated") << Place::Truncated << wav::Fault::DataPastEnd;
    QTest::addRow("over the size limit") << Place::TooLarge << wav::Fault::TooLarge;
}

void TestWavFile::checkFile()
{
    QFETCH(Place, place);
    QFETCH(wav::Fault, fault);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("sound.wav"));
    auto write = [&](const QByteArray &bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    };
    switch (place) {
    case Place::Missing:
        break;
    case Place::Folder:
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sound.wav")));
        break;
    case Place::Pipe:
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        break;
    case Place::Empty:
        write({});
        break;
    case Place::Good:
        write(good());
        break;
    case Place::Truncated:
        // Cutting two sample bytes leaves 398 where the data header states 400.
        write(good().chopped(2));
        break;
    case Place::TooLarge: {
        write(good());
        QFile file(path);
        // The file goes one byte over maxFileBytes, so the size check alone must produce the
        // fault.
        QVERIFY(file.resize(wav::maxFileBytes + 1)); // sparse: nothing is written
        break;
    }
    }
    QCOMPARE(wav::checkFile(path).fault, fault);
}

QTEST_GUILESS_MAIN(TestWavFile)
#include "tst_wavfile.moc"
