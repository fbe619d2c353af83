// The program's random generator and the text of its fractions.
#include "logic/vbnumber.h"
#include "logic/vbrandom.h"

#include <QTest>

#include <array>
#include <cmath>
#include <vector>

namespace {

// A fresh generator is built for each call, so two calls with the same seed can be compared draw
// by draw.
std::vector<float> sequence(std::uint64_t seed, int count)
{
    vb::Random random(seed);
    std::vector<float> values;
    for (int i = 0; i < count; ++i)
        values.push_back(random.next());
    return values;
}

// Significant digits of a plain decimal text such as 0.0705547.
int significantDigits(const QString &text)
{
    QString digits = text;
    digits.remove(u'.');
    // The point is removed first and then the leading zeros: "0.0705547" becomes "00705547" and
    // then "705547", which is 6 digits. Trailing zeros still count.
    while (digits.startsWith(u'0'))
        digits.remove(0, 1);
    return int(digits.size());
}

} // namespace

class TestVbRandom : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fractionsLieInZeroToOne();
    void fractionsSpreadEvenly();
    void sameSeedSameSequence();
    void nearbySeedsDiffer();
    void reseedStartsOver();
    void fractionText_data();
    void fractionText();
    void fractionTextRules();
};

void TestVbRandom::fractionsLieInZeroToOne()
{
    // Nine significant digits in the failure message are enough to show any float exactly.
    vb::Random random(7);
    for (int i = 0; i < 200000; ++i) {
        const float r = random.next();
        QVERIFY2(r >= 0.0f && r < 1.0f, qPrintable(QString::number(double(r), 'g', 9)));
    }
}

void TestVbRandom::fractionsSpreadEvenly()
{
    // Ten equal slices of [0, 1) each get close to a tenth of the draws; a fixed seed keeps it repeatable.
    constexpr int draws = 100000;
    std::array<int, 10> slices {};
    vb::Random random(12345);
    for (int i = 0; i < draws; ++i)
        ++slices[std::size_t(random.next() * 10)];
    for (int count : slices)
        QVERIFY2(count > draws / 10 * 95 / 100 && count < draws / 10 * 105 / 100,
            qPrintable(QString::number(count)));
}

void TestVbRandom::sameSeedSameSequence()
{
    QCOMPARE(sequence(42, 1000), sequence(42, 1000));
    QCOMPARE(sequence(0, 10), sequence(0, 10));
}

void TestVbRandom::nearbySeedsDiffer()
{
    // Two clock readings one tick apart must not give related cards: already the first draws differ.
    for (std::uint64_t seed : { 0ULL, 1ULL, 1000ULL, 1718000000000ULL }) {
        const auto a = sequence(seed, 20);
        const auto b = sequence(seed + 1, 20);
        int same = 0;
        for (std::size_t i = 0; i < a.size(); ++i)
            same += a[i] == b[i];
        QVERIFY2(same == 0, qPrintable(QStringLiteral("seed %1: %2 equal draws").arg(seed).arg(same)));
        // Beyond no equal draws, at least one of the first two draws must differ by more than
        // 1e-3, so neighbouring seeds do not give near-identical values.
        QVERIFY(std::abs(a[0] - b[0]) > 1e-3f || std::abs(a[1] - b[1]) > 1e-3f);
    }
}

void TestVbRandom::reseedStartsOver()
{
    vb::Random random(5);
    const float first = random.next();
    random.next();
    // Reseeding with the first seed must restart its sequence, whatever has been drawn since.
    random.reseed(5);
    QCOMPARE(random.next(), first);
}

// Rows expect the fraction rounded to seven significant digits, with trailing zeros dropped and 0
// written alone. Small values are written in full, never with an exponent, so 5.96e-8 gets a run
// of zeros before its seven digits.
void TestVbRandom::fractionText_data()
{
    QTest::addColumn<float>("fraction");
    QTest::addColumn<QString>("text");
    QTest::addRow("seven digits") << 0.7055475f << QStringLiteral("0.7055475");
    QTest::addRow("a half") << 0.5f << QStringLiteral("0.5");
    QTest::addRow("zero") << 0.0f << QStringLiteral("0");
    QTest::addRow("a tenth has no float tail") << 0.1f << QStringLiteral("0.1");
    // The value 1677721 / 16777216 lies just under 0.1; rounded to seven digits it stays below a
    // tenth, and the zero after the point stays.
    QTest::addRow("just below a tenth keeps its leading zero")
        << 1677721.0f / 16777216.0f << QStringLiteral("0.09999996");
    QTest::addRow("rounded to seven digits") << 0.123456789f << QStringLiteral("0.1234568");
    QTest::addRow("trailing zeros dropped") << 0.25f << QStringLiteral("0.25");
    QTest::addRow("zero after the point kept inside") << 0.0705547f << QStringLiteral("0.0705547");
    QTest::addRow("ten to the minus four in full") << 0.0001f << QStringLiteral("0.0001");
    QTest::addRow("smallest step written in full") << 5.9604645e-08f << QStringLiteral("0.00000005960464");
    QTest::addRow("below ten to the minus four in full") << 0.0000127886f << QStringLiteral("0.0000127886");
}

void TestVbRandom::fractionText()
{
    QFETCH(float, fraction);
    QFETCH(QString, text);
    QCOMPARE(vb::Random::fractionText(fraction), text);
}

void TestVbRandom::fractionTextRules()
{
    // Over many drawn fractions: at most seven significant digits, never a 0 at the end after the point,
    // and the text stands for the fraction to within its seventh digit.
    vb::Random random(99);
    for (int i = 0; i < 200000; ++i) {
        const float r = random.next();
        const QString text = vb::Random::fractionText(r);
        const QString shown = QStringLiteral("%1 written as %2").arg(double(r), 0, 'g', 9).arg(text);
        // "1" is allowed because a draw close enough to 1 rounds up at the seventh digit, for
        // example 0.99999997 becomes 1.000000, which is written as "1".
        QVERIFY2(text == u"1" || text == u"0" || text.startsWith(u"0."), qPrintable(shown));
        QVERIFY2(significantDigits(text) <= 7, qPrintable(shown));
        QVERIFY2(!text.contains(u'.') || !text.endsWith(u'0'), qPrintable(shown));
        // The tolerance 5e-7 * r is half a unit in the seventh significant digit of r. The added
        // 1e-12 lets r = 0 pass.
        QVERIFY2(std::abs(vb::readLenient(text) - double(r)) <= 5e-7 * double(r) + 1e-12, qPrintable(shown));
    }
}

QTEST_GUILESS_MAIN(TestVbRandom)
#include "tst_vbrandom.moc"
