#pragma once

#include <QString>
#include <QStringView>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// What the fuzz targets share: turning the fuzzer's bytes into texts and numbers, an independent reading
// of number texts to compare with, and stopping on a broken rule.
namespace fuzz {

/// Stops the run on a broken rule; libFuzzer then saves the input that broke it.
[[noreturn]] inline void fail(const char *rule, const QString &detail)
{
    std::fprintf(stderr, "\nBROKEN RULE: %s\n  %s\n", rule, detail.toUtf8().constData());
    std::fflush(stderr);
    __builtin_trap();
}

/// The detail is built only when the rule is broken.
#define FUZZ_CHECK(rule, detail)                                                                             \
    do {                                                                                                     \
        if (!(rule))                                                                                         \
            fuzz::fail(#rule, (detail));                                                                     \
    } while (false)

/// A text shown with every character outside printable ASCII as \uXXXX, between double quotes.
inline QString quoted(QStringView text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F && c != u'\\' && c != u'"')
            out += c;
        else
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return out + u'"';
}

/// A double with all the digits it needs to be told apart, and its bits.
inline QString shown(double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return QStringLiteral("%1 (bits %2)").arg(value, 0, 'g', 17).arg(bits, 16, 16, QLatin1Char('0'));
}

/// A text from fuzz bytes. The first byte chooses the decoding: bit 0 set reads the rest as UTF-16 (pairs
/// of bytes, low first: any character at all), clear as Latin-1 (one character a byte, so the number
/// characters and the blanks come often).
inline QString textOf(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return {};
    const char *rest = reinterpret_cast<const char *>(data + 1);
    const auto restSize = static_cast<qsizetype>(size - 1);
    if (data[0] & 1) {
        QString text(restSize / 2, Qt::Uninitialized);
        for (qsizetype i = 0; i < text.size(); ++i)
            text[i] = QChar(
                static_cast<char16_t>(std::uint8_t(rest[2 * i]) | std::uint8_t(rest[2 * i + 1]) << 8));
        return text;
    }
    return QString::fromLatin1(rest, restSize);
}

/// Whether the first byte asks for the long reading as well (bits 1 to 6 set: one input in 64).
inline bool wantsLongText(const std::uint8_t *data, std::size_t size)
{
    return size > 1 && (data[0] & 0x7E) == 0x7E;
}

/// The text repeated to 32 Ki characters or more. A reader whose time grows with the square of the length
/// takes seconds on it under the sanitizers, where one in proportion takes milliseconds: libFuzzer's
/// -timeout turns that into a fault.
inline QString longText(const QString &text)
{
    constexpr qsizetype length = 1 << 15;
    return text.isEmpty() ? text : text.repeated(length / text.size() + 1);
}

// ---- An independent reading of numbers, written from the rules rather than from the program's reader ----

inline bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

inline bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

/// Length of the number that begins `text`, 0 when there is none: an optional sign, digits with at most
/// one point among them (at least one digit), then an exponent (e or E, optional sign, digits) only when
/// it has at least one digit.
inline qsizetype numberLength(QStringView text)
{
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    qsizetype digits = 0;
    for (; i < text.size() && isDigit(text[i]); ++i)
        ++digits;
    if (i < text.size() && text[i] == u'.')
        for (++i; i < text.size() && isDigit(text[i]); ++i)
            ++digits;
    if (digits == 0)
        return 0;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < text.size() && (text[j] == u'+' || text[j] == u'-'))
            ++j;
        const qsizetype firstDigit = j;
        while (j < text.size() && isDigit(text[j]))
            ++j;
        if (j > firstDigit)
            i = j;
    }
    return i;
}

/// The value of a whole number text (as numberLength takes it) as the C library reads it: correctly
/// rounded, ±infinity beyond the double range, 0 or a subnormal below it. The fuzz programs never
/// change the C locale, so the point is '.'.
inline double cValue(QStringView number)
{
    const std::string ascii = number.toLatin1().toStdString();
    char *end = nullptr;
    const double value = std::strtod(ascii.c_str(), &end);
    FUZZ_CHECK(
        end == ascii.c_str() + ascii.size(), QStringLiteral("strtod stopped early in ") + quoted(number));
    return value;
}

/// Lenient reading by the rules: blanks anywhere are dropped, then the number at the start is read,
/// 0 when there is none.
inline double lenientModel(QStringView text)
{
    QString packed;
    packed.reserve(text.size());
    for (const QChar c : text)
        if (!isBlank(c))
            packed += c;
    const qsizetype length = numberLength(packed);
    return length == 0 ? 0.0 : cValue(QStringView(packed).left(length));
}

/// Strict reading by the rules: blanks, one number, blanks, and a value inside the double range.
inline bool strictModel(QStringView text, double &value)
{
    qsizetype first = 0, last = text.size();
    while (first < last && isBlank(text[first]))
        ++first;
    while (last > first && isBlank(text[last - 1]))
        --last;
    const QStringView core = text.sliced(first, last - first);
    if (core.isEmpty() || numberLength(core) != core.size())
        return false;
    value = cValue(core);
    return !std::isinf(value);
}

} // namespace fuzz
