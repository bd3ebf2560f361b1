// SPDX-License-Identifier: GPL-3.0-or-later
// Pads for the gamepad tests: SDL's virtual joysticks, made in the test process, which the gamepad
// module (loaded into the same process) finds as it finds a pad that is plugged in. Each is a plain
// joystick with a numbering of its own (a hat for the D-pad, as many pads have), which a mapping in
// the community database's format makes a game controller. And the main window with its pads.
#pragma once

#include "main_form_fixture.h"
#include "services/input/gamepad_source.h"
#include "services/input/gamepads.h"

#include <QList>
#include <QTest>
#include <SDL.h>
#include <map>

class VirtualPad
{
public:
    // Starts SDL's game controller subsystem for the test process (headless: no video) and adds
    // the test pad's mapping, keyed to its id without the name's checksum.
    static bool startSdl()
    {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_Init(SDL_INIT_GAMECONTROLLER) != 0)
            return false;
        return SDL_GameControllerAddMapping(
                   "ff000000341200007856000000007600,Stakko Test Pad,a:b1,b:b2,x:b0,y:b3,"
                   "back:b8,start:b9,guide:b10,leftshoulder:b4,rightshoulder:b5,dpup:h0.1,"
                   "dpright:h0.2,dpdown:h0.4,dpleft:h0.8,leftx:a0,lefty:a1,")
            >= 0;
    }

    VirtualPad()
    {
        SDL_VirtualJoystickDesc pad {};
        pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        pad.type = SDL_JOYSTICK_TYPE_UNKNOWN;
        pad.naxes = 2;
        pad.nbuttons = 11;
        pad.nhats = 1;
        pad.vendor_id = 0x1234;
        pad.product_id = 0x5678;
        pad.name = "Stakko Test Pad";
        const int index = SDL_JoystickAttachVirtualEx(&pad);
        m_joystick = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
        wake();
    }

    ~VirtualPad() { unplug(); }
    VirtualPad(const VirtualPad &) = delete;
    VirtualPad &operator=(const VirtualPad &) = delete;

    bool plugged() const { return m_joystick; }

    void press(PadButton button) { set(button, true); }
    void release(PadButton button) { set(button, false); }
    // The left stick's place across, -32768 (left) to 32767 (right).
    void stick(int x)
    {
        SDL_JoystickSetVirtualAxis(m_joystick, 0, Sint16(x));
        wake();
    }

    void unplug()
    {
        if (!m_joystick)
            return;
        const SDL_JoystickID id = SDL_JoystickInstanceID(m_joystick);
        for (int index = 0; index < SDL_NumJoysticks(); ++index)
            if (SDL_JoystickGetDeviceInstanceID(index) == id)
                SDL_JoystickDetachVirtual(index);
        SDL_JoystickClose(m_joystick);
        m_joystick = nullptr;
        wake();
    }

private:
    void set(PadButton button, bool down)
    {
        static const std::map<PadButton, int> buttons {{PadButton::X, 0}, {PadButton::A, 1},
            {PadButton::B, 2}, {PadButton::Y, 3}, {PadButton::LeftShoulder, 4},
            {PadButton::RightShoulder, 5}, {PadButton::Back, 8}, {PadButton::Start, 9},
            {PadButton::Guide, 10}};
        static const std::map<PadButton, int> hat {{PadButton::DPadUp, SDL_HAT_UP},
            {PadButton::DPadRight, SDL_HAT_RIGHT}, {PadButton::DPadDown, SDL_HAT_DOWN},
            {PadButton::DPadLeft, SDL_HAT_LEFT}};
        if (const auto it = buttons.find(button); it != buttons.end()) {
            SDL_JoystickSetVirtualButton(m_joystick, it->second, down);
        } else if (const auto direction = hat.find(button); direction != hat.end()) {
            m_hat = down ? m_hat | direction->second : m_hat & ~direction->second;
            SDL_JoystickSetVirtualHat(m_joystick, 0, Uint8(m_hat));
        } else {
            stick(button == PadButton::StickLeft ? (down ? -20000 : 0) : (down ? 20000 : 0));
            return;
        }
        wake();
    }

    // A virtual pad has no device file: an event in SDL's queue wakes the module's thread, which
    // then reads the pad's new state.
    static void wake()
    {
        SDL_Event event {};
        event.type = SDL_USEREVENT;
        SDL_PushEvent(&event);
    }

    SDL_Joystick *m_joystick = nullptr;
    int m_hat = SDL_HAT_CENTERED;
};

// The main window, active, with its pads read through the gamepad module built beside the tests.
// It records the keys the pads pressed and the events it handled.
class PadGame : public MainFormFixture
{
public:
    struct Key
    {
        QKeyCombination key;
        bool press;
        bool autoRepeat;
    };

    PadGame()
    {
        pads().setModule(QStringLiteral(STAKKO_GAMEPAD_MODULE));
        pads().setKeyObserver([this](QKeyCombination key, bool press, bool autoRepeat) {
            keys.append({key, press, autoRepeat});
        });
        pads().setEventObserver([this](const PadEvent &event) { events.append(event); });
    }

    Gamepads &pads() { return form->gamepads(); }

    // Shows the window active and loads the module; true once it has found `count` pads.
    bool ready(int count)
    {
        if (!showActive())
            return false;
        pads().loadModule();
        return QTest::qWaitFor([&] { return pads().padCount() == count; }, 5000);
    }

    // Presses the button (or holds the stick out) and waits until the window has handled it.
    bool hold(VirtualPad &pad, PadButton button)
    {
        const qsizetype from = events.size();
        pad.press(button);
        return handledFrom(from, button, true);
    }

    // Lets go of the button and waits until the window has handled it.
    bool letGo(VirtualPad &pad, PadButton button)
    {
        const qsizetype from = events.size();
        pad.release(button);
        return handledFrom(from, button, false);
    }

    bool click(VirtualPad &pad, PadButton button)
    {
        return hold(pad, button) && letGo(pad, button);
    }

    // Waits until the window has handled a pad's coming or going since `from`, an index into
    // events.
    bool handledFrom(qsizetype from, PadEvent::Kind kind)
    {
        return QTest::qWaitFor(
            [&] {
                for (qsizetype i = from; i < events.size(); ++i)
                    if (events[i].kind == kind)
                        return true;
                return false;
            },
            5000);
    }

    // The keys the pads pressed (not their releases), in order.
    QList<QKeyCombination> pressed() const
    {
        QList<QKeyCombination> list;
        for (const Key &key : keys)
            if (key.press)
                list << key.key;
        return list;
    }

    QList<Key> keys;
    QList<PadEvent> events;

private:
    bool handledFrom(qsizetype from, PadButton button, bool down)
    {
        const bool stick = button == PadButton::StickLeft || button == PadButton::StickRight;
        return QTest::qWaitFor(
            [&] {
                for (qsizetype i = from; i < events.size(); ++i) {
                    const PadEvent &event = events[i];
                    if (stick ? event.kind == PadEvent::StickX && (event.value != 0) == down
                              : event.kind == (down ? PadEvent::ButtonDown : PadEvent::ButtonUp)
                                && event.button == button)
                        return true;
                }
                return false;
            },
            5000);
    }
};
