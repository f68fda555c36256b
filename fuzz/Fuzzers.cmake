# The list of fuzz targets.
if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/store_fuzz.cpp)
  hb_add_fuzzer(hb_store_fuzz store_fuzz.cpp CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/corpus/store
    LIBS hb_store)
endif()
hb_add_fuzzer(hb_data_fuzz data_fuzz.cpp CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/corpus/data
  LIBS hb_engine)
hb_add_fuzzer(hb_input_fuzz input_fuzz.cpp CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/corpus/input
  LIBS hb_engine)
hb_add_fuzzer(hb_tsx_fuzz tsx_fuzz.cpp CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/corpus/tsx
  LIBS hb_engine)
