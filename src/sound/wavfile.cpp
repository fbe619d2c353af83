#include "sound/wavfile.h"

#include <QFile>
#include <QtEndian>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wav {
namespace {

constexpr std::int64_t riffHeaderBytes = 12; // "RIFF", size, "WAVE"
constexpr std::int64_t chunkHeaderBytes = 8; // four-letter id, little-endian size
constexpr std::int64_t pcmFormatBytes = 16; // the fields every "fmt " chunk holds
constexpr std::int64_t extensibleFormatBytes = 40; // with the extension's size, valid bits, mask and GUID
constexpr int chunksRead = 1000; // more chunks before the samples than any real file has

constexpr std::uint16_t pcmTag = 1;
constexpr std::uint16_t floatTag = 3;
constexpr std::uint16_t extensibleTag = 0xFFFE;
// The sub-format GUID of an extensible header is the format tag followed by these 14 bytes.
constexpr char guidTail[] = "\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71";

std::uint16_t le16(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<std::uint16_t>(bytes.constData() + at);
}

std::uint32_t le32(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<std::uint32_t>(bytes.constData() + at);
}

Header refused(Header header, Fault fault)
{
    header.fault = fault;
    return header;
}

/// Reads the body of a "fmt " chunk into `header`; returns the fault, None when the format can be played.
Fault readFormat(const QByteArray &body, Header &header)
{
    std::uint16_t tag = le16(body, 0);
    header.channels = le16(body, 2);
    header.sampleRate = le32(body, 4);
    // body + 8 holds the byte rate, which follows from the other fields and is not needed
    const std::uint16_t blockAlign = le16(body, 12);
    header.bitsPerSample = le16(body, 14);

    if (tag == extensibleTag) {
        if (body.size() < extensibleFormatBytes
            || QByteArrayView(body).sliced(26, 14) != QByteArrayView(guidTail, 14))
            return Fault::UnknownEncoding;
        tag = le16(body, 24); // the valid bits (18) and the speaker mask (20) do not change how it plays
    }

    const std::uint16_t bits = header.bitsPerSample;
    if (tag == pcmTag && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) {
        header.encoding = bits == 8 ? Encoding::Unsigned8
            : bits == 16            ? Encoding::Signed16
            : bits == 24            ? Encoding::Signed24
                                    : Encoding::Signed32;
    } else if (tag == floatTag && bits == 32) {
        header.encoding = Encoding::Float32;
    } else if (tag == pcmTag || tag == floatTag) {
        return Fault::BadFormat; // a sample size these encodings do not have
    } else {
        return Fault::UnknownEncoding;
    }

    const bool sane = header.channels >= 1 && header.channels <= maxChannels && header.sampleRate >= 1
        && header.sampleRate <= maxSampleRate && blockAlign == header.bytesPerFrame();
    return sane ? Fault::None : Fault::BadFormat;
}

} // namespace

Header check(std::int64_t fileSize, const Reader &read)
{
    Header header;
    const QByteArray riff = read(0, riffHeaderBytes);
    if (riff.size() < riffHeaderBytes || !riff.startsWith("RIFF") || QByteArrayView(riff).sliced(8) != "WAVE")
        return refused(header, Fault::NotWave);

    bool haveFormat = false;
    std::int64_t at = riffHeaderBytes;
    for (int chunk = 0; chunk < chunksRead && fileSize - at >= chunkHeaderBytes; ++chunk) {
        const QByteArray head = read(at, chunkHeaderBytes);
        if (head.size() < chunkHeaderBytes)
            return refused(header, Fault::Unreadable);
        const QByteArrayView id = QByteArrayView(head).first(4);
        const std::int64_t size = le32(head, 4);
        const std::int64_t body = at + chunkHeaderBytes;

        if (id == "data") {
            if (!haveFormat)
                return refused(header, Fault::NoFormat);
            header.dataOffset = body;
            if (size > fileSize - body)
                return refused(header, Fault::DataPastEnd);
            header.dataBytes = size - size % header.bytesPerFrame();
            if (header.dataBytes == 0)
                return refused(header, Fault::NoData);
            if (header.dataBytes > maxDataBytes)
                return refused(header, Fault::TooLarge);
            return header;
        }

        if (size > fileSize - body)
            return refused(header, Fault::ChunkPastEnd);
        if (!haveFormat && id == "fmt ") {
            if (size < pcmFormatBytes)
                return refused(header, Fault::NoFormat);
            const QByteArray format = read(body, std::min<std::int64_t>(size, extensibleFormatBytes));
            if (format.size() < std::min<std::int64_t>(size, extensibleFormatBytes))
                return refused(header, Fault::Unreadable);
            if (const Fault fault = readFormat(format, header); fault != Fault::None)
                return refused(header, fault);
            haveFormat = true;
        }
        at = body + size + size % 2; // an odd-sized chunk is followed by a pad byte
    }
    return refused(header, haveFormat ? Fault::NoData : Fault::NoFormat);
}

Header check(QByteArrayView bytes)
{
    return check(bytes.size(), [bytes](std::int64_t offset, std::int64_t count) {
        if (offset >= bytes.size())
            return QByteArray();
        return bytes.sliced(offset, std::min<qsizetype>(count, bytes.size() - offset)).toByteArray();
    });
}

bool openRegularFile(const QString &path, QFile &file, struct stat &info)
{
    // O_NONBLOCK: opening a pipe with no writer, or some devices, would otherwise wait for ever. It
    // changes nothing for a regular file, the only kind read.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)
        || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

Header checkFile(const QString &path)
{
    // A sound compiled into the program (":/...") is read through Qt; one on disk only as a regular file.
    QFile file(path);

    struct stat info
    {
    };

    const bool opened
        = path.startsWith(u':') ? file.open(QIODevice::ReadOnly) : openRegularFile(path, file, info);
    if (!opened)
        return refused({}, Fault::Unreadable);
    return check(file.size(), [&file](std::int64_t offset, std::int64_t count) {
        return file.seek(offset) ? file.read(count) : QByteArray();
    });
}

} // namespace wav
