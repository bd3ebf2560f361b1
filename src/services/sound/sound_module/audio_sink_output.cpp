// SPDX-License-Identifier: GPL-3.0-or-later
// The sound module: one QAudioSink that hands each cue whole to the sound server at once, on a
// fresh stream from its first sample. Nothing of a cue then waits on the game's thread, so a busy
// moment of the game, or a sound device that runs far ahead of what is heard, can never leave a
// gap in it or cut it short. Stopping the sink ends the stream with whatever it still held, so a
// cut-off cue leaves nothing behind to be heard later; once a cue has played out, the stream is
// closed, and nothing runs until the next cue. With no sound server there is no device and no
// output.
#include "services/sound/sound_output.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QGuiApplication>
#include <QIODevice>
#include <QMediaDevices>
#include <memory>
#include <vector>

namespace {

// The stream's target length. The whole cue is written at once whatever this is; it only sets
// how much the server waits for before it starts (a little less than this) and how far ahead of
// what is heard it lets the device run while a cue plays. Shorter than any cue, or a cue would
// never start.
constexpr qint64 BufferUs = 40'000;

QAudioFormat audioFormat(const PcmFormat &pcm)
{
    QAudioFormat format;
    format.setSampleRate(pcm.sampleRate);
    format.setChannelCount(pcm.channels);
    format.setSampleFormat(pcm.bitsPerSample == 8 ? QAudioFormat::UInt8
            : pcm.bitsPerSample == 16             ? QAudioFormat::Int16
                                                  : QAudioFormat::Unknown);
    return format;
}

// The properties the desktop's mixer shows for the game's sound: its name, its icon (the
// desktop entry's, when the program names one) and that the sound is a game's. Qt names its
// connections to the sound server after itself and has no way to say more; the sound client
// library reads these variables when it connects, so they are set only around the calls in
// which Qt connects (finding the device, and making the first sink), never for long: programs
// the game starts, such as the browser, must not inherit them. A value the player set in the
// environment is left as it is.
class MixerIdentity
{
public:
    MixerIdentity()
    {
        set("application.name", QCoreApplication::applicationName());
        set("application.icon_name", QGuiApplication::desktopFileName());
        set("application.id", QGuiApplication::desktopFileName());
        set("media.role", QStringLiteral("game"));
    }

    ~MixerIdentity()
    {
        for (const QByteArray &name : m_set)
            qunsetenv(name.constData());
    }

    MixerIdentity(const MixerIdentity &) = delete;
    MixerIdentity &operator=(const MixerIdentity &) = delete;

private:
    void set(const char *key, const QString &value)
    {
        const QByteArray plain = QByteArray("PULSE_PROP_") + key;
        const QByteArray override = QByteArray("PULSE_PROP_OVERRIDE_") + key;
        if (value.isEmpty() || qEnvironmentVariableIsSet(plain.constData())
            || qEnvironmentVariableIsSet(override.constData()))
            return;
        qputenv(override.constData(), value.toUtf8());
        m_set.push_back(override);
    }

    std::vector<QByteArray> m_set;
};

class AudioSinkOutput : public SoundOutput
{
public:
    explicit AudioSinkOutput(const QAudioDevice &device) : m_device(device) { }

    ~AudioSinkOutput() override
    {
        if (m_sink)
            m_sink->stop();
    }

    void play(const QByteArray &samples, const PcmFormat &pcm) override
    {
        const QAudioFormat format = audioFormat(pcm);
        if (!format.isValid() || samples.isEmpty())
            return;
        if (m_sink)
            m_sink->stop();
        if (!m_sink || m_sink->format() != format) {
            m_sink = std::make_unique<QAudioSink>(m_device, format);
            // Once the server has played the whole cue it reports the stream drained: close it
            // then, which also stops the sink's own timer. The report crosses threads, so it may
            // arrive after the next cue has started; only a sink that went idle after its cue
            // was written is stopped (starting one makes it idle too, before the cue is there).
            QObject::connect(
                m_sink.get(), &QAudioSink::stateChanged, m_sink.get(), [this](QAudio::State state) {
                    if (state == QAudio::IdleState && m_written
                        && m_sink->state() == QAudio::IdleState)
                        m_sink->stop();
                });
        }
        // The sink keeps the buffer size its last stream was given, which the server may have
        // cut down; each cue asks for the same again.
        m_sink->setBufferSize(format.bytesForDuration(BufferUs));
        m_written = false;
        QIODevice *stream = nullptr;
        if (m_firstStart) {
            const MixerIdentity identity; // Qt connects for its sinks at their first start
            stream = m_sink->start();
            m_firstStart = false;
        } else {
            stream = m_sink->start();
        }
        if (stream) {
            stream->write(samples);
            m_written = true;
        }
    }

private:
    QAudioDevice m_device;
    std::unique_ptr<QAudioSink> m_sink;
    bool m_written = false;
    bool m_firstStart = true;
};

} // namespace

extern "C" Q_DECL_EXPORT SoundOutput *stakkoMakeSoundOutput()
{
    QAudioDevice device;
    {
        const MixerIdentity identity; // Qt connects to look for the device
        device = QMediaDevices::defaultAudioOutput();
    }
    if (device.isNull())
        return nullptr;
    return new AudioSinkOutput(device);
}
