// The checked writing of files and of any device: every byte or a failure
// with the system's reason, a regular file replaced whole or kept.
#include "file_bytes.h"
#include "file_limit.h"
#include "formats.h"
#include "output.h"
#include "pictures.h"
#include "render.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <optional>

#include <sys/stat.h>

namespace {

// A device that takes at most `chunk` bytes per write and fails, as a full
// disk does, once it holds `capacity`.
class FillingDevice : public QIODevice {
public:
    FillingDevice(qint64 capacity, qint64 chunk) : capacity_(capacity), chunk_(chunk) { open(WriteOnly | Unbuffered); }
    QByteArray held;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        const qint64 taken = std::min({size, chunk_, capacity_ - held.size()});
        if (taken <= 0) {
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        held.append(data, taken);
        return taken;
    }

private:
    qint64 capacity_;
    qint64 chunk_;
};

} // namespace

class TestOutput : public QObject {
    Q_OBJECT
private slots:
    // Every byte reaches the device however few each write takes; where it
    // fails, the device's own reason is given.
    void writeAllChecksEveryByte_data()
    {
        QTest::addColumn<qint64>("capacity");
        QTest::addColumn<qint64>("chunk");
        QTest::addColumn<bool>("written");
        QTest::newRow("room for all") << qint64(10000) << qint64(1 << 20) << true;
        QTest::newRow("a few bytes per write") << qint64(10000) << qint64(7) << true;
        QTest::newRow("room for exactly all") << qint64(5000) << qint64(4096) << true;
        QTest::newRow("full at once") << qint64(0) << qint64(4096) << false;
        QTest::newRow("full after 4 KB") << qint64(4096) << qint64(1 << 20) << false;
        QTest::newRow("full one byte short") << qint64(4999) << qint64(1000) << false;
    }
    void writeAllChecksEveryByte()
    {
        QFETCH(qint64, capacity);
        QFETCH(qint64, chunk);
        QFETCH(bool, written);
        const QByteArray bytes(5000, 'x');
        FillingDevice device(capacity, chunk);
        QString error;
        QCOMPARE(exporting::WriteAll(device, bytes, &error), written);
        QCOMPARE(device.held, bytes.left(std::min<qint64>(capacity, bytes.size())));
        QCOMPARE(error, written ? QString() : QStringLiteral("No space left on device"));
    }

    // A regular file is replaced whole, keeping its mode, or not at all:
    // past the size limit a write takes part of the bytes and then fails,
    // and the old file stays as it was, with no temporary file beside it.
    void regularFileReplacedWholeOrKept_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::addColumn<int>("limit"); // bytes a file may have, -1 for no limit
        QTest::newRow("new file") << false << -1;
        QTest::newRow("existing file, mode kept") << true << -1;
        QTest::newRow("new file cut off at 4 KB") << false << 4096;
        QTest::newRow("existing file, no room at all") << true << 0;
        QTest::newRow("existing file cut off at 4 KB") << true << 4096;
    }
    void regularFileReplacedWholeOrKept()
    {
        QFETCH(bool, existing);
        QFETCH(int, limit);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("picture.png"));
        const QByteArray old("the old picture");
        if (existing) {
            QVERIFY(Put(file, old));
            QVERIFY(::chmod(QFile::encodeName(file).constData(), 0640) == 0);
        }
        const QByteArray bytes(20000, 'p');
        QString error;
        bool written;
        {
            std::optional<FileSizeLimit> limited;
            if (limit >= 0)
                limited.emplace(rlim_t(limit));
            written = exporting::WriteFile(file, bytes, &error);
        }
        QCOMPARE(written, limit < 0);
        if (written) {
            QCOMPARE(Contents(file), bytes);
        } else {
            QCOMPARE(error, QStringLiteral("File too large"));
            QCOMPARE(Contents(file), existing ? old : QByteArray());
        }
        if (existing) {
            struct stat status {};
            QVERIFY(::stat(QFile::encodeName(file).constData(), &status) == 0);
            QCOMPARE(status.st_mode & 07777, mode_t(0640));
        }
        const QStringList left = existing || written ? QStringList{"picture.png"} : QStringList{};
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), left);
    }

    // A path under a regular file cannot be written, even by root: the
    // write fails, says why, and leaves nothing behind.
    void failedWriteLeavesNoFile()
    {
        QTemporaryDir dir;
        QVERIFY(Put(dir.filePath(QStringLiteral("plain")), {}));
        const QString file = dir.filePath(QStringLiteral("plain/picture.png"));
        QString error;
        QVERIFY(!exporting::Save(exporting::kOutputFormats.front(), {render::Picture(CurveOfButton(0)), 1, {}}, file,
                                 &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(file));
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"plain"});
    }
};

QTEST_GUILESS_MAIN(TestOutput)
#include "tst_output.moc"
