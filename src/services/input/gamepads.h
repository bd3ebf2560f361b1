// SPDX-License-Identifier: GPL-3.0-or-later
// Gamepad play: each pad's buttons pressed as the keys they stand for, into whichever of the
// game's windows is active, exactly as the player's keyboard would press them.
#pragma once

#include "services/input/gamepad_source.h"
#include "services/input/pad_key.h"
#include "services/input/keyboard_repeat.h"
#include "services/input/pad_state.h"

#include <QKeyCombination>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>

class PadDeviceWatch;
class QTimer;
class QWidget;

using PadKeyMap = std::function<std::optional<PadKey>(PadButton, PadContext)>;

// The pads of the game's window. Nothing of the game controller library is read until start()
// finds a device that may be a pad (or one comes): then the gamepad module is loaded, and from
// then on its thread follows the pads. A pressed button is a key press, from the window system's
// side (qt_handleKeyEvent) where QtGui has that entry, else sent to the focused widget: either
// way the menu shortcuts, the menu bar, the focused control and the dialogs' own keys all take it
// as they take the key. A button acts only while the game's
// window, or a dialog over it, is the active window; a held key repeats only while the game's
// window is. No timer runs but the repeat's, and that only while a key that repeats is held.
class Gamepads : public QObject
{
    Q_OBJECT

public:
    Gamepads(QWidget *window, PadKeyMap keyFor);
    ~Gamepads() override;

    // Looks for pads from now on. Call once the window's first frame is on screen.
    void start();
    // The pads there now.
    int padCount() const { return m_state.padCount(); }

    // Test hooks. setModule names the module file to load instead of the one beside the program
    // or installed with it; loadModule loads it now, whatever devices there are. The clock gives
    // the milliseconds the repeat is timed on (nullptr restores the steady clock);
    // deliverDueRepeats is what the repeat timer runs. The key observer hears every key the pads
    // press or let go of, after it was handled; the event observer every event of the module, once
    // it was handled.
    void setModule(const QString &fileName) { m_moduleFile = fileName; }
    // Whether the installed QtGui has the window system's key entry the pads press keys through
    // (qt_handleKeyEvent); without it, or with setWindowSystemEntry(false), they send their keys
    // through the application's event delivery instead.
    static bool windowSystemEntryPresent();
    void setWindowSystemEntry(bool use);
    bool usesWindowSystemEntry() const { return m_windowSystemEntry; }
    void loadModule();
    void setClock(std::function<qint64()> nowMs);
    void deliverDueRepeats();
    QTimer *repeatTimer() const { return m_repeatTimer; }
    using KeyObserver = std::function<void(QKeyCombination key, bool press, bool autoRepeat)>;
    void setKeyObserver(KeyObserver observer) { m_observer = std::move(observer); }
    using EventObserver = std::function<void(const PadEvent &event)>;
    void setEventObserver(EventObserver observer) { m_eventObserver = std::move(observer); }

signals:
    // A pad came or went.
    void padsChanged(int count);

private:
    void handle(const PadEvent &event);
    void press(int pad, PadButton button);
    void letGo(int pad, PadButton button);
    std::optional<PadContext> context() const;
    void deliver(QKeyCombination key, bool press, bool autoRepeat);
    void startRepeat(QKeyCombination key);
    void stopRepeat();
    qint64 now() const;

    QPointer<QWidget> m_window;
    PadKeyMap m_keyFor;
    QString m_moduleFile;
    bool m_windowSystemEntry = windowSystemEntryPresent();
    PadDeviceWatch *m_watch = nullptr;
    std::unique_ptr<GamepadSource> m_source;
    PadState m_state;
    // The key each held button was pressed as, and how many buttons hold each key.
    std::map<std::pair<int, PadButton>, QKeyCombination> m_pressedAs;
    std::map<int, int> m_holders; // by QKeyCombination::toCombined()
    // The key that repeats: the last one pressed that repeats, while it is held.
    std::optional<QKeyCombination> m_repeatKey;
    KeyboardRepeat m_repeat;
    qint64 m_nextRepeatAt = 0;
    QTimer *m_repeatTimer = nullptr;
    std::function<qint64()> m_clock;
    KeyObserver m_observer;
    EventObserver m_eventObserver;
};
