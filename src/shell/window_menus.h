// SPDX-License-Identifier: GPL-3.0-or-later
// Menu items as the window's menus make them, for the menu bar and for the rooms that fill their
// own submenus from their tables.
#pragma once

#include <QList>
#include <QString>

class QAction;
class QMenu;
class QObject;

// An item at the end of `menu`, named `name` (its name in the layout) with `caption`.
QAction *AddMenuItem(QMenu *menu, const char *name, const QString &caption);

// Makes the items checkable and one choice among them, in a group owned by `owner`.
void MakeRadioItems(QObject *owner, const QList<QAction *> &items);
