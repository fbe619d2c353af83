// The controls of the drill window, built from its control tables. Labels and lines come first, as they
// lie beneath every other control; Qt puts the newest sibling on top, so of two overlapping controls the
// lower one is created first.
#include "drill/form4.h"
#include "platform/controls.h"
#include "platform/vbtimer.h"

#include <QButtonGroup>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using controls::blue;
using controls::place;
using controls::red;
using controls::silver;
using controls::white;

namespace {

QFont arial(double points) { return twips::font(QStringLiteral("Arial"), points, true); }

QFont sansSerif(double points, bool bold)
{
    return twips::font(QStringLiteral("MS Sans Serif"), points, bold);
}

// Text boxes, labels and buttons of the tables. `text` is the text at start.
QLineEdit *textBox(QWidget *client, const char *name, double l, double t, double w, double h,
    const QFont &font, Qt::Alignment alignment)
{
    auto *box = place<QLineEdit>(client, name, l, t, w, h);
    box->setFont(font);
    box->setAlignment(alignment | Qt::AlignVCenter);
    return box;
}

QLineEdit *labelBox(QWidget *client, const char *name, double l, double t, double w, double h,
    const QFont &font, Qt::Alignment alignment)
{
    auto *box = textBox(client, name, l, t, w, h, font, alignment);
    controls::makeLabelStyle(box);
    return box;
}

QLabel *label(QWidget *client, const char *name, const QString &text, double l, double t, double w, double h,
    const QFont &font, Qt::Alignment alignment)
{
    auto *lbl = place<QLabel>(client, name, l, t, w, h);
    lbl->setText(text);
    lbl->setFont(font);
    lbl->setAlignment(alignment | Qt::AlignTop);
    return lbl;
}

QPushButton *button(QWidget *client, const char *name, const QString &text, double l, double t, double w,
    double h, const QFont &font)
{
    auto *btn = place<QPushButton>(client, name, l, t, w, h);
    btn->setText(text);
    btn->setFont(font);
    btn->setAutoDefault(false);
    return btn;
}

} // namespace

void Form4::buildControls()
{
    auto *client = new controls::Backdrop(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFont(sansSerif(8.25, false));
    setCentralWidget(client);
    const SystemColours system { client->palette().color(QPalette::Base),
        client->palette().color(QPalette::Text) };
    // The window opens in the colour of the Addition theme; StartFlash recolours it per operation.
    controls::setBackColor(client, blue);

    // In stacking order, bottom first: labels and lines lie beneath every other control.
    buildCardLabels(client, system);
    buildCaptions(client, system);
    buildCard(client);
    buildAnswerArea(client);
    buildPreviousCardPanel(client, system);
    buildCountdownAndKeypad(client);
    buildOperationsAndRanges(client);
    buildCounters(client, system);

    // The window's two timers: the feedback message's, on from the start, and the countdown's.
    Timer1 = new vb::Timer(this, "Timer1", 3100, true);
    Timer3 = new vb::Timer(this, "Timer3", 1000, false);

    setKeyboardOrder();
}

// The labels and lines of the two cards, beneath everything else: the card faces first.
void Form4::buildCardLabels(QWidget *client, const SystemColours &system)
{
    const Qt::Alignment centre = Qt::AlignHCenter, left = Qt::AlignLeft;
    lblFlashCard = label(client, "lblFlashCard", QString(), 3000, 600, 3255, 5535, client->font(), left);
    controls::setBackColor(lblFlashCard, white);
    lblPreviousFlashCard
        = label(client, "lblPreviousFlashCard", QString(), 720, 3600, 1695, 2415, client->font(), centre);
    controls::setBackColor(lblPreviousFlashCard, system.window);
    lblPreviousFlashCard->hide();

    lblAnswerLine = controls::Line::horizontal(client, "lblAnswerLine", 3120, 6120, 3960, 8);
    controls::setForeColor(lblAnswerLine, system.text);
    //: Title over the turned card: one line of 201 px, Arial 14.25 pt bold, centred. Also the Options menu
    //: item (with On and Off under it) that shows or hides the buttons that turn the card, "Flip" and
    //: "Answer".
    lblAnswerCArd
        = label(client, "lblAnswerCArd", tr("Answer Card"), 3120, 720, 3015, 375, arial(14.25), centre);
    controls::setBackColor(lblAnswerCArd, system.window);
    controls::setForeColor(lblAnswerCArd, system.text);
    lblAnswerCArd->hide();

    //: Title of the previous-card panel: one line of 97 px, MS Sans Serif 8.25 pt bold, centred. Use the same
    //: word for "previous" in the buttons and texts about this card.
    lblPreviousCardTitle = label(client, "lblPreviousCardTitle", tr("Previous Card"), 840, 3720, 1455, 255,
        sansSerif(8.25, true), centre);
    controls::setBackColor(lblPreviousCardTitle, system.window);
    controls::setForeColor(lblPreviousCardTitle, system.text);
    lblPreviousCardTitle->hide();
    lblPreviousAnswerLine = controls::Line::horizontal(client, "lblPreviousAnswerLine", 840, 2280, 5280, 3);
    controls::setForeColor(lblPreviousAnswerLine, system.text);
    lblPreviousAnswerLine->hide();
}

// The captions on the window's own colour, the maker label and its underline.
void Form4::buildCaptions(QWidget *client, const SystemColours &system)
{
    const Qt::Alignment centre = Qt::AlignHCenter, left = Qt::AlignLeft;
    //: Caption over the countdown box, where the child types the playing time: one line of 137 px, Arial 8.25
    //: pt bold, centred.
    lblCountDownText = label(
        client, "lblCountDownText", tr("Enter Time in Seconds"), 6600, 120, 2055, 255, arial(8.25), centre);
    controls::setBackColor(lblCountDownText, blue);
    controls::setForeColor(lblCountDownText, system.text);

    //: Label of the option button for sums: one line of 97 px, MS Sans Serif 12 pt bold.
    lblAddition
        = label(client, "lblAddition", tr("Addition"), 600, 120, 1455, 375, sansSerif(12, true), left);
    //: Label of the option button for differences: one line of 105 px, MS Sans Serif 12 pt bold.
    lblSubtraction
        = label(client, "lblSubtraction", tr("Subtraction"), 600, 480, 1575, 375, sansSerif(12, true), left);
    //: Label of the option button for products (times tables): one line of 105 px, MS Sans Serif 12 pt bold.
    lblMultiplication = label(
        client, "lblMultiplication", tr("Multiplication"), 600, 840, 1575, 375, sansSerif(12, true), left);
    //: Label of the option button for division: one line of 105 px, MS Sans Serif 12 pt bold.
    lblDivision
        = label(client, "lblDivision", tr("Division"), 600, 1200, 1575, 375, sansSerif(12, true), left);
    //: Caption over the box with the largest top number ("0 -" and the box follow): one line of 113 px, MS
    //: Sans Serif 8.25 pt.
    lblTopNumber
        = label(client, "lblTopNumber", tr("Top Number Range"), 240, 1560, 1695, 375, client->font(), left);
    Label1 = label(client, "Label1", QStringLiteral("0 -"), 360, 1800, 615, 495, sansSerif(13.5, true), left);
    //: Caption over the box with the largest bottom number ("0 -" and the box follow): one line of 121 px, MS
    //: Sans Serif 8.25 pt.
    lblBottomNumber = label(
        client, "lblBottomNumber", tr("Bottom Number Range"), 240, 2280, 1815, 375, client->font(), left);
    Label2 = label(client, "Label2", QStringLiteral("0 -"), 360, 2520, 615, 495, sansSerif(13.5, true), left);
    for (QLabel *caption : { lblAddition, lblSubtraction, lblMultiplication, lblDivision, lblTopNumber,
             Label1, lblBottomNumber, Label2 })
        controls::setBackColor(caption, blue);

    lblCorvelPub = label(client, "lblCorvelPub", QStringLiteral("Corvel Publications"), 480, 6120, 2175, 255,
        client->font(), centre);
    controls::setBackColor(lblCorvelPub, blue);
    controls::setForeColor(lblCorvelPub, white);
    lblCorvelPub->setCursor(Qt::PointingHandCursor);
    Line1 = controls::Line::horizontal(client, "Line1", 840, 2280, 6360, 2);
    controls::setForeColor(Line1, white);
}

// The card: its numbers, its operator and the feedback message over it.
void Form4::buildCard(QWidget *client)
{
    const Qt::Alignment centre = Qt::AlignHCenter, right = Qt::AlignRight;
    txtlblNumber1 = labelBox(client, "txtlblNumber1", 3960, 1080, 1695, 1335, arial(48), right);
    txtOperator = labelBox(client, "txtOperator", 3120, 1800, 855, 975, arial(48), centre);
    txtlblNumber2 = labelBox(client, "txtlblNumber2", 3960, 2520, 1695, 1305, arial(48), right);
    txtMessage = textBox(client, "txtMessage", 3000, 720, 3255, 375, arial(9.75), centre);
    txtMessage->setFrame(false);
    controls::setForeColor(txtMessage, red);
}

// The answer area: the answer card's box beneath the answer box, and the buttons under the card.
void Form4::buildAnswerArea(QWidget *client)
{
    const Qt::Alignment right = Qt::AlignRight;
    txtlblBackAnswer = textBox(client, "txtlblBackAnswer", 3240, 4200, 2415, 1335, arial(48), right);
    txtlblBackAnswer->setFrame(false);
    controls::setForeColor(txtlblBackAnswer, silver);
    txtlblBackAnswer->hide();
    txtAnswer = textBox(client, "txtAnswer", 3240, 4200, 2415, 1335, arial(48), right);
    //: Button under the card that checks the answer and shows the next card, as the keypad's "Enter" does: 41
    //: px wide, MS Sans Serif 8.25 pt. Very short!
    btnNext = button(client, "btnNext", tr("Next"), 3240, 5640, 615, 375, client->font());
    //: Button under the card that turns it back to its front and empties the answer: 73 px wide, MS Sans
    //: Serif 8.25 pt.
    btnBack = button(client, "btnBack", tr("Back", "under the card"), 4080, 5640, 1095, 375, client->font());
    btnBack->hide();
    //: Button under the card that turns it over to show the answer: 49 px wide, MS Sans Serif 8.25 pt.
    btnFlip = button(client, "btnFlip", tr("Flip"), 5400, 5640, 735, 375, client->font());
}

// The previous-card panel, and the two buttons that show and hide it.
void Form4::buildPreviousCardPanel(QWidget *client, const SystemColours &system)
{
    const Qt::Alignment centre = Qt::AlignHCenter, right = Qt::AlignRight;
    const QFont previousFont = arial(14.25);
    txtlblPreviousNumber1
        = labelBox(client, "txtlblPreviousNumber1", 1320, 4080, 735, 495, previousFont, right);
    txtlblPreviousOperator
        = labelBox(client, "txtlblPreviousOperator", 960, 4320, 375, 495, previousFont, centre);
    txtlblPreviousNumber2
        = labelBox(client, "txtlblPreviousNumber2", 1320, 4680, 735, 495, previousFont, right);
    txtlblPreviousAnswer
        = labelBox(client, "txtlblPreviousAnswer", 1320, 5400, 735, 495, previousFont, right);
    for (QLineEdit *box :
        { txtlblPreviousNumber1, txtlblPreviousOperator, txtlblPreviousNumber2, txtlblPreviousAnswer }) {
        controls::setForeColor(box, silver);
        box->hide();
    }
    PictureBox1
        = place<controls::PictureLabel>(client, "PictureBox1", 840, 5400, 495, 495, QStringLiteral("tick"));
    PictureBox2
        = place<controls::PictureLabel>(client, "PictureBox2", 840, 5400, 495, 495, QStringLiteral("cross"));
    for (QLabel *picture : { PictureBox1, PictureBox2 }) {
        controls::setBackColor(picture, system.window);
        picture->hide();
    }
    txtlblAnswerMessage = labelBox(client, "txtlblAnswerMessage", 120, 3120, 2775, 375, arial(9), centre);
    controls::setForeColor(txtlblAnswerMessage, red);
    txtlblAnswerMessage->hide();
    //: Button that hides the previous-card panel: 161 px wide, Arial 9.75 pt bold. Use the panel title's word
    //: for "previous".
    btnHidePreviousCard
        = button(client, "btnHidePreviousCard", tr("Hide Previous Card"), 6420, 6000, 2415, 495, arial(9.75));
    btnHidePreviousCard->hide();
    //: Button that shows the previous-card panel: 161 px wide, Arial 9.75 pt bold. Use the panel title's word
    //: for "previous".
    btnShowPreviousCard
        = button(client, "btnShowPreviousCard", tr("Show Previous Card"), 6420, 6000, 2415, 495, arial(9.75));
}

// Countdown, game buttons and keypad.
void Form4::buildCountdownAndKeypad(QWidget *client)
{
    const Qt::Alignment centre = Qt::AlignHCenter;
    txtCountDown = textBox(client, "txtCountDown", 6600, 360, 975, 495, arial(15.75), centre);
    //: Button that starts the drill with a new card (and the countdown): 65 px wide, Arial 9.75 pt bold.
    btnStart = button(client, "btnStart", tr("Start"), 7680, 360, 975, 495, arial(9.75));
    //: Button that lets a paused countdown go on (resume); it does not start a game: 65 px wide, Arial 9.75
    //: pt bold.
    btnPlay = button(client, "btnPlay", tr("Play"), 6600, 960, 975, 495, arial(9.75));
    btnPlay->hide();
    //: Button that holds the countdown: 65 px wide, Arial 9.75 pt bold.
    btnPause = button(client, "btnPause", tr("Pause"), 6600, 960, 975, 495, arial(9.75));
    //: Button that ends the game and resets the drill: 65 px wide, Arial 9.75 pt bold.
    btnStop = button(client, "btnStop", tr("Stop"), 7680, 960, 975, 495, arial(9.75));

    static constexpr struct
    {
        const char *name;
        double left, top;
    } keypad[10] = { { "btn0", 6600, 3720 }, { "btn1", 6600, 3000 }, { "btn2", 7320, 3000 },
        { "btn3", 8040, 3000 }, { "btn4", 6600, 2280 }, { "btn5", 7320, 2280 }, { "btn6", 8040, 2280 },
        { "btn7", 6600, 1560 }, { "btn8", 7320, 1560 }, { "btn9", 8040, 1560 } };

    for (int digit : { 7, 8, 9, 4, 5, 6, 1, 2, 3, 0 }) {
        const auto &key = keypad[digit];
        btnDigits[std::size_t(digit)]
            = button(client, key.name, QString::number(digit), key.left, key.top, 615, 615, arial(15.75));
    }
    //: Keypad button that checks the answer, as the Enter key does: 89 px wide, Arial 15.75 pt bold.
    btnEnter = button(client, "btnEnter", tr("Enter"), 7320, 3720, 1335, 615, arial(15.75));
    //: Keypad button that empties the answer: 65 px wide, Arial 9.75 pt bold.
    btnCalcClear = button(client, "btnCalcClear", tr("Clear", "keypad"), 6600, 4440, 975, 495, arial(9.75));
    //: Keypad button that turns the card over to show the answer: 65 px wide, Arial 9.75 pt bold.
    btnCalcFlip = button(client, "btnCalcFlip", tr("Answer"), 7680, 4440, 975, 495, arial(9.75));
    //: Keypad button that turns the card back to its front and keeps the answer: 65 px wide, Arial 9.75 pt
    //: bold.
    btnCalcBack = button(client, "btnCalcBack", tr("Back", "keypad"), 7680, 4440, 975, 495, arial(9.75));
    btnCalcBack->hide();
    //: Button that checks the answer and shows the next card: 137 px wide, Arial 12 pt bold.
    btnStartNext = button(client, "btnStartNext", tr("Next Card"), 6600, 5040, 2055, 375, arial(12));
    //: Button that starts a new timed game: 137 px wide, Arial 12 pt bold.
    btnNewGame = button(client, "btnNewGame", tr("New Game"), 6600, 5520, 2055, 375, arial(12));

    // The keypad and the card's buttons leave the keyboard focus where the child last typed; Tab still
    // reaches them.
    for (QPushButton *key : btnDigits)
        key->setFocusPolicy(Qt::TabFocus);
    for (QPushButton *key : { btnEnter, btnCalcClear, btnCalcFlip, btnCalcBack, btnNext, btnBack, btnFlip })
        key->setFocusPolicy(Qt::TabFocus);
}

// Operation choice and number ranges.
void Form4::buildOperationsAndRanges(QWidget *client)
{
    const Qt::Alignment centre = Qt::AlignHCenter;
    rbtnAddition = place<QRadioButton>(client, "rbtnAddition", 240, 120, 255, 255);
    rbtnSubtraction = place<QRadioButton>(client, "rbtnSubtraction", 240, 435, 255, 375);
    rbtnMultiplication = place<QRadioButton>(client, "rbtnMultiplication", 240, 885, 255, 255);
    rbtnDivision = place<QRadioButton>(client, "rbtnDivision", 240, 1200, 255, 375);
    auto *operations = new QButtonGroup(this);
    QList<QAbstractButton *> column;
    for (QRadioButton *option : operationButtons()) {
        operations->addButton(option);
        controls::setBackColor(option, blue);
        column << option;
    }
    controls::arrowsAlongColumn(column);
    txtNumber1 = textBox(client, "txtNumber1", 960, 1800, 840, 465, sansSerif(13.5, true), centre);
    txtNumber2 = textBox(client, "txtNumber2", 960, 2520, 840, 465, sansSerif(13.5, true), centre);
}

// Counters and version line.
void Form4::buildCounters(QWidget *client, const SystemColours &system)
{
    const Qt::Alignment centre = Qt::AlignHCenter;
    txtlblRight = labelBox(client, "txtlblRight", 2160, 0, 2175, 375, arial(15.75), centre);
    txtlblWrong = labelBox(client, "txtlblWrong", 4560, 0, 2055, 375, arial(15.75), centre);
    txtlblversion = labelBox(client, "txtlblversion", 6360, 6600, 2535, 405, arial(9.75), centre);
    for (QLineEdit *box : { txtlblRight, txtlblWrong, txtlblversion }) {
        controls::setBackColor(box, blue);
        controls::setForeColor(box, system.text);
    }
}

// Keyboard order: the countdown, the answer, Start, then the game buttons, keypad, card and ranges.
void Form4::setKeyboardOrder()
{
    QWidget *order[] = { txtCountDown, txtAnswer, btnStart, btnPause, btnPlay, btnStop, btnDigits[7],
        btnDigits[8], btnDigits[9], btnDigits[4], btnDigits[5], btnDigits[6], btnDigits[1], btnDigits[2],
        btnDigits[3], btnDigits[0], btnEnter, btnCalcClear, btnCalcFlip, btnCalcBack, btnStartNext,
        btnNewGame, btnNext, btnBack, btnFlip, rbtnAddition, rbtnSubtraction, rbtnMultiplication,
        rbtnDivision, txtNumber1, txtNumber2, btnShowPreviousCard, btnHidePreviousCard, txtMessage,
        txtlblBackAnswer };
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    // A button pressed from the keyboard that hides itself for its twin leaves the focus on the twin, so a
    // second press undoes the first (Pause, then Play) instead of pressing the next button (Stop).
    controls::shareFocus(btnPause, btnPlay);
    controls::shareFocus(btnFlip, btnBack);
    controls::shareFocus(btnCalcFlip, btnCalcBack);
    controls::shareFocus(btnShowPreviousCard, btnHidePreviousCard);
}
