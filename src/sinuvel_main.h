// The main window and the routines that draw on its surface.
#pragma once

#include "curves.h"
#include "ui_sinuvel_main.h"

#include <QWidget>

class TWdMain : public QWidget, public Ui::TWdMain {
    Q_OBJECT
public:
    explicit TWdMain(QWidget* parent = nullptr);
    ~TWdMain() override;

    // Runs once, when the window is first shown, before its first paint.
    void FormShow();

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool shownOnce_ = false;
};

// The one main window, set while it exists; the drawing routines act on it.
extern TWdMain* WdMain;

// Takes the surface geometry from the size of WdMain's image control.
void InitBounds();
// Paints the whole surface cream.
void ClearImage();
// Clears the surface and draws polar curve n (1-9); any other n does nothing.
void PlotPolar(int n);

// The geometry and Scale of the latest drawing.
const curves::SurfaceGeometry& Surface();
