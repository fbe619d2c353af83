#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>

#include <functional>

/// Watches for message boxes while it lives: records each one as it is shown and, unless told
/// otherwise, presses its OK button as soon as its event loop runs, so handlers that show a modal box
/// return in a test.
class MessageBoxWatcher : public QObject
{
public:
    struct Box
    {
        QString caption;
        QString text;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
    };

    MessageBoxWatcher();
    ~MessageBoxWatcher() override;

    QList<Box> boxes;
    bool autoClose = true;
    /// Runs when a box is shown, before it is closed: the place to look at the program meanwhile.
    std::function<void(QMessageBox *)> onShown;

    /// Captions of the boxes seen, in order.
    QStringList captions() const;
    /// Texts of the boxes seen, in order.
    QStringList texts() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
