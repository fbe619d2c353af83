// What a screen reader says about the drill window's controls, and what the window tells it as the drill
// goes on. A text box is named for its role and read with its text ("Top number", then "7"); a button or
// menu item is named by its caption, with a word on where it lies where two captions are alike, and gets
// a description of what it does. After an answer, the window speaks the verdict, the counts and the new
// card; turning the card speaks the face that comes up; the keyboard focus stays where it was. No
// visible text changes here.
#include "drill/form4.h"
#include "logic/vbnumber.h"
#include "module1/module1.h"
#include "platform/accessibility.h"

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
    //: Screen reader: name of the card's top number. Not shown on screen; no limit.
    describe(txtlblNumber1, tr("Top number"));
    //: Screen reader: name of the box on the card that shows the sign (+, -, x or /); the screen reader then
    //: reads the sign in words ("plus"). Not shown on screen; no limit.
    describe(txtOperator, tr("Operator"));
    accessibility::readOperatorInWords(txtOperator);
    //: Screen reader: name of the card's bottom number. Not shown on screen; no limit.
    describe(txtlblNumber2, tr("Bottom number"));
    describe(txtAnswer,
        //: Screen reader: name of the answer box on the card. Not shown on screen; no limit.
        tr("Your answer"),
        //: Screen reader: description of the answer box. Name the Enter key as your keyboards label it. Not
        //: shown on screen; no limit.
        tr("Type the answer and press Enter"));
    //: Screen reader: name of the short message over the card after each answer ("Good job…", "Oops…"). The
    //: Options menu calls it "Message": use the same word. Not shown on screen; no limit.
    describe(txtMessage, tr("Feedback message"));
    describe(txtlblBackAnswer,
        //: Screen reader: name of the box on the turned card that shows the card's answer. Not shown on
        //: screen; no limit.
        tr("Correct answer"),
        //: Screen reader: description of that box; "answer card" is the turned card, titled "Answer Card".
        //: Not shown on screen; no limit.
        tr("The answer to the card, on the answer card"));
    //: Screen reader: description of the "Next" button under the card. Not shown on screen; no limit.
    btnNext->setAccessibleDescription(tr("Under the card: checks your answer and shows the next card"));
    //: Screen reader: description of the "Flip" button under the card. Not shown on screen; no limit.
    btnFlip->setAccessibleDescription(tr("Turns the card over to show its answer"));
    describe(btnBack,
        //: Screen reader: name of the "Back" button under the card; the place tells it from the keypad's
        //: "Back". Not shown on screen; no limit.
        tr("Back, under the card"),
        //: Screen reader: description of the "Back" button under the card: back to the front, answer
        //: emptied. Not shown on screen; no limit.
        tr("Turns the card back to its front and empties your answer"));

    // The previous card and its verdict.
    //: Screen reader: name of the top number of the previous card, in the panel titled "Previous Card": use
    //: the same word for "previous". Not shown on screen; no limit.
    describe(txtlblPreviousNumber1, tr("Previous top number"));
    //: Screen reader: name of the sign of the previous card. Not shown on screen; no limit.
    describe(txtlblPreviousOperator, tr("Previous operator"));
    accessibility::readOperatorInWords(txtlblPreviousOperator);
    //: Screen reader: name of the bottom number of the previous card. Not shown on screen; no limit.
    describe(txtlblPreviousNumber2, tr("Previous bottom number"));
    //: Screen reader: name of the child's answer to the previous card. Not shown on screen; no limit.
    describe(txtlblPreviousAnswer, tr("Your previous answer"));
    //: Screen reader: name of the tick shown beside the previous card when its answer was right. Not shown on
    //: screen; no limit.
    describe(PictureBox1, tr("Previous answer right"));
    //: Screen reader: name of the cross shown beside the previous card when its answer was wrong. Not shown
    //: on screen; no limit.
    describe(PictureBox2, tr("Previous answer wrong"));
    //: Screen reader: name of the verdict line of the previous card ("You were right!" or "The Correct Answer
    //: was: 12"). Not shown on screen; no limit.
    describe(txtlblAnswerMessage, tr("Previous card verdict"));
    //: Screen reader: description of the "Show Previous Card" button. Not shown on screen; no limit.
    btnShowPreviousCard->setAccessibleDescription(
        tr("Shows the card before this one, your answer to it and whether it was right"));
    //: Screen reader: description of the "Hide Previous Card" button. Not shown on screen; no limit.
    btnHidePreviousCard->setAccessibleDescription(tr("Hides the previous card"));

    // Countdown, game buttons and keypad.
    describe(txtCountDown,
        //: Screen reader: name of the box where the child types the playing time and which counts it down
        //: (caption "Enter Time in Seconds"). Not shown on screen; no limit.
        tr("Countdown"),
        //: Screen reader: description of the countdown box. Name the Enter key as your keyboards label it.
        //: Not shown on screen; no limit.
        tr("Time left in seconds. Type a time and press Enter to start"));
    //: Screen reader: description of the "Start" button. Not shown on screen; no limit.
    btnStart->setAccessibleDescription(tr("Starts the drill with a new card"));
    //: Screen reader: description of the "Pause" button: it holds the countdown. Not shown on screen; no
    //: limit.
    btnPause->setAccessibleDescription(tr("Stops the countdown for a while"));
    //: Screen reader: description of the "Play" button, which lets a paused countdown go on (it does not
    //: start a game). Not shown on screen; no limit.
    btnPlay->setAccessibleDescription(tr("Lets the countdown go on"));
    //: Screen reader: description of the "Stop" button. It ends the timed game and resets the drill as
    //: Options > Clear does (countdown to 0, ranges to 10 unless Division is selected, card, previous card
    //: and counts); "the score" is the right and wrong counts. Not shown on screen; no limit.
    btnStop->setAccessibleDescription(tr("Stops the game and clears the card and the score"));
    for (int digit = 0; digit < 10; ++digit) {
        //: Screen reader: description of each digit key of the on-screen keypad; %1 is its digit, 0 to 9. The
        //: key writes the digit at the end of the answer: choose a verb that does not sound like adding the
        //: number (+5). Not shown on screen; no limit.
        btnDigits[std::size_t(digit)]->setAccessibleDescription(tr("Adds %1 to your answer").arg(digit));
    }
    //: Screen reader: description of the keypad's "Enter" button. "Keypad" is the on-screen keypad, not the
    //: computer's keyboard. Not shown on screen; no limit.
    btnEnter->setAccessibleDescription(tr("On the keypad: checks your answer and shows the next card"));
    //: Screen reader: description of the keypad's "Clear" button. Not shown on screen; no limit.
    btnCalcClear->setAccessibleDescription(tr("Empties your answer"));
    //: Screen reader: description of the keypad's "Answer" button. "Keypad" is the on-screen keypad. Not
    //: shown on screen; no limit.
    btnCalcFlip->setAccessibleDescription(tr("On the keypad: turns the card over to show its answer"));
    describe(btnCalcBack,
        //: Screen reader: name of the keypad's "Back" button; the place tells it from the "Back" under
        //: the card. "Keypad" is the on-screen keypad. Not shown on screen; no limit.
        tr("Back, on the keypad"),
        //: Screen reader: description of the keypad's "Back" button: back to the front, answer kept. Not
        //: shown on screen; no limit.
        tr("Turns the card back to its front and keeps your answer"));
    //: Screen reader: description of the "Next Card" button, below the on-screen keypad. Not shown on screen;
    //: no limit.
    btnStartNext->setAccessibleDescription(
        tr("Below the keypad: checks your answer and shows the next card"));
    //: Screen reader: description of the "New Game" button. Not shown on screen; no limit.
    btnNewGame->setAccessibleDescription(tr("Starts a new game"));

    // The operations have no caption of their own: the label beside each names it.
    //: Screen reader: description of each of the four operation option buttons. Not shown on screen; no
    //: limit.
    const QString arrows = tr("The arrow keys choose another operation");
    //: Screen reader: name of the option button beside the label "Addition": use that label's word. Not shown
    //: on screen; no limit.
    describe(rbtnAddition, tr("Operation: Addition"), arrows);
    //: Screen reader: name of the option button beside the label "Subtraction": use that label's word. Not
    //: shown on screen; no limit.
    describe(rbtnSubtraction, tr("Operation: Subtraction"), arrows);
    //: Screen reader: name of the option button beside the label "Multiplication": use that label's word. Not
    //: shown on screen; no limit.
    describe(rbtnMultiplication, tr("Operation: Multiplication"), arrows);
    //: Screen reader: name of the option button beside the label "Division": use that label's word. Not shown
    //: on screen; no limit.
    describe(rbtnDivision, tr("Operation: Division"), arrows);
    //: Screen reader: name of the "0 -" label in front of each range box, read before the box. Not shown on
    //: screen; no limit.
    describe(Label1, tr("0 to")); // shown as "0 -"
    //: Screen reader: name of the "0 -" label in front of each range box, read before the box. Not shown on
    //: screen; no limit.
    describe(Label2, tr("0 to"));
    describe(txtNumber1,
        //: Screen reader: name of the box under the caption "Top Number Range", which holds the largest top
        //: number. Not shown on screen; no limit.
        tr("Top number range"),
        //: Screen reader: description of the top range box. With Addition, Subtraction and Multiplication the
        //: top number is drawn from 0 to one less than the number in the box; with Division it can be that
        //: number too. Not shown on screen; no limit.
        tr("Top numbers are smaller than this number; in Division they can also be equal to it"));
    describe(txtNumber2,
        //: Screen reader: name of the box under the caption "Bottom Number Range", which holds the largest
        //: bottom number. Not shown on screen; no limit.
        tr("Bottom number range"),
        //: Screen reader: description of the bottom range box. With Addition, Subtraction and Multiplication
        //: the bottom number is drawn from 0 to one less than the number in the box; with Division it can be
        //: that number too, but never more than 12. Not shown on screen; no limit.
        tr("Bottom numbers are smaller than this number; in Division they can also be equal to it, "
           "but never more than 12"));

    // Score, version and the maker's link.
    //: Screen reader: name of the counter of right answers at the top of the drill window. Not shown on
    //: screen; no limit.
    describe(txtlblRight, tr("Right answers"));
    //: Screen reader: name of the counter of wrong answers at the top of the drill window. Not shown on
    //: screen; no limit.
    describe(txtlblWrong, tr("Wrong answers"));
    //: Screen reader: name of the version line at the bottom right. Not shown on screen; no limit.
    describe(txtlblversion, tr("Version"));
    //: Screen reader: description of the maker label "Corvel Publications", a link; names the menu Help and
    //: its item Website: use their translations. Not shown on screen; no limit.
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
    //: Spoken by the screen reader after each answer; %1 is the count of right answers, %2 of wrong ones, 0
    //: or more. Not shown on screen; no limit.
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
    //: Spoken by the screen reader when the turned card is read; %1 is the card in words, such as "7 plus 5",
    //: %2 its answer. "Answer card" as in the title "Answer Card". Not shown on screen; no limit.
    else
        m_announcer->say(tr("Answer card: %1 equals %2").arg(sum, txtlblBackAnswer->text().trimmed()));
}
