// The generator's fractions and their texts. Every fraction k / 2^24, 0 <= k < 2^24, is written with at
// most seven significant digits, "0." in front (an exponent form only below 0.0001), no trailing zero,
// and reads back within half a unit of its seventh digit; a digit-tail draw of any length from it is
// a number, never negative. The generator itself gives such fractions, the same ones for the same seed.
#include "fuzzsupport.h"
#include "logic/cards.h"
#include "logic/vbnumber.h"
#include "logic/vbrandom.h"

#include <QRegularExpression>

namespace {

constexpr float twoToMinus24 = 1.0f / 16777216.0f;

// Mantissa (digits with an optional point) and an optional exponent E+dd or E-dd.
const QRegularExpression &fractionForm()
{
    static const QRegularExpression form(QStringLiteral("^([0-9]+(?:\\.[0-9]+)?)(?:E([+-][0-9]{2,}))?$"));
    return form;
}

void checkTail(float fraction, const QString &text, qsizetype length)
{
    const double tail = cards::digitTail(fraction, length);
    FUZZ_CHECK(std::isfinite(tail) && tail >= 0 && !std::signbit(tail),
        QStringLiteral("digitTail of %1 with length %2 is %3")
            .arg(fuzz::quoted(text))
            .arg(length)
            .arg(fuzz::shown(tail)));
    if (length <= 0)
        FUZZ_CHECK(tail == 0,
            QStringLiteral("digitTail of %1 with length %2 is %3, not 0")
                .arg(fuzz::quoted(text))
                .arg(length)
                .arg(fuzz::shown(tail)));
}

void checkFraction(float fraction)
{
    const QString text = vb::Random::fractionText(fraction);
    const auto problem = [&](const char *what) {
        return QStringLiteral("fractionText(%1) = %2: %3")
            .arg(fuzz::shown(double(fraction)), fuzz::quoted(text), QString::fromLatin1(what));
    };

    const auto match = fractionForm().match(text);
    FUZZ_CHECK(match.hasMatch(), problem("not digits, point, digits, exponent"));
    const QString mantissa = match.captured(1);
    const bool hasExponent = match.hasCaptured(2) && !match.captured(2).isEmpty();
    FUZZ_CHECK(!mantissa.endsWith(u'0') || mantissa == u"0", problem("a trailing zero"));
    if (fraction == 0) {
        FUZZ_CHECK(text == u"0", problem("zero is not written 0"));
    } else if (hasExponent) {
        FUZZ_CHECK(fraction < 0.0001f, problem("an exponent at 0.0001 or above"));
        FUZZ_CHECK(mantissa.size() == 1 || mantissa[1] == u'.',
            problem("exponent form without one digit before the point"));
        FUZZ_CHECK(mantissa[0] != u'0', problem("exponent form starting with 0"));
    } else {
        FUZZ_CHECK(mantissa.startsWith(u"0."), problem("no \"0.\" in front"));
    }

    // Significant digits: those after the leading zeros.
    QString digits = mantissa;
    digits.remove(u'.');
    while (digits.startsWith(u'0'))
        digits.remove(0, 1);
    FUZZ_CHECK(digits.size() <= 7, problem("more than seven significant digits"));

    // Reads back within half a unit of the seventh significant digit (a hair more for the reading's own
    // rounding to double).
    const double back = vb::readLenient(text);
    const auto strict = vb::readStrict(text);
    FUZZ_CHECK(strict && *strict == back, problem("strict and lenient readings differ"));
    if (fraction > 0) {
        int exponent = -8; // the smallest fraction, 2^-24, is 5.96E-08
        while (std::pow(10.0L, exponent + 1) <= fraction)
            ++exponent;
        const long double halfUnit = 0.5L * std::pow(10.0L, exponent - 6);
        const long double error
            = std::abs(static_cast<long double>(back) - static_cast<long double>(fraction));
        FUZZ_CHECK(error <= halfUnit * (1 + 1e-9L),
            problem("does not read back within half a unit of the seventh digit"));
    } else {
        FUZZ_CHECK(back == 0, problem("zero does not read back as 0"));
    }

    // Digit tails: every length from none to more than the whole text, and a negative one.
    for (qsizetype length = -1; length <= text.size() + 1; ++length)
        checkTail(fraction, text, length);
    // A text with two decimals or more never ends in 0, so a tail of two is 1 to 99 and no multiple of ten.
    if (!hasExponent && text.size() >= 4) {
        const double two = cards::digitTail(fraction, 2);
        FUZZ_CHECK(two >= 1 && two <= 99 && two == std::floor(two) && std::fmod(two, 10.0) != 0,
            problem("a digit tail of two is not 1 to 99 without a trailing 0"));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Any fraction of the generator: 24 bits.
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < std::min<std::size_t>(size, 3); ++i)
        bits |= std::uint32_t(data[i]) << (8 * i);
    checkFraction(static_cast<float>(bits) * twoToMinus24);

    // The generator from any seed: fractions on the 24-bit grid of [0, 1), the same ones again after
    // reseeding with the same seed.
    if (size >= 11) {
        std::uint64_t seed = 0;
        std::memcpy(&seed, data + 3, sizeof seed);
        vb::Random random(seed);
        float drawn[4];
        for (float &r : drawn) {
            r = random.next();
            const float scaled = r * 16777216.0f;
            FUZZ_CHECK(r >= 0 && r < 1 && scaled == std::floor(scaled),
                QStringLiteral("seed %1 gives %2, not k / 2^24 in [0, 1)")
                    .arg(seed)
                    .arg(fuzz::shown(double(r))));
            checkFraction(r);
        }
        random.reseed(seed);
        for (const float r : drawn)
            FUZZ_CHECK(random.next() == r, QStringLiteral("seed %1 does not repeat its sequence").arg(seed));
    }
    return 0;
}
