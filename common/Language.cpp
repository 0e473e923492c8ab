// SPDX-License-Identifier: GPL-3.0-or-later
// The language the windows and the report speak, chosen once at start-up.
#include "common/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <utility>

namespace Language {

namespace {

    const QString Folder = QStringLiteral(":/i18n");

    // Chosen once when the program starts; the help file follows it.
    QString Installed = QStringLiteral("en");
    // The translators of the language installed, taken out again should
    // another be installed (as tests do, one language after another).
    QList<QTranslator*> Translators;

    // The translation file for a language, with Qt's fallback from "de_AT"
    // to "de": its code when there is one, otherwise empty.
    QString Available(const QString& language)
    {
        QTranslator probe;
        return probe.load(QStringLiteral("kxb36_") + language, Folder) ? probe.language().left(2)
                                                                       : QString();
    }

} // namespace

QString Choose(const QStringList& wanted)
{
    for (QString language : wanted) {
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        // The texts in the code are English: a desktop that puts English
        // before a language we have gets English.
        if (language == QLatin1String("C") || language.startsWith(QLatin1String("en")))
            return QStringLiteral("en");
        if (const QString code = Available(language); !code.isEmpty())
            return code;
    }
    return QStringLiteral("en");
}

QStringList Available()
{
    QStringList codes { QStringLiteral("en") };
    for (const QString& file : QDir(Folder).entryList({ QStringLiteral("kxb36_*.qm") }))
        codes << file.mid(6, file.size() - 9);
    codes.sort();
    codes.removeDuplicates();
    return codes;
}

QString Match(const QString& asked)
{
    const QString code
        = asked.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0).toLower();
    return Available().contains(code) ? code : QString();
}

QString UnknownText(const QString& asked)
{
    return QCoreApplication::translate("Language", "unknown language \"%1\"; the languages are %2.")
        .arg(asked, Available().join(QStringLiteral(", ")));
}

QString Install(const QString& code)
{
    // Qt reads LANGUAGE, LC_ALL, LC_MESSAGES and LANG into these, in the
    // order the desktop prefers them.
    const QString language
        = Choose(code.isEmpty() ? QLocale::system().uiLanguages() : QStringList { code });
    for (QTranslator* previous : std::exchange(Translators, {})) {
        QCoreApplication::removeTranslator(previous);
        delete previous;
    }
    Installed = QStringLiteral("en");
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("kxb36_") + language, Folder)) {
        delete translator;
        return QStringLiteral("en");
    }
    QCoreApplication::installTranslator(translator);
    Translators.append(translator);
    Installed = language;
    if (language == QLatin1String("en"))
        return language;
    // Qt's own texts: the Yes, No and OK of the message boxes.
    auto* qtTexts = new QTranslator(QCoreApplication::instance());
    if (qtTexts->load(QStringLiteral("qtbase_") + language,
            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qtTexts);
        Translators.append(qtTexts);
    } else
        delete qtTexts;
    return language;
}

QString Current() { return Installed; }

} // namespace Language
