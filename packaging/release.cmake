# SPDX-License-Identifier: GPL-3.0-or-later
# The release being built, from the newest entry of packaging/changelog: it must name the
# project's version (STAKKO_VERSION_TEXT), so that a new version cannot be built without its
# entry, and its date becomes the release date of the AppStream metainfo (STAKKO_RELEASE_DATE,
# 2026-12-15) and of the manual page (STAKKO_RELEASE_MONTH, "December 2026").
set(changelog ${CMAKE_CURRENT_LIST_DIR}/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
file(STRINGS ${changelog} changelog_lines)

list(GET changelog_lines 0 newest)
if(NOT newest MATCHES "^stakko \\(([^)]+)\\) ")
    message(FATAL_ERROR "packaging/changelog does not begin with an entry \"stakko (<version>) ...\"")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL STAKKO_VERSION_TEXT)
    message(FATAL_ERROR "packaging/changelog's newest entry is ${CMAKE_MATCH_1}, the project's "
        "version is ${STAKKO_VERSION_TEXT}: add the release's entry to the changelog")
endif()

# The entry's trailer: " -- Maintainer <address>  Tue, 15 Dec 2026 08:00:00 +0000".
list(FILTER changelog_lines INCLUDE REGEX "^ -- ")
list(GET changelog_lines 0 trailer)
if(NOT trailer MATCHES ">  [A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    message(FATAL_ERROR "packaging/changelog: no date in \"${trailer}\"")
endif()
set(day ${CMAKE_MATCH_1})
set(month_abbreviation ${CMAKE_MATCH_2})
set(year ${CMAKE_MATCH_3})
set(month_names January February March April May June July August September October November
    December)
set(month 0)
foreach(name IN LISTS month_names)
    math(EXPR month "${month} + 1")
    string(SUBSTRING ${name} 0 3 abbreviation)
    if(abbreviation STREQUAL month_abbreviation)
        set(month_name ${name})
        break()
    endif()
endforeach()
if(NOT month_name)
    message(FATAL_ERROR "packaging/changelog: no month \"${month_abbreviation}\"")
endif()
if(month LESS 10)
    set(month 0${month})
endif()
if(day LESS 10)
    set(day 0${day})
endif()
set(STAKKO_RELEASE_DATE ${year}-${month}-${day})
set(STAKKO_RELEASE_MONTH "${month_name} ${year}")
