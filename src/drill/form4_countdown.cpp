// The timed game: the countdown, its end, and the buttons that start, pause and reset the drill.
#include "drill/form4.h"
#include "drill/testpoints.h"
#include "game/form1.h"
#include "logic/vbnumber.h"
#include "module1/module1.h"
#include "platform/msgbox.h"
#include "platform/vbtimer.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

void Form4::connectGameControlHandlers()
{
    connect(Timer3, &QTimer::timeout, this, &Form4::Timer3_Tick);
    connect(btnStart, &QPushButton::clicked, this, &Form4::btnStart_Click);
    connect(btnStop, &QPushButton::clicked, this, &Form4::btnStop_Click);
    connect(btnPause, &QPushButton::clicked, this, &Form4::btnPause_Click);
    connect(btnPlay, &QPushButton::clicked, this, &Form4::btnPlay_Click);
    connect(btnNewGame, &QPushButton::clicked, this, &Form4::btnNewGame_Click);
}

void Form4::Timer3_Tick()
{
    // A box that is not a number as a whole (emptied to type a new time) is left alone; the countdown
    // goes on once it holds a number again.
    const auto seconds = vb::readStrict(txtCountDown->text());
    if (!seconds)
        return;
    txtCountDown->setText(testpoints::faulty(testpoints::Fault::ShortestCountdownText)
            ? vb::numberText(*seconds - 1)
            : vb::decimalStepText(*seconds - 1));
    if (vb::readLenient(txtCountDown->text()) != 0)
        return;

    // The end of a timed game.
    vb::setEnabled(Timer3, false);
    const QString right = vb::numberText(Module1::RightCount);
    const QString wrong = vb::numberText(WrongCount);
    //: Caption of the score box at the end of a timed game.
    const QString caption = tr("Game Over");
    if (WrongCount != 0 && !testpoints::faulty(testpoints::Fault::RewardDespiteWrong)) {
        //: Score box text at the end of a timed game with a wrong answer; %1 is the number of right answers,
        //: %2 of wrong ones. The blanks of the English need not be kept. Message box; no fixed room.
        platform::messageBox(this, caption, tr("Your score is:   %1 Right and %2 Wrong").arg(right, wrong));
        return;
    }
    //: Score box text at the end of a timed game without a wrong answer; %1 right answers, %2 wrong ones (0).
    //: The blanks of the English need not be kept. Message box; no fixed room.
    platform::messageBox(this, caption,
        tr("Great Job! You got them all right! Your score is:  %1 Right and %2 Wrong").arg(right, wrong));
    Clear();
    HidePreviousCard();
    txtCountDown->setText(timedGameSeconds);
    if (RewardGameOption == optionflags::on) {
        platform::messageBox(
            //: Caption of the box before the reward game; Vortalon is the game's name. One line in a title
            //: bar.
            this, tr("Are you ready to play Vortalon?"),
            //: Text of the box before the reward game; names the arrow keys and the "Game" menu (whose item
            //: "Vortalon Game" switches the game off): use their translations. Message box; no fixed room.
            tr("Congratulations, you got them all right so you get to play Vortalon.  Use the 'left' "
               "and 'right' arrow keys on your keyboard to move left and right and use the 'up' "
               "arrow key on your keyboard to shoot, you have 10 shots to see how many times you can "
               "hit the enemy spaceship, Good Luck! You can disable the Vortalon Game under the "
               "'Game' menu."));
        Form1::open();
    }
}

void Form4::txtCountDown_KeyPress(std::int16_t keyAscii)
{
    if (keyAscii != enterKey)
        return;
    StartFlash();
    vb::setEnabled(Timer3, true);
    txtlblAnswerMessage->setText(QString());
}

void Form4::btnStart_Click() { StartFlash(); }

void Form4::btnStop_Click()
{
    Clear();
    HidePreviousCard();
    vb::setEnabled(Timer3, false);
}

void Form4::btnPause_Click()
{
    btnPause->setVisible(false);
    btnPlay->setVisible(true);
    vb::setEnabled(Timer3, false);
}

void Form4::btnPlay_Click()
{
    vb::setEnabled(Timer3, true);
    btnPlay->setVisible(false);
    btnPause->setVisible(true);
}

void Form4::btnNewGame_Click()
{
    if (RewardGameOption == optionflags::on) {
        txtCountDown->setText(timedGameSeconds);
        txtNumber1->setText(defaultRange);
        txtNumber2->setText(defaultRange);
        resetScoreAndCard();
        HidePreviousCard();
        vb::setEnabled(Timer3, true);
    } else {
        txtCountDown->setText(noCountdown);
        vb::setEnabled(Timer3, false);
        Clear();
        HidePreviousCard();
    }
    StartFlash();
}

void Form4::Clear()
{
    txtCountDown->setText(noCountdown);
    if (!rbtnDivision->isChecked()) {
        txtNumber1->setText(defaultRange);
        txtNumber2->setText(defaultRange);
    }
    resetScoreAndCard();
}

void Form4::resetScoreAndCard()
{
    for (QLineEdit *box : { txtlblRight, txtlblWrong, txtAnswer, txtOperator, txtlblNumber1, txtlblNumber2 })
        box->setText(QString());
    Module1::RightCount = 0;
    WrongCount = 0;
    btnStart->setVisible(true);
    btnStartNext->setVisible(false);
}
