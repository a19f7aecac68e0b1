set(BINDING_LISTS ${PROJECT_SOURCE_DIR}/content/bindings)
set(HUB_BINDINGS LevelBase6 LevelBase100 LevelBase101)

# target_bindings(<target> <Class>...)
#
# Generates each class from content/bindings/<Class>.txt and compiles it into the target. The target and
# its users include it as "bindings/<Class>.h".
function(target_bindings target)
    set(door ${CMAKE_CURRENT_BINARY_DIR}/generated)
    foreach(class ${ARGN})
        set(outputs ${door}/bindings/${class}.h ${door}/bindings/${class}.cpp)
        add_custom_command(OUTPUT ${outputs}
            COMMAND tambrel-bindgen ${BINDING_LISTS}/${class}.txt ${door}/bindings
            DEPENDS tambrel-bindgen ${BINDING_LISTS}/${class}.txt
            COMMENT "Generating the binding ${class}" VERBATIM)
        target_sources(${target} PRIVATE ${outputs})
        # Seconds go into vectorising a constructor that clears thousands of fields once.
        set_source_files_properties(${outputs} PROPERTIES COMPILE_OPTIONS -fno-tree-slp-vectorize)
    endforeach()
    target_include_directories(${target} PUBLIC ${door})
endfunction()

# target_component_types(<target> <function> HEADERS <header>... CLASSES <Class>...)
#
# Defines `void <function>(ComponentTypes&)`, which adds each class under its own name.
function(target_component_types target function)
    cmake_parse_arguments(TYPES "" "" "HEADERS;CLASSES" ${ARGN})
    foreach(header ${TYPES_HEADERS})
        string(APPEND includes "#include \"${header}\"\n")
    endforeach()
    foreach(class ${TYPES_CLASSES})
        string(APPEND additions "    types.add<${class}>(\"${class}\");\n")
    endforeach()
    file(CONFIGURE OUTPUT ${function}.cpp @ONLY CONTENT [[
#include "engine/scene/component_types.h"
@includes@
namespace tambrel {

void @function@(ComponentTypes& types) {
@additions@}

}  // namespace tambrel
]])
    target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${function}.cpp)
endfunction()
