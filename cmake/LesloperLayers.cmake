# One static library per source folder; every .cpp, .h and .qrc in the folder belongs to it, so a new file
# needs no edit here.
#
# A library's headers are reachable only through an include folder of its own that holds this one source
# folder (as a link named after it), so `#include "folder/x.h"` finds x.h only in a library the includer
# links. An include that reaches past the declared dependencies, such as a lower layer including a higher
# one, fails to compile. PRECOMPILED names the host of the precompiled headers it compiles with
# (LesloperPrecompiled).
function(add_layer_library target folder)
    cmake_parse_arguments(ARG "" "PRECOMPILED" "DEPENDS" ${ARGN})
    set(source_folder ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${source_folder}/*.cpp ${source_folder}/*.h ${source_folder}/*.qrc)
    set(compiled ${sources})
    list(FILTER compiled INCLUDE REGEX "\\.cpp$")

    set(include_root ${CMAKE_CURRENT_BINARY_DIR}/include/${folder})
    if(EXISTS ${source_folder})
        file(MAKE_DIRECTORY ${include_root})
        file(CREATE_LINK ${source_folder} ${include_root}/${folder} SYMBOLIC)
    endif()

    if(compiled)
        add_library(${target} STATIC)
        target_sources(${target} PRIVATE ${sources})
        set_target_properties(${target} PROPERTIES AUTORCC ON)
        # AUTOMOC's Ninja rule only reruns for headers it scanned before, so a Q_OBJECT header that arrives
        # with a pull would never get its moc and the link fails. The list of sources, rewritten only when it
        # changes, makes it rerun then.
        set(source_list ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt)
        string(JOIN "\n" listed ${sources})
        file(CONFIGURE OUTPUT ${source_list} CONTENT "${listed}\n")
        set_property(TARGET ${target} APPEND PROPERTY AUTOGEN_TARGET_DEPENDS ${source_list})
        use_precompiled(${target} ${ARG_PRECOMPILED})
        set(scope PUBLIC)
    else()
        add_library(${target} INTERFACE) # a folder not written yet
        set(scope INTERFACE)
    endif()
    target_include_directories(${target} ${scope} ${include_root})
    target_link_libraries(${target} ${scope} ${ARG_DEPENDS})
endfunction()
