// SPDX-License-Identifier: GPL-3.0-or-later
// The game's title: the caption of its main window and name dialog, the application title that
// captions its message and error boxes, and with the version text (StakkoConfig::VersionText)
// the first line of the About box and of `stakko --version`.
#pragma once

inline constexpr char GameTitle[] = "Stakko";
