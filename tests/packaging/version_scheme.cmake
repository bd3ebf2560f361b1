# SPDX-License-Identifier: GPL-3.0-or-later
# The version scheme sorts every release from this one on in release order as the update check
# compares versions (byte by byte), as dpkg does and as AppStream does (when appstreamcli is
# there); a version written in any other form stops the configuration.
# cmake -DSCHEME=<packaging/version.cmake> -DCURRENT=<version> -DDPKG=<dpkg> [-DAPPSTREAMCLI=<path>]
#     -P version_scheme.cmake
# With -DONE=<version>, only stakko_version_text(<version>) runs (the script calls itself so).
cmake_minimum_required(VERSION 3.25)
include(${SCHEME})

if(DEFINED ONE)
    stakko_version_text(${ONE} text)
    message("${text}")
    return()
endif()

# Each form the configuration refuses, the old one's "1.6.10" among them.
foreach(bad 1.6.8 1.6.10 1.610 1.100 1.7 10.00 0.99 01.68 1.68.1 1.68rc1 1.68~1 " 1.68")
    execute_process(COMMAND ${CMAKE_COMMAND} -DSCHEME=${SCHEME} "-DONE=${bad}"
        -P ${CMAKE_CURRENT_LIST_FILE} RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE error)
    if(result EQUAL 0 OR NOT error MATCHES "is not major.minor")
        message(FATAL_ERROR "the version \"${bad}\" was taken: ${error}")
    endif()
endforeach()

# Every later version of the scheme, in release order: its text is the version as written, and
# each sorts after the one before it.
stakko_version_text(${CURRENT} previous)
set(count 0)
foreach(major RANGE 1 9)
    foreach(minor RANGE 0 99)
        if(minor LESS 10)
            set(minor 0${minor})
        endif()
        set(version ${major}.${minor})
        if(version VERSION_LESS_EQUAL CURRENT)
            continue()
        endif()
        stakko_version_text(${version} text)
        if(NOT text STREQUAL version)
            message(FATAL_ERROR "${version} is shown as \"${text}\"")
        endif()
        if(NOT previous STRLESS text)
            message(FATAL_ERROR "byte by byte, \"${text}\" is not after \"${previous}\"")
        endif()
        execute_process(COMMAND ${DPKG} --compare-versions ${previous} lt ${text}
            RESULT_VARIABLE result)
        if(NOT result EQUAL 0)
            message(FATAL_ERROR "dpkg puts ${text} before ${previous}")
        endif()
        if(APPSTREAMCLI)
            execute_process(COMMAND ${APPSTREAMCLI} vercmp ${previous} ${text}
                OUTPUT_VARIABLE order OUTPUT_STRIP_TRAILING_WHITESPACE)
            if(NOT order STREQUAL "${previous} << ${text}")
                message(FATAL_ERROR "AppStream: ${order}")
            endif()
        endif()
        set(previous ${text})
        math(EXPR count "${count} + 1")
    endforeach()
endforeach()
if(count LESS 1)
    message(FATAL_ERROR "no version after ${CURRENT} checked")
endif()
message("${count} releases after ${CURRENT}, up to ${previous}, sort in release order")
