#pragma once

#include "logic/cards.h"
#include "logic/themes.h"
#include "logic/vbrandom.h"

#include <QColor>
#include <QCoreApplication>
#include <QMainWindow>

#include <array>
#include <cstdint>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class QWidget;

namespace vb {
class Timer;
}

namespace accessibility {
class Announcer;
}

/// The drill window: the flashcard with its answer box, the keypad, the countdown, the choice of operation
/// and ranges, the counters, the previous-card panel and the menu bar. Controls keep their names as
/// objectName; the game state and option flags are the window's plain variables.
class Form4 : public QMainWindow
{
    Q_DECLARE_TR_FUNCTIONS(Form4)

public:
    Form4();
    ~Form4() override;

    // Game state, all 16-bit; 0 when the window is created.
    std::int16_t TopNumber = 0;
    std::int16_t BottomNumber = 0;
    std::int16_t TypedAnswer = 0;
    std::int16_t CorrectAnswer = 0;
    std::int16_t WrongCount = 0;

    // Option flags of this window: optionflags::on or optionflags::off.
    std::int16_t RewardGameOption = 0;
    std::int16_t CardSoundOption = 0;
    std::int16_t MessageOption = 0;

    /// What the countdown box holds for a timed game, and for no countdown at all.
    static constexpr QLatin1StringView timedGameSeconds { "30" };
    static constexpr QLatin1StringView noCountdown { "0" };
    /// What each range box holds at load and after a reset.
    static constexpr QLatin1StringView defaultRange { "10" };
    /// The key code the key-press handlers act on: Enter.
    static constexpr std::int16_t enterKey = 13;

    /// The maker's web site, opened by Help > Website and by the maker label.
    static constexpr const char *makerSite = "https://www.corvelpublications.com/";

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Building and loading the window (form4.cpp, form4_controls.cpp, form4_menus.cpp).
    void buildControls();

    /// The system's colours for a window background and for window text, as the window opens.
    struct SystemColours
    {
        QColor window;
        QColor text;
    };

    // The parts of the window, built in stacking order, bottom first (form4_controls.cpp).
    void buildCardLabels(QWidget *client, const SystemColours &system);
    void buildCaptions(QWidget *client, const SystemColours &system);
    void buildCard(QWidget *client);
    void buildAnswerArea(QWidget *client);
    void buildPreviousCardPanel(QWidget *client, const SystemColours &system);
    void buildCountdownAndKeypad(QWidget *client);
    void buildOperationsAndRanges(QWidget *client);
    void buildCounters(QWidget *client, const SystemColours &system);
    void setKeyboardOrder();
    void buildMenus();
    void describeControls(); // names for screen readers (form4_accessibility.cpp)
    /// Tells screen readers the verdict on the answer just checked and the counts, when `scored`.
    void announceVerdict(bool scored);
    /// Tells screen readers the card as it now shows: its front, or the answer card.
    void announceCard();
    void connectHandlers();
    void connectAnswerHandlers();
    void connectCardViewHandlers();
    void connectGameControlHandlers();
    void connectMenuHandlers();
    void Form_Load();
    void Timer1_Tick();

    // Cards (form4_cards.cpp).
    void StartFlash();
    std::optional<cards::Card> drawCard();
    void blankCard();
    void switchCountdown();
    cards::Draw GenerateDivision();
    void Condition();
    cards::Operation selectedOperation() const;
    /// The option button of each operation, in the order of cards::Operation.
    std::array<QRadioButton *, cards::operationCount> operationButtons() const;
    void applyTheme(const themes::Theme &theme);

    // Answers (form4_answers.cpp).
    void CheckAnswer();
    void ShowFeedback();
    void readTypedAnswer();
    void btnDigit_Click(int digit);
    void btnCalcClear_Click();
    void txtAnswer_KeyPress(std::int16_t keyAscii);
    void btnEnter_Click();
    void btnNext_Click();
    void btnStartNext_Click();
    void showPauseAndNextCard();
    void resumeCountdownForAnswer();

    // The answer card and the previous card (form4_cardviews.cpp).
    void btnFlip_Click();
    void btnCalcFlip_Click();
    void btnBack_Click();
    void btnCalcBack_Click();
    void rewriteCardNumbers();
    void showFront();
    void ShowPreviousCard();
    void HidePreviousCard();
    std::array<QWidget *, 7> previousCardParts() const;
    void btnShowPreviousCard_Click();
    void btnHidePreviousCard_Click();

    // Countdown and game controls (form4_countdown.cpp).
    void Timer3_Tick();
    void txtCountDown_KeyPress(std::int16_t keyAscii);
    void btnStart_Click();
    void btnStop_Click();
    void btnPause_Click();
    void btnPlay_Click();
    void btnNewGame_Click();
    void Clear();
    void resetScoreAndCard();

    // Menus, help, About and the web site (form4_menus.cpp).
    void mnuExit_Click();
    void mnuFlashSoundon_Click();
    void mnuFlashSoundOff_Click();
    void mnuMessageOn_Click();
    void mnuMessageOff_Click();
    void MenuItem5_Click();
    void MenuItem6_Click();
    void MenuItem15_Click();
    void MenuItem16_Click();
    void MenuItem12_Click();
    void MenuItem14_Click();
    void mnuClear_Click();
    void mnuGameOn_Click();
    void mnuGameOff_Click();
    void mnuSoundOn_Click();
    void mnuSoundOff_Click();
    void mnuSpeedSlow_Click();
    void mnuSpeedMedium_Click();
    void mnuSpeedFast_Click();
    void MenuItem10_Click();
    void MenuItem13_Click();
    void mnuAbout_Click();
    void lblCorvelPub_Click();

    /// The answer read, rounded to a whole number, when it does not fit in 16 bits: TypedAnswer then holds
    /// the nearest 16-bit value, and the previous card shows this one.
    std::optional<double> m_typedBeyond16Bits;
    /// The answer Condition found when it does not fit in 16 bits (an addition card answered as a
    /// multiplication, say): CorrectAnswer keeps its last value, and the answer card and the verdict show
    /// this one.
    std::optional<double> m_answerBeyond16Bits;

    /// True when the answer typed is the correct answer, compared whole, beyond 16 bits too.
    bool typedAnswerIsRight() const
    {
        return m_typedBeyond16Bits.value_or(TypedAnswer) == m_answerBeyond16Bits.value_or(CorrectAnswer);
    }

    /// The correct answer as the answer card and the verdict show it.
    QString correctAnswerText() const;

    /// True from a card the ranges refused until the next card is drawn: the blank card left up is no card
    /// to score, whatever numbers the last card had.
    bool m_cardRefused = false;

    vb::Random m_random;
    bool m_makerDoubleClicked = false; // the next release on the maker label ends a double-click

    // The card.
    QLabel *lblFlashCard = nullptr;
    QLineEdit *txtMessage = nullptr;
    QLabel *lblAnswerCArd = nullptr;
    QLineEdit *txtlblNumber1 = nullptr;
    QLineEdit *txtOperator = nullptr;
    QLineEdit *txtlblNumber2 = nullptr;
    QWidget *lblAnswerLine = nullptr;

    // The answer area.
    QLineEdit *txtAnswer = nullptr;
    QLineEdit *txtlblBackAnswer = nullptr;
    QPushButton *btnNext = nullptr;
    QPushButton *btnBack = nullptr;
    QPushButton *btnFlip = nullptr;

    // The previous-card panel.
    QLabel *lblPreviousFlashCard = nullptr;
    QLabel *lblPreviousCardTitle = nullptr;
    QLineEdit *txtlblPreviousNumber1 = nullptr;
    QLineEdit *txtlblPreviousOperator = nullptr;
    QLineEdit *txtlblPreviousNumber2 = nullptr;
    QWidget *lblPreviousAnswerLine = nullptr;
    QLineEdit *txtlblPreviousAnswer = nullptr;
    QLabel *PictureBox1 = nullptr;
    QLabel *PictureBox2 = nullptr;
    QLineEdit *txtlblAnswerMessage = nullptr;
    QPushButton *btnShowPreviousCard = nullptr;
    QPushButton *btnHidePreviousCard = nullptr;

    // Countdown, keypad and game buttons.
    QLabel *lblCountDownText = nullptr;
    QLineEdit *txtCountDown = nullptr;
    QPushButton *btnStart = nullptr;
    QPushButton *btnPause = nullptr;
    QPushButton *btnPlay = nullptr;
    QPushButton *btnStop = nullptr;
    std::array<QPushButton *, 10> btnDigits {}; // btn0 to btn9
    QPushButton *btnEnter = nullptr;
    QPushButton *btnCalcClear = nullptr;
    QPushButton *btnCalcFlip = nullptr;
    QPushButton *btnCalcBack = nullptr;
    QPushButton *btnStartNext = nullptr;
    QPushButton *btnNewGame = nullptr;

    // Operation choice and number ranges.
    QRadioButton *rbtnAddition = nullptr;
    QRadioButton *rbtnSubtraction = nullptr;
    QRadioButton *rbtnMultiplication = nullptr;
    QRadioButton *rbtnDivision = nullptr;
    QLabel *lblAddition = nullptr;
    QLabel *lblSubtraction = nullptr;
    QLabel *lblMultiplication = nullptr;
    QLabel *lblDivision = nullptr;
    QLabel *lblTopNumber = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *txtNumber1 = nullptr;
    QLabel *lblBottomNumber = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *txtNumber2 = nullptr;

    // Counters, version line and maker label.
    QLineEdit *txtlblRight = nullptr;
    QLineEdit *txtlblWrong = nullptr;
    QLineEdit *txtlblversion = nullptr;
    QLabel *lblCorvelPub = nullptr;
    QWidget *Line1 = nullptr;

    vb::Timer *Timer1 = nullptr;
    vb::Timer *Timer3 = nullptr;

    accessibility::Announcer *m_announcer = nullptr; // speaks verdicts and cards to screen readers

    // Menu items that act (the menus themselves are QMenus named MenuItem1, MenuItem2, ...).
    QAction *mnuExit = nullptr;
    QAction *mnuFlashSoundon = nullptr;
    QAction *mnuFlashSoundOff = nullptr;
    QAction *mnuMessageOn = nullptr;
    QAction *mnuMessageOff = nullptr;
    QAction *MenuItem5 = nullptr;
    QAction *MenuItem6 = nullptr;
    QAction *MenuItem15 = nullptr;
    QAction *MenuItem16 = nullptr;
    QAction *MenuItem12 = nullptr;
    QAction *MenuItem14 = nullptr;
    QAction *mnuClear = nullptr;
    QAction *mnuGameOn = nullptr;
    QAction *mnuGameOff = nullptr;
    QAction *mnuSoundOn = nullptr;
    QAction *mnuSoundOff = nullptr;
    QAction *mnuSpeedSlow = nullptr;
    QAction *mnuSpeedMedium = nullptr;
    QAction *mnuSpeedFast = nullptr;
    QAction *MenuItem10 = nullptr;
    QAction *MenuItem13 = nullptr;
    QAction *mnuAbout = nullptr;
};
