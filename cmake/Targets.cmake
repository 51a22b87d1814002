# Precompiled headers. A target reuses the one of its kind: logic, ui or test.
function(add_header_set kind)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LINKS")
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Empty.cpp CONTENT "// For targets that have no unit of their own.\n")
    add_library(${kind}_headers OBJECT ${PROJECT_BINARY_DIR}/Empty.cpp)
    target_link_libraries(${kind}_headers PRIVATE ${arg_LINKS})
    target_precompile_headers(${kind}_headers PRIVATE ${arg_HEADERS})
    # No two builds of a precompiled header are alike, so ccache hashes this description in its place.
    file(CONFIGURE OUTPUT CMakeFiles/${kind}_headers.dir/cmake_pch.hxx.gch.sum
         CONTENT "${Qt6_VERSION} ${GTest_VERSION} ${arg_HEADERS}")
endfunction()

set(LOGIC_HEADERS <QtCore> <QColor> <QFont> <QImage> <QTcpSocket> <functional> <memory> <optional> <random>)
add_header_set(logic HEADERS ${LOGIC_HEADERS} LINKS Qt6::Gui Qt6::Network)
add_header_set(ui HEADERS ${LOGIC_HEADERS} <QtWidgets> LINKS Qt6::Widgets Qt6::Network)

function(use_project_settings target kind)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_precompile_headers(${target} REUSE_FROM ${kind}_headers)

    # AUTOMOC runs again only when a file that it knows has changed, so one of them lists what the glob found.
    get_target_property(sources ${target} SOURCES)
    file(CONFIGURE OUTPUT ${target}_sources.h CONTENT "// ${sources}\n")
    target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.h)
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF)
endfunction()

function(find_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.cpp ${folder}/*.h)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# The library of everything below `folder` but its ui/. It does not link Qt Widgets, so it cannot hold a window.
function(add_logic_library target folder)
    find_sources(sources ${folder})
    list(FILTER sources EXCLUDE REGEX "(^|/)ui/")
    add_library(${target} STATIC ${sources} ${PROJECT_BINARY_DIR}/Empty.cpp)
    target_link_libraries(${target} PUBLIC ${ARGN})
    use_project_settings(${target} logic)
endfunction()

# The library of the windows below `folder`.
function(add_ui_library target folder)
    find_sources(sources ${folder})
    add_library(${target} STATIC ${sources} ${PROJECT_BINARY_DIR}/Empty.cpp)
    target_link_libraries(${target} PUBLIC Qt6::Widgets ${ARGN})
    use_project_settings(${target} ui)
endfunction()

# A program at the top of the program folder.
function(add_program target source)
    add_executable(${target} ${source})
    target_link_libraries(${target} PRIVATE ${ARGN})
    use_project_settings(${target} ui)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROGRAM_DIR})
endfunction()

# A program that the build runs, made of everything below `folder`.
function(add_tool target folder)
    find_sources(sources ${folder})
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE ${ARGN})
    use_project_settings(${target} logic)
endfunction()
