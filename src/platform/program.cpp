#include "platform/program.h"

#include "platform/accessibility.h"

#include <QApplication>
#include <QFont>
#include <QWidget>

namespace platform {

void setUpProgram()
{
    // "MS Sans Serif" is a Windows bitmap face; Liberation Sans has the metrics of the faces it stands for.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    // Before the first control, which screen readers may read at once.
    accessibility::installInterfaces();
}

void closeEveryWindow()
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows)
        window->close();
}

} // namespace platform
