// The window tests' fixture and helpers.
#pragma once

#include "pictures.h"
#include "scoped_environment.h"
#include "sinuvel_main.h"

#include <QImage>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// Test cases on a main window shown as the program shows it, a new one for
// each test function, in the language the environment chooses (English
// under CTest's C locale).
class WindowTest : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<TWdMain> window_;

    const QImage& Picture() const { return window_->Img1->Picture(); }

private slots:
    void initTestCase();
    void init();
    void cleanup();
};

// Answers the next modal error dialog with `button` once it is shown, and
// records its text.
void AnswerNextDialog(QMessageBox::StandardButton button, QString* text = nullptr);

// Draws kFaultingCurve on WdMain's surface, as a command draws a curve.
void PlotFaultingSweep();

// A sound server that nobody runs, in `folder`, for as long as `environment`
// lasts: the window's sound finds no server and starts none.
void WithoutSoundServer(const QTemporaryDir& folder, ScopedEnvironment& environment);
