#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QLineEdit;

// What the program's windows give screen readers beyond Qt's own accessibility: text boxes read whole,
// windows that are frames, Enter on a focused button, spoken announcements. Nothing here changes what
// the windows show.
namespace accessibility {

/// Installs the program's accessible interfaces: every text box is read whole (Qt's own gives screen
/// readers an empty run of text attributes at each offset, and Orca 43 then reads all but the last
/// character), a top-level window built on a plain widget is a frame, and an Announcer is a notification.
/// Installing them again changes nothing.
void installInterfaces();

/// The operator of a card in words: "plus", "minus", "times", "divided by"; any other text as it is.
QString operatorInWords(const QString &op);

/// The box's text is read to screen readers in words, as operatorInWords() gives it.
void readOperatorInWords(QLineEdit *box);

/// Enter and Return on a focused button of `window` press it, as Space does.
void pressButtonsWithEnter(QWidget *window);

/// While a screen reader listens, a text box of `window` that takes the keyboard focus from the
/// keyboard (Tab, Shift+Tab, a shortcut) selects its text just after Qt has reported the focus, not just
/// before: with the caret moving first, Orca takes the box for already focused and never says it.
void reportFocusFirst(QWidget *window);

/// An invisible notification on a window through which the window speaks short messages to screen
/// readers, without taking the keyboard focus. Messages said while a handler runs are joined, in the
/// order said, and spoken once control is back in the event loop, after everything the handler wrote.
class Announcer : public QWidget
{
public:
    explicit Announcer(QWidget *window);

    /// Adds `message` to what is spoken next; an empty message adds nothing. What is spoken is the
    /// notification's accessible name.
    void say(const QString &message);

private:
    void speak();

    QStringList m_waiting;
};

} // namespace accessibility
