// SPDX-License-Identifier: GPL-3.0-or-later
#include "localized_string.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {

class TextCache : public QObject
{
public:
    QHash<QString, QHash<QByteArray, QString>> byLanguage;
    QHash<QString, std::shared_ptr<QTranslator>> translators;

    void watchApplication()
    {
        QCoreApplication* app = QCoreApplication::instance();
        if (app && app != m_watched) {
            app->installEventFilter(this);
            m_watched = app;
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange)
            byLanguage.clear();
        return QObject::eventFilter(watched, event);
    }

private:
    QCoreApplication* m_watched = nullptr;
};

// NAMEMENDER_LANGUAGE, where set, is the user's language in place of the system's: macOS takes
// the language from its settings and ignores LANG, so the tests (and a user who wants another
// language for NameMender alone) set this. Texts, numbers and collation all follow it.
void takeLanguageFromEnvironment()
{
    const QString language = qEnvironmentVariable("NAMEMENDER_LANGUAGE");
    if (!language.isEmpty())
        QLocale::setDefault(QLocale(language));
}
Q_COREAPP_STARTUP_FUNCTION(takeLanguageFromEnvironment)

TextCache& cache()
{
    static TextCache instance;
    return instance;
}

QString translateInto(const QString& language, const char* key)
{
    TextCache& texts = cache();
    if (language.isEmpty())
        return QCoreApplication::translate(nullptr, key);
    auto& translator = texts.translators[language];
    if (!translator) {
        translator = std::make_shared<QTranslator>();
        if (!translator->load(QLocale(language), QStringLiteral("namemender"), QStringLiteral("_"),
                              QStringLiteral(":/i18n")))
            return QString();
    }
    return translator->translate(nullptr, key);
}

} // namespace

QString SystemGetLocalizedString(const char* key, QStringView english, const QString& language)
{
    TextCache& texts = cache();
    texts.watchApplication();
    auto& known = texts.byLanguage[language];
    const QByteArray id = QByteArray::fromRawData(key, qstrlen(key));
    if (const auto found = known.constFind(id); found != known.cend())
        return *found;
    QString text = translateInto(language, key);
    // An id without a translation comes back as the id itself, or empty.
    if (text.isEmpty() || text == QLatin1String(key))
        text = english.toString();
    known.insert(QByteArray(key), text);
    return text;
}
