/*
 * Connects the curves library's sentence builders to Qt: titles and words go in as UTF-8 strings
 * and the finished sentences come back as QString. The sentence functions take their words from
 * DescribeWords, while the landmark lines use the exploring words directly.
 */
#include "curve_description.h"

#include "curve_texts.h"
#include "explore_texts.h"

#include <QCoreApplication>

namespace qtlayer {

curves::Words DescribeWords(const QLocale& locale)
{
    // Starts from the exploring words to keep their number format, and replaces only the
    // translator so that lookups use the "describe" context.
    curves::Words words = ExploreWords(locale);
    words.translate = [](const char* source) { return QCoreApplication::translate("describe", source).toStdString(); };
    return words;
}

QString ShortDescription(const curves::Curve& curve, const curves::Description& description)
{
    return QString::fromStdString(curves::ShortSentence(Title(curve).toStdString(), description, DescribeWords()));
}

QString LongDescription(const curves::Curve& curve, const curves::Description& description)
{
    return QString::fromStdString(curves::LongSentence(Title(curve).toStdString(), description, DescribeWords()));
}

QString SurfaceDescription(const QString& shortSentence, const QString& playKey)
{
    return QString::fromStdString(
        curves::SurfaceSentence(shortSentence.toStdString(), playKey.toStdString(), DescribeWords()));
}

QStringList DescriptionLines(const curves::Curve& curve)
{
    curves::Explorer explorer(curve);
    const curves::Words words = ExploreWords();
    QStringList lines{LongDescription(curve, curves::Describe(curve, explorer.Samples(), explorer.Landmarks()))};
    // The cursor starts on the first sample, the first landmark; each step
    // to the next says its landmark with its number.
    if (!explorer.Empty() && !explorer.Landmarks().empty())
        lines << QString::fromStdString(explorer.SaidAsLandmark(0, words));
    // Starts at 1 because landmark 0 was said above without a move. Each Apply advances the
    // explorer, so these calls must stay in order.
    for (std::size_t i = 1; i < explorer.Landmarks().size(); ++i)
        lines << QString::fromStdString(explorer.Apply(curves::Move::NextLandmark, words));
    return lines;
}

} // namespace qtlayer
