// The number rules every box is read and written with.
#include "logic/vbnumber.h"

#include <QTest>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

using Int16 = std::optional<std::int16_t>;
using Int32 = std::optional<std::int32_t>;
using Double = std::optional<double>;

// Registering the optional types lets QTest columns hold them, so a data row can expect an empty
// optional for text that is no number or a value out of range.
Q_DECLARE_METATYPE(Int16)
Q_DECLARE_METATYPE(Int32)
Q_DECLARE_METATYPE(Double)

namespace {

// Used as row values: readLenient must give ±infinity on overflow, and the integer conversions
// must refuse infinities.
constexpr double inf = std::numeric_limits<double>::infinity();
// A quiet NaN row checks that toInt16 and toInt32 give an empty optional rather than some integer.
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// Same value and, for zeros, the same sign: -0 and 0 read differently back through 1/x.
bool sameDouble(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

} // namespace

// QtTest runs each private slot in turn; for a slot X that has an X_data companion, X_data runs
// first to add rows and X then runs once per row, taking its values with QFETCH.
class TestVbNumber : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readLenient_data();
    void readLenient();
    void readStrict_data();
    void readStrict();
    void numberText_data();
    void numberText();
    void numberTextReadsBackExactly();
    void decimalStepText_data();
    void decimalStepText();
    void toInt16_data();
    void toInt16();
    void toInt32_data();
    void toInt32();
    void countUpStopsAt32767_data();
    void countUpStopsAt32767();
};

// The lenient reader never fails. Blanks anywhere before or inside the number are skipped, reading
// stops at the first character that cannot continue it, and text with no digits reads 0. For
// example, "- 3" gives -3 and "1.2.3" stops at the second point to give 1.2. Overflow gives
// ±infinity and underflow gives 0.
void TestVbNumber::readLenient_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addRow("empty text reads 0") << QString() << 0.0;
    QTest::addRow("letters read 0") << QStringLiteral("abc") << 0.0;
    QTest::addRow("blanks only read 0") << QStringLiteral("   ") << 0.0;
    QTest::addRow("leading blank skipped") << QStringLiteral(" 5") << 5.0;
    QTest::addRow("tab and line feed skipped") << QStringLiteral("\t\n7") << 7.0;
    QTest::addRow("trailing letters ignored") << QStringLiteral("12ab") << 12.0;
    QTest::addRow("blank between digits skipped") << QStringLiteral("1 2") << 12.0;
    QTest::addRow("blank after the sign skipped") << QStringLiteral("- 3") << -3.0;
    QTest::addRow("minus sign") << QStringLiteral("-3") << -3.0;
    QTest::addRow("plus sign") << QStringLiteral("+4") << 4.0;
    QTest::addRow("two signs are no number") << QStringLiteral("--5") << 0.0;
    QTest::addRow("sign alone") << QStringLiteral("-") << 0.0;
    QTest::addRow("decimal point") << QStringLiteral("1.5") << 1.5;
    QTest::addRow("point first") << QStringLiteral(".5") << 0.5;
    QTest::addRow("minus then point first") << QStringLiteral("-.25") << -0.25;
    QTest::addRow("point last") << QStringLiteral("5.") << 5.0;
    QTest::addRow("point alone") << QStringLiteral(".") << 0.0;
    QTest::addRow("second point ends the number") << QStringLiteral("1.2.3") << 1.2;
    QTest::addRow("exponent") << QStringLiteral("1e3") << 1000.0;
    QTest::addRow("capital exponent with sign") << QStringLiteral("2.5E-1") << 0.25;
    QTest::addRow("exponent and letters") << QStringLiteral("-2.5e1x") << -25.0;
    // An 'e' with no digits after it, or a sign with no digits, is dropped and the mantissa is
    // kept, so "7e+x" still gives 7.
    QTest::addRow("exponent without digits ignored") << QStringLiteral("7e") << 7.0;
    QTest::addRow("exponent sign without digits ignored") << QStringLiteral("7e+x") << 7.0;
    QTest::addRow("blank inside the exponent skipped") << QStringLiteral("1e 2") << 100.0;
    // Reading stops at the 'x', so only the leading 0 counts.
    QTest::addRow("hexadecimal is not read") << QStringLiteral("0x10") << 0.0;
    QTest::addRow("too large reads infinity") << QStringLiteral("1e400") << inf;
    QTest::addRow("too large negative") << QStringLiteral("-9e999") << -inf;
    QTest::addRow("too small reads 0") << QStringLiteral("1e-400") << 0.0;
    QTest::addRow("many leading zeros") << QStringLiteral("0000000000000000000000042") << 42.0;
}

void TestVbNumber::readLenient()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(vb::readLenient(text), value);
}

// The strict reader accepts only one complete number, with blanks allowed around it but not
// inside. Anything else gives an empty optional, including overflow, where readLenient would give
// infinity. For example, "1 2" is rejected here but reads 12 leniently.
void TestVbNumber::readStrict_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Double>("value");
    QTest::addRow("whole number") << QStringLiteral("30") << Double(30);
    QTest::addRow("blanks around") << QStringLiteral(" 30 ") << Double(30);
    QTest::addRow("tab and line feed around") << QStringLiteral("\t30\n") << Double(30);
    QTest::addRow("decimal") << QStringLiteral("10.7") << Double(10.7);
    QTest::addRow("point first") << QStringLiteral(".5") << Double(0.5);
    QTest::addRow("point last") << QStringLiteral("5.") << Double(5);
    QTest::addRow("negative exponent form") << QStringLiteral("-1e3") << Double(-1000);
    QTest::addRow("plus sign") << QStringLiteral("+8") << Double(8);
    QTest::addRow("empty") << QString() << Double();
    QTest::addRow("blanks only") << QStringLiteral("  ") << Double();
    QTest::addRow("letters") << QStringLiteral("abc") << Double();
    QTest::addRow("number then letters") << QStringLiteral("5abc") << Double();
    QTest::addRow("letters then number") << QStringLiteral("abc5") << Double();
    QTest::addRow("blank inside") << QStringLiteral("1 2") << Double();
    QTest::addRow("sign alone") << QStringLiteral("-") << Double();
    QTest::addRow("point alone") << QStringLiteral(".") << Double();
    QTest::addRow("two points") << QStringLiteral("1.2.3") << Double();
    QTest::addRow("exponent without digits") << QStringLiteral("7e") << Double();
    QTest::addRow("overflow") << QStringLiteral("1e400") << Double();
    QTest::addRow("negative overflow") << QStringLiteral("-1e400") << Double();
}

// Comparing optionals with == means an empty result matches only an empty row, and a present value
// must equal the expected double exactly.
void TestVbNumber::readStrict()
{
    QFETCH(QString, text);
    QFETCH(Double, value);
    QCOMPARE(vb::readStrict(text), value);
}

// Rows fix the written form. Values of at least 1e-4 and below 1e15 in size are written in full.
// Values outside that range use a capital E, a signed exponent and at least two exponent digits.
// The digits used are the fewest that read back to the same double, so 0.1 + 0.2 needs 17 of them.
// Negative zero is written "0" with no sign.
void TestVbNumber::numberText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::addRow("thirty") << 30.0 << QStringLiteral("30");
    QTest::addRow("minus one") << -1.0 << QStringLiteral("-1");
    QTest::addRow("one and a half") << 1.5 << QStringLiteral("1.5");
    QTest::addRow("zero") << 0.0 << QStringLiteral("0");
    QTest::addRow("minus zero") << -0.0 << QStringLiteral("0");
    QTest::addRow("16-bit limits high") << 32767.0 << QStringLiteral("32767");
    QTest::addRow("16-bit limits low") << -32768.0 << QStringLiteral("-32768");
    QTest::addRow("a tenth") << 0.1 << QStringLiteral("0.1");
    QTest::addRow("sum with a long tail") << 0.1 + 0.2 << QStringLiteral("0.30000000000000004");
    QTest::addRow("negative fraction") << -0.75 << QStringLiteral("-0.75");
    // The number 999999999999999 has fifteen nines and is still below 1e15, so it is written in
    // full; 1e15 itself is the first value to take the exponent form.
    QTest::addRow("largest written in full") << 999999999999999.0 << QStringLiteral("999999999999999");
    QTest::addRow("ten to the fourteen in full") << 1e14 << QStringLiteral("100000000000000");
    QTest::addRow("ten to the fifteen") << 1e15 << QStringLiteral("1E+15");
    QTest::addRow("large with digits") << -1.25e20 << QStringLiteral("-1.25E+20");
    QTest::addRow("three-digit exponent") << 1e100 << QStringLiteral("1E+100");
    // 0.0001 is the smallest size written in full; 9.9e-5, just below it, becomes 9.9E-05.
    QTest::addRow("ten to the minus four in full") << 0.0001 << QStringLiteral("0.0001");
    QTest::addRow("in full above ten to the minus four") << 0.00012 << QStringLiteral("0.00012");
    QTest::addRow("ten to the minus five") << 1e-5 << QStringLiteral("1E-05");
    QTest::addRow("just below ten to the minus four") << 9.9e-5 << QStringLiteral("9.9E-05");
    QTest::addRow("tiny") << 1.5e-7 << QStringLiteral("1.5E-07");
    // 5e-324 is the smallest subnormal; the exponent is written with three digits.
    QTest::addRow("smallest double") << 5e-324 << QStringLiteral("5E-324");
    QTest::addRow("largest double") << std::numeric_limits<double>::max()
                                    << QStringLiteral("1.7976931348623157E+308");
}

void TestVbNumber::numberText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(vb::numberText(value), text);
}

// Each finite value is written with numberText and read back with readStrict, and must come back
// bit for bit. Zero is the exception: -0 is written "0", so +0 is expected back. The text must
// also not start with a blank. Whole numbers below 1e15 must have neither an exponent nor a point.
void TestVbNumber::numberTextReadsBackExactly()
{
    // Doubles of every size and sign, from random bit patterns and from small whole numbers and
    // fractions as the drill writes them.
    std::mt19937_64 bits(20240611);
    // The case i % 4 cycles through four kinds of value, so each kind is drawn 25000 times.
    for (int i = 0; i < 100000; ++i) {
        double value = 0;
        switch (i % 4) {
        case 0: {
            // Raw 64-bit patterns cover every exponent and sign. The patterns that are NaN or
            // infinity are dropped further down.
            const std::uint64_t pattern = bits();
            std::memcpy(&value, &pattern, sizeof value);
            break;
        }
        case 1:
            // The shift by 11 leaves up to 53 random bits, all of which a double holds exactly.
            // The scale is 2 to the power (0..119) - 100, that is -100..19, giving tiny fractions
            // as well as large whole numbers.
            value = std::ldexp(double(bits() >> 11), int(bits() % 120) - 100);
            break;
        case 2:
            // The whole numbers fall in [-1e15, 1e15 - 1], which crosses the 1e15 point where
            // writing switches to the exponent form. All of them are below 2^53, so the double is
            // exact.
            value = double(std::int64_t(bits() % 2'000'000'000'000'000ULL) - 1'000'000'000'000'000LL);
            break;
        default:
            // A 16-bit count divided by 1..1000, such as -32768 / 1000 = -32.768, gives the short
            // decimal fractions the drill produces.
            value = double(std::int32_t(bits() % 65536) - 32768) / double(1 + bits() % 1000);
            break;
        }
        if (!std::isfinite(value))
            continue;
        const QString text = vb::numberText(value);
        const auto back = vb::readStrict(text);
        // Printing 17 significant digits in the failure message shows the value exactly enough to
        // tell it apart from its neighbours.
        QVERIFY2(back && sameDouble(*back, value == 0 ? 0.0 : value),
            qPrintable(QStringLiteral("%1 written as %2").arg(value, 0, 'g', 17).arg(text)));
        QVERIFY2(!text.startsWith(u' '), qPrintable(text));
        if (value == std::trunc(value) && std::abs(value) < 1e15)
            QVERIFY2(!text.contains(u'E') && !text.contains(u'.'), qPrintable(text));
    }
}

// Rows expect the value rounded to 15 significant digits and then written in its shortest form.
// For example, 2.3 - 1 is stored as 1.2999999999999998; at 15 digits that is 1.3. A sixteen-digit
// whole number is rounded at the 15th digit, and since it is at least 1e15 it is written in
// exponent form.
void TestVbNumber::decimalStepText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // Steps of whole seconds from a decimal countdown leave binary noise beyond the 15th digit.
    QTest::addRow("2.3 - 1") << 2.3 - 1 << QStringLiteral("1.3");
    QTest::addRow("1.3 - 1") << 1.3 - 1 << QStringLiteral("0.3");
    QTest::addRow("0.3 - 1") << 0.3 - 1 << QStringLiteral("-0.7");
    QTest::addRow("0.1 + 0.2") << 0.1 + 0.2 << QStringLiteral("0.3");
    QTest::addRow("12.34 - 1") << 12.34 - 1 << QStringLiteral("11.34");
    // Exact values keep their shortest text; what needs more digits keeps 15 of them.
    QTest::addRow("whole number") << 29.0 << QStringLiteral("29");
    QTest::addRow("a half") << -0.5 << QStringLiteral("-0.5");
    QTest::addRow("zero") << 0.0 << QStringLiteral("0");
    QTest::addRow("a third") << 1.0 / 3 << QStringLiteral("0.333333333333333");
    QTest::addRow("fifteen digits kept") << 123456789012345.0 << QStringLiteral("123456789012345");
    QTest::addRow("sixteen digits rounded") << 1234567890123456.0 << QStringLiteral("1.23456789012346E+15");
    // In double arithmetic 1e300 - 1 is still 1e300, because 1 is far below its spacing.
    QTest::addRow("large") << 1e300 - 1 << QStringLiteral("1E+300");
    QTest::addRow("tiny") << 1.5e-7 << QStringLiteral("1.5E-07");
}

void TestVbNumber::decimalStepText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(vb::decimalStepText(value), text);
}

// Conversion rounds to the nearest integer, taking the even neighbour on a tie, and gives an empty
// optional when the rounded value falls outside -32768..32767. The range check applies after
// rounding: 32767.5 goes to the even 32768 and fails, while -32768.5 goes to the even -32768 and
// fits.
void TestVbNumber::toInt16_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<Int16>("result");
    QTest::addRow("2.5 to even 2") << 2.5 << Int16(2);
    QTest::addRow("3.5 to even 4") << 3.5 << Int16(4);
    QTest::addRow("-2.5 to even -2") << -2.5 << Int16(-2);
    QTest::addRow("0.5 to 0") << 0.5 << Int16(0);
    QTest::addRow("-0.5 to 0") << -0.5 << Int16(0);
    QTest::addRow("nearest below the half") << 7.49 << Int16(7);
    QTest::addRow("nearest above the half") << -7.51 << Int16(-8);
    QTest::addRow("highest") << 32767.0 << Int16(32767);
    QTest::addRow("just below the highest half") << 32767.4 << Int16(32767);
    QTest::addRow("32767.5 rounds out of range") << 32767.5 << Int16();
    QTest::addRow("32768") << 32768.0 << Int16();
    QTest::addRow("-32768.5 rounds to even -32768") << -32768.5 << Int16(-32768);
    QTest::addRow("-32768.6 out of range") << -32768.6 << Int16();
    QTest::addRow("NaN") << notANumber << Int16();
    QTest::addRow("infinity") << inf << Int16();
    QTest::addRow("minus infinity") << -inf << Int16();
}

void TestVbNumber::toInt16()
{
    QFETCH(double, value);
    QFETCH(Int16, result);
    QCOMPARE(vb::toInt16(value), result);
}

// The rounding rule is the same as for 16 bits, on the 32-bit range. 2147483647.5 ties to the even
// 2147483648, which is out of range, while -2147483648.5 ties to the even -2147483648, the lowest
// value, which fits.
void TestVbNumber::toInt32_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<Int32>("result");
    QTest::addRow("2.5 to even 2") << 2.5 << Int32(2);
    QTest::addRow("3.5 to even 4") << 3.5 << Int32(4);
    QTest::addRow("beyond 16 bits") << 100000.0 << Int32(100000);
    QTest::addRow("highest") << 2147483647.0 << Int32(2147483647);
    QTest::addRow("highest half rounds out of range") << 2147483647.5 << Int32();
    QTest::addRow("lowest half rounds to even")
        << -2147483648.5 << Int32(std::numeric_limits<std::int32_t>::min());
    QTest::addRow("ten billion") << 1e10 << Int32();
    QTest::addRow("NaN") << notANumber << Int32();
    QTest::addRow("minus infinity") << -inf << Int32();
}

void TestVbNumber::toInt32()
{
    QFETCH(double, value);
    QFETCH(Int32, result);
    QCOMPARE(vb::toInt32(value), result);
}

// Counting up adds one until 32767 and then stays there instead of wrapping to -32768.
void TestVbNumber::countUpStopsAt32767_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("next");
    QTest::addRow("from 0") << 0 << 1;
    QTest::addRow("from -1") << -1 << 0;
    QTest::addRow("from the lowest") << -32768 << -32767;
    QTest::addRow("to the highest") << 32766 << 32767;
    QTest::addRow("at the highest") << 32767 << 32767;
}

void TestVbNumber::countUpStopsAt32767()
{
    QFETCH(int, count);
    QFETCH(int, next);
    // The result is cast to int so that it compares with the int column; each row's count fits in
    // int16_t, so the cast of the input loses nothing.
    QCOMPARE(int(vb::countUp(std::int16_t(count))), next);
}

// The macro supplies a main without a GUI application, and the moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestVbNumber)
#include "tst_vbnumber.moc"
