#pragma once

#include <QLocale>
#include <QStringList>
#include <QTranslator>

// The program's texts in the languages it speaks besides English, compiled in. English, the language of
// the source, needs no translation. Only texts are translated: numbers are written and read the same in
// every language.
namespace translations {

/// The languages with a translation, as the files name them ("de", "pt_BR", ...).
QStringList languages();

/// The program's translation for `locale`, and Qt's own for its standard texts where the system has them,
/// installed for as long as this object lives. Nothing is installed for English or a language the program
/// does not speak.
class Installed
{
public:
    explicit Installed(const QLocale &locale = QLocale::system());
    ~Installed();
    Installed(const Installed &) = delete;
    Installed &operator=(const Installed &) = delete;

    /// The language of the program's translation in use ("de", "pt_BR"), empty when none is.
    QString language() const;

private:
    QTranslator m_program;
    QTranslator m_qt;
    bool m_programInstalled = false;
    bool m_qtInstalled = false;
};

} // namespace translations
