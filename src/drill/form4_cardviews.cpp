// The two faces of the card and the previous-card panel.
#include "drill/form4.h"
#include "logic/vbnumber.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The answer box shown again takes back the keyboard focus that Flip took from it, unless the child has
// put it somewhere else since.
void giveFocusBack(QWidget *window, QLineEdit *answer)
{
    if (!window->focusWidget())
        answer->setFocus();
}

} // namespace

void Form4::connectCardViewHandlers()
{
    connect(btnFlip, &QPushButton::clicked, this, &Form4::btnFlip_Click);
    connect(btnCalcFlip, &QPushButton::clicked, this, &Form4::btnCalcFlip_Click);
    connect(btnBack, &QPushButton::clicked, this, &Form4::btnBack_Click);
    connect(btnCalcBack, &QPushButton::clicked, this, &Form4::btnCalcBack_Click);
    connect(btnShowPreviousCard, &QPushButton::clicked, this, &Form4::btnShowPreviousCard_Click);
    connect(btnHidePreviousCard, &QPushButton::clicked, this, &Form4::btnHidePreviousCard_Click);
}

void Form4::rewriteCardNumbers()
{
    txtlblNumber1->setText(vb::numberText(TopNumber));
    txtlblNumber2->setText(vb::numberText(BottomNumber));
}

void Form4::showFront()
{
    txtAnswer->setVisible(true);
    giveFocusBack(this, txtAnswer);
    btnFlip->setVisible(true);
    btnNext->setVisible(true);
    btnBack->setVisible(false);
    lblAnswerCArd->setVisible(false);
}

void Form4::btnFlip_Click()
{
    rewriteCardNumbers();
    Condition();
    txtlblBackAnswer->setVisible(true);
    txtlblBackAnswer->setText(correctAnswerText());
    // Hidden with the focus, the answer box would pass it on to Start, where a blank clicks it; without
    // a focus, keys wait until a Back hands it back to the answer box.
    if (focusWidget() == txtAnswer)
        txtAnswer->clearFocus();
    txtAnswer->setVisible(false);
    btnFlip->setVisible(false);
    btnNext->setVisible(false);
    btnBack->setVisible(true);
    lblAnswerCArd->setVisible(true);
    announceCard();
}

void Form4::btnCalcFlip_Click()
{
    btnFlip_Click();
    btnCalcFlip->setVisible(false);
    btnCalcBack->setVisible(true);
}

void Form4::btnBack_Click()
{
    rewriteCardNumbers();
    txtlblBackAnswer->setVisible(false);
    showFront();
    btnCalcBack->setVisible(true);
    txtAnswer->setText(QString());
    announceCard();
}

void Form4::btnCalcBack_Click()
{
    rewriteCardNumbers();
    Condition();
    txtlblBackAnswer->setVisible(false);
    txtlblBackAnswer->setText(correctAnswerText());
    showFront();
    btnCalcBack->setVisible(false);
    btnCalcFlip->setVisible(true);
    announceCard();
}

std::array<QWidget *, 7> Form4::previousCardParts() const
{
    return { lblPreviousCardTitle, lblPreviousFlashCard, txtlblPreviousNumber1, txtlblPreviousNumber2,
        txtlblPreviousOperator, lblPreviousAnswerLine, txtlblPreviousAnswer };
}

void Form4::ShowPreviousCard()
{
    for (QWidget *part : previousCardParts())
        part->setVisible(true);
    btnHidePreviousCard->setVisible(true);
    btnShowPreviousCard->setVisible(false);
    txtlblAnswerMessage->setVisible(true);
}

void Form4::HidePreviousCard()
{
    for (QWidget *part : previousCardParts())
        part->setVisible(false);
    btnHidePreviousCard->setVisible(false);
    btnShowPreviousCard->setVisible(true);
    PictureBox1->setVisible(false);
    PictureBox2->setVisible(false);
    txtlblAnswerMessage->setVisible(false);
}

void Form4::btnShowPreviousCard_Click() { ShowPreviousCard(); }

void Form4::btnHidePreviousCard_Click() { HidePreviousCard(); }
