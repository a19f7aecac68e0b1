# cmake -DFROM=<content folder> -DTO=<content folder> -P borrow_content.cmake
#
# Links each entry of FROM into TO, in place of whatever TO held under that name. The settings stay TO's own,
# since the build configures them.
file(MAKE_DIRECTORY ${TO})
file(GLOB entries RELATIVE ${FROM} ${FROM}/*)
list(REMOVE_ITEM entries settings.json)
if(NOT entries)
    message(FATAL_ERROR "${FROM} holds no baked content: build the content there first")
endif()
foreach(entry ${entries})
    if(IS_SYMLINK ${TO}/${entry} OR NOT EXISTS ${TO}/${entry})
        file(REMOVE ${TO}/${entry})
    else()
        file(REMOVE_RECURSE ${TO}/${entry})
    endif()
    file(CREATE_LINK ${FROM}/${entry} ${TO}/${entry} SYMBOLIC)
endforeach()
