/*
 * Turns box text into doubles and doubles into box text. scanNumber copies the leading number's
 * characters into an ASCII string; parseChecked reads that string, and when the value is out of
 * range decides between infinity and zero itself. readLenient and readStrict differ only in
 * whether blanks are skipped inside the number and whether the number must fill the whole text.
 * numberText writes the shortest digits that read back exactly, and decimalStepText first rounds
 * to 15 significant digits; roundTo and countUp give the whole-number forms.
 */
#include "logic/vbnumber.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace vb {
namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Parses the plain ASCII number `number` (sign, digits, point, exponent already checked). A value beyond
// the double range gives ±infinity, one below it gives 0.
double parseChecked(const std::string &number)
{
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)end;
    if (error == std::errc())
        return value;

    // Out of range: decide between overflow and underflow from the decimal exponent of the first
    // significant digit.
    const bool negative = number.front() == '-';
    // magnitude ends as the decimal exponent of the first significant digit, before the written
    // exponent. For "123e400" it is 2, and 2 + 400 gives infinity; for "0.0012e-400" it is -3, and
    // -403 gives 0.
    long long magnitude = 0;
    bool seenPoint = false, seenSignificant = false;
    std::size_t i = (number.front() == '-' || number.front() == '+') ? 1 : 0;
    for (; i < number.size() && number[i] != 'e' && number[i] != 'E'; ++i) {
        const char c = number[i];
        if (c == '.') {
            seenPoint = true;
        } else if (!seenSignificant && c == '0') {
            if (seenPoint)
                --magnitude;
        } else if (!seenSignificant) {
            seenSignificant = true;
            if (seenPoint)
                --magnitude;
        } else if (!seenPoint) {
            ++magnitude;
        }
    }
    long long exponent = 0;
    if (i < number.size()) {
        ++i;
        bool negativeExponent = false;
        if (i < number.size() && (number[i] == '+' || number[i] == '-'))
            negativeExponent = number[i++] == '-';
        for (; i < number.size(); ++i)
            exponent = std::min(exponent * 10 + (number[i] - '0'), 1'000'000'000LL);
        if (negativeExponent)
            exponent = -exponent;
    }
    // With no significant digit the number is a zero, whatever its exponent, and a negative zero
    // keeps its sign.
    if (!seenSignificant || magnitude + exponent < 0)
        return negative ? -0.0 : 0.0;
    return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
}

// Length of the number at the start of `text` (sign, mantissa, optional exponent), 0 when there is none.
// With `skipBlanks` blanks anywhere are passed over and left out of `out`.
qsizetype scanNumber(QStringView text, bool skipBlanks, std::string &out)
{
    qsizetype i = 0;
    const auto skip = [&] {
        while (skipBlanks && i < text.size() && isBlank(text[i]))
            ++i;
    };
    skip();
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        out += char(text[i].unicode());
        ++i;
    }
    int mantissaDigits = 0;
    bool seenPoint = false;
    // skip() runs before each character when skipBlanks is set, so "1 2" collects as "12" and "-
    // 5" as "-5".
    for (skip(); i < text.size(); ++i, skip()) {
        const QChar c = text[i];
        if (isDigit(c)) {
            ++mantissaDigits;
            out += char(c.unicode());
        } else if (c == u'.' && !seenPoint) {
            seenPoint = true;
            out += '.';
        } else {
            break;
        }
    }
    // A sign or a lone point without a digit is no number. out may still hold the sign, so callers
    // look only at the returned length.
    if (mantissaDigits == 0)
        return 0;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        // The exponent counts only when at least one digit follows it.
        std::string exponent = "e";
        qsizetype j = i + 1;
        const auto skipInExponent = [&] {
            while (skipBlanks && j < text.size() && isBlank(text[j]))
                ++j;
        };
        skipInExponent();
        if (j < text.size() && (text[j] == u'+' || text[j] == u'-')) {
            exponent += char(text[j].unicode());
            ++j;
        }
        int exponentDigits = 0;
        for (skipInExponent(); j < text.size() && isDigit(text[j]); ++j, skipInExponent()) {
            ++exponentDigits;
            exponent += char(text[j].unicode());
        }
        // Without a digit the 'e' is left unread: "12e" gives length 2. readStrict then sees that
        // the length falls short of the text and rejects it.
        if (exponentDigits > 0) {
            out += exponent;
            i = j;
        }
    }
    // The length counts any blanks passed over, so it is a position in text, not the length of
    // out.
    return i;
}

} // namespace

bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

double readLenient(QStringView text)
{
    std::string number;
    if (scanNumber(text, true, number) == 0)
        return 0;
    // std::from_chars does not accept a leading '+', so it is removed here; a '-' stays.
    if (number.front() == '+')
        number.erase(0, 1);
    return parseChecked(number);
}

std::optional<double> readStrict(QStringView text)
{
    qsizetype first = 0, last = text.size();
    while (first < last && isBlank(text[first]))
        ++first;
    while (last > first && isBlank(text[last - 1]))
        --last;
    const QStringView core = text.sliced(first, last - first);
    std::string number;
    // With blank skipping off, the scan must use up every character between the trimmed ends; "1
    // 2" stops at 1 and is rejected.
    if (core.isEmpty() || scanNumber(core, false, number) != core.size())
        return std::nullopt;
    if (number.front() == '+')
        number.erase(0, 1);
    const double value = parseChecked(number);
    // Overflow is rejected, but a value too small for a double is accepted as 0.
    if (std::isinf(value))
        return std::nullopt;
    return value;
}

QString numberText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    if (value == 0)
        return QStringLiteral("0"); // also for -0

    // Shortest digits that read back exactly, as d.ddde±x.
    std::array<char, 64> buffer {};
    // Scientific format with no precision gives the shortest digits that read back exactly, for
    // example "1.5e+00" or "3e+02".
    const auto result
        = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific);
    const std::string scientific(buffer.data(), result.ptr);
    const std::size_t e = scientific.find('e');
    const bool negative = scientific.front() == '-';
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i)
        if (scientific[i] != '.')
            digits += scientific[i];
    const int exponent = std::stoi(scientific.substr(e + 1));

    std::string text = negative ? "-" : "";
    // Magnitudes from 0.0001 up to below 10^15 are written in full, the rest with an exponent.
    if (exponent >= 15 || exponent < -4) {
        text += digits.substr(0, 1);
        if (digits.size() > 1)
            text += "." + digits.substr(1);
        text += exponent < 0 ? "E-" : "E+";
        const std::string power = std::to_string(std::abs(exponent));
        text += (power.size() < 2 ? "0" : "") + power;
    } else if (exponent < 0) {
        // 0.0015 has digits "15" and exponent -3, which gives "0." + "00" + "15".
        text += "0." + std::string(std::size_t(-exponent - 1), '0') + digits;
    } else {
        // 1.5 has digits "15" with one whole digit, giving "1.5". 300 has digits "3" with three
        // whole digits, padded to "300".
        const auto whole = std::size_t(exponent) + 1;
        if (digits.size() <= whole) {
            text += digits + std::string(whole - digits.size(), '0');
        } else {
            text += digits.substr(0, whole) + "." + digits.substr(whole);
        }
    }
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

QString decimalStepText(double value)
{
    if (!std::isfinite(value))
        return numberText(value);
    // Fifteen significant digits hold every decimal step exactly and drop the binary noise after them.
    std::array<char, 64> buffer {};
    // Precision 14 after the point makes 15 significant digits. 1.2999999999999998 is written as
    // 1.30000000000000e+00 and reads back as 1.3.
    const auto written = std::to_chars(
        buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific, 14);
    double rounded = value;
    std::from_chars(buffer.data(), written.ptr, rounded);
    return numberText(rounded);
}

namespace {

template <typename Int> std::optional<Int> roundTo(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double rounded = std::nearbyint(value); // default rounding mode: halves to even
    // The range test comes before the cast, because converting an out-of-range double to an
    // integer is undefined. 32767.5 rounds to 32768, so toInt16 gives empty for it.
    if (rounded < double(std::numeric_limits<Int>::min())
        || rounded > double(std::numeric_limits<Int>::max()))
        return std::nullopt;
    return static_cast<Int>(rounded);
}

} // namespace

std::optional<std::int16_t> toInt16(double value) { return roundTo<std::int16_t>(value); }

std::optional<std::int32_t> toInt32(double value) { return roundTo<std::int32_t>(value); }

std::int16_t countUp(std::int16_t count)
{
    // At the maximum the count stays put instead of wrapping to -32768.
    return count == std::numeric_limits<std::int16_t>::max() ? count : static_cast<std::int16_t>(count + 1);
}

} // namespace vb
