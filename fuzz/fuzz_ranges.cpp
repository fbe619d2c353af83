// Range texts for addition, subtraction and multiplication. When checkRanges lets two range texts
// through, every range draw from them fits in 16 bits and lies in its range (0 to T - 1, or T to 0 for a
// negative T), a card with the larger number on top can be drawn where the operation keeps it there (and
// is, drawn directly from the pairs that qualify), and every answer of a card that can come fits in 16
// bits. When it refuses them, the reason holds, an answer too large or too small named the way it leaves
// the 16 bits.
#include "fuzzsupport.h"
#include "logic/cards.h"
#include "logic/vbnumber.h"

#include <algorithm>
#include <vector>

namespace {

using cards::Operation;
using cards::Problem;

constexpr float smallestFraction = 1.0f / 16777216.0f;
constexpr float largestFraction = 1.0f - smallestFraction;

struct Range
{
    int low = 0, high = 0;
    int usualHigh = 0; // the highest number but for a fraction of exactly 0
};

// The numbers a range draw gives for the whole range `whole`, with their ends checked against the draw
// itself. A negative range gives 0 only for a fraction of exactly 0: once in 2^24 draws, so no card waits
// for it, but its answer must still fit when it comes.
Range drawnRange(int whole)
{
    const auto draw = [whole](float r) {
        const auto value = cards::rangeDraw(r, whole);
        FUZZ_CHECK(value, QStringLiteral("rangeDraw(%1, %2) is empty").arg(double(r)).arg(whole));
        return int(*value);
    };
    FUZZ_CHECK(draw(0) == 0, QStringLiteral("rangeDraw(0, %1) is not 0").arg(whole));
    if (whole >= 1) {
        FUZZ_CHECK(draw(largestFraction) == whole - 1,
            QStringLiteral("the largest fraction does not draw %1 - 1").arg(whole));
        return { 0, whole - 1, whole - 1 };
    }
    if (whole < 0) {
        FUZZ_CHECK(draw(largestFraction) == whole,
            QStringLiteral("the largest fraction does not draw %1").arg(whole));
        FUZZ_CHECK(draw(smallestFraction) == -1,
            QStringLiteral("the smallest fraction does not draw -1 from %1").arg(whole));
        return { whole, 0, -1 };
    }
    return { 0, 0, 0 };
}

// The exact answer in 32 bits, or for division the quotient rounded with halves to even.
long exactAnswer(Operation op, long top, long bottom)
{
    switch (op) {
    case Operation::Addition:
        return top + bottom;
    case Operation::Subtraction:
        return top - bottom;
    case Operation::Multiplication:
        return top * bottom;
    case Operation::Division:
        break;
    }
    if (bottom < 0) {
        top = -top;
        bottom = -bottom;
    }
    long quotient = top / bottom, remainder = top % bottom;
    if (remainder < 0) {
        --quotient;
        remainder += bottom;
    }
    if (2 * remainder > bottom || (2 * remainder == bottom && quotient % 2 != 0))
        ++quotient;
    return quotient;
}

bool fits(long value) { return value >= -32768 && value <= 32767; }

// answerOf against the exact answer: present exactly when it fits.
void checkAnswer(Operation op, int top, int bottom)
{
    const auto answer = cards::answerOf(op, std::int16_t(top), std::int16_t(bottom));
    if (op == Operation::Division && bottom == 0) {
        FUZZ_CHECK(!answer, QStringLiteral("answerOf gives a quotient for %1 / 0").arg(top));
        return;
    }
    const long exact = exactAnswer(op, top, bottom);
    FUZZ_CHECK(fits(exact) ? answer && *answer == exact : !answer,
        QStringLiteral("answerOf(%1, %2, %3) = %4, exactly %5")
            .arg(int(op))
            .arg(top)
            .arg(bottom)
            .arg(answer ? QString::number(*answer) : QStringLiteral("empty"))
            .arg(exact));
}

void checkRanges(Operation op, QStringView topText, QStringView bottomText, std::uint16_t pickTop,
    std::uint16_t pickBottom)
{
    const auto problem = cards::checkRanges(op, topText, bottomText);
    const auto context = [&](const char *what) {
        return QStringLiteral("op %1, ranges %2 and %3: %4")
            .arg(int(op))
            .arg(fuzz::quoted(topText), fuzz::quoted(bottomText), QString::fromLatin1(what));
    };
    const auto topValue = vb::readStrict(topText);
    const auto bottomValue = vb::readStrict(bottomText);
    if (problem == Problem::TopNotANumber) {
        FUZZ_CHECK(!topValue, context("a top range that reads as a number is refused"));
        return;
    }
    FUZZ_CHECK(topValue, context("a top range that is no number is let through"));
    if (problem == Problem::BottomNotANumber) {
        FUZZ_CHECK(!bottomValue, context("a bottom range that reads as a number is refused"));
        return;
    }
    FUZZ_CHECK(bottomValue, context("a bottom range that is no number is let through"));
    const double topWhole = std::floor(*topValue), bottomWhole = std::floor(*bottomValue);
    const bool topFits = topWhole >= -32768 && topWhole <= 32767;
    const bool bottomFits = bottomWhole >= -32768 && bottomWhole <= 32767;
    if (problem == Problem::TopTooLarge) {
        FUZZ_CHECK(!topFits, context("a 16-bit top range is refused as too large"));
        return;
    }
    FUZZ_CHECK(topFits, context("a top range beyond 16 bits is let through"));
    if (problem == Problem::BottomTooLarge) {
        FUZZ_CHECK(!bottomFits, context("a 16-bit bottom range is refused as too large"));
        return;
    }
    FUZZ_CHECK(bottomFits, context("a bottom range beyond 16 bits is let through"));

    const Range top = drawnRange(int(topWhole));
    const Range bottom = drawnRange(int(bottomWhole));
    const bool ordered = op != Operation::Multiplication
        || (vb::readLenient(topText) > 10 && vb::readLenient(bottomText) > 10);
    const auto canCome = [&](int t, int b) {
        return t >= top.low && t <= top.high && b >= bottom.low && b <= bottom.high && (!ordered || t >= b);
    };

    // The extreme answers lie at the corners of the cards that can come: both ranges' ends, and where the
    // two numbers are equal, at those ends too. A card that needs a fraction of 0 counts for the answers
    // but not as a card that can be drawn.
    const int ends[] = { top.low, top.high, top.usualHigh, bottom.low, bottom.high, bottom.usualHigh, 0 };
    bool anyCard = false, anyAbove = false, anyBelow = false;
    for (const int t : ends) {
        for (const int b : ends) {
            if (!canCome(t, b))
                continue;
            anyCard = anyCard || (t <= top.usualHigh && b <= bottom.usualHigh);
            checkAnswer(op, t, b);
            anyAbove = anyAbove || exactAnswer(op, t, b) > 32767;
            anyBelow = anyBelow || exactAnswer(op, t, b) < -32768;
        }
    }
    const bool allFit = !anyAbove && !anyBelow;
    if (problem == Problem::NoOrderedCard) {
        FUZZ_CHECK(!anyCard, context("refused as having no card with the larger on top, yet one can come"));
        return;
    }
    FUZZ_CHECK(anyCard, context("let through, yet no card can come"));
    if (problem == Problem::AnswerTooLarge) {
        FUZZ_CHECK(anyAbove, context("refused for an answer above 32767, yet none is"));
        return;
    }
    if (problem == Problem::AnswerTooSmall) {
        FUZZ_CHECK(anyBelow && !anyAbove, context("refused for an answer below -32768, yet none is"));
        return;
    }
    FUZZ_CHECK(!problem, context("refused for another reason"));
    FUZZ_CHECK(allFit, context("let through, yet an answer does not fit in 16 bits"));

    // A card always comes, drawn directly from the pairs that qualify when redrawing is not tried at all.
    vb::Random random(std::uint64_t(pickTop) << 16 | pickBottom);
    const auto draw = cards::drawPair(op, topText, bottomText, random, 0);
    FUZZ_CHECK(draw.card, context("let through, yet drawn directly no card comes"));
    FUZZ_CHECK(
        canCome(draw.card->top, draw.card->bottom), context("drawn directly, a card that cannot come"));

    // One card anywhere in the ranges, as the fuzzer picks it.
    const int t = top.low + pickTop % (top.high - top.low + 1);
    const int b = bottom.low + pickBottom % (bottom.high - bottom.low + 1);
    if (canCome(t, b)) {
        checkAnswer(op, t, b);
        FUZZ_CHECK(fits(exactAnswer(op, t, b)), context("let through, yet a card's answer does not fit"));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Operation, two picks, then the two range texts in Latin-1 separated by ';'.
    if (size < 5)
        return 0;
    const auto op = static_cast<Operation>(data[0] % 3); // division reads its ranges another way
    const std::uint16_t pickTop = std::uint16_t(data[1] | data[2] << 8);
    const std::uint16_t pickBottom = std::uint16_t(data[3] | data[4] << 8);
    const QString texts = QString::fromLatin1(reinterpret_cast<const char *>(data + 5), qsizetype(size - 5));
    const qsizetype split = texts.indexOf(u';');
    const QStringView topText = QStringView(texts).left(split < 0 ? texts.size() : split);
    const QStringView bottomText = split < 0 ? QStringView() : QStringView(texts).mid(split + 1);
    checkRanges(op, topText, bottomText, pickTop, pickBottom);

    // Any pair of 16-bit numbers gets its exact answer, or none when that does not fit.
    for (const Operation each :
        { Operation::Addition, Operation::Subtraction, Operation::Multiplication, Operation::Division })
        checkAnswer(each, std::int16_t(pickTop), std::int16_t(pickBottom));
    return 0;
}
