#pragma once

#include "drill/form4.h"
#include "fakehost.h"
#include "messageboxwatcher.h"
#include "windowtest.h"

#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTimer>

#include <cstdint>

/// A fresh drill window on a fake host (program folder "/opt/zorbly"), with the program-wide right
/// counter back at 0, driven through its controls as a child would.
class Drill
{
public:
    FakeHost host;
    MessageBoxWatcher boxes; // a box shown by mistake is recorded and closed, never left waiting
    Form4 window;

    Drill();

    template <typename T = QWidget> T *control(const char *name)
    {
        return windowtest::child<T>(&window, name);
    }

    QString text(const char *name);
    bool hidden(const char *name);
    bool timerOn(const char *name);

    /// Clicks the button `name`; a button that is hidden cannot be clicked, so that fails the test.
    void press(const char *name);
    /// Selects the operation of the option button `operation`, writes the two ranges and the countdown,
    /// and presses Start. A countdown of "0" keeps Timer3 off, so no tick comes while a test waits.
    void start(const char *operation, const QString &top = QStringLiteral("10"),
        const QString &bottom = QStringLiteral("10"), const QString &countdown = QStringLiteral("0"));
    /// Selects the operation of the option button `operation` without drawing a card.
    void select(const char *operation);
    /// Puts the card `top` over `bottom` on display, as if it had been drawn.
    void showCard(std::int16_t top, std::int16_t bottom);
    /// Types `keys` into the answer box.
    void type(const QString &keys);
    /// Submits the answer box by `way`: "Enter key" (pressed in the answer box) or the name of one of
    /// the submit buttons btnEnter, btnNext, btnStartNext.
    void submit(const QString &way);
};

/// The Enter key pressed in the answer box, as `Drill::submit` takes it; the submit buttons go by name.
inline const QString enterKey = QStringLiteral("Enter key");
