#include "platform/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace translations {

namespace {

// Where the build puts the compiled translations among the resources, as zorbly_<language>.qm.
const QString folder = QStringLiteral(":/i18n");

} // namespace

QStringList languages()
{
    QStringList found;
    for (const QString &file :
        QDir(folder).entryList({ QStringLiteral("zorbly_*.qm") }, QDir::Files, QDir::Name))
        found << file.mid(7, file.size() - 7 - 3);
    return found;
}

Installed::Installed(const QLocale &locale)
{
    // The first of the locale's languages, in the order of preference, that is English or has a
    // translation. English is the language of the source: a user who puts it before another gets it.
    for (const QString &name : locale.uiLanguages()) {
        const QLocale language(name);
        if (language.language() == QLocale::English || language.language() == QLocale::C)
            return;
        if (m_program.load(language, QStringLiteral("zorbly"), QStringLiteral("_"), folder))
            break;
    }
    if (m_program.isEmpty())
        return;
    m_programInstalled = QCoreApplication::installTranslator(&m_program);
    // Qt's texts (a text box's menu of Cut, Copy and Paste) in the same language, where the system has
    // them: Debian's qt6-translations-l10n.
    if (m_qt.load(QLocale(m_program.language()), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        m_qtInstalled = QCoreApplication::installTranslator(&m_qt);
}

Installed::~Installed()
{
    if (m_qtInstalled)
        QCoreApplication::removeTranslator(&m_qt);
    if (m_programInstalled)
        QCoreApplication::removeTranslator(&m_program);
}

QString Installed::language() const { return m_programInstalled ? m_program.language() : QString(); }

} // namespace translations
