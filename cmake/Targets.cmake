# Sets `variable` to every .cpp file below the given folders, but for the programs' main.cpp.
function(quelmark_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX /main\\.cpp$)
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# A library made of FOLDERS. It is always linked whole, because classes that content names register themselves and
# nothing else refers to them. USES is passed on to its users; HIDES are the libraries that only its own code may see.
function(quelmark_library name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "FOLDERS;USES;HIDES")
    quelmark_sources(sources ${ARG_FOLDERS})
    add_library(${name}_code STATIC ${sources})
    target_include_directories(${name}_code PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name}_code PUBLIC ${ARG_USES} PRIVATE ${ARG_HIDES})
    target_precompile_headers(${name}_code PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled.h)

    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${name}_code)
    set_target_properties(${name} PROPERTIES INTERFACE_LINK_LIBRARIES_DIRECT "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}_code>")
    set_target_properties(${name}_code PROPERTIES LINK_LIBRARY_OVERRIDE WHOLE_ARCHIVE)
    set_property(GLOBAL APPEND PROPERTY QUELMARK_LIBRARIES ${name}_code)
endfunction()

function(quelmark_program name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;USES")
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_USES})
    get_property(libraries GLOBAL PROPERTY QUELMARK_LIBRARIES)
    list(JOIN libraries , libraries)
    set_target_properties(${name} PROPERTIES LINK_LIBRARY_OVERRIDE "WHOLE_ARCHIVE,${libraries}")
endfunction()
