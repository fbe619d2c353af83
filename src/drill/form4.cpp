#include "drill/form4.h"

#include "drill/testpoints.h"
#include "logic/twips.h"
#include "module1/module1.h"
#include "platform/accessibility.h"
#include "platform/artwork.h"
#include "platform/host.h"
#include "platform/vbtimer.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScreen>

#include <utility>

namespace {

// The client area below the menu bar, in twips.
constexpr double clientWidth = 8985;
constexpr double clientHeight = 7005;

// Key code 13: Return or the keypad's Enter, alone or with Shift. With Ctrl, Alt or the system key it
// gives another code or none.
bool isEnter(const QKeyEvent *key)
{
    const bool returnOrEnter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    return returnOrEnter && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

} // namespace

Form4::Form4()
{
    setObjectName(QStringLiteral("Form4"));
    //: Title of the drill window, the program's main window: the program's name with its version. Use the
    //: same name in every title and text. One line in a title bar.
    setWindowTitle(tr("Zorbly Math Flashcards 1.0"));
    setWindowIcon(artwork::programIcon());
    // A sizing border with minimise and close, no maximise.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
        | Qt::WindowCloseButtonHint);

    buildControls();
    buildMenus();
    describeControls();
    connectHandlers();
    // Enter on a button that has the keyboard focus presses it, as Space does, for every child who plays
    // with the keyboard alone.
    accessibility::pressButtonsWithEnter(this);

    resize(twips::toDip(clientWidth), twips::toDip(clientHeight) + menuBar()->sizeHint().height());
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    txtCountDown->setFocus();

    Form_Load();
}

Form4::~Form4() = default;

void Form4::Form_Load()
{
    m_random.reseed(platform::host().clockSeed());
    RewardGameOption = optionflags::on;
    Module1::GameSoundOption = optionflags::on;
    Module1::GameSpeedOption = optionflags::slow;
    CardSoundOption = optionflags::on;
    MessageOption = optionflags::on;
    txtCountDown->setText(timedGameSeconds);
    rbtnAddition->setChecked(true);
    txtNumber1->setText(defaultRange);
    txtNumber2->setText(defaultRange);
    //: Version line at the bottom right of the drill window: one line of 169 px minus margins, Arial 9.75 pt
    //: bold. Also the end of the About box's text.
    txtlblversion->setText(tr("VERSION 1.0"));
}

void Form4::Timer1_Tick() { txtMessage->setVisible(false); }

void Form4::connectHandlers()
{
    connect(Timer1, &QTimer::timeout, this, &Form4::Timer1_Tick);
    // Key presses of the two boxes and clicks on the maker label come through eventFilter().
    txtAnswer->installEventFilter(this);
    txtCountDown->installEventFilter(this);
    lblCorvelPub->installEventFilter(this);

    connectAnswerHandlers();
    connectCardViewHandlers();
    connectGameControlHandlers();
    connectMenuHandlers();
}

bool Form4::eventFilter(QObject *watched, QEvent *event)
{
    // The handlers run before the box sees the key, and never take it away from the box.
    if (event->type() == QEvent::KeyPress && isEnter(static_cast<QKeyEvent *>(event))) {
        if (watched == txtAnswer)
            txtAnswer_KeyPress(enterKey);
        else if (watched == txtCountDown)
            txtCountDown_KeyPress(enterKey);
    } else if (event->type() == QEvent::MouseButtonDblClick && watched == lblCorvelPub) {
        // The second press of a double-click is no click of its own: its release opens nothing.
        m_makerDoubleClicked = true;
    } else if (event->type() == QEvent::MouseButtonRelease && watched == lblCorvelPub) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const bool secondOfDouble = std::exchange(m_makerDoubleClicked, false)
            && !testpoints::faulty(testpoints::Fault::SiteOnEveryRelease);
        if (mouse->button() == Qt::LeftButton && !secondOfDouble
            && lblCorvelPub->rect().contains(mouse->position().toPoint()))
            lblCorvelPub_Click();
    }
    return QMainWindow::eventFilter(watched, event);
}
