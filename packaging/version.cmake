# SPDX-License-Identifier: GPL-3.0-or-later
# The version scheme: a major version of one digit, a dot and a minor version of exactly two
# digits ("1.68", then "1.69", "1.70", ..., "1.99", "2.00", ...). The project's version is written
# in that form and is the text the game shows, the package's version and the release's in the
# metainfo. Every such text has the same length, so that the update check's byte-by-byte
# comparison with the version file's line, dpkg's and AppStream's comparisons all put the releases
# in the same order; "1.100" or "10.00" would be put before "1.99" and "9.99" by the first.

# stakko_version_text(<version> <variable>): sets <variable> to the text of the version, or stops
# the configuration when the version is not written in the scheme.
function(stakko_version_text version variable)
    if(NOT version MATCHES "^[1-9]\\.[0-9][0-9]$")
        message(FATAL_ERROR "the version \"${version}\" is not major.minor with one digit of major "
            "and two of minor (as 1.68 or 2.00): other forms do not sort byte by byte in release "
            "order, which the update check relies on")
    endif()
    set(${variable} ${version} PARENT_SCOPE)
endfunction()
