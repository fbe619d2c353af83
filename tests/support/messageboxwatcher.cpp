/*
 * Filters every event of the application while it lives and, on each QMessageBox's Show event,
 * records the box, calls onShown, then queues a close for a later turn of the event loop, so a
 * modal box shown by the code under test is answered from inside its own exec().
 */
#include "messageboxwatcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>

MessageBoxWatcher::MessageBoxWatcher() { qApp->installEventFilter(this); }

MessageBoxWatcher::~MessageBoxWatcher() { qApp->removeEventFilter(this); }

QStringList MessageBoxWatcher::captions() const
{
    QStringList list;
    for (const auto &box : boxes)
        list << box.caption;
    return list;
}

QStringList MessageBoxWatcher::texts() const
{
    QStringList list;
    for (const auto &box : boxes)
        list << box.text;
    return list;
}

bool MessageBoxWatcher::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        if (auto *box = qobject_cast<QMessageBox *>(watched)) {
            boxes.append({ box->windowTitle(), box->text(), box->icon(), box->standardButtons() });
            if (onShown)
                onShown(box);
            if (autoClose) {
                // The box may be deleted before the queued call runs; the guard then reads as null
                // and nothing is touched.
                QPointer<QMessageBox> guard(box);
                // A zero delay runs the call once the box's modal loop is processing events, after
                // show has returned.
                QTimer::singleShot(0, box, [guard] {
                    // OK is clicked where the box has one; otherwise reject() closes it.
                    if (guard && guard->button(QMessageBox::Ok))
                        guard->button(QMessageBox::Ok)->click();
                    else if (guard)
                        guard->reject();
                });
            }
        }
    }
    // The event is passed on, never consumed, so the box still shows.
    return QObject::eventFilter(watched, event);
}
