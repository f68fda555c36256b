# Runs both generators the way the build does, but into a scratch folder and without touching
# the source tree, and fails if either reports an error or leaves its index out.
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${SPRITEGEN} --assets ${ASSETS} --out ${OUT} --sheet ${OUT}/sheet.png
                RESULT_VARIABLE sprite_rc)
if(NOT sprite_rc EQUAL 0)
  message(FATAL_ERROR "hb_spritegen failed (${sprite_rc})")
endif()
execute_process(COMMAND ${SOUNDGEN} --assets ${ASSETS} --out ${OUT} RESULT_VARIABLE sound_rc)
if(NOT sound_rc EQUAL 0)
  message(FATAL_ERROR "hb_soundgen failed (${sound_rc})")
endif()
foreach(f sprites/index.json tilesets/station.png tilesets/station.tsj sounds/index.json
        sheet.png)
  if(NOT EXISTS ${OUT}/${f})
    message(FATAL_ERROR "missing ${OUT}/${f}")
  endif()
endforeach()
# A broken recipe must fail the run, not pass silently.
file(MAKE_DIRECTORY ${OUT}/broken/sprites)
file(WRITE ${OUT}/broken/sprites/bad.json "{\"sprites\": [{\"name\": \"x\", \"size\": [8, 8], \"ops\": [{\"op\": \"nope\"}]}]}")
execute_process(COMMAND ${SPRITEGEN} --assets ${OUT}/broken --out ${OUT}/broken/out --quiet
                RESULT_VARIABLE broken_rc ERROR_VARIABLE broken_err)
if(broken_rc EQUAL 0 OR NOT broken_err MATCHES "nope")
  message(FATAL_ERROR "a broken recipe was not reported: rc=${broken_rc} ${broken_err}")
endif()
file(REMOVE_RECURSE ${OUT})
