#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Lists every source file of the tree that does not name its licence in an SPDX line at its top
# (the first line, or the second after a #! line); fails when there is one.
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
missing=0
while IFS= read -r -d '' file; do
    head -n 2 "$file" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later' && continue
    echo "no licence line: $file"
    missing=1
done < <(find . \( -path './build*' -o -path './.git' -o -path './fuzz/corpus' \) -prune -o -type f \
    \( -name '*.cpp' -o -name '*.h' -o -name '*.h.in' -o -name '*.sh' -o -name '*.py' \
    -o -name 'CMakeLists.txt' -o -name '*.cmake' -o -path './.ci/run' \) -print0)
exit "$missing"
