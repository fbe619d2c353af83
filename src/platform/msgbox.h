#pragma once

#include <QString>

class QWidget;

namespace platform {

/// Shows a modal message box over `parent` with `text`, the caption `caption`, an OK button only and no
/// icon, and returns once it is closed. A QMessageBox: caption is its windowTitle(), text its text().
void messageBox(QWidget *parent, const QString &caption, const QString &text);

} // namespace platform
