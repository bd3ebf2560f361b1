// Sound cues on one channel, in the manner of the classic PlaySound call: a cue cuts off the one
// playing unless it asks not to. Without an audio device nothing plays and nothing fails.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <functional>

enum SoundFlags : unsigned {
    SND_SYNC = 0x0000,
    SND_ASYNC = 0x0001,
    SND_NODEFAULT = 0x0002,
    SND_NOSTOP = 0x0010,
    SND_RESOURCE = 0x00040004,
};

// Plays the game's cue of that name ("SND_DOWN", "SND_LINE", "SND_SCORE"). With SND_NOSTOP it
// plays only if no cue is playing. Returns whether the cue was started. Every cue plays
// asynchronously; an unknown name plays nothing and leaves the playing cue alone.
bool PlaySound(const char *name, unsigned flags);

// Loads every cue ahead of its first use, so that the first one starts without delay. The main
// window calls it at start-up; PlaySound loads them itself if nobody did. Needs the application
// object.
void PreloadSounds();

// Test hooks. The observer hears every PlaySound request: the cue's name and whether it started
// (nullptr removes it). The clock gives the milliseconds PlaySound measures cue lengths on
// (nullptr restores the steady clock); setting it also ends whatever the channel thought was
// playing.
void SetSoundObserver(std::function<void(const QString &cue, bool started)> observer);
void SetSoundClock(std::function<qint64()> nowMs);

// Length in milliseconds of the sound in a PCM WAV file (rounded to the nearest), or -1 if the
// data is not one.
qint64 WavDurationMs(const QByteArray &wav);

// The single channel's rule, apart from any audio: whether a cue starts now, and how long the
// channel then counts as busy. "Playing" is kept on this clock, by the cue's own length, because
// an audio backend with no device never reports the end of a sound.
class SoundChannel
{
public:
    using Clock = std::function<qint64()>;

    explicit SoundChannel(Clock nowMs);

    // A cue of lengthMs asks to start. Without SND_NOSTOP it always starts, cutting off the
    // playing one; with it, it starts only when nothing is playing. A started cue keeps the
    // channel busy for lengthMs from now.
    bool request(qint64 lengthMs, unsigned flags);
    bool isPlaying() const;
    // Forgets the playing cue (it was stopped).
    void clear();

private:
    Clock m_now;
    bool m_started = false;
    qint64 m_busyUntil = 0;
};
