# Prunes a scratch content folder in which a scene has lost an item and another scene, a sprite and a whole
# folder of sounds have lost their sources.
set(folder ${SCRATCH}/content)
file(REMOVE_RECURSE ${SCRATCH})
foreach(file Sprites/kept.png Sprites/gone.png scenes/Kept.glb scenes/Gone.glb Items/Item_1_kept.png Items/Item_1_gone.png
             Sounds/gone/deep/old.wav)
    file(WRITE ${folder}/${file} "")
endforeach()
file(WRITE ${SCRATCH}/scene.written "Items/Item_1_kept.png\nscenes/Kept.glb\n")
file(WRITE ${SCRATCH}/keep.txt "${folder}/Sprites/kept.png\n@${SCRATCH}/scene.written\n")

execute_process(COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} -DKEEP=${SCRATCH}/keep.txt -P ${PRUNE}
                RESULT_VARIABLE status)
file(GLOB_RECURSE left LIST_DIRECTORIES true RELATIVE ${folder} ${folder}/*)
list(SORT left)
set(expected Items Items/Item_1_kept.png Sprites Sprites/kept.png scenes scenes/Kept.glb)
if(NOT status EQUAL 0 OR NOT left STREQUAL expected)
    message(FATAL_ERROR "The pruned folder holds ${left}, and not ${expected}")
endif()
