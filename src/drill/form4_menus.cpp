// The drill window's menu bar: option flags, showing and hiding controls, Clear, Exit, help and the web
// site. Items carry no check marks, access keys or shortcuts, and are never greyed out or hidden.
#include "drill/form4.h"

#include "help/form2zfc.h"
#include "platform/host.h"
#include "platform/msgbox.h"
#include "platform/vbtimer.h"
#include "sound/module1.h"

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
    const QString on = QStringLiteral("On"), off = QStringLiteral("Off");

    QMenu *file = addMenu(this, bar, nullptr, "MenuItem1", QStringLiteral("File"));
    mnuExit = addItem(file, "mnuExit", QStringLiteral("Exit"));

    QMenu *options = addMenu(this, bar, nullptr, "MenuItem2", QStringLiteral("Options"));
    QMenu *sound = addMenu(this, nullptr, options, "mnuFlashSound", QStringLiteral("Sound"));
    mnuFlashSoundon = addItem(sound, "mnuFlashSoundon", on);
    mnuFlashSoundOff = addItem(sound, "mnuFlashSoundOff", off);
    QMenu *message = addMenu(this, nullptr, options, "mnuMessage", QStringLiteral("Message"));
    mnuMessageOn = addItem(message, "mnuMessageOn", on);
    mnuMessageOff = addItem(message, "mnuMessageOff", off);
    QMenu *timer = addMenu(this, nullptr, options, "mnuTimer", QStringLiteral("Timer"));
    MenuItem5 = addItem(timer, "MenuItem5", on);
    MenuItem6 = addItem(timer, "MenuItem6", off);
    QMenu *answerCard = addMenu(this, nullptr, options, "MenuItem4", QStringLiteral("Answer Card"));
    MenuItem15 = addItem(answerCard, "MenuItem15", on);
    MenuItem16 = addItem(answerCard, "MenuItem16", QStringLiteral("Off "));
    QMenu *pauseButton = addMenu(this, nullptr, options, "MenuItem11", QStringLiteral("Pause Button"));
    MenuItem12 = addItem(pauseButton, "MenuItem12", on);
    MenuItem14 = addItem(pauseButton, "MenuItem14", off);
    mnuClear = addItem(options, "mnuClear", QStringLiteral("Clear"));

    QMenu *game = addMenu(this, bar, nullptr, "mnuVortalon", QStringLiteral("Game"));
    QMenu *vortalon = addMenu(this, nullptr, game, "mnuGame", QStringLiteral("Vortalon Game"));
    mnuGameOn = addItem(vortalon, "mnuGameOn", on);
    mnuGameOff = addItem(vortalon, "mnuGameOff", off);
    QMenu *gameSound = addMenu(this, nullptr, game, "mnuSound", QStringLiteral("Vortalon Sound"));
    mnuSoundOn = addItem(gameSound, "mnuSoundOn", on);
    mnuSoundOff = addItem(gameSound, "mnuSoundOff", off);
    QMenu *speed = addMenu(this, nullptr, game, "mnuSpeed", QStringLiteral("Speed"));
    mnuSpeedSlow = addItem(speed, "mnuSpeedSlow", QStringLiteral("Slow"));
    mnuSpeedMedium = addItem(speed, "mnuSpeedMedium", QStringLiteral("Medium"));
    mnuSpeedFast = addItem(speed, "mnuSpeedFast", QStringLiteral("Fast"));

    QMenu *help = addMenu(this, bar, nullptr, "MenuItem3", QStringLiteral("Help"));
    MenuItem10 = addItem(help, "MenuItem10", QStringLiteral("Help"));
    MenuItem13 = addItem(help, "MenuItem13", QStringLiteral("Website"));
    mnuAbout = addItem(help, "mnuAbout", QStringLiteral("About"));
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

void Form4::mnuExit_Click()
{
    platform::host().endProgram();
}

void Form4::mnuFlashSoundon_Click()
{
    CardSoundOption = Module1::optionOn;
}

void Form4::mnuFlashSoundOff_Click()
{
    CardSoundOption = Module1::optionOff;
}

void Form4::mnuMessageOn_Click()
{
    MessageOption = Module1::optionOn;
}

void Form4::mnuMessageOff_Click()
{
    MessageOption = Module1::optionOff;
}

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
    RewardGameOption = Module1::optionOn;
    txtCountDown->setText(timedGameSeconds);
}

void Form4::mnuGameOff_Click()
{
    RewardGameOption = Module1::optionOff;
    txtCountDown->setText(noCountdown);
}

void Form4::mnuSoundOn_Click()
{
    Module1::GameSoundOption = Module1::optionOn;
}

void Form4::mnuSoundOff_Click()
{
    Module1::GameSoundOption = Module1::optionOff;
}

void Form4::mnuSpeedSlow_Click()
{
    Module1::GameSpeedOption = Module1::speedSlow;
}

void Form4::mnuSpeedMedium_Click()
{
    Module1::GameSpeedOption = Module1::speedMedium;
}

void Form4::mnuSpeedFast_Click()
{
    Module1::GameSpeedOption = Module1::speedFast;
}

void Form4::MenuItem10_Click()
{
    Form2ZFC::open();
}

void Form4::MenuItem13_Click()
{
    platform::host().openUrl(QUrl(QLatin1String(makerSite)));
}

void Form4::mnuAbout_Click()
{
    platform::messageBox(this, QStringLiteral("About Zorbly Math Flashcards 1.0"),
                         QStringLiteral("Zorbly Math Flashcards  ") + txtlblversion->text());
}

void Form4::lblCorvelPub_Click()
{
    MenuItem13_Click(); // the maker label is a link to the same site
}
