// SPDX-License-Identifier: GPL-3.0-or-later
// The gamepad's table: each button stands for a key of the game, which the key map then takes to
// its action; in dialogs A is Enter and B is Escape; only moves repeat; other buttons do nothing.
#include "game/key_map.h"
#include "game/pad_keys.h"
#include "services/input/virtual_keys.h"
#include "test_registry.h"

#include <QTest>

class PadKeysTest : public QObject
{
    Q_OBJECT

private slots:
    // In the game the buttons act as the keys of the same action: moves, turns and the drop
    // through the key map, pause and new game as the menu's shortcut keys.
    void buttonInTheGame_data()
    {
        QTest::addColumn<PadButton>("button");
        QTest::addColumn<KeyAction>("action");
        QTest::addColumn<int>("shortcut"); // the menu's key, for the buttons that have no action
        QTest::addColumn<bool>("repeats");
        QTest::newRow("D-pad left") << PadButton::DPadLeft << KeyAction::MoveLeft << 0 << true;
        QTest::newRow("stick left") << PadButton::StickLeft << KeyAction::MoveLeft << 0 << true;
        QTest::newRow("D-pad right") << PadButton::DPadRight << KeyAction::MoveRight << 0 << true;
        QTest::newRow("stick right") << PadButton::StickRight << KeyAction::MoveRight << 0 << true;
        QTest::newRow("D-pad down") << PadButton::DPadDown << KeyAction::Drop << 0 << false;
        QTest::newRow("A") << PadButton::A << KeyAction::Drop << 0 << false;
        QTest::newRow("B") << PadButton::B << KeyAction::RotateLeft << 0 << false;
        QTest::newRow("X") << PadButton::X << KeyAction::RotateRight << 0 << false;
        QTest::newRow("Start: pause")
            << PadButton::Start << KeyAction::None << int(Qt::Key_F3) << false;
        QTest::newRow("Back: new game")
            << PadButton::Back << KeyAction::None << int(Qt::Key_F2) << false;
    }
    void buttonInTheGame()
    {
        QFETCH(PadButton, button);
        QFETCH(KeyAction, action);
        QFETCH(int, shortcut);
        QFETCH(bool, repeats);
        const std::optional<PadKey> key = PadKeyFor(button, PadContext::Game);
        QVERIFY(key);
        QCOMPARE(
            KeyActionFor(VirtualKeyFromQt(key->key.key(), key->key.keyboardModifiers())), action);
        if (shortcut)
            QCOMPARE(key->key, QKeyCombination(Qt::Key(shortcut)));
        QCOMPARE(key->repeats, repeats);
    }

    // In a dialog or message box A is Enter and B is Escape, and nothing else acts.
    void buttonInADialog()
    {
        for (const PadBinding &binding : PadBindings) {
            const std::optional<PadKey> key = PadKeyFor(binding.button, PadContext::Dialog);
            if (binding.button == PadButton::A)
                QCOMPARE(key->key, QKeyCombination(Qt::Key_Return));
            else if (binding.button == PadButton::B)
                QCOMPARE(key->key, QKeyCombination(Qt::Key_Escape));
            else
                QVERIFY(!key);
            if (key)
                QVERIFY(!key->repeats);
        }
    }

    // The buttons out of the table do nothing anywhere.
    void otherButtons()
    {
        for (PadButton button :
            {PadButton::Y, PadButton::Guide, PadButton::LeftStick, PadButton::RightStick,
                PadButton::LeftShoulder, PadButton::RightShoulder, PadButton::DPadUp}) {
            QVERIFY(!PadKeyFor(button, PadContext::Game));
            QVERIFY(!PadKeyFor(button, PadContext::Dialog));
        }
    }
};

STAKKO_TEST(PadKeysTest)
#include "tst_pad_keys.moc"
