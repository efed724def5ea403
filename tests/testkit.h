#pragma once

#include "sinuvel_main.h"

#include <QImage>
#include <QMessageBox>
#include <QObject>
#include <QString>

#include <memory>

// A 700 × 700 surface with one curve drawn on cream, from the sweep alone.
QImage ExpectedPolar(int n);
QImage ExpectedCartesian(int n);
QImage CreamSurface();

// The curve a panel button draws (index 0 is SpeedButton1): the caption
// within its group; and the picture its click leaves.
int CurveOfButton(int index);
QImage ExpectedForButton(int index);

// Test cases on a main window shown as the program shows it, a new one for
// each test function.
class WindowTest : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<TWdMain> window_;

    const QImage& Picture() const { return window_->Img1->Picture(); }

private slots:
    void init();
    void cleanup();
};

// Answers the next modal error dialog with `button` once it is shown, and
// records its text.
void AnswerNextDialog(QMessageBox::StandardButton button, QString* text = nullptr);

// Draws a sweep on WdMain's surface whose fourth sample divides by zero, the
// way a curve routine draws: bounds, clear, then one point per sample.
void PlotFaultingSweep();
inline constexpr int kPointsBeforeFault = 3;
