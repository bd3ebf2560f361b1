#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the game's translation files (translations/*.ts):
#  - they are up to date: lupdate, run over the sources with the build's project and options as
#    the target update_translations runs it, changes none of them and has nothing to warn of;
#  - none has an unfinished, vanished or obsolete entry;
#  - every translation keeps its English text's place markers (%1, %2, ...), has an access key
#    exactly when the English text has one, and its file names the language of its name.
# A language none of whose texts is translated yet is reported, and the check then ends as
# skipped (status 77) rather than passed; any other fault fails it (status 1).
#
# translations_check.sh <lupdate> <GenerateLUpdateProject.cmake> <lupdate project .cmake>
#     [<lupdate option>...] -- <.ts file>...
set -euo pipefail

lupdate=$1 generate=$2 project=$3
shift 3
options=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do options+=("$1"); shift; done
[ $# -gt 0 ] && shift
ts_files=("$@")
[ ${#ts_files[@]} -gt 0 ] || { echo "FAIL: no .ts files given"; exit 1; }
[ -f "$project" ] || { echo "FAIL: no lupdate project $project (configure the build first)"; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
copies=()
for ts in "${ts_files[@]}"; do
    cp "$ts" "$scratch/"
    copies+=("$scratch/$(basename "$ts")")
done

status=0
# The build's project, writing into the copies.
{
    printf 'include("%s")\n' "$project"
    printf 'set(lupdate_translations "%s")\n' "$(IFS=';'; echo "${copies[*]}")"
} >"$scratch/project.cmake"
cmake -DIN_FILE="$scratch/project.cmake" -DOUT_FILE="$scratch/project.json" -P "$generate"
if ! "$lupdate" -project "$scratch/project.json" "${options[@]}" >"$scratch/lupdate.log" 2>&1; then
    echo "FAIL: lupdate failed:"
    cat "$scratch/lupdate.log"
    exit 1
fi
# lupdate says which file it updates and how many texts it found; anything else is a warning
# about the sources (a tr() it cannot place, a text it cannot read).
if grep -Ev "^(Updating '.*'\.\.\.|    Found [0-9]+ source text\(s\) \(.*\))$" \
    "$scratch/lupdate.log"; then
    echo "FAIL: lupdate warns about the sources (above)"
    status=1
fi
for i in "${!ts_files[@]}"; do
    if ! cmp -s "${ts_files[$i]}" "${copies[$i]}"; then
        echo "FAIL: ${ts_files[$i]} is not up to date with the sources;" \
            "run: cmake --build build --target update_translations"
        diff -u "${ts_files[$i]}" "${copies[$i]}" | head -n 40 || true
        status=1
    fi
done

python3 - "${ts_files[@]}" <<'PYTHON' || status=$?
import os
import re
import sys
import xml.etree.ElementTree as ET

failed = False
untranslated = []
marker = re.compile(r'%[0-9]+')

def access_keys(text):
    return len(re.findall(r'&[^&\s]', text.replace('&&', '')))

for path in sys.argv[1:]:
    name = os.path.basename(path)
    problems = []
    root = ET.parse(path).getroot()
    language = re.fullmatch(r'stakko_(.+)\.ts', name)
    if not language or root.get('language') != language.group(1):
        problems.append('the file says its language is %r' % root.get('language'))
    total = finished = 0
    for context in root.iter('context'):
        context_name = context.findtext('name')
        for message in context.iter('message'):
            total += 1
            source = message.findtext('source') or ''
            translation = message.find('translation')
            kind = translation.get('type') if translation is not None else 'missing'
            text = translation.text or '' if translation is not None else ''
            where = '%s "%s"' % (context_name, source)
            if kind in ('vanished', 'obsolete'):
                problems.append('%s is %s' % (where, kind))
                continue
            if kind == 'unfinished' or kind == 'missing' or not text:
                problems.append('%s is not translated' % where)
                continue
            finished += 1
            if sorted(marker.findall(source)) != sorted(marker.findall(text)):
                problems.append('%s: "%s" does not keep its place markers' % (where, text))
            if access_keys(source) != access_keys(text):
                problems.append('%s: "%s" has %d access keys, the English text %d'
                                % (where, text, access_keys(text), access_keys(source)))
    if finished == 0 and total > 0 and all('is not translated' in p for p in problems):
        untranslated.append(name)
        continue
    for problem in problems:
        print('FAIL: %s: %s' % (name, problem))
        failed = True
    print('%s: %d of %d texts translated' % (name, finished, total))

for name in untranslated:
    print('%s: not translated yet' % name)
sys.exit(1 if failed else 77 if untranslated else 0)
PYTHON
exit "$status"
