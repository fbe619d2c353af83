#pragma once

#include "fakehost.h"

#include <QElapsedTimer>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <random>

class Form1;
class Form2ZFC;
class Form4;
class QMessageBox;
class QTimer;
class QWidget;

/// Plays the program as a restless child would, from a seed: clicks whatever is shown, types anything into
/// every box, presses keys, chooses menu items, opens and closes windows, and lets the windows' timers tick.
/// Every message box is checked and closed, and after every action (some where the drill window asks for a
/// card) what the program must hold is checked: the invariants of README.md. A fault ends the process with
/// a report (flightrecorder.h).
class Exerciser : public QObject
{
public:
    struct Options
    {
        std::uint64_t seed = 1;
        std::uint64_t actions = 20'000;
        /// Whether the windows' timers tick by the clock in the "real time" actions; off, a seed replays
        /// exactly.
        bool realTime = true;
        /// Prints a progress line every so many actions; 0 never.
        std::uint64_t progressEvery = 0;
        /// A fault put in place of action `injectAt`, to show that the exerciser reports it: "hang",
        /// "block", "crash", "exception", "box-without-ok" or "box-stays-open"; or, in a build with test
        /// points, a fault put back into the program with a scenario that meets it (faultScenarios()).
        /// Empty for none.
        QString inject;
        std::uint64_t injectAt = 0;
        /// The scenario of one of those program faults played at action `scenarioAt` without the fault,
        /// to show that it breaks nothing by itself. Empty for none.
        QString scenario;
        std::uint64_t scenarioAt = 0;
    };

    /// Whether `name` is a fault the exerciser can inject.
    static bool canInject(const QString &name);

    /// The faults of the program this build can put back, each with a scenario that meets it.
    static QStringList faultScenarios();

    Exerciser(FakeHost &host, const Options &options);
    ~Exerciser() override;

    /// Runs every action, then closes every window. Returns only when no fault was found.
    void run();

    /// What the run did, in figures: actions of each kind, boxes, windows, the slowest action.
    void printSummary() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    /// One action: what it is, written before it runs, and what it does.
    struct Step
    {
        const char *kind;
        QString what;
        std::function<void()> act;
    };

    // Random choices, all from the one seeded generator.
    std::uint64_t below(std::uint64_t n);
    bool chance(int percent);

    template <typename T> T pick(const QList<T> &list)
    {
        return list.at(qsizetype(below(std::uint64_t(list.size()))));
    }

    QPoint pointIn(const QWidget *widget);
    QString randomText();
    QString longText();

    // What is on the screen.
    QList<QWidget *> openWindows() const;
    Form4 *openDrill() const;
    QWidget *randomWindow();
    QList<QTimer *> activeTimers() const;

    // Planning: each plan reads the screen, makes its random choices and queues one step or more.
    void plan();
    void planClick();
    void planType();
    void planKey();
    void planTick();
    void planClock();
    void planMenu();
    void planArrowKeys();
    void planWindow();
    void planPerfectGame();
    void planRealTime();
    void planRestart();
    Step injected();
    Step faultScenario(const QString &name, bool withFault);
    void queue(const char *kind, const QString &what, std::function<void()> act);

    // Doing.
    void typeInto(QWidget *box, const QString &text, bool replace, int method);
    void tick(QTimer *timer);
    void settle();
    void check();
    void onBoxShown(QMessageBox *box);
    void closeBox(const QPointer<QMessageBox> &box);

    // The invariants (README.md): after every action, when a box shows, when a timer ticks and when the
    // drill window has asked for a card.
    Form4 *startProgram();
    void onCardAsked(const Form4 &form, bool drawn);
    void checkInvariants();
    bool drillBoxOpen();

    FakeHost &m_host;
    Options m_options;
    std::mt19937_64 m_random;
    std::deque<Step> m_steps;
    QPointer<Form4> m_drill;
    bool m_clockRuns = false; // the windows' own timers tick only while true
    int m_boxDepth = 0;

    // What the invariants follow: in the drill window, the card up (counted by cards drawn), the last card
    // scored, RIGHT plus WRONG as last seen and the countdown as the child last typed it; in the action under
    // way, the drill's own boxes still open, whether a timed game ended with no wrong answer and the reward
    // game on, whether the exerciser itself opened the game, and the web-site opens asked for.
    std::uint64_t m_card = 0;
    std::optional<std::uint64_t> m_scoredCard;
    int m_counted = 0;
    std::optional<QString> m_typedCountdown;
    QList<QPointer<QMessageBox>> m_drillBoxes;
    std::optional<int> m_wrongAtGameOver;
    bool m_rewardEarned = false;
    bool m_ownGameOpen = false;
    bool m_gameOpened = false;
    int m_sitesAskedFor = 0;
    std::uint64_t m_sitesOpened = 0;

    // Figures for the summary.
    std::uint64_t m_done = 0;
    QMap<QString, std::uint64_t> m_kinds;
    QMap<QString, qint64> m_kindNs;
    QMap<QString, std::uint64_t> m_boxes;
    std::uint64_t m_ticks = 0;
    std::uint64_t m_sounds = 0;
    std::uint64_t m_urls = 0;
    std::uint64_t m_restarts = 0;
    std::uint64_t m_gamesOpened = 0;
    std::uint64_t m_helpsOpened = 0;
    QPointer<Form1> m_lastGame;
    QPointer<Form2ZFC> m_lastHelp;
    qint64 m_slowestNs = 0;
    qint64 m_slowestCpuNs = 0;
    QString m_slowest;
    QElapsedTimer m_clock;
};
