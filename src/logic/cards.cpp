#include "logic/cards.h"

#include "logic/digittails.h"
#include "logic/vbnumber.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

namespace cards {
namespace {

constexpr double int16Min = -32768;
constexpr double int16Max = 32767;

bool fitsInt16(double value) { return value >= int16Min && value <= int16Max; }

// Multiplication keeps the larger number on top only when both ranges read above 10.
bool keepsLargerOnTop(Operation op, QStringView topRange, QStringView bottomRange)
{
    if (op != Operation::Multiplication)
        return true;
    return vb::readLenient(topRange) > 10 && vb::readLenient(bottomRange) > 10;
}

std::optional<Problem> checkDivisionRanges(QStringView topRange, QStringView bottomRange)
{
    const double top = vb::readLenient(topRange);
    const double bottom = vb::readLenient(bottomRange);
    if (top > int16Max)
        return Problem::TopTooLarge;
    if (bottom > int16Max)
        return Problem::BottomTooLarge;
    // The top number is never 1 or 2 and the bottom one never 0.
    if (top < 3 || bottom < 1)
        return Problem::NoDivisionCard;
    return std::nullopt;
}

constexpr std::int64_t fractionCount = std::int64_t(1) << 24; // the generator's fractions, k / 2^24

// How many of the generator's fractions give a range draw of at most `x` from the whole range `range`.
std::int64_t drawsAtMost(std::int64_t range, std::int64_t x)
{
    if (range > 0) {
        // floor(range k / 2^24) <= x while k < (x + 1) 2^24 / range.
        if (x < 0)
            return 0;
        return std::min(((x + 1) * fractionCount + range - 1) / range, fractionCount);
    }
    if (range == 0 || x >= 0)
        return x >= 0 ? fractionCount : 0;
    // A negative range draws x or less from k > -(x + 1) 2^24 / -range on; 0 only from k = 0.
    const std::int64_t firstAbove = -(x + 1) * fractionCount / -range;
    return fractionCount - std::min(firstAbove + 1, fractionCount);
}

// A pair of range draws with the top number at least the bottom one, drawn directly from all such pairs
// of fractions, each as likely: the chance redrawing until one comes gives it.
std::optional<std::pair<std::int16_t, std::int16_t>> drawOrderedPair(
    double topWhole, double bottomWhole, vb::Random &random)
{
    const auto top = std::int64_t(topWhole), bottom = std::int64_t(bottomWhole);
    const Span span = spanOf(topWhole);
    const auto low = std::int64_t(span.low), high = std::int64_t(span.high);
    // Pairs with top number t: the fractions that draw t, times those that draw t or less below.
    const auto pairsWithTop = [&](std::int64_t t) {
        return std::uint64_t(drawsAtMost(top, t) - drawsAtMost(top, t - 1))
            * std::uint64_t(drawsAtMost(bottom, t));
    };
    std::uint64_t total = 0;
    for (std::int64_t t = low; t <= high; ++t)
        total += pairsWithTop(t);
    if (total == 0)
        return std::nullopt;
    std::uint64_t pick = digittails::uniformBelow(total, random);
    for (std::int64_t t = low; t <= high; ++t) {
        if (pick >= pairsWithTop(t)) {
            pick -= pairsWithTop(t);
            continue;
        }
        // The bottom fraction among those that draw t or less: the first ones for a range above 0, the
        // last ones for a negative range.
        const std::int64_t bottoms = drawsAtMost(bottom, t);
        const auto index = std::int64_t(pick % std::uint64_t(bottoms));
        const std::int64_t k = bottom < 0 ? fractionCount - bottoms + index : index;
        const auto bottomNumber = rangeDraw(float(k) / float(fractionCount), bottomWhole);
        if (!bottomNumber)
            return std::nullopt;
        return std::pair { std::int16_t(t), *bottomNumber };
    }
    return std::nullopt;
}

} // namespace

Span spanOf(double range)
{
    if (range >= 1)
        return { 0, range - 1 };
    return { range, 0 };
}

std::optional<std::int16_t> rangeDraw(float r, double range)
{
    return vb::toInt16(std::floor(range * static_cast<double>(r)));
}

double digitTail(float r, qsizetype length) { return digitTail(vb::Random::fractionText(r), length); }

double digitTail(QStringView fractionText, qsizetype length)
{
    return std::abs(vb::readLenient(fractionText.right(std::max<qsizetype>(length, 0))));
}

// The texts of the message boxes the drill window shows for ranges it cannot draw from.
//: Caption of the message boxes about ranges no card can be drawn from: the program's name with its version,
//: as in the drill window's title. One line in a title bar.
QString problemCaption() { return QCoreApplication::translate("cards", "Zorbly Math Flashcards 1.0"); }

QString problemText(Problem problem)
{
    switch (problem) {
    case Problem::TopNotANumber:
        //: Message box when a new card is to be drawn (Start, an answer, New Game) and the "Top Number Range"
        //: box does not hold a number. Use the translation of that box's caption "Top Number Range". Caption:
        //: the program's title. The box wraps; no fixed room.
        return QCoreApplication::translate(
            "cards", "The Top Number Range must be a number, such as 10. Please change it and try again.");
    case Problem::BottomNotANumber:
        //: As "The Top Number Range must be a number…", for the "Bottom Number Range" box: use that caption's
        //: translation. Message box; no fixed room.
        return QCoreApplication::translate(
            "cards", "The Bottom Number Range must be a number, such as 10. Please change it and try again.");
    case Problem::TopTooLarge:
        //: Message box when the number in the "Top Number Range" box is outside what the program can count
        //: with. Use the translation of that caption. The numbers stay as they are. Message box; no fixed
        //: room.
        return QCoreApplication::translate("cards",
            "The Top Number Range must be between -32768 and 32767. Please change it and try again.");
    case Problem::BottomTooLarge:
        //: As "The Top Number Range must be between…", for the "Bottom Number Range" box. Message box; no
        //: fixed room.
        return QCoreApplication::translate("cards",
            "The Bottom Number Range must be between -32768 and 32767. Please change it and try again.");
    case Problem::AnswerTooLarge:
        //: Message box when the two ranges would give a card whose answer is too large for the program.
        //: Message box; no fixed room.
        return QCoreApplication::translate("cards",
            "With these ranges some answers would be larger than 32767. "
            "Please choose smaller ranges and try again.");
    case Problem::AnswerTooSmall:
        //: Message box when the two ranges would give a card whose answer is too small (too far below 0) for
        //: the program. Message box; no fixed room.
        return QCoreApplication::translate("cards",
            "With these ranges some answers would be smaller than -32768. "
            "Please choose ranges closer to 0 and try again.");
    case Problem::NoOrderedCard:
        //: Message box for Addition and Subtraction (the top number is never smaller than the bottom number)
        //: when the ranges allow no such card, e.g. a negative top range with a positive bottom range.
        //: Message box; no fixed room.
        return QCoreApplication::translate("cards",
            "No card can be made with these ranges, because the top number can never be as "
            "large as the bottom number. Please change the ranges and try again.");
    case Problem::NoDivisionCard:
        //: Message box when Division is selected and the ranges are too small for a division card: the top
        //: range must be at least 3, the bottom range at least 1. Use the translations of "Division", "Top
        //: Number Range" and "Bottom Number Range". Message box; no fixed room.
        return QCoreApplication::translate("cards",
            "For Division the Top Number Range must be at least 3 and the Bottom Number Range "
            "at least 1. Please change the ranges and try again.");
    case Problem::NoCard:
        break;
    }
    //: Message box when no card could be drawn from the ranges for another reason. Message box; no fixed
    //: room.
    return QCoreApplication::translate(
        "cards", "No card could be made with these ranges. Please try other ranges, such as 10 and 10.");
}

std::optional<Problem> checkRanges(Operation op, QStringView topRange, QStringView bottomRange)
{
    if (op == Operation::Division)
        return checkDivisionRanges(topRange, bottomRange);

    const auto topValue = vb::readStrict(topRange);
    if (!topValue)
        return Problem::TopNotANumber;
    const auto bottomValue = vb::readStrict(bottomRange);
    if (!bottomValue)
        return Problem::BottomNotANumber;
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
    if (ordered && topHighest < bottom.low)
        return Problem::NoOrderedCard;

    // The extreme answers over the cards that can come.
    double lowest = 0, highest = 0;
    switch (op) {
    case Operation::Addition:
        highest = top.high + std::min(top.high, bottom.high);
        lowest = std::max(top.low, bottom.low) + bottom.low;
        break;
    case Operation::Subtraction:
        highest = top.high - bottom.low;
        lowest = 0;
        break;
    case Operation::Multiplication: {
        // The extreme products lie at the corners of the cards that can come. With the larger number on
        // top those are the cards with bottom <= top, whose corners include the points where both numbers
        // are equal to an end of either range ("33" and "2331" give at most 32 x 32).
        const double ends[] = { top.low, top.high, bottom.low, bottom.high };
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

Draw drawPair(Operation op, QStringView topRange, QStringView bottomRange, vb::Random &random, int redraws)
{
    const double topWhole = std::floor(vb::readStrict(topRange).value_or(0));
    const double bottomWhole = std::floor(vb::readStrict(bottomRange).value_or(0));
    const bool ordered = keepsLargerOnTop(op, topRange, bottomRange);
    const auto cardOf = [op, ordered](std::int16_t top, std::int16_t bottom) {
        Card card { vb::numberText(top), vb::numberText(bottom), top, bottom, std::nullopt };
        if (op != Operation::Multiplication || !ordered)
            card.answer = answerOf(op, top, bottom);
        return Draw { card, Problem::NoCard };
    };

    for (int draws = 0; draws < redraws || !ordered; ++draws) {
        const auto top = rangeDraw(random.next(), topWhole);
        const auto bottom = rangeDraw(random.next(), bottomWhole);
        if (!top || !bottom)
            return { std::nullopt, Problem::NoCard };
        if (!ordered || *top >= *bottom)
            return cardOf(*top, *bottom);
    }
    // Few pairs have the larger number on top: one is drawn directly from them.
    const auto pair = drawOrderedPair(topWhole, bottomWhole, random);
    if (!pair)
        return { std::nullopt, Problem::NoCard };
    return cardOf(pair->first, pair->second);
}

namespace {

// What a top and a bottom digit tail give: a card, nothing (draw both again), or a bottom number above
// 12, which starts a new attempt.
struct DivisionTry
{
    std::optional<Card> card;
    bool newAttempt = false;
};

DivisionTry divisionCardOf(double top, double bottom)
{
    constexpr double largestDivisor = 12;
    if (top < bottom || top == 1 || top == 2)
        return {};
    const auto dividend = vb::toInt32(top);
    const auto divisor = vb::toInt32(bottom);
    // A bottom number that rounds to 0 divides nothing: draw again, as for a remainder.
    if (!dividend || !divisor || *divisor == 0 || *dividend % *divisor != 0)
        return {};
    const auto bottomNumber = vb::toInt16(bottom);
    const auto topNumber = vb::toInt16(top);
    if (!bottomNumber || !topNumber)
        return {};
    if (*bottomNumber > largestDivisor)
        return { std::nullopt, true };
    return { Card { vb::numberText(top), vb::numberText(bottom), *topNumber, *bottomNumber, std::nullopt } };
}

// A tail length as the digit tails take it: no tail is longer than the longest text of a fraction.
int tailLength(qsizetype length) { return int(std::min<qsizetype>(length, 1000)); }

} // namespace

Draw drawDivision(QStringView topRange, QStringView bottomRange, vb::Random &random,
    const std::function<std::uint64_t()> &seed, int draws)
{
    const qsizetype topLength = topRange.size();
    const qsizetype bottomLength = bottomRange.size();
    const double topLimit = vb::readLenient(topRange);
    const double bottomLimit = vb::readLenient(bottomRange);

    int drawn = 0;
    const auto drawBelow = [&](qsizetype length, double limit) -> std::optional<double> {
        while (drawn < draws) {
            ++drawn;
            const double value = digitTail(random.next(), length);
            if (value <= limit)
                return value;
        }
        return std::nullopt;
    };

    while (drawn < draws) {
        random.reseed(seed()); // a new attempt
        for (;;) {
            const auto top = drawBelow(topLength, topLimit);
            const auto bottom = top ? drawBelow(bottomLength, bottomLimit) : std::nullopt;
            if (!bottom)
                break;
            DivisionTry tried = divisionCardOf(*top, *bottom);
            if (tried.card)
                return { tried.card, Problem::NoCard };
            if (tried.newAttempt)
                break;
        }
    }

    // Few pairs of fractions make a card from these ranges: one more attempt, drawn directly from them
    // (for ranges checkRanges lets through: a top range of 3 or more, a bottom range of 1 or more).
    if (topLimit < 3 || bottomLimit < 1)
        return { std::nullopt, Problem::NoCard };
    random.reseed(seed());
    const auto pair = digittails::drawDivisionPair(
        tailLength(topLength), topLimit, tailLength(bottomLength), bottomLimit, random);
    if (pair && pair->top <= topLimit && pair->bottom <= bottomLimit) {
        if (auto card = divisionCardOf(pair->top, pair->bottom).card)
            return { card, Problem::NoCard };
    }
    return { std::nullopt, Problem::NoCard };
}

std::optional<double> exactAnswerOf(Operation op, std::int16_t top, std::int16_t bottom)
{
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
        return std::nearbyint(a / b); // halves to even
    }
    return std::nullopt;
}

std::optional<std::int16_t> answerOf(Operation op, std::int16_t top, std::int16_t bottom)
{
    const auto exact = exactAnswerOf(op, top, bottom);
    return exact ? vb::toInt16(*exact) : std::nullopt;
}

} // namespace cards
