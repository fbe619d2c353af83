#include "platform/msgbox.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace platform {

void messageBox(QWidget *parent, const QString &caption, const QString &text)
{
    // On the heap: should the parent window go while the box is open, it takes the box with it and
    // exec() returns safely.
    QPointer<QMessageBox> box = new QMessageBox(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    //: The button that closes every message box of the program.
    box->button(QMessageBox::Ok)->setText(QCoreApplication::translate("msgbox", "OK"));
    box->exec();
    delete box.data();
}

} // namespace platform
