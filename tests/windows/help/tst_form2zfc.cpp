// The help window: its frame, its one text box and the help text, and how Help > Help opens it.
#include "drill/form4.h"
#include "drilltest.h"
#include "fakehost.h"
#include "help/form2zfc.h"
#include "messageboxwatcher.h"
#include "windowtest.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTest>

#include <memory>

using namespace windowtest;

namespace {

/// The help text line by line, without the closing line of thanks, whose wording is ours to choose.
QStringList fixedLines()
{
    return {
        QStringLiteral("Zorbly Math Flashcards 1.0 is a great way to practice Addition, Subtraction, "
                       "Multiplication and Division math skills and is "),
        QStringLiteral("designed for use with windows, versions 98 and higher."),
        QString(),
        QStringLiteral(
            "Simply select which skill you would like to practice, then set the timer and click on "
            "the \"Start\" button to  begin your math "),
        QStringLiteral(
            "practice.  Problems are randomly generated in a traditional flashcard format.  After you "
            "are finished, your score will be "),
        QStringLiteral(
            "displayed.  If you get them all right, you get to play the Vortalon video game.  This was "
            "designed as an incentive to "),
        QStringLiteral(
            "motivate students to practice their math skills often and to enjoy a reward if they do "
            "well.  You have 10 shots to shoot at the "),
        QStringLiteral(
            "spaceship so be sure to aim and don't waste your shots.  The game ends after you have "
            "used all 10 shots.")
            + QString(32, QLatin1Char(' ')),
        QString(14, QLatin1Char(' ')),
        QStringLiteral(
            "Click on the \"Flip\" or \"Answer\" button to show the answer card or disable the answer "
            "in the \"Options\"  menu at the top of the "),
        QStringLiteral("application."),
        QString(),
        QStringLiteral("Click on the \"Show Previous Card\" button to show the previous card."),
        QString(),
        QStringLiteral("Disable the timer feature if you like under the \"Options\" menu."),
        QString(),
        QStringLiteral("To exit the program, click on \"Exit\" under the \"File\" menu."),
        QString(),
        QString(),
    };
}

QList<Form2ZFC *> helpWindows()
{
    QList<Form2ZFC *> found;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (auto *help = dynamic_cast<Form2ZFC *>(window); help && help->isVisible())
            found << help;
    }
    return found;
}

} // namespace

class TestForm2ZFC : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void windowAsDesigned();
    void helpTextExactWithCrLfLines();
    void textBoxHoldsHelpText();
    void helpTwiceGivesOneWindow();
    void editsLastUntilWindowCloses();

private:
    /// The text box of the help window open now.
    QPlainTextEdit *text1() const;

    std::unique_ptr<drilltest::Drill> m_drill;
};

void TestForm2ZFC::init()
{
    m_drill = std::make_unique<drilltest::Drill>();
    QVERIFY(m_drill->show());
}

void TestForm2ZFC::cleanup()
{
    QVERIFY(m_drill->boxes.boxes.isEmpty());
    m_drill.reset();
}

QPlainTextEdit *TestForm2ZFC::text1() const
{
    Form2ZFC *help = Form2ZFC::current();
    return help ? child<QPlainTextEdit>(help, "Text1") : nullptr;
}

void TestForm2ZFC::windowAsDesigned()
{
    choose(m_drill->form, "MenuItem10");
    Form2ZFC *help = Form2ZFC::current();
    QVERIFY(help);
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QVERIFY(help->isWindow());
    QVERIFY(!help->parentWidget()); // not owned by the drill window
    QCOMPARE(help->windowModality(), Qt::NonModal);
    QCOMPARE(help->windowTitle(), QStringLiteral("Zorbly Math Flashcards 1.0 - Help"));
    QCOMPARE(help->size(), QSize(596, 482)); // 8940 x 7230 twips
    QVERIFY(!help->windowIcon().isNull());
    QCOMPARE(help->windowIcon().pixmap(32).toImage(), m_drill->form->windowIcon().pixmap(32).toImage());
    const Qt::WindowFlags flags = help->windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(help->minimumSize() != help->maximumSize()); // a sizing border

    // Larger than the window: 315 twips beyond its right edge and 825 beyond its bottom.
    QPlainTextEdit *box = text1();
    QVERIFY(box);
    QCOMPARE(box->geometry(), QRect(0, 0, 617, 537)); // 9255 x 8055 twips
    QCOMPARE(help->findChildren<QWidget *>(Qt::FindDirectChildrenOnly), QList<QWidget *> { box });
    QCOMPARE(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(box->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff);
    QCOMPARE(box->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QVERIFY(!box->isReadOnly());
    QVERIFY(box->isEnabled());

    // Resizing the window leaves the box as it is.
    help->resize(800, 700);
    QCOMPARE(box->geometry(), QRect(0, 0, 617, 537));
}

void TestForm2ZFC::helpTextExactWithCrLfLines()
{
    const QString help = Form2ZFC::helpText();
    QVERIFY(help.endsWith(QStringLiteral("\r\n")));
    // Every line break is CR LF: no CR or LF on its own.
    QCOMPARE(help.count(QLatin1Char('\r')), help.count(QStringLiteral("\r\n")));
    QCOMPARE(help.count(QLatin1Char('\n')), help.count(QStringLiteral("\r\n")));

    QStringList lines = help.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 21);
    QCOMPARE(lines.takeLast(), QString()); // after the last CR LF
    const QString thanks = lines.takeLast();
    QCOMPARE(lines, fixedLines());
    QVERIFY2(thanks.contains(QStringLiteral("Zorbly Math Flashcards 1.0")), qPrintable(thanks));
    QVERIFY2(thanks.contains(QStringLiteral("Thank"), Qt::CaseInsensitive), qPrintable(thanks));
    QCOMPARE(thanks.trimmed(), thanks);
}

void TestForm2ZFC::textBoxHoldsHelpText()
{
    choose(m_drill->form, "MenuItem10");
    QPlainTextEdit *box = text1();
    QVERIFY(box);
    // The box keeps paragraphs rather than line breaks: the same lines, the last one empty.
    const QStringList inBox = box->toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(inBox, Form2ZFC::helpText().split(QStringLiteral("\r\n")));
}

void TestForm2ZFC::helpTwiceGivesOneWindow()
{
    choose(m_drill->form, "MenuItem10");
    QPointer<Form2ZFC> first = Form2ZFC::current();
    QVERIFY(first);
    choose(m_drill->form, "MenuItem10");
    QCOMPARE(Form2ZFC::current(), first.data());
    drilltest::deleteClosedWindows();
    QCOMPARE(helpWindows(), QList<Form2ZFC *> { first.data() });
}

void TestForm2ZFC::editsLastUntilWindowCloses()
{
    choose(m_drill->form, "MenuItem10");
    QPlainTextEdit *box = text1();
    QVERIFY(box);
    box->moveCursor(QTextCursor::End);
    QTest::keyClicks(box, QStringLiteral("my note"));
    const QString edited = box->toPlainText();
    QVERIFY(edited.endsWith(QStringLiteral("my note")));

    // Shown again while open: the same window, the edit still there.
    choose(m_drill->form, "MenuItem10");
    QCOMPARE(text1(), box);
    QCOMPARE(box->toPlainText(), edited);

    // Closed and opened again, even before Qt has deleted the closed one: a fresh window with the help text.
    QPointer<Form2ZFC> closed = Form2ZFC::current();
    QVERIFY(closed->close());
    QVERIFY(!Form2ZFC::current());
    choose(m_drill->form, "MenuItem10");
    QVERIFY(text1());
    QVERIFY(Form2ZFC::current() != closed.data());
    QCOMPARE(
        text1()->toPlainText().split(QLatin1Char('\n')), Form2ZFC::helpText().split(QStringLiteral("\r\n")));
    drilltest::deleteClosedWindows();
    QVERIFY(!closed);
    QCOMPARE(helpWindows(), QList<Form2ZFC *> { Form2ZFC::current() });
}

ZORBLY_WINDOW_TEST_MAIN(TestForm2ZFC)
#include "tst_form2zfc.moc"
