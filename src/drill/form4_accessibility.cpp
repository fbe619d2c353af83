// What a screen reader says about the drill window's controls, and what the window tells it as the drill
// goes on. A text box is named for its role and read with its text ("Top number", then "7"); a button or
// menu item is named by its caption, with a word on where it lies where two captions are alike, and gets
// a description of what it does. After an answer, the window speaks the verdict, the counts and the new
// card; turning the card speaks the face that comes up; the keyboard focus stays where it was. No
// visible text changes here.
#include "drill/form4.h"

#include "platform/accessibility.h"
#include "logic/vbnumber.h"
#include "module1/module1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

void describe(QWidget *control, const QString &name, const QString &description = QString())
{
    control->setAccessibleName(name);
    if (!description.isEmpty())
        control->setAccessibleDescription(description);
}

} // namespace

void Form4::describeControls()
{
    accessibility::reportFocusFirst(this);
    m_announcer = new accessibility::Announcer(this);

    // The card and its answer.
    describe(txtlblNumber1, tr("Top number"));
    describe(txtOperator, tr("Operator"));
    accessibility::readOperatorInWords(txtOperator);
    describe(txtlblNumber2, tr("Bottom number"));
    describe(txtAnswer, tr("Your answer"), tr("Type the answer and press Enter"));
    describe(txtMessage, tr("Feedback message"));
    describe(txtlblBackAnswer, tr("Correct answer"), tr("The answer to the card, on the answer card"));
    btnNext->setAccessibleDescription(tr("Under the card: checks your answer and shows the next card"));
    btnFlip->setAccessibleDescription(tr("Turns the card over to show its answer"));
    describe(
        btnBack, tr("Back, under the card"), tr("Turns the card back to its front and empties your answer"));

    // The previous card and its verdict.
    describe(txtlblPreviousNumber1, tr("Previous top number"));
    describe(txtlblPreviousOperator, tr("Previous operator"));
    accessibility::readOperatorInWords(txtlblPreviousOperator);
    describe(txtlblPreviousNumber2, tr("Previous bottom number"));
    describe(txtlblPreviousAnswer, tr("Your previous answer"));
    describe(PictureBox1, tr("Previous answer right"));
    describe(PictureBox2, tr("Previous answer wrong"));
    describe(txtlblAnswerMessage, tr("Previous card verdict"));
    btnShowPreviousCard->setAccessibleDescription(
        tr("Shows the card before this one, your answer to it and whether it was right"));
    btnHidePreviousCard->setAccessibleDescription(tr("Hides the previous card"));

    // Countdown, game buttons and keypad.
    describe(txtCountDown, tr("Countdown"), tr("Time left in seconds. Type a time and press Enter to start"));
    btnStart->setAccessibleDescription(tr("Starts the drill with a new card"));
    btnPause->setAccessibleDescription(tr("Stops the countdown for a while"));
    btnPlay->setAccessibleDescription(tr("Lets the countdown go on"));
    btnStop->setAccessibleDescription(tr("Stops the game and clears the card and the score"));
    for (int digit = 0; digit < 10; ++digit)
        btnDigits[std::size_t(digit)]->setAccessibleDescription(tr("Adds %1 to your answer").arg(digit));
    btnEnter->setAccessibleDescription(tr("On the keypad: checks your answer and shows the next card"));
    btnCalcClear->setAccessibleDescription(tr("Empties your answer"));
    btnCalcFlip->setAccessibleDescription(tr("On the keypad: turns the card over to show its answer"));
    describe(
        btnCalcBack, tr("Back, on the keypad"), tr("Turns the card back to its front and keeps your answer"));
    btnStartNext->setAccessibleDescription(
        tr("Below the keypad: checks your answer and shows the next card"));
    btnNewGame->setAccessibleDescription(tr("Starts a new game"));

    // The operations have no caption of their own: the label beside each names it.
    const QString arrows = tr("The arrow keys choose another operation");
    describe(rbtnAddition, tr("Operation: Addition"), arrows);
    describe(rbtnSubtraction, tr("Operation: Subtraction"), arrows);
    describe(rbtnMultiplication, tr("Operation: Multiplication"), arrows);
    describe(rbtnDivision, tr("Operation: Division"), arrows);
    describe(Label1, tr("0 to")); // shown as "0 -"
    describe(Label2, tr("0 to"));
    describe(txtNumber1, tr("Top number range"), tr("Top numbers go from 0 up to this number"));
    describe(txtNumber2, tr("Bottom number range"), tr("Bottom numbers go from 0 up to this number"));

    // Score, version and the maker's link.
    describe(txtlblRight, tr("Right answers"));
    describe(txtlblWrong, tr("Wrong answers"));
    describe(txtlblversion, tr("Version"));
    lblCorvelPub->setAccessibleDescription(tr("Opens the maker's web site, as Help > Website does"));
}

void Form4::announceVerdict(bool scored)
{
    // The verdict is spoken when it is shown; the counts are always on show. They come with the verdict,
    // the only time they change, so that the child hears them without leaving the answer box.
    if (!scored)
        return;
    if (MessageOption == optionflags::on)
        m_announcer->say(txtMessage->text());
    m_announcer->say(
        tr("%1 right, %2 wrong.").arg(vb::numberText(Module1::RightCount), vb::numberText(WrongCount)));
}

void Form4::announceCard()
{
    // Read from the boxes, as the child sees the card: a new card drawn on the answer card shows its
    // numbers over the last correct answer, and is read so.
    const QString top = txtlblNumber1->text().trimmed();
    const QString op = accessibility::operatorInWords(txtOperator->text().trimmed());
    const QString bottom = txtlblNumber2->text().trimmed();
    const QString sum = QStringList { top, op, bottom }.join(u' ').simplified();
    if (txtlblBackAnswer->isHidden())
        m_announcer->say(sum);
    else
        m_announcer->say(tr("Answer card: %1 equals %2").arg(sum, txtlblBackAnswer->text().trimmed()));
}
