#pragma once

#include "platform/controls.h"
#include "platform/vbtimer.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

// Driving a window in a test the way a child would, by the names of its controls.
namespace windowtest {

/// The program-wide set-up main() does before the first window (fonts, screen readers), for a test.
void setUpProgram();

/// The child of `window` named `name`; fails the test (and returns nullptr) when there is none.
template <typename T> T *child(QObject *window, const char *name)
{
    T *found = window->findChild<T *>(QLatin1String(name));
    if (!found)
        QTest::qFail(
            qPrintable(QStringLiteral("no control named %1").arg(QLatin1String(name))), __FILE__, __LINE__);
    return found;
}

/// Clicks the button `name` with the mouse.
inline void click(QObject *window, const char *name)
{
    if (auto *button = child<QPushButton>(window, name))
        QTest::mouseClick(button, Qt::LeftButton);
}

/// Runs one tick of the timer `name` at once, without waiting for the clock.
inline void tick(QObject *window, const char *name)
{
    if (auto *timer = child<QTimer>(window, name))
        QMetaObject::invokeMethod(timer, "timeout");
}

/// Switches off every timer of `window`, so that no tick changes it while the event loop runs (waiting
/// for the window to be shown or activated) or while its pictures and pixels are compared. Ticks a test
/// wants it runs itself with tick().
inline void stopTimers(QObject *window)
{
    for (QTimer *timer : window->findChildren<QTimer *>()) {
        if (auto *windowTimer = dynamic_cast<vb::Timer *>(timer))
            windowTimer->setOn(false);
    }
}

/// Chooses the menu item `name`.
inline void choose(QObject *window, const char *name)
{
    if (auto *item = child<QAction>(window, name))
        item->trigger();
}

/// The text of the text box `name`.
inline QString text(QObject *window, const char *name)
{
    auto *box = child<QLineEdit>(window, name);
    return box ? box->text() : QString();
}

/// Replaces the text of the box `name`, as if the child had selected it all and typed `newText`.
inline void setText(QObject *window, const char *name, const QString &newText)
{
    if (auto *box = child<QLineEdit>(window, name))
        box->setText(newText);
}

/// Whether the control `name` is hidden (its own visibility, whether or not the window is shown).
inline bool hidden(QObject *window, const char *name)
{
    auto *widget = child<QWidget>(window, name);
    return widget ? widget->isHidden() : true;
}

/// The background a control paints: a text box's base, a backdrop's colour, any other control's filled
/// window colour; none (an invalid colour) for a control that fills no background.
inline QColor backColour(const QWidget *control)
{
    if (const auto *backdrop = dynamic_cast<const controls::Backdrop *>(control))
        return backdrop->colour();
    if (qobject_cast<const QLineEdit *>(control))
        return control->palette().color(QPalette::Base);
    return control->autoFillBackground() ? control->palette().color(QPalette::Window) : QColor();
}

/// The colour a control writes its text in.
inline QColor foreColour(const QWidget *control)
{
    if (qobject_cast<const QLineEdit *>(control))
        return control->palette().color(QPalette::Text);
    return control->palette().color(QPalette::WindowText);
}

} // namespace windowtest

/// The main() of a window test: QTEST_MAIN's, with the program-wide set-up of the program's own main()
/// before the first window.
#define ZORBLY_WINDOW_TEST_MAIN(TestObject)                                                                  \
    int main(int argc, char *argv[])                                                                         \
    {                                                                                                        \
        QApplication app(argc, argv);                                                                        \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                             \
        windowtest::setUpProgram();                                                                          \
        TestObject tc;                                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&tc, argc, argv);                                                                \
    }
