if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Quelmark needs clang 19 or newer (g++ 12 miscompiles co_await with temporaries). "
                        "Run ./play, or configure with: cmake --preset release")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Werror -Wimplicit-fallthrough -Wno-missing-field-initializers)
# libstdc++ 12 builds std::stable_sort on a function that it has itself deprecated, and clang blames the caller.
add_compile_options(-Wno-deprecated-declarations)
# Tuned values must round alike on every machine.
add_compile_options(-ffp-contract=off)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_SILENT_WARNINGS)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
                                    CCACHE_DEPEND=1 ${CCACHE})
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

# Not mold: 1.10 now and then starts the read-only range in an unmapped page, and the program cannot be loaded.
find_program(LLD NAMES ld.lld-19 ld.lld)
if(LLD)
    add_link_options(--ld-path=${LLD})
endif()

if(QUELMARK_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
