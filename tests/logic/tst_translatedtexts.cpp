// The translated texts as files, without the program: every message of every .ts file is finished, keeps
// the place holders of its English text, drops the English's ".." and "!!", and carries a translator
// note; the AppStream metadata and the desktop entry give each of their shown fields in every language
// the program speaks. The fit test (windows/platform/tst_translations) measures the texts on screen; this
// one reads what a teacher edits. Each fault is shown on a copy of the shipped file, broken in one place.
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <functional>

namespace {

// The languages come from the build as one comma-separated macro; every check runs for each of
// them, and the shipped files row requires exactly six.
const QStringList languages = QStringLiteral(ZORBLY_LANGUAGES).split(u',');

QString tsFile(const QString &language)
{
    // The .ts file of one language in the translations folder given by the build, such as
    // zorbly_de.ts.
    return QStringLiteral(ZORBLY_TRANSLATIONS_DIR "/zorbly_%1.ts").arg(language);
}

QString readAll(const QString &path)
{
    QFile file(path);
    // An unreadable file gives an empty string, which callers take as a failure to read; an empty
    // but readable file looks the same.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList holders(const QString &text)
{
    // Matches %n and %1 to %9, one character after the percent sign, kept in text order with
    // repeats; "%1 right, %2 wrong." gives %1, %2, and "%10" gives %1 alone.
    static const QRegularExpression holder(QStringLiteral("%[n1-9]"));
    QStringList found;
    for (const auto &match : holder.globalMatch(text))
        found << match.captured();
    return found;
}

// What is wrong with one translation of `source`: an empty text, the English's doubled marks, a place
// holder dropped or added, two numbers given in another order than the English gives them (in this
// program that order says which number is which: right before wrong, the card before its answer), or a
// place holder run into a digit, which Qt would read as another place holder (%1 then 0 is %10).
QStringList translationFaults(const QString &source, const QString &text)
{
    // An empty text returns at once with this one fault, so it is not also reported as missing
    // every place holder.
    if (text.trimmed().isEmpty())
        return { QStringLiteral("empty") };
    QStringList faults;
    for (const QString &mark : { QStringLiteral(".."), QStringLiteral("!!") }) {
        // A mark counts only when the English has it too; "Gut gemacht..richtig!" against "Good
        // job..you got it right!!" keeps ".." but not "!!".
        if (source.contains(mark) && text.contains(mark))
            faults << QStringLiteral("keeps the English \"%1\"").arg(mark);
    }
    const QStringList wanted = holders(source), got = holders(text);
    QStringList wantedSorted = wanted, gotSorted = got;
    wantedSorted.sort();
    gotSorted.sort();
    // Reported only when the same holders come in another order: "%2 certas, %1 erradas" gives %2
    // %1 against %1 %2, equal once sorted; when a holder is lost or added the sorted lists differ
    // and the checks below name it instead.
    if (got != wanted && gotSorted == wantedSorted)
        faults << QStringLiteral("place holders in the order %1, the English has %2")
                      .arg(got.join(u' '), wanted.join(u' '));
    for (const QString &holder : wanted) {
        if (!got.contains(holder))
            faults << QStringLiteral("place holder %1 missing").arg(holder);
    }
    for (const QString &holder : got) {
        if (!wanted.contains(holder))
            faults << QStringLiteral("place holder %1 added").arg(holder);
    }
    // "%10" gives %1 to holders() and so passes the missing and added checks; only this pattern
    // catches it.
    static const QRegularExpression intoDigit(QStringLiteral("%[n1-9][0-9]"));
    if (text.contains(intoDigit))
        faults << QStringLiteral("a place holder runs into a digit");
    return faults;
}

// The texts of the <translation> at the reader: its numerus forms, or its one text.
QStringList readTranslation(QXmlStreamReader &xml)
{
    QStringList forms;
    QString text;
    // Reads up to the closing </translation>, so the caller's reader goes on after the element.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == u"translation")
            break;
        // Each <numerusform> is read whole; other character data is gathered for a translation
        // with no forms.
        if (xml.isStartElement() && xml.name() == u"numerusform")
            forms << xml.readElementText();
        else if (xml.isCharacters())
            text += xml.text();
    }
    // Whitespace between numerus forms also lands in text but is dropped when forms are returned;
    // an empty <translation></translation> gives one empty text, which translationFaults reports
    // as empty.
    return forms.isEmpty() ? QStringList { text } : forms;
}

// Every fault of one .ts file, as "<language>: <context> / "<source>": <fault>".
QStringList tsFaults(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return { path + QStringLiteral(": cannot be read") };
    QXmlStreamReader xml(&file);
    // State of the message being read; it is cleared at each <message> start so nothing from the
    // message before carries over.
    QString language, context, source, type;
    bool noted = false;
    QStringList forms;
    QStringList faults;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == u"TS") {
                // The language in every fault comes from this attribute of the root element, not
                // from the file name.
                language = xml.attributes().value(QStringLiteral("language")).toString();
            } else if (name == u"name") {
                // A context's <name> comes before its messages, so each message is reported under
                // the context around it.
                context = xml.readElementText();
            } else if (name == u"message") {
                source.clear();
                type.clear();
                forms.clear();
                noted = false;
            } else if (name == u"source") {
                source = xml.readElementText();
            } else if (name == u"extracomment") {
                // Only a note with some non-blank text counts.
                noted = !xml.readElementText().trimmed().isEmpty();
            } else if (name == u"translation") {
                // Empty for a finished translation; otherwise the attribute's value itself becomes
                // the fault, as "unfinished" does in the test rows.
                type = xml.attributes().value(QStringLiteral("type")).toString();
                // readTranslation consumes the element's children, so this loop never sees the
                // <numerusform> elements.
                forms = readTranslation(xml);
            }
        } else if (xml.isEndElement() && xml.name() == u"message") {
            QStringList why;
            if (!type.isEmpty())
                why << type; // unfinished, vanished or obsolete
            if (!noted)
                why << QStringLiteral("no translator note");
            // Every numerus form is checked on its own: in the Russian row the middle form lacks
            // %n, giving "place holder %n missing".
            for (const QString &form : std::as_const(forms))
                why << translationFaults(source, form);
            // A fault shared by several forms is listed once.
            why.removeDuplicates();
            for (const QString &fault : std::as_const(why))
                faults << QStringLiteral("%1: %2 / \"%3\": %4").arg(language, context, source, fault);
        }
    }
    // A parse error is added after the faults found before it.
    if (xml.hasError())
        faults << QStringLiteral("%1: %2").arg(path, xml.errorString());
    return faults;
}

// The fields of the AppStream metadata that a software centre shows, each with the languages it is
// given in. A translation follows its English element; the keywords count as one field.
QStringList metainfoFaults(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return { path + QStringLiteral(": cannot be read") };
    QXmlStreamReader xml(&file);
    // stack holds the names of the open elements, root first; fields holds the English fields in
    // the order they first appear.
    QStringList stack, fields;
    QMap<QString, QStringList> given; // field -> languages
    QMap<QString, int> count; // English elements of one kind so far
    QString release;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement()) {
            // Every end element pops one name, matching the push at each start element.
            stack.removeLast();
            continue;
        }
        if (!xml.isStartElement())
            continue;
        const QString name = xml.name().toString();
        // The path from the root to this element, such as component/description/p.
        const QString where = (stack + QStringList { name }).join(u'/');
        stack << name;
        // Remembered so that the notes and items inside the release carry its version in their
        // field name.
        if (name == u"release")
            release = xml.attributes().value(QStringLiteral("version")).toString();
        QString kind;
        // Name, summary and description are matched by exact path, so a release's own description
        // paragraphs fall through to the release checks; any p or li at any depth below a release
        // is one of its notes or items.
        if (where == u"component/name")
            kind = QStringLiteral("name");
        else if (where == u"component/summary")
            kind = QStringLiteral("summary");
        else if (where == u"component/description/p")
            kind = QStringLiteral("description paragraph");
        else if (name == u"caption")
            kind = QStringLiteral("screenshot caption");
        else if (name == u"p" && stack.contains(QStringLiteral("release")))
            kind = QStringLiteral("release %1 note").arg(release);
        else if (name == u"li" && stack.contains(QStringLiteral("release")))
            kind = QStringLiteral("release %1 item").arg(release);
        else if (name == u"keyword")
            kind = QStringLiteral("keywords");
        if (kind.isEmpty())
            continue;
        // A translated element carries xml:lang; the English one has none.
        const QString language = xml.attributes().value(QStringLiteral("xml:lang")).toString();
        if (language.isEmpty()) {
            // Every <keyword> belongs to one field, so its count is set once and stays at 1; other
            // kinds count each English element.
            if (kind != u"keywords" || !count.contains(kind))
                ++count[kind];
            // Name, summary and keywords are single fields; the rest are numbered from 1 in order,
            // so the third English description paragraph is "description paragraph 3".
            const QString field = kind == u"keywords" || kind == u"name" || kind == u"summary"
                ? kind
                : QStringLiteral("%1 %2").arg(kind).arg(count[kind]);
            if (!fields.contains(field))
                fields << field;
        } else if (!fields.isEmpty()) {
            // A translation is credited to the English field read last, and only when its text is
            // not blank, so a name of one space counts as missing; one that comes before any
            // English field is passed over.
            if (!xml.readElementText().trimmed().isEmpty())
                given[fields.last()] << language;
            // readElementText has already read past the end element, which the loop will not see,
            // so the name is popped here.
            stack.removeLast();
        }
    }
    QStringList faults;
    if (xml.hasError())
        faults << QStringLiteral("%1: %2").arg(path, xml.errorString());
    // Every field must have every language: a German name removed gives "metainfo: name has no
    // de".
    for (const QString &field : std::as_const(fields)) {
        for (const QString &language : languages) {
            if (!given[field].contains(language))
                faults << QStringLiteral("metainfo: %1 has no %2").arg(field, language);
        }
    }
    return faults;
}

// The desktop entry's shown keys, each with a non-empty value in every language.
QStringList desktopFaults(const QString &path)
{
    const QString text = readAll(path);
    if (text.isEmpty())
        return { path + QStringLiteral(": cannot be read") };
    QStringList faults;
    // Only these four keys are checked, each in its localised form.
    for (const QString &key : { QStringLiteral("Name"), QStringLiteral("GenericName"),
             QStringLiteral("Comment"), QStringLiteral("Keywords") }) {
        for (const QString &language : languages) {
            // For Comment and de the pattern is ^Comment\[de\]=(.*)$ in multiline mode, so it
            // matches one whole line; the language is escaped so that it is read literally.
            const QRegularExpression line(
                QStringLiteral("^%1\\[%2\\]=(.*)$").arg(key, QRegularExpression::escape(language)),
                QRegularExpression::MultilineOption);
            const auto match = line.match(text);
            // A missing line and a value of only blanks give the same fault.
            if (!match.hasMatch() || match.captured(1).trimmed().isEmpty())
                faults << QStringLiteral("desktop entry: %1 has no %2").arg(key, language);
        }
    }
    return faults;
}

// The block of the message whose source is `source`, in a .ts text.
QRegularExpression messageOf(const QString &source)
{
    // An optional numerus attribute and any <location> lines may come before the source, which is
    // escaped so "%1", "." and "!" match literally; the lazy .*? stops at the first </message>,
    // keeping the block to this one message.
    return QRegularExpression(
        QStringLiteral("<message( numerus=\"yes\")?>\\s*(<location[^>]*>\\s*)*<source>%1</source>"
                       ".*?</message>")
            .arg(QRegularExpression::escape(source)),
        QRegularExpression::DotMatchesEverythingOption);
}

using Edit = std::function<QString(QString)>;

// Changes the message of `source` with `edit`, which gets and returns the message's block.
Edit inMessage(const char *sourceText, const std::function<QString(QString)> &edit)
{
    return [source = QString::fromUtf8(sourceText), edit](QString text) {
        const auto match = messageOf(source).match(text);
        if (!match.hasMatch())
            return QString(); // the test then fails: the fixture no longer fits the file
        // Only the matched span is replaced, so the rest of the file keeps its text.
        return text.replace(match.capturedStart(), match.capturedLength(), edit(match.captured()));
    };
}

// Puts `translationElement`, a whole <translation> element, in the message of `source`.
Edit translate(const char *source, const char *translationElement)
{
    return inMessage(source, [translation = QString::fromUtf8(translationElement)](QString block) {
        // Greedy, but the block holds one message and so one <translation>; the dot option lets
        // the match span the lines of numerus forms.
        static const QRegularExpression element(QStringLiteral("<translation[^>]*>.*</translation>"),
            QRegularExpression::DotMatchesEverythingOption);
        return block.replace(element, translation);
    });
}

// Drops the `nth` (from 0) text that `pattern` matches.
Edit drop(const QString &pattern, int nth = 0)
{
    return [pattern, nth](QString text) {
        const QRegularExpression element(pattern);
        auto matches = element.globalMatch(text);
        // Counts matches through the whole text, so nth picks among every match in the file; fewer
        // than nth + 1 matches give an empty string, which fails the fixture check.
        for (int i = 0; matches.hasNext(); ++i) {
            const auto match = matches.next();
            if (i == nth)
                return text.remove(match.capturedStart(), match.capturedLength());
        }
        return QString();
    };
}

// Puts `with` in place of what `pattern` matches.
Edit replace(const char *pattern, const char *with)
{
    // The pattern is compiled once, when the edit is made, and every match is replaced; a pattern
    // that matches nothing leaves the text as it was.
    return [pattern = QRegularExpression(QString::fromUtf8(pattern)), with = QString::fromUtf8(with)](
               QString text) { return text.replace(pattern, with); };
}

// Drops every text that `pattern` matches.
Edit dropAll(const QString &pattern)
{
    // When nothing matches the text comes back unchanged, which packagingFaultsAreNamed catches by
    // comparing it with the original.
    return [pattern](QString text) { return text.remove(QRegularExpression(pattern)); };
}

} // namespace

// Lets an Edit be a QTest data column.
Q_DECLARE_METATYPE(Edit)

class TestTranslatedTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shippedFilesHaveNoFault_data();
    void shippedFilesHaveNoFault();
    void tsFaultsAreNamed_data();
    void tsFaultsAreNamed();
    void packagingFaultsAreNamed_data();
    void packagingFaultsAreNamed();
};

void TestTranslatedTexts::shippedFilesHaveNoFault_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<std::function<QStringList(const QString &)>>("check");
    // Guards the language count, so a shortened list cannot drop rows unseen.
    QVERIFY(languages.size() == 6);
    for (const QString &language : languages)
        QTest::addRow("%s", qPrintable(language)) << tsFile(language) << std::function(tsFaults);
    QTest::addRow("metainfo") << QStringLiteral(ZORBLY_METAINFO) << std::function(metainfoFaults);
    QTest::addRow("desktop entry") << QStringLiteral(ZORBLY_DESKTOP_ENTRY) << std::function(desktopFaults);
}

void TestTranslatedTexts::shippedFilesHaveNoFault()
{
    QFETCH(QString, path);
    QFETCH(std::function<QStringList(const QString &)>, check);
    const QStringList faults = check(path);
    for (const QString &fault : faults)
        qWarning().noquote() << fault; // each on a line of its own: a long failure message is cut short
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults, listed above").arg(faults.size())));
}

// Each row breaks one message of a shipped .ts file and expects exactly that one fault line, so
// the message must have been clean before the edit, which shippedFilesHaveNoFault checks.
void TestTranslatedTexts::tsFaultsAreNamed_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QString>("fault");

    const char *good = "Good job..you got it right!!";
    // "..richtig!" keeps the double dot but has a single "!", so only ".." is named.
    QTest::addRow("keeps ..") << "de" << translate(good, "<translation>Gut gemacht..richtig!</translation>")
                              << "de: Form4 / \"Good job..you got it right!!\": keeps the English \"..\"";
    // The Spanish keeps "!!" but drops the "..", so only "!!" is named.
    QTest::addRow("keeps !!") << "es"
                              << translate(good, "<translation>¡Muy bien, es correcto!!</translation>")
                              << "es: Form4 / \"Good job..you got it right!!\": keeps the English \"!!\"";
    QTest::addRow("place holder missing")
        << "fr" << translate("RIGHT  %1", "<translation>JUSTES</translation>")
        << "fr: Form4 / \"RIGHT  %1\": place holder %1 missing";
    QTest::addRow("place holder added") << "it" << translate("Hits", "<translation>Colpi %1</translation>")
                                        << "it: Form1 / \"Hits\": place holder %1 added";
    QTest::addRow("right and wrong swapped")
        << "pt_BR" << translate("%1 right, %2 wrong.", "<translation>%2 certas, %1 erradas.</translation>")
        << "pt_BR: Form4 / \"%1 right, %2 wrong.\": place holders in the order %2 %1, the English has %1 %2";
    // holders() reads "%10" as %1, so only the into-digit fault shows.
    QTest::addRow("place holder into a digit")
        << "de" << translate("Adds %1 to your answer", "<translation>Schreibt %10 dazu</translation>")
        << "de: Form4 / \"Adds %1 to your answer\": a place holder runs into a digit";
    // Only the middle one of the three forms lacks %n.
    QTest::addRow("plural form without the count")
        << "ru"
        << translate("Hit! %n hits.",
               "<translation><numerusform>Попадание! %n попадание.</numerusform><numerusform>Попадание!"
               "</numerusform><numerusform>Попадание! %n попаданий.</numerusform></translation>")
        << "ru: Form1 / \"Hit! %n hits.\": place holder %n missing";
    QTest::addRow("unfinished") << "de"
                                << translate("Next", "<translation type=\"unfinished\">Weiter</translation>")
                                << "de: Form4 / \"Next\": unfinished";
    QTest::addRow("empty") << "es" << translate("Flip", "<translation></translation>")
                           << "es: Form4 / \"Flip\": empty";
    // Without the dot option the pattern removes the note only when it sits on one line.
    QTest::addRow("no translator note") << "fr" << inMessage("Flip", [](QString block) {
        return block.remove(QRegularExpression(QStringLiteral("<extracomment>.*</extracomment>")));
    }) << "fr: Form4 / \"Flip\": no translator note";
}

void TestTranslatedTexts::tsFaultsAreNamed()
{
    QFETCH(QString, language);
    QFETCH(Edit, edit);
    QFETCH(QString, fault);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // An empty result means the .ts file could not be read or the edit found no message to break.
    const QString broken = edit(readAll(tsFile(language)));
    QVERIFY2(!broken.isEmpty(), "the fixture found nothing to break");
    // tsFaults takes the language for the fault from the root element, not from this name.
    const QString path = dir.filePath(QStringLiteral("zorbly_%1.ts").arg(language));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(broken.toUtf8());
    file.close();

    // Exactly one fault, so the edit must break nothing else.
    QCOMPARE(tsFaults(path), QStringList { fault });
}

void TestTranslatedTexts::packagingFaultsAreNamed_data()
{
    QTest::addColumn<QString>("shipped");
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QString>("fault");

    const QString metainfo = QStringLiteral(ZORBLY_METAINFO);
    const QString desktop = QStringLiteral(ZORBLY_DESKTOP_ENTRY);
    const auto element = [](const char *name, const char *language) {
        // The leading \s* takes the whitespace before the element along with it, and [^<]* keeps a
        // match inside one element.
        return QStringLiteral("\\s*<%1 xml:lang=\"%2\">[^<]*</%1>")
            .arg(QLatin1String(name), QLatin1String(language));
    };
    QTest::addRow("name") << metainfo << drop(element("name", "de")) << "metainfo: name has no de";
    QTest::addRow("summary") << metainfo << drop(element("summary", "es")) << "metainfo: summary has no es";
    // Index 2 is the third French <p> in the file, which the expected fault places as the third
    // description paragraph.
    QTest::addRow("description paragraph")
        << metainfo << drop(element("p", "fr"), 2) << "metainfo: description paragraph 3 has no fr";
    QTest::addRow("caption") << metainfo << drop(element("caption", "it"))
                             << "metainfo: screenshot caption 1 has no it";
    // Index 4 is the fifth French <p> counted through the file, which the expected fault places as
    // the first note of release 1.0.
    QTest::addRow("release note") << metainfo << drop(element("p", "pt_BR"), 4)
                                  << "metainfo: release 1.0 note 1 has no pt_BR";
    QTest::addRow("release item") << metainfo << drop(element("li", "ru"), 1)
                                  << "metainfo: release 1.0 item 2 has no ru";
    // Every German keyword goes, since the keywords are one field and any one left would still
    // give that field de.
    QTest::addRow("keywords") << metainfo << dropAll(element("keyword", "de"))
                              << "metainfo: keywords has no de";
    // The French name stays but holds one space, which the blank check counts as missing.
    QTest::addRow("empty name") << metainfo
                                << replace("<name xml:lang=\"fr\">[^<]*", "<name xml:lang=\"fr\"> ")
                                << "metainfo: name has no fr";

    const auto key = [](const char *name, const char *language) {
        // Starting at the newline before the key removes the line together with its break, and
        // keeps Name from matching inside GenericName.
        return QStringLiteral("\\n%1\\[%2\\]=[^\\n]*").arg(QLatin1String(name), QLatin1String(language));
    };
    QTest::addRow("Name") << desktop << drop(key("Name", "ru")) << "desktop entry: Name has no ru";
    QTest::addRow("GenericName") << desktop << drop(key("GenericName", "fr"))
                                 << "desktop entry: GenericName has no fr";
    QTest::addRow("Comment") << desktop << drop(key("Comment", "es")) << "desktop entry: Comment has no es";
    QTest::addRow("Keywords") << desktop << drop(key("Keywords", "it"))
                              << "desktop entry: Keywords has no it";
    // The key stays, with an empty value.
    QTest::addRow("empty Comment") << desktop << replace("\\nComment\\[de\\]=[^\\n]*", "\nComment[de]=")
                                   << "desktop entry: Comment has no de";
}

void TestTranslatedTexts::packagingFaultsAreNamed()
{
    QFETCH(QString, shipped);
    QFETCH(Edit, edit);
    QFETCH(QString, fault);

    const QString original = readAll(shipped);
    const QString broken = edit(original);
    // replace and dropAll return the text unchanged when nothing matches, so an unchanged text is
    // caught as well as an empty one.
    QVERIFY2(!broken.isEmpty() && broken != original, "the fixture found nothing to break");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Keeping the shipped file name keeps the .desktop suffix that picks the checker below.
    const QString path = dir.filePath(QFileInfo(shipped).fileName());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(broken.toUtf8());
    file.close();

    const QStringList faults = path.endsWith(u".desktop") ? desktopFaults(path) : metainfoFaults(path);
    QCOMPARE(faults, QStringList { fault });
}

// No application object is created; the checks only read and write files.
QTEST_APPLESS_MAIN(TestTranslatedTexts)
#include "tst_translatedtexts.moc"
