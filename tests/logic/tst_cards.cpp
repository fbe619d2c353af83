// The card rules: range draws, digit-tail draws, the checks on the range boxes and the answers.
#include "logic/cards.h"
#include "logic/digittails.h"
#include "logic/vbnumber.h"

#include <QSet>
#include <QTest>

#include <cmath>
#include <map>
#include <set>

using cards::Operation;
using cards::Problem;
using MaybeProblem = std::optional<Problem>;
using MaybeInt16 = std::optional<std::int16_t>;
using Pair = std::pair<int, int>;

Q_DECLARE_METATYPE(Operation)
Q_DECLARE_METATYPE(MaybeProblem)
Q_DECLARE_METATYPE(MaybeInt16)

namespace {

constexpr float largestBelowOne = 0.99999994f;

QString describe(MaybeProblem problem)
{
    if (!problem)
        return QStringLiteral("fine");
    switch (*problem) {
    case Problem::TopNotANumber:
        return QStringLiteral("TopNotANumber");
    case Problem::BottomNotANumber:
        return QStringLiteral("BottomNotANumber");
    case Problem::TopTooLarge:
        return QStringLiteral("TopTooLarge");
    case Problem::BottomTooLarge:
        return QStringLiteral("BottomTooLarge");
    case Problem::AnswerTooLarge:
        return QStringLiteral("AnswerTooLarge");
    case Problem::AnswerTooSmall:
        return QStringLiteral("AnswerTooSmall");
    case Problem::NoOrderedCard:
        return QStringLiteral("NoOrderedCard");
    case Problem::NoDivisionCard:
        return QStringLiteral("NoDivisionCard");
    case Problem::NoCard:
        return QStringLiteral("NoCard");
    }
    return QStringLiteral("?");
}

// Seeds for the division draws: 1, 2, 3, ... and how many were asked for.
struct SeedCounter
{
    std::uint64_t next = 1;
    int asked = 0;
    std::uint64_t last = 0;

    std::function<std::uint64_t()> function()
    {
        return [this] {
            ++asked;
            last = next++;
            return last;
        };
    }
};

// Every pair (top, bottom) that `count` draws give, checking the texts against the numbers as it goes.
std::set<Pair> pairsDrawn(
    Operation op, const QString &top, const QString &bottom, int count, std::uint64_t seed)
{
    vb::Random random(seed);
    std::set<Pair> pairs;
    for (int i = 0; i < count; ++i) {
        const auto card = cards::drawPair(op, top, bottom, random).card;
        if (!card) {
            QTest::qFail("no card drawn", __FILE__, __LINE__);
            return pairs;
        }
        if (card->topText != vb::numberText(card->top) || card->bottomText != vb::numberText(card->bottom)) {
            QTest::qFail(qPrintable(card->topText + u' ' + card->bottomText), __FILE__, __LINE__);
            return pairs;
        }
        pairs.insert({ card->top, card->bottom });
    }
    return pairs;
}

std::set<Pair> divisionsDrawn(const QString &top, const QString &bottom, int count, SeedCounter &seeds)
{
    vb::Random random(0);
    const auto seed = seeds.function();
    std::set<Pair> pairs;
    for (int i = 0; i < count; ++i) {
        const auto card = cards::drawDivision(top, bottom, random, seed).card;
        if (!card) {
            QTest::qFail("no division card drawn", __FILE__, __LINE__);
            return pairs;
        }
        if (card->topText != vb::numberText(card->top) || card->bottomText != vb::numberText(card->bottom)
            || card->answer) {
            QTest::qFail(qPrintable(card->topText + u'/' + card->bottomText), __FILE__, __LINE__);
            return pairs;
        }
        pairs.insert({ card->top, card->bottom });
    }
    return pairs;
}

// The tails of every fraction's own text, read as a digit-tail draw reads them, for lengths 1 to 4: how
// many read as each whole number up to 32767, and how many as a fraction above 0.5 (which rounds to 1
// as a card's number). Counted once, in one pass over the 2^24 texts.
struct TextTails
{
    static constexpr int longest = 4;
    std::array<std::vector<std::uint32_t>, longest + 1> whole;
    std::array<std::uint64_t, longest + 1> aboveHalf {};
};

const TextTails &tailsOfEveryText()
{
    static const TextTails tails = [] {
        TextTails counted;
        for (auto &counts : counted.whole)
            counts.assign(32768, 0);
        // The tails depend on a text's last four characters (digits and the point) alone: each ending is
        // read once, by the digit-tail draw itself, and its readings kept.
        constexpr int symbols = 11, endings = symbols * symbols * symbols * symbols;
        std::vector<std::array<double, TextTails::longest + 1>> readings(std::size_t(5 * endings));
        std::vector<bool> known(readings.size(), false);
        for (std::uint32_t k = 1; k < (1u << 24); ++k) {
            const QString text = vb::Random::fractionText(float(k) / 16777216.0f);
            const QStringView ending = QStringView(text).right(TextTails::longest);
            std::size_t key = std::size_t(ending.size());
            for (const QChar c : ending)
                key = key * symbols + (c == u'.' ? 10 : std::size_t(c.unicode() - u'0'));
            if (!known[key]) {
                for (int length = 1; length <= TextTails::longest; ++length)
                    readings[key][std::size_t(length)] = cards::digitTail(ending, length);
                known[key] = true;
            }
            for (int length = 1; length <= TextTails::longest; ++length) {
                const double value = readings[key][std::size_t(length)];
                if (value != std::floor(value)) {
                    if (value > 0.5)
                        ++counted.aboveHalf[std::size_t(length)];
                } else if (value >= 1 && value <= 32767) {
                    ++counted.whole[std::size_t(length)][std::size_t(value)];
                }
            }
        }
        return counted;
    }();
    return tails;
}

QString show(const std::set<Pair> &pairs)
{
    QStringList list;
    for (const auto &[top, bottom] : pairs)
        list << QStringLiteral("%1,%2").arg(top).arg(bottom);
    return list.join(u' ');
}

} // namespace

class TestCards : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rangeDraw_data();
    void rangeDraw();
    void rangeDrawStaysInItsSpan_data();
    void rangeDrawStaysInItsSpan();
    void digitTail_data();
    void digitTail();
    void checkRanges_data();
    void checkRanges();
    void problemTextsSayWhatToChange();
    void drawPairTakesTopThenBottom();
    void additionAtTenTenGivesEveryOrderedCard();
    void subtractionNeverNegative();
    void multiplicationAtTenTenComesInBothOrders();
    void multiplicationAboveTenKeepsLargerOnTop();
    void multiplicationElevenTenIsOneDrawing();
    void decimalRangeFloorsButCountsAboveTen();
    void divisionAtTenTenGivesTheTwentyCards();
    void divisionAtTwelveTwelve();
    void divisionAtHundredReseedsEachAttempt();
    void divisionGivesUpWhenNoCardCanCome_data();
    void divisionGivesUpWhenNoCardCanCome();
    void rangesWithFewCardsAlwaysGiveOne_data();
    void rangesWithFewCardsAlwaysGiveOne();
    void directOrderedDrawGivesEachPairItsChance_data();
    void directOrderedDrawGivesEachPairItsChance();
    void fractionsAreWrittenAsTheirText();
    void digitTailCountsMatchEveryFraction();
    void directDrawCountsTheTailsOfEveryText_data();
    void directDrawCountsTheTailsOfEveryText();
    void directDivisionDrawMatchesRedrawing();
    void directDivisionDrawGivesEachKindItsChance_data();
    void directDivisionDrawGivesEachKindItsChance();
    void answerOf_data();
    void answerOf();
};

void TestCards::rangeDraw_data()
{
    QTest::addColumn<float>("r");
    QTest::addColumn<double>("range");
    QTest::addColumn<MaybeInt16>("number");
    QTest::addRow("r 0 gives 0") << 0.0f << 10.0 << MaybeInt16(0);
    QTest::addRow("largest r below 1 gives 9 of 10") << largestBelowOne << 10.0 << MaybeInt16(9);
    QTest::addRow("half of 10") << 0.5f << 10.0 << MaybeInt16(5);
    QTest::addRow("float tenth of 10 floors to 1") << 0.1f << 10.0 << MaybeInt16(1);
    QTest::addRow("range 1 always 0") << largestBelowOne << 1.0 << MaybeInt16(0);
    QTest::addRow("range 0 always 0") << 0.7f << 0.0 << MaybeInt16(0);
    QTest::addRow("negative range floors down") << 0.25f << -10.0 << MaybeInt16(-3);
    QTest::addRow("negative range, tiny r") << 5.9604645e-08f << -10.0 << MaybeInt16(-1);
    QTest::addRow("highest 16-bit range") << largestBelowOne << 32767.0 << MaybeInt16(32766);
    QTest::addRow("range 32768 still fits") << largestBelowOne << 32768.0 << MaybeInt16(32767);
    QTest::addRow("beyond 16 bits") << largestBelowOne << 40000.0 << MaybeInt16();
    QTest::addRow("beyond 16 bits negative") << 0.5f << -65538.0 << MaybeInt16();
}

void TestCards::rangeDraw()
{
    QFETCH(float, r);
    QFETCH(double, range);
    QFETCH(MaybeInt16, number);
    QCOMPARE(cards::rangeDraw(r, range), number);
}

void TestCards::rangeDrawStaysInItsSpan_data()
{
    QTest::addColumn<double>("range");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addRow("10 gives 0 to 9") << 10.0 << 0.0 << 9.0;
    QTest::addRow("1 gives 0") << 1.0 << 0.0 << 0.0;
    QTest::addRow("0 gives 0") << 0.0 << 0.0 << 0.0;
    QTest::addRow("-5 gives -5 to 0") << -5.0 << -5.0 << 0.0;
    QTest::addRow("32767 gives 0 to 32766") << 32767.0 << 0.0 << 32766.0;
}

void TestCards::rangeDrawStaysInItsSpan()
{
    QFETCH(double, range);
    QFETCH(double, low);
    QFETCH(double, high);
    const cards::Span span = cards::spanOf(range);
    QCOMPARE(span.low, low);
    QCOMPARE(span.high, high);

    // Every draw lies in the span, and its lowest and highest numbers come.
    vb::Random random(11);
    double seenLow = high, seenHigh = low;
    for (int i = 0; i < 200000; ++i) {
        const auto number = cards::rangeDraw(random.next(), range);
        QVERIFY(number);
        QVERIFY2(*number >= low && *number <= high, qPrintable(QString::number(*number)));
        seenLow = std::min<double>(seenLow, *number);
        seenHigh = std::max<double>(seenHigh, *number);
    }
    for (float r : { 0.0f, largestBelowOne }) {
        seenLow = std::min<double>(seenLow, *cards::rangeDraw(r, range));
        seenHigh = std::max<double>(seenHigh, *cards::rangeDraw(r, range));
    }
    QCOMPARE(seenLow, low);
    QCOMPARE(seenHigh, high);
}

void TestCards::digitTail_data()
{
    QTest::addColumn<float>("r");
    QTest::addColumn<int>("length");
    QTest::addColumn<double>("value");
    QTest::addRow("last two digits") << 0.7055475f << 2 << 75.0;
    QTest::addRow("last digit") << 0.7055475f << 1 << 5.0;
    QTest::addRow("length 0 reads nothing") << 0.7055475f << 0 << 0.0;
    QTest::addRow("negative length reads nothing") << 0.7055475f << -1 << 0.0;
    QTest::addRow("whole text") << 0.7055475f << 9 << 0.7055475;
    QTest::addRow("longer than the text") << 0.7055475f << 20 << 0.7055475;
    QTest::addRow("leading zero of the tail") << 0.0705547f << 7 << 705547.0;
    QTest::addRow("single decimal: point and digit") << 0.5f << 2 << 0.5;
    QTest::addRow("single decimal, three characters") << 0.5f << 3 << 0.5;
    QTest::addRow("a tiny fraction ends in its digits") << 5.9604645e-08f << 3 << 464.0;
}

void TestCards::digitTail()
{
    QFETCH(float, r);
    QFETCH(int, length);
    QFETCH(double, value);
    QCOMPARE(cards::digitTail(r, length), value);
}

void TestCards::checkRanges_data()
{
    QTest::addColumn<Operation>("op");
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("bottom");
    QTest::addColumn<MaybeProblem>("problem");
    // What the message must name, so the child's parent knows what to change.
    QTest::addColumn<QString>("mentions");
    const auto add = [](const char *name, Operation op, const char *top, const char *bottom,
                         MaybeProblem problem, const char *mentions = "") {
        QTest::newRow(name) << op << QString::fromUtf8(top) << QString::fromUtf8(bottom) << problem
                            << QString::fromUtf8(mentions);
    };
    const MaybeProblem fine;
    add("addition 10 and 10", Operation::Addition, "10", "10", fine);
    add("blanks around", Operation::Addition, " 10 ", "10 ", fine);
    add("decimal range", Operation::Subtraction, "10.7", "10", fine);
    add("empty top", Operation::Addition, "", "10", Problem::TopNotANumber, "Top Number Range");
    add("letters top", Operation::Addition, "abc", "10", Problem::TopNotANumber, "Top Number Range");
    add("number and letters top", Operation::Multiplication, "5abc", "10", Problem::TopNotANumber,
        "Top Number Range");
    add("empty bottom", Operation::Subtraction, "10", "", Problem::BottomNotANumber, "Bottom Number Range");
    add("blank inside bottom", Operation::Addition, "10", "1 0", Problem::BottomNotANumber,
        "Bottom Number Range");
    add("top above 32767", Operation::Addition, "32768", "10", Problem::TopTooLarge, "32767");
    add("top 32767.9 floors to 32767", Operation::Subtraction, "32767.9", "10", fine);
    add("top below -32768", Operation::Multiplication, "-40000", "10", Problem::TopTooLarge, "-32768");
    add("bottom above 32767", Operation::Subtraction, "10", "40000", Problem::BottomTooLarge, "32767");
    add("bottom below -32768", Operation::Addition, "10", "-32769", Problem::BottomTooLarge, "-32768");
    add("top overflows a double", Operation::Addition, "1e400", "10", Problem::TopNotANumber,
        "Top Number Range");
    add("product 999 x 999", Operation::Multiplication, "1000", "1000", Problem::AnswerTooLarge, "32767");
    add("product 181 x 181 fits", Operation::Multiplication, "182", "182", fine);
    add("product 182 x 182", Operation::Multiplication, "183", "183", Problem::AnswerTooLarge);
    add("negative product -200 x 199", Operation::Multiplication, "-200", "200", Problem::AnswerTooSmall,
        "smaller than -32768");
    add("negative product 199 x -200", Operation::Multiplication, "200", "-200", Problem::AnswerTooSmall,
        "-32768");
    add("product of two negatives", Operation::Multiplication, "-200", "-200", Problem::AnswerTooLarge,
        "larger than 32767");
    add("sum 32766 + 32766", Operation::Addition, "32767", "32767", Problem::AnswerTooLarge);
    add("sum 32766 + 0 fits", Operation::Addition, "32767", "1", fine);
    add("difference of large ranges fits", Operation::Subtraction, "32767", "32767", fine);
    add("difference 9 - -32768", Operation::Subtraction, "10", "-32768", Problem::AnswerTooLarge);
    add("negative sum -20000 + -20000", Operation::Addition, "-20000", "-20000", Problem::AnswerTooSmall,
        "smaller than -32768");
    add("negative sum -32768 + -32768", Operation::Addition, "-32768", "-32768", Problem::AnswerTooSmall);
    add("negative sum -16384 + -16384 fits", Operation::Addition, "-16384", "-16384", fine);
    add("negative ranges can be ordered", Operation::Addition, "-10", "-10", fine);
    // A negative top range gives -1 and below (0 only for a fraction of exactly 0), so no top number
    // reaches a bottom number of 0 or more.
    add("negative top, positive bottom", Operation::Addition, "-10", "10", Problem::NoOrderedCard, "ranges");
    add("negative top, bottom 0", Operation::Subtraction, "-1", "0", Problem::NoOrderedCard, "ranges");
    add("multiplication needs no order", Operation::Multiplication, "-10", "10", fine);
    // Found by fuzzing: multiplication keeps the larger number on top when both ranges exceed 10, so the
    // bottom number never passes the top one, and the largest answer is bounded by both ranges' ends, not
    // by their product.
    add("ordered product: bottom range far above the top one, at most 32 x 32", Operation::Multiplication,
        "33", "2331", fine);
    add("ordered product: top range far above the bottom one, 2330 x 32", Operation::Multiplication, "2331",
        "33", Problem::AnswerTooLarge);
    add("division 10 and 10", Operation::Division, "10", "10", fine);
    add("division reads leniently", Operation::Division, "10abc", " 10", fine);
    add("division top 3", Operation::Division, "3", "1", fine);
    add("division top below 3", Operation::Division, "2", "10", Problem::NoDivisionCard, "3");
    add("division top letters", Operation::Division, "abc", "10", Problem::NoDivisionCard, "3");
    add("division bottom 0", Operation::Division, "10", "0", Problem::NoDivisionCard, "1");
    add("division bottom below 1", Operation::Division, "10", "0.9", Problem::NoDivisionCard, "1");
    add("division empty bottom", Operation::Division, "10", "", Problem::NoDivisionCard,
        "Bottom Number Range");
    add("division top above 32767", Operation::Division, "40000", "10", Problem::TopTooLarge, "32767");
    add("division bottom above 32767", Operation::Division, "10", "1e9", Problem::BottomTooLarge, "32767");
}

void TestCards::checkRanges()
{
    QFETCH(Operation, op);
    QFETCH(QString, top);
    QFETCH(QString, bottom);
    QFETCH(MaybeProblem, problem);
    QFETCH(QString, mentions);
    const MaybeProblem found = cards::checkRanges(op, top, bottom);
    QCOMPARE(describe(found), describe(problem));
    if (found && !mentions.isEmpty())
        QVERIFY2(cards::problemText(*found).contains(mentions), qPrintable(cards::problemText(*found)));
}

void TestCards::problemTextsSayWhatToChange()
{
    QCOMPARE(cards::problemCaption(), QStringLiteral("Zorbly Math Flashcards 1.0"));
    QSet<QString> texts;
    for (Problem problem : { Problem::TopNotANumber, Problem::BottomNotANumber, Problem::TopTooLarge,
             Problem::BottomTooLarge, Problem::AnswerTooLarge, Problem::AnswerTooSmall,
             Problem::NoOrderedCard, Problem::NoDivisionCard, Problem::NoCard })
        texts.insert(cards::problemText(problem));
    QCOMPARE(texts.size(), 9);
    QVERIFY(!texts.contains(QString()));
}

void TestCards::drawPairTakesTopThenBottom()
{
    // The top number comes from the first fraction and the top range, the bottom one from the second.
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        vb::Random fractions(seed);
        const float first = fractions.next();
        const float second = fractions.next();
        vb::Random random(seed);
        const auto card = cards::drawPair(Operation::Multiplication, u"10", u"1000", random).card;
        QVERIFY(card);
        QCOMPARE(card->top, *cards::rangeDraw(first, 10));
        QCOMPARE(card->bottom, *cards::rangeDraw(second, 1000));
        QCOMPARE(card->answer, MaybeInt16(std::int16_t(card->top * card->bottom)));
    }
}

void TestCards::additionAtTenTenGivesEveryOrderedCard()
{
    std::set<Pair> expected;
    for (int top = 0; top <= 9; ++top)
        for (int bottom = 0; bottom <= top; ++bottom)
            expected.insert({ top, bottom });
    QCOMPARE(show(pairsDrawn(Operation::Addition, QStringLiteral("10"), QStringLiteral("10"), 20000, 3)),
        show(expected));

    vb::Random random(4);
    for (int i = 0; i < 1000; ++i) {
        const auto card = cards::drawPair(Operation::Addition, u"10", u"10", random).card;
        QVERIFY(card);
        QCOMPARE(card->answer, MaybeInt16(std::int16_t(card->top + card->bottom)));
    }
}

void TestCards::subtractionNeverNegative()
{
    vb::Random random(5);
    for (int i = 0; i < 20000; ++i) {
        const auto card = cards::drawPair(Operation::Subtraction, u"100", u"100", random).card;
        QVERIFY(card);
        QVERIFY(card->top >= card->bottom);
        QCOMPARE(card->answer, MaybeInt16(std::int16_t(card->top - card->bottom)));
    }
    // A top range of 1 only ever gives 0, so every card is 0 - 0.
    QCOMPARE(show(pairsDrawn(Operation::Subtraction, QStringLiteral("1"), QStringLiteral("10"), 500, 6)),
        QStringLiteral("0,0"));
}

void TestCards::multiplicationAtTenTenComesInBothOrders()
{
    const auto pairs
        = pairsDrawn(Operation::Multiplication, QStringLiteral("10"), QStringLiteral("10"), 20000, 7);
    QCOMPARE(pairs.size(), std::size_t(100));
    QVERIFY(pairs.count({ 3, 7 }) && pairs.count({ 7, 3 }));

    vb::Random random(8);
    for (int i = 0; i < 1000; ++i) {
        const auto card = cards::drawPair(Operation::Multiplication, u"10", u"10", random).card;
        QVERIFY(card);
        QCOMPARE(card->answer, MaybeInt16(std::int16_t(card->top * card->bottom)));
    }
}

void TestCards::multiplicationAboveTenKeepsLargerOnTop()
{
    // Both ranges above 10: the larger number on top, and the answer is left for Condition.
    vb::Random random(9);
    std::set<int> numbers;
    for (int i = 0; i < 20000; ++i) {
        const auto card = cards::drawPair(Operation::Multiplication, u"11", u"11", random).card;
        QVERIFY(card);
        QVERIFY2(card->top >= card->bottom, qPrintable(card->topText + u'x' + card->bottomText));
        QVERIFY(!card->answer);
        numbers.insert(card->top);
        numbers.insert(card->bottom);
    }
    QCOMPARE(numbers.size(), std::size_t(11));
    QCOMPARE(*numbers.rbegin(), 10);
}

void TestCards::multiplicationElevenTenIsOneDrawing()
{
    // The bottom range is not above 10, so the numbers come as drawn and the answer is set.
    const auto pairs
        = pairsDrawn(Operation::Multiplication, QStringLiteral("11"), QStringLiteral("10"), 20000, 10);
    QCOMPARE(pairs.size(), std::size_t(110));
    vb::Random random(12);
    const auto card = cards::drawPair(Operation::Multiplication, u"11", u"10", random).card;
    QVERIFY(card && card->answer);
}

void TestCards::decimalRangeFloorsButCountsAboveTen()
{
    // 10.7 floors to 10 for the draw (0 to 9), yet counts as above 10 for keeping the larger on top.
    vb::Random random(13);
    std::set<int> numbers;
    for (int i = 0; i < 20000; ++i) {
        const auto card = cards::drawPair(Operation::Multiplication, u"10.7", u"10.7", random).card;
        QVERIFY(card);
        QVERIFY(card->top >= card->bottom);
        QVERIFY(!card->answer);
        numbers.insert(card->top);
        numbers.insert(card->bottom);
    }
    QCOMPARE(numbers.size(), std::size_t(10));
    QCOMPARE(*numbers.rbegin(), 9);
}

void TestCards::divisionAtTenTenGivesTheTwentyCards()
{
    const std::set<Pair> twenty { { 3, 1 }, { 3, 3 }, { 4, 1 }, { 4, 2 }, { 4, 4 }, { 5, 1 }, { 5, 5 },
        { 6, 1 }, { 6, 2 }, { 6, 3 }, { 6, 6 }, { 7, 1 }, { 7, 7 }, { 8, 1 }, { 8, 2 }, { 8, 4 }, { 8, 8 },
        { 9, 1 }, { 9, 3 }, { 9, 9 } };
    SeedCounter seeds;
    QCOMPARE(show(divisionsDrawn(QStringLiteral("10"), QStringLiteral("10"), 4000, seeds)), show(twenty));
}

void TestCards::divisionAtTwelveTwelve()
{
    SeedCounter seeds;
    const auto pairs = divisionsDrawn(QStringLiteral("12"), QStringLiteral("12"), 4000, seeds);
    std::set<int> tops;
    for (const auto &[top, bottom] : pairs) {
        tops.insert(top);
        QVERIFY2(top >= 3 && top <= 12 && bottom >= 1 && bottom <= top && top % bottom == 0,
            qPrintable(show(pairs)));
    }
    QVERIFY2(tops.count(11) && tops.count(12), qPrintable(show(pairs)));
    QVERIFY2(!tops.count(10), qPrintable(show(pairs)));
    QVERIFY(pairs.count({ 12, 12 }) && pairs.count({ 12, 6 }) && pairs.count({ 11, 11 }));
}

void TestCards::divisionAtHundredReseedsEachAttempt()
{
    // Draws of three digits: bottom numbers above 12 start a new attempt with a new seed.
    SeedCounter seeds;
    constexpr int count = 300;
    const auto pairs = divisionsDrawn(QStringLiteral("100"), QStringLiteral("100"), count, seeds);
    for (const auto &[top, bottom] : pairs)
        QVERIFY2(top >= 3 && top <= 100 && bottom >= 1 && bottom <= 12 && bottom <= top && top % bottom == 0,
            qPrintable(show(pairs)));
    QVERIFY2(seeds.asked > count + count / 10, qPrintable(QString::number(seeds.asked)));
    QVERIFY(pairs.size() > 50);

    // A card comes wholly from the attempt that gave it: drawn again from its seed alone, it is the same.
    vb::Random random(0);
    SeedCounter replaySeeds;
    const auto card = cards::drawDivision(u"100", u"100", random, replaySeeds.function()).card;
    QVERIFY(card);
    const std::uint64_t lastSeed = replaySeeds.last;
    vb::Random fresh(123);
    int replayAsked = 0;
    const auto again = cards::drawDivision(u"100", u"100", fresh, [&] {
        ++replayAsked;
        return lastSeed;
    }).card;
    QVERIFY(again);
    QCOMPARE(replayAsked, 1);
    QCOMPARE(again->topText, card->topText);
    QCOMPARE(again->bottomText, card->bottomText);
}

void TestCards::divisionGivesUpWhenNoCardCanCome_data()
{
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("bottom");
    QTest::addColumn<bool>("mayCome"); // a card of 1 / 1 from rounded fractions
    // Length 0: every bottom number reads 0 and divides nothing.
    QTest::addRow("empty bottom box") << QStringLiteral("10") << QString() << false;
    // Tails of three characters at most 0.9 are fractions with one decimal, which round to 0 or 1.
    QTest::addRow("bottom below 1") << QStringLiteral("10") << QStringLiteral("0.9") << true;
    // Ranges checkRanges lets through, yet no pair of fractions makes a card: tails of seven characters at
    // most 9 are fractions below 1, and one-character bottom tails are whole numbers.
    QTest::addRow("blanks before 9 over 1") << QStringLiteral("      9") << QStringLiteral("1") << false;
}

void TestCards::divisionGivesUpWhenNoCardCanCome()
{
    QFETCH(QString, top);
    QFETCH(QString, bottom);
    QFETCH(bool, mayCome);
    vb::Random random(0);
    SeedCounter seeds;
    const cards::Draw draw = cards::drawDivision(top, bottom, random, seeds.function());
    if (draw.card) {
        // The one way through is a fraction such as 0.7 whose rounding makes a card of 1 / 1.
        QVERIFY2(mayCome, qPrintable(draw.card->topText + u'/' + draw.card->bottomText));
        QVERIFY2(draw.card->bottom >= 1, qPrintable(draw.card->topText + u'/' + draw.card->bottomText));
    } else {
        QCOMPARE(describe(draw.problem), describe(Problem::NoCard));
    }
    QVERIFY(seeds.asked >= 1);
}

void TestCards::rangesWithFewCardsAlwaysGiveOne_data()
{
    QTest::addColumn<Operation>("op");
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("bottom");
    QTest::addColumn<int>("cards");
    // Only 0 + 0 keeps the larger number on top: one pair of draws in 32767 gives it.
    QTest::addRow("addition 1 and 32767")
        << Operation::Addition << QStringLiteral("1") << QStringLiteral("32767") << 2000;
    QTest::addRow("subtraction 1 and 32767")
        << Operation::Subtraction << QStringLiteral("1") << QStringLiteral("32767") << 2000;
    // Seven-character top tails at most 9 are fractions below 1; only bottom fractions of two digits above
    // 0.5 (0.51 to 0.99, a few fractions in 2^24) divide them.
    QTest::addRow("division, blanks before 9, and 1.0")
        << Operation::Division << QStringLiteral("      9") << QStringLiteral("1.0") << 20;
    // Eight-character top tails are fractions below 1 but for a few tiny fractions; bottom tails of two
    // characters are whole numbers but for 0.6, 0.7, 0.8 and 0.9.
    QTest::addRow("division 00032767 and 12")
        << Operation::Division << QStringLiteral("00032767") << QStringLiteral("12") << 20;
}

void TestCards::rangesWithFewCardsAlwaysGiveOne()
{
    QFETCH(Operation, op);
    QFETCH(QString, top);
    QFETCH(QString, bottom);
    QFETCH(int, cards);
    QVERIFY(!cards::checkRanges(op, top, bottom));
    vb::Random random(21);
    SeedCounter seeds;
    const auto seed = seeds.function();
    for (int i = 0; i < cards; ++i) {
        const cards::Draw draw = op == Operation::Division ? cards::drawDivision(top, bottom, random, seed)
                                                           : cards::drawPair(op, top, bottom, random);
        QVERIFY2(draw.card, qPrintable(QStringLiteral("no card at draw %1").arg(i)));
        const cards::Card &card = *draw.card;
        const QString shown = card.topText + u' ' + card.bottomText;
        if (op != Operation::Division) {
            QCOMPARE(shown, QStringLiteral("0 0"));
            continue;
        }
        // What a division card is: read from its texts as the boxes are read.
        const double t = vb::readLenient(card.topText), b = vb::readLenient(card.bottomText);
        QVERIFY2(t <= vb::readLenient(top) && b <= vb::readLenient(bottom) && b <= t && t != 1 && t != 2,
            qPrintable(shown));
        QVERIFY2(card.bottom >= 1 && card.bottom <= 12 && card.top % card.bottom == 0, qPrintable(shown));
        QCOMPARE(card.top, *vb::toInt16(t));
        QCOMPARE(card.bottom, *vb::toInt16(b));
    }
}

void TestCards::directOrderedDrawGivesEachPairItsChance_data()
{
    QTest::addColumn<Operation>("op");
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("bottom");
    QTest::addColumn<int>("pairs"); // with the larger number on top, each (near enough) as likely
    QTest::addRow("addition 4 and 8")
        << Operation::Addition << QStringLiteral("4") << QStringLiteral("8") << 10;
    QTest::addRow("subtraction -4 and -8")
        << Operation::Subtraction << QStringLiteral("-4") << QStringLiteral("-8") << 26;
    QTest::addRow("multiplication 11 and 12")
        << Operation::Multiplication << QStringLiteral("11") << QStringLiteral("12") << 66;
}

void TestCards::directOrderedDrawGivesEachPairItsChance()
{
    // Redrawing until the larger number is on top gives every such pair the same chance (near enough, as
    // these ranges share the fractions out evenly); so must a card drawn directly from those pairs.
    QFETCH(Operation, op);
    QFETCH(QString, top);
    QFETCH(QString, bottom);
    QFETCH(int, pairs);
    constexpr int count = 30000;
    const double expected = double(count) / pairs;
    for (const int redraws : { cards::redrawsBeforeDirect, 0 }) {
        vb::Random random(31);
        std::map<Pair, int> seen;
        for (int i = 0; i < count; ++i) {
            const auto card = cards::drawPair(op, top, bottom, random, redraws).card;
            QVERIFY(card);
            QVERIFY2(card->top >= card->bottom, qPrintable(card->topText + u' ' + card->bottomText));
            QCOMPARE(card->topText, vb::numberText(card->top));
            ++seen[{ card->top, card->bottom }];
        }
        // A top number of 0 from a negative range needs a fraction of exactly 0: too rare to be counted.
        std::erase_if(
            seen, [&](const auto &entry) { return entry.first.first == 0 && top.startsWith(u'-'); });
        QCOMPARE(int(seen.size()), pairs);
        for (const auto &[pair, times] : seen)
            QVERIFY2(std::abs(times - expected) < 5 * std::sqrt(expected),
                qPrintable(QStringLiteral("%1,%2 drawn %3 times, redraws %4")
                               .arg(pair.first)
                               .arg(pair.second)
                               .arg(times)
                               .arg(redraws)));
    }
}

void TestCards::fractionsAreWrittenAsTheirText()
{
    // The digits the counting rests on are those of the fraction's text, halves to even included: every
    // fraction that is a multiple of 2^-16 (among them all the halves), a sample of the rest, and the two
    // fractions on either side of each power of ten, where the text gains a leading zero (0.09999996).
    std::vector<std::uint32_t> fractions;
    for (std::uint32_t k = 1; k < (1u << 24); k += (k % 256 == 0 ? 1 : 256 - k % 256))
        fractions.insert(fractions.end(), { k, k + 97 });
    for (std::uint32_t below = (1u << 24) / 10; below > 0; below /= 10)
        fractions.insert(fractions.end(), { below, below + 1 });
    for (const std::uint32_t k : fractions) {
        if (k >= (1u << 24))
            continue;
        const digittails::Written w = digittails::written(k);
        const QString text = vb::Random::fractionText(float(k) / 16777216.0f);
        QString digits = QString::number(w.n);
        while (digits.endsWith(u'0'))
            digits.chop(1);
        QVERIFY2(text == QStringLiteral("0.") + QString(w.zeros, u'0') + digits,
            qPrintable(QStringLiteral("k = %1 is written %2").arg(k).arg(text)));
    }
}

void TestCards::digitTailCountsMatchEveryFraction()
{
    // Every fraction one by one, its tails read from its digits: whole numbers up to 32767 by length,
    // and the fractions above 0.5 that a tail reads whole, by their digits N. Length 1 reads no fraction
    // whole, length 5 those of at most four digits, length 9 all of them.
    constexpr int lengths[] = { 1, 5, 9 };
    constexpr std::uint64_t moduli[] = { 10, 100000, 1000000000 };
    std::vector<std::uint32_t> whole[3];
    std::vector<std::uint8_t> aboveHalf[3]; // fractions with digits 5000001 + i
    for (int i = 0; i < 3; ++i) {
        whole[i].assign(32768, 0);
        aboveHalf[i].assign(4999999, 0);
    }
    for (std::uint32_t k = 1; k < (1u << 24); ++k) {
        const digittails::Written w = digittails::written(k);
        std::uint64_t digits = w.n;
        int digitCount = 7;
        while (digits % 10 == 0) {
            digits /= 10;
            --digitCount;
        }
        for (int i = 0; i < 3; ++i) {
            if (w.zeros + digitCount >= lengths[i]) {
                if (digits % moduli[i] <= 32767)
                    ++whole[i][digits % moduli[i]];
            } else if (w.zeros == 0 && w.n > 5'000'000) {
                ++aboveHalf[i][w.n - 5'000'001];
            }
        }
    }
    for (int i = 0; i < 3; ++i) {
        for (int value = 1; value <= 32767; ++value)
            QVERIFY2(digittails::integerTails(lengths[i], value) == whole[i][std::size_t(value)],
                qPrintable(QStringLiteral("length %1, value %2").arg(lengths[i]).arg(value)));
        std::uint64_t fractions = 0;
        for (const std::uint8_t count : aboveHalf[i])
            fractions += count;
        QCOMPARE(digittails::fractionsAboveHalf(lengths[i]), fractions);
    }
    QCOMPARE(digittails::fractionsAboveHalf(1), std::uint64_t(0));

    // Top fractions paired with the bottom ones up to them: every kind of the two sides, and none.
    for (const auto &[top, bottom] : { std::pair { 2, 2 }, { 2, 1 }, { 1, 2 }, { 0, 1 }, { 1, 0 } }) {
        std::uint64_t bottomsUpTo = 0, ordered = 0;
        for (std::size_t n = 0; n < aboveHalf[bottom].size(); ++n) {
            bottomsUpTo += aboveHalf[bottom][n];
            ordered += aboveHalf[top][n] * bottomsUpTo;
        }
        QVERIFY2(digittails::orderedFractionPairs(lengths[top], lengths[bottom]) == ordered,
            qPrintable(QStringLiteral("lengths %1 and %2").arg(lengths[top]).arg(lengths[bottom])));
    }
}

void TestCards::directDrawCountsTheTailsOfEveryText_data()
{
    QTest::addColumn<int>("length");
    for (int length = 1; length <= TextTails::longest; ++length)
        QTest::addRow("length %d", length) << length;
}

void TestCards::directDrawCountsTheTailsOfEveryText()
{
    // The direct division draw gives each card the chance the digit-tail draws give it only if it counts
    // the tails of every fraction as the fraction's own text has them.
    QFETCH(int, length);
    const TextTails &read = tailsOfEveryText();
    for (int value = 1; value <= 32767; ++value) {
        const std::uint32_t counted = read.whole[std::size_t(length)][std::size_t(value)];
        QVERIFY2(digittails::integerTails(length, value) == counted,
            qPrintable(QStringLiteral("tail %1: counted %2, the texts have %3")
                           .arg(value)
                           .arg(digittails::integerTails(length, value))
                           .arg(counted)));
    }
    QCOMPARE(digittails::fractionsAboveHalf(length), read.aboveHalf[std::size_t(length)]);
}

void TestCards::directDivisionDrawMatchesRedrawing()
{
    // The twenty cards of 10 and 10, redrawn until one comes and drawn directly: the same shares.
    constexpr int count = 6000;
    std::map<Pair, int> redrawn, direct;
    vb::Random random(41);
    SeedCounter seeds;
    const auto seed = seeds.function();
    for (int i = 0; i < count; ++i) {
        const auto card = cards::drawDivision(u"10", u"10", random, seed).card;
        const auto directCard = cards::drawDivision(u"10", u"10", random, seed, 0).card;
        QVERIFY(card && directCard);
        ++redrawn[{ card->top, card->bottom }];
        ++direct[{ directCard->top, directCard->bottom }];
    }
    QCOMPARE(direct.size(), std::size_t(20));
    for (const auto &[pair, times] : redrawn) {
        const int other = direct[pair];
        QVERIFY2(std::abs(times - other) < 5 * std::sqrt(double(times + other)),
            qPrintable(QStringLiteral("%1 / %2: %3 redrawn, %4 direct")
                           .arg(pair.first)
                           .arg(pair.second)
                           .arg(times)
                           .arg(other)));
    }
}

void TestCards::directDivisionDrawGivesEachKindItsChance_data()
{
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("bottom");
    // Whole tops of one digit over whole bottoms of five-digit tails (00001 to 00012) or over fractions
    // of at most four digits above 0.5.
    QTest::addRow("9 over 12.00") << QStringLiteral("9") << QStringLiteral("12.00");
    // Fractions over fractions, the bottom not above the top.
    QTest::addRow("3.0000000 over 1.0000000") << QStringLiteral("3.0000000") << QStringLiteral("1.0000000");
}

void TestCards::directDivisionDrawGivesEachKindItsChance()
{
    // The chance of each kind of card, from the counts of every fraction's tails: whole over whole, whole
    // over a fraction, fraction over fraction; and the share of tops above 0.75 among the last kind.
    QFETCH(QString, top);
    QFETCH(QString, bottom);
    const int topLength = int(top.size()), bottomLength = int(bottom.size());
    const double topLimit = vb::readLenient(top), bottomLimit = vb::readLenient(bottom);
    double wholeOverWhole = 0, wholeTops = 0;
    for (int t = 3; t <= std::min(topLimit, 32767.0); ++t) {
        wholeTops += digittails::integerTails(topLength, t);
        for (int b = 1; b <= std::min({ 12.0, bottomLimit, double(t) }); ++b)
            wholeOverWhole += t % b == 0
                ? double(digittails::integerTails(topLength, t)) * digittails::integerTails(bottomLength, b)
                : 0;
    }
    const double overFraction = wholeTops * double(digittails::fractionsAboveHalf(bottomLength));
    const double fractionPairs = double(digittails::orderedFractionPairs(topLength, bottomLength));
    const double total = wholeOverWhole + overFraction + fractionPairs;
    QVERIFY(total > 0);

    constexpr int count = 20000;
    int overFractions = 0, fractionOverFraction = 0, highTops = 0;
    vb::Random random(51);
    for (int i = 0; i < count; ++i) {
        const auto pair
            = digittails::drawDivisionPair(topLength, topLimit, bottomLength, bottomLimit, random);
        QVERIFY(pair);
        const bool topWhole = pair->top == std::floor(pair->top);
        const bool bottomWhole = pair->bottom == std::floor(pair->bottom);
        QVERIFY(topWhole || !bottomWhole);
        overFractions += topWhole && !bottomWhole;
        fractionOverFraction += !topWhole;
        highTops += !topWhole && pair->top > 0.75;
    }
    const auto near = [](double share, double chance) {
        return std::abs(share - chance) <= 5 * std::sqrt(chance * (1 - chance) / count) + 1e-9;
    };
    QVERIFY2(near(double(overFractions) / count, overFraction / total),
        qPrintable(
            QStringLiteral("%1 of %2, chance %3").arg(overFractions).arg(count).arg(overFraction / total)));
    QVERIFY2(near(double(fractionOverFraction) / count, fractionPairs / total),
        qPrintable(QStringLiteral("%1 of %2, chance %3")
                       .arg(fractionOverFraction)
                       .arg(count)
                       .arg(fractionPairs / total)));
    if (fractionOverFraction > 0) {
        // With every fraction above 0.5 on both sides, a top above 0.75 comes in three pairs out of four.
        QVERIFY2(near(double(highTops) / fractionOverFraction, 0.75),
            qPrintable(QStringLiteral("%1 of %2").arg(highTops).arg(fractionOverFraction)));
    }
}

void TestCards::answerOf_data()
{
    QTest::addColumn<Operation>("op");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<MaybeInt16>("answer");
    QTest::addRow("sum") << Operation::Addition << 6 << 3 << MaybeInt16(9);
    QTest::addRow("difference") << Operation::Subtraction << 6 << 3 << MaybeInt16(3);
    QTest::addRow("negative difference") << Operation::Subtraction << 3 << 6 << MaybeInt16(-3);
    QTest::addRow("product") << Operation::Multiplication << 7 << 8 << MaybeInt16(56);
    QTest::addRow("7 / 2 rounds to even 4") << Operation::Division << 7 << 2 << MaybeInt16(4);
    QTest::addRow("5 / 2 rounds to even 2") << Operation::Division << 5 << 2 << MaybeInt16(2);
    QTest::addRow("-7 / 2 rounds to even -4") << Operation::Division << -7 << 2 << MaybeInt16(-4);
    QTest::addRow("0 / 5") << Operation::Division << 0 << 5 << MaybeInt16(0);
    QTest::addRow("division by 0 has no answer") << Operation::Division << 7 << 0 << MaybeInt16();
    QTest::addRow("0 / 0 has no answer") << Operation::Division << 0 << 0 << MaybeInt16();
    QTest::addRow("sum beyond 16 bits") << Operation::Addition << 32767 << 1 << MaybeInt16();
    QTest::addRow("difference beyond 16 bits") << Operation::Subtraction << -32768 << 1 << MaybeInt16();
    QTest::addRow("product beyond 16 bits") << Operation::Multiplication << 200 << 200 << MaybeInt16();
    QTest::addRow("quotient beyond 16 bits") << Operation::Division << -32768 << -1 << MaybeInt16();
    QTest::addRow("lowest product fits") << Operation::Multiplication << -128 << 256 << MaybeInt16(-32768);
}

void TestCards::answerOf()
{
    QFETCH(Operation, op);
    QFETCH(int, top);
    QFETCH(int, bottom);
    QFETCH(MaybeInt16, answer);
    QCOMPARE(cards::answerOf(op, std::int16_t(top), std::int16_t(bottom)), answer);
}

QTEST_GUILESS_MAIN(TestCards)
#include "tst_cards.moc"
