// SPDX-License-Identifier: GPL-3.0-or-later
// Sound cues: the WAVs among the resources, read once into plain samples, on one channel whose
// "is playing" comes from the cue lengths on our own clock. The audio output comes from the sound
// module, loaded the first time sound is wanted. Every failure (no resource, no module, no audio
// device, no sound server) only means silence; the rule of the channel holds all the same.
#include "services/sound/sound.h"

#include "services/run_time_module.h"
#include "core/stakko_config.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QtEndian>
#include <array>
#include <chrono>
#include <cmath>

SoundChannel::SoundChannel(Clock nowMs) : m_now(std::move(nowMs)) { }

bool SoundChannel::request(qint64 lengthMs, unsigned flags)
{
    if ((flags & SND_NOSTOP) && isPlaying())
        return false;
    m_started = true;
    m_busyUntil = m_now() + lengthMs;
    return true;
}

bool SoundChannel::isPlaying() const
{
    return m_started && m_now() < m_busyUntil;
}

void SoundChannel::clear()
{
    m_started = false;
}

qint64 WavDurationMs(const QByteArray &wav)
{
    auto u16 = [&wav](qsizetype at) { return qFromLittleEndian<quint16>(wav.constData() + at); };
    auto u32 = [&wav](qsizetype at) { return qFromLittleEndian<quint32>(wav.constData() + at); };
    if (wav.size() < 12 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE")
        return -1;
    quint32 bytesPerSecond = 0;
    // Walk the chunks: "fmt " gives the rate, "data" the amount of sound.
    for (qsizetype at = 12; at + 8 <= wav.size();) {
        const QByteArray id = wav.mid(at, 4);
        const quint32 size = u32(at + 4);
        const qsizetype body = at + 8;
        if (id == "fmt ") {
            if (size < 16 || body + 16 > wav.size() || u16(body) != 1)
                return -1; // only plain PCM
            bytesPerSecond = u32(body + 8);
        } else if (id == "data") {
            if (bytesPerSecond == 0)
                return -1;
            const qint64 bytes = std::min<qint64>(size, wav.size() - body);
            return std::llround(bytes * 1000.0 / bytesPerSecond);
        }
        at = body + qsizetype(size) + (size & 1);
    }
    return -1;
}

namespace {

// Where the samples of a PCM WAV file lie and how they are laid out; empty samples if the data
// is not one.
struct WavSamples
{
    QByteArray samples;
    PcmFormat format;
};

WavSamples wavSamples(const QByteArray &wav)
{
    auto u16 = [&wav](qsizetype at) { return qFromLittleEndian<quint16>(wav.constData() + at); };
    auto u32 = [&wav](qsizetype at) { return qFromLittleEndian<quint32>(wav.constData() + at); };
    WavSamples result;
    if (WavDurationMs(wav) < 0)
        return result;
    for (qsizetype at = 12; at + 8 <= wav.size();) {
        const QByteArray id = wav.mid(at, 4);
        const quint32 size = u32(at + 4);
        const qsizetype body = at + 8;
        if (id == "fmt ") {
            result.format = {int(u32(body + 4)), int(u16(body + 2)), int(u16(body + 14))};
        } else if (id == "data") {
            result.samples = wav.mid(body, std::min<qint64>(size, wav.size() - body));
            break;
        }
        at = body + qsizetype(size) + (size & 1);
    }
    return result;
}

constexpr std::array<const char *, 3> cueNames = {"SND_DOWN", "SND_LINE", "SND_SCORE"};

qint64 steadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

struct Cue
{
    WavSamples wav;
    qint64 lengthMs = 0;
};

class Sounds;
Sounds &sounds();

class Sounds
{
public:
    Sounds() : m_channel([this] { return m_clock ? m_clock() : steadyMs(); }) { }

    void loadCues()
    {
        if (m_cuesLoaded)
            return;
        m_cuesLoaded = true;
        for (const char *name : cueNames) {
            const QString cue = QString::fromLatin1(name);
            QFile file(QStringLiteral(":/sounds/%1.wav").arg(cue));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QByteArray wav = file.readAll();
            const qint64 length = WavDurationMs(wav);
            if (length >= 0)
                m_cues.insert(cue, Cue {wavSamples(wav), length});
        }
    }

    // Loads the module and makes the output, once, and only with an application object (the
    // output is released before that object goes).
    void loadOutput()
    {
        if (m_outputTried || !QCoreApplication::instance())
            return;
        m_outputTried = true;
        const auto make = reinterpret_cast<MakeSoundOutput>(
            ResolveModuleEntry(QString::fromLatin1(StakkoConfig::SoundModuleFile),
                MakeSoundOutputSymbol, m_moduleFile));
        if (make)
            m_output.reset(make());
        releaseBeforeTheApplicationGoes();
    }

    void load()
    {
        loadCues();
        loadOutput();
    }

    bool play(const QString &name, unsigned flags)
    {
        loadCues();
        const auto it = m_cues.constFind(name);
        const bool started = it != m_cues.constEnd() && m_channel.request(it->lengthMs, flags);
        if (started) {
            loadOutput();
            if (m_output)
                m_output->play(it->wav.samples, it->wav.format);
        }
        if (m_observer)
            m_observer(name, started);
        return started;
    }

    void setObserver(std::function<void(const QString &, bool)> observer)
    {
        m_observer = std::move(observer);
    }

    void setClock(std::function<qint64()> clock)
    {
        m_clock = std::move(clock);
        m_channel.clear();
    }

    void setModule(const QString &fileName)
    {
        m_moduleFile = fileName;
        m_output.reset();
        m_outputTried = false;
    }

    void setOutput(std::unique_ptr<SoundOutput> output)
    {
        m_output = std::move(output);
        m_outputTried = true;
        releaseBeforeTheApplicationGoes();
    }

    void release() { m_output.reset(); }

private:
    void releaseBeforeTheApplicationGoes()
    {
        if (m_releaseRegistered || !QCoreApplication::instance())
            return;
        m_releaseRegistered = true;
        qAddPostRoutine([] { sounds().release(); });
    }

    bool m_cuesLoaded = false;
    bool m_outputTried = false;
    bool m_releaseRegistered = false;
    QString m_moduleFile;
    QHash<QString, Cue> m_cues;
    std::unique_ptr<SoundOutput> m_output;
    std::function<qint64()> m_clock;
    SoundChannel m_channel;
    std::function<void(const QString &, bool)> m_observer;
};

Sounds &sounds()
{
    static Sounds instance;
    return instance;
}

} // namespace

bool PlaySound(const char *name, unsigned flags)
{
    return sounds().play(QString::fromLatin1(name ? name : ""), flags);
}

void PreloadSounds()
{
    sounds().load();
}

void SetSoundObserver(std::function<void(const QString &cue, bool started)> observer)
{
    sounds().setObserver(std::move(observer));
}

void SetSoundClock(std::function<qint64()> nowMs)
{
    sounds().setClock(std::move(nowMs));
}

void SetSoundModule(const QString &fileName)
{
    sounds().setModule(fileName);
}

void SetSoundOutput(std::unique_ptr<SoundOutput> output)
{
    sounds().setOutput(std::move(output));
}
