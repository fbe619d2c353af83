// Entering and checking answers: the keypad, the Enter key, the three submit buttons, the feedback
// message and the counters.
#include "drill/form4.h"
#include "logic/vbnumber.h"
#include "module1/module1.h"
#include "platform/vbtimer.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>
#include <limits>

void Form4::connectAnswerHandlers()
{
    for (int digit = 0; digit < 10; ++digit)
        connect(btnDigits[std::size_t(digit)], &QPushButton::clicked, this,
            [this, digit] { btnDigit_Click(digit); });
    connect(btnCalcClear, &QPushButton::clicked, this, &Form4::btnCalcClear_Click);
    connect(btnEnter, &QPushButton::clicked, this, &Form4::btnEnter_Click);
    connect(btnNext, &QPushButton::clicked, this, &Form4::btnNext_Click);
    connect(btnStartNext, &QPushButton::clicked, this, &Form4::btnStartNext_Click);
}

void Form4::btnDigit_Click(int digit) { txtAnswer->setText(txtAnswer->text() + QString::number(digit)); }

void Form4::btnCalcClear_Click() { txtAnswer->setText(QString()); }

void Form4::readTypedAnswer()
{
    // An answer beyond 16 bits is kept whole beside the nearest 16-bit value.
    const double reading = std::nearbyint(vb::readLenient(txtAnswer->text()));
    if (const auto answer = vb::toInt16(reading)) {
        TypedAnswer = *answer;
        m_typedBeyond16Bits.reset();
    } else {
        TypedAnswer = reading < 0 ? std::numeric_limits<std::int16_t>::min()
                                  : std::numeric_limits<std::int16_t>::max();
        m_typedBeyond16Bits = reading;
    }
}

void Form4::CheckAnswer()
{
    // Score only the card that was drawn: boxes emptied by Clear or Stop, or blanked for a card the
    // ranges then refused, no longer show it.
    const bool sameCard = !m_cardRefused && vb::readLenient(txtlblNumber1->text()) == TopNumber
        && vb::readLenient(txtlblNumber2->text()) == BottomNumber;
    if (sameCard) {
        Condition();
        readTypedAnswer();
        if (typedAnswerIsRight()) {
            if (CardSoundOption == optionflags::on)
                Module1::PlayTadaSound();
            ShowFeedback();
            //: Feedback over the card after every right answer, for about 3 seconds: one line of 217 px minus
            //: margins, Arial 9.75 pt bold.
            txtMessage->setText(tr("Good job..you got it right!!"));
            Module1::RightCount = vb::countUp(Module1::RightCount);
        } else {
            if (CardSoundOption == optionflags::on)
                Module1::PlayUhOhSound();
            ShowFeedback();
            //: Feedback over the card after every wrong answer, for about 3 seconds: one line of 217 px minus
            //: margins, Arial 9.75 pt bold.
            txtMessage->setText(tr("Oops..you missed that one."));
            WrongCount = vb::countUp(WrongCount);
        }
    }
    //: Counter of right answers at the top of the drill window; %1 is the count. One line of 145 px minus
    //: margins, Arial 15.75 pt bold, with room for a two-digit count.
    txtlblRight->setText(tr("RIGHT  %1").arg(vb::numberText(Module1::RightCount)));
    //: Counter of wrong answers at the top of the drill window; %1 is the count. One line of 137 px minus
    //: margins, Arial 15.75 pt bold, with room for a two-digit count.
    txtlblWrong->setText(tr("WRONG  %1").arg(vb::numberText(WrongCount)));
    announceVerdict(sameCard);
}

void Form4::ShowFeedback()
{
    if (MessageOption == optionflags::on) {
        txtMessage->setVisible(true);
        vb::setEnabled(Timer1, true); // on already: its period runs on
    }
}

void Form4::txtAnswer_KeyPress(std::int16_t keyAscii)
{
    if (keyAscii != enterKey)
        return;
    vb::setEnabled(Timer3, true);
    readTypedAnswer();
    CheckAnswer();
    StartFlash();
}

void Form4::showPauseAndNextCard()
{
    btnPlay->setVisible(false);
    btnPause->setVisible(true);
    btnStartNext->setVisible(true);
}

void Form4::resumeCountdownForAnswer()
{
    if (!Timer3->isActive())
        vb::setEnabled(Timer3, true);
    if (!lblPreviousCardTitle->isHidden())
        txtlblPreviousAnswer->setVisible(true);
}

void Form4::btnEnter_Click()
{
    showPauseAndNextCard();
    resumeCountdownForAnswer();
    CheckAnswer();
    StartFlash();
}

void Form4::btnNext_Click()
{
    showPauseAndNextCard();
    resumeCountdownForAnswer();
    CheckAnswer();
    StartFlash();
    Condition(); // the answer of the card just drawn
}

void Form4::btnStartNext_Click()
{
    showPauseAndNextCard();
    txtlblPreviousNumber1->setText(QString());
    txtlblPreviousNumber2->setText(QString());
    txtlblPreviousAnswer->setText(QString());
    txtlblPreviousOperator->setText(QString());
    txtlblAnswerMessage->setText(QString());
    txtlblAnswerMessage->setVisible(false);
    resumeCountdownForAnswer();
    CheckAnswer();
    StartFlash();
    Condition(); // the answer of the card just drawn
}
