// SPDX-License-Identifier: GPL-3.0-or-later
// NextPiecePictures: the window's room for the pictures beside the well that show the next
// piece. It holds each kind's picture in every size (the window's PImage1 .. PImage7, b and x),
// the set of the size in use (FPreviewImages) and the kind last shown (FPreviewShown), and it is
// the only one that shows or hides them: at most one picture is on show, the kind last shown in
// the set in use, and whether it is on show is kept here, never read back from the pictures.
// A size's pictures are decoded when that size is first put in use; until then each stands in
// its place at its picture's size, empty.
#pragma once

#include "core/size_layouts.h"

#include <array>
#include <cstdint>

class QWidget;
class TImage;

using PictureSet = std::array<TImage *, Catalogue::KindsInPlay>;

class NextPiecePictures
{
public:
    // Each kind's picture in every size, on `parent`, hidden, named and placed by the table of
    // sizes; none decoded yet and no set in use.
    void build(QWidget *parent);

    // The pictures of a size.
    const PictureSet &set(SizeMode size) const { return m_sets[std::size_t(size)]; }
    // The set in use, empty before the first size is put in use.
    const PictureSet &inUse() const { return m_inUse; }
    // The kind (0 to 6) whose picture was shown last; it stays after a hide.
    const std::int32_t &kindShown() const { return m_kind; }
    bool onShow() const { return m_onShow; }

    // The picture of `kind` in place of the one on show; a value that names no kind shows none.
    void show(int kind);
    // The picture on show hidden; the kind last shown is kept.
    void hide();
    // The set of `size` in use, decoded the first time; the kind on show is shown again in it
    // when `keepShowing`, and none is otherwise.
    void useSize(SizeMode size, bool keepShowing);

private:
    void decode(SizeMode size);

    std::array<PictureSet, SizeLayouts.size()> m_sets {};
    std::array<bool, SizeLayouts.size()> m_decoded {};
    PictureSet m_inUse {};
    std::int32_t m_kind = 0;
    bool m_onShow = false;
};
