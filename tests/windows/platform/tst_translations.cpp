// The program in the languages it speaks besides English. Every text a control shows must fit the
// control's fixed box at scale 1, measured with the control's own font the way Qt draws it; the language
// is the system's, as Qt reads it from the environment; numbers are written and read as in English; and
// the .ts files hold every marked text of the source, translated, with nothing left over.
#include "drilltest.h"
#include "platform/translations.h"
#include "logic/vbnumber.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

const QStringList spoken = { QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr"),
    QStringLiteral("it"), QStringLiteral("pt_BR"), QStringLiteral("ru") };

// Qt keeps this many pixels of a line edit's contents free at either side of its text.
constexpr int lineEditMargin = 2;

// The room a control gives its text, as Qt lays it out; empty for a control that shows no text.
QRect textRoom(QWidget *control)
{
    QStyle *style = control->style();
    if (auto *button = qobject_cast<QPushButton *>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        return style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    }
    if (auto *box = qobject_cast<QLineEdit *>(control)) {
        QStyleOptionFrame option;
        option.initFrom(box);
        option.lineWidth
            = box->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
        const QRect contents = style->subElementRect(QStyle::SE_LineEditContents, &option, box)
                                   .marginsRemoved(box->textMargins());
        return contents.adjusted(lineEditMargin, 0, -lineEditMargin, 0);
    }
    if (auto *label = qobject_cast<QLabel *>(control)) {
        if (!label->pixmap().isNull())
            return {};
        const int margin = label->margin();
        return label->contentsRect().adjusted(margin, margin, -margin, -margin);
    }
    return {};
}

QString textOf(QWidget *control)
{
    if (auto *button = qobject_cast<QPushButton *>(control))
        return button->text();
    if (auto *box = qobject_cast<QLineEdit *>(control))
        return box->text();
    if (auto *label = qobject_cast<QLabel *>(control))
        return label->text();
    return {};
}

// Every control of `window` whose text does not fit its box, one line each with the room it lacks.
QStringList misfits(QWidget *window)
{
    QStringList found;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        const QString text = textOf(control);
        const QRect room = textRoom(control);
        if (text.trimmed().isEmpty() || room.isNull())
            continue;
        const QFontMetrics metrics(control->font());
        const auto *label = qobject_cast<QLabel *>(control);
        const bool wraps = label && label->wordWrap();
        // A wrapping label breaks its lines at blanks, and its lines must fit its height; a word wider than
        // the label still overflows it. A line of any other control must fit its width: the font and with
        // it the line's height are the same in every language.
        const QRect need = wraps ? metrics.boundingRect(
                               QRect(0, 0, room.width(), 10000), Qt::TextWordWrap | label->alignment(), text)
                                 : QRect(0, 0, metrics.horizontalAdvance(text), 0);
        if (need.width() > room.width() || need.height() > room.height())
            found << QStringLiteral("%1 \"%2\": needs %3 x %4 px, has %5 x %6")
                         .arg(control->objectName(), text)
                         .arg(need.width())
                         .arg(need.height())
                         .arg(room.width())
                         .arg(room.height());
    }
    return found;
}

void saveShot(QWidget *window, const QString &name)
{
    const QString folder = QStringLiteral(ZORBLY_ARTIFACTS_DIR "/translations");
    QVERIFY(QDir().mkpath(folder));
    const QString path = QStringLiteral("%1/%2.png").arg(folder, name);
    QVERIFY2(window->grab().save(path), qPrintable(path));
    qInfo().noquote() << "screenshot:" << path;
}

// Puts the card `top` x `bottom` on the drill's face, as if it had been drawn.
void showCard(Form4 *form, int top, int bottom)
{
    drilltest::forced::card(form, std::int16_t(top), std::int16_t(bottom));
}

// The messages of one .ts file: "context / source" and what is wrong with it, for each message that is
// not finished, is left over from texts the program no longer has, or drops a place holder of its source.
QStringList unfinishedMessages(const QString &tsFile)
{
    QFile file(tsFile);
    if (!file.open(QIODevice::ReadOnly))
        return { tsFile + QStringLiteral(": cannot be read") };
    QStringList faults;
    QXmlStreamReader xml(&file);
    QString context, source;
    QStringList translations;
    QString type;
    const auto holders = [](const QString &text) {
        QStringList found;
        static const QRegularExpression holder(QStringLiteral("%[n1-9]"));
        for (const auto &match : holder.globalMatch(text))
            found << match.captured();
        found.sort();
        found.removeDuplicates();
        return found;
    };
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == u"name") {
                context = xml.readElementText();
            } else if (name == u"message") {
                source.clear();
                translations.clear();
                type.clear();
            } else if (name == u"source") {
                source = xml.readElementText();
            } else if (name == u"translation") {
                type = xml.attributes().value(QStringLiteral("type")).toString();
                if (xml.attributes().value(QStringLiteral("type")).isEmpty()) {
                    // Plain text, or numerus forms inside.
                    QString text;
                    while (!(xml.isEndElement() && xml.name() == u"translation") && !xml.atEnd()) {
                        xml.readNext();
                        if (xml.isCharacters())
                            text += xml.text();
                        else if (xml.isEndElement() && xml.name() == u"numerusform") {
                            translations << text;
                            text.clear();
                        }
                    }
                    if (translations.isEmpty())
                        translations << text;
                }
            }
        } else if (xml.isEndElement() && xml.name() == u"message") {
            QString why;
            if (!type.isEmpty())
                why = type; // unfinished, vanished or obsolete
            for (const QString &translation : translations) {
                if (translation.trimmed().isEmpty())
                    why = QStringLiteral("empty");
                else if (holders(translation) != holders(source))
                    why = QStringLiteral("place holders %1, source %2")
                              .arg(holders(translation).join(u' '), holders(source).join(u' '));
            }
            if (!why.isEmpty())
                faults << QStringLiteral("%1 / \"%2\": %3").arg(context, source, why);
        }
    }
    if (xml.hasError())
        faults << QStringLiteral("%1: %2").arg(tsFile, xml.errorString());
    return faults;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void textsFitTheirBoxes_data();
    void textsFitTheirBoxes();
    void englishNeedsNoTranslation();
    void numbersStayAsInEnglish();
    void languageFromTheEnvironment();
    void tsFilesHoldEveryTextTranslated();
};

void TestTranslations::cleanup()
{
    drilltest::closeOtherWindows();
    QLocale::setDefault(QLocale::system());
}

void TestTranslations::textsFitTheirBoxes_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString(); // the texts of the source, the measure of the rest
    for (const QString &language : spoken)
        QTest::newRow(qPrintable(language)) << language;
}

void TestTranslations::textsFitTheirBoxes()
{
    QFETCH(QString, language);
    const translations::Installed installed { language.isEmpty() ? QLocale(QLocale::English)
                                                                 : QLocale(language) };
    QCOMPARE(installed.language(), language);

    FakeHost host;
    MessageBoxWatcher boxes;
    auto form = std::make_unique<Form4>();
    drilltest::forced::counts(form.get(), 98, 98); // the counters reach two digits
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QStringList found = misfits(form.get());

    // A wrong answer to 10 x 10: the feedback over the card, the verdict with a three-digit answer and
    // the counters at 99.
    windowtest::click(form.get(), "btnShowPreviousCard");
    windowtest::child<QRadioButton>(form.get(), "rbtnMultiplication")->setChecked(true);
    windowtest::click(form.get(), "btnStart");
    showCard(form.get(), 10, 10);
    QTest::keyClicks(windowtest::child<QLineEdit>(form.get(), "txtAnswer"), QStringLiteral("99"));
    windowtest::click(form.get(), "btnEnter");
    QVERIFY(windowtest::text(form.get(), "txtlblAnswerMessage").contains(QStringLiteral("100")));
    QVERIFY(windowtest::text(form.get(), "txtlblWrong").contains(QStringLiteral("99")));
    found << misfits(form.get());
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    saveShot(form.get(), QStringLiteral("drill-window-") + tag);

    // A right answer: the other feedback and verdict.
    drilltest::answer(form.get(), true);
    QVERIFY(windowtest::text(form.get(), "txtlblRight").contains(QStringLiteral("99")));
    found << misfits(form.get());

    Form1 *game = Form1::open();
    QVERIFY(QTest::qWaitForWindowExposed(game));
    found << misfits(game);
    saveShot(game, QStringLiteral("game-window-") + tag);

    found.removeDuplicates();
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

void TestTranslations::englishNeedsNoTranslation()
{
    // The texts of English are those of the source, whatever the country.
    for (const char *name : { "en", "en_GB", "en_US", "C" }) {
        const translations::Installed installed { QLocale(QLatin1String(name)) };
        QCOMPARE(installed.language(), QString());
        QCOMPARE(QCoreApplication::translate("Form4", "Next Card"), QStringLiteral("Next Card"));
    }
}

void TestTranslations::numbersStayAsInEnglish()
{
    // A German system writes 1.234,5 for its own numbers; the drill writes and reads them as in English.
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    const translations::Installed installed { QLocale(QStringLiteral("de_DE")) };
    QCOMPARE(installed.language(), QStringLiteral("de"));
    FakeHost host;
    MessageBoxWatcher boxes;
    Module1::RightCount = 0;
    Form4 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    windowtest::setText(&form, "txtCountDown", QStringLiteral("2.5"));
    windowtest::setText(&form, "txtNumber1", QStringLiteral("1200"));
    windowtest::click(&form, "btnStart");
    windowtest::tick(&form, "Timer3");
    QCOMPARE(windowtest::text(&form, "txtCountDown"), QStringLiteral("1.5"));

    showCard(&form, 1234, 5);
    QCOMPARE(windowtest::text(&form, "txtlblNumber1"), QStringLiteral("1234"));
    QTest::keyClicks(windowtest::child<QLineEdit>(&form, "txtAnswer"), QStringLiteral("1239"));
    windowtest::click(&form, "btnEnter");
    QCOMPARE(Module1::RightCount, std::int16_t(1));
    QCOMPARE(windowtest::text(&form, "txtlblRight"), QStringLiteral("RICHTIG  1"));
    QCOMPARE(vb::numberText(1234.5), QStringLiteral("1234.5"));
    QCOMPARE(vb::readLenient(QStringLiteral("1.5")), 1.5);
}

void TestTranslations::languageFromTheEnvironment()
{
    // Run by CTest once for each setting of LANGUAGE, LC_ALL, LC_MESSAGES and LANG, with the language
    // it must give.
    const QString expected = qEnvironmentVariable("ZORBLY_EXPECTED_LANGUAGE");
    if (expected.isEmpty())
        QSKIP("run with a language setting and ZORBLY_EXPECTED_LANGUAGE");
    const translations::Installed installed;
    QCOMPARE(installed.language(), expected == u"none" ? QString() : expected);

    // The window speaks it, and its numbers stay as in English whatever the system's locale.
    FakeHost host;
    MessageBoxWatcher boxes;
    Form4 form;
    const QString start = windowtest::child<QPushButton>(&form, "btnStart")->text();
    QCOMPARE(start == u"Start", expected == u"none" || expected == u"de");
    windowtest::setText(&form, "txtCountDown", QStringLiteral("1000.5"));
    windowtest::click(&form, "btnStart");
    windowtest::tick(&form, "Timer3");
    QCOMPARE(windowtest::text(&form, "txtCountDown"), QStringLiteral("999.5"));
}

void TestTranslations::tsFilesHoldEveryTextTranslated()
{
    // lupdate reads the marked texts of the source into copies of the .ts files: a text it adds comes in
    // unfinished, a text the program lost is marked vanished.
    const QDir translationsDir(QStringLiteral(ZORBLY_SOURCE_DIR "/translations"));
    const QStringList files
        = translationsDir.entryList({ QStringLiteral("zorbly_*.ts") }, QDir::Files, QDir::Name);
    QStringList languages;
    for (const QString &file : files)
        languages << file.mid(7, file.size() - 7 - 3);
    QCOMPARE(languages, spoken);
    QCOMPARE(translations::languages(), spoken); // each compiled in

    QTemporaryDir work;
    QVERIFY(work.isValid());
    QStringList copies;
    for (const QString &file : files) {
        copies << work.filePath(file);
        QVERIFY(QFile::copy(translationsDir.filePath(file), copies.last()));
    }
    QProcess lupdate;
    lupdate.start(QStringLiteral(ZORBLY_LUPDATE),
        QStringList { QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
            QStringLiteral(ZORBLY_SOURCE_DIR "/src"), QStringLiteral("-ts") }
            + copies);
    QVERIFY(lupdate.waitForFinished(120000));
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
        lupdate.readAllStandardError().constData());

    QStringList faults;
    for (const QString &copy : copies)
        for (const QString &fault : unfinishedMessages(copy))
            faults << QFileInfo(copy).fileName() + QStringLiteral(": ") + fault;
    QVERIFY2(faults.isEmpty(),
        qPrintable(
            QStringLiteral("run the update_translations target, then translate:\n") + faults.join(u'\n')));
}

ZORBLY_WINDOW_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
