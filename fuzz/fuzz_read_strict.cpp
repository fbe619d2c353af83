// Strict reading of any text: it accepts exactly blanks, one number, blanks (a value inside the double
// range), with the value the C library reads; blanks around change nothing, a blank inside is refused.
#include "fuzzsupport.h"
#include "logic/vbnumber.h"

namespace {

QString shown(const std::optional<double> &value)
{
    return value ? fuzz::shown(*value) : QStringLiteral("refused");
}

void checkReading(const QString &text)
{
    const std::optional<double> value = vb::readStrict(text);
    double expected = 0;
    const bool isNumber = fuzz::strictModel(text, expected);
    FUZZ_CHECK(value.has_value() == isNumber && (!isNumber || *value == expected),
        QStringLiteral("readStrict(%1) is %2, the rules give %3")
            .arg(fuzz::quoted(text), shown(value),
                isNumber ? fuzz::shown(expected) : QStringLiteral("refused")));

    const QString padded = QStringLiteral(" \t") + text + QStringLiteral("\r\n ");
    const auto paddedValue = vb::readStrict(padded);
    FUZZ_CHECK(paddedValue == value,
        QStringLiteral("readStrict(%1) is %2 but with blanks around it %3")
            .arg(fuzz::quoted(text), shown(value), shown(paddedValue)));

    if (value) {
        // No number has a blank inside, so one put between the first two characters that are not blanks
        // makes the text no number.
        qsizetype first = 0;
        while (fuzz::isBlank(text[first]))
            ++first;
        if (first + 1 < text.size() && !fuzz::isBlank(text[first + 1])) {
            const QString split = text.left(first + 1) + u' ' + text.mid(first + 1);
            const auto splitValue = vb::readStrict(split);
            FUZZ_CHECK(!splitValue,
                QStringLiteral("readStrict(%1) accepts a blank inside the number: %2")
                    .arg(fuzz::quoted(split), shown(splitValue)));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = fuzz::textOf(data, size);
    checkReading(text);
    if (fuzz::wantsLongText(data, size)) {
        // Only the time matters here; the text repeated is rarely a number.
        const QString repeated = fuzz::longText(text);
        const auto value = vb::readStrict(repeated);
        FUZZ_CHECK(!value || *value == vb::readLenient(repeated),
            QStringLiteral("the long text of %1 reads differently strictly and leniently")
                .arg(fuzz::quoted(text)));
    }
    return 0;
}
