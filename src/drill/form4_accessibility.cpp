// What a screen reader says about the drill window's controls, and what the window tells it as the drill
// goes on. A text box is named for its role and read with its text ("Top number", then "7"); a button or
// menu item is named by its caption, with a word on where it lies where two captions are alike, and gets
// a description of what it does. After an answer, the window speaks the verdict, the counts and the new
// card; turning the card speaks the face that comes up; the keyboard focus stays where it was. No
// visible text changes here.
#include "drill/form4.h"

#include "platform/accessibility.h"
#include "platform/vbnumber.h"
#include "sound/module1.h"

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
    accessibility::pressButtonsWithEnter(this);
    accessibility::reportFocusFirst(this);
    m_announcer = new accessibility::Announcer(this);

    // The card and its answer.
    describe(txtlblNumber1, QStringLiteral("Top number"));
    describe(txtOperator, QStringLiteral("Operator"));
    accessibility::readOperatorInWords(txtOperator);
    describe(txtlblNumber2, QStringLiteral("Bottom number"));
    describe(txtAnswer, QStringLiteral("Your answer"), QStringLiteral("Type the answer and press Enter"));
    describe(txtMessage, QStringLiteral("Feedback message"));
    describe(txtlblBackAnswer, QStringLiteral("Correct answer"),
        QStringLiteral("The answer to the card, on the answer card"));
    btnNext->setAccessibleDescription(
        QStringLiteral("Under the card: checks your answer and shows the next card"));
    btnFlip->setAccessibleDescription(QStringLiteral("Turns the card over to show its answer"));
    describe(btnBack, QStringLiteral("Back, under the card"),
        QStringLiteral("Turns the card back to its front and empties your answer"));

    // The previous card and its verdict.
    describe(txtlblPreviousNumber1, QStringLiteral("Previous top number"));
    describe(txtlblPreviousOperator, QStringLiteral("Previous operator"));
    accessibility::readOperatorInWords(txtlblPreviousOperator);
    describe(txtlblPreviousNumber2, QStringLiteral("Previous bottom number"));
    describe(txtlblPreviousAnswer, QStringLiteral("Your previous answer"));
    describe(PictureBox1, QStringLiteral("Previous answer right"));
    describe(PictureBox2, QStringLiteral("Previous answer wrong"));
    describe(txtlblAnswerMessage, QStringLiteral("Previous card verdict"));
    btnShowPreviousCard->setAccessibleDescription(
        QStringLiteral("Shows the card before this one, your answer to it and whether it was right"));
    btnHidePreviousCard->setAccessibleDescription(QStringLiteral("Hides the previous card"));

    // Countdown, game buttons and keypad.
    describe(txtCountDown, QStringLiteral("Countdown"),
        QStringLiteral("Time left in seconds. Type a time and press Enter to start"));
    btnStart->setAccessibleDescription(QStringLiteral("Starts the drill with a new card"));
    btnPause->setAccessibleDescription(QStringLiteral("Stops the countdown for a while"));
    btnPlay->setAccessibleDescription(QStringLiteral("Lets the countdown go on"));
    btnStop->setAccessibleDescription(QStringLiteral("Stops the game and clears the card and the score"));
    for (int digit = 0; digit < 10; ++digit)
        btnDigits[std::size_t(digit)]->setAccessibleDescription(
            QStringLiteral("Adds %1 to your answer").arg(digit));
    btnEnter->setAccessibleDescription(
        QStringLiteral("On the keypad: checks your answer and shows the next card"));
    btnCalcClear->setAccessibleDescription(QStringLiteral("Empties your answer"));
    btnCalcFlip->setAccessibleDescription(
        QStringLiteral("On the keypad: turns the card over to show its answer"));
    describe(btnCalcBack, QStringLiteral("Back, on the keypad"),
        QStringLiteral("Turns the card back to its front and keeps your answer"));
    btnStartNext->setAccessibleDescription(
        QStringLiteral("Below the keypad: checks your answer and shows the next card"));
    btnNewGame->setAccessibleDescription(QStringLiteral("Starts a new game"));

    // The operations have no caption of their own: the label beside each names it.
    const QString arrows = QStringLiteral("The arrow keys choose another operation");
    describe(rbtnAddition, QStringLiteral("Operation: Addition"), arrows);
    describe(rbtnSubtraction, QStringLiteral("Operation: Subtraction"), arrows);
    describe(rbtnMultiplication, QStringLiteral("Operation: Multiplication"), arrows);
    describe(rbtnDivision, QStringLiteral("Operation: Division"), arrows);
    describe(Label1, QStringLiteral("0 to")); // shown as "0 -"
    describe(Label2, QStringLiteral("0 to"));
    describe(txtNumber1, QStringLiteral("Top number range"),
        QStringLiteral("Top numbers go from 0 up to this number"));
    describe(txtNumber2, QStringLiteral("Bottom number range"),
        QStringLiteral("Bottom numbers go from 0 up to this number"));

    // Score, version and the maker's link.
    describe(txtlblRight, QStringLiteral("Right answers"));
    describe(txtlblWrong, QStringLiteral("Wrong answers"));
    describe(txtlblversion, QStringLiteral("Version"));
    lblCorvelPub->setAccessibleDescription(
        QStringLiteral("Opens the maker's web site, as Help > Website does"));
}

void Form4::announceVerdict(bool scored)
{
    // The verdict is spoken when it is shown; the counts are always on show. They come with the verdict,
    // the only time they change, so that the child hears them without leaving the answer box.
    if (!scored)
        return;
    if (MessageOption == 1)
        m_announcer->say(txtMessage->text());
    m_announcer->say(QStringLiteral("%1 right, %2 wrong.")
                         .arg(vb::numberText(Module1::RightCount), vb::numberText(WrongCount)));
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
        m_announcer->say(
            QStringLiteral("Answer card: %1 equals %2").arg(sum, txtlblBackAnswer->text().trimmed()));
}
