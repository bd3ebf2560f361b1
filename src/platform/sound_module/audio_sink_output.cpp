// The sound module: one QAudioSink fed from the preloaded samples of a cue. Each cue gets a fresh
// stream from its first sample; stopping the sink ends the stream with whatever it still held, so
// a cut-off cue leaves nothing behind to be heard later. With no sound server there is no device
// and no output.
#include "sound_output.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <memory>

namespace {

// How far the stream is kept filled ahead of what is heard: short enough that a cue starts at
// once, long enough to ride over a busy moment of the game's thread, which feeds it.
constexpr qint64 BufferUs = 250'000;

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
        if (!m_sink || m_sink->format() != format)
            m_sink = std::make_unique<QAudioSink>(m_device, format);
        m_buffer.close();
        m_samples = samples;
        m_buffer.setBuffer(&m_samples);
        m_buffer.open(QIODevice::ReadOnly);
        // The sink keeps the buffer size its last stream was given, which the server may have
        // cut down: left alone it shrinks with every cue until nothing plays. Each cue asks for
        // the same again.
        m_sink->setBufferSize(format.bytesForDuration(BufferUs));
        m_sink->start(&m_buffer);
    }

private:
    QAudioDevice m_device;
    QByteArray m_samples;
    QBuffer m_buffer;
    std::unique_ptr<QAudioSink> m_sink;
};

} // namespace

extern "C" Q_DECL_EXPORT SoundOutput *stakkoMakeSoundOutput()
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return nullptr;
    return new AudioSinkOutput(device);
}
