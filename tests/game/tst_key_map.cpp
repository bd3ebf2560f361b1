// SPDX-License-Identifier: GPL-3.0-or-later
// What each key does to the falling piece, from the Qt key event to the action, so that the
// keypad acts alike in both Num Lock states.
#include "game/key_map.h"
#include "services/input/virtual_keys.h"
#include "test_registry.h"

#include <QTest>

// Each case takes a Qt key and its modifiers through VirtualKeyFromQt to a virtual key code, then
// through KeyActionFor to an action; only the end action is checked, so either step may change as
// long as the pair still agrees.
class KeyMapTest : public QObject
{
    Q_OBJECT

private slots:
    // The keypad rows come in pairs: with Num Lock on a keypad key arrives as a digit with the
    // keypad modifier, with it off as a navigation key (Left, Up, Clear, PageDown and so on) with
    // the same modifier, and both forms of one key must give one action, e.g. Key_5 and Key_Clear
    // both give RotateRight.
    void actionOfKey_data()
    {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<KeyAction>("action");

        const Qt::KeyboardModifiers none = Qt::NoModifier;
        const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
        const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
        const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
        const Qt::KeyboardModifiers alt = Qt::AltModifier;
        struct Row
        {
            const char *name;
            int key;
            Qt::KeyboardModifiers modifiers;
            KeyAction action;
        };
        // The digit-row cases differ from the Num Lock on keypad cases only in lacking the keypad
        // modifier, so that modifier alone decides whether 4, 5 or 2 acts. Extra Shift, Ctrl or
        // Alt leaves an action unchanged, as in Ctrl+keypad 5.
        const Row rows[] = {
            {"Left", Qt::Key_Left, none, KeyAction::MoveLeft},
            {"Right", Qt::Key_Right, none, KeyAction::MoveRight},
            {"Up", Qt::Key_Up, none, KeyAction::RotateLeft},
            {"Down", Qt::Key_Down, none, KeyAction::Drop},
            {"Space", Qt::Key_Space, none, KeyAction::Drop},
            {"Shift+Left", Qt::Key_Left, shift, KeyAction::MoveLeft},
            {"Ctrl+Space", Qt::Key_Space, ctrl, KeyAction::Drop},
            {"Alt+Up", Qt::Key_Up, alt, KeyAction::RotateLeft},

            {"num lock on: keypad 4", Qt::Key_4, keypad, KeyAction::MoveLeft},
            {"num lock on: keypad 6", Qt::Key_6, keypad, KeyAction::MoveRight},
            {"num lock on: keypad 8", Qt::Key_8, keypad, KeyAction::RotateLeft},
            {"num lock on: keypad 5", Qt::Key_5, keypad, KeyAction::RotateRight},
            {"num lock on: keypad 2", Qt::Key_2, keypad, KeyAction::Drop},
            {"num lock on: Ctrl+keypad 5", Qt::Key_5, keypad | ctrl, KeyAction::RotateRight},
            {"num lock on: Shift+keypad 5", Qt::Key_Clear, keypad | shift, KeyAction::RotateRight},
            {"num lock on: keypad 3", Qt::Key_3, keypad, KeyAction::None},
            {"num lock on: keypad 7", Qt::Key_7, keypad, KeyAction::None},
            {"num lock on: keypad 9", Qt::Key_9, keypad, KeyAction::None},
            {"num lock on: keypad 0", Qt::Key_0, keypad, KeyAction::None},

            {"num lock off: keypad 4", Qt::Key_Left, keypad, KeyAction::MoveLeft},
            {"num lock off: keypad 6", Qt::Key_Right, keypad, KeyAction::MoveRight},
            {"num lock off: keypad 8", Qt::Key_Up, keypad, KeyAction::RotateLeft},
            {"num lock off: keypad 5", Qt::Key_Clear, keypad, KeyAction::RotateRight},
            {"num lock off: keypad 2", Qt::Key_Down, keypad, KeyAction::Drop},
            {"num lock off: Alt+keypad 2", Qt::Key_Down, keypad | alt, KeyAction::Drop},
            {"num lock off: keypad 3", Qt::Key_PageDown, keypad, KeyAction::None},
            {"num lock off: keypad 7", Qt::Key_Home, keypad, KeyAction::None},
            {"num lock off: keypad 9", Qt::Key_PageUp, keypad, KeyAction::None},

            // The digit row is not the keypad.
            {"digit row 4", Qt::Key_4, none, KeyAction::None},
            {"digit row 5", Qt::Key_5, none, KeyAction::None},
            {"digit row 2", Qt::Key_2, none, KeyAction::None},
            {"Return", Qt::Key_Return, none, KeyAction::None},
            {"Escape", Qt::Key_Escape, none, KeyAction::None},
            {"F3", Qt::Key_F3, none, KeyAction::None},
            {"A", Qt::Key_A, none, KeyAction::None},
            {"unknown key", Qt::Key_unknown, none, KeyAction::None},
        };
        for (const Row &row : rows)
            QTest::newRow(row.name) << row.key << row.modifiers << row.action;
    }
    void actionOfKey()
    {
        QFETCH(int, qtKey);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(KeyAction, action);
        // The comparison runs on the action alone, so a key that maps to an unused code and one
        // that maps to no code both pass as None.
        QCOMPARE(KeyActionFor(VirtualKeyFromQt(qtKey, modifiers)), action);
    }

    // Code 0 (a key without a code) does nothing.
    void keyWithoutCode() { QCOMPARE(KeyActionFor(0), KeyAction::None); }
};

STAKKO_TEST(KeyMapTest)
#include "tst_key_map.moc"
