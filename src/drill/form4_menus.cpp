// The drill window's menu bar: option flags, showing and hiding controls, Clear, Exit, help and the web
// site. Items carry no check marks, access keys or shortcuts, and are never greyed out or hidden.
#include "drill/form4.h"
#include "help/form2zfc.h"
#include "module1/module1.h"
#include "platform/host.h"
#include "platform/msgbox.h"
#include "platform/vbtimer.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace {

QMenu *addMenu(QWidget *parent, QMenuBar *bar, QMenu *into, const char *name, const QString &caption)
{
    auto *menu = new QMenu(caption, parent);
    menu->setObjectName(QLatin1String(name));
    menu->menuAction()->setObjectName(QLatin1String(name));
    if (bar)
        bar->addMenu(menu);
    else
        into->addMenu(menu);
    return menu;
}

QAction *addItem(QMenu *menu, const char *name, const QString &caption)
{
    auto *item = menu->addAction(caption);
    item->setObjectName(QLatin1String(name));
    return item;
}

} // namespace

void Form4::buildMenus()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));
    // Menu texts have all the room they need.
    //: Menu item under Sound, Message, Timer, Answer Card, Pause Button, Vortalon Game and Vortalon Sound:
    //: switches that option on. Menus have room, but keep it short.
    const QString on = tr("On");
    //: Menu item under Sound, Message, Timer, Pause Button, Vortalon Game and Vortalon Sound: switches that
    //: option off. Menus have room, but keep it short.
    const QString off = tr("Off");

    //: Menu "File" of the drill window. Menu caption: keep it short.
    QMenu *file = addMenu(this, bar, nullptr, "MenuItem1", tr("File"));
    //: File > Exit: ends the program and closes every window. Menu item: keep it short.
    mnuExit = addItem(file, "mnuExit", tr("Exit"));

    //: Menu "Options" of the drill window. Menu caption: keep it short.
    QMenu *options = addMenu(this, bar, nullptr, "MenuItem2", tr("Options"));
    //: Options > Sound: the right and wrong sounds after each answer (On/Off under it). Menu item: keep it
    //: short.
    QMenu *sound = addMenu(this, nullptr, options, "mnuFlashSound", tr("Sound"));
    mnuFlashSoundon = addItem(sound, "mnuFlashSoundon", on);
    mnuFlashSoundOff = addItem(sound, "mnuFlashSoundOff", off);
    //: Options > Message: the feedback message over the card after each answer (On/Off under it); the screen
    //: reader calls it "Feedback message". Menu item: keep it short.
    QMenu *message = addMenu(this, nullptr, options, "mnuMessage", tr("Message"));
    mnuMessageOn = addItem(message, "mnuMessageOn", on);
    mnuMessageOff = addItem(message, "mnuMessageOff", off);
    //: Options > Timer: shows or hides the countdown box; Off also sets the countdown to 0, so there is no
    //: time limit (On/Off under it). Menu item: keep it short.
    QMenu *timer = addMenu(this, nullptr, options, "mnuTimer", tr("Timer"));
    MenuItem5 = addItem(timer, "MenuItem5", on);
    MenuItem6 = addItem(timer, "MenuItem6", off);
    //: Title over the turned card: one line of 201 px, Arial 14.25 pt bold, centred. Also the Options menu
    //: item (with On and Off under it) that shows or hides the buttons that turn the card, "Flip" and
    //: "Answer".
    QMenu *answerCard = addMenu(this, nullptr, options, "MenuItem4", tr("Answer Card"));
    MenuItem15 = addItem(answerCard, "MenuItem15", on);
    //: Options > Answer Card > Off: the same as "Off"; the trailing blank is only in the English text.
    MenuItem16 = addItem(answerCard, "MenuItem16", tr("Off "));
    //: Options > Pause Button: shows or hides the "Pause" and "Play" buttons (On/Off under it). Menu item:
    //: keep it short.
    QMenu *pauseButton = addMenu(this, nullptr, options, "MenuItem11", tr("Pause Button"));
    MenuItem12 = addItem(pauseButton, "MenuItem12", on);
    MenuItem14 = addItem(pauseButton, "MenuItem14", off);
    //: Options > Clear: resets the drill, as the Stop button does: the countdown to 0 (no time limit until a
    //: time is set again), both ranges back to 10 unless Division is selected, the card and the answer
    //: emptied, the previous card hidden, the right and wrong counts to 0. Not only the score: a word for
    //: "reset everything". Menu item: keep it short.
    mnuClear = addItem(options, "mnuClear", tr("Clear", "menu item"));

    //: Menu "Game" of the drill window: the reward game Vortalon. Menu caption: keep it short.
    QMenu *game = addMenu(this, bar, nullptr, "mnuVortalon", tr("Game"));
    //: Game > Vortalon Game: the reward game on or off (On/Off under it; they also set the countdown to 30 or
    //: 0). Vortalon is the game's name. Menu item: keep it short.
    QMenu *vortalon = addMenu(this, nullptr, game, "mnuGame", tr("Vortalon Game"));
    mnuGameOn = addItem(vortalon, "mnuGameOn", on);
    mnuGameOff = addItem(vortalon, "mnuGameOff", off);
    //: Game > Vortalon Sound: the reward game's sounds on or off (On/Off under it). Menu item: keep it short.
    QMenu *gameSound = addMenu(this, nullptr, game, "mnuSound", tr("Vortalon Sound"));
    mnuSoundOn = addItem(gameSound, "mnuSoundOn", on);
    mnuSoundOff = addItem(gameSound, "mnuSoundOff", off);
    //: Game > Speed: how fast the enemy's beam falls in the next reward game (Slow/Medium/Fast under it).
    //: Menu item: keep it short.
    QMenu *speed = addMenu(this, nullptr, game, "mnuSpeed", tr("Speed"));
    //: Game > Speed > Slow: the reward game's speed. Menu item: keep it short.
    mnuSpeedSlow = addItem(speed, "mnuSpeedSlow", tr("Slow"));
    //: Game > Speed > Medium. Menu item: keep it short.
    mnuSpeedMedium = addItem(speed, "mnuSpeedMedium", tr("Medium"));
    //: Game > Speed > Fast. Menu item: keep it short.
    mnuSpeedFast = addItem(speed, "mnuSpeedFast", tr("Fast"));

    //: Menu "Help" of the drill window, and its first item, which opens the help window. Menu caption: keep
    //: it short.
    QMenu *help = addMenu(this, bar, nullptr, "MenuItem3", tr("Help"));
    //: Menu "Help" of the drill window, and its first item, which opens the help window. Menu caption: keep
    //: it short.
    MenuItem10 = addItem(help, "MenuItem10", tr("Help"));
    //: Help > Website: opens the maker's web site in the browser. Menu item: keep it short.
    MenuItem13 = addItem(help, "MenuItem13", tr("Website"));
    //: Help > About: shows the program's name and version. Menu item: keep it short.
    mnuAbout = addItem(help, "mnuAbout", tr("About"));
}

void Form4::connectMenuHandlers()
{
    const std::pair<QAction *, void (Form4::*)()> handlers[] = {
        { mnuExit, &Form4::mnuExit_Click },
        { mnuFlashSoundon, &Form4::mnuFlashSoundon_Click },
        { mnuFlashSoundOff, &Form4::mnuFlashSoundOff_Click },
        { mnuMessageOn, &Form4::mnuMessageOn_Click },
        { mnuMessageOff, &Form4::mnuMessageOff_Click },
        { MenuItem5, &Form4::MenuItem5_Click },
        { MenuItem6, &Form4::MenuItem6_Click },
        { MenuItem15, &Form4::MenuItem15_Click },
        { MenuItem16, &Form4::MenuItem16_Click },
        { MenuItem12, &Form4::MenuItem12_Click },
        { MenuItem14, &Form4::MenuItem14_Click },
        { mnuClear, &Form4::mnuClear_Click },
        { mnuGameOn, &Form4::mnuGameOn_Click },
        { mnuGameOff, &Form4::mnuGameOff_Click },
        { mnuSoundOn, &Form4::mnuSoundOn_Click },
        { mnuSoundOff, &Form4::mnuSoundOff_Click },
        { mnuSpeedSlow, &Form4::mnuSpeedSlow_Click },
        { mnuSpeedMedium, &Form4::mnuSpeedMedium_Click },
        { mnuSpeedFast, &Form4::mnuSpeedFast_Click },
        { MenuItem10, &Form4::MenuItem10_Click },
        { MenuItem13, &Form4::MenuItem13_Click },
        { mnuAbout, &Form4::mnuAbout_Click },
    };
    for (const auto &[item, handler] : handlers)
        connect(item, &QAction::triggered, this, handler);
}

void Form4::mnuExit_Click() { platform::host().endProgram(); }

void Form4::mnuFlashSoundon_Click() { CardSoundOption = optionflags::on; }

void Form4::mnuFlashSoundOff_Click() { CardSoundOption = optionflags::off; }

void Form4::mnuMessageOn_Click() { MessageOption = optionflags::on; }

void Form4::mnuMessageOff_Click() { MessageOption = optionflags::off; }

void Form4::MenuItem5_Click()
{
    vb::setEnabled(Timer3, false);
    txtCountDown->setVisible(true);
    lblCountDownText->setVisible(true);
}

void Form4::MenuItem6_Click()
{
    txtCountDown->setVisible(false);
    lblCountDownText->setVisible(false);
    txtCountDown->setText(noCountdown);
    vb::setEnabled(Timer3, false);
}

void Form4::MenuItem15_Click()
{
    btnFlip->setVisible(true);
    btnCalcFlip->setVisible(true);
}

void Form4::MenuItem16_Click()
{
    btnFlip->setVisible(false);
    btnCalcFlip->setVisible(false);
    btnCalcBack->setVisible(false);
}

void Form4::MenuItem12_Click()
{
    btnPause->setVisible(true);
    btnPlay->setVisible(true);
}

void Form4::MenuItem14_Click()
{
    btnPause->setVisible(false);
    btnPlay->setVisible(false);
}

void Form4::mnuClear_Click()
{
    Clear();
    HidePreviousCard();
    vb::setEnabled(Timer3, false);
}

void Form4::mnuGameOn_Click()
{
    RewardGameOption = optionflags::on;
    txtCountDown->setText(timedGameSeconds);
}

void Form4::mnuGameOff_Click()
{
    RewardGameOption = optionflags::off;
    txtCountDown->setText(noCountdown);
}

void Form4::mnuSoundOn_Click() { Module1::GameSoundOption = optionflags::on; }

void Form4::mnuSoundOff_Click() { Module1::GameSoundOption = optionflags::off; }

void Form4::mnuSpeedSlow_Click() { Module1::GameSpeedOption = optionflags::slow; }

void Form4::mnuSpeedMedium_Click() { Module1::GameSpeedOption = optionflags::medium; }

void Form4::mnuSpeedFast_Click() { Module1::GameSpeedOption = optionflags::fast; }

void Form4::MenuItem10_Click() { Form2ZFC::open(); }

void Form4::MenuItem13_Click() { platform::host().openUrl(QUrl(QLatin1String(makerSite))); }

void Form4::mnuAbout_Click()
{
    //: Caption of the About box: "About" and the program's name with its version, as in the window titles.
    //: One line in a title bar.
    const QString caption = tr("About Zorbly Math Flashcards 1.0");
    //: Text of the About box: the program's name as in the window titles, two blanks, then %1, the version
    //: line such as "VERSION 1.0". Message box; no fixed room.
    platform::messageBox(this, caption, tr("Zorbly Math Flashcards  %1").arg(txtlblversion->text()));
}

void Form4::lblCorvelPub_Click()
{
    MenuItem13_Click(); // the maker label is a link to the same site
}
