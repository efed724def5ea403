#include "command_line.h"

#include "curves.h"
#include "formats.h"
#include "language.h"
#include "render.h"
#include "version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace {

constexpr int kDone = 0;
constexpr int kNotWritten = 1;
constexpr int kBadUsage = 2;
constexpr int kMaxScale = 8;

const char* const kHelp = QT_TRANSLATE_NOOP("CommandLine",
    "Usage: sinuvel [option]\n"
    "Plots parametric and polar curves. Without an option, opens the window.\n"
    "\n"
    "Options:\n"
    "  -h, --help               print this help\n"
    "  -v, --version            print the version\n"
    "  --list                   list the curves: name, key and equation\n"
    "  --render CURVE           draw the curve named CURVE (see --list), without a window\n"
    "  --output FILE.png        the PNG file to write it to\n"
    "  --scale N                enlarge each pixel to an N × N square (1 to 8, 1 by default)\n"
    "\n"
    "Example: sinuvel --render polaire-2 --output polaire-2.png --scale 2\n");

// The translation context of the command line's texts.
struct CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

void Print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

int Fail(int code, const QString& message)
{
    Print(stderr, CommandLine::tr("sinuvel: %1").arg(message) + u'\n');
    return code;
}

QString Quoted(const QString& text)
{
    //: A name or file quoted inside a message.
    return CommandLine::tr("'%1'").arg(text);
}

// The name an argument gives its option: "qwindowtitle" for -qwindowtitle,
// "output" for --output=x.png; empty for a plain argument.
QString OptionName(const QString& argument)
{
    if (!argument.startsWith(u'-'))
        return {};
    const QString option = argument.section(u'=', 0, 0);
    return option.mid(option.startsWith(QLatin1String("--")) ? 2 : 1);
}

// The first argument naming the option `name`, as the user wrote it.
QString Naming(const QStringList& arguments, const QString& name)
{
    for (const QString& argument : arguments.mid(1))
        if (OptionName(argument) == name)
            return argument.section(u'=', 0, 0);
    return name;
}

// The first argument that gives a value to an option taking none: --list=3.
QString ValueOnFlag(const QStringList& arguments, const QList<QCommandLineOption>& flags)
{
    for (const QString& argument : arguments.mid(1))
        for (const QCommandLineOption& flag : flags)
            if (argument.contains(u'=') && flag.names().contains(OptionName(argument)))
                return argument;
    return {};
}

int List()
{
    QString lines;
    for (const curves::Curve& curve : curves::kCatalogue)
        lines += QStringLiteral("%1  %2  %3\n")
                     .arg(QString::fromLatin1(curve.name), -16)
                     .arg(QString::fromLatin1(curve.shortcut), -9)
                     .arg(curves::Text(curve));
    Print(stdout, lines);
    return kDone;
}

int Render(const QCommandLineParser& parser, const QCommandLineOption& output, const QCommandLineOption& scale,
           const QString& name)
{
    const curves::Curve* curve = curves::FindByName(name);
    if (!curve)
        return Fail(kBadUsage, CommandLine::tr("unknown curve %1; sinuvel --list names them").arg(Quoted(name)));
    const QString file = parser.value(output);
    if (file.isEmpty())
        return Fail(kBadUsage, QStringLiteral("--render demande --output FICHIER.png"));
    int factor = 1;
    if (parser.isSet(scale)) {
        bool ok = false;
        factor = parser.value(scale).toInt(&ok);
        if (!ok || factor < 1 || factor > kMaxScale)
            return Fail(kBadUsage, QStringLiteral("échelle %1 : un entier de 1 à %2 est attendu")
                                       .arg(Quoted(parser.value(scale)))
                                       .arg(kMaxScale));
    }
    // Qt's own PNG encoder writes the file; the image plugins, which
    // QImageWriter would otherwise load all of first, have nothing to add.
    QCoreApplication::setLibraryPaths({});
    QString error;
    if (!render::FormatFor(file).write(render::Enlarged(render::Picture(*curve), factor), file, &error))
        return Fail(kNotWritten, CommandLine::tr("cannot write %1: %2").arg(Quoted(file), error));
    return kDone;
}

} // namespace

std::optional<int> RunCommandLine(int argc, char* argv[])
{
    if (argc <= 1)
        return std::nullopt;
    // Enough for the parser's arguments and for writing a file; no platform.
    QCoreApplication app(argc, argv);
    language::Install();

    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption list(QStringLiteral("list"));
    const QCommandLineOption renderOption(QStringLiteral("render"), QString(), QStringLiteral("COURBE"));
    const QCommandLineOption output(QStringLiteral("output"), QString(), QStringLiteral("FICHIER"));
    const QCommandLineOption scale(QStringLiteral("scale"), QString(), QStringLiteral("N"));
    QCommandLineParser parser;
    // -qwindowtitle is one unknown option, not -q -w -i …
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({help, version, list, renderOption, output, scale});

    const QStringList arguments = QCoreApplication::arguments();
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            return Fail(kBadUsage, CommandLine::tr("unknown option %1; sinuvel --help lists the options")
                                       .arg(Quoted(Naming(arguments, unknown.first()))));
        // The other faults: a value given to an option that takes none, or
        // one missing at the end.
        if (const QString argument = ValueOnFlag(arguments, {help, version, list}); !argument.isEmpty())
            return Fail(kBadUsage, QStringLiteral("%1 : cette option ne prend pas de valeur").arg(Quoted(argument)));
        return Fail(kBadUsage, QStringLiteral("il manque une valeur après %1").arg(Quoted(arguments.last())));
    }
    if (!parser.positionalArguments().isEmpty())
        return Fail(kBadUsage, QStringLiteral("argument inattendu %1").arg(Quoted(parser.positionalArguments().first())));

    if (parser.isSet(help)) {
        Print(stdout, CommandLine::tr(kHelp));
        return kDone;
    }
    if (parser.isSet(version)) {
        Print(stdout, QStringLiteral("Sinuvel %1\n").arg(QStringLiteral(SINUVEL_VERSION)));
        return kDone;
    }
    if (parser.isSet(list) && parser.isSet(renderOption))
        return Fail(kBadUsage, QStringLiteral("--list et --render ne vont pas ensemble"));
    if (parser.isSet(list))
        return List();
    if (parser.isSet(renderOption))
        return Render(parser, output, scale, parser.value(renderOption));
    return Fail(kBadUsage, QStringLiteral("--output et --scale ne vont qu’avec --render"));
}
