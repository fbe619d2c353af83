// Lenient reading of any text: never NaN, the value the rules give (blanks dropped, the leading number
// read), the strict value whenever strict reading accepts the text, and deaf to anything after the first
// character that cannot continue a number.
#include "fuzzsupport.h"
#include "logic/vbnumber.h"

namespace {

// A character no number text holds, blanks aside: the number ends before it.
bool endsANumber(QChar c)
{
    return !fuzz::isDigit(c) && !fuzz::isBlank(c) && c != u'.' && c != u'+' && c != u'-' && c != u'e'
        && c != u'E';
}

// Never NaN, and the strict value whenever strict reading takes the text.
double checkValue(const QString &text)
{
    const double value = vb::readLenient(text);
    FUZZ_CHECK(!std::isnan(value), QStringLiteral("readLenient(%1) is NaN").arg(fuzz::quoted(text)));
    if (const auto strict = vb::readStrict(text))
        FUZZ_CHECK(*strict == value,
            QStringLiteral("readLenient(%1) = %2 but readStrict gives %3")
                .arg(fuzz::quoted(text), fuzz::shown(value), fuzz::shown(*strict)));
    return value;
}

void checkReading(const QString &text)
{
    const double value = checkValue(text);
    const double expected = fuzz::lenientModel(text);
    FUZZ_CHECK(value == expected,
        QStringLiteral("readLenient(%1) = %2, the rules give %3")
            .arg(fuzz::quoted(text), fuzz::shown(value), fuzz::shown(expected)));

    // Cut at the first character that ends a number: the rest never counts.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (endsANumber(text[i])) {
            const double head = vb::readLenient(QStringView(text).left(i));
            FUZZ_CHECK(head == value,
                QStringLiteral("readLenient(%1) = %2 but its first %3 characters read %4")
                    .arg(fuzz::quoted(text), fuzz::shown(value))
                    .arg(i)
                    .arg(fuzz::shown(head)));
            break;
        }
    }
    // Anything after such a character, even another number, changes nothing.
    const QString followed = text + u'#' + text;
    const double withTail = vb::readLenient(followed);
    FUZZ_CHECK(withTail == value,
        QStringLiteral("readLenient(%1) = %2 but with '#' and the text again it reads %3")
            .arg(fuzz::quoted(text), fuzz::shown(value), fuzz::shown(withTail)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = fuzz::textOf(data, size);
    checkReading(text);
    if (fuzz::wantsLongText(data, size))
        checkValue(fuzz::longText(text));
    return 0;
}
