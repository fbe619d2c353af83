// The program in the languages it speaks besides English. Every text the program shows must be seen
// whole in every language, at the scale the run was started with (CTest runs 1 and 2): the texts of the
// drill, game and help windows in their fixed boxes, the menu titles on the bar, each menu's items in
// the menu, and the text and buttons of every message box; each is measured with the control's own font
// the way Qt lays it out, and each window, open menu and box is saved as a screenshot for people to look
// at. The language is the system's, as Qt reads it from the environment; numbers are written and read as
// in English; and the .ts files hold every marked text of the source, translated, with nothing left over.
#include "drilltest.h"
#include "logic/cards.h"
#include "logic/vbnumber.h"
#include "platform/msgbox.h"
#include "platform/translations.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionMenuItem>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QXmlStreamReader>
#include <QtMath>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>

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
        // A wrapping label breaks its lines at blanks, and its lines must fit its height, as the label itself
        // lays them out (Qt 6.8's font metrics give such a text a pixel more than the label draws it in); a
        // word wider than the label still overflows it. A line of any other control must fit its width: the
        // font and with it the line's height are the same in every language.
        QRect need = wraps ? metrics.boundingRect(
                         QRect(0, 0, room.width(), 10000), Qt::TextWordWrap | label->alignment(), text)
                           : QRect(0, 0, metrics.horizontalAdvance(text), 0);
        if (wraps)
            need.setHeight(label->heightForWidth(label->width()) - (label->height() - room.height()));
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

// The folder the screenshots of this run go to, one folder for each language inside it.
QString shotFolder() { return QStringLiteral(ZORBLY_ARTIFACTS_DIR "/translations"); }

// The scale of the screen this run was started with (QT_SCALE_FACTOR; CTest runs 1 and 2).
int screenScale()
{
    bool ok = false;
    const int scale = qEnvironmentVariableIntValue("QT_SCALE_FACTOR", &ok);
    return ok ? scale : 1;
}

// Saves what `widget` shows as <language>/<window>.png (<window>@2x.png on a screen scaled by 2); the
// reason it could not, or nothing.
QString saveShot(QWidget *widget, const QString &language, const QString &window)
{
    const QString folder = shotFolder() + u'/' + language;
    if (!QDir().mkpath(folder))
        return QStringLiteral("cannot make %1").arg(folder);
    QString name = window;
    name.replace(u' ', u'-');
    if (screenScale() != 1)
        name += QStringLiteral("@%1x").arg(screenScale());
    const QString path = QStringLiteral("%1/%2.png").arg(folder, name);
    if (!widget->grab().save(path))
        return QStringLiteral("cannot write %1").arg(path);
    return {};
}

// The message box's text wholly shown: its label as large as the text needs at the label's width, and
// inside the box; then the box's buttons, as any other control.
QStringList boxMisfits(QMessageBox *box)
{
    QStringList found = misfits(box);
    auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    if (!label)
        return found << QStringLiteral("the box shows no text label");
    const QSize need = label->wordWrap() ? QSize(label->width(), label->heightForWidth(label->width()))
                                         : label->sizeHint();
    if (need.width() > label->width() || need.height() > label->height())
        found << QStringLiteral("text label: needs %1 x %2 px, has %3 x %4")
                     .arg(need.width())
                     .arg(need.height())
                     .arg(label->width())
                     .arg(label->height());
    const QRect shown(label->mapTo(box, QPoint(0, 0)), label->size());
    if (!box->rect().contains(shown))
        found << QStringLiteral("text label: lies at %1,%2 %3 x %4 px, the box is %5 x %6")
                     .arg(shown.x())
                     .arg(shown.y())
                     .arg(shown.width())
                     .arg(shown.height())
                     .arg(box->width())
                     .arg(box->height());
    return found;
}

// QMenu and QMenuBar fill in the style options they lay their items out with in a protected function;
// named through a class of the test, it is theirs all the same.
struct MenuAccess : QMenu
{
    using QMenu::initStyleOption;
};

struct MenuBarAccess : QMenuBar
{
    using QMenuBar::initStyleOption;
};

struct TextEditAccess : QPlainTextEdit
{
    using QPlainTextEdit::blockBoundingGeometry;
    using QPlainTextEdit::contentOffset;
};

// Every item of an open menu whose text and shortcut do not fit the width the menu gives it, or that
// lies outside the menu, measured as the menu lays its items out with its own font.
QStringList menuMisfits(QMenu *menu)
{
    QStringList found;
    const auto styleOption = &MenuAccess::initStyleOption;
    for (QAction *item : menu->actions()) {
        if (item->isSeparator() || !item->isVisible())
            continue;
        QStyleOptionMenuItem option;
        (menu->*styleOption)(&option, item);
        QString text = option.text;
        QString shortcut;
        if (const qsizetype tab = text.indexOf(u'\t'); tab >= 0) {
            shortcut = text.mid(tab + 1);
            text.truncate(tab);
        }
        const QFontMetrics &metrics = option.fontMetrics;
        const QSize textSize(
            metrics.boundingRect(QRect(), Qt::TextSingleLine | Qt::TextShowMnemonic, text).width(),
            metrics.height());
        const int need = menu->style()->sizeFromContents(QStyle::CT_MenuItem, &option, textSize, menu).width()
            + (shortcut.isEmpty() ? 0 : metrics.horizontalAdvance(shortcut));
        const QRect room = menu->actionGeometry(item);
        if (need > room.width() || !menu->rect().contains(room))
            found << QStringLiteral("item %1 \"%2\": needs %3 px, has %4 at %5,%6 in a menu of %7 x %8")
                         .arg(item->objectName(), option.text)
                         .arg(need)
                         .arg(room.width())
                         .arg(room.x())
                         .arg(room.y())
                         .arg(menu->width())
                         .arg(menu->height());
    }
    return found;
}

// Every menu title of the bar that is not shown whole on the bar itself (a title that does not fit goes
// behind the bar's overflow button).
QStringList menuBarMisfits(QMenuBar *bar)
{
    QStringList found;
    const auto styleOption = &MenuBarAccess::initStyleOption;
    for (QAction *title : bar->actions()) {
        QStyleOptionMenuItem option;
        (bar->*styleOption)(&option, title);
        const QSize textSize = option.fontMetrics.size(Qt::TextShowMnemonic, option.text);
        const int need
            = bar->style()->sizeFromContents(QStyle::CT_MenuBarItem, &option, textSize, bar).width();
        const QRect room = bar->actionGeometry(title);
        if (need > room.width() || !bar->rect().contains(room))
            found << QStringLiteral("title %1 \"%2\": needs %3 px, has %4 at %5 on a bar of %6")
                         .arg(title->objectName(), title->text())
                         .arg(need)
                         .arg(room.width())
                         .arg(room.x())
                         .arg(bar->width());
    }
    const auto *overflow = bar->findChild<QWidget *>(QStringLiteral("qt_menubar_ext_button"));
    if (overflow && overflow->isVisible())
        found << QStringLiteral("the bar of %1 px hides titles behind its overflow button").arg(bar->width());
    return found;
}

// Every line of the help text that the window cuts. The text box is larger than the window, which
// shows its top left part: a line's last letter must end inside both the window and the box's viewport,
// and the last line must end above the window's bottom edge, as no scroll bar is to be seen there.
QStringList helpMisfits(Form2ZFC *help)
{
    QStringList found;
    auto *box = windowtest::child<QPlainTextEdit>(help, "Text1");
    if (!box)
        return { QStringLiteral("no help text box") };
    const QRect viewport(box->viewport()->mapTo(help, QPoint(0, 0)), box->viewport()->size());
    const QRect room = viewport & help->rect();
    const auto geometry = &TextEditAccess::blockBoundingGeometry;
    const auto offset = &TextEditAccess::contentOffset;
    int number = 0;
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        const QPointF origin = (box->*geometry)(block).translated((box->*offset)()).topLeft()
            + block.layout()->position() + viewport.topLeft();
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
            const QTextLine line = block.layout()->lineAt(i);
            ++number;
            const QString text = block.text().mid(line.textStart(), line.textLength());
            qsizetype ink = text.size();
            while (ink > 0 && text.at(ink - 1).isSpace())
                --ink;
            if (ink == 0)
                continue; // blanks alone: nothing to cut
            const int right = qCeil(origin.x() + line.cursorToX(line.textStart() + int(ink)));
            const int bottom = qCeil(origin.y() + line.y() + line.height());
            if (right > room.right() + 1 || bottom > room.bottom() + 1)
                found << QStringLiteral("Text1 line %1 \"%2\": needs %3 x %4 px, has %5 x %6")
                             .arg(number)
                             .arg(text.left(ink))
                             .arg(right)
                             .arg(bottom)
                             .arg(room.right() + 1)
                             .arg(room.bottom() + 1);
        }
    }
    return found;
}

// Runs `open`, which shows message boxes one after another and returns once they are closed, and
// measures the box numbered `wanted` (from 0) while it is up, saving its screenshot. Every box is closed
// with its OK button once the event loop runs, as a child closes it.
QStringList measureBox(MessageBoxWatcher &watcher, qsizetype wanted, const std::function<void()> &open,
    const QString &language, const QString &window)
{
    QStringList found;
    bool measured = false;
    watcher.autoClose = false;
    watcher.onShown = [&](QMessageBox *box) {
        const qsizetype index = watcher.boxes.size() - 1;
        QPointer<QMessageBox> guard(box);
        // Measured once the box has laid itself out for showing, which it does after this event.
        QTimer::singleShot(0, box, [&, guard, index] {
            if (!guard)
                return;
            if (index == wanted) {
                found << boxMisfits(guard);
                if (const QString fault = saveShot(guard, language, window); !fault.isEmpty())
                    found << fault;
                measured = true;
            }
            if (QAbstractButton *ok = guard->button(QMessageBox::Ok))
                ok->click();
            else
                guard->reject();
        });
    };
    open();
    watcher.onShown = nullptr;
    if (!measured)
        found << QStringLiteral("box %1 was never shown; %2 were").arg(wanted).arg(watcher.boxes.size());
    return found;
}

// The names the fit check gives the windows and boxes, and the menus by the names of their controls.
const QStringList plainWindows = { QStringLiteral("drill window"), QStringLiteral("game window"),
    QStringLiteral("help window"), QStringLiteral("menu bar") };

const std::pair<const char *, const char *> menus[] = {
    { "MenuItem1", "file menu" },
    { "MenuItem2", "options menu" },
    { "mnuFlashSound", "options sound menu" },
    { "mnuMessage", "options message menu" },
    { "mnuTimer", "options timer menu" },
    { "MenuItem4", "options answer card menu" },
    { "MenuItem11", "options pause button menu" },
    { "mnuVortalon", "game menu" },
    { "mnuGame", "game vortalon menu" },
    { "mnuSound", "game sound menu" },
    { "mnuSpeed", "game speed menu" },
    { "MenuItem3", "help menu" },
};

// The refusals of ranges no card can be drawn from, each shown by the drill in the same box.
const std::pair<cards::Problem, const char *> refusals[] = {
    { cards::Problem::TopNotANumber, "refusal top not a number" },
    { cards::Problem::BottomNotANumber, "refusal bottom not a number" },
    { cards::Problem::TopTooLarge, "refusal top too large" },
    { cards::Problem::BottomTooLarge, "refusal bottom too large" },
    { cards::Problem::AnswerTooLarge, "refusal answer too large" },
    { cards::Problem::AnswerTooSmall, "refusal answer too small" },
    { cards::Problem::NoOrderedCard, "refusal no ordered card" },
    { cards::Problem::NoDivisionCard, "refusal no division card" },
    { cards::Problem::NoCard, "refusal no card" },
};

const QStringList playedBoxes = { QStringLiteral("about box"), QStringLiteral("score box"),
    QStringLiteral("all right box"), QStringLiteral("reward game box"), QStringLiteral("game over box"),
    QStringLiteral("blown up box") };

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
    void initTestCase();
    void cleanup();

    void textsFitTheirBoxes_data();
    void textsFitTheirBoxes();
    void englishNeedsNoTranslation();
    void numbersStayAsInEnglish();
    void languageFromTheEnvironment();
    void tsFilesHoldEveryTextTranslated();
};

void TestTranslations::initTestCase()
{
    // A run proves its scale only if the screen really has it.
    QCOMPARE(qGuiApp->devicePixelRatio(), qreal(screenScale()));
    qInfo().noquote() << "screenshots of each language:" << shotFolder();
}

void TestTranslations::cleanup()
{
    drilltest::closeOtherWindows();
    QLocale::setDefault(QLocale::system());
}

void TestTranslations::textsFitTheirBoxes_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window");
    QStringList windows = plainWindows;
    for (const auto &[control, name] : menus)
        windows << QLatin1String(name);
    for (const auto &[problem, name] : refusals)
        windows << QLatin1String(name);
    windows << playedBoxes;
    // English first: the texts of the source, the measure of the rest.
    for (const QString &language : QStringList { QStringLiteral("en") } + spoken)
        for (const QString &window : windows)
            QTest::addRow("%s %s", qPrintable(language), qPrintable(window)) << language << window;
}

void TestTranslations::textsFitTheirBoxes()
{
    QFETCH(QString, language);
    QFETCH(QString, window);
    const bool english = language == u"en";
    const translations::Installed installed { english ? QLocale(QLocale::English) : QLocale(language) };
    QCOMPARE(installed.language(), english ? QString() : language);

    FakeHost host;
    MessageBoxWatcher boxes;
    auto form = std::make_unique<Form4>();
    drilltest::forced::counts(form.get(), 98, 98); // the counters reach two digits
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QStringList found;
    const auto shoot = [&](QWidget *widget) {
        if (const QString fault = saveShot(widget, language, window); !fault.isEmpty())
            found << fault;
    };
    // The game as it opens, its timers held so that it changes only as the test plays it.
    const auto openGame = [&]() -> QPointer<Form1> {
        QPointer<Form1> game = Form1::open();
        windowtest::stopTimers(game);
        return QTest::qWaitForWindowExposed(game) ? game : nullptr;
    };

    if (window == u"drill window") {
        found << misfits(form.get());
        // A wrong answer to 10 x 10: the feedback over the card, the verdict with a three-digit answer and
        // the counters at 99.
        windowtest::click(form.get(), "btnShowPreviousCard");
        windowtest::child<QRadioButton>(form.get(), "rbtnMultiplication")->setChecked(true);
        windowtest::click(form.get(), "btnStart");
        windowtest::stopTimers(form.get());
        showCard(form.get(), 10, 10);
        QTest::keyClicks(windowtest::child<QLineEdit>(form.get(), "txtAnswer"), QStringLiteral("99"));
        windowtest::click(form.get(), "btnEnter");
        windowtest::stopTimers(form.get());
        QVERIFY(windowtest::text(form.get(), "txtlblAnswerMessage").contains(QStringLiteral("100")));
        QVERIFY(windowtest::text(form.get(), "txtlblWrong").contains(QStringLiteral("99")));
        found << misfits(form.get());
        shoot(form.get());
        // A right answer: the other feedback and verdict.
        drilltest::answer(form.get(), true);
        windowtest::stopTimers(form.get());
        QVERIFY(windowtest::text(form.get(), "txtlblRight").contains(QStringLiteral("99")));
        found << misfits(form.get());
    } else if (window == u"game window") {
        QPointer<Form1> game = openGame();
        QVERIFY(game);
        found << misfits(game);
        shoot(game);
    } else if (window == u"help window") {
        windowtest::choose(form.get(), "MenuItem10");
        Form2ZFC *help = Form2ZFC::current();
        QVERIFY(help);
        QVERIFY(QTest::qWaitForWindowExposed(help));
        found << misfits(help) << helpMisfits(help);
        shoot(help);
    } else if (window == u"menu bar") {
        // Every menu the bar leads to, and its submenus, has its row in this table.
        QStringList names;
        QList<QAction *> titles = form->menuBar()->actions();
        while (!titles.isEmpty())
            if (const QMenu *menu = titles.takeFirst()->menu()) {
                names << menu->objectName();
                titles << menu->actions();
            }
        QStringList listed;
        for (const auto &[control, name] : menus)
            listed << QLatin1String(control);
        names.sort();
        listed.sort();
        QCOMPARE(names.join(u' '), listed.join(u' '));
        found << menuBarMisfits(form->menuBar());
        shoot(form->menuBar());
    } else if (window.endsWith(u" menu")) {
        const auto *row = std::find_if(std::begin(menus), std::end(menus),
            [&](const auto &menu) { return window == QLatin1String(menu.second); });
        QVERIFY(row != std::end(menus));
        auto *menu = windowtest::child<QMenu>(form.get(), row->first);
        QVERIFY(menu);
        // Opened without waiting, where a click on its title would open it.
        menu->popup(form->mapToGlobal(QPoint(0, form->menuBar()->height())));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        found << menuMisfits(menu);
        shoot(menu);
        menu->hide();
    } else if (window.startsWith(u"refusal ")) {
        // The box the drill shows for ranges it cannot draw from, with the caption and text it gives it.
        const auto *row = std::find_if(std::begin(refusals), std::end(refusals),
            [&](const auto &refusal) { return window == QLatin1String(refusal.second); });
        QVERIFY(row != std::end(refusals));
        found << measureBox(
            boxes, 0,
            [&] {
                platform::messageBox(form.get(), cards::problemCaption(), cards::problemText(row->first));
            },
            language, window);
    } else if (window == u"about box") {
        found << measureBox(
            boxes, 0, [&] { windowtest::choose(form.get(), "mnuAbout"); }, language, window);
    } else if (window == u"score box") {
        // The end of a timed game with wrong answers.
        drilltest::forced::counts(form.get(), 98, 97);
        windowtest::setText(form.get(), "txtCountDown", QStringLiteral("1"));
        found << measureBox(
            boxes, 0, [&] { windowtest::tick(form.get(), "Timer3"); }, language, window);
    } else if (window == u"all right box" || window == u"reward game box") {
        // The end of a timed game without a wrong answer: the score, then the reward game announced.
        windowtest::choose(form.get(), "mnuGameOn");
        drilltest::forced::counts(form.get(), 98, 0);
        windowtest::setText(form.get(), "txtCountDown", QStringLiteral("1"));
        found << measureBox(
            boxes, window == u"all right box" ? 0 : 1, [&] { windowtest::tick(form.get(), "Timer3"); },
            language, window);
    } else if (window == u"game over box") {
        // Up held: shots one after another until the last one ends the game.
        QPointer<Form1> game = openGame();
        QVERIFY(game);
        host.setKey(platform::ArrowKey::Up, true);
        const auto play = [&] {
            for (int i = 0; i < 2000 && game && boxes.boxes.isEmpty(); ++i) {
                windowtest::tick(game, "Timer1");
                if (game && windowtest::child<QTimer>(game, "Timer2")->isActive())
                    windowtest::tick(game, "Timer2");
            }
        };
        found << measureBox(boxes, 0, play, language, window);
    } else if (window == u"blown up box") {
        // The ship right under the enemy's beam as it falls.
        QPointer<Form1> game = openGame();
        QVERIFY(game);
        auto *ship = windowtest::child<QWidget>(game, "Shape1");
        QVERIFY(ship);
        ship->setProperty("twipsLeft", 400.0f);
        ship->setProperty("twipsTop", 2280.0f);
        windowtest::tick(game, "tmrUfoBeam");
        const auto play = [&] {
            for (int i = 0; i < 100 && game && boxes.boxes.isEmpty(); ++i)
                windowtest::tick(game, "tmrUfoBeamShot");
        };
        found << measureBox(boxes, 0, play, language, window);
    } else {
        QFAIL(qPrintable(QStringLiteral("no way to open the %1").arg(window)));
    }

    found.removeDuplicates();
    for (QString &line : found)
        line.prepend(QStringLiteral("%1, %2, ").arg(language, window));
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
