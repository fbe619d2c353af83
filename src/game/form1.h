#pragma once

#include <QCoreApplication>
#include <QWidget>

#include <cstdint>

class QLabel;
class QLineEdit;

namespace vb {
class Timer;
}

namespace game {
class PictureBox;
}

namespace accessibility {
class Announcer;
}

/// The reward game: the player's ship at the bottom of a starry field shoots at an enemy saucer that
/// patrols the top and drops a beam. Seven timers drive it; a game ends after its shots, when the beam
/// meets the ship, or when the window is closed, and ending it unloads the window.
class Form1 : public QWidget
{
    Q_DECLARE_TR_FUNCTIONS(Form1)

public:
    /// Shows the game window without an owner and without waiting. A window not loaded is created and
    /// loaded first, so a new game starts; an open one is only brought to the front and plays on.
    static Form1 *open();

    /// The loaded game window, or nullptr.
    static Form1 *current();

    /// Tells screen readers what the game's picture boxes are: the play field a canvas, the others
    /// pictures. Once, before the first game window; main() and the window tests' main() call it.
    static void setUpScreenReaders();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Form1();

    // form1_controls.cpp
    void buildControls();
    void describeControls(); // names for screen readers (form1_accessibility.cpp)
    void connectHandlers();

    void Form_Load();
    void ShowHitPercentage();
    void Timer1_Tick();
    void Timer2_Tick();
    void tmrNewShip_Tick();
    void Timer3_Tick();
    void Timer4_Tick();
    void tmrUfoBeam_Tick();
    void tmrUfoBeamShot_Tick();

    /// Holds every timer back, shows `text` in the game's end message and unloads the window once the
    /// message is dismissed.
    void endGame(const QString &text);
    void stopTimers();

    std::int16_t Shots = 0;
    std::int16_t Hits = 0;

    game::PictureBox *Picture4 = nullptr;
    game::PictureBox *Shape1 = nullptr;
    game::PictureBox *Picture5 = nullptr;
    game::PictureBox *Picture6 = nullptr;
    game::PictureBox *Picture3 = nullptr;
    game::PictureBox *Picture1 = nullptr;
    game::PictureBox *Picture2 = nullptr;
    game::PictureBox *RichTextBox1 = nullptr;
    game::PictureBox *UfoBeam = nullptr;

    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLineEdit *txtShots = nullptr;
    QLineEdit *txtEnemy = nullptr;
    QLineEdit *txtScore = nullptr;

    vb::Timer *Timer1 = nullptr;
    vb::Timer *Timer2 = nullptr;
    vb::Timer *tmrNewShip = nullptr;
    vb::Timer *Timer3 = nullptr;
    vb::Timer *Timer4 = nullptr;
    vb::Timer *tmrUfoBeam = nullptr;
    vb::Timer *tmrUfoBeamShot = nullptr;

    accessibility::Announcer *m_announcer = nullptr; // speaks shots and hits to screen readers
};
