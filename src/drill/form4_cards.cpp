// Drawing cards and computing their answers.
#include "drill/form4.h"
#include "drill/testpoints.h"
#include "logic/vbnumber.h"
#include "platform/controls.h"
#include "platform/host.h"
#include "platform/msgbox.h"
#include "platform/vbtimer.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

std::array<QRadioButton *, cards::operationCount> Form4::operationButtons() const
{
    QRadioButton *const buttons[] = { rbtnAddition, rbtnSubtraction, rbtnMultiplication, rbtnDivision };
    static_assert(std::extent_v<decltype(buttons)> == cards::operationCount, "one button for each operation");
    return std::to_array(buttons);
}

cards::Operation Form4::selectedOperation() const
{
    const auto buttons = operationButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i]->isChecked())
            return static_cast<cards::Operation>(i);
    }
    // The buttons form one exclusive group and the load checks Addition: one is always checked.
    Q_ASSERT_X(false, "Form4::selectedOperation", "no operation chosen");
    return cards::Operation::Division;
}

namespace {

QColor colour(themes::Rgb rgb) { return { rgb.red, rgb.green, rgb.blue }; }

} // namespace

void Form4::applyTheme(const themes::Theme &theme)
{
    controls::setBackColor(centralWidget(), colour(theme.background));
    controls::setBackColor(lblCorvelPub, colour(theme.background));
    controls::setForeColor(lblCorvelPub, colour(theme.makerText));
    controls::setForeColor(Line1, colour(theme.makerText));
    for (QWidget *control :
        std::initializer_list<QWidget *> { txtlblRight, txtlblWrong, txtlblversion, lblCountDownText,
            lblAddition, lblSubtraction, lblMultiplication, lblDivision, rbtnAddition, rbtnSubtraction,
            rbtnMultiplication, rbtnDivision, lblTopNumber, lblBottomNumber, Label1, Label2 })
        controls::setBackColor(control, colour(theme.background));
    controls::setForeColor(txtlblWrong, colour(theme.wrongText));
    controls::setForeColor(txtlblRight, colour(theme.rightText));
    txtOperator->setText(theme.op);
}

void Form4::StartFlash()
{
    switchCountdown();

    // The card on display becomes the previous card, shown or not.
    txtlblPreviousNumber1->setText(txtlblNumber1->text());
    txtlblPreviousNumber2->setText(txtlblNumber2->text());
    txtlblPreviousAnswer->setText(vb::numberText(m_typedBeyond16Bits.value_or(TypedAnswer)));
    txtlblPreviousOperator->setText(txtOperator->text());

    // The verdict on the last answer, only while the previous-card panel is shown.
    if (!btnHidePreviousCard->isHidden()) {
        if (typedAnswerIsRight()) {
            PictureBox2->setVisible(false);
            PictureBox1->setVisible(true);
            txtlblAnswerMessage->setVisible(true);
            //: Verdict on the previous card when its answer was right: one line of 185 px minus margins,
            //: Arial 9 pt bold.
            txtlblAnswerMessage->setText(tr("You were right!"));
        } else {
            PictureBox1->setVisible(false);
            PictureBox2->setVisible(true);
            txtlblAnswerMessage->setVisible(true);
            //: Verdict on the previous card when its answer was wrong; %1 is the right answer, up to 6
            //: characters (-32768). One line of 185 px minus margins, Arial 9 pt bold: with a three-digit
            //: answer it must still fit.
            txtlblAnswerMessage->setText(tr("The Correct Answer was:  %1").arg(correctAnswerText()));
        }
    }

    // A blank card; digits typed next follow the blank left in the answer box. Ranges that give no new
    // card leave it blank, so the card just scored cannot be scored again.
    const bool blankFirst = !testpoints::faulty(testpoints::Fault::RefusalKeepsCard);
    if (blankFirst)
        blankCard();
    const auto card = drawCard();
    if (!card)
        return;
    if (!blankFirst)
        blankCard();

    applyTheme(themes::of(selectedOperation()));
    txtlblNumber1->setText(card->topText);
    TopNumber = card->top;
    txtlblNumber2->setText(card->bottomText);
    BottomNumber = card->bottom;
    if (card->answer) {
        CorrectAnswer = *card->answer;
        m_answerBeyond16Bits.reset();
    }
    m_cardRefused = false;
    announceCard();
    testpoints::askedForCard(*this, true);
}

void Form4::blankCard()
{
    txtlblNumber1->setText(QStringLiteral(" "));
    txtlblNumber2->setText(QStringLiteral(" "));
    txtAnswer->setText(QStringLiteral(" "));
}

std::optional<cards::Card> Form4::drawCard()
{
    // The new numbers are drawn before any of them is shown: ranges that cannot give a card leave the
    // blank card, and a message tells the child's parent what to change.
    const cards::Operation op = selectedOperation();
    std::optional<cards::Problem> problem = cards::checkRanges(op, txtNumber1->text(), txtNumber2->text());
    std::optional<cards::Card> card;
    if (!problem) {
        const cards::Draw draw = op == cards::Operation::Division
            ? GenerateDivision()
            : cards::drawPair(op, txtNumber1->text(), txtNumber2->text(), m_random);
        card = draw.card;
        if (!card)
            problem = draw.problem;
    }
    if (problem) {
        // No card is on display until one is drawn: a blank card reads 0 and 0, which a card of 0 and 0
        // would otherwise pass for.
        if (!testpoints::faulty(testpoints::Fault::RefusalKeepsCard))
            m_cardRefused = true;
        // The countdown is held while the message is up, as at the end of a timed game, and then switched
        // as for any card asked for.
        if (!testpoints::faulty(testpoints::Fault::CountdownUnderRefusal))
            vb::setEnabled(Timer3, false);
        platform::messageBox(this, cards::problemCaption(), cards::problemText(*problem));
        if (!testpoints::faulty(testpoints::Fault::RefusalSkipsCountdownSwitch))
            switchCountdown();
        testpoints::askedForCard(*this, false);
    }
    return card;
}

void Form4::switchCountdown()
{
    // The countdown runs unless its box reads 0.
    vb::setEnabled(Timer3, vb::readLenient(txtCountDown->text()) != 0);
}

cards::Draw Form4::GenerateDivision()
{
    // Every attempt starts from a new seed taken from the clock.
    return cards::drawDivision(
        txtNumber1->text(), txtNumber2->text(), m_random, [] { return platform::host().clockSeed(); });
}

void Form4::Condition()
{
    // Without a quotient the last answer stands. An answer beyond 16 bits leaves CorrectAnswer too,
    // and is kept aside so that nothing typed counts as right and the true answer is shown.
    const auto exact = cards::exactAnswerOf(selectedOperation(), TopNumber, BottomNumber);
    if (!exact)
        return;
    if (const auto answer = vb::toInt16(*exact)) {
        CorrectAnswer = *answer;
        m_answerBeyond16Bits.reset();
    } else {
        m_answerBeyond16Bits = *exact;
    }
}

QString Form4::correctAnswerText() const
{
    return vb::numberText(m_answerBeyond16Bits.value_or(CorrectAnswer));
}
