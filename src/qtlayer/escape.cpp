/*
 * Turns text into a single printable line and writes it to standard error.
 */
#include "escape.h"

#include <cstdio>

namespace qtlayer {

namespace {

bool ReordersText(char16_t c)
{
    // The embeddings and overrides, U+202A to U+202E, then the isolates, U+2066 to U+2069.
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

} // namespace

QString EscapeControls(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const QChar::Category category = c.category();
        // Newline, return and tab are control characters too, so their short forms must be tested
        // before the category. Two hex digits suffice for the others, as none lies above U+009F.
        if (u == u'\n')
            escaped += QLatin1String("\\n");
        else if (u == u'\r')
            escaped += QLatin1String("\\r");
        else if (u == u'\t')
            escaped += QLatin1String("\\t");
        else if (category == QChar::Other_Control)
            escaped += QStringLiteral("\\x%1").arg(unsigned(u), 2, 16, QLatin1Char('0'));
        else if (category == QChar::Separator_Line || category == QChar::Separator_Paragraph || ReordersText(u))
            escaped += QStringLiteral("\\u%1").arg(unsigned(u), 4, 16, QLatin1Char('0'));
        else
            escaped += c;
    }
    return escaped;
}

void SayLine(const QString& line)
{
    // The newline is added after escaping, or it would itself come out as a backslash and an n.
    std::fputs((EscapeControls(line) + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}

} // namespace qtlayer
