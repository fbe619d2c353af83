// The two faces of the card (Flip, Answer and the two Backs) and the previous-card panel.
#include "drilltest.h"
#include "logic/vbnumber.h"
#include "module1/module1.h"

#include <QTest>

using drilltest::Drill;

namespace {

// Every control the card-turning buttons show or hide.
const QStringList faceControls = { QStringLiteral("txtAnswer"), QStringLiteral("txtlblBackAnswer"),
    QStringLiteral("btnFlip"), QStringLiteral("btnNext"), QStringLiteral("btnBack"),
    QStringLiteral("lblAnswerCArd"), QStringLiteral("btnCalcFlip"), QStringLiteral("btnCalcBack") };

// The previous-card panel without its two buttons and two pictures.
const QStringList panelParts
    = { QStringLiteral("lblPreviousCardTitle"), QStringLiteral("lblPreviousFlashCard"),
          QStringLiteral("txtlblPreviousNumber1"), QStringLiteral("txtlblPreviousNumber2"),
          QStringLiteral("txtlblPreviousOperator"), QStringLiteral("lblPreviousAnswerLine"),
          QStringLiteral("txtlblPreviousAnswer"), QStringLiteral("txtlblAnswerMessage") };

} // namespace

// Drives the drill window through the Drill helper and checks three things: which card controls
// each card-turning button shows or hides, what the number and answer boxes read afterwards, and
// what the previous-card panel displays. Each slot builds its own Drill, so no state passes
// between slots, and each data-driven slot takes its rows from the matching _data function by
// column name. The card tests force a new card and blank its number boxes before pressing a
// button, so a button that rewrites the boxes or recomputes CorrectAnswer shows in the compared
// values. The panel tests share checkPanel to compare every panel part and the Show/Hide pair
// against one expected state.
class TestCardViews : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cardTurningButtons_data();
    void cardTurningButtons();
    void flipBeforeAnyCard_data();
    void flipBeforeAnyCard();
    void flipAfterResetBringsCardBack_data();
    void flipAfterResetBringsCardBack();
    void digitsSurviveOnlyKeypadBack_data();
    void digitsSurviveOnlyKeypadBack();
    void answerCardOffWhileAnswerCardShown();

    void showAndHidePreviousCard();
    void verdictOnPreviousCard_data();
    void verdictOnPreviousCard();
    void showBeforeAnyCardIsEmpty();
    void showAgainKeepsMessageButNoPicture();

private:
    static void checkPanel(Drill &d, bool shown);
};

void TestCardViews::cardTurningButtons_data()
{
    QTest::addColumn<QStringList>("before"); // buttons pressed first, on the card 7 x 6
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("recomputes");
    QTest::addColumn<QString>("answer"); // txtAnswer afterwards, "5" typed at first
    QTest::addColumn<QString>("backAnswer"); // txtlblBackAnswer afterwards
    QTest::addColumn<QStringList>("shown"); // of faceControls; the others hidden

    const QString flip = QStringLiteral("btnFlip"), calcFlip = QStringLiteral("btnCalcFlip");
    const QString back = QStringLiteral("btnBack"), calcBack = QStringLiteral("btnCalcBack");
    const QString answerBox = QStringLiteral("txtAnswer"), backBox = QStringLiteral("txtlblBackAnswer");
    const QString next = QStringLiteral("btnNext"), title = QStringLiteral("lblAnswerCArd");
    // Before the button the card becomes 8 x 6: a recomputed answer reads 48, one left alone 42 or 0.
    QTest::newRow("Flip on the front")
        << QStringList() << flip << true << QStringLiteral("5") << QStringLiteral("48")
        << QStringList { backBox, back, title, calcFlip };
    // Answer differs from Flip only on the keypad: after it the keypad shows Back where Flip
    // leaves it showing Answer.
    QTest::newRow("Answer on the front")
        << QStringList() << calcFlip << true << QStringLiteral("5") << QStringLiteral("48")
        << QStringList { backBox, back, title, calcBack };
    // Pressed again on the answer card, Answer acts as it does on the front: it recomputes 8 x 6 =
    // 48 and keeps the typed 5.
    QTest::newRow("Answer on the answer card")
        << QStringList { flip } << calcFlip << true << QStringLiteral("5") << QStringLiteral("48")
        << QStringList { backBox, back, title, calcBack };
    // Back under the card does not recompute, so CorrectAnswer stays at the forced -1 and the back
    // box still reads 42 from 7 x 6. It also empties the typed 5.
    QTest::newRow("Back under the card after Flip")
        << QStringList { flip } << back << false << QString() << QStringLiteral("42")
        << QStringList { answerBox, flip, next, calcFlip, calcBack };
    // Reached after Answer rather than Flip, Back under the card leaves the keypad's Answer
    // hidden.
    QTest::newRow("Back under the card after Answer")
        << QStringList { calcFlip } << back << false << QString() << QStringLiteral("42")
        << QStringList { answerBox, flip, next, calcBack };
    // The keypad's Back recomputes to 48, keeps the typed 5 and puts the keypad's Answer back in
    // its own place.
    QTest::newRow("Back on the keypad after Answer")
        << QStringList { calcFlip } << calcBack << true << QStringLiteral("5") << QStringLiteral("48")
        << QStringList { answerBox, flip, next, calcFlip };
    // The earlier Back under the card already emptied the 5, so the answer stays empty even though
    // this Back recomputes the back box to 48.
    QTest::newRow("Back on the keypad after Flip and Back under the card")
        << QStringList { flip, back } << calcBack << true << QString() << QStringLiteral("48")
        << QStringList { answerBox, flip, next, calcFlip };
}

// The first card, 7 x 6 with 5 typed, lets the checks tell a recomputed 48 apart from the stale 42
// and from the forced -1.
void TestCardViews::cardTurningButtons()
{
    QFETCH(QStringList, before);
    QFETCH(QString, button);
    QFETCH(bool, recomputes);
    QFETCH(QString, answer);
    QFETCH(QString, backAnswer);
    QFETCH(QStringList, shown);

    Drill d;
    d.select("rbtnMultiplication");
    d.showCard(7, 6);
    d.type(QStringLiteral("5"));
    for (const QString &b : before)
        d.press(qPrintable(b));

    // A new card whose number boxes are blank and whose answer is not computed yet.
    drilltest::forced::numbers(d.form, 8, d.form->BottomNumber);
    drilltest::forced::correctAnswer(d.form, -1);
    windowtest::setText(d.form, "txtlblNumber1", QString());
    windowtest::setText(d.form, "txtlblNumber2", QString());
    d.press(qPrintable(button));

    // Every button in the table rewrites both number boxes from TopNumber and BottomNumber,
    // whether or not it recomputes.
    QCOMPARE(d.text("txtlblNumber1"), QStringLiteral("8"));
    QCOMPARE(d.text("txtlblNumber2"), QStringLiteral("6"));
    QCOMPARE(d.form->CorrectAnswer, std::int16_t(recomputes ? 48 : -1));
    QCOMPARE(d.text("txtAnswer"), answer);
    QCOMPARE(d.text("txtlblBackAnswer"), backAnswer);
    // A control passes when it is hidden exactly when it is missing from shown. On failure the
    // message names the control and the state it wrongly has.
    for (const QString &name : faceControls)
        QVERIFY2(d.hidden(qPrintable(name)) != shown.contains(name),
            qPrintable(name + (shown.contains(name) ? QStringLiteral(" hidden") : QStringLiteral(" shown"))));
}

void TestCardViews::flipBeforeAnyCard_data()
{
    QTest::addColumn<QByteArray>("operation");
    QTest::addColumn<QString>("backAnswer");

    // Division has no quotient for 0 / 0 and leaves the answer as it was: 5 here.
    QTest::newRow("Addition") << QByteArray("rbtnAddition") << QStringLiteral("0");
    QTest::newRow("Subtraction") << QByteArray("rbtnSubtraction") << QStringLiteral("0");
    QTest::newRow("Multiplication") << QByteArray("rbtnMultiplication") << QStringLiteral("0");
    QTest::newRow("Division") << QByteArray("rbtnDivision") << QStringLiteral("5");
}

// With no card drawn, both numbers read 0. CorrectAnswer is forced to 5 so the back box shows
// whether Flip recomputed: 0 + 0, 0 - 0 and 0 x 0 give 0, while division keeps the 5.
void TestCardViews::flipBeforeAnyCard()
{
    QFETCH(QByteArray, operation);
    QFETCH(QString, backAnswer);

    Drill d;
    d.select(operation.constData());
    drilltest::forced::correctAnswer(d.form, 5);
    d.press("btnFlip");
    QCOMPARE(d.text("txtlblNumber1"), QStringLiteral("0"));
    QCOMPARE(d.text("txtlblNumber2"), QStringLiteral("0"));
    QCOMPARE(d.text("txtlblBackAnswer"), backAnswer);
    QVERIFY(!d.hidden("txtlblBackAnswer"));
    // Flip before any card leaves d.boxes.boxes empty.
    QVERIFY(d.boxes.boxes.isEmpty());
}

void TestCardViews::flipAfterResetBringsCardBack_data()
{
    QTest::addColumn<QString>("reset");
    QTest::newRow("Stop") << QStringLiteral("btnStop");
    QTest::newRow("Options > Clear") << QStringLiteral("mnuClear");
}

void TestCardViews::flipAfterResetBringsCardBack()
{
    QFETCH(QString, reset);

    Drill d;
    d.start("rbtnAddition");
    // The numbers are read before the reset. The reset blanks the number boxes, but the Flip below
    // shows that TopNumber and BottomNumber survive it.
    const std::int16_t top = d.form->TopNumber, bottom = d.form->BottomNumber;
    if (reset == QStringLiteral("btnStop"))
        d.press("btnStop");
    else
        windowtest::choose(d.form, "mnuClear");
    QCOMPARE(d.text("txtlblNumber1"), QString());
    QCOMPARE(d.text("txtlblNumber2"), QString());

    d.press("btnFlip");
    QCOMPARE(d.text("txtlblNumber1"), vb::numberText(top));
    QCOMPARE(d.text("txtlblNumber2"), vb::numberText(bottom));
    // For addition the back answer is the sum; for example, a top of 4 and a bottom of 5 give 9.
    QCOMPARE(d.text("txtlblBackAnswer"), vb::numberText(top + bottom));
}

void TestCardViews::digitsSurviveOnlyKeypadBack_data()
{
    QTest::addColumn<QString>("turn");
    QTest::addColumn<QString>("back");
    QTest::addColumn<QString>("answer");

    // "1" typed on the front, then 2 on the keypad while the answer card is shown.
    QTest::newRow("Flip, Back under the card")
        << QStringLiteral("btnFlip") << QStringLiteral("btnBack") << QString();
    QTest::newRow("Answer, Back under the card")
        << QStringLiteral("btnCalcFlip") << QStringLiteral("btnBack") << QString();
    QTest::newRow("Answer, Back on the keypad")
        << QStringLiteral("btnCalcFlip") << QStringLiteral("btnCalcBack") << QStringLiteral(" 12");
}

void TestCardViews::digitsSurviveOnlyKeypadBack()
{
    QFETCH(QString, turn);
    QFETCH(QString, back);
    QFETCH(QString, answer);

    Drill d;
    d.start("rbtnAddition");
    d.type(QStringLiteral("1"));
    d.press(qPrintable(turn));
    d.press("btn2"); // into the hidden answer box
    // The keypad appends its 2 after the typed 1 even though the answer box is hidden behind the
    // answer card.
    QCOMPARE(d.text("txtAnswer"), QStringLiteral(" 12"));
    // Back under the card empties the answer box; only the keypad's Back keeps " 12". Either way
    // the box is shown again.
    d.press(qPrintable(back));
    QCOMPARE(d.text("txtAnswer"), answer);
    QVERIFY(!d.hidden("txtAnswer"));
}

void TestCardViews::answerCardOffWhileAnswerCardShown()
{
    Drill d;
    d.start("rbtnAddition");
    d.press("btnCalcFlip");
    // MenuItem16, chosen while the answer card is up, hides every button that turns the card
    // except Back under it.
    windowtest::choose(d.form, "MenuItem16");
    QVERIFY(d.hidden("btnFlip"));
    QVERIFY(d.hidden("btnCalcFlip"));
    QVERIFY(d.hidden("btnCalcBack"));
    QVERIFY(!d.hidden("btnBack")); // the way back to the front stays

    // The front then comes back as it does after Answer and Back in cardTurningButtons: the
    // keypad's Back is shown and its Answer stays hidden.
    d.press("btnBack");
    QVERIFY(!d.hidden("txtAnswer"));
    QVERIFY(!d.hidden("btnFlip"));
    QVERIFY(!d.hidden("btnNext"));
    QVERIFY(!d.hidden("btnCalcBack"));
    QVERIFY(d.hidden("btnCalcFlip"));
    QVERIFY(d.hidden("btnBack"));
}

// A failed QVERIFY or QCOMPARE here returns only from checkPanel, so the calling slot goes on to
// its own checks after the failure is recorded.
void TestCardViews::checkPanel(Drill &d, bool shown)
{
    for (const QString &name : panelParts)
        QVERIFY2(d.hidden(qPrintable(name)) == !shown, qPrintable(name));
    // The two buttons share one place and are never shown together.
    QCOMPARE(d.hidden("btnHidePreviousCard"), !shown);
    QCOMPARE(d.hidden("btnShowPreviousCard"), shown);
}

// PictureBox1 is the picture shown for a right verdict and PictureBox2 the one for a wrong
// verdict, as verdictOnPreviousCard checks.
void TestCardViews::showAndHidePreviousCard()
{
    Drill d;
    // A new Drill starts with the panel closed.
    checkPanel(d, false);
    d.press("btnShowPreviousCard");
    checkPanel(d, true);
    // Opened before any verdict, the panel shows neither picture.
    QVERIFY(d.hidden("PictureBox1"));
    QVERIFY(d.hidden("PictureBox2"));

    d.start("rbtnAddition"); // a verdict on the blank card shows the tick
    QVERIFY(!d.hidden("PictureBox1"));
    // Closing the panel hides both pictures along with the panel's other parts.
    d.press("btnHidePreviousCard");
    checkPanel(d, false);
    QVERIFY(d.hidden("PictureBox1"));
    QVERIFY(d.hidden("PictureBox2"));
}

void TestCardViews::verdictOnPreviousCard_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("message");

    QTest::newRow("right") << QStringLiteral("9") << true << QStringLiteral("You were right!");
    QTest::newRow("wrong") << QStringLiteral("12") << false << QStringLiteral("The Correct Answer was:  9");
}

void TestCardViews::verdictOnPreviousCard()
{
    QFETCH(QString, typed);
    QFETCH(bool, right);
    QFETCH(QString, message);

    Drill d;
    d.start("rbtnAddition");
    d.press("btnShowPreviousCard");
    // 6 + 3 = 9, so typing 9 is right and typing 12 is wrong. The wrong-answer message has two
    // spaces before the 9.
    d.showCard(6, 3);
    d.type(typed);
    // The panel was opened before this card, so Enter fills it while it is already visible.
    d.press("btnEnter");

    QCOMPARE(d.text("txtlblPreviousNumber1"), QStringLiteral("6"));
    QCOMPARE(d.text("txtlblPreviousOperator"), QStringLiteral("+"));
    QCOMPARE(d.text("txtlblPreviousNumber2"), QStringLiteral("3"));
    // The panel shows the answer exactly as typed, not the correct one.
    QCOMPARE(d.text("txtlblPreviousAnswer"), typed);
    QCOMPARE(d.text("txtlblAnswerMessage"), message);
    QCOMPARE(d.hidden("PictureBox1"), !right);
    QCOMPARE(d.hidden("PictureBox2"), right);
    // Entering an answer leaves the panel open.
    checkPanel(d, true);
}

void TestCardViews::showBeforeAnyCardIsEmpty()
{
    Drill d;
    // No answer has been entered yet, so the panel has nothing to show.
    d.press("btnShowPreviousCard");
    checkPanel(d, true);
    for (const char *box : { "txtlblPreviousNumber1", "txtlblPreviousOperator", "txtlblPreviousNumber2",
             "txtlblPreviousAnswer", "txtlblAnswerMessage" })
        QVERIFY2(d.text(box).isEmpty(), box);
    QVERIFY(d.hidden("PictureBox1"));
    QVERIFY(d.hidden("PictureBox2"));
}

void TestCardViews::showAgainKeepsMessageButNoPicture()
{
    Drill d;
    d.start("rbtnAddition");
    d.press("btnShowPreviousCard");
    d.showCard(6, 3);
    d.type(QStringLiteral("2"));
    d.press("btnEnter");
    // The wrong answer 2 to 6 + 3 shows PictureBox2.
    QVERIFY(!d.hidden("PictureBox2"));

    // Closing and reopening the panel keeps the texts from the last verdict but shows neither
    // picture.
    d.press("btnHidePreviousCard");
    d.press("btnShowPreviousCard");
    checkPanel(d, true);
    QCOMPARE(d.text("txtlblAnswerMessage"), QStringLiteral("The Correct Answer was:  9"));
    QCOMPARE(d.text("txtlblPreviousAnswer"), QStringLiteral("2"));
    QVERIFY(d.hidden("PictureBox1"));
    QVERIFY(d.hidden("PictureBox2"));
}

ZORBLY_WINDOW_TEST_MAIN(TestCardViews)
#include "tst_cardviews.moc"
