// Sound cues: one QSoundEffect per cue, loaded from the WAVs among the resources, on one channel
// whose "is playing" comes from the cue lengths on our own clock. Every failure (no resource, no
// audio device, no sound server) only means silence; the rule of the channel holds all the same.
#include "sound.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>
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

constexpr std::array<const char *, 3> cueNames = {"SND_DOWN", "SND_LINE", "SND_SCORE"};

qint64 steadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

struct Cue
{
    QPointer<QSoundEffect> effect;
    qint64 lengthMs = 0;
};

class Sounds
{
public:
    Sounds() : m_channel([this] { return m_clock ? m_clock() : steadyMs(); }) { }

    void load()
    {
        QCoreApplication *app = QCoreApplication::instance();
        if (m_loaded && m_loadedFor == app)
            return;
        m_loaded = true;
        m_loadedFor = app;
        m_cues.clear();
        m_current.clear();
        m_channel.clear();
        if (!app)
            return;
        // With no output device an effect warns at every cue and still plays nothing: keep the
        // lengths for the channel's rule and make no effects. (Asking for the devices warns once
        // when there is no sound server.)
        const bool audible = !QMediaDevices::audioOutputs().isEmpty();
        for (const char *name : cueNames) {
            const QString cue = QString::fromLatin1(name);
            QFile file(QStringLiteral(":/sounds/%1.wav").arg(cue));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const qint64 length = WavDurationMs(file.readAll());
            if (length < 0)
                continue;
            Cue entry {nullptr, length};
            if (audible) {
                // Parented to the application, so the effects go before the audio backend does.
                entry.effect = new QSoundEffect(app);
                entry.effect->setSource(QUrl(QStringLiteral("qrc:/sounds/%1.wav").arg(cue)));
            }
            m_cues.insert(cue, entry);
        }
    }

    bool play(const QString &name, unsigned flags)
    {
        load();
        const auto it = m_cues.constFind(name);
        const bool started = it != m_cues.constEnd() && m_channel.request(it->lengthMs, flags);
        if (started) {
            if (m_current)
                m_current->stop();
            m_current = it->effect;
            if (m_current) {
                m_current->stop(); // the same cue again starts from its beginning
                m_current->play();
            }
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

private:
    bool m_loaded = false;
    QPointer<QCoreApplication> m_loadedFor;
    QHash<QString, Cue> m_cues;
    QPointer<QSoundEffect> m_current;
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
