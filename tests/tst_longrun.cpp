// A long session of clicks on a real window: the pictures stay exact, the
// heap does not grow, and clicks that pile up are taken one at a time.
#include "sinuvel_main.h"
#include "testkit.h"

#include <QMouseEvent>
#include <QTest>

#include <malloc.h>

#include <array>
#include <memory>

namespace {

constexpr int kCurveButtons = 21;
constexpr int kCommands = 10000;

// Bytes the allocator hands out: a round of commands that leaks shows here.
qint64 HeapInUse()
{
    return qint64(mallinfo2().uordblks);
}

void PostClick(QToolButton* button)
{
    const QPointF at = QRectF(button->rect()).center();
    const QPointF global = button->mapToGlobal(at);
    QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                                                        Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton,
                                                        Qt::NoButton, Qt::NoModifier));
}

} // namespace

class TestLongRun : public WindowTest {
    Q_OBJECT

private slots:
    // Every picture equals the first drawing of its curve, and the heap
    // after the run is what it was after the first round. The allocator's
    // noise (free lists, Qt's event bookkeeping) stays within kHeapNoise.
    void tenThousandCommands()
    {
        const app::PanelButtons& buttons = window_->Buttons();
        std::array<QImage, kCurveButtons> first;
        for (int i = 0; i < kCurveButtons; ++i) {
            QTest::mouseClick(buttons[i], Qt::LeftButton);
            first[i] = Picture().copy();
        }
        [[maybe_unused]] const qint64 afterFirstRound = HeapInUse();

        for (int command = kCurveButtons; command < kCommands; ++command) {
            const int i = command % kCurveButtons;
            QTest::mouseClick(buttons[i], Qt::LeftButton);
            if (Picture() != first[i])
                QFAIL(qPrintable(QStringLiteral("command %1 (button %2) differs").arg(command).arg(i + 1)));
        }
        QCoreApplication::processEvents();
        // mallinfo2 does not see AddressSanitizer's allocator; there
        // LeakSanitizer checks for leaks instead.
#if !defined(__SANITIZE_ADDRESS__)
        constexpr qint64 kHeapNoise = 64 * 1024;
        const qint64 growth = HeapInUse() - afterFirstRound;
        qInfo("heap in use after the first round: %lld bytes; growth over %d commands: %lld bytes", afterFirstRound,
              kCommands, growth);
        QVERIFY2(growth <= kHeapNoise, qPrintable(QString::number(growth)));
#endif
    }

    // A burst of clicks queued while nothing is being drawn yet: each is
    // handled after the one before has finished, so when each command
    // returns the surface holds its own, complete curve, and the last one's
    // picture is what remains.
    void clicksThatPileUpAreTakenInTurn()
    {
        const std::array<int, 6> burst = {0, 13, 20, 8, 17, 11};
        QList<int> finished;
        for (int i : burst) {
            QToolButton* button = window_->Buttons()[i];
            // Connected after the window's own handler, so it runs when the
            // command has returned.
            connect(button, &QToolButton::clicked, this, [&, i] {
                QVERIFY(Picture() == ExpectedForButton(i));
                finished << i;
            });
        }
        for (int i : burst)
            PostClick(window_->Buttons()[i]);
        QCoreApplication::processEvents();
        QTRY_COMPARE(finished.size(), int(burst.size()));
        QCOMPARE(finished, QList<int>(burst.begin(), burst.end()));
        QCOMPARE(Picture(), ExpectedCartesian(12));
    }
};

QTEST_MAIN(TestLongRun)
#include "tst_longrun.moc"
