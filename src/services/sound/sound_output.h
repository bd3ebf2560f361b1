// SPDX-License-Identifier: GPL-3.0-or-later
// The audio side of the sound cues. The program's own libraries never link the audio libraries: a
// small module built beside the game implements this and is loaded at run time, the first time
// sound is wanted, so that a game with sound off never reads them and none of it delays the first
// frame.
#pragma once

#include <QByteArray>

// Layout of plain PCM samples.
struct PcmFormat
{
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
};

class SoundOutput
{
public:
    virtual ~SoundOutput() = default;
    // Plays the samples from the first one, at once, cutting off whatever is playing.
    virtual void play(const QByteArray &samples, const PcmFormat &format) = 0;
};

// The module's one entry point, looked up by this name: a new output on the default audio device,
// or nullptr when there is none. The caller owns the output and deletes it before the application
// object goes.
using MakeSoundOutput = SoundOutput *(*)();
inline constexpr char MakeSoundOutputSymbol[] = "stakkoMakeSoundOutput";
