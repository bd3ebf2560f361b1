# SPDX-License-Identifier: GPL-3.0-or-later
# The include rule: each room of src/ includes only from the rooms below it, and the build fails
# on an include that reaches elsewhere. Run as cmake -DSOURCE_DIR=<src> -DSTAMP=<file> -P this.
# A room is a folder of src/ (services/sound, services/net and services/input are rooms of their
# own, beside services itself); an entry may also name one header a room may take from another.
cmake_policy(SET CMP0057 NEW)
set(allowed_core core)
set(allowed_store core store)
set(allowed_widgets core widgets)
set(allowed_services core services)
set(allowed_services/sound core services services/sound)
set(allowed_services/net core services services/net)
set(allowed_services/input core services services/input)
set(allowed_desktop core widgets desktop)
# The game's rules know a pad's buttons and the keys they stand for, not the pads.
set(allowed_game core game services/input/pad_key.h services/input/pad_button.h)
set(allowed_playfield core widgets playfield)
set(allowed_scores core store widgets services/sound scores)
set(allowed_shell core store widgets services services/sound services/net services/input desktop
    game playfield scores shell)
set(allowed_app core store widgets services services/sound services/net services/input desktop
    game playfield scores shell app)

# The room of a path inside src/: its first folder, or its first two under services/.
function(room_of path out)
    string(REGEX MATCH "^services/(sound|net|input)/" sub "${path}")
    if(sub)
        string(REGEX REPLACE "/$" "" sub "${sub}")
        set(${out} ${sub} PARENT_SCOPE)
    else()
        string(REGEX MATCH "^[^/]+" first "${path}")
        set(${out} ${first} PARENT_SCOPE)
    endif()
endfunction()

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp
    ${SOURCE_DIR}/*.h.in)
set(faults "")
foreach(source IN LISTS sources)
    room_of(${source} room)
    if(NOT DEFINED allowed_${room})
        string(APPEND faults "\n  ${source}: ${room}/ is not a room the include rule knows")
        continue()
    endif()
    file(STRINGS ${SOURCE_DIR}/${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" header "${line}")
        if(NOT header MATCHES "/")
            string(APPEND faults "\n  ${source}: \"${header}\" names no folder")
            continue()
        endif()
        room_of(${header} target)
        if(NOT target IN_LIST allowed_${room} AND NOT header IN_LIST allowed_${room})
            string(APPEND faults "\n  ${source}: ${room}/ may not include \"${header}\"")
        endif()
    endforeach()
endforeach()
if(faults)
    message(FATAL_ERROR "The include rule is broken:${faults}")
endif()
file(WRITE ${STAMP} "")
