# add_floor(<name> [USES <floors below>...] [LIBRARIES <private libraries>...])
#
# Makes a library of every source in the current folder but main.cpp. Its headers are included as
# "<name>/...", through a link in a folder of its own, so that only the targets that use the floor can
# find them and a wrong include fails the build.
function(add_floor name)
    cmake_parse_arguments(FLOOR "" "" "USES;LIBRARIES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    set(door ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${door})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${door}/${name} SYMBOLIC)

    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${door})
    target_link_libraries(${name} PUBLIC ${FLOOR_USES} PRIVATE ${FLOOR_LIBRARIES})
    target_precompile_headers(${name} REUSE_FROM common_headers)
endfunction()
