// SPDX-License-Identifier: GPL-3.0-or-later
// Sound cues on one channel, in the manner of the classic PlaySound call: a cue cuts off the one
// playing unless it asks not to. Without an audio device nothing plays and nothing fails.
#pragma once

#include "services/sound/sound_output.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

enum SoundFlags : unsigned {
    SND_ASYNC = 0x0001,
    SND_NODEFAULT = 0x0002,
    SND_NOSTOP = 0x0010,
    SND_RESOURCE = 0x00040004,
};

// Plays the game's cue of that name ("SND_DOWN", "SND_LINE", "SND_SCORE"). With SND_NOSTOP it
// plays only if no cue is playing. Returns whether the cue was started. Every cue plays
// asynchronously, from its first sample; an unknown name plays nothing and leaves the playing cue
// alone.
bool PlaySound(const char *name, unsigned flags);

// Makes the sound system ready: reads every cue and loads the audio module, so that the first cue
// starts without delay. Call it once the window's first frame is on screen and when sound is
// switched on; PlaySound does it itself if nobody did. Without the module, an audio device or a
// sound server, cues play nothing and the channel's rule holds all the same. Needs the
// application object.
void PreloadSounds();

// Test hooks. The observer hears every PlaySound request: the cue's name and whether it started
// (nullptr removes it). The clock gives the milliseconds PlaySound measures cue lengths on
// (nullptr restores the steady clock); setting it also ends whatever the channel thought was
// playing. SetSoundModule names the audio module to load instead of the one beside the program
// or installed with it, and forgets the output loaded so far; SetSoundOutput puts an output of
// the caller's in its place (nullptr: none).
void SetSoundObserver(std::function<void(const QString &cue, bool started)> observer);
void SetSoundClock(std::function<qint64()> nowMs);
void SetSoundModule(const QString &fileName);
void SetSoundOutput(std::unique_ptr<SoundOutput> output);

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
