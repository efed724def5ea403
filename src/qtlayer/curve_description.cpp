#include "curve_description.h"

#include "curve_texts.h"
#include "explore_texts.h"

#include <QCoreApplication>
#include <QStringList>

namespace qtlayer {

namespace {

QString Translated(const char* source)
{
    return QCoreApplication::translate("describe", source);
}

// Numbers as the cursor says them.
QString Whole(int n)
{
    return QString::fromStdString(curves::Integer(n, ExploreWords().numbers));
}

// "a, b and c", as the language joins a list.
QString Listed(const QStringList& items)
{
    QString list = items.value(0);
    for (qsizetype i = 1; i < items.size(); ++i)
        list = Translated(i + 1 < items.size() ? curves::texts::kListMore : curves::texts::kListLast)
                   .arg(list, items[i]);
    return list;
}

QString SymmetryText(const curves::Symmetry& symmetry)
{
    namespace t = curves::texts;
    QStringList holding;
    if (symmetry.vertical && symmetry.horizontal)
        holding << Translated(t::kBothAxes);
    else if (symmetry.vertical)
        holding << Translated(t::kVertical);
    else if (symmetry.horizontal)
        holding << Translated(t::kHorizontal);
    // Both mirrors make a half turn, and so do n/2 turns of 1/n for an even
    // n: said again, it would only lengthen the sentence.
    const bool halfTurnSaid = (symmetry.vertical && symmetry.horizontal) || (symmetry.turn != 0 && symmetry.turn % 2 == 0);
    if (symmetry.halfTurn && !halfTurnSaid)
        holding << Translated(t::kHalfTurn);
    if (symmetry.turn != 0)
        holding << Translated(t::kTurn).arg(Whole(symmetry.turn));
    return holding.isEmpty() ? Translated(t::kNoSymmetry) : Translated(t::kSymmetric).arg(Listed(holding));
}

QString CentreText(int passes)
{
    namespace t = curves::texts;
    if (passes == 0)
        return Translated(t::kCentreNever);
    if (passes == 1)
        return Translated(t::kCentreOnce);
    return Translated(t::kCentreTimes).arg(Whole(passes));
}

} // namespace

QString Value(double value, int decimals)
{
    return QString::fromStdString(curves::Decimal(value, decimals, ExploreWords().numbers));
}

QString ShortDescription(const curves::Curve& curve, const curves::Description& d)
{
    namespace t = curves::texts;
    return Translated(t::kShort)
        .arg(Title(curve), Translated(d.closed ? t::kClosed : t::kOpen), SymmetryText(d.symmetry),
             CentreText(d.centrePasses));
}

QString LongDescription(const curves::Curve& curve, const curves::Description& d)
{
    namespace t = curves::texts;
    const auto value = [&d](double v) { return Value(v, d.decimals); };
    QStringList sentences{ShortDescription(curve, d),
                          Translated(t::kExtent)
                              .arg(value(d.least.x), value(d.greatest.x), value(d.least.y), value(d.greatest.y),
                                   Whole(d.widthShare), Whole(d.heightShare)),
                          Translated(t::kPeaks).arg(Whole(d.tops), Whole(d.bottoms), Whole(d.tips))};
    if (d.leaves == 1)
        sentences << Translated(t::kLeavesOnce).arg(Whole(d.offShare));
    else if (d.leaves > 1)
        sentences << Translated(t::kLeavesTimes).arg(Whole(d.leaves), Whole(d.offShare));
    sentences << Translated(t::kEnds).arg(value(d.start.x), value(d.start.y), value(d.end.x), value(d.end.y));
    return sentences.join(u' ');
}

QStringList LandmarkLines(const curves::Curve& curve)
{
    curves::Explorer explorer(curve);
    const curves::Words words = ExploreWords();
    QStringList lines;
    // The cursor starts on the first sample, the first landmark; each step
    // to the next says its landmark with its number.
    if (!explorer.Empty() && !explorer.Landmarks().empty())
        lines << QString::fromStdString(explorer.SaidAsLandmark(0, words));
    for (std::size_t i = 1; i < explorer.Landmarks().size(); ++i)
        lines << QString::fromStdString(explorer.Apply(curves::Move::NextLandmark, words));
    return lines;
}

} // namespace qtlayer
