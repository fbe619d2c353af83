// Number text and whole-number rounding of any double. The text of a finite value is the shortest that
// reads back exactly, leniently and strictly; it has no blank, a minus only for negatives (never "-0"),
// no zeros after a point at its end, and no exponent for whole numbers below 10^15. The roundings go to
// the nearest whole number, halves to even, and are empty exactly outside their range or for NaN and
// infinity.
#include "fuzzsupport.h"
#include "logic/vbnumber.h"

#include <QRegularExpression>

#include <limits>
#include <optional>

namespace {

// Nearest whole number to `value`, halves to the even neighbour, from the exact whole and fractional
// parts in long double; empty outside Int or for NaN and infinity.
template <typename Int> std::optional<Int> nearestEven(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const long double whole = std::floor(static_cast<long double>(value));
    const long double part = static_cast<long double>(value) - whole; // exact: 0 <= part < 1
    long double nearest = whole;
    if (part > 0.5L || (part == 0.5L && std::fmod(whole, 2.0L) != 0))
        nearest = whole + 1;
    if (nearest < std::numeric_limits<Int>::min() || nearest > std::numeric_limits<Int>::max())
        return std::nullopt;
    return static_cast<Int>(static_cast<long long>(nearest));
}

template <typename Int> QString shown(const std::optional<Int> &value)
{
    return value ? QString::number(*value) : QStringLiteral("empty");
}

void checkRounding(double value)
{
    const auto to16 = vb::toInt16(value);
    const auto expected16 = nearestEven<std::int16_t>(value);
    FUZZ_CHECK(to16 == expected16,
        QStringLiteral("toInt16(%1) = %2, expected %3")
            .arg(fuzz::shown(value), shown(to16), shown(expected16)));
    const auto to32 = vb::toInt32(value);
    const auto expected32 = nearestEven<std::int32_t>(value);
    FUZZ_CHECK(to32 == expected32,
        QStringLiteral("toInt32(%1) = %2, expected %3")
            .arg(fuzz::shown(value), shown(to32), shown(expected32)));
}

// Sign, digits with an optional point, optional exponent E+dd or E-dd (two digits at least).
const QRegularExpression &numberForm()
{
    static const QRegularExpression form(
        QStringLiteral("^(-?)([0-9]+)(?:\\.([0-9]+))?(?:E([+-])([0-9]{2,}))?$"));
    return form;
}

void checkText(double value)
{
    const QString text = vb::numberText(value);
    if (std::isnan(value)) {
        FUZZ_CHECK(text == QStringLiteral("NaN"), QStringLiteral("numberText(NaN) = ") + fuzz::quoted(text));
        return;
    }
    if (std::isinf(value)) {
        FUZZ_CHECK(!vb::readStrict(text),
            QStringLiteral("numberText(%1) = %2 reads back as a number")
                .arg(fuzz::shown(value), fuzz::quoted(text)));
        return;
    }
    const auto problem = [&](const char *what) {
        return QStringLiteral("numberText(%1) = %2: %3")
            .arg(fuzz::shown(value), fuzz::quoted(text), QString::fromLatin1(what));
    };

    const auto match = numberForm().match(text);
    FUZZ_CHECK(match.hasMatch(), problem("not sign, digits, point, digits, exponent"));
    const bool minus = !match.capturedView(1).isEmpty();
    const QStringView whole = match.capturedView(2);
    const QStringView fraction = match.capturedView(3);
    const bool hasExponent = !match.capturedView(4).isEmpty();
    FUZZ_CHECK(minus == (value < 0), problem("a minus sign exactly for negatives"));
    FUZZ_CHECK(text != QStringLiteral("-0"), problem("minus zero"));
    FUZZ_CHECK(!fraction.endsWith(u'0'), problem("a trailing zero after the point"));
    FUZZ_CHECK(whole.size() == 1 || !whole.startsWith(u'0'), problem("a leading zero"));
    if (hasExponent)
        FUZZ_CHECK(
            whole.size() == 1 && whole != u"0", problem("an exponent form not starting with one digit 1-9"));
    const bool inFull = std::abs(value) < 1e15 && std::abs(value) >= 1e-4;
    FUZZ_CHECK(hasExponent == (!inFull && value != 0), problem("exponent used outside [1E-04, 1E+15)"));
    if (value == std::floor(value) && std::abs(value) < 1e15)
        FUZZ_CHECK(
            fraction.isEmpty() && !hasExponent, problem("a whole number below 10^15 not written in full"));

    // Exact reading back, both ways.
    const double lenient = vb::readLenient(text);
    FUZZ_CHECK(lenient == value, problem("readLenient does not give the value back"));
    const auto strict = vb::readStrict(text);
    FUZZ_CHECK(strict && *strict == value, problem("readStrict does not give the value back"));

    // Shortest: the value rounded to one significant digit fewer does not read back as the value.
    QString digits = whole.toString() + fraction.toString();
    while (digits.size() > 1 && digits.startsWith(u'0'))
        digits.remove(0, 1);
    while (digits.size() > 1 && digits.endsWith(u'0'))
        digits.chop(1);
    FUZZ_CHECK(digits.size() <= 17, problem("more than 17 significant digits"));
    if (digits.size() > 1) {
        char shorter[64];
        std::snprintf(shorter, sizeof shorter, "%.*e", int(digits.size()) - 2, value);
        FUZZ_CHECK(std::strtod(shorter, nullptr) != value,
            problem("not the shortest text: fewer digits read back exactly too"));
    }
}

void check(double value)
{
    checkText(value);
    checkRounding(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::uint8_t bytes[8] = {};
    std::memcpy(bytes, data, std::min(size, sizeof bytes));

    // Any double: the bits as they come.
    double value = 0;
    std::memcpy(&value, bytes, sizeof value);
    check(value);

    // Quarters across the 32-bit range and eighths across the 16-bit one hit halves and both ends of
    // each range, which random bits almost never do; the neighbouring doubles test the half-way line.
    std::int32_t wide = 0;
    std::memcpy(&wide, bytes, sizeof wide);
    std::int16_t narrow = 0;
    std::memcpy(&narrow, bytes + 4, sizeof narrow);
    const double steps[]
        = { wide / 4.0, narrow / 8.0, std::numeric_limits<std::int32_t>::max() + wide / 1e9 };
    for (const double step : steps) {
        check(step);
        check(std::nextafter(step, -std::numeric_limits<double>::infinity()));
        check(std::nextafter(step, std::numeric_limits<double>::infinity()));
    }
    return 0;
}
