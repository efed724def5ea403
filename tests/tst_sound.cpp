// A curve's sound against its rule, evaluated here on its own from the
// sweep's pixels with the C library's pow, sin and cos: sample i of N
// sounds during [6·i/N, 6·(i+1)/N) s; on the surface a tone of 0.5 at
// 130.8128 · 8^((699 − y)/699) Hz, its phase running on, panned by
// cos/sin(π/2 · x/699); off it noise of 0.05, the same in both channels;
// 2 ms ramps between the two, 10 ms fades at the ends. And the WAV file
// that carries it.
#include "sound.h"

#include <QTest>

#include <cmath>

using namespace curves;

namespace {

constexpr int kFrames = 6 * 48000;
constexpr double kFull = 32767.0;

// What the rule makes of one frame, but for the noise's own values.
struct Frame {
    double left; // the tone, of full scale
    double right;
    double noise; // the noise's gain: 0 none, 1 all of its 0.05
    double fade;
};

std::vector<Frame> Expected(const std::vector<Pixel>& pixels)
{
    const double pi = std::acos(-1.0);
    std::vector<Frame> frames;
    const std::uint64_t n = pixels.size();
    const auto on = [](Pixel p) { return p.x >= 0 && p.x < 700 && p.y >= 0 && p.y < 700; };
    double tone = on(pixels[0]) ? 1 : 0, noise = 1 - tone;
    double phase = 0, step = 0, left = 0, right = 0;
    for (int f = 0; f < kFrames; ++f) {
        const Pixel p = pixels[std::size_t(std::uint64_t(f) * n / kFrames)];
        if (on(p)) {
            step = 2 * pi * 130.8128 * std::pow(8.0, (699.0 - p.y) / 699.0) / 48000;
            left = std::cos(pi / 2 * p.x / 699.0);
            right = std::sin(pi / 2 * p.x / 699.0);
        }
        const double toward = on(p) ? 1 : 0;
        tone = std::clamp(tone + (toward - tone > 0 ? 1.0 : -1.0) / 96, std::min(tone, toward), std::max(tone, toward));
        noise = 1 - tone;
        const double fade = std::min({1.0, f / 480.0, (kFrames - 1 - f) / 480.0});
        const double sine = 0.5 * tone * std::sin(phase);
        frames.push_back({fade * sine * left, fade * sine * right, noise, fade});
        phase += step;
    }
    return frames;
}

// FNV-1a over the bytes.
quint64 Hash(const std::string& bytes)
{
    quint64 h = 0xcbf29ce484222325ULL;
    for (const char c : bytes) {
        h ^= std::uint8_t(c);
        h *= 0x100000001b3ULL;
    }
    return h;
}

std::uint32_t Le(const std::string& bytes, std::size_t at, int count)
{
    std::uint32_t v = 0;
    for (int i = count - 1; i >= 0; --i)
        v = v << 8 | std::uint8_t(bytes[at + std::size_t(i)]);
    return v;
}

} // namespace

class TestSound : public QObject {
    Q_OBJECT

private slots:
    // Every curve: where no noise sounds, each sample is the rule's tone to
    // within its rounding, so pitch, phase, pan, ramps and fades all hold
    // over the whole 6 s; where noise sounds, it is the same in both
    // channels, within its gain, and as loud as white noise of 0.05 is.
    void everyCurveFollowsTheRule_data()
    {
        QTest::addColumn<int>("entry");
        for (std::size_t i = 0; i < kCatalogue.size(); ++i)
            QTest::newRow(kCatalogue[i].name) << int(i);
    }
    void everyCurveFollowsTheRule()
    {
        QFETCH(int, entry);
        const std::vector<Pixel> pixels = SweepPixels(kCatalogue[std::size_t(entry)]);
        QVERIFY(!pixels.empty());
        const std::vector<std::int16_t> samples = SoundOf(pixels);
        QCOMPARE(samples.size(), std::size_t(2 * kFrames));
        const std::vector<Frame> frames = Expected(pixels);
        double noisePower = 0;
        int noiseFrames = 0;
        for (int f = 0; f < kFrames; ++f) {
            const Frame& e = frames[std::size_t(f)];
            const int left = samples[std::size_t(2 * f)], right = samples[std::size_t(2 * f + 1)];
            const QByteArray where = QByteArray("frame ") + QByteArray::number(f);
            // The noise, once the tone is taken away, is the same on both sides.
            const double noiseLeft = left - e.left * kFull, noiseRight = right - e.right * kFull;
            QVERIFY2(std::abs(noiseLeft - noiseRight) <= 1.0, where.constData());
            QVERIFY2(std::abs(noiseLeft) <= e.fade * e.noise * 0.05 * kFull + 1.0, where.constData());
            if (e.noise == 1 && e.fade == 1) {
                noisePower += noiseLeft * noiseLeft;
                ++noiseFrames;
            }
        }
        if (noiseFrames > 4800) {
            // Uniform over ±0.05: its RMS is 0.05/√3.
            const double rms = std::sqrt(noisePower / noiseFrames) / kFull;
            QVERIFY2(std::abs(rms / (0.05 / std::sqrt(3.0)) - 1) < 0.05, qPrintable(QString::number(rms)));
        }
    }

    // A tiny curve that shows each part of the rule on its own: two
    // seconds at the bottom-left corner, two off the surface, two at the
    // top-right corner.
    void threeSamples()
    {
        const std::vector<std::int16_t> s = SoundOf({{0, 699}, {-1, 5}, {699, 0}});
        const auto left = [&s](int f) { return int(s[std::size_t(2 * f)]); };
        const auto right = [&s](int f) { return int(s[std::size_t(2 * f + 1)]); };
        // Silent at both ends, by the fades.
        QCOMPARE(left(0), 0);
        QCOMPARE(right(0), 0);
        QCOMPARE(left(kFrames - 1), 0);
        QCOMPARE(right(kFrames - 1), 0);
        int peak = 0, crossings = 0;
        for (int f = 480; f < 96000; ++f) {
            QCOMPARE(right(f), 0); // all on the left
            peak = std::max(peak, std::abs(left(f)));
            crossings += (left(f - 1) < 0) != (left(f) < 0);
        }
        QVERIFY2(std::abs(peak - 16384) <= 1, qPrintable(QString::number(peak)));
        // C3 for 1.99 s: 130.8 cycles a second, two crossings each.
        QVERIFY2(std::abs(crossings - 2 * 130.8128 * 95520 / 48000) <= 2, qPrintable(QString::number(crossings)));
        // Off the surface: the noise grows over 2 ms while the tone fades,
        // then is alone, alike on both sides.
        for (int k = 0; k < 96; ++k)
            QVERIFY(std::abs(right(96000 + k)) <= (k + 1) * 0.05 * kFull / 96 + 1);
        int loud = 0;
        for (int f = 96000 + 96; f < 192000; ++f) {
            QCOMPARE(left(f), right(f));
            loud = std::max(loud, std::abs(left(f)));
        }
        QVERIFY(loud > 0.045 * kFull && loud <= 0.05 * kFull + 1);
        // Back on, at the top-right corner: nothing on the left once the
        // noise has gone.
        for (int f = 192000 + 96; f < kFrames; ++f)
            QCOMPARE(left(f), 0);
    }

    // No pixel, no sound: 6 s of silence.
    void noPixels()
    {
        const std::vector<std::int16_t> s = SoundOf({});
        QCOMPARE(s.size(), std::size_t(2 * kFrames));
        QVERIFY(std::all_of(s.begin(), s.end(), [](std::int16_t v) { return v == 0; }));
    }

    // The same bytes every time and on every platform: the arithmetic
    // uses no library sine or power, so these hold wherever it is built.
    void sameBytesEveryTime_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<quint64>("hash");
        QTest::newRow("polaire-2") << "polaire-2" << Q_UINT64_C(5787619900068255569);
        QTest::newRow("parametrique-1") << "parametrique-1" << Q_UINT64_C(4423602647518443075);
        QTest::newRow("polaire-9") << "polaire-9" << Q_UINT64_C(18062103041334338331);
    }
    void sameBytesEveryTime()
    {
        QFETCH(QString, name);
        QFETCH(quint64, hash);
        const Curve& curve = *FindByName(name.toStdString());
        const std::string wav = WavFile(SoundOf(SweepPixels(curve)));
        QCOMPARE(WavFile(SoundOf(SweepPixels(curve))), wav);
        QCOMPARE(Hash(wav), hash);
    }

    // A PCM WAV file: the RIFF header of 44 bytes, then the samples as they
    // are, little-endian.
    void wavFile()
    {
        std::vector<std::int16_t> samples(2 * kFrames, 0);
        samples[0] = 1;
        samples[1] = -2;
        samples[2] = 32767;
        samples.back() = -32768;
        const std::string wav = WavFile(samples);
        QCOMPARE(wav.size(), std::size_t(44 + 4 * kFrames));
        QCOMPARE(wav.substr(0, 4), std::string("RIFF"));
        QCOMPARE(Le(wav, 4, 4), std::uint32_t(36 + 4 * kFrames));
        QCOMPARE(wav.substr(8, 8), std::string("WAVEfmt "));
        QCOMPARE(Le(wav, 16, 4), 16u);    // the format's size
        QCOMPARE(Le(wav, 20, 2), 1u);     // PCM
        QCOMPARE(Le(wav, 22, 2), 2u);     // channels
        QCOMPARE(Le(wav, 24, 4), 48000u); // frames a second
        QCOMPARE(Le(wav, 28, 4), 192000u);
        QCOMPARE(Le(wav, 32, 2), 4u);  // bytes a frame
        QCOMPARE(Le(wav, 34, 2), 16u); // bits a sample
        QCOMPARE(wav.substr(36, 4), std::string("data"));
        QCOMPARE(Le(wav, 40, 4), std::uint32_t(4 * kFrames));
        QCOMPARE(wav.substr(44, 6), std::string("\x01\x00\xfe\xff\xff\x7f", 6));
        QCOMPARE(wav.substr(wav.size() - 2), std::string("\x00\x80", 2));
    }
};

QTEST_APPLESS_MAIN(TestSound)
#include "tst_sound.moc"
