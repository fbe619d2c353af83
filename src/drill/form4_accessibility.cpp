// What a screen reader says about the drill window's controls. A text box is named for its role and read
// with its text ("Top number", then "7"); a button or menu item is named by its caption, which stays its
// name, and gets a description of what it does. No visible text changes here.
#include "drill/form4.h"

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
    // The card and its answer.
    describe(txtlblNumber1, QStringLiteral("Top number"));
    describe(txtOperator, QStringLiteral("Operator"), QStringLiteral("x means times, / means divided by"));
    describe(txtlblNumber2, QStringLiteral("Bottom number"));
    describe(txtAnswer, QStringLiteral("Answer"), QStringLiteral("Type the answer and press Enter"));
    describe(txtMessage, QStringLiteral("Feedback message"));
    describe(txtlblBackAnswer, QStringLiteral("Correct answer"),
        QStringLiteral("The answer to the card, on the answer card"));
    const QString checkAndNext = QStringLiteral("Checks your answer and shows the next card");
    const QString turnBack = QStringLiteral("Turns the card back to its front");
    btnNext->setAccessibleDescription(checkAndNext);
    btnFlip->setAccessibleDescription(QStringLiteral("Turns the card over to show its answer"));
    btnBack->setAccessibleDescription(turnBack);

    // The previous card and its verdict.
    describe(txtlblPreviousNumber1, QStringLiteral("Previous top number"));
    describe(txtlblPreviousOperator, QStringLiteral("Previous operator"));
    describe(txtlblPreviousNumber2, QStringLiteral("Previous bottom number"));
    describe(txtlblPreviousAnswer, QStringLiteral("Your previous answer"));
    describe(PictureBox1, QStringLiteral("Previous answer right"));
    describe(PictureBox2, QStringLiteral("Previous answer wrong"));
    describe(txtlblAnswerMessage, QStringLiteral("Previous card verdict"));
    const QString previousCard
        = QStringLiteral("The card before this one, your answer to it and whether it was right");
    btnShowPreviousCard->setAccessibleDescription(previousCard);
    btnHidePreviousCard->setAccessibleDescription(previousCard);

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
    btnEnter->setAccessibleDescription(checkAndNext);
    btnCalcClear->setAccessibleDescription(QStringLiteral("Empties the answer box"));
    btnCalcFlip->setAccessibleDescription(QStringLiteral("Shows the answer card"));
    btnCalcBack->setAccessibleDescription(turnBack);
    btnStartNext->setAccessibleDescription(checkAndNext);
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
