# One executable per test class; every test runs on the offscreen platform. Its main comes from
# util/testmain.h, so that a warning it does not expect fails it. It compiles with the precompiled headers of
# PRECOMPILED (default: those of the core tests).
function(add_unit_test source)
    cmake_parse_arguments(ARG "" "PRECOMPILED" "LIBS" ${ARGN})
    if(NOT ARG_PRECOMPILED)
        set(ARG_PRECOMPILED lesloper_precompiled_coretest)
    endif()
    get_filename_component(name ${source} NAME_WE)
    file(READ ${source} text)
    if(NOT text MATCHES "\nLESLOPER_TEST_(GUILESS_)?MAIN\\(")
        message(FATAL_ERROR "${source} must end with LESLOPER_TEST_MAIN or LESLOPER_TEST_GUILESS_MAIN from "
                            "util/testmain.h instead of Qt's own test main")
    endif()
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE lesloper_testutil Qt6::Test ${ARG_LIBS})
    use_precompiled(${name} ${ARG_PRECOMPILED})
    # A test's moc output is included by the test itself, so AUTOMOC's collection file stays empty: loading
    # the precompiled header for it would cost more than compiling it.
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/mocs_compilation.cpp
        TARGET_DIRECTORY ${name} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_STATE_HOME=${CMAKE_BINARY_DIR}/tests/state"
        TIMEOUT 600)
endfunction()
