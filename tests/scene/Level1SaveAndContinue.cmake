# Saves at Level1's save station with the first 1800 frames of its walkthrough (the save is made
# by then: when the walkthrough is made again, check it still is), then continues
# from the slot in a second run on the same store: the floor starts again with the player back
# at the station, the deck's door open and what was taken before the save still gone.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

include(${CMAKE_CURRENT_LIST_DIR}/DumpObjects.cmake)

execute_process(COMMAND ${GAME} --headless --scene Level1 --seed 1 --frames 1800 --input ${INPUT}
  --store ${WORK}/store --dump ${WORK}/saved.json RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the saving run exited with ${rc}")
endif()
file(READ ${WORK}/saved.json saved)
object_index("${saved}" "SavedSystem" s)
string(JSON slot GET "${saved}" objects ${s} components SavedSystem Salvataggio)
if(NOT slot EQUAL 1)
  message(FATAL_ERROR "after the walk to the station the slot holds ${slot}, not 1")
endif()

execute_process(COMMAND ${GAME} --headless --continue --seed 1 --frames 240
  --store ${WORK}/store --dump ${WORK}/continued.json RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the continuing run exited with ${rc}")
endif()
file(READ ${WORK}/continued.json continued)
string(JSON scene GET "${continued}" scene)
object_index("${continued}" "Player" p)
string(JSON x GET "${continued}" objects ${p} position 0)
string(JSON y GET "${continued}" objects ${p} position 1)
object_index("${continued}" "DeckDoor" door)
string(JSON locked GET "${continued}" objects ${door} components Door ChiusaAChiave)
object_index("${continued}" "DeckCard" card)
object_index("${continued}" "BayGun" gun)
# The station sits on cell (30, 15): its centre is (30.5, -15.5).
if(NOT scene STREQUAL "Level1" OR NOT x MATCHES "^30\\." OR NOT y MATCHES "^-1[45]\\.")
  message(FATAL_ERROR "continued in ${scene} with the player at ${x}, ${y}, not at the station")
endif()
if(locked OR NOT card EQUAL -1 OR NOT gun EQUAL -1)
  message(FATAL_ERROR "continued with the deck door locked ${locked}, the card at ${card}, "
    "the bay's gun at ${gun}")
endif()
