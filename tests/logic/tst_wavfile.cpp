/*
 * Builds WAV images in memory with the wavbuilder helpers and checks which wav::Fault wav::check
 * reports for each, from accepted encodings and chunk layouts to cut, malformed and unsupported
 * files. For playable images it also checks the encoding, channel count, rate, bit depth, sample
 * offset and byte count it reports. One test calls check with a total size and a read callback
 * instead of bytes, and adds up how much it asks for. wav::checkFile is run on the shipped sounds
 * and on files set up in a QTemporaryDir: missing, a folder, a named pipe, empty, good, truncated,
 * and sparse files at and beyond wav::maxDataBytes.
 */
#include "sound/wavfile.h"
#include "wavbuilder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

using namespace wavbuilder;

// This fmt chunk is shared by many rows: tag 1, one channel, 22050 Hz, 16 bits.
const QByteArray mono16 = chunk("fmt ", format(1, 1, 22050, 16));
const QByteArray samples(400, '\x11'); // 200 frames of 16-bit mono

// Rows that cut good() by position rely on its layout. The RIFF header is 12 bytes and the fmt
// chunk takes 8 + 16, ending at 36. The data header runs from 36 to 44, and the samples start at
// 44.
QByteArray good() { return riff(mono16 + chunk("data", samples)); }

} // namespace

class TestWavFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void check_data();
    void check();
    void readsFormatAndWhereTheSamplesLie();
    void readsHeadersOnly();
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
    auto pcm = [](std::uint16_t tag, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits) {
        return riff(chunk("fmt ", format(tag, channels, rate, bits)) + chunk("data", samples));
    };
    QTest::addRow("16-bit mono") << good() << Fault::None;
    QTest::addRow("8-bit stereo") << pcm(1, 2, 11025, 8) << Fault::None;
    // The 399 bytes make 133 whole frames of three bytes.
    QTest::addRow("24-bit packed") << riff(
        chunk("fmt ", format(1, 1, 48000, 24)) + chunk("data", samples.left(399)))
                                   << Fault::None;
    QTest::addRow("32-bit integer at 192 kHz") << pcm(1, 1, 192000, 32) << Fault::None;
    QTest::addRow("32-bit float") << pcm(3, 2, 44100, 32) << Fault::None;
    QTest::addRow("extensible 16-bit")
        << riff(chunk("fmt ", extensible(1, 2, 44100, 16, 16)) + chunk("data", samples)) << Fault::None;
    QTest::addRow("extensible 24 valid bits in 32")
        << riff(chunk("fmt ", extensible(1, 1, 48000, 32, 24)) + chunk("data", samples)) << Fault::None;
    QTest::addRow("extensible float")
        << riff(chunk("fmt ", extensible(3, 1, 48000, 32, 32)) + chunk("data", samples)) << Fault::None;
    // The 320 bytes make 10 frames of 32 one-byte channels. This shows that 32 channels and a rate
    // of 1 are both accepted.
    QTest::addRow("32 channels at 1 Hz")
        << riff(chunk("fmt ", format(1, 32, 1, 8)) + chunk("data", samples.left(320))) << Fault::None;
    QTest::addRow("chunks before and between")
        << riff(chunk("JUNK", "ab") + mono16 + chunk("LIST", "INFOxy") + chunk("data", samples))
        << Fault::None;
    // The LIST body of 5 bytes has an odd size, so one pad byte follows it. Without that byte, as
    // in the row below, the next chunk header is read one byte early.
    QTest::addRow("odd chunk with its pad byte")
        << riff(mono16 + chunk("LIST", "INFOa") + '\0' + chunk("data", samples)) << Fault::None;
    QTest::addRow("fmt chunk of 18 bytes")
        << riff(chunk("fmt ", format(1, 1, 22050, 16) + le16(0)) + chunk("data", samples)) << Fault::None;
    QTest::addRow("bytes after the samples") << good() + "tail" << Fault::None;
    // 401 bytes at two bytes per frame give 200 whole frames. The odd byte is left out and is not
    // an error.
    QTest::addRow("half a frame at the end, left out")
        << riff(mono16 + chunk("data", samples + 'x')) << Fault::None;
    QByteArray wrongRiffSize = good();
    // The RIFF size at offset 4 is overwritten with a size far beyond the real data; the row
    // expects no fault, because the real bytes decide.
    wrongRiffSize.replace(4, 4, le32(1'000'000));
    QTest::addRow("RIFF size not trusted") << wrongRiffSize << Fault::None;

    QTest::addRow("0 bytes") << QByteArray() << Fault::NotWave;
    QTest::addRow("text") << QByteArray("hello, this is not a sound at all\n") << Fault::NotWave;
    QTest::addRow("big-endian RIFX") << "RIFX" + good().mid(4) << Fault::NotWave;
    QTest::addRow("RIFF of another form") << riff(mono16 + chunk("data", samples), "AVI ") << Fault::NotWave;
    // Ten bytes stop inside the 12-byte RIFF header, so the image is not even a WAV. At exactly 12
    // bytes there is simply no fmt chunk.
    QTest::addRow("cut inside the RIFF header") << good().left(10) << Fault::NotWave;
    QTest::addRow("RIFF header alone") << good().left(12) << Fault::NoFormat;
    QTest::addRow("cut inside the fmt chunk") << good().left(30) << Fault::ChunkPastEnd;
    QTest::addRow("cut after the fmt chunk") << good().left(36) << Fault::NoData;
    QTest::addRow("cut inside the data header") << good().left(40) << Fault::NoData;
    // The data header declares 400 bytes, but only 100 follow it.
    QTest::addRow("cut inside the samples") << good().left(44 + 100) << Fault::DataPastEnd;
    QTest::addRow("data size at its maximum")
        << riff(mono16 + chunk("data", samples, 0xFFFFFFFF)) << Fault::DataPastEnd;
    QTest::addRow("no samples") << riff(mono16 + chunk("data", {})) << Fault::NoData;
    QTest::addRow("less than one stereo frame")
        << riff(chunk("fmt ", format(1, 2, 22050, 16)) + chunk("data", "ab")) << Fault::NoData;
    QTest::addRow("no data chunk") << riff(mono16 + chunk("LIST", "INFO")) << Fault::NoData;
    QTest::addRow("odd chunk without its pad byte")
        << riff(mono16 + chunk("LIST", "INFOa") + chunk("data", samples)) << Fault::ChunkPastEnd;
    QTest::addRow("chunk past the end before data")
        << riff(mono16 + chunk("LIST", "INFO", 5000)) << Fault::ChunkPastEnd;
    QTest::addRow("data before fmt") << riff(chunk("data", samples) + mono16) << Fault::NoFormat;
    // The fmt body is cut to 14 bytes, too short to hold the bit depth.
    QTest::addRow("fmt of 14 bytes") << riff(chunk("fmt ", format(1, 1, 22050, 16).left(14))
        + chunk("data", samples)) << Fault::NoFormat;
    QTest::addRow("64-bit float") << pcm(3, 1, 22050, 64) << Fault::BadFormat;
    QTest::addRow("16-bit float") << pcm(3, 1, 22050, 16) << Fault::BadFormat;
    QTest::addRow("12-bit integer") << pcm(1, 1, 22050, 12) << Fault::BadFormat;
    QTest::addRow("A-law") << pcm(6, 1, 8000, 8) << Fault::UnknownEncoding;
    QTest::addRow("ADPCM") << pcm(2, 1, 8000, 4) << Fault::UnknownEncoding;
    QTest::addRow("extensible A-law")
        << riff(chunk("fmt ", extensible(6, 1, 8000, 8, 8)) + chunk("data", samples))
        << Fault::UnknownEncoding;
    QTest::addRow("extensible with a foreign GUID")
        << riff(chunk("fmt ", extensible(1, 1, 8000, 16, 16, QByteArray(14, 'x'))) + chunk("data", samples))
        << Fault::UnknownEncoding;
    // Tag 0xFFFE marks the extensible form, but an 18-byte fmt has no room for its subformat, so
    // the encoding cannot be known.
    QTest::addRow("extensible header cut to 18 bytes")
        << riff(chunk("fmt ", format(0xFFFE, 1, 22050, 16) + le16(0)) + chunk("data", samples))
        << Fault::UnknownEncoding;
    // The next rows probe the limits these cases expect: 1..32 channels and a rate of 1..384000.
    QTest::addRow("no channels") << pcm(1, 0, 22050, 16) << Fault::BadFormat;
    QTest::addRow("33 channels") << pcm(1, 33, 22050, 16) << Fault::BadFormat;
    QTest::addRow("rate 0") << pcm(1, 1, 0, 16) << Fault::BadFormat;
    QTest::addRow("rate 384001") << pcm(1, 1, 384001, 16) << Fault::BadFormat;
    QTest::addRow("block size not channels times sample size")
        << riff(chunk("fmt ", format(1, 1, 22050, 16, 4)) + chunk("data", samples)) << Fault::BadFormat;
}

void TestWavFile::check()
{
    QFETCH(QByteArray, bytes);
    QFETCH(wav::Fault, fault);
    QCOMPARE(wav::check(bytes).fault, fault);
}

void TestWavFile::readsFormatAndWhereTheSamplesLie()
{
    const auto header = wav::check(
        riff(chunk("fmt ", format(1, 2, 44100, 16)) + chunk("LIST", "INFOab") + chunk("data", samples)));
    QVERIFY(header.playable());
    QCOMPARE(header.encoding, wav::Encoding::Signed16);
    QCOMPARE(header.channels, std::uint16_t(2));
    QCOMPARE(header.sampleRate, 44100u);
    QCOMPARE(header.bitsPerSample, std::uint16_t(16));
    // The expected offset is 12 for the RIFF header, 24 for the fmt chunk, 8 + 6 for the LIST
    // chunk and 8 for the data header.
    QCOMPARE(header.dataOffset, std::int64_t(12 + 24 + 14 + 8));
    QCOMPARE(header.dataBytes, samples.size());

    const auto packed
        = wav::check(riff(chunk("fmt ", extensible(1, 2, 48000, 24, 20)) + chunk("data", samples)));
    QVERIFY(packed.playable());
    QCOMPARE(packed.encoding, wav::Encoding::Signed24);
    // A 24-bit stereo frame takes six bytes; 400 / 6 gives 66 whole frames, which is 396 bytes.
    QCOMPARE(packed.dataBytes, 396); // whole frames of six bytes
    QCOMPARE(
        wav::check(riff(chunk("fmt ", extensible(3, 1, 8000, 32, 32)) + chunk("data", samples))).encoding,
        wav::Encoding::Float32);
    QCOMPARE(wav::check(riff(chunk("fmt ", format(1, 1, 8000, 8)) + chunk("data", samples))).encoding,
        wav::Encoding::Unsigned8);
}

void TestWavFile::readsHeadersOnly()
{
    // A minute and a half of stereo behind a LIST chunk: the check asks for the headers and no sample.
    const qint64 sampleBytes = 16'000'000;
    // The data chunk declares 16,000,000 bytes but carries none; the callback below supplies zeros
    // past the built head.
    const QByteArray head
        = riff(mono16 + chunk("LIST", QByteArray(100, 'i')) + chunk("data", {}, sampleBytes));
    qint64 asked = 0;
    const auto header = wav::check(head.size() + sampleBytes, [&](std::int64_t offset, std::int64_t count) {
        asked += count;
        return offset < head.size() ? head.mid(offset, count) : QByteArray(count, '\0');
    });
    QVERIFY(header.playable());
    QCOMPARE(header.dataBytes, sampleBytes);
    // The bound of 76 allows the 12-byte RIFF header, three 8-byte chunk headers and up to 40
    // bytes of fmt body. The 100-byte LIST body and the samples must therefore be skipped, not
    // read.
    QVERIFY2(asked <= 12 + 8 + 40 + 8 + 8, qPrintable(QString::number(asked)));
}

void TestWavFile::shippedSoundsAreShortPlainPcm_data()
{
    QTest::addColumn<QString>("path");
    // ZORBLY_SOUNDS_DIR is given at build time; the last row reads the default sound from the Qt
    // resource system.
    const QString folder = QStringLiteral(ZORBLY_SOUNDS_DIR "/");
    for (const char *name : { "tada.wav", "uhoh.wav", "fire.wav", "explosion.wav" })
        QTest::addRow("%s", name) << folder + QLatin1String(name);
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
    // At 22050 Hz, 16-bit mono takes 44100 bytes per second, so fewer bytes means under one
    // second.
    QVERIFY2(header.dataBytes < 22050 * 2, "longer than one second");
    // The file size must equal the sample offset plus the sample bytes, so nothing may follow the
    // samples.
    QCOMPARE(QFileInfo(path).size(), header.dataOffset + header.dataBytes); // nothing after the samples
}

// Each value selects which kind of file checkFile() is given at the temporary path.
enum class Place { Missing, Folder, Pipe, Empty, Good, Truncated, Large, TooLarge };

void TestWavFile::checkFile_data()
{
    QTest::addColumn<Place>("place");
    QTest::addColumn<wav::Fault>("fault");
    QTest::addRow("missing") << Place::Missing << wav::Fault::Unreadable;
    QTest::addRow("a folder") << Place::Folder << wav::Fault::Unreadable;
    QTest::addRow("a named pipe, never read") << Place::Pipe << wav::Fault::Unreadable;
    QTest::addRow("0 bytes") << Place::Empty << wav::Fault::NotWave;
    QTest::addRow("good") << Place::Good << wav::Fault::None;
    QTest::addRow("truncated") << Place::Truncated << wav::Fault::DataPastEnd;
    QTest::addRow("large, sparse") << Place::Large << wav::Fault::None;
    QTest::addRow("samples over the limit") << Place::TooLarge << wav::Fault::TooLarge;
}

void TestWavFile::checkFile()
{
    QFETCH(Place, place);
    QFETCH(wav::Fault, fault);

    // The temporary folder is removed when the test returns, together with the file, folder or
    // pipe made in it.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("sound.wav"));
    // QVERIFY and QCOMPARE inside the lambda leave only the lambda on failure. The QFile is closed
    // at the end of the lambda, so the bytes are on disk before checkFile runs.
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
        // On POSIX, opening a FIFO for reading blocks until a writer opens it, so this row
        // finishes only if checkFile refuses it without reading.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        break;
    case Place::Empty:
        write({});
        break;
    case Place::Good:
        write(good());
        break;
    case Place::Truncated:
        // Two bytes are dropped from the end, so the data header still declares 400 bytes but only
        // 398 follow.
        write(good().chopped(2));
        break;
    case Place::Large:
    case Place::TooLarge: {
        // A data size of exactly wav::maxDataBytes must be accepted; two bytes more, one more
        // 16-bit mono frame, must give TooLarge.
        const qint64 sampleBytes = place == Place::Large ? wav::maxDataBytes : wav::maxDataBytes + 2;
        write(riff(mono16 + chunk("data", {}, sampleBytes)));
        QFile file(path);
        QVERIFY(file.resize(file.size() + sampleBytes)); // sparse: nothing is written
        break;
    }
    }
    QCOMPARE(wav::checkFile(path).fault, fault);
}

QTEST_GUILESS_MAIN(TestWavFile)
#include "tst_wavfile.moc"
