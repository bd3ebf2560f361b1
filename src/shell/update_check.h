// SPDX-License-Identifier: GPL-3.0-or-later
// What Help > Check for Updates does in this build. The game's own build asks the maker's site;
// a distribution's build (STAKKO_UPDATE_CHECK OFF), whose package manager keeps the game up to
// date, asks nothing and says so.
#pragma once

class QWidget;

// Whether the check asks the maker's site: the build's choice unless a test made another.
bool UpdateCheckAsksSite();
// Lets a test try the other build's way.
void SetUpdateCheckAsksSite(bool asks);

// The box of a build that asks no site: it says the system's package manager keeps the game up
// to date. Caption the application title, an information icon, OK; application-modal.
void ShowKeptUpToDateBySystem(QWidget *parent);
