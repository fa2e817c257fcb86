# Installs the desktop part of the build into PREFIX (a folder whose name needs quoting) and checks that a launcher
# can start the program from the entry alone and show its icon at every usual size.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${PREFIX}" --component desktop
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the install failed: ${result}")
endif()

set(entry "${PREFIX}/share/applications/quadrel.desktop")
file(STRINGS "${entry}" lines)
# The path as the entry writes it: quoted, with \ " ` $ escaped, and every backslash escaped again as text.
set(program "${PREFIX}/bin/quadrel")
string(REPLACE "$" "\\\\$" written "${program}")
set(expected_exec "Exec=\"${written}\" %u")
if(NOT expected_exec IN_LIST lines)
    message(FATAL_ERROR "the entry does not start the installed program by its path: expected\n  ${expected_exec}\n"
                        "in\n  ${lines}")
endif()
if(NOT "Icon=quadrel" IN_LIST lines)
    message(FATAL_ERROR "the entry names no icon: ${lines}")
endif()

foreach(size 16 24 32 48 64 128 256)
    set(png "${PREFIX}/share/icons/hicolor/${size}x${size}/apps/quadrel.png")
    if(NOT EXISTS "${png}")
        message(FATAL_ERROR "no ${size} x ${size} icon")
    endif()
    # A PNG's width and height are the two big-endian words after its signature and the header's length and name.
    file(READ "${png}" header OFFSET 16 LIMIT 8 HEX)
    math(EXPR hex_size "${size}" OUTPUT_FORMAT HEXADECIMAL)
    string(SUBSTRING "${hex_size}" 2 -1 digits)
    string(LENGTH "${digits}" length)
    math(EXPR padding "8 - ${length}")
    string(REPEAT "0" ${padding} zeros)
    string(TOLOWER "${zeros}${digits}${zeros}${digits}" expected_header)
    if(NOT header STREQUAL expected_header)
        message(FATAL_ERROR "the ${size} icon is ${header}, not ${size} x ${size}")
    endif()
endforeach()
if(NOT EXISTS "${PREFIX}/share/icons/hicolor/scalable/apps/quadrel.svg")
    message(FATAL_ERROR "no scalable icon")
endif()
file(REMOVE_RECURSE "${PREFIX}")
