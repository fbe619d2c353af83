#include "drill/form4.h"
#include "game/form1.h"
#include "platform/program.h"
#include "platform/qthost.h"
#include "platform/translations.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zorbly Math Flashcards"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    QGuiApplication::setDesktopFileName(QStringLiteral("zorbly-flashcards"));

    // The texts in the system's language, where the program speaks it; numbers stay as in English.
    const translations::Installed language;
    // Fonts and screen readers, for every window.
    platform::setUpProgram();
    Form1::setUpScreenReaders();

    platform::QtHost host;
    platform::setHost(&host);

    // The program ends when its last window closes, the drill window or not.
    auto *drill = new Form4;
    drill->setAttribute(Qt::WA_DeleteOnClose);
    drill->show();
    const int result = QApplication::exec();

    platform::setHost(nullptr);
    return result;
}
