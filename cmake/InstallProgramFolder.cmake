# Copies PROGRAM_DIR to the install prefix without overwriting anything that the user made or changed.
# The manifest holds the digest that each file had when it was shipped: a file that still has it is ours to replace.
cmake_policy(VERSION 3.25)

# The programs delete these in ordinary use, so they are delivered once and never put back.
set(delivered_once "^(catalogue/Images/|dfltsccmds.lst$|Themes/Default.OrlTheme$)")

get_filename_component(destination "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
set(manifest "${destination}/.installed")
if(EXISTS "${manifest}")
    file(STRINGS "${manifest}" entries ENCODING UTF-8)
    foreach(entry IN LISTS entries)
        if(entry MATCHES "^([0-9a-f]+) (.+)$")
            set("shipped_${CMAKE_MATCH_2}" ${CMAKE_MATCH_1})
        endif()
    endforeach()
endif()

# By way of a new file, so that a program can be replaced while it runs.
function(deliver name)
    get_filename_component(folder "${destination}/${name}" DIRECTORY)
    file(MAKE_DIRECTORY "${folder}")
    file(COPY_FILE "${PROGRAM_DIR}/${name}" "${destination}/${name}.new")
    file(RENAME "${destination}/${name}.new" "${destination}/${name}")
endfunction()

set(lines "")
file(GLOB_RECURSE names RELATIVE "${PROGRAM_DIR}" "${PROGRAM_DIR}/*")
foreach(name IN LISTS names)
    file(MD5 "${PROGRAM_DIR}/${name}" digest)
    if(EXISTS "${destination}/${name}")
        file(MD5 "${destination}/${name}" present)
        if(present STREQUAL "${shipped_${name}}" AND NOT present STREQUAL digest)
            deliver("${name}")
        endif()
    elseif(NOT (DEFINED "shipped_${name}" AND name MATCHES "${delivered_once}"))
        deliver("${name}")
    endif()
    string(APPEND lines "${digest} ${name}\n")
endforeach()
file(WRITE "${manifest}" "${lines}")
file(MAKE_DIRECTORY "${destination}/Saved Games" "${destination}/decks" "${destination}/search")
message(STATUS "Program folder: ${destination}")
