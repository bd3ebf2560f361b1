// SPDX-License-Identifier: GPL-3.0-or-later
// The three sound cues, synthesised: a landing thud, a bright chime for cleared rows and a little
// rising fanfare for a place in the high scores. Written as the game plays them: PCM WAV, mono,
// 22 050 samples per second, 8 bits unsigned.
#include "generator.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace Generator {

namespace {
constexpr int sampleRate = 22050;
constexpr double twoPi = 2 * std::numbers::pi;

using Signal = std::vector<double>;

Signal silence(double seconds)
{
    return Signal(std::size_t(std::lround(seconds * sampleRate)), 0.0);
}

double timeOf(std::size_t i)
{
    return double(i) / sampleRate;
}

// A deterministic noise source, the same on every build.
class Noise
{
public:
    double next()
    {
        state = state * 1664525u + 1013904223u;
        return double(state >> 8) / double(1u << 24) * 2 - 1;
    }

private:
    std::uint32_t state = 0x5eed1234u;
};

// A bell-like note: a sine with a quieter octave and an inharmonic partial that dies first.
void addBell(Signal &s, double start, double frequency, double level, double decay)
{
    for (std::size_t i = std::size_t(start * sampleRate); i < s.size(); ++i) {
        const double t = timeOf(i) - start;
        const double attack = std::min(1.0, t / 0.003);
        s[i] += level * attack
            * (std::exp(-t / decay) * std::sin(twoPi * frequency * t)
                + 0.25 * std::exp(-t / (decay * 0.5)) * std::sin(twoPi * 2 * frequency * t)
                + 0.3 * std::exp(-t / (decay * 0.25)) * std::sin(twoPi * 2.76 * frequency * t));
    }
}

// A brassy note: the first harmonics of a tone, softened, with a short swell and release.
void addHorn(
    Signal &s, double start, double length, double frequency, double level, double vibrato = 0)
{
    const double release = 0.04;
    double phase = 0;
    for (std::size_t i = std::size_t(start * sampleRate); i < s.size(); ++i) {
        const double t = timeOf(i) - start;
        if (t > length + release)
            break;
        const double swell = std::min(1.0, t / 0.015);
        const double fade = t < length ? 1.0 : 1 - (t - length) / release;
        // Vibrato sets in gently so that the start of the note stays clean.
        const double wobble = vibrato * std::min(1.0, t / 0.25) * std::sin(twoPi * 5.5 * t);
        phase += twoPi * frequency * (1 + wobble) / sampleRate;
        double tone = 0;
        for (int h = 1; h <= 6; ++h)
            if (frequency * h < sampleRate / 2.5)
                tone += std::sin(h * phase) / std::pow(h, 1.4);
        s[i] += level * swell * fade * tone;
    }
}

Signal landing()
{
    Signal s = silence(0.50);
    Noise noise;
    double phase = 0, knock = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = timeOf(i);
        // A low body whose pitch drops as it settles, under a short muffled knock.
        const double frequency = 55 + 95 * std::exp(-t / 0.04);
        phase += twoPi * frequency / sampleRate;
        const double body = std::min(1.0, t / 0.002) * std::exp(-t / 0.075) * std::sin(phase);
        knock += 0.18 * (noise.next() - knock);
        s[i] = body + 0.9 * std::exp(-t / 0.010) * knock
            + 0.25 * std::exp(-t / 0.03) * std::sin(twoPi * 330 * t);
    }
    return s;
}

Signal lineChime()
{
    Signal s = silence(0.99);
    // A glissando under a rising arpeggio of bells (E major, two octaves up).
    double phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = timeOf(i);
        if (t > 0.3)
            break;
        phase += twoPi * (500 * std::pow(4.0, t / 0.3)) / sampleRate;
        s[i] += 0.18 * std::sin(std::numbers::pi * t / 0.3) * std::sin(phase);
    }
    const double notes[] = {1318.5, 1661.2, 1975.5, 2637.0};
    for (int n = 0; n < 4; ++n)
        addBell(s, 0.06 * n, notes[n], n == 3 ? 0.55 : 0.4, n == 3 ? 0.28 : 0.16);
    return s;
}

Signal fanfare()
{
    Signal s = silence(1.40);
    // G4 C5 E5, then a held C6 over E5 and G5.
    addHorn(s, 0.00, 0.10, 392.0, 0.6);
    addHorn(s, 0.13, 0.10, 523.3, 0.6);
    addHorn(s, 0.26, 0.10, 659.3, 0.6);
    addHorn(s, 0.39, 0.82, 1046.5, 0.5, 0.006);
    addHorn(s, 0.39, 0.82, 659.3, 0.2);
    addHorn(s, 0.39, 0.82, 784.0, 0.2);
    // Let the chord die away before the end rather than stop.
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = timeOf(i);
        if (t > 0.9)
            s[i] *= std::exp(-(t - 0.9) / 0.15);
    }
    return s;
}

// Scales to a comfortable peak, with a few samples of fade at the end so it stops without a click.
std::vector<std::uint8_t> toPcm8(Signal s)
{
    const double peak = std::max(1e-9,
        std::abs(*std::max_element(
            s.begin(), s.end(), [](double a, double b) { return std::abs(a) < std::abs(b); })));
    const std::size_t fade = 64;
    std::vector<std::uint8_t> pcm(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        double v = s[i] * 0.8 / peak;
        if (i + fade > s.size())
            v *= double(s.size() - i) / fade;
        pcm[i] = std::uint8_t(std::clamp(std::lround(128 + 127 * v), 1L, 255L));
    }
    return pcm;
}

void putLe(QByteArray &out, std::uint32_t value, int bytes)
{
    for (int b = 0; b < bytes; ++b)
        out.append(char((value >> (8 * b)) & 0xFF));
}

bool writeWav(const std::vector<std::uint8_t> &pcm, const QString &fileName)
{
    const auto dataSize = std::uint32_t(pcm.size());
    const std::uint32_t padded = dataSize + (dataSize & 1); // chunks are word-aligned
    QByteArray wav;
    wav.append("RIFF");
    putLe(wav, 4 + 8 + 16 + 8 + padded, 4);
    wav.append("WAVEfmt ");
    putLe(wav, 16, 4);
    putLe(wav, 1, 2); // PCM
    putLe(wav, 1, 2); // mono
    putLe(wav, sampleRate, 4);
    putLe(wav, sampleRate, 4); // bytes per second
    putLe(wav, 1, 2); // bytes per sample frame
    putLe(wav, 8, 2); // bits per sample
    wav.append("data");
    putLe(wav, dataSize, 4);
    wav.append(reinterpret_cast<const char *>(pcm.data()), qsizetype(pcm.size()));
    if (padded != dataSize)
        wav.append(char(0x80));

    QFile file(fileName);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(wav) == wav.size();
}
} // namespace

bool makeSounds(const QDir &out)
{
    out.mkpath(QStringLiteral("sounds"));
    return writeWav(toPcm8(landing()), out.filePath(QStringLiteral("sounds/SND_DOWN.wav")))
        && writeWav(toPcm8(lineChime()), out.filePath(QStringLiteral("sounds/SND_LINE.wav")))
        && writeWav(toPcm8(fanfare()), out.filePath(QStringLiteral("sounds/SND_SCORE.wav")));
}

} // namespace Generator
