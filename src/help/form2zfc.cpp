#include "help/form2zfc.h"

#include "platform/artwork.h"
#include "platform/controls.h"

#include <QCloseEvent>
#include <QPlainTextEdit>

namespace {

controls::LoadedWindow<Form2ZFC> loaded;

} // namespace

Form2ZFC *Form2ZFC::open()
{
    return loaded.open([] { return new Form2ZFC; }, [](Form2ZFC *) {});
}

Form2ZFC *Form2ZFC::current() { return loaded.get(); }

void Form2ZFC::closeEvent(QCloseEvent *event)
{
    // Unloaded as it closes: the next Help > Help loads a fresh window even before Qt has deleted this one.
    loaded.unload(this);
    event->accept();
}

QString Form2ZFC::helpText()
{
    // Each entry is a paragraph of the box, its lines ended by LF here and by CR LF in the box. The
    // English lines are broken where the first edition broke them, and blanks count: two between some
    // sentences, after "to" in the fourth line and after "Options" in the tenth; the eighth line ends in 32
    // blanks and the ninth is 14 blanks. A translation may break its paragraph elsewhere or not at all: the
    // box wraps at blanks.
    static const char *const paragraphs[] = {
        //: First paragraph of the help window, a box of 617 px, MS Sans Serif 8.25 pt, wrapped at blanks; the
        //: line break and the double blanks of the English need not be kept. Names the program with its
        //: version: use its name as in the window titles.
        QT_TRANSLATE_NOOP("Form2ZFC",
            "Zorbly Math Flashcards 1.0 is a great way to practice Addition, Subtraction, Multiplication and "
            "Division math skills and is \n"
            "designed for use with windows, versions 98 and higher."),
        "",
        //: Help window paragraph: how a drill goes and the reward game. It names the drill window's "Start"
        //: button: use that button's translation. A box of 617 px, wrapped at blanks; the English line
        //: breaks, double blanks and trailing blanks need not be kept.
        QT_TRANSLATE_NOOP("Form2ZFC",
            "Simply select which skill you would like to practice, then set the timer and click on the "
            "\"Start\" button to  begin your math \n"
            "practice.  Problems are randomly generated in a traditional flashcard format.  After you are "
            "finished, your score will be \n"
            "displayed.  If you get them all right, you get to play the Vortalon video game.  This was "
            "designed as an incentive to \n"
            "motivate students to practice their math skills often and to enjoy a reward if they do well.  "
            "You have 10 shots to shoot at the \n"
            "spaceship so be sure to aim and don't waste your shots.  The game ends after you have used all "
            "10 shots.                                "),
        "              ",
        //: Help window paragraph, naming the buttons "Flip" (under the card) and "Answer" (on the keypad),
        //: the turned card ("answer card", titled "Answer Card") and the "Options" menu, whose item "Answer
        //: Card" hides those buttons: use their translations. A box of 617 px, wrapped at blanks.
        QT_TRANSLATE_NOOP("Form2ZFC",
            "Click on the \"Flip\" or \"Answer\" button to show the answer card or disable the answer in the "
            "\"Options\"  menu at the top of the \n"
            "application."),
        "",
        //: Help window paragraph, naming the button "Show Previous Card": use its translation, and the same
        //: word for "previous card" as the panel's title. A box of 617 px, wrapped at blanks.
        QT_TRANSLATE_NOOP(
            "Form2ZFC", "Click on the \"Show Previous Card\" button to show the previous card."),
        "",
        //: Help window paragraph, naming the "Options" menu; its item "Timer" switches the countdown off. A
        //: box of 617 px, wrapped at blanks.
        QT_TRANSLATE_NOOP("Form2ZFC", "Disable the timer feature if you like under the \"Options\" menu."),
        "",
        //: Help window paragraph, naming the menu item "Exit" and the "File" menu: use their translations. A
        //: box of 617 px, wrapped at blanks.
        QT_TRANSLATE_NOOP("Form2ZFC", "To exit the program, click on \"Exit\" under the \"File\" menu."),
        "",
        "",
        //: Last paragraph of the help window: thanks the child and wishes fun. Names the program with its
        //: version as in the window titles. A box of 617 px, wrapped at blanks.
        QT_TRANSLATE_NOOP(
            "Form2ZFC", "Thank you for using Zorbly Math Flashcards 1.0, and have fun practicing your math!"),
    };
    QString text;
    for (const char *paragraph : paragraphs)
        text += tr(paragraph).replace(u'\n', QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    return text;
}

Form2ZFC::Form2ZFC()
{
    setObjectName(QStringLiteral("Form2ZFC"));
    setAttribute(Qt::WA_DeleteOnClose);
    //: Title of the help window: the program's name with its version, as in the drill window's title, then
    //: "Help". One line in a title bar.
    setWindowTitle(tr("Zorbly Math Flashcards 1.0 - Help"));
    setWindowIcon(artwork::programIcon());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
        | Qt::WindowCloseButtonHint);
    setFont(twips::font(QStringLiteral("MS Sans Serif"), 8.25, false));
    resize(twips::toDip(8940), twips::toDip(7230));

    // Larger than the window: its right and bottom edges, scroll bar included, lie beyond the first size.
    Text1 = controls::place<QPlainTextEdit>(this, "Text1", 0, 0, 9255, 8055);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Text1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Text1->setPlainText(helpText());
    describeControls();
}

void Form2ZFC::describeControls()
{
    // A screen reader names the box and reads the help text as its value.
    //: Screen reader: name of the help window's text box. Not shown on screen; no limit.
    Text1->setAccessibleName(tr("Help text"));
}
