#pragma once

#include <QCoreApplication>
#include <QWidget>

class QPlainTextEdit;

/// The help window: one editable text box holding the help text. At most one is open; closing it
/// discards it with any edits.
class Form2ZFC : public QWidget
{
    Q_DECLARE_TR_FUNCTIONS(Form2ZFC)

public:
    /// Shows the help window without waiting, loading a fresh one when none is open.
    static Form2ZFC *open();

    /// The open help window, or nullptr.
    static Form2ZFC *current();

    /// The help text, lines ended by CR LF.
    static QString helpText();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Form2ZFC();
    void describeControls();

    QPlainTextEdit *Text1 = nullptr;
};
