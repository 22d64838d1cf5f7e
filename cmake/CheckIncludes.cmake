# Fails on an include that runs against the layers. Run as: cmake -DSOURCE=<the src folder> -P CheckIncludes.cmake
cmake_minimum_required(VERSION 3.25)

# Any file may include its own layer and those before it.
set(layers engine platform game app)
# Inside the game the same holds for headers; a .cpp file may reach forward.
set(game_layers foundation data behaviour hero level skills ui/widgets ui/level ui/menu services)
# Libraries that the game never sees.
set(hidden "SDL|GLES|EGL|AL/|bt[A-Z]|Bullet|LinearMath|Detour|Recast|yaml-cpp|nlohmann|curl|tiny_gltf|spdlog")

# Sets `rank` to the place in `names` of the folder that `path` lies in, or to -1.
function(rank_of path prefix names)
    set(rank -1 PARENT_SCOPE)
    foreach(name IN LISTS names)
        if(path MATCHES "^${prefix}${name}/")
            list(FIND names ${name} found)
            set(rank ${found} PARENT_SCOPE)
        endif()
    endforeach()
endfunction()

function(check_order file included prefix names)
    rank_of(${file} "${prefix}" "${names}")
    set(own ${rank})
    rank_of(${included} "${prefix}" "${names}")
    if(own GREATER_EQUAL 0 AND rank GREATER own)
        message(SEND_ERROR "src/${file} includes ${included}, which lies above it")
    endif()
endfunction()

file(GLOB_RECURSE files RELATIVE ${SOURCE} ${SOURCE}/*.h ${SOURCE}/*.cpp)
foreach(file IN LISTS files)
    file(STRINGS ${SOURCE}/${file} lines REGEX "^#include")
    foreach(line IN LISTS lines)
        if(line MATCHES "\"(.*)\"")
            set(included ${CMAKE_MATCH_1})
            check_order(${file} ${included} "" "${layers}")
            if(file MATCHES "\\.h$")
                check_order(${file} ${included} game/ "${game_layers}")
            endif()
        elseif(file MATCHES "^game/" AND line MATCHES "<(${hidden})")
            message(SEND_ERROR "src/${file} has ${line}, which the engine is there to hide")
        endif()
    endforeach()
endforeach()
