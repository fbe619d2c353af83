// The card rules: range draws, digit-tail draws, the checks on the range boxes and the answers.
#include "drill/cards.h"
#include "platform/vbnumber.h"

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

// These declarations let Operation and the two optional types sit in QTest data columns and come
// back out through QFETCH. Without them, addColumn for those types does not compile.
Q_DECLARE_METATYPE(Operation)
Q_DECLARE_METATYPE(MaybeProblem)
Q_DECLARE_METATYPE(MaybeInt16)

namespace {

// This is the largest float below 1, which is 1 - 2^-24. It is the highest fraction a draw can
// give, so rows use it to reach the top end of a range.
constexpr float largestBelowOne = 0.99999994f;

// Turns a problem into its name, so a failed QCOMPARE prints two readable names. An empty optional
// reads "fine". The switch has no default, so the "?" after it covers any value outside the listed
// cases.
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
    case Problem::GaveUp:
        return QStringLiteral("GaveUp");
    }
    return QStringLiteral("?");
}

// Seeds for the division draws: 1, 2, 3, ... and how many were asked for.
struct SeedCounter
{
    // The seed handed out next. It starts at 1 and rises by one on each call.
    std::uint64_t next = 1;
    // Counts calls to the seed function. Tests compare it with the number of cards to see how many
    // attempts the draws needed.
    int asked = 0;
    // The seed most recently returned, kept so a card can be drawn again from that seed alone.
    std::uint64_t last = 0;

    // The lambda captures this, so the counter must outlive every drawDivision call that holds the
    // function. Each function made from one counter shares its next, asked and last.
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
    // One generator serves all count draws, so successive cards use successive fractions. The same
    // seed always gives the same set.
    vb::Random random(seed);
    std::set<Pair> pairs;
    for (int i = 0; i < count; ++i) {
        const auto card = cards::drawPair(op, top, bottom, random).card;
        // A missing card fails the test at once. The pairs gathered so far are still returned, so
        // the caller's comparison also shows the shortfall.
        if (!card) {
            QTest::qFail("no card drawn", __FILE__, __LINE__);
            return pairs;
        }
        // Each card's texts must be exactly its numbers' own text. For example, a top of 7 must
        // carry numberText(7).
        if (card->topText != vb::numberText(card->top) || card->bottomText != vb::numberText(card->bottom)) {
            QTest::qFail(qPrintable(card->topText + u' ' + card->bottomText), __FILE__, __LINE__);
            return pairs;
        }
        // The set keeps each pair once, so callers count distinct pairs, not draws.
        pairs.insert({ card->top, card->bottom });
    }
    return pairs;
}

// Draws count division cards. The generator is fixed at seed 0, and each attempt's seed comes from
// the given counter, so seeds.asked afterwards tells how many attempts all the cards took.
std::set<Pair> divisionsDrawn(const QString &top, const QString &bottom, int count, SeedCounter &seeds)
{
    vb::Random random(0);
    // Made once, so every draw below asks the same counter and the seeds keep rising across cards.
    const auto seed = seeds.function();
    std::set<Pair> pairs;
    for (int i = 0; i < count; ++i) {
        const auto card = cards::drawDivision(top, bottom, random, seed).card;
        if (!card) {
            QTest::qFail("no division card drawn", __FILE__, __LINE__);
            return pairs;
        }
        // On top of matching texts, a division card must carry no answer. A card whose answer is
        // set fails here.
        if (card->topText != vb::numberText(card->top) || card->bottomText != vb::numberText(card->bottom)
            || card->answer) {
            QTest::qFail(qPrintable(card->topText + u'/' + card->bottomText), __FILE__, __LINE__);
            return pairs;
        }
        pairs.insert({ card->top, card->bottom });
    }
    return pairs;
}

// Writes pairs as "top,bottom" joined by spaces, in set order (by top, then bottom). Two sets then
// compare as one string, and a mismatch prints both readably. For example, {(3,1),(3,3)} gives
// "3,1 3,3".
QString show(const std::set<Pair> &pairs)
{
    QStringList list;
    for (const auto &[top, bottom] : pairs)
        list << QStringLiteral("%1,%2").arg(top).arg(bottom);
    return list.join(u' ');
}

} // namespace

// Each _data slot fills a table that the slot of the same name reads row by row through QFETCH.
// The other slots run once on their own.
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
    void answerOf_data();
    void answerOf();
};

// Rows trace r times range, floored, into 16 bits. For example, 0.5 × 10 = 5; 0.25 × -10 = -2.5,
// which floors to -3; and 0.99999994 × 32768 ≈ 32767.998, which floors to 32767 and still fits.
void TestCards::rangeDraw_data()
{
    QTest::addColumn<float>("r");
    QTest::addColumn<double>("range");
    QTest::addColumn<MaybeInt16>("number");
    QTest::addRow("r 0 gives 0") << 0.0f << 10.0 << MaybeInt16(0);
    QTest::addRow("largest r below 1 gives 9 of 10") << largestBelowOne << 10.0 << MaybeInt16(9);
    QTest::addRow("half of 10") << 0.5f << 10.0 << MaybeInt16(5);
    // 0.1f is slightly above one tenth as a float, so 0.1f × 10 lands just above 1 and floors to 1
    // rather than 0.
    QTest::addRow("float tenth of 10 floors to 1") << 0.1f << 10.0 << MaybeInt16(1);
    QTest::addRow("range 1 always 0") << largestBelowOne << 1.0 << MaybeInt16(0);
    QTest::addRow("range 0 always 0") << 0.7f << 0.0 << MaybeInt16(0);
    QTest::addRow("negative range floors down") << 0.25f << -10.0 << MaybeInt16(-3);
    // A tiny positive r times -10 is just below 0, so the floor gives -1, not 0.
    QTest::addRow("negative range, tiny r") << 5.9604645e-08f << -10.0 << MaybeInt16(-1);
    QTest::addRow("highest 16-bit range") << largestBelowOne << 32767.0 << MaybeInt16(32766);
    QTest::addRow("range 32768 still fits") << largestBelowOne << 32768.0 << MaybeInt16(32767);
    // 0.99999994 × 40000 floors to 39999, above 32767, so no number comes.
    QTest::addRow("beyond 16 bits") << largestBelowOne << 40000.0 << MaybeInt16();
    // 0.5 × -65538 = -32769, below -32768, so no number comes.
    QTest::addRow("beyond 16 bits negative") << 0.5f << -65538.0 << MaybeInt16();
}

void TestCards::rangeDraw()
{
    QFETCH(float, r);
    QFETCH(double, range);
    QFETCH(MaybeInt16, number);
    // The optionals compare whole, so an empty result against a value fails just as a wrong value
    // does.
    QCOMPARE(cards::rangeDraw(r, range), number);
}

// spanOf gives the lowest and highest number a range can draw. A positive range n runs from 0 to
// n-1, and a negative one runs from the range up to 0.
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
    // The span is checked first, then the sampling below checks that real draws fill it exactly.
    const cards::Span span = cards::spanOf(range);
    QCOMPARE(span.low, low);
    QCOMPARE(span.high, high);

    // Every draw lies in the span, and its lowest and highest numbers come.
    vb::Random random(11);
    // seenLow starts at high and seenHigh at low, so the first draw replaces both. If an end of
    // the span never comes, the final compares fail.
    double seenLow = high, seenHigh = low;
    for (int i = 0; i < 200000; ++i) {
        const auto number = cards::rangeDraw(random.next(), range);
        QVERIFY(number);
        QVERIFY2(*number >= low && *number <= high, qPrintable(QString::number(*number)));
        seenLow = std::min<double>(seenLow, *number);
        seenHigh = std::max<double>(seenHigh, *number);
    }
    // The two extreme fractions are added by hand, since random draws may never hit them. For
    // range -5, 0 comes only from r = 0, and -5 from r just below 1 (0.99999994 × -5 floors to
    // -5).
    for (float r : { 0.0f, largestBelowOne }) {
        seenLow = std::min<double>(seenLow, *cards::rangeDraw(r, range));
        seenHigh = std::max<double>(seenHigh, *cards::rangeDraw(r, range));
    }
    // Equality here proves both that no draw left the span and that its two ends were reached.
    QCOMPARE(seenLow, low);
    QCOMPARE(seenHigh, high);
}

// Rows read the last length characters of the fraction's text as a number. For the text 0.7055475,
// length 2 reads "75" as 75, and length 9 or more reads the whole text. In 0.0705547, length 7
// reads "0705547" as 705547. In 0.5, length 2 reads ".5" as 0.5.
void TestCards::digitTail_data()
{
    QTest::addColumn<float>("r");
    QTest::addColumn<int>("length");
    QTest::addColumn<double>("value");
    QTest::addRow("last two digits") << 0.7055475f << 2 << 75.0;
    QTest::addRow("last digit") << 0.7055475f << 1 << 5.0;
    QTest::addRow("length 0 reads nothing") << 0.7055475f << 0 << 0.0;
    // A length of 0 or below takes no characters, and the reading is 0.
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

// The table pairs two range box texts and an operation with the problem checkRanges must find.
// Where mentions is given, it also pairs them with a phrase the problem text must contain.
void TestCards::checkRanges_data()
{
    QTest::addColumn<Operation>("op");
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("bottom");
    QTest::addColumn<MaybeProblem>("problem");
    // What the message must name, so the child's parent knows what to change.
    QTest::addColumn<QString>("mentions");
    // add builds one row. mentions defaults to empty, which skips the text check.
    const auto add = [](const char *name, Operation op, const char *top, const char *bottom,
                         MaybeProblem problem, const char *mentions = "") {
        QTest::newRow(name) << op << QString::fromUtf8(top) << QString::fromUtf8(bottom) << problem
                            << QString::fromUtf8(mentions);
    };
    // An empty optional stands for ranges with no problem.
    const MaybeProblem fine;
    add("addition 10 and 10", Operation::Addition, "10", "10", fine);
    // Blanks around a number are accepted, but a blank inside one ("1 0") is not.
    add("blanks around", Operation::Addition, " 10 ", "10 ", fine);
    add("decimal range", Operation::Subtraction, "10.7", "10", fine);
    add("empty top", Operation::Addition, "", "10", Problem::TopNotANumber, "Top Number Range");
    add("letters top", Operation::Addition, "abc", "10", Problem::TopNotANumber, "Top Number Range");
    add("number and letters top", Operation::Multiplication, "5abc", "10", Problem::TopNotANumber,
        "Top Number Range");
    add("empty bottom", Operation::Subtraction, "10", "", Problem::BottomNotANumber, "Bottom Number Range");
    add("blank inside bottom", Operation::Addition, "10", "1 0", Problem::BottomNotANumber,
        "Bottom Number Range");
    // 32768 is rejected while 32767.9 passes, since the range floors to 32767 before the 16-bit
    // limit is checked.
    add("top above 32767", Operation::Addition, "32768", "10", Problem::TopTooLarge, "32767");
    add("top 32767.9 floors to 32767", Operation::Subtraction, "32767.9", "10", fine);
    add("top below -32768", Operation::Multiplication, "-40000", "10", Problem::TopTooLarge, "-32768");
    add("bottom above 32767", Operation::Subtraction, "10", "40000", Problem::BottomTooLarge, "32767");
    add("bottom below -32768", Operation::Addition, "10", "-32769", Problem::BottomTooLarge, "-32768");
    // 1e400 overflows a double and is reported as not a number rather than as too large.
    add("top overflows a double", Operation::Addition, "1e400", "10", Problem::TopNotANumber,
        "Top Number Range");
    // Ranges of n draw 0 to n-1. With 182, the largest product is 181 × 181 = 32761, which fits;
    // with 183 it is 182 × 182 = 33124, which does not.
    add("product 999 x 999", Operation::Multiplication, "1000", "1000", Problem::AnswerTooLarge, "32767");
    add("product 181 x 181 fits", Operation::Multiplication, "182", "182", fine);
    add("product 182 x 182", Operation::Multiplication, "183", "183", Problem::AnswerTooLarge);
    // -200 draws down to -200 and 200 up to 199, so -200 × 199 = -39800 is too small. Two -200
    // ranges give -200 × -200 = 40000, which is too large.
    add("negative product -200 x 199", Operation::Multiplication, "-200", "200", Problem::AnswerTooSmall,
        "smaller than -32768");
    add("negative product 199 x -200", Operation::Multiplication, "200", "-200", Problem::AnswerTooSmall,
        "-32768");
    add("product of two negatives", Operation::Multiplication, "-200", "-200", Problem::AnswerTooLarge,
        "larger than 32767");
    // Two 32767 ranges give up to 32766 + 32766. A range of 1 gives only 0, so 32766 + 0 fits.
    add("sum 32766 + 32766", Operation::Addition, "32767", "32767", Problem::AnswerTooLarge);
    add("sum 32766 + 0 fits", Operation::Addition, "32767", "1", fine);
    add("difference of large ranges fits", Operation::Subtraction, "32767", "32767", fine);
    // A bottom range of -32768 can draw -32768, so 9 - (-32768) = 32777 is too large.
    add("difference 9 - -32768", Operation::Subtraction, "10", "-32768", Problem::AnswerTooLarge);
    add("negative sum -20000 + -20000", Operation::Addition, "-20000", "-20000", Problem::AnswerTooSmall,
        "smaller than -32768");
    // -32768 + -32768 is far too small, while -16384 + -16384 = -32768 just fits.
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
    // Division reads its boxes leniently, so "10abc" counts as 10. A top below 3, a top that reads
    // as no number, a bottom below 1 and an empty bottom each give NoDivisionCard.
    add("division 10 and 10", Operation::Division, "10", "10", fine);
    add("division reads leniently", Operation::Division, "10abc", " 10", fine);
    add("division top 3", Operation::Division, "3", "1", fine);
    add("division top below 3", Operation::Division, "2", "10", Problem::NoDivisionCard, "3");
    add("division top letters", Operation::Division, "abc", "10", Problem::NoDivisionCard, "3");
    add("division bottom 0", Operation::Division, "10", "0", Problem::NoDivisionCard, "1");
    add("division bottom below 1", Operation::Division, "10", "0.9", Problem::NoDivisionCard, "1");
    add("division empty bottom", Operation::Division, "10", "", Problem::NoDivisionCard,
        "Bottom Number Range");
    // The 16-bit limits on both boxes still hold for division.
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
    // Names are compared rather than the optionals, so a failure prints both problems by name.
    QCOMPARE(describe(found), describe(problem));
    // The text is checked only when a problem was found and the row names a phrase.
    if (found && !mentions.isEmpty())
        QVERIFY2(cards::problemText(*found).contains(mentions), qPrintable(cards::problemText(*found)));
}

void TestCards::problemTextsSayWhatToChange()
{
    // The caption must match this text verbatim.
    QCOMPARE(cards::problemCaption(), QStringLiteral("Zorbly Math Flashcards 1.0"));
    QSet<QString> texts;
    for (Problem problem : { Problem::TopNotANumber, Problem::BottomNotANumber, Problem::TopTooLarge,
             Problem::BottomTooLarge, Problem::AnswerTooLarge, Problem::AnswerTooSmall,
             Problem::NoOrderedCard, Problem::NoDivisionCard, Problem::GaveUp })
        texts.insert(cards::problemText(problem));
    // Nine problems giving a set of nine proves no two share a text; the next check rules out an
    // empty one.
    QCOMPARE(texts.size(), 9);
    QVERIFY(!texts.contains(QString()));
}

// Two generators start from the same seed: fractions reads the first two fractions, and random is
// the one drawPair consumes. Ranges 10 and 1000 are not both above 10, so the numbers come as
// drawn, and the answer is set (at most 9 × 999 = 8991).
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
    // Every pair from 0 to 9 with bottom ≤ top, which makes 55 pairs. The 20000 draws must give
    // all of them and no other, so addition never puts the larger number at the bottom.
    std::set<Pair> expected;
    for (int top = 0; top <= 9; ++top)
        for (int bottom = 0; bottom <= top; ++bottom)
            expected.insert({ top, bottom });
    QCOMPARE(show(pairsDrawn(Operation::Addition, QStringLiteral("10"), QStringLiteral("10"), 20000, 3)),
        show(expected));

    vb::Random random(4);
    // Each addition card carries its answer, which is the sum of its two numbers.
    for (int i = 0; i < 1000; ++i) {
        const auto card = cards::drawPair(Operation::Addition, u"10", u"10", random).card;
        QVERIFY(card);
        QCOMPARE(card->answer, MaybeInt16(std::int16_t(card->top + card->bottom)));
    }
}

void TestCards::subtractionNeverNegative()
{
    // 20000 draws from ranges of 100 must never put bottom above top, so every answer is 0 or more
    // and equals the difference.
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
    // Neither range is above 10, so nothing is reordered. All 10 × 10 = 100 pairs come, both (3,7)
    // and (7,3) among them.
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
    // Eleven distinct numbers with the largest at 10 means every number from 0 to 10 came.
    QCOMPARE(numbers.size(), std::size_t(11));
    QCOMPARE(*numbers.rbegin(), 10);
}

void TestCards::multiplicationElevenTenIsOneDrawing()
{
    // The bottom range is not above 10, so the numbers come as drawn and the answer is set.
    const auto pairs
        = pairsDrawn(Operation::Multiplication, QStringLiteral("11"), QStringLiteral("10"), 20000, 10);
    // 11 × 10 = 110 distinct pairs means every combination came, in both orders where both exist.
    // Nothing was reordered.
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
    // Ten distinct numbers, the largest 9, shows the draw used the floored range 10. The card
    // checks above show the ordering that comes with a range above 10.
    QCOMPARE(numbers.size(), std::size_t(10));
    QCOMPARE(*numbers.rbegin(), 9);
}

void TestCards::divisionAtTenTenGivesTheTwentyCards()
{
    // Each top from 3 to 9 paired with every divisor up to itself: 2 + 3 + 2 + 4 + 2 + 4 + 3 = 20
    // cards. Tops 0 to 2 never come.
    const std::set<Pair> twenty { { 3, 1 }, { 3, 3 }, { 4, 1 }, { 4, 2 }, { 4, 4 }, { 5, 1 }, { 5, 5 },
        { 6, 1 }, { 6, 2 }, { 6, 3 }, { 6, 6 }, { 7, 1 }, { 7, 7 }, { 8, 1 }, { 8, 2 }, { 8, 4 }, { 8, 8 },
        { 9, 1 }, { 9, 3 }, { 9, 9 } };
    SeedCounter seeds;
    // 4000 cards must show all twenty pairs and nothing else.
    QCOMPARE(show(divisionsDrawn(QStringLiteral("10"), QStringLiteral("10"), 4000, seeds)), show(twenty));
}

void TestCards::divisionAtTwelveTwelve()
{
    SeedCounter seeds;
    const auto pairs = divisionsDrawn(QStringLiteral("12"), QStringLiteral("12"), 4000, seeds);
    std::set<int> tops;
    for (const auto &[top, bottom] : pairs) {
        tops.insert(top);
        // Every card must have a top from 3 to 12 and a bottom from 1 up to the top that divides
        // it exactly.
        QVERIFY2(top >= 3 && top <= 12 && bottom >= 1 && bottom <= top && top % bottom == 0,
            qPrintable(show(pairs)));
    }
    // Tops 11 and 12 must both come while 10 must not, and the three named pairs must appear.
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
    // More than 330 seeds for 300 cards means more than a tenth of the cards needed a further
    // attempt.
    QVERIFY2(seeds.asked > count + count / 10, qPrintable(QString::number(seeds.asked)));
    // More than 50 distinct pairs shows the draws spread over many cards rather than a few.
    QVERIFY(pairs.size() > 50);

    // A card comes wholly from the attempt that gave it: drawn again from its seed alone, it is the same.
    vb::Random random(0);
    SeedCounter replaySeeds;
    const auto card = cards::drawDivision(u"100", u"100", random, replaySeeds.function()).card;
    QVERIFY(card);
    const std::uint64_t lastSeed = replaySeeds.last;
    // The replay uses a generator seeded differently and a seed function asked exactly once. Equal
    // texts then show the card depends only on that attempt's seed, not on the generator passed
    // in.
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
    // Length 0: every bottom number reads 0 and divides nothing.
    QTest::addRow("empty bottom box") << QStringLiteral("10") << QString();
    // Tails of three characters at most 0.9 are fractions with one decimal, which round to 0 or 1.
    QTest::addRow("bottom below 1") << QStringLiteral("10") << QStringLiteral("0.9");
}

void TestCards::divisionGivesUpWhenNoCardCanCome()
{
    QFETCH(QString, top);
    QFETCH(QString, bottom);
    vb::Random random(0);
    SeedCounter seeds;
    // drawDivision is called directly, so the test sees the problem as well as the card.
    const cards::Draw draw = cards::drawDivision(top, bottom, random, seeds.function());
    if (draw.card) {
        // The one way through is a fraction such as 0.7 whose rounding makes a card of 1 / 1.
        QVERIFY2(draw.card->bottom >= 1, qPrintable(draw.card->topText + u'/' + draw.card->bottomText));
    } else {
        // Without a card, the draw must report GaveUp.
        QCOMPARE(describe(draw.problem), describe(Problem::GaveUp));
    }
    // At least one attempt must have asked for a seed before the draw ended.
    QVERIFY(seeds.asked >= 1);
}

// Division rounds half to even: 7/2 = 3.5 gives 4, 5/2 = 2.5 gives 2, and -7/2 = -3.5 gives -4. A
// divisor of 0 and any result outside 16 bits give no answer, as 200 × 200 = 40000 and -32768 / -1
// = 32768 show.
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
    // -128 × 256 = -32768, the lowest 16-bit value, so it still fits.
    QTest::addRow("lowest product fits") << Operation::Multiplication << -128 << 256 << MaybeInt16(-32768);
}

void TestCards::answerOf()
{
    QFETCH(Operation, op);
    QFETCH(int, top);
    QFETCH(int, bottom);
    QFETCH(MaybeInt16, answer);
    // The int columns are narrowed to 16 bits here. Every row's inputs lie within that range.
    QCOMPARE(cards::answerOf(op, std::int16_t(top), std::int16_t(bottom)), answer);
}

// Runs the tests without a GUI. The moc include supplies the meta-object for the Q_OBJECT class
// declared in this file.
QTEST_GUILESS_MAIN(TestCards)
#include "tst_cards.moc"
