#pragma once

#include <QImage>
#include <QMessageBox>
#include <QString>

// A 700 × 700 surface with one curve drawn on cream, from the sweep alone.
QImage ExpectedPolar(int n);
QImage ExpectedCartesian(int n);
QImage CreamSurface();

// Answers the next modal error dialog with `button` once it is shown, and
// records its text.
void AnswerNextDialog(QMessageBox::StandardButton button, QString* text = nullptr);

// Draws a sweep on WdMain's surface whose fourth sample divides by zero, the
// way a curve routine draws: bounds, clear, then one point per sample.
void PlotFaultingSweep();
inline constexpr int kPointsBeforeFault = 3;
