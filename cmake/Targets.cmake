# Sets `variable` to every .cpp file below the given folders, but for the programs' main.cpp.
function(quelmark_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    set(sources)
    if(patterns)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    endif()
    list(FILTER sources EXCLUDE REGEX /main\\.cpp$)
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# A library made of the sources in FOLDERS and of FILES. USES is passed on to its users, and HIDES is not.
# Its objects are always linked, because classes that content names register themselves and nothing refers to them.
function(quelmark_library name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "FOLDERS;FILES;USES;HIDES")
    quelmark_sources(sources ${ARG_FOLDERS})
    add_library(${name}_code OBJECT ${sources} ${ARG_FILES})
    set_target_properties(${name}_code PROPERTIES LINKER_LANGUAGE CXX)
    target_include_directories(${name}_code PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name}_code PUBLIC ${ARG_USES} PRIVATE ${ARG_HIDES})
    target_precompile_headers(${name}_code PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled.h)

    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${name}_code $<TARGET_OBJECTS:${name}_code>)
endfunction()

# A GoogleTest program made of the sources in FOLDERS. Each of its tests is a CTest test. The tests of the suites in
# SUITES, also when they are instantiated with a prefix, carry the CTest label LABEL.
function(quelmark_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "LABEL" "FOLDERS;USES;SUITES")
    quelmark_sources(sources ${ARG_FOLDERS})
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${ARG_USES} GTest::gmock GTest::gtest_main)
    target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled.h <gmock/gmock.h>)
    if(NOT ARG_SUITES)
        gtest_discover_tests(${name} NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
        return()
    endif()
    set(patterns)
    foreach(suite IN LISTS ARG_SUITES)
        list(APPEND patterns ${suite}.* */${suite}.*)
    endforeach()
    list(JOIN patterns : filter)
    gtest_discover_tests(${name} NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_FILTER ${filter}
                         TEST_LIST ${name}_labelled PROPERTIES LABELS ${ARG_LABEL})
    gtest_discover_tests(${name} NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_FILTER -${filter}
                         TEST_LIST ${name}_others)
endfunction()
