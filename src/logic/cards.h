#pragma once

#include "logic/vbrandom.h"

#include <QString>
#include <QStringView>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

// How cards are drawn: no widgets here, only the range texts and the random generator.
namespace cards {

/// The operations a card can ask for, in the order of the drill window's option buttons.
enum class Operation { Addition, Subtraction, Multiplication, Division };

/// How many operations there are: every table indexed by an operation has this many rows. Division stays
/// last.
inline constexpr std::size_t operationCount = static_cast<std::size_t>(Operation::Division) + 1;

/// The numbers a range draw can give for the whole range `range` (already floored): 0 to range - 1 for a
/// range of 1 or more, range to 0 for a negative one, and 0 for 0.
struct Span
{
    double low = 0;
    double high = 0;
};

Span spanOf(double range);

/// A range draw: the 16-bit rounding of floor(range * r), r in [0, 1). Empty when it does not fit.
std::optional<std::int16_t> rangeDraw(float r, double range);

/// A digit-tail draw of `length`: the absolute value of the last `length` characters of the fraction's text
/// read leniently (0.7055475 with length 2 gives 75; the whole text when it is shorter; 0 for length 0).
double digitTail(float r, qsizetype length);

/// The same, from the fraction's text (vb::Random::fractionText).
double digitTail(QStringView fractionText, qsizetype length);

/// Why no card can be drawn from the range boxes; each has a message for the child's parent.
enum class Problem {
    TopNotANumber,
    BottomNotANumber,
    TopTooLarge,
    BottomTooLarge,
    AnswerTooLarge,
    AnswerTooSmall,
    NoOrderedCard,
    NoDivisionCard,
    NoCard,
};

/// The caption and text of the message box that tells what to change.
QString problemCaption();
QString problemText(Problem problem);

/// Draws of a card with the larger number on top before it is drawn directly from the pairs that qualify.
constexpr int redrawsBeforeDirect = 64;

/// Digit-tail draws spent on a division card before it is drawn directly from the pairs that make one.
constexpr int divisionDrawsBeforeDirect = 5'000;

/// A drawn card: the texts of the two number boxes and the numbers read back from them.
struct Card
{
    QString topText;
    QString bottomText;
    std::int16_t top = 0;
    std::int16_t bottom = 0;
    /// The answer when the draw sets it (addition, subtraction, multiplication with one drawing).
    std::optional<std::int16_t> answer;
};

struct Draw
{
    std::optional<Card> card;
    Problem problem = Problem::NoCard; // meaningful only without a card
};

/// Checks, before anything is drawn, that `op` can make cards from the range texts whose values fit
/// in 16 bits: range draws for addition, subtraction and multiplication (strict reading), digit-tail
/// draws for division (lenient reading). Empty when the ranges are fine.
std::optional<Problem> checkRanges(Operation op, QStringView topRange, QStringView bottomRange);

/// Draws an addition, subtraction or multiplication card: both numbers by range draws, repeated while
/// the top number is smaller when `op` keeps the larger on top. After `redraws` draws without one the
/// card is drawn directly from the pairs with the larger number on top, each with the chance redrawing
/// gives it, so a card always comes. Call checkRanges first.
Draw drawPair(Operation op, QStringView topRange, QStringView bottomRange, vb::Random &random,
    int redraws = redrawsBeforeDirect);

/// Draws a division card from digit-tail draws: the top number at most the top range and never 1 or 2,
/// the bottom number at most the bottom range and 12, dividing the top number. Every attempt starts with
/// `random` reseeded from `seed()`. After `draws` digit-tail draws without a card, one more attempt draws
/// it directly from the pairs of fractions that make one, each with the chance redrawing gives it; when
/// none does, there is no card (Problem::NoCard). Call checkRanges first.
Draw drawDivision(QStringView topRange, QStringView bottomRange, vb::Random &random,
    const std::function<std::uint64_t()> &seed, int draws = divisionDrawsBeforeDirect);

/// The answer of top op bottom as a whole number, whatever its size; division rounds the quotient,
/// halves to even. Empty when there is none (division by 0).
std::optional<double> exactAnswerOf(Operation op, std::int16_t top, std::int16_t bottom);

/// The answer of top op bottom as a 16-bit number: empty when there is none or it does not fit.
std::optional<std::int16_t> answerOf(Operation op, std::int16_t top, std::int16_t bottom);

} // namespace cards
