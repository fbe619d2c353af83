// The drill window as it stands right after it loads: its controls, their places, looks and stacking,
// the keyboard focus, the timers and the state.
#include "drilltest.h"
#include "module1/module1.h"
#include "windowtest.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include <cmath>
#include <memory>

using windowtest::backColour;
using windowtest::child;
using windowtest::foreColour;

namespace {

// Converts twips to pixels at 15 twips per pixel, rounding to the nearest pixel with halves away
// from zero; 3255 gives 217 and 375 gives 25.
int pixels(int twips) { return int(std::lround(twips / 15.0)); }

// The colours the control tables name; "window" and "text" are the system's window and text colours.
QColor namedColour(const QString &name)
{
    // The system colours are read from the application palette at each call, so they follow
    // whatever palette is active when the test runs; a name not listed gives a
    // default-constructed, invalid QColor.
    if (name == u"window")
        return QGuiApplication::palette().color(QPalette::Base);
    if (name == u"text")
        return QGuiApplication::palette().color(QPalette::Text);
    if (name == u"blue")
        return { 0, 0, 255 };
    if (name == u"white")
        return { 255, 255, 255 };
    if (name == u"red")
        return { 255, 0, 0 };
    if (name == u"silver")
        return { 192, 192, 192 };
    return {};
}

// Keeps only the horizontal bits, so a box aligned AlignRight | AlignVCenter still compares equal
// to AlignRight; widgets that are neither line edits nor labels give an empty alignment, which is
// why button and option rows leave alignment at 0.
Qt::Alignment horizontal(const QWidget *control)
{
    if (const auto *box = qobject_cast<const QLineEdit *>(control))
        return box->alignment() & Qt::AlignHorizontal_Mask;
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->alignment() & Qt::AlignHorizontal_Mask;
    return {};
}

// Line edits are tried before labels and buttons; radio and push buttons both answer through
// QAbstractButton, and any other widget yields an empty string, which matches rows whose text is
// "".
QString textOf(const QWidget *control)
{
    if (const auto *box = qobject_cast<const QLineEdit *>(control))
        return box->text();
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    return {};
}

// Kinds of the control tables; labels and lines lie beneath every other kind.
bool isLabelOrLine(const QString &kind) { return kind == u"label" || kind == u"line"; }

// One entry of tableControls: name is the control's objectName and kind is one of label, line,
// borderless, labelbox, editbox, button, picture or option, the strings the test functions below
// compare it against.
struct Row
{
    const char *name;
    const char *kind;
};

// Every control of the window with its kind, in the order of the tables.
const Row tableControls[] = {
    { "lblFlashCard", "label" },
    { "txtMessage", "borderless" },
    { "lblAnswerCArd", "label" },
    { "txtlblNumber1", "labelbox" },
    { "txtOperator", "labelbox" },
    { "txtlblNumber2", "labelbox" },
    { "lblAnswerLine", "line" },
    { "txtAnswer", "editbox" },
    { "txtlblBackAnswer", "borderless" },
    { "btnNext", "button" },
    { "btnBack", "button" },
    { "btnFlip", "button" },
    { "lblPreviousFlashCard", "label" },
    { "lblPreviousCardTitle", "label" },
    { "txtlblPreviousNumber1", "labelbox" },
    { "txtlblPreviousOperator", "labelbox" },
    { "txtlblPreviousNumber2", "labelbox" },
    { "lblPreviousAnswerLine", "line" },
    { "txtlblPreviousAnswer", "labelbox" },
    { "PictureBox1", "picture" },
    { "PictureBox2", "picture" },
    { "txtlblAnswerMessage", "labelbox" },
    { "btnShowPreviousCard", "button" },
    { "btnHidePreviousCard", "button" },
    { "lblCountDownText", "label" },
    { "txtCountDown", "editbox" },
    { "btnStart", "button" },
    { "btnPause", "button" },
    { "btnPlay", "button" },
    { "btnStop", "button" },
    { "btn7", "button" },
    { "btn8", "button" },
    { "btn9", "button" },
    { "btn4", "button" },
    { "btn5", "button" },
    { "btn6", "button" },
    { "btn1", "button" },
    { "btn2", "button" },
    { "btn3", "button" },
    { "btn0", "button" },
    { "btnEnter", "button" },
    { "btnCalcClear", "button" },
    { "btnCalcFlip", "button" },
    { "btnCalcBack", "button" },
    { "btnStartNext", "button" },
    { "btnNewGame", "button" },
    { "rbtnAddition", "option" },
    { "rbtnSubtraction", "option" },
    { "rbtnMultiplication", "option" },
    { "rbtnDivision", "option" },
    { "lblAddition", "label" },
    { "lblSubtraction", "label" },
    { "lblMultiplication", "label" },
    { "lblDivision", "label" },
    { "lblTopNumber", "label" },
    { "Label1", "label" },
    { "txtNumber1", "editbox" },
    { "lblBottomNumber", "label" },
    { "Label2", "label" },
    { "txtNumber2", "editbox" },
    { "txtlblRight", "labelbox" },
    { "txtlblWrong", "labelbox" },
    { "txtlblversion", "labelbox" },
    { "lblCorvelPub", "label" },
    { "Line1", "line" },
};

} // namespace

// Each slot is a Qt Test function run against a freshly built drill window; the _data slots fill
// tables whose row tags are control names, and the matching test looks the control up by that tag.
class TestForm4Layout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void stateAndOptionsAfterLoad();
    void controlsOfTheTables_data();
    void controlsOfTheTables();
    void lines_data();
    void lines();
    void everyControlOfTheTablesOnly();
    void verdictPicturesAtNaturalSize();
    void overlappingPairsStackNamedFirstOnTop_data();
    void overlappingPairsStackNamedFirstOnTop();
    void labelsAndLinesBeneathOtherControls();
    void windowCaptionBorderAndClientArea();
    void windowBlueBeneathTheControls();
    void buttonsAndBoxesKeepSystemColours();
    void focusAndTabOrder();
    void timersAfterLoad();
    void operationsFormOneGroup();
    void feedbackMessageHiddenByFirstTimer1Tick();

private:
    // Recreated by init and destroyed by cleanup, so no test function sees a window that another
    // one has clicked, shown or resized.
    std::unique_ptr<drilltest::Drill> m_drill;
};

// Qt Test runs this before every test function.
void TestForm4Layout::init()
{
    // Flags left over from an earlier game must not survive a load.
    Module1::GameSoundOption = 2;
    Module1::GameSpeedOption = 3;
    // The window is built only after the two module flags hold non-default values, so
    // stateAndOptionsAfterLoad can tell that loading itself resets them to 1.
    m_drill = std::make_unique<drilltest::Drill>();
}

// Runs after every test function; destroying the drill here keeps one test's window and host
// records from leaking into the next.
void TestForm4Layout::cleanup() { m_drill.reset(); }

// Counters start at zero and every option at 1, including the two module-level options that init
// set to 2 and 3; an empty host.sounds list means loading played nothing.
void TestForm4Layout::stateAndOptionsAfterLoad()
{
    const Form4 &w = *m_drill->form;
    QCOMPARE(w.TopNumber, 0);
    QCOMPARE(w.BottomNumber, 0);
    QCOMPARE(w.TypedAnswer, 0);
    QCOMPARE(w.CorrectAnswer, 0);
    QCOMPARE(w.WrongCount, 0);
    QCOMPARE(Module1::RightCount, 0);
    QCOMPARE(w.RewardGameOption, 1);
    QCOMPARE(w.CardSoundOption, 1);
    QCOMPARE(w.MessageOption, 1);
    QCOMPARE(Module1::GameSoundOption, 1);
    QCOMPARE(Module1::GameSpeedOption, 1);
    QVERIFY(m_drill->host.sounds.isEmpty());
}

// One row per control of the tables except the three lines, which lines_data covers; the twips
// rectangle holds left, top, width and height, and the string and integer columns use an empty
// value or 0 to mean that property is not compared.
void TestForm4Layout::controlsOfTheTables_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("family"); // empty: the table gives no font
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("alignment"); // 0: not checked
    QTest::addColumn<QString>("back"); // empty: not given
    QTest::addColumn<QString>("fore");

    struct Font
    {
        const char *family;
        int pixelSize;
        bool bold;
    };

    // Fonts in pixels: points times 4/3, rounded.
    const Font none { "", 0, false };
    const Font standard { "MS Sans Serif", 11, false }; // the window's default font, 8.25 points
    const auto arial = [](int pixelSize) { return Font { "Arial", pixelSize, true }; };
    const auto sans = [](int pixelSize) { return Font { "MS Sans Serif", pixelSize, true }; };
    // Stored as plain ints because the alignment column is typed int; controlsOfTheTables turns
    // them back into Qt::Alignment.
    const int left = Qt::AlignLeft, right = Qt::AlignRight, centre = Qt::AlignHCenter;

    // The stream order must match the addColumn order above; back and fore default to empty, so
    // most rows check neither colour.
    const auto row = [](const char *name, const char *kind, QRect twips, bool shown, const char *text,
                         Font font, int alignment, const char *back = "", const char *fore = "") {
        QTest::newRow(name) << QString::fromLatin1(kind) << twips << shown << QString::fromLatin1(text)
                            << QString::fromLatin1(font.family) << font.pixelSize << font.bold << alignment
                            << QString::fromLatin1(back) << QString::fromLatin1(fore);
    };

    // The card.
    row("lblFlashCard", "label", { 3000, 600, 3255, 5535 }, true, "", none, 0, "white");
    // Occupies the top strip of the card face lblFlashCard, sharing its left edge and width, and
    // overlaps lblAnswerCArd, which the stacking test keeps beneath it.
    row("txtMessage", "borderless", { 3000, 720, 3255, 375 }, true, "", arial(13), centre, "", "red");
    row("lblAnswerCArd", "label", { 3120, 720, 3015, 375 }, false, "Answer Card", arial(19), centre, "window",
        "text");
    row("txtlblNumber1", "labelbox", { 3960, 1080, 1695, 1335 }, true, "", arial(64), right);
    row("txtOperator", "labelbox", { 3120, 1800, 855, 975 }, true, "", arial(64), centre);
    row("txtlblNumber2", "labelbox", { 3960, 2520, 1695, 1305 }, true, "", arial(64), right);
    // The answer area.
    row("txtAnswer", "editbox", { 3240, 4200, 2415, 1335 }, true, "", arial(64), right);
    // Shares txtAnswer's rectangle exactly; only txtAnswer is shown at load, and
    // overlappingPairsStackNamedFirstOnTop checks that it lies above this box.
    row("txtlblBackAnswer", "borderless", { 3240, 4200, 2415, 1335 }, false, "", arial(64), right, "",
        "silver");
    row("btnNext", "button", { 3240, 5640, 615, 375 }, true, "Next", standard, 0);
    row("btnBack", "button", { 4080, 5640, 1095, 375 }, false, "Back", standard, 0);
    row("btnFlip", "button", { 5400, 5640, 735, 375 }, true, "Flip", standard, 0);
    // The previous-card panel.
    row("lblPreviousFlashCard", "label", { 720, 3600, 1695, 2415 }, false, "", none, centre, "window");
    row("lblPreviousCardTitle", "label", { 840, 3720, 1455, 255 }, false, "Previous Card", sans(11), centre,
        "window", "text");
    row("txtlblPreviousNumber1", "labelbox", { 1320, 4080, 735, 495 }, false, "", arial(19), right, "",
        "silver");
    row("txtlblPreviousOperator", "labelbox", { 960, 4320, 375, 495 }, false, "", arial(19), centre, "",
        "silver");
    row("txtlblPreviousNumber2", "labelbox", { 1320, 4680, 735, 495 }, false, "", arial(19), right, "",
        "silver");
    row("txtlblPreviousAnswer", "labelbox", { 1320, 5400, 735, 495 }, false, "", arial(19), right, "",
        "silver");
    // PictureBox1 and PictureBox2 share one rectangle and are both hidden at load; their stacking
    // is checked in the overlapping-pairs test.
    row("PictureBox1", "picture", { 840, 5400, 495, 495 }, false, "", none, left, "window");
    row("PictureBox2", "picture", { 840, 5400, 495, 495 }, false, "", none, left, "window");
    row("txtlblAnswerMessage", "labelbox", { 120, 3120, 2775, 375 }, false, "", arial(12), centre, "", "red");
    // Show and Hide Previous Card share one place with only Show visible at load; the same holds
    // for Pause and Play and for the keypad's Answer and Back.
    row("btnShowPreviousCard", "button", { 6420, 6000, 2415, 495 }, true, "Show Previous Card", arial(13), 0);
    row("btnHidePreviousCard", "button", { 6420, 6000, 2415, 495 }, false, "Hide Previous Card", arial(13),
        0);
    // Countdown, keypad and game buttons.
    row("lblCountDownText", "label", { 6600, 120, 2055, 255 }, true, "Enter Time in Seconds", arial(11),
        centre, "blue", "text");
    row("txtCountDown", "editbox", { 6600, 360, 975, 495 }, true, "30", arial(21), centre);
    row("btnStart", "button", { 7680, 360, 975, 495 }, true, "Start", arial(13), 0);
    row("btnPause", "button", { 6600, 960, 975, 495 }, true, "Pause", arial(13), 0);
    row("btnPlay", "button", { 6600, 960, 975, 495 }, false, "Play", arial(13), 0);
    row("btnStop", "button", { 7680, 960, 975, 495 }, true, "Stop", arial(13), 0);
    row("btn7", "button", { 6600, 1560, 615, 615 }, true, "7", arial(21), 0);
    row("btn8", "button", { 7320, 1560, 615, 615 }, true, "8", arial(21), 0);
    row("btn9", "button", { 8040, 1560, 615, 615 }, true, "9", arial(21), 0);
    row("btn4", "button", { 6600, 2280, 615, 615 }, true, "4", arial(21), 0);
    row("btn5", "button", { 7320, 2280, 615, 615 }, true, "5", arial(21), 0);
    row("btn6", "button", { 8040, 2280, 615, 615 }, true, "6", arial(21), 0);
    row("btn1", "button", { 6600, 3000, 615, 615 }, true, "1", arial(21), 0);
    row("btn2", "button", { 7320, 3000, 615, 615 }, true, "2", arial(21), 0);
    row("btn3", "button", { 8040, 3000, 615, 615 }, true, "3", arial(21), 0);
    row("btn0", "button", { 6600, 3720, 615, 615 }, true, "0", arial(21), 0);
    row("btnEnter", "button", { 7320, 3720, 1335, 615 }, true, "Enter", arial(21), 0);
    row("btnCalcClear", "button", { 6600, 4440, 975, 495 }, true, "Clear", arial(13), 0);
    row("btnCalcFlip", "button", { 7680, 4440, 975, 495 }, true, "Answer", arial(13), 0);
    row("btnCalcBack", "button", { 7680, 4440, 975, 495 }, false, "Back", arial(13), 0);
    row("btnStartNext", "button", { 6600, 5040, 2055, 375 }, true, "Next Card", arial(16), 0);
    row("btnNewGame", "button", { 6600, 5520, 2055, 375 }, true, "New Game", arial(16), 0);
    // Operation choice and number ranges.
    row("rbtnAddition", "option", { 240, 120, 255, 255 }, true, "", none, 0, "blue");
    row("rbtnSubtraction", "option", { 240, 435, 255, 375 }, true, "", none, 0, "blue");
    row("rbtnMultiplication", "option", { 240, 885, 255, 255 }, true, "", none, 0, "blue");
    row("rbtnDivision", "option", { 240, 1200, 255, 375 }, true, "", none, 0, "blue");
    row("lblAddition", "label", { 600, 120, 1455, 375 }, true, "Addition", sans(16), left, "blue");
    row("lblSubtraction", "label", { 600, 480, 1575, 375 }, true, "Subtraction", sans(16), left, "blue");
    row("lblMultiplication", "label", { 600, 840, 1575, 375 }, true, "Multiplication", sans(16), left,
        "blue");
    row("lblDivision", "label", { 600, 1200, 1575, 375 }, true, "Division", sans(16), left, "blue");
    row("lblTopNumber", "label", { 240, 1560, 1695, 375 }, true, "Top Number Range", standard, left, "blue");
    row("Label1", "label", { 360, 1800, 615, 495 }, true, "0 -", sans(18), left, "blue");
    // txtNumber1 and txtNumber2 start at "10", the upper ends of the ranges that Label1 and Label2
    // open with "0 -".
    row("txtNumber1", "editbox", { 960, 1800, 840, 465 }, true, "10", sans(18), centre);
    row("lblBottomNumber", "label", { 240, 2280, 1815, 375 }, true, "Bottom Number Range", standard, left,
        "blue");
    row("Label2", "label", { 360, 2520, 615, 495 }, true, "0 -", sans(18), left, "blue");
    row("txtNumber2", "editbox", { 960, 2520, 840, 465 }, true, "10", sans(18), centre);
    // Counters, version line and maker label; the counters keep the system text colour until a card.
    row("txtlblRight", "labelbox", { 2160, 0, 2175, 375 }, true, "", arial(21), centre, "blue", "text");
    row("txtlblWrong", "labelbox", { 4560, 0, 2055, 375 }, true, "", arial(21), centre, "blue", "text");
    row("txtlblversion", "labelbox", { 6360, 6600, 2535, 405 }, true, "VERSION 1.0", arial(13), centre,
        "blue", "text");
    row("lblCorvelPub", "label", { 480, 6120, 2175, 255 }, true, "Corvel Publications", standard, centre,
        "blue", "white");
}

// Checks one control against its table row: type by kind, parent, place, visibility and text, then
// whichever of font, alignment and colours the row gives.
void TestForm4Layout::controlsOfTheTables()
{
    QFETCH(QString, kind);
    QFETCH(QRect, twips);
    QFETCH(bool, shown);
    QFETCH(QString, text);
    QFETCH(QString, family);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(int, alignment);
    QFETCH(QString, back);
    QFETCH(QString, fore);

    // The data tag is the control's objectName, so a row whose name matches no child fails here
    // rather than in a later comparison.
    auto *control = child<QWidget>(m_drill->form, QTest::currentDataTag());
    QVERIFY(control);
    // The control must be a direct child of the central widget, not nested in another container;
    // the stacking tests rely on this because they read the central widget's child list.
    QCOMPARE(control->parentWidget(), m_drill->form->centralWidget());

    // Kind: label-style text boxes are frameless and read-only, borderless ones frameless but editable.
    if (kind == u"label" || kind == u"picture") {
        QVERIFY(qobject_cast<QLabel *>(control));
    } else if (kind == u"button") {
        QVERIFY(qobject_cast<QPushButton *>(control));
    } else if (kind == u"option") {
        QVERIFY(qobject_cast<QRadioButton *>(control));
    } else {
        // Every remaining kind, editbox, borderless or labelbox, must be a QLineEdit.
        auto *box = qobject_cast<QLineEdit *>(control);
        QVERIFY(box);
        QCOMPARE(box->hasFrame(), kind == u"editbox");
        QCOMPARE(box->isReadOnly(), kind == u"labelbox");
    }

    // Each of the four twips values is converted on its own, so a row { 3000, 720, 3255, 375 }
    // expects QRect(200, 48, 217, 25).
    QCOMPARE(control->geometry(),
        QRect(pixels(twips.left()), pixels(twips.top()), pixels(twips.width()), pixels(twips.height())));
    // isHidden reflects only the control's own hidden flag, whereas isVisible would be false for
    // every control while the window itself has not been shown.
    QCOMPARE(!control->isHidden(), shown);
    QCOMPARE(textOf(control), text);
    if (!family.isEmpty()) {
        QCOMPARE(control->font().family(), family);
        // QFont::pixelSize returns -1 for a font whose size was set in points, so the control's
        // font has to be set in pixels to match the table.
        QCOMPARE(control->font().pixelSize(), pixelSize);
        QCOMPARE(control->font().bold(), bold);
    }
    // A zero alignment and empty colour names are the table's markers for a property that is not
    // checked.
    if (alignment != 0)
        QCOMPARE(horizontal(control), Qt::Alignment(alignment));
    if (!back.isEmpty())
        QCOMPARE(backColour(control), namedColour(back));
    if (!fore.isEmpty())
        QCOMPARE(foreColour(control), namedColour(fore));
}

// Lines are given by their two end x values and their row y in twips, plus a thickness in pixels;
// lblAnswerLine runs from pixel 208 to 408, 200 wide and 8 high, across pixel row 264.
void TestForm4Layout::lines_data()
{
    QTest::addColumn<int>("x1");
    QTest::addColumn<int>("x2");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("thickness");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("colour");
    QTest::newRow("lblAnswerLine") << 3120 << 6120 << 3960 << 8 << true << QStringLiteral("text");
    QTest::newRow("lblPreviousAnswerLine") << 840 << 2280 << 5280 << 3 << false << QStringLiteral("text");
    QTest::newRow("Line1") << 840 << 2280 << 6360 << 2 << true << QStringLiteral("white");
}

// Checks a line like controlsOfTheTables checks other controls, but by its ends and row rather
// than by an exact rectangle.
void TestForm4Layout::lines()
{
    QFETCH(int, x1);
    QFETCH(int, x2);
    QFETCH(int, y);
    QFETCH(int, thickness);
    QFETCH(bool, shown);
    QFETCH(QString, colour);
    // Found by the data tag, which is the line's objectName.
    auto *line = child<QWidget>(m_drill->form, QTest::currentDataTag());
    QVERIFY(line);
    QCOMPARE(line->parentWidget(), m_drill->form->centralWidget());
    const QRect place = line->geometry();
    QCOMPARE(place.left(), pixels(x1));
    // The width is the difference of the rounded ends, not the rounded difference: 840 and 2280
    // give 56 and 152, so 96 pixels.
    QCOMPARE(place.width(), pixels(x2) - pixels(x1));
    QCOMPARE(place.height(), thickness);
    // Only requires the row y to fall within the rectangle, so the line may extend up or down from
    // it; for Line1, y 6360 is pixel row 424.
    QVERIFY2(place.top() <= pixels(y) && pixels(y) <= place.bottom(), "the line covers its row");
    QCOMPARE(!line->isHidden(), shown);
    QCOMPARE(foreColour(line), namedColour(colour));

    // What it draws is its colour, across its whole rectangle.
    QImage image(line->size(), QImage::Format_RGB32);
    // Magenta is filled first so that a pixel the line leaves unpainted keeps a colour matching
    // none of the named colours; only the top-left and bottom-right pixels are compared.
    image.fill(Qt::magenta);
    line->render(&image);
    QCOMPARE(image.pixelColor(0, 0), namedColour(colour));
    QCOMPARE(image.pixelColor(image.width() - 1, image.height() - 1), namedColour(colour));
}

// Compares object names as sets, so order does not matter; children that are not widgets are
// skipped, and a widget child without an object name would add an empty name and fail the
// comparison.
void TestForm4Layout::everyControlOfTheTablesOnly()
{
    // The client area holds the controls of the tables and nothing more.
    QSet<QString> expected;
    for (const Row &row : tableControls)
        expected.insert(QLatin1String(row.name));
    QSet<QString> found;
    for (QObject *object : m_drill->form->centralWidget()->children())
        if (object->isWidgetType())
            found.insert(object->objectName());
    QCOMPARE(found, expected);
}

void TestForm4Layout::verdictPicturesAtNaturalSize()
{
    // The tick is 29 x 32 pixels, the cross 25 x 23, each unscaled at the top-left corner of its box.
    auto *tick = child<QLabel>(m_drill->form, "PictureBox1");
    auto *cross = child<QLabel>(m_drill->form, "PictureBox2");
    QVERIFY(tick && cross);
    // deviceIndependentSize divides by the pixmap's device pixel ratio, so a high-resolution
    // pixmap still reports 29 x 32.
    QCOMPARE(tick->pixmap().deviceIndependentSize().toSize(), QSize(29, 32));
    QCOMPARE(cross->pixmap().deviceIndependentSize().toSize(), QSize(25, 23));
    for (QLabel *box : { tick, cross }) {
        QVERIFY(!box->hasScaledContents());
        // Compared as a whole, so any extra alignment flag, such as centring, fails as well.
        QCOMPARE(box->alignment(), Qt::AlignLeft | Qt::AlignTop);
    }
}

// Each row names a control that must be stacked above the other; the row tag reads "upper over
// lower".
void TestForm4Layout::overlappingPairsStackNamedFirstOnTop_data()
{
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("lower");
    const auto pair = [](const char *upper, const char *lower) {
        QTest::addRow("%s over %s", upper, lower) << QString::fromLatin1(upper) << QString::fromLatin1(lower);
    };
    pair("btnPause", "btnPlay");
    pair("btnCalcBack", "btnCalcFlip");
    pair("btnShowPreviousCard", "btnHidePreviousCard");
    pair("txtAnswer", "txtlblBackAnswer");
    // PictureBox2, the cross, lies above PictureBox1, the tick, in the same rectangle.
    pair("PictureBox2", "PictureBox1");
    pair("txtMessage", "lblAnswerCArd");
    // The card faces lie beneath what is drawn on them, and the underline over the maker label.
    pair("lblAnswerLine", "lblFlashCard");
    pair("lblAnswerCArd", "lblFlashCard");
    pair("lblPreviousCardTitle", "lblPreviousFlashCard");
    pair("lblPreviousAnswerLine", "lblPreviousFlashCard");
    pair("Line1", "lblCorvelPub");
}

void TestForm4Layout::overlappingPairsStackNamedFirstOnTop()
{
    // Of two siblings the later one lies on top.
    QFETCH(QString, upper);
    QFETCH(QString, lower);
    const QObjectList siblings = m_drill->form->centralWidget()->children();
    // Found anywhere under the form, then located in the central widget's child list;
    // controlsOfTheTables makes sure each is a direct child there.
    auto *upperControl = m_drill->form->findChild<QWidget *>(upper);
    auto *lowerControl = m_drill->form->findChild<QWidget *>(lower);
    QVERIFY(upperControl && lowerControl);
    QVERIFY2(siblings.indexOf(upperControl) > siblings.indexOf(lowerControl), "stacked the wrong way round");
}

// A stronger form of the pair test: every label or line of the table must come before every other
// control in the central widget's child list, so that each lies beneath all of them.
void TestForm4Layout::labelsAndLinesBeneathOtherControls()
{
    const QObjectList siblings = m_drill->form->centralWidget()->children();
    qsizetype highestLabel = -1;
    qsizetype lowestOther = siblings.size();
    QString highestLabelName, lowestOtherName;
    // Tracks the latest label or line and the earliest other control; if a label sits at index 10
    // and a button at index 7, 10 < 7 fails and the message names both.
    for (const Row &row : tableControls) {
        const qsizetype index
            = siblings.indexOf(m_drill->form->findChild<QWidget *>(QLatin1String(row.name)));
        // indexOf gives -1 for a control that is missing or is not a direct child of the central
        // widget.
        QVERIFY2(index >= 0, row.name);
        // Pictures, text boxes and borderless boxes count as other controls here even though
        // pictures are QLabels, because the split is by table kind, not by widget type.
        if (isLabelOrLine(QLatin1String(row.kind)) && index > highestLabel) {
            highestLabel = index;
            highestLabelName = QLatin1String(row.name);
        } else if (!isLabelOrLine(QLatin1String(row.kind)) && index < lowestOther) {
            lowestOther = index;
            lowestOtherName = QLatin1String(row.name);
        }
    }
    QVERIFY2(highestLabel < lowestOther,
        qPrintable(QStringLiteral("%1 lies over %2").arg(highestLabelName, lowestOtherName)));
}

// Reads name, caption, title-bar buttons and icon sizes first, then shows the window, because the
// client size and frame size are settled only once it is on screen.
void TestForm4Layout::windowCaptionBorderAndClientArea()
{
    Form4 &w = *m_drill->form;
    QCOMPARE(w.objectName(), QStringLiteral("Form4"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Zorbly Math Flashcards 1.0"));
    QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(w.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
    const QList<QSize> iconSizes = w.windowIcon().availableSizes();
    QVERIFY(iconSizes.contains(QSize(16, 16)) && iconSizes.contains(QSize(32, 32)));

    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // 8985 x 7005 twips below the menu bar.
    QCOMPARE(w.centralWidget()->size(), QSize(599, 467));
    // QRect::bottom is top + height - 1, hence the + 1 for the first row below the menu bar.
    QCOMPARE(w.centralWidget()->y(), w.menuBar()->geometry().bottom() + 1);
    // Centred on the screen, up to the frame, whose size is known only once the window is shown.
    const QPoint offset = w.frameGeometry().center() - w.screen()->availableGeometry().center();
    // The frame size is the difference between frame and client geometry; the extra pixel allows
    // for QRect::center rounding down on odd sizes.
    const QSize frame = w.frameGeometry().size() - w.geometry().size();
    QVERIFY2(std::abs(offset.x()) <= frame.width() + 1 && std::abs(offset.y()) <= frame.height() + 1,
        qPrintable(QStringLiteral("%1, %2").arg(offset.x()).arg(offset.y())));
}

// Each spot is first shown to be free of controls by childAt, and the failure message names any
// covering control; the single grabbed pixel must then be pure blue.
void TestForm4Layout::windowBlueBeneathTheControls()
{
    // Where no control lies, the window shows its start colour, blue.
    QWidget *client = m_drill->form->centralWidget();
    m_drill->form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_drill->form));
    for (QPoint spot : { QPoint(590, 20), QPoint(10, 440), QPoint(180, 80) }) {
        QVERIFY2(!client->childAt(spot),
            qPrintable(client->childAt(spot) ? client->childAt(spot)->objectName() : QString()));
        QCOMPARE(client->grab(QRect(spot, QSize(1, 1))).toImage().pixelColor(0, 0), QColor(0, 0, 255));
    }
}

// findChildren searches recursively, so every push button under the central widget is checked; the
// five boxes are compared against the application palette's Base and Text roles.
void TestForm4Layout::buttonsAndBoxesKeepSystemColours()
{
    // Controls whose colours the tables leave at "default" use the system's, whatever the window's colour.
    const QPalette system = QGuiApplication::palette();
    for (QPushButton *button : m_drill->form->centralWidget()->findChildren<QPushButton *>()) {
        QCOMPARE(button->palette().color(QPalette::Button), system.color(QPalette::Button));
        QCOMPARE(button->palette().color(QPalette::ButtonText), system.color(QPalette::ButtonText));
    }
    for (const char *name : { "txtAnswer", "txtCountDown", "txtNumber1", "txtNumber2", "txtlblNumber1" }) {
        auto *box = child<QLineEdit>(m_drill->form, name);
        QVERIFY(box);
        QCOMPARE(box->palette().color(QPalette::Base), system.color(QPalette::Base));
        QCOMPARE(box->palette().color(QPalette::Text), system.color(QPalette::Text));
    }
}

// The window is activated first because QApplication::focusWidget reports focus only within the
// active window; each Tab goes to the widget holding focus at that moment, so the order checked is
// txtCountDown, txtAnswer, btnStart.
void TestForm4Layout::focusAndTabOrder()
{
    Form4 &w = *m_drill->form;
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(QApplication::focusWidget(), child<QWidget>(&w, "txtCountDown"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), child<QWidget>(&w, "txtAnswer"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), child<QWidget>(&w, "btnStart"));
}

// Timer1 must already be running after load with a 3100 ms interval, while Timer3 stays stopped
// with a 1000 ms interval.
void TestForm4Layout::timersAfterLoad()
{
    auto *timer1 = child<QTimer>(m_drill->form, "Timer1");
    auto *timer3 = child<QTimer>(m_drill->form, "Timer3");
    QVERIFY(timer1 && timer3);
    QVERIFY(timer1->isActive());
    QCOMPARE(timer1->interval(), 3100);
    QVERIFY(!timer3->isActive());
    QCOMPARE(timer3->interval(), 1000);
}

// Addition is the only checked operation at load, and the four buttons act as one exclusive set.
void TestForm4Layout::operationsFormOneGroup()
{
    auto *addition = child<QRadioButton>(m_drill->form, "rbtnAddition");
    auto *division = child<QRadioButton>(m_drill->form, "rbtnDivision");
    QVERIFY(addition && division);
    QVERIFY(addition->isChecked());
    for (const char *name : { "rbtnSubtraction", "rbtnMultiplication", "rbtnDivision" })
        QVERIFY2(!child<QRadioButton>(m_drill->form, name)->isChecked(), name);
    // The point 8, 8 lies inside the button, which is 17 pixels square from its 255-twip size.
    QTest::mouseClick(division, Qt::LeftButton, {}, QPoint(8, 8));
    QVERIFY(division->isChecked());
    QVERIFY(!addition->isChecked());
    division->setChecked(false); // a group keeps one selected
    QVERIFY(division->isChecked());
}

// txtMessage is shown but empty right after load, and hidden after a single Timer1 tick delivered
// through windowtest::tick.
void TestForm4Layout::feedbackMessageHiddenByFirstTimer1Tick()
{
    QVERIFY(!windowtest::hidden(m_drill->form, "txtMessage"));
    QCOMPARE(windowtest::text(m_drill->form, "txtMessage"), QString());
    windowtest::tick(m_drill->form, "Timer1");
    QVERIFY(windowtest::hidden(m_drill->form, "txtMessage"));
}

ZORBLY_WINDOW_TEST_MAIN(TestForm4Layout)
#include "tst_form4layout.moc"
