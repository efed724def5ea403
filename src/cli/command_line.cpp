#include "command_line.h"

#include "command_texts.h"
#include "curve_description.h"
#include "curve_texts.h"
#include "escape.h"
#include "explore.h"
#include "formats.h"
#include "key_sequence.h"
#include "language.h"
#include "output.h"
#include "render.h"
#include "standard_descriptors.h"
#include "version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QKeySequence>
#include <QStringList>

#include <algorithm>
#include <charconv>
#include <cstdio>

#include <unistd.h>

namespace cli {

namespace {

constexpr int kDone = 0;
constexpr int kNotWritten = 1;
constexpr int kBadUsage = 2;
constexpr int kMaxScale = 8;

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

// An option's name as a message shows it: -h, --render.
QString Dashed(const QString& name)
{
    return (name.size() == 1 ? QLatin1String("-") : QLatin1String("--")) + name;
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

// The bytes of an argument as a message shows them: those that are not
// ASCII as \xff.
QString ShownBytes(const QByteArray& bytes)
{
    QString shown;
    for (const char byte : bytes) {
        if (static_cast<unsigned char>(byte) < 0x80)
            shown += QLatin1Char(byte);
        else
            shown += QStringLiteral("\\x%1").arg(unsigned(static_cast<unsigned char>(byte)), 2, 16, QLatin1Char('0'));
    }
    return shown;
}

} // namespace

// The command line's texts, in the translation context "CommandLine".
class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    static std::optional<int> Run(int argc, char* argv[])
    {
        // Enough for the parser's arguments and for writing a file; no platform.
        QCoreApplication app(argc, argv);
        qtlayer::language::Install();

        const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
        const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
        const QCommandLineOption list(QStringLiteral("list"));
        const QCommandLineOption renderOption(QStringLiteral("render"), QString(), QStringLiteral("CURVE"));
        const QCommandLineOption output(QStringLiteral("output"), QString(), QStringLiteral("FILE"));
        const QCommandLineOption scale(QStringLiteral("scale"), QString(), QStringLiteral("N"));
        const QCommandLineOption formatOption(QStringLiteral("format"), QString(), QStringLiteral("FORMAT"));
        const QCommandLineOption describeOption(QStringLiteral("describe"), QString(), QStringLiteral("CURVE"));
        const QCommandLineOption landmarks(QStringLiteral("landmarks"), QString(), QStringLiteral("CURVE"));
        const QList<QCommandLineOption> options{help,  version,      list,           renderOption, output,
                                                scale, formatOption, describeOption, landmarks};
        // Those that take no value.
        const QList<QCommandLineOption> flags{help, version, list};
        // Those that make a command of their own and take no other option.
        const QList<QCommandLineOption> alone = flags + QList<QCommandLineOption>{describeOption, landmarks};
        QCommandLineParser parser;
        // -qwindowtitle is one unknown option, not -q -w -i …
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.addOptions(options);

        // Qt reads arguments as UTF-8, putting U+FFFD for the bytes that are
        // not: a file would be written under another name than the one given.
        for (int i = 1; i < argc; ++i)
            if (const QByteArray argument(argv[i]); !argument.isValidUtf8())
                return Fail(kBadUsage,
                            tr("%1 is not valid UTF-8, as every argument must be").arg(Quoted(ShownBytes(argument))));

        const QStringList arguments = QCoreApplication::arguments();
        if (!parser.parse(arguments)) {
            const QStringList unknown = parser.unknownOptionNames();
            if (!unknown.isEmpty())
                return Fail(kBadUsage, tr("unknown option %1; sinuvel --help lists the options")
                                           .arg(Quoted(Naming(arguments, unknown.first()))));
            // The other faults: a value given to an option that takes none, or
            // one missing at the end.
            if (const QString argument = ValueOnFlag(arguments, flags); !argument.isEmpty())
                return Fail(kBadUsage, tr("%1: this option takes no value").arg(Quoted(argument)));
            return Fail(kBadUsage, tr("a value is missing after %1").arg(Quoted(arguments.last())));
        }
        if (!parser.positionalArguments().isEmpty())
            return Fail(kBadUsage, tr("unexpected argument %1").arg(Quoted(parser.positionalArguments().first())));

        // The options found, in the order given, each as the index of its row.
        const QStringList found = parser.optionNames();
        QList<int> given;
        for (const QString& name : found)
            for (int i = 0; i < options.size(); ++i)
                if (options[i].names().contains(name))
                    given << i;
        for (int at = 0; at < given.size(); ++at)
            if (given.indexOf(given[at]) < at)
                return Fail(kBadUsage, tr("%1 is given more than once").arg(Dashed(found[at])));
        const auto isAlone = [&](int index) {
            return std::any_of(alone.begin(), alone.end(),
                               [&](const QCommandLineOption& o) { return o.names() == options[index].names(); });
        };
        for (int first = 0; first < given.size(); ++first)
            for (int second = first + 1; second < given.size(); ++second)
                if (isAlone(given[first]) || isAlone(given[second]))
                    return Fail(kBadUsage,
                                tr("%1 and %2 do not go together").arg(Dashed(found[first]), Dashed(found[second])));

        if (parser.isSet(help))
            return Print(Help());
        if (parser.isSet(version))
            return Print(QStringLiteral("Sinuvel %1\n").arg(QStringLiteral(SINUVEL_VERSION)));
        if (parser.isSet(list))
            return List();
        if (parser.isSet(describeOption))
            return Describe(parser.value(describeOption));
        if (parser.isSet(landmarks))
            return Landmarks(parser.value(landmarks));
        if (parser.isSet(renderOption))
            return Render(parser, output, scale, formatOption, parser.value(renderOption));
        if (found.isEmpty())
            return std::nullopt; // "sinuvel --": no option, the window
        return Fail(kBadUsage, tr("%1 goes only with --render").arg(Dashed(found.first())));
    }

private:
    // One line on standard error, whatever the message holds: an echoed
    // argument may carry a newline or a terminal's escape sequence.
    static int Fail(int code, const QString& message)
    {
        qtlayer::SayLine(tr("sinuvel: %1").arg(message));
        return code;
    }

    // Text on standard output, checked: a full disk or a closed pipe is a
    // failure, not a success with nothing written.
    static int Print(const QString& text)
    {
        QString error;
        if (!exporting::WriteDescriptor(STDOUT_FILENO, text.toLocal8Bit(), &error))
            return Fail(kNotWritten, tr("write error: %1").arg(error));
        return kDone;
    }

    static QString Quoted(const QString& text) { return tr("'%1'").arg(text); }

    static QString Help()
    {
        const auto line = [](const QString& syntax, const QString& description) {
            return QStringLiteral("  %1 %2\n").arg(syntax, -24).arg(description);
        };
        const QString curve = tr("CURVE");
        const QString file = tr("FILE");
        // The command line's three forms, as the manual page's synopsis has them.
        const QString usage = tr("Usage:");
        const QString indent(usage.size(), u' ');
        return usage + QLatin1String(" sinuvel\n") + indent
               + QStringLiteral(" sinuvel --help | --version | --list | --landmarks %1\n").arg(curve) + indent
               + QStringLiteral(" sinuvel --describe %1\n").arg(curve) + indent
               + QStringLiteral(" sinuvel --render %1 --output %2 [--scale N] [--format %3]\n")
                     .arg(curve, file, tr("FORMAT"))
               + tr("Draws parametric and polar curves. Without an option, opens the window.") + QLatin1String("\n\n")
               + tr("Options:") + QLatin1Char('\n') + line(QStringLiteral("-h, --help"), tr("show this help"))
               + line(QStringLiteral("-v, --version"), tr("show the version"))
               + line(QStringLiteral("--list"), tr("list the curves: name, key and equation"))
               + line(QStringLiteral("--describe ") + curve,
                      tr("describe the curve's shape in words: its symmetries, extent and landmarks"))
               + line(QStringLiteral("--landmarks ") + curve,
                      tr("list the landmarks of the curve %1, one a line, tab-separated").arg(curve))
               + line(QStringLiteral("--render ") + curve,
                      tr("draw the curve named %1 (see --list), with no window").arg(curve))
               + line(QStringLiteral("--output ") + file,
                      tr("where to write it, in the format its extension names (%1: the picture, its sound as .wav, "
                         "or braille as .txt for a display and .brf for an embosser); - is standard output")
                          .arg(exporting::KnownExtensions()))
               + line(QStringLiteral("--scale N"),
                      tr("make each pixel an N × N block (1 to %1, 1 by default), PNG only").arg(kMaxScale))
               + line(QStringLiteral("--format ") + tr("FORMAT"),
                      tr("the format of a FILE whose name has none, such as -: %1").arg(exporting::KnownNames()))
               + QLatin1Char('\n')
               + tr("Example: %1").arg(QStringLiteral("sinuvel --render polaire-2 --output polaire-2.png --scale 2"))
               + QLatin1Char('\n');
    }

    static int List()
    {
        QString lines;
        // The curves' commands; their key names stay Qt's portable ones in
        // every language, for scripts.
        for (const curves::Command& command : curves::kCommands) {
            if (!command.curve)
                continue;
            lines += QStringLiteral("%1  %2  %3\n")
                         .arg(QString::fromLatin1(curves::NameOf(command)), -16)
                         .arg(QKeySequence(qtlayer::KeyOf(curves::KeyOf(command))).toString(QKeySequence::PortableText),
                              -9)
                         .arg(qtlayer::Text(command));
        }
        return Print(lines);
    }

    // The curve of that name; nullptr, the failure said, where none has it.
    // (Its type by another name: lupdate reads a qualified return type as
    // the context of the texts inside.)
    using Curve = curves::Curve;
    static const Curve* Named(const QString& name)
    {
        const curves::Curve* curve = qtlayer::FindByName(name);
        if (!curve)
            Fail(kBadUsage, tr("unknown curve %1; sinuvel --list names them").arg(Quoted(name)));
        return curve;
    }

    static int Describe(const QString& name)
    {
        const curves::Curve* curve = Named(name);
        if (!curve)
            return kBadUsage;
        return Print(qtlayer::DescriptionLines(*curve).join(QLatin1Char('\n')) + QLatin1Char('\n'));
    }

    // The shortest decimals, never an exponent, that read back as the same
    // double.
    static QString Shortest(double v)
    {
        char buffer[400];
        const std::to_chars_result end = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed);
        return QString::fromLatin1(buffer, end.ptr - buffer);
    }

    // For scripts, the same in every language: a header, then each
    // landmark's sample (from 0), its keywords, parameter, x, y, column and
    // row.
    static int Landmarks(const QString& name)
    {
        const curves::Curve* curve = Named(name);
        if (!curve)
            return kBadUsage;
        const std::vector<curves::CurveSample> samples = curves::SamplesOf(*curve);
        QString lines = QStringLiteral("index\tlandmarks\tparameter\tx\ty\tcolumn\trow\n");
        for (const curves::Landmark& landmark : curves::LandmarksOf(samples)) {
            QStringList keywords;
            for (std::size_t m = 0; m < curves::kMarkCount; ++m)
                if (landmark.Is(curves::Mark(m)))
                    keywords << QLatin1String(curves::kMarkKeywords[m]);
            const curves::CurveSample& s = samples[landmark.index];
            lines += QStringList{QString::number(landmark.index),
                                 keywords.join(u','),
                                 Shortest(s.parameter),
                                 Shortest(s.x),
                                 Shortest(s.y),
                                 QString::number(s.pixel.x),
                                 QString::number(s.pixel.y)}
                         .join(u'\t')
                     + u'\n';
        }
        return Print(lines);
    }

    static int Render(const QCommandLineParser& parser, const QCommandLineOption& output,
                      const QCommandLineOption& scale, const QCommandLineOption& formatOption, const QString& name)
    {
        const curves::Curve* curve = Named(name);
        if (!curve)
            return kBadUsage;
        const QString file = parser.value(output);
        if (file.isEmpty())
            return Fail(kBadUsage, tr("--render needs --output %1").arg(tr("FILE")));
        const exporting::OutputFormat* format = exporting::FormatFor(file);
        if (parser.isSet(formatOption)) {
            // For a name that says no format, "-" above all; one whose
            // extension names another is refused rather than mislabelled.
            const QString named = parser.value(formatOption);
            const exporting::OutputFormat* chosen = exporting::FormatNamed(named);
            if (!chosen)
                return Fail(kBadUsage,
                            tr("format %1: one of %2 is expected").arg(Quoted(named), exporting::KnownNames()));
            if (!exporting::ExtensionOf(file).isEmpty() && format != chosen)
                return Fail(kBadUsage, tr("%1 is not the name of %2; --format is for a name without an extension")
                                           .arg(Quoted(file), QCoreApplication::translate("Export", chosen->aFile)));
            format = chosen;
        }
        if (!format)
            return Fail(kBadUsage, tr("%1: unknown extension .%2; the formats known are %3")
                                       .arg(Quoted(file), exporting::ExtensionOf(file), exporting::KnownExtensions()));
        int factor = 1;
        if (parser.isSet(scale)) {
            if (format->holds == exporting::Holds::Sound)
                return Fail(kBadUsage, tr("--scale does not apply to %1 files, which hold a sound")
                                           .arg(QLatin1String(format->name)));
            if (format->holds == exporting::Holds::Shapes)
                return Fail(kBadUsage, tr("--scale does not apply to %1 files, which are sharp at any size")
                                           .arg(QLatin1String(format->name)));
            if (format->holds == exporting::Holds::Braille)
                return Fail(kBadUsage, tr("--scale does not apply to %1 files, whose braille cells have a fixed size")
                                           .arg(QLatin1String(format->name)));
            bool ok = false;
            factor = parser.value(scale).toInt(&ok);
            if (!ok || factor < 1 || factor > kMaxScale)
                return Fail(kBadUsage, tr("scale %1: a whole number from 1 to %2 is expected")
                                           .arg(Quoted(parser.value(scale)))
                                           .arg(kMaxScale));
        }
        const bool toStandardOutput = NamesStandardOutput(file);
        if (toStandardOutput && ::isatty(STDOUT_FILENO))
            return Fail(kBadUsage, tr("standard output is a terminal: name a file with --output, or redirect it"));

        // Qt's own PNG encoder writes the file; the image plugins, which
        // QImageWriter would otherwise load all of first, have nothing to add.
        QCoreApplication::setLibraryPaths({});
        // Only a picture's file holds the description, which sweeps the
        // curve once more to find its landmarks.
        const bool described = format->holds == exporting::Holds::Pixels || format->holds == exporting::Holds::Shapes;
        const exporting::Document document{render::Picture(*curve), factor, qtlayer::Title(*curve), curve,
                                           described ? qtlayer::LongDescription(*curve, curves::Describe(*curve))
                                                     : QString()};
        QString error;
        QByteArray bytes;
        if (!format->encode(document, &bytes, &error))
            return Fail(kNotWritten, tr("cannot write %1: %2").arg(Quoted(file), error));
        if (toStandardOutput) {
            if (!exporting::WriteDescriptor(STDOUT_FILENO, bytes, &error))
                return Fail(kNotWritten, tr("write error: %1").arg(error));
        } else if (!exporting::WriteFile(file, bytes, &error)) {
            return Fail(kNotWritten, tr("cannot write %1: %2").arg(Quoted(file), error));
        }
        return kDone;
    }
};

std::optional<int> RunCommandLine(int argc, char* argv[])
{
    if (argc <= 1)
        return std::nullopt;
    return CommandLine::Run(argc, argv);
}

} // namespace cli
