# Records the hints of level ID with the program DEV into the content folder CONTENT, lists them in WRITTEN, and
# keeps in REPORT what went wrong, if anything.
#
# A level can be played without its hints, so a failure lets the build go on. With INSIST, as a test, this tries
# again after such a failure and fails in earnest.
if(INSIST AND EXISTS ${REPORT})
    file(SIZE ${REPORT} size)
    if(size EQUAL 0)
        return()
    endif()
endif()

# Hints of quests that the play-through no longer has, or that it no longer reaches, would still be shown.
set(hints ${CONTENT}/Walkthroughs/Level${ID}_*.bytes)
file(GLOB old ${hints})
if(old)
    file(REMOVE ${old})
endif()
execute_process(COMMAND ${DEV} bake ${ID} RESULT_VARIABLE status ERROR_VARIABLE errors)
file(GLOB recorded RELATIVE ${CONTENT} ${hints})
list(JOIN recorded "\n" recorded)
file(WRITE ${WRITTEN} "${recorded}\n")
if(status STREQUAL 0)
    file(WRITE ${REPORT} "")
    return()
endif()

set(complaint "The hints of level ${ID} could not be recorded (${status}):\n${errors}")
file(WRITE ${REPORT} "${complaint}")
if(INSIST)
    message(FATAL_ERROR "${complaint}")
endif()
message("${complaint}")
