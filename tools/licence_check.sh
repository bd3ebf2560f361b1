#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Lists every source file of the project that does not name its licence in an SPDX line at its
# top (the first line, or the second after a #! line); fails when there is one. The project's
# files are those git tracks; outside a git work tree (an unpacked source package) they are the
# tree's files but those of build folders (any folder holding a CMakeCache.txt, as a packager's
# obj-<triplet>) and of debian/.
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
project_files() {
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git ls-files -z
        return
    fi
    local prune=(-path ./.git -o -path ./debian) cache
    while IFS= read -r -d '' cache; do
        prune+=(-o -path "$(dirname "$cache")")
    done < <(find . -name CMakeCache.txt -print0)
    find . \( "${prune[@]}" \) -prune -o -type f -print0 | sed -z 's|^\./||'
}
missing=0
while IFS= read -r -d '' file; do
    case "$file" in
    fuzz/corpus/*) continue ;;
    *.cpp | *.h | *.h.in | *.sh | *.py | CMakeLists.txt | */CMakeLists.txt | *.cmake | .ci/run) ;;
    *) continue ;;
    esac
    [ -f "$file" ] || continue
    head -n 2 "$file" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later' && continue
    echo "no licence line: $file"
    missing=1
done < <(project_files)
exit "$missing"
