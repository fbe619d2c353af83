/*
 * Checks the range texts typed for a flashcard drill and draws the numbers of each card, keeping
 * numbers and answers within signed 16-bit bounds. checkRanges looks at the ranges first: it
 * refuses a top or bottom number that is not a number or does not fit, and a set of cards whose
 * extreme answers would overflow. drawPair and drawDivision then draw from the caller's
 * vb::Random, retrying up to maxDraws times. Each returns a Draw that pairs an optional Card with
 * Problem::GaveUp. problemText turns each Problem into the message shown to the child.
 */
#include "drill/cards.h"

#include "platform/vbnumber.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace cards {
namespace {

constexpr double int16Min = -32768;
constexpr double int16Max = 32767;

// Inclusive at both ends: -32768 and 32767 pass, 32768 fails.
bool fitsInt16(double value) { return value >= int16Min && value <= int16Max; }

// Multiplication keeps the larger number on top only when both ranges read above 10.
bool keepsLargerOnTop(Operation op, QStringView topRange, QStringView bottomRange)
{
    if (op != Operation::Multiplication)
        return true;
    // The default ranges "10" and "10" give false here, so with them multiplication cards come in
    // either order.
    return vb::readLenient(topRange) > 10 && vb::readLenient(bottomRange) > 10;
}

std::optional<Problem> checkDivisionRanges(QStringView topRange, QStringView bottomRange)
{
    const double top = vb::readLenient(topRange);
    const double bottom = vb::readLenient(bottomRange);
    // Only the upper bound is tested here, because a negative range is caught by the test below: a
    // top of "-5" gives NoDivisionCard.
    if (top > int16Max)
        return Problem::TopTooLarge;
    if (bottom > int16Max)
        return Problem::BottomTooLarge;
    // The top number is never 1 or 2 and the bottom one never 0.
    if (top < 3 || bottom < 1)
        return Problem::NoDivisionCard;
    return std::nullopt;
}

} // namespace

// The numbers a whole range can draw: 10 gives 0 to 9, 0 gives 0 to 0, and -5 gives -5 to 0.
Span spanOf(double range)
{
    if (range >= 1)
        return { 0, range - 1 };
    return { range, 0 };
}

std::optional<std::int16_t> rangeDraw(float r, double range)
{
    // The product is floored, so r = 0.75 with range 10 gives 7, and the same r with range -5
    // gives -4.
    return vb::toInt16(std::floor(range * static_cast<double>(r)));
}

double digitTail(float r, qsizetype length)
{
    const QString text = vb::Random::fractionText(r);
    // Keeps the last `length` characters of the fraction's text, so a range typed with two
    // characters draws a two-character tail; a negative length is clamped to 0.
    const QStringView tail = QStringView(text).right(std::max<qsizetype>(length, 0));
    return std::abs(vb::readLenient(tail));
}

QString problemCaption() { return QStringLiteral("Zorbly Math Flashcards 1.0"); }

QString problemText(Problem problem)
{
    switch (problem) {
    case Problem::TopNotANumber:
        return QStringLiteral(
            "The Top Number Range must be a number, such as 10. Please change it and try again.");
    case Problem::BottomNotANumber:
        return QStringLiteral(
            "The Bottom Number Range must be a number, such as 10. Please change it and try again.");
    case Problem::TopTooLarge:
        return QStringLiteral(
            "The Top Number Range must be between -32768 and 32767. Please change it and try again.");
    case Problem::BottomTooLarge:
        return QStringLiteral(
            "The Bottom Number Range must be between -32768 and 32767. Please change it and try again.");
    case Problem::AnswerTooLarge:
        return QStringLiteral("With these ranges some answers would be larger than 32767. "
                              "Please choose smaller ranges and try again.");
    case Problem::AnswerTooSmall:
        return QStringLiteral("With these ranges some answers would be smaller than -32768. "
                              "Please choose ranges closer to 0 and try again.");
    case Problem::NoOrderedCard:
        return QStringLiteral("No card can be made with these ranges, because the top number can never be as "
                              "large as the bottom number. Please change the ranges and try again.");
    case Problem::NoDivisionCard:
        return QStringLiteral(
            "For Division the Top Number Range must be at least 3 and the Bottom Number Range "
            "at least 1. Please change the ranges and try again.");
    case Problem::GaveUp:
        break;
    }
    // GaveUp, and any value no case above returns for, gets this general message.
    return QStringLiteral(
        "No card could be made with these ranges. Please try other ranges, such as 10 and 10.");
}

std::optional<Problem> checkRanges(Operation op, QStringView topRange, QStringView bottomRange)
{
    // Division ranges are read leniently and only bounded, so the strict number checks below apply
    // to the other three operations alone.
    if (op == Operation::Division)
        return checkDivisionRanges(topRange, bottomRange);

    const auto topValue = vb::readStrict(topRange);
    if (!topValue)
        return Problem::TopNotANumber;
    const auto bottomValue = vb::readStrict(bottomRange);
    if (!bottomValue)
        return Problem::BottomNotANumber;
    // The numbers are floored before the bound test, so 32767.5 passes as 32767, while -32768.5
    // floors to -32769 and fails.
    const double topWhole = std::floor(*topValue);
    const double bottomWhole = std::floor(*bottomValue);
    if (!fitsInt16(topWhole))
        return Problem::TopTooLarge;
    if (!fitsInt16(bottomWhole))
        return Problem::BottomTooLarge;

    const Span top = spanOf(topWhole);
    const Span bottom = spanOf(bottomWhole);
    const bool ordered = keepsLargerOnTop(op, topRange, bottomRange);
    // A negative top range gives 0 only for a fraction of exactly 0, once in 2^24 draws: no card waits
    // for that, so its top numbers end at -1.
    const double topHighest = topWhole < 0 ? -1 : top.high;
    // With Addition, a top of "-5" draws -5 to -1, which never reaches the bottom's least number,
    // 0 from "10".
    if (ordered && topHighest < bottom.low)
        return Problem::NoOrderedCard;

    // The extreme answers over the cards that can come.
    double lowest = 0, highest = 0;
    switch (op) {
    case Operation::Addition:
        // Cards always keep bottom <= top here, so the bottom adds at most top.high: ranges 10 and
        // 20 give 9 + 9 = 18.
        highest = top.high + std::min(top.high, bottom.high);
        lowest = std::max(top.low, bottom.low) + bottom.low;
        break;
    case Operation::Subtraction:
        // Ranges 10 and -5 give 9 - (-5) = 14; the lowest is 0 because the bottom never exceeds
        // the top.
        highest = top.high - bottom.low;
        lowest = 0;
        break;
    case Operation::Multiplication: {
        // The extreme products lie at the corners of the cards that can come. With the larger number on
        // top those are the cards with bottom <= top, whose corners include the points where both numbers
        // are equal to an end of either range ("33" and "2331" give at most 32 x 32).
        const double ends[] = { top.low, top.high, bottom.low, bottom.high };
        // Starting from the infinities lets the first corner that counts set both extremes.
        lowest = std::numeric_limits<double>::infinity();
        highest = -lowest;
        for (const double t : ends) {
            for (const double b : ends) {
                const bool inRanges = t >= top.low && t <= top.high && b >= bottom.low && b <= bottom.high;
                if (!inRanges || (ordered && b > t))
                    continue;
                lowest = std::min(lowest, t * b);
                highest = std::max(highest, t * b);
            }
        }
        break;
    }
    case Operation::Division:
        break;
    }
    if (highest > int16Max)
        return Problem::AnswerTooLarge;
    if (lowest < int16Min)
        return Problem::AnswerTooSmall;
    return std::nullopt;
}

Draw drawPair(Operation op, QStringView topRange, QStringView bottomRange, vb::Random &random)
{
    const double topWhole = std::floor(vb::readStrict(topRange).value_or(0));
    const double bottomWhole = std::floor(vb::readStrict(bottomRange).value_or(0));
    const bool ordered = keepsLargerOnTop(op, topRange, bottomRange);

    for (int draws = 0; draws < maxDraws; ++draws) {
        const auto top = rangeDraw(random.next(), topWhole);
        const auto bottom = rangeDraw(random.next(), bottomWhole);
        // A number that does not fit in 16 bits ends the drawing at once instead of being retried.
        if (!top || !bottom)
            break;
        if (ordered && *top < *bottom)
            continue;
        Card card { vb::numberText(*top), vb::numberText(*bottom), *top, *bottom, std::nullopt };
        // Ordered multiplication cards leave the answer empty here. Every other card gets
        // answerOf, which is empty when the result does not fit in 16 bits.
        if (op != Operation::Multiplication || !ordered)
            card.answer = answerOf(op, *top, *bottom);
        return { card, Problem::GaveUp };
    }
    return { std::nullopt, Problem::GaveUp };
}

Draw drawDivision(QStringView topRange, QStringView bottomRange, vb::Random &random,
    const std::function<std::uint64_t()> &seed)
{
    const qsizetype topLength = topRange.size();
    const qsizetype bottomLength = bottomRange.size();
    const double topLimit = vb::readLenient(topRange);
    const double bottomLimit = vb::readLenient(bottomRange);
    // The bottom number of a division card is never above 12, as the range box's description tells
    // the child.
    constexpr double largestDivisor = 12;

    int draws = 0;
    // Every try counts against the one `draws` budget, which is shared by top and bottom numbers
    // across all attempts, so the whole call stops after maxDraws tries.
    const auto drawBelow = [&](qsizetype length, double limit) -> std::optional<double> {
        while (draws < maxDraws) {
            ++draws;
            const double value = digitTail(random.next(), length);
            if (value <= limit)
                return value;
        }
        return std::nullopt;
    };

    while (draws < maxDraws) {
        // Each attempt after a divisor above 12 starts from a fresh seed.
        random.reseed(seed()); // a new attempt
        while (draws < maxDraws) {
            const auto top = drawBelow(topLength, topLimit);
            const auto bottom = top ? drawBelow(bottomLength, bottomLimit) : std::nullopt;
            // When the top number runs out of tries, the bottom is not drawn, and both cases end
            // here.
            if (!bottom)
                return { std::nullopt, Problem::GaveUp };
            if (*top < *bottom || *top == 1 || *top == 2)
                continue;
            const auto dividend = vb::toInt32(*top);
            const auto divisor = vb::toInt32(*bottom);
            // A bottom number that rounds to 0 divides nothing: draw again, as for a remainder.
            if (!dividend || !divisor || *divisor == 0 || *dividend % *divisor != 0)
                continue;
            const auto bottomNumber = vb::toInt16(*bottom);
            if (!bottomNumber)
                return { std::nullopt, Problem::GaveUp };
            // A divisor above 12 abandons this attempt and reseeds, instead of redrawing from the
            // same sequence.
            if (*bottomNumber > largestDivisor)
                break;
            const auto topNumber = vb::toInt16(*top);
            if (!topNumber)
                return { std::nullopt, Problem::GaveUp };
            return { Card { vb::numberText(*top), vb::numberText(*bottom), *topNumber, *bottomNumber,
                         std::nullopt },
                Problem::GaveUp };
        }
    }
    return { std::nullopt, Problem::GaveUp };
}

std::optional<double> exactAnswerOf(Operation op, std::int16_t top, std::int16_t bottom)
{
    // Working in double keeps 32767 + 1 or 300 x 300 from overflowing before answerOf checks that
    // the result fits.
    const double a = top, b = bottom;
    switch (op) {
    case Operation::Addition:
        return a + b;
    case Operation::Subtraction:
        return a - b;
    case Operation::Multiplication:
        return a * b;
    case Operation::Division:
        if (bottom == 0)
            return std::nullopt;
        // With the default rounding mode, 5 / 2 = 2.5 gives 2 and -7 / 2 = -3.5 gives -4.
        return std::nearbyint(a / b); // halves to even
    }
    return std::nullopt;
}

std::optional<std::int16_t> answerOf(Operation op, std::int16_t top, std::int16_t bottom)
{
    const auto exact = exactAnswerOf(op, top, bottom);
    // An answer beyond 16 bits, such as 200 x 200 = 40000, gives no answer.
    return exact ? vb::toInt16(*exact) : std::nullopt;
}

} // namespace cards
