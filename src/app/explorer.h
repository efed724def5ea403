// Exploring the curve shown, from the keyboard: Enter on the picture (or
// its context menu's "Explore the curve") puts a cursor on the sweep's
// first sample; the arrows, Home, End and Page Down and Up move it, each
// move spoken through the announcer, heard as its sample's tone and seen as
// a ring on the picture; Space plays the curve's sound from the cursor, and
// its stop moves the cursor to the sample then sounding; Escape ends it.
// While exploring, these keys are the cursor's, not the window's.
#pragma once

#include "catalogue.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QAction;
class QKeyEvent;
class QWidget;

namespace curves {
class Explorer;
enum class Move;
} // namespace curves

namespace app {

class PlotImage;
class SoundActions;

class Explorer : public QObject {
    Q_OBJECT
public:
    using ShownCurve = std::function<const curves::Curve&()>;

    Explorer(PlotImage* surface, SoundActions& sounds, ShownCurve shown);
    ~Explorer() override;

    QAction* ExploreAction() const { return explore_; }
    bool IsExploring() const { return model_ != nullptr; }
    std::size_t Cursor() const;

    // Starts exploring the curve shown, from its first sample.
    void Start();
    // What to say once a curve is drawn: its title, and while exploring,
    // the first sample of the new curve, where the cursor now is.
    QString Drawn(const QString& title);

signals:
    void announce(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The key's part while exploring, if it has one.
    bool Handles(const QKeyEvent& key) const;
    // A new cursor on the shown curve's first sample; false for a curve
    // without a sample.
    bool Begin();
    void Press(const QKeyEvent& key);
    void Apply(curves::Move move);
    void PlayOrStop();
    void End();
    // The ring and the tone of the cursor's sample.
    void ShowCursor();
    void Say(const QString& text);

    PlotImage* surface_;
    SoundActions& sounds_;
    ShownCurve shown_;
    QAction* explore_;
    std::unique_ptr<curves::Explorer> model_;
    std::int64_t entered_ = -1; // the frame the sound was entered at, while it plays
    QString said_;              // the last text said
};

} // namespace app
