// A private sound server for the tests and the benchmarks: a PulseAudio
// daemon, or PipeWire with its PulseAudio service, in a folder of its own
// with one null sink at the sound's own rate, and a recorder of that sink's monitor, which hears what a
// loudspeaker would, frame for frame, each block stamped with the moment it
// arrived.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

class SoundSession {
public:
    SoundSession() = default;
    SoundSession(const SoundSession&) = delete;
    SoundSession& operator=(const SoundSession&) = delete;
    ~SoundSession() { Stop(); }

    enum class Server { PulseAudio, PipeWire };

    // Starts the server and waits until it answers; on failure says why.
    bool Start(Server server, QString* error);
    void Stop();

    // `env` pointed at this server, and never starting one of its own.
    QProcessEnvironment ClientEnvironment(QProcessEnvironment env) const;
    // Where the session keeps its files.
    QString Folder() const { return folder_.path(); }
    // The number of streams playing into the sink now, but for the silence
    // that keeps it awake; -1 where it cannot be asked.
    int PlayingStreams() const;
    // Stops the server's processes, as a machine too busy to run them
    // would, or lets them go on.
    void Freeze(bool frozen) const;
    // Stops them for that long, then lets them go on: a hiccup, whose
    // length is what is tried.
    void Hiccup(std::chrono::milliseconds length) const;

private:
    bool Pactl(const QStringList& args) const;

    QTemporaryDir folder_;
    QByteArray server_;
    QString clientConfig_;
    std::unique_ptr<QProcess> bus_;
    std::vector<std::unique_ptr<QProcess>> daemons_; // the server's
    std::unique_ptr<QProcess> silence_;
};

// Records the null sink's monitor from Start on, through parec, in blocks
// of 5 ms, into a file of the session's folder.
class SinkRecorder {
public:
    SinkRecorder() = default;
    SinkRecorder(const SinkRecorder&) = delete;
    SinkRecorder& operator=(const SinkRecorder&) = delete;
    ~SinkRecorder() { Stop(); }

    bool Start(const SoundSession& session, QString* error);
    void Stop();

    // What was recorded so far from frame `from` on: interleaved 16-bit
    // stereo at 48 kHz.
    std::vector<std::int16_t> Samples(std::int64_t from = 0) const;
    // How many frames were recorded so far.
    std::int64_t Frames() const;

private:
    QString file_;
    std::unique_ptr<QProcess> parec_;
};
