# Precompiled headers: one for the libraries that use Qt, one for the tests. Each is built once by a
# small host target and reused by every other target, so the Qt headers are parsed twice per build.
option(VORLAN_PCH "Precompile the Qt and standard headers that nearly every file includes" ON)
# g++ takes a precompiled header only where every macro it was made with is defined alike, so the
# Qt header is made without the QT_<MODULE>_LIB macros (which those headers never read) and fits
# every target whatever Qt modules it links; the targets see the same include folders.
set(VORLAN_PCH_QT_INCLUDES
    $<TARGET_PROPERTY:Qt5::Widgets,INTERFACE_INCLUDE_DIRECTORIES>
    $<TARGET_PROPERTY:Qt5::Gui,INTERFACE_INCLUDE_DIRECTORIES>
    $<TARGET_PROPERTY:Qt5::Core,INTERFACE_INCLUDE_DIRECTORIES>)
if(VORLAN_PCH)
    # Some libraries' pkg-config flags define _REENTRANT, which the C library headers read; define it
    # everywhere (it changes nothing with -pthread) so that one precompiled header fits all.
    add_compile_definitions(_REENTRANT)
    add_library(vorlan_pch_qt OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch/PchHost.cpp)
    target_include_directories(vorlan_pch_qt PRIVATE ${PROJECT_SOURCE_DIR})
    target_include_directories(vorlan_pch_qt SYSTEM PRIVATE ${VORLAN_PCH_QT_INCLUDES})
    target_compile_definitions(vorlan_pch_qt PRIVATE $<$<NOT:$<CONFIG:Debug>>:QT_NO_DEBUG>)
    target_compile_options(vorlan_pch_qt PRIVATE $<TARGET_PROPERTY:Qt5::Core,INTERFACE_COMPILE_OPTIONS>)
    target_precompile_headers(vorlan_pch_qt PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch/QtHeaders.h)
endif()

# Reuses the precompiled Qt header in <target> (libraries and tools of the Qt layers).
function(vorlan_use_qt_pch target)
    if(VORLAN_PCH)
        target_include_directories(${target} SYSTEM PRIVATE ${VORLAN_PCH_QT_INCLUDES})
        target_precompile_headers(${target} REUSE_FROM vorlan_pch_qt)
    endif()
endfunction()

# vorlan_library(<name> [LIBS <libs...>])
# One library per source folder: every .cpp/.h/.ui/.qrc directly in the folder.
function(vorlan_library name)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/*.c
        ${CMAKE_CURRENT_SOURCE_DIR}/*.h
        ${CMAKE_CURRENT_SOURCE_DIR}/*.ui
        ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
    # main.cpp belongs to the executable, not to the folder's library.
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(compiled ${sources})
    list(FILTER compiled INCLUDE REGEX "\\.(cpp|c)$")
    if(compiled)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
        if(ARG_LIBS)
            target_link_libraries(${name} PUBLIC ${ARG_LIBS})
        endif()
    else()
        # A folder with headers only (or not yet any sources).
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
        if(ARG_LIBS)
            target_link_libraries(${name} INTERFACE ${ARG_LIBS})
        endif()
    endif()
    # The SDK, the simulator and the upgrade library are plain C++: no Qt header to precompile.
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    if(compiled AND NOT folder MATCHES "^(sdk|sim|upgradelib)(/|$)")
        vorlan_use_qt_pch(${name})
    endif()
    set_property(GLOBAL APPEND PROPERTY VORLAN_LIBRARIES ${name})
endfunction()

# Every test gets QtTest with its widget and network parts, so that one precompiled test header
# fits them all (QtTest's headers change with the Qt modules a target links).
set(VORLAN_TEST_QT Qt5::Test Qt5::Widgets Qt5::Network)
if(VORLAN_TESTS AND VORLAN_PCH)
    add_library(vorlan_pch_test OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch/PchHost.cpp)
    target_include_directories(vorlan_pch_test PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(vorlan_pch_test PRIVATE ${VORLAN_TEST_QT})
    target_precompile_headers(vorlan_pch_test PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch/TestHeaders.h)
endif()

# Links <target> as a test binary: QtTest and the precompiled test header.
function(vorlan_test_setup target)
    target_link_libraries(${target} PRIVATE ${VORLAN_TEST_QT})
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
    if(VORLAN_PCH)
        target_precompile_headers(${target} REUSE_FROM vorlan_pch_test)
    endif()
endfunction()

# A source that tests share (fixtures, helpers) is compiled once, into an object library of its
# own that each test using it links. Sets <out> to that library.
function(vorlan_test_fixture out source libs)
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${path})
    string(MAKE_C_IDENTIFIER "fixture_${rel}" fixture)
    if(NOT TARGET ${fixture})
        add_library(${fixture} OBJECT ${path})
        target_link_libraries(${fixture} PUBLIC ${libs})
        vorlan_test_setup(${fixture})
    endif()
    set(${out} ${fixture} PARENT_SCOPE)
endfunction()

# vorlan_test(<name> SOURCES <files...> LIBS <libs...> LABELS <unit|gui|x11|audio|e2e> [TIMEOUT <seconds>])
# Each test runs through tests/isolated.sh, which gives it a fresh HOME and XDG folders.
function(vorlan_test name)
    cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
    set(own_sources)
    set(fixtures)
    foreach(source IN LISTS ARG_SOURCES)
        get_filename_component(base ${source} NAME)
        if(base MATCHES "^tst_")
            list(APPEND own_sources ${source})
        else()
            vorlan_test_fixture(fixture ${source} "${ARG_LIBS}")
            list(APPEND fixtures ${fixture})
        endif()
    endforeach()
    add_executable(${name} ${own_sources})
    target_link_libraries(${name} PRIVATE ${fixtures} ${ARG_LIBS})
    vorlan_test_setup(${name})
    if(ARG_LABELS MATCHES "x11|e2e")
        # A display test fails when a GL driver was loaded into it.
        if(NOT TARGET vorlan_no_gl_driver_check)
            add_library(vorlan_no_gl_driver_check OBJECT ${PROJECT_SOURCE_DIR}/tests/support/NoGlDriverCheck.cpp)
            target_link_libraries(vorlan_no_gl_driver_check PUBLIC Qt5::Core)
            target_include_directories(vorlan_no_gl_driver_check PRIVATE ${PROJECT_SOURCE_DIR})
        endif()
        target_link_libraries(${name} PRIVATE vorlan_no_gl_driver_check)
    endif()
    if(TARGET vorlan_translations)
        add_dependencies(${name} vorlan_translations)
    endif()
    if(NOT ARG_LABELS)
        set(ARG_LABELS unit)
    endif()
    # tests/isolated.sh gives these an X server of their own when VORLAN_TEST_DISPLAY is set.
    set(display)
    if(ARG_LABELS MATCHES "x11|e2e")
        set(display --display)
    endif()
    add_test(NAME ${name}
             COMMAND ${PROJECT_SOURCE_DIR}/tests/isolated.sh --qtest ${display} $<TARGET_FILE:${name}>
             WORKING_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
    if(NOT ARG_TIMEOUT)
        # Whole windows under the sanitizers take minutes on a machine busy with the parallel run.
        if(ARG_LABELS MATCHES "gui|x11|e2e")
            set(ARG_TIMEOUT 900)
        else()
            set(ARG_TIMEOUT 300)
        endif()
    endif()
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}" TIMEOUT ${ARG_TIMEOUT})
    if("unit" IN_LIST ARG_LABELS)
        set_property(GLOBAL APPEND PROPERTY VORLAN_UNIT_TESTS ${name})
    endif()
endfunction()
