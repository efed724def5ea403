#include "language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <clocale>
#include <memory>

namespace qtlayer::language {

namespace {

const QString kFolder = QStringLiteral(":/i18n");
const QString kPrefix = QStringLiteral("sinuvel_");

QString Code(const QLocale& locale)
{
    return QLocale::languageToCode(locale.language());
}

QString ProgramFile(const QLocale& locale)
{
    return kFolder + u'/' + kPrefix + Code(locale) + QStringLiteral(".qm");
}

// "C", "POSIX", "C.UTF-8", or no locale named at all.
bool IsPlainC(const QByteArray& name)
{
    QByteArray base = name;
    for (const char end : {'.', '@'})
        if (const qsizetype at = base.indexOf(end); at >= 0)
            base.truncate(at);
    return base.isEmpty() || base == "C" || base == "POSIX";
}

QByteArray MessageLocale()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const QByteArray value = qgetenv(variable); !value.isEmpty())
            return value;
    return {};
}

// strerror and the rest of the C library's messages come from gettext,
// which reads LANGUAGE before the locale, except under the C locale, where
// it reads no LANGUAGE at all.
void FollowInSystemMessages(const QLocale& chosen)
{
    if (chosen.language() == QLocale::English) {
        std::setlocale(LC_MESSAGES, "C");
        return;
    }
    qputenv("LANGUAGE", Code(chosen).toLatin1());
    const QByteArray name = chosen.name().toLatin1();
    for (const QByteArray& locale : {name + ".UTF-8", name + ".utf8"})
        if (std::setlocale(LC_MESSAGES, locale.constData()))
            return;
    // No locale of that language is installed; gettext still follows
    // LANGUAGE under any locale but C.
    if (IsPlainC(std::setlocale(LC_MESSAGES, nullptr)))
        std::setlocale(LC_MESSAGES, "C.UTF-8");
}

} // namespace

QStringList Shipped()
{
    return QString::fromLatin1(SINUVEL_LANGUAGES).split(u',');
}

QLocale Choose(const QStringList& uiLanguages, const QByteArray& messages, const QStringList& shipped)
{
    if (!IsPlainC(messages)) {
        for (const QString& entry : uiLanguages) {
            const QLocale locale(entry);
            if (locale.language() != QLocale::C && shipped.contains(Code(locale)))
                return locale;
        }
    }
    return QLocale(QLocale::English);
}

QLocale Chosen()
{
    static const QLocale chosen = Choose(QLocale::system().uiLanguages(), MessageLocale(), Shipped());
    return chosen;
}

QLocale Install()
{
    const QLocale chosen = Chosen();
    QCoreApplication* app = QCoreApplication::instance();
    auto* program = new QTranslator(app);
    if (program->load(ProgramFile(chosen)))
        QCoreApplication::installTranslator(program);
    else
        delete program;
    // Qt's own texts (standard buttons, dialogs, key names) in the same
    // language, never in another of the user's.
    auto* qt = new QTranslator(app);
    if (qt->load(chosen, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    QLocale::setDefault(chosen);
    FollowInSystemMessages(chosen);
    return chosen;
}

QString Translate(const char* context, const char* source)
{
    static const std::unique_ptr<QTranslator> early = [] {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(ProgramFile(Chosen())))
            translator.reset();
        return translator;
    }();
    const QString text = early ? early->translate(context, source) : QString();
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}

} // namespace qtlayer::language
